#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

/** Reduces the colours of a picture to a palette of at most 256 straight-alpha RGBA entries by
    median cut, then maps every pixel to its nearest entry. Deterministic: ties are broken by
    colour value, never by memory order.
*/
class ColourQuantiser
{
public:
    /** Palette entries as 0xAARRGGBB with straight alpha; fully transparent pixels share one entry. */
    std::vector<uint32_t> palette;

    /** One palette index per pixel, row by row. */
    std::vector<uint8_t> indices;

    /** Quantises the image (any format). */
    explicit ColourQuantiser (const juce::Image& image);

    /** True when some palette entry is not fully opaque. */
    bool hasTransparency() const noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourQuantiser)
};
