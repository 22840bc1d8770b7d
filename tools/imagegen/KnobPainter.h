#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws the rotary knob pictures: filmstrips of 144 frames of 125 x 125 (frame 0 at the
    minimum, -135 degrees; frame 143 at the maximum, +135 degrees), the static caps and the
    pointer layers of skins 1-3.
*/
class KnobPainter
{
public:
    static constexpr int frameSize = 125;
    static constexpr int numFrames = 144;

    /** Pointer angle of a frame in radians, clockwise from straight up. */
    static float frameAngle (int frame) noexcept;

    /** Skin 0's filmstrip: a spun-aluminium knob with a knurled rim and an engraved pointer. */
    static juce::Image paintAluminiumStrip();

    /** The filmstrip shared by skins 1-3: a black skirted knob with a white index on its skirt. */
    static juce::Image paintSkirtStrip();

    /** Cap of skin 1..3, drawn over the skirt strip. */
    static juce::Image paintCap (int skin);

    /** Pointer layer of skin 1..3, drawn over the cap. */
    static juce::Image paintPointerLayer (int skin);

private:
    KnobPainter() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobPainter)
};
