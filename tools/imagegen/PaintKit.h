#pragma once

#include <juce_graphics/juce_graphics.h>

/** Drawing helpers shared by the picture painters: surfaces (brushed metal, lacquer, grain),
    bevels, glass sheens, screws and hole punching. All randomness comes from explicit seeds.
*/
class PaintKit
{
public:
    /** A cleared ARGB image. */
    static juce::Image blank (int width, int height);

    /** An opaque surface: a vertical gradient from top to bottom colour, horizontal brushing
        streaks (0 = none, 1 = strong) and fine grain. */
    static juce::Image surface (int width, int height, juce::Colour top, juce::Colour bottom,
                                float brushing, float grain, uint32_t seed);

    /** An opaque disc texture of concentric turning marks around the centre (spun metal). */
    static juce::Image spunMetal (int size, juce::Colour base, float strength, uint32_t seed);

    /** Fills a path with an image drawn at the given offset, clipped to the path. */
    static void fillWithImage (juce::Graphics& g, const juce::Path& path, const juce::Image& image,
                               juce::AffineTransform placement = {});

    /** Raised (or sunken) edge of a path: light on the upper left, shade on the lower right. */
    static void bevel (juce::Graphics& g, const juce::Path& path, float width, float strength, bool raised);

    /** A shadow falling inwards from the edge of a closed path (for recessed areas and windows). */
    static void innerShadow (juce::Graphics& g, const juce::Path& path, float radius, float alpha,
                             juce::Point<int> offset);

    /** A slotted screw head. */
    static void screw (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour metal, float slotAngle);

    /** Makes the image fully transparent inside the path (anti-aliased edge). */
    static void punch (juce::Image& image, const juce::Path& path, juce::AffineTransform transform = {});

    /** Multiplies the alpha of every pixel by the coverage of the path (keeps only the inside). */
    static void keepInside (juce::Image& image, const juce::Path& path);

    /** Sub-image of a filmstrip frame. */
    static juce::Rectangle<int> frameArea (int frame, int frameSize) { return { 0, frame * frameSize, frameSize, frameSize }; }

private:
    PaintKit() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PaintKit)
};
