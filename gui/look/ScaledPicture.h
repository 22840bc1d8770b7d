#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    One picture kept scaled to the size it is shown at.

    draw paints what Graphics::drawImage paints for the same picture, source area and target,
    but from a copy scaled once (at the default resampling quality), so a paint that shows the
    same picture at the same size again only copies pixels. A new picture, area or size makes a
    new copy. Message thread only.
*/
class ScaledPicture
{
public:
    /** Creates an empty holder. */
    ScaledPicture();

    /** Destructor. */
    ~ScaledPicture();

    /** Draws the source area of a picture scaled into the target rectangle, at the current opacity. */
    void draw (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<int> sourceArea, juce::Rectangle<int> target);

private:
    // The copy of a picture's source area scaled to width x height; made again only when one of them changed.
    const juce::Image& scaled (const juce::Image& picture, juce::Rectangle<int> sourceArea, int width, int height);

    juce::Image source, copy;
    juce::Rectangle<int> area;
    int width = 0, height = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaledPicture)
};
