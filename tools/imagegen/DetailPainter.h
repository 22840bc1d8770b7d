#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws the small shared pictures: the noise tile, the knob shadow, the needle images, the
    meter top-bar LEDs, the panel separator and the seamless panel texture.
*/
class DetailPainter
{
public:
    /** 50 x 50 light-grey noise with low alpha, seamless when tiled. */
    static juce::Image paintNoiseTile();

    /** 220 x 220 black disc: opaque core, soft edge, the fade reaching further below than above. */
    static juce::Image paintKnobShadow();

    /** Needle image 1..3 (32 x 320): 1 even shadow strip, 2 tapering denser shadow, 3 blue glow. */
    static juce::Image paintNeedle (int index);

    /** LED layer 0..3 (base, peak, clip, latch) as glass domes (row 0) or flat discs (row 1). */
    static juce::Image paintLed (int row, int index);

    /** 11 x 232 engraved vertical groove. */
    static juce::Image paintSeparator();

    /** 600 x 600 seamless dark grain texture (stored as JPEG). */
    static juce::Image paintPanelTexture();

private:
    DetailPainter() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DetailPainter)
};
