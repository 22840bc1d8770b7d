#pragma once

#include <juce_graphics/juce_graphics.h>

/** Writes pictures as compact PNG files: 8-bit palette (colours reduced to at most 256, with a
    transparency table when the picture has alpha) or 8-bit RGBA. The output depends only on the
    pixels, so the same picture always gives the same bytes.
*/
class PngEncoder
{
public:
    /** Encodes an image as an 8-bit palette PNG. */
    static juce::MemoryBlock encodePalette (const juce::Image& image);

    /** Encodes an image as an 8-bit RGBA PNG (straight, not premultiplied, alpha). */
    static juce::MemoryBlock encodeRgba (const juce::Image& image);

private:
    PngEncoder() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PngEncoder)
};
