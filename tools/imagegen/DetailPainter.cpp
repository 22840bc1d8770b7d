/*
 * Paints the small shared images from constants and fixed seeds only, so every run gives the same
 * pixels. The noise tile, knob shadow, needles and separator set each pixel through BitmapData
 * from a closed formula. The LEDs are drawn with juce::Graphics ellipses and gradients chosen from
 * the ledLooks table. The panel texture adds three TileNoise layers and per-pixel grain into an
 * opaque RGB image.
 */
#include "tools/imagegen/DetailPainter.h"
#include "tools/imagegen/PaintKit.h"

#include <vector>

namespace
{
    // Rounds, then clamps: 255.6 gives 255 and −3.2 gives 0, never a wrapped byte.
    juce::uint8 toByte (float v) noexcept   { return (juce::uint8) juce::jlimit (0, 255, (int) std::lround (v)); }

    /** Value noise on a torus: tiles without seams at the given period. */
    struct TileNoise
    {
        int period;
        std::vector<float> lattice;

        TileNoise (int periodCells, uint32_t seed) : period (periodCells), lattice ((size_t) (periodCells * periodCells))
        {
            juce::Random r ((juce::int64) seed);

            for (auto& v : lattice)
                v = r.nextFloat() * 2.0f - 1.0f;
        }

        float at (int ix, int iy) const noexcept
        {
            // The double modulo wraps negative indices too: with period 12, at (−1, 0) reads the
            // same cell as at (11, 0).
            return lattice[(size_t) (((iy % period + period) % period) * period + ((ix % period + period) % period))];
        }

        // Bilinear blend of the four surrounding lattice values, each fraction eased by 3f² − 2f³
        // (0.25 becomes 0.156). Because at() wraps, sample (period, y) equals sample (0, y), which
        // lets a full-period image tile.
        float sample (float x, float y) const noexcept
        {
            auto ix = (int) std::floor (x), iy = (int) std::floor (y);
            auto fx = x - (float) ix, fy = y - (float) iy;
            fx = fx * fx * (3.0f - 2.0f * fx);
            fy = fy * fy * (3.0f - 2.0f * fy);
            auto a = at (ix, iy) + (at (ix + 1, iy) - at (ix, iy)) * fx;
            auto b = at (ix, iy + 1) + (at (ix + 1, iy + 1) - at (ix, iy + 1)) * fx;
            return a + (b - a) * fy;
        }
    };

    struct LedLook
    {
        juce::Colour colour;
        bool lit;
    };

    // Indexed [row][layer]: row 0 holds the glass domes, row 1 the flat discs; layer 0 is the
    // unlit base and layers 1 to 3 are lit.
    const LedLook ledLooks[2][4] = {
        { { juce::Colour (0xffb8bcc0), false }, { juce::Colour (0xffffe14a), true },
          { juce::Colour (0xffff9a1f), true },  { juce::Colour (0xffff2a1a), true } },
        { { juce::Colour (0xff2a2c2e), false }, { juce::Colour (0xfff2d335), true },
          { juce::Colour (0xffff8c1a), true },  { juce::Colour (0xfff0481c), true } } };
}

juce::Image DetailPainter::paintNoiseTile()
{
    auto image = PaintKit::blank (50, 50);
    juce::Random random (0x5eed50);
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
        {
            // Grey spans 190 to 255 and alpha 61 to 112; both draws come from one seeded stream,
            // so the draw order fixes the pixels.
            auto grey = toByte (190.0f + random.nextFloat() * 65.0f);
            auto alpha = toByte (61.0f + random.nextFloat() * 51.0f);   // 0.24 to 0.44
            data.setPixelColour (x, y, juce::Colour (grey, grey, grey, alpha));
        }

    return image;
}

juce::Image DetailPainter::paintKnobShadow()
{
    constexpr int size = 220;
    auto image = PaintKit::blank (size, size);
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    const float cx = 110.0f, cy = 104.0f;

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // The centre is 6 px above the middle. Pixels within 58 px are fully black, and the
            // edge eases to zero at 102 px. Below the centre, dy is shrunk by 1.22: straight down
            // at dy 100 gives t 0.545 and alpha 0.43, while straight up at dy −100 gives alpha
            // 0.006.
            auto dx = (float) x + 0.5f - cx, dy = (float) y + 0.5f - cy;
            // Larger reach below the centre than above: a stretched lower half.
            auto ry = dy > 0.0f ? dy / 1.22f : dy;
            auto r = std::sqrt (dx * dx + ry * ry);
            auto t = juce::jlimit (0.0f, 1.0f, (r - 58.0f) / 44.0f);
            auto alpha = 1.0f - t * t * (3.0f - 2.0f * t);
            data.setPixelColour (x, y, juce::Colours::black.withAlpha (alpha));
        }

    return image;
}

juce::Image DetailPainter::paintNeedle (int index)
{
    constexpr int w = 32, h = 320;
    auto image = PaintKit::blank (w, h);
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < h; ++y)
    {
        auto along = (float) y / (float) (h - 1);   // 0 at the pivot, 1 at the tip

        for (int x = 0; x < w; ++x)
        {
            juce::Colour c;

            // Alpha depends only on x except for index 2, whose half width narrows from 6.5 at the
            // pivot to 3 at the tip; at x 15 its alpha falls from about 140 to about 50. Any index
            // other than 2 or 3 takes the last branch.
            if (index == 3)
            {
                auto d = std::abs ((float) x - 15.5f) / 7.0f;
                auto a = 223.0f * std::exp (-d * d);
                c = juce::Colour ((juce::uint8) 45, (juce::uint8) 158, (juce::uint8) 229, toByte (a));
            }
            else if (index == 2)
            {
                auto halfWidth = 6.5f - 3.5f * along;
                auto d = std::abs ((float) x - 12.0f) / halfWidth;
                auto a = 185.0f * std::exp (-d * d * 1.3f);
                c = juce::Colour ((juce::uint8) 3, (juce::uint8) 3, (juce::uint8) 3, toByte (a));
            }
            else
            {
                auto d = std::abs ((float) x - 13.0f) / 3.6f;
                auto a = 149.0f * std::exp (-d * d);
                c = juce::Colour ((juce::uint8) 3, (juce::uint8) 3, (juce::uint8) 3, toByte (a));
            }

            data.setPixelColour (x, y, c);
        }
    }

    return image;
}

juce::Image DetailPainter::paintLed (int row, int index)
{
    constexpr int size = 75;
    const auto look = ledLooks[juce::jlimit (0, 1, row)][juce::jlimit (0, 3, index)];
    auto image = PaintKit::blank (size, size);
    juce::Graphics g (image);
    const juce::Point<float> centre (37.5f, 37.5f);

    if (row == 0)
    {
        // Glass dome: the unlit base is clear and a little larger than the lit domes.
        const float radius = look.lit ? 20.0f : 23.0f;
        auto dome = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

        if (look.lit)
        {
            // A halo fading to clear at 36 px is painted first, under the dome, so the lit colour
            // seems to spill past the glass.
            g.setGradientFill (juce::ColourGradient (look.colour.withAlpha (0.55f), centre.x, centre.y,
                                                     look.colour.withAlpha (0.0f), centre.x + 36.0f, centre.y, true));
            g.fillEllipse (juce::Rectangle<float> (72.0f, 72.0f).withCentre (centre));

            // Centred 3 px below the middle and reaching radius + 6: brightest near the centre,
            // the plain colour at 55 %, darkest at the rim.
            juce::ColourGradient body (look.colour.brighter (1.2f), centre.x, centre.y + 3.0f,
                                       look.colour.darker (0.7f), centre.x, centre.y + radius + 6.0f, true);
            body.addColour (0.55, look.colour);
            g.setGradientFill (body);
            g.fillEllipse (dome);
        }
        else
        {
            g.setGradientFill (juce::ColourGradient (look.colour.withAlpha (0.35f), centre.x, centre.y - radius,
                                                     look.colour.darker (1.2f).withAlpha (0.55f), centre.x, centre.y + radius, false));
            g.fillEllipse (dome);
        }

        g.setColour (juce::Colours::black.withAlpha (look.lit ? 0.45f : 0.6f));
        g.drawEllipse (dome, 1.4f);

        // With the lit radius 20, the shine is a 23 × 14 px ellipse centred at (33.5, 27.9); the
        // small dot below right adds an opposite glint.
        auto shine = juce::Rectangle<float> (radius * 1.15f, radius * 0.7f).withCentre (centre.translated (-radius * 0.2f, -radius * 0.48f));
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.85f), shine.getCentreX(), shine.getY(),
                                                 juce::Colours::white.withAlpha (0.0f), shine.getCentreX(), shine.getBottom(), false));
        g.fillEllipse (shine);

        g.setColour (juce::Colours::white.withAlpha (0.5f));
        g.fillEllipse (juce::Rectangle<float> (4.0f, 3.0f).withCentre (centre.translated (radius * 0.45f, radius * 0.5f)));
    }
    else
    {
        // Flat disc with a darker rim for the clip and latch layers.
        const float radius = 19.0f;
        auto discArea = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
        g.setColour (look.lit ? look.colour : look.colour.withAlpha (0.7f));
        g.fillEllipse (discArea);

        // Only the clip and latch layers get the darker 3 px rim, inset 1.5 px.
        if (index >= 2)
        {
            g.setColour (look.colour.darker (0.8f));
            g.drawEllipse (discArea.reduced (1.5f), 3.0f);
        }
    }

    return image;
}

juce::Image DetailPainter::paintSeparator()
{
    constexpr int w = 11, h = 232;
    auto image = PaintKit::blank (w, h);
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < h; ++y)
    {
        auto along = (float) y / (float) (h - 1);
        // The groove fades in over the first eighth of the height and out over the last: at y 14
        // the fade is 0.48.
        auto fade = juce::jmin (1.0f, juce::jmin (along, 1.0f - along) * 8.0f);

        for (int x = 0; x < w; ++x)
        {
            juce::Colour c;

            // Columns 3 to 7 form the groove; the other columns keep the default Colour, which is
            // fully transparent.
            if (x == 4 || x == 5)
                c = juce::Colours::black.withAlpha ((x == 4 ? 0.75f : 0.5f) * fade);
            else if (x == 6)
                c = juce::Colours::white.withAlpha (0.32f * fade);
            else if (x == 3 || x == 7)
                c = juce::Colours::black.withAlpha (0.12f * fade);

            data.setPixelColour (x, y, c);
        }
    }

    return image;
}

juce::Image DetailPainter::paintPanelTexture()
{
    constexpr int size = 600;
    juce::Image image (juce::Image::RGB, size, size, true, juce::SoftwareImageType());
    TileNoise coarse (12, 0x7e47a1), medium (40, 0x7e47a2), fine (150, 0x7e47a3);
    juce::Random random (0x7e47a4);
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            auto fx = (float) x / (float) size, fy = (float) y / (float) size;
            // Each layer is sampled at exactly its period across the 600 px width, so the noise
            // wraps at the image edge and only the grain is per-pixel. The weights sum to 1, so
            // the level stays within 128 ± 88 before red is raised 2 % and blue lowered 4 %.
            auto v = 0.45f * coarse.sample (fx * 12.0f, fy * 12.0f)
                   + 0.35f * medium.sample (fx * 40.0f, fy * 40.0f)
                   + 0.2f * fine.sample (fx * 150.0f, fy * 150.0f);
            auto grain = random.nextFloat() * 2.0f - 1.0f;
            auto level = 128.0f + 70.0f * v + 18.0f * grain;
            data.setPixelColour (x, y, juce::Colour (toByte (level * 1.02f), toByte (level), toByte (level * 0.96f)));
        }

    return image;
}
