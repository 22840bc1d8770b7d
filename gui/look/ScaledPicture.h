#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    One picture kept scaled to the size it is shown at.

    draw paints what Graphics::drawImage paints for the same picture, source area and target,
    but from a copy scaled once (at the default resampling quality), so a paint that shows the
    same picture at the same size again only copies pixels. The copy has the size the target
    covers on the device (a display scale of 2 doubles it), so it is never scaled up a second
    time. A new picture, area, size or display scale makes a new copy. Message thread only.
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

    /** The size in device pixels that a target in the context's coordinates covers: its size times
        the context's physical pixel scale, rounded. */
    static juce::Point<int> physicalSize (const juce::Graphics& g, juce::Rectangle<int> target);

    /** Draws an image made at a target's physical size into that target, so that its pixels land
        one to one on the device's. */
    static void drawAtPhysicalSize (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> target);

private:
    // The copy of a picture's source area scaled to width x height; made again only when one of them changed.
    const juce::Image& scaled (const juce::Image& picture, juce::Rectangle<int> sourceArea, int width, int height);

    juce::Image source, copy;
    juce::Rectangle<int> area;
    int width = 0, height = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaledPicture)
};
