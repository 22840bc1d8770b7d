#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    A path's drop shadow that is blurred only when it changes.

    draw gives the same pixels as juce::DropShadow::drawForPath: the shadow is rendered by it
    into a transparent image covering the clip, and that image is drawn again for as long as
    path, shadow and clip stay the same. A painter keeps one per shadow it draws.
*/
class CachedPathShadow
{
public:
    /** Creates an empty cache. */
    CachedPathShadow();

    /** Destructor. */
    ~CachedPathShadow();

    /** True when two shadows draw the same pixels: same colour, radius and offset. */
    static bool sameShadow (const juce::DropShadow& a, const juce::DropShadow& b) noexcept;

    /** Draws the shadow of a path, rendering it again only when path, shadow or clip changed. */
    void draw (juce::Graphics& g, const juce::DropShadow& shadow, const juce::Path& path);

private:
    juce::Path lastPath;
    juce::DropShadow lastShadow;
    juce::Rectangle<int> lastClip, shown;
    juce::Image rendered;
    bool valid = false, drawn = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CachedPathShadow)
};
