/*
 * Shared painting helpers. The textures are built from juce::Random and Noise1D seeded by the
 * caller, so the same arguments give the same pixels: surface is brushed metal with a vertical
 * light fall, and spunMetal is turning rings with a sheen. fillWithImage, bevel and innerShadow
 * each wrap a path clip in saveState/restoreState, so the caller's graphics state is unchanged
 * afterwards. punch and keepInside edit alpha directly through BitmapData on software images.
 */
#include "tools/imagegen/PaintKit.h"

#include <vector>

namespace
{
    /** Smooth 1-D value noise over a wrapped table. */
    struct Noise1D
    {
        // Table values lie in -1..1.
        std::vector<float> values;

        Noise1D (int length, uint32_t seed)
        {
            juce::Random r ((juce::int64) seed);
            values.resize ((size_t) length);

            for (auto& v : values)
                v = r.nextFloat() * 2.0f - 1.0f;
        }

        // Smoothstep blend between neighbouring table values; the double modulo wraps negative
        // indices too, e.g. i = -1 with n = 997 gives 996.
        float at (float x) const
        {
            auto n = (int) values.size();
            auto i = (int) std::floor (x);
            auto f = x - (float) i;
            auto a = values[(size_t) (((i % n) + n) % n)];
            auto b = values[(size_t) ((((i + 1) % n) + n) % n)];
            auto t = f * f * (3.0f - 2.0f * f);
            return a + (b - a) * t;
        }
    };

    // Rounds and clamps to 0..255, so a brightening factor above 1 saturates instead of wrapping.
    juce::uint8 clampByte (float v) noexcept   { return (juce::uint8) juce::jlimit (0, 255, (int) std::lround (v)); }
}

juce::Image PaintKit::blank (int width, int height)
{
    // Software images keep the pixels in memory for BitmapData access; they start fully
    // transparent.
    return juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
}

juce::Image PaintKit::surface (int width, int height, juce::Colour top, juce::Colour bottom,
                               float brushing, float grain, uint32_t seed)
{
    auto image = blank (width, height);
    juce::Random random ((juce::int64) seed);
    Noise1D streaks (997, seed + 1), rows (499, seed + 2);
    std::vector<float> rowOffset ((size_t) height), rowLevel ((size_t) height);

    for (int y = 0; y < height; ++y)
    {
        // A random phase per row keeps the streaks from lining up vertically.
        rowOffset[(size_t) y] = random.nextFloat() * 997.0f;
        rowLevel[(size_t) y] = rows.at ((float) y * 0.7f) * 0.5f + (random.nextFloat() * 2.0f - 1.0f) * 0.5f;
    }

    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        // Vertical light fall from top to bottom; a one-row image uses the top colour.
        auto base = top.interpolatedWith (bottom, height > 1 ? (float) y / (float) (height - 1) : 0.0f);

        for (int x = 0; x < width; ++x)
        {
            auto streak = streaks.at ((float) x * 0.08f + rowOffset[(size_t) y]) * 0.6f + rowLevel[(size_t) y] * 0.4f;
            auto noise = random.nextFloat() * 2.0f - 1.0f;
            // With brushing 0.8 and grain 0.025, the streaks change brightness by at most about
            // ±5.6 % and the grain by ±2.5 %.
            auto k = 1.0f + brushing * 0.07f * streak + grain * noise;

            data.setPixelColour (x, y, juce::Colour (clampByte (base.getRed() * k),
                                                     clampByte (base.getGreen() * k),
                                                     clampByte (base.getBlue() * k)));
        }
    }

    return image;
}

juce::Image PaintKit::spunMetal (int size, juce::Colour base, float strength, uint32_t seed)
{
    auto image = blank (size, size);
    Noise1D rings (4096, seed);
    // The seed + 7 generator gives the per-pixel noise, separate from the one that filled the ring
    // table.
    juce::Random random ((juce::int64) seed + 7);
    const auto c = (float) size * 0.5f;

    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Measured from pixel centres, so the texture is symmetric around the image centre.
            auto dx = (float) x + 0.5f - c, dy = (float) y + 0.5f - c;
            auto r = std::sqrt (dx * dx + dy * dy);
            auto angle = std::atan2 (dy, dx);

            // Turning marks plus a broad anisotropic sheen that spun metal shows under one light.
            auto mark = rings.at (r * 9.0f) * 0.7f + (random.nextFloat() * 2.0f - 1.0f) * 0.3f;
            // The sheen repeats every pi in angle, making two bright lobes opposite each other, at
            // angle -0.6 and pi - 0.6.
            auto sheen = 0.5f * (std::cos (2.0f * (angle + 0.6f)) + 1.0f);
            // A strength of 0 gives the flat base colour; 1 gives full marks and sheen.
            auto k = 1.0f + strength * (0.09f * mark + 0.22f * (sheen - 0.5f));

            data.setPixelColour (x, y, juce::Colour (clampByte (base.getRed() * k),
                                                     clampByte (base.getGreen() * k),
                                                     clampByte (base.getBlue() * k)));
        }

    return image;
}

void PaintKit::fillWithImage (juce::Graphics& g, const juce::Path& path, const juce::Image& image,
                              juce::AffineTransform placement)
{
    g.saveState();
    g.reduceClipRegion (path);
    g.drawImageTransformed (image, placement);
    g.restoreState();
}

void PaintKit::bevel (juce::Graphics& g, const juce::Path& path, float width, float strength, bool raised)
{
    auto light = juce::Colours::white.withAlpha (0.55f * strength);
    auto shade = juce::Colours::black.withAlpha (0.6f * strength);

    g.saveState();
    g.reduceClipRegion (path);

    juce::Path outline (path);
    // The stroke is twice the bevel width but clipped to the path, so only its inner half, one
    // width wide, can show.
    juce::PathStrokeType stroke (width * 2.0f);

    g.setColour (raised ? light : shade);
    // Shifted down-right, the first stroke shows along the upper-left edges; the second, shifted
    // up-left, shows along the lower-right. Raised puts the light on the upper left.
    g.strokePath (outline, stroke, juce::AffineTransform::translation (width * 0.5f, width * 0.5f));
    g.setColour (raised ? shade : light);
    g.strokePath (outline, stroke, juce::AffineTransform::translation (-width * 0.5f, -width * 0.5f));
    g.restoreState();
}

void PaintKit::innerShadow (juce::Graphics& g, const juce::Path& path, float radius, float alpha,
                            juce::Point<int> offset)
{
    // The shadow of everything outside the path, seen through it.
    auto bounds = path.getBounds().expanded (radius * 3.0f + 4.0f);
    // A rectangle with the path as an even-odd hole; its shadow, clipped to the path, darkens just
    // inside the path's edges. The 3 * radius + 4 margin keeps the blur of the rectangle's outer
    // edge from reaching the path.
    juce::Path outside;
    outside.addRectangle (bounds);
    outside.addPath (path);
    outside.setUsingNonZeroWinding (false);

    g.saveState();
    g.reduceClipRegion (path);
    // The blur radius is at least 1.
    juce::DropShadow (juce::Colours::black.withAlpha (alpha), juce::jmax (1, (int) radius), offset).drawForPath (g, outside);
    g.restoreState();
}

void PaintKit::screw (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour metal, float slotAngle)
{
    auto area = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillEllipse (area.expanded (radius * 0.18f).translated (0.0f, radius * 0.15f));

    g.setGradientFill (juce::ColourGradient (metal.brighter (0.6f), area.getX(), area.getY(),
                                             metal.darker (0.7f), area.getRight(), area.getBottom(), false));
    g.fillEllipse (area);

    juce::Path slot;
    // The slot is built around the origin, 1.56 r long and 0.26 r thick, then rotated and moved to
    // the centre.
    slot.addRectangle (-radius * 0.78f, -radius * 0.13f, radius * 1.56f, radius * 0.26f);
    auto t = juce::AffineTransform::rotation (slotAngle).translated (centre);
    g.setColour (juce::Colours::white.withAlpha (0.35f));
    // A light copy 0.1 r lower, under the dark slot, gives the slot a lit lower lip.
    g.fillPath (slot, t.translated (0.0f, radius * 0.1f));
    g.setColour (metal.darker (1.4f));
    g.fillPath (slot, t);

    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.drawEllipse (area, juce::jmax (0.6f, radius * 0.08f));
}

void PaintKit::punch (juce::Image& image, const juce::Path& path, juce::AffineTransform transform)
{
    // A one-channel coverage mask of the path, the same size as the image.
    auto mask = juce::Image (juce::Image::SingleChannel, image.getWidth(), image.getHeight(), true, juce::SoftwareImageType());

    {
        juce::Graphics mg (mask);
        mg.setColour (juce::Colours::white);
        mg.fillPath (path, transform);
    }

    const juce::Image::BitmapData m (mask, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData d (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            auto coverage = *m.getPixelPointer (x, y);

            if (coverage == 0)
                continue;

            // The image must be ARGB for this pixel cast to hold.
            auto* p = reinterpret_cast<juce::PixelARGB*> (d.getPixelPointer (x, y));
            // Alpha is scaled by 255 - coverage: full coverage makes the pixel transparent, and
            // edge pixels fade in proportion.
            p->multiplyAlpha ((juce::uint8) (255 - coverage));
        }
}

void PaintKit::keepInside (juce::Image& image, const juce::Path& path)
{
    juce::Path outside;
    // The rectangle reaches 2 px past the image, and with the path as an even-odd hole, punching
    // clears every pixel outside the path.
    outside.addRectangle (image.getBounds().toFloat().expanded (2.0f));
    outside.addPath (path);
    outside.setUsingNonZeroWinding (false);
    punch (image, outside);
}
