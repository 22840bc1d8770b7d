#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws the 450 x 222 meter-face overlays: bezel, inner shadow, glass reflection and the pivot
    cover. The window of the face stays (nearly) transparent, because the overlay lies above the
    printed scale and the needles.
*/
class MeterFacePainter
{
public:
    static constexpr int width = 450;
    static constexpr int height = 222;

    /** The overlay of image skin 0..3, row 0 normal or 1 contrast. */
    static juce::Image paint (int skin, int row);

private:
    MeterFacePainter() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterFacePainter)
};
