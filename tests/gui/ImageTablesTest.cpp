/*
 * Checks the image table functions. It covers each entry's size or emptiness, shared pixel buffers
 * for entries that reuse one picture, and empty images for indices outside a table. Pixel-level
 * checks cover the glass keys, meter faces, window faces, knob filmstrips, the small shared
 * pictures and the panel texture. allEntries lists every table call with its expected size, using
 * 0 x 0 for entries that must be empty. alphaAt supplies the single-pixel alpha reads the pixel
 * checks rely on.
 */
#include "gui/look/ImageTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
    struct Entry
    {
        juce::String name;
        // Returns a reference, so the size test can compare the addresses of two calls.
        std::function<const juce::Image&()> get;
        int width, height;     // 0 x 0 = empty entry
        bool needsAlpha;
    };

    // Skins 0 to 7 are listed, but only skins 0 to 3 have pictures. Meter faces exist for skins 0
    // to 4, caps and layers only for skins 1 to 3. For example, skin 4 expects 450 x 222 faces and
    // every other entry empty.
    std::vector<Entry> allEntries()
    {
        std::vector<Entry> e;
        auto add = [&e] (juce::String name, std::function<const juce::Image&()> get, int w, int h, bool alpha)
        {
            e.push_back ({ std::move (name), std::move (get), w, h, alpha });
        };

        for (int skin = 0; skin < 8; ++skin)
        {
            const bool image = skin < 4;
            const auto s = juce::String (skin);

            for (int row = 0; row < 2; ++row)
                add ("meter face " + juce::String (row) + "/" + s, [row, skin]() -> const juce::Image& { return getMeterFaceImage (row, skin); },
                     skin < 5 ? 450 : 0, skin < 5 ? 222 : 0, true);

            add ("combo " + s, [skin]() -> const juce::Image& { return getComboBoxImage (skin); }, image ? 110 : 0, image ? 62 : 0, true);
            add ("wide combo " + s, [skin]() -> const juce::Image& { return getSkinWideImage (skin); }, image ? 300 : 0, image ? 56 : 0, true);
            add ("filmstrip " + s, [skin]() -> const juce::Image& { return getKnobFilmstripImage (skin); }, image ? 125 : 0, image ? 18000 : 0, true);

            const bool capped = skin >= 1 && skin <= 3;
            add ("cap " + s, [skin]() -> const juce::Image& { return getKnobCapImage (skin); }, capped ? 125 : 0, capped ? 125 : 0, true);
            add ("layer " + s, [skin]() -> const juce::Image& { return getKnobLayerFilmstripImage (skin); }, capped ? 125 : 0, capped ? 18000 : 0, true);

            const juce::Point<int> kindSizes[] = { { 110, 110 }, { 40, 40 }, { 110, 62 } };

            // Kinds 0 to 2 are sized by kindSizes. The lit table also lists kind 3, which must be
            // empty, while the unlit table has no kind 3 entry at all.
            for (int kind = 0; kind < 4; ++kind)
            {
                auto size = (image && kind < 3) ? kindSizes[kind] : juce::Point<int>();
                add ("glass on " + s + "/" + juce::String (kind), [skin, kind]() -> const juce::Image& { return getGlassButtonOnImage (skin, kind); },
                     size.x, size.y, true);

                if (kind < 3)
                    add ("glass off " + s + "/" + juce::String (kind), [skin, kind]() -> const juce::Image& { return getGlassButtonOffImage (skin, kind); },
                         size.x, size.y, true);
            }

            // The dual window is 653 high for skin 0 and 652 for skins 1 to 3. The strip is 12
            // high for skins 0 and 1 and 11 for skins 2 and 3.
            add ("dual window " + s, [skin]() -> const juce::Image& { return getDualBackgroundImage (skin); },
                 image ? 918 : 0, image ? (skin == 0 ? 653 : 652) : 0, true);
            add ("single window " + s, [skin]() -> const juce::Image& { return getSingleBackgroundImage (skin); },
                 image ? 477 : 0, image ? 619 : 0, true);
            add ("strip " + s, [skin]() -> const juce::Image& { return getMetersOnlyStripImage (skin); },
                 image ? 918 : 0, image ? (skin < 2 ? 12 : 11) : 0, false);
        }

        for (int i = 0; i < 4; ++i)
            add ("needle " + juce::String (i), [i]() -> const juce::Image& { return getNeedleImage (i); }, i > 0 ? 32 : 0, i > 0 ? 320 : 0, true);

        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i)
                add ("LED " + juce::String (row) + "/" + juce::String (i),
                     [row, i]() -> const juce::Image& { return getVuTopButtonImage (row, i); }, 75, 75, true);

        add ("noise tile", []() -> const juce::Image& { return getNoiseTileImage(); }, 50, 50, true);
        add ("knob shadow", []() -> const juce::Image& { return getKnobShadowImage(); }, 220, 220, true);
        add ("separator", []() -> const juce::Image& { return getSeparatorImage(); }, 11, 232, true);
        return e;
    }

    float alphaAt (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).getFloatAlpha();
    }
}

TEST (ImageTables, EveryEntryHasItsSizeOrIsEmpty)
{
    for (auto& e : allEntries())
    {
        SCOPED_TRACE (e.name.toStdString());
        const auto& image = e.get();

        if (e.width == 0)
        {
            EXPECT_FALSE (image.isValid());
            continue;
        }

        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), e.width);
        EXPECT_EQ (image.getHeight(), e.height);

        if (e.needsAlpha)
        {
            EXPECT_TRUE (image.hasAlphaChannel());
        }

        // The same address on a second call means each entry is built once and then handed out
        // again.
        EXPECT_EQ (&e.get(), &image) << "a second call must return the same entry";
    }
}

// Equal getPixelData pointers mean one pixel buffer behind both images, not just equal pixels. For
// example, the face at row 0, skin 0 must share with row 1, skin 4.
TEST (ImageTables, SharedPicturesShareOnePixelBuffer)
{
    struct Pair { const char* what; const juce::Image& a; const juce::Image& b; };

    const Pair pairs[] = {
        { "combo 1/2", getComboBoxImage (1), getComboBoxImage (2) },
        { "combo 1/3", getComboBoxImage (1), getComboBoxImage (3) },
        { "wide combo 1/3", getSkinWideImage (1), getSkinWideImage (3) },
        { "filmstrip 1/2", getKnobFilmstripImage (1), getKnobFilmstripImage (2) },
        { "filmstrip 1/3", getKnobFilmstripImage (1), getKnobFilmstripImage (3) },
        { "face A", getMeterFaceImage (0, 0), getMeterFaceImage (1, 4) },
        { "face B", getMeterFaceImage (1, 0), getMeterFaceImage (0, 4) },
        { "round off 0/1", getGlassButtonOffImage (0, 1), getGlassButtonOffImage (1, 1) },
        { "round off 0/3", getGlassButtonOffImage (0, 1), getGlassButtonOffImage (3, 1) },
        { "square off 1/3", getGlassButtonOffImage (1, 0), getGlassButtonOffImage (3, 0) },
        { "pill off = combo 0", getGlassButtonOffImage (0, 2), getComboBoxImage (0) },
        { "pill off = combo 2", getGlassButtonOffImage (2, 2), getComboBoxImage (2) },
    };

    for (auto& p : pairs)
    {
        // An invalid image has no pixel data, so two empty entries would compare equal; the check
        // on a stops that from passing.
        ASSERT_TRUE (p.a.isValid()) << p.what;
        EXPECT_EQ (p.a.getPixelData(), p.b.getPixelData()) << p.what;
    }

    // Pictures of their own are not shared.
    EXPECT_NE (getComboBoxImage (0).getPixelData(), getComboBoxImage (1).getPixelData());
    EXPECT_NE (getKnobFilmstripImage (0).getPixelData(), getKnobFilmstripImage (1).getPixelData());
    EXPECT_NE (getMeterFaceImage (0, 0).getPixelData(), getMeterFaceImage (1, 0).getPixelData());
}

// An index outside a table names no picture: the caller draws the element itself rather
// than showing a neighbouring entry's picture (the unlit table has no kind 3; a pill face there
// would be the combo box).
TEST (ImageTables, IndicesOutsideTheTablesGiveTheEmptyImage)
{
    struct Case { const char* what; const juce::Image& image; };
    const Case cases[] =
    {
        { "combo -3", getComboBoxImage (-3) },               { "combo 99", getComboBoxImage (99) },
        { "wide combo 8", getSkinWideImage (8) },            { "filmstrip -1", getKnobFilmstripImage (-1) },
        { "meter face row 5", getMeterFaceImage (5, 2) },    { "meter face skin 9", getMeterFaceImage (0, 9) },
        { "meter face row -1", getMeterFaceImage (-1, 9) },  { "glass on kind 17", getGlassButtonOnImage (2, 17) },
        { "glass off kind 3", getGlassButtonOffImage (1, 3) }, { "glass off skin -1", getGlassButtonOffImage (-1, 0) },
        { "glass on skin 8", getGlassButtonOnImage (8, 0) }, { "LED row 4", getVuTopButtonImage (4, 0) },
        { "LED index -2", getVuTopButtonImage (1, -2) },     { "needle 7", getNeedleImage (7) },
        { "needle -1", getNeedleImage (-1) },                { "dual window 12", getDualBackgroundImage (12) },
    };

    // Each out-of-range row, skin, kind or index must give an invalid image rather than a
    // neighbouring entry.
    for (const auto& c : cases)
        EXPECT_FALSE (c.image.isValid()) << c.what;
}

// A glass button draws its picture a tenth of its height lower than its top at 0.982 of its
// size, so at most 0.9165 of the picture's height shows: the square, round and pill keys end
// above that line, their bottom rim included (the unlit pill is also the combo-box face).
TEST (ImageTables, GlassKeysEndAboveWhatTheButtonCutsOff)
{
    for (int skin = 0; skin < 4; ++skin)
        for (int kind = 0; kind < 3; ++kind)
            for (const bool lit : { true, false })
            {
                SCOPED_TRACE ("skin " + std::to_string (skin) + " kind " + std::to_string (kind) + (lit ? " lit" : " unlit"));
                const auto& picture = lit ? getGlassButtonOnImage (skin, kind) : getGlassButtonOffImage (skin, kind);
                ASSERT_TRUE (picture.isValid());

                const int h = picture.getHeight(), w = picture.getWidth();
                // 0.9165 is (1 - 0.1) / 0.982: the button height left below the offset, divided by
                // the scale the picture is drawn at. For a 110-high key, firstHidden is
                // ceil(100.8) = 101, so rows 101 to 109 must be nearly clear and rows 97 to 100
                // must reach near-full alpha somewhere.
                const int firstHidden = (int) std::ceil (0.9165 * h);
                float hidden = 0.0f, rim = 0.0f;

                for (int x = 0; x < w; ++x)
                {
                    for (int y = firstHidden; y < h; ++y)
                        hidden = std::max (hidden, alphaAt (picture, x, y));

                    for (int y = firstHidden - 4; y < firstHidden; ++y)
                        rim = std::max (rim, alphaAt (picture, x, y));
                }

                EXPECT_LT (hidden, 0.02f);
                EXPECT_GT (rim, 0.9f) << "the key reaches down to the margin";
            }
}

TEST (ImageTables, MeterFacesAreClearWhereScaleAndNeedlesShow)
{
    // 450 x 222 faces, so (225, 111) is the centre, checked apart from the grid. (4, 111) and
    // (225, 3) lie on the left and top edges.
    for (int skin = 0; skin < 4; ++skin)
        for (int row = 0; row < 2; ++row)
        {
            SCOPED_TRACE ("skin " + std::to_string (skin) + " row " + std::to_string (row));
            const auto& face = getMeterFaceImage (row, skin);

            // The scale area, above the pivot cover: glass only.
            double sum = 0.0;
            int n = 0;

            // Samples every fourth pixel over x 40 to 406 and y 30 to 166. n counts the samples,
            // so the mean alpha there must stay below 0.12.
            for (int y = 30; y < 170; y += 4)
                for (int x = 40; x < 410; x += 4, ++n)
                    sum += alphaAt (face, x, y);

            EXPECT_LT (sum / n, 0.12);
            EXPECT_LT (alphaAt (face, 225, 111), 0.15f);

            // The bezel itself is solid.
            EXPECT_GT (alphaAt (face, 4, 111), 0.95f);
            EXPECT_GT (alphaAt (face, 225, 3), 0.95f);
        }
}

TEST (ImageTables, WindowFacesLeaveTheMeterWindowsOpen)
{
    for (int skin = 0; skin < 4; ++skin)
    {
        SCOPED_TRACE ("skin " + std::to_string (skin));
        const auto& dual = getDualBackgroundImage (skin);
        const auto& single = getSingleBackgroundImage (skin);

        // Design points scaled to the pictures (dual 1312 x 933, single 682 x 886 design pixels).
        auto at = [] (const juce::Image& image, float designW, float designH, float x, float y)
        {
            // Scales design coordinates to picture pixels, truncating. For example, on the 918 x
            // 653 dual face, (340, 270) becomes (237, 188).
            return alphaAt (image, (int) (x * (float) image.getWidth() / designW), (int) (y * (float) image.getHeight() / designH));
        };

        // Points inside the meter windows must be fully clear (alpha exactly 0), and points on the
        // surrounding frame fully opaque.
        EXPECT_EQ (at (dual, 1312, 933, 340, 270), 0.0f);
        EXPECT_EQ (at (dual, 1312, 933, 965, 270), 0.0f);
        EXPECT_EQ (at (single, 682, 886, 340, 270), 0.0f);

        EXPECT_EQ (at (dual, 1312, 933, 640, 30), 1.0f);
        EXPECT_EQ (at (dual, 1312, 933, 640, 540), 1.0f);
        EXPECT_EQ (at (single, 682, 886, 600, 800), 1.0f);
    }
}

TEST (ImageTables, KnobFilmstripPointersTurnMonotonicallyFromMinimumToMaximum)
{
    struct Strip { const char* name; const juce::Image& image; };
    const Strip strips[] = { { "skin 0", getKnobFilmstripImage (0) }, { "skins 1-3", getKnobFilmstripImage (1) },
                             { "layer 1", getKnobLayerFilmstripImage (1) }, { "layer 2", getKnobLayerFilmstripImage (2) },
                             { "layer 3", getKnobLayerFilmstripImage (3) } };

    // Each strip stacks 144 frames of 125 x 125 vertically, which makes the 18000-pixel height
    // listed in allEntries.
    constexpr int size = 125, frames = 144;

    for (auto& strip : strips)
    {
        SCOPED_TRACE (strip.name);
        const juce::Image::BitmapData data (strip.image, juce::Image::BitmapData::readOnly);

        // What stays the same in every frame cancels against the mean frame; the rest is the pointer.
        std::vector<float> mean ((size_t) (size * size * 4), 0.0f);
        auto channel = [&] (int frame, int x, int y, int c)
        {
            auto p = data.getPixelColour (x, frame * size + y);
            // Colour channels are weighted by alpha, so fully clear pixels count as zero whatever
            // their stored colour.
            const float v[4] = { p.getFloatAlpha(), p.getFloatRed() * p.getFloatAlpha(),
                                 p.getFloatGreen() * p.getFloatAlpha(), p.getFloatBlue() * p.getFloatAlpha() };
            return v[c];
        };

        for (int f = 0; f < frames; ++f)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    for (int c = 0; c < 4; ++c)
                        mean[(size_t) ((y * size + x) * 4 + c)] += channel (f, x, y, c) / (float) frames;

        // Angular profile of what moved, around the knob's centre; its peak is the pointer.
        constexpr int bins = 360;
        // previous starts far below any angle, so frame 0 passes the monotonic check.
        double previous = -1.0e9, first = 0.0;

        for (int f = 0; f < frames; ++f)
        {
            std::vector<double> profile (bins, 0.0);

            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                {
                    auto dx = x + 0.5 - size * 0.5, dy = y + 0.5 - size * 0.5;
                    auto r = std::sqrt (dx * dx + dy * dy);

                    // Only pixels 10 to 54 from the centre count; close to the centre a pixel's
                    // angle is poorly defined.
                    if (r < 10.0 || r > 54.0)
                        continue;

                    double w = 0.0;
                    for (int c = 0; c < 4; ++c)
                        w += std::abs (channel (f, x, y, c) - mean[(size_t) ((y * size + x) * 4 + c)]);

                    // Clockwise from straight up, in degrees.
                    auto a = juce::radiansToDegrees (std::atan2 (dx, -dy));
                    // Adding 180 maps -180 to 180 onto bins 0 to 360, and the double modulo keeps
                    // the index non-negative. Both 180 and -180 land in bin 0.
                    profile[(size_t) ((juce::roundToInt (a + 180.0) % bins + bins) % bins)] += w;
                }

            // The peak is the bin with the largest 9-bin circular sum. The strict comparison keeps
            // the first of equal sums.
            int peak = 0;
            double best = -1.0;
            for (int b = 0; b < bins; ++b)
            {
                double sum = 0.0;
                for (int k = -4; k <= 4; ++k)
                    sum += profile[(size_t) ((b + k + bins) % bins)];
                if (sum > best) { best = sum; peak = b; }
            }

            // A weighted mean over 13 bins around the peak gives a fractional angle. The bin
            // numbers are not wrapped here, and subtracting 180 restores the -180 to 180 range.
            double sw = 0.0, sa = 0.0;
            for (int k = -6; k <= 6; ++k)
            {
                auto v = profile[(size_t) ((peak + k + bins) % bins)];
                sw += v;
                sa += v * (peak + k);
            }

            auto angle = sa / sw - 180.0;

            if (f == 0)
            {
                first = angle;
                EXPECT_NEAR (angle, -135.0, 6.0);
            }
            else if (f == frames - 1)
            {
                EXPECT_NEAR (angle, 135.0, 6.0);
                EXPECT_GT (angle - first, 250.0);
            }

            // Each frame may fall at most 0.5 degrees below the previous one, which allows for
            // jitter in the estimate.
            EXPECT_GT (angle, previous - 0.5) << "frame " << f;
            previous = angle;
        }
    }
}

TEST (ImageTables, SmallSharedPicturesMatchTheirRoles)
{
    const auto& noise = getNoiseTileImage();
    ASSERT_EQ (noise.getFormat(), juce::Image::ARGB);

    // Its painters lay the tile at 0.4 to 0.5 opacity: the texture shows with an alpha of about 0.24 to 0.44.
    float minAlpha = 1.0f, maxAlpha = 0.0f, sumAlpha = 0.0f;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
        {
            auto c = noise.getPixelAt (x, y);
            minAlpha = juce::jmin (minAlpha, c.getFloatAlpha());
            maxAlpha = juce::jmax (maxAlpha, c.getFloatAlpha());
            sumAlpha += c.getFloatAlpha();
            EXPECT_GT (c.getBrightness(), 0.6f);
        }
    EXPECT_GT (minAlpha, 0.22f);
    EXPECT_LT (maxAlpha, 0.46f);
    EXPECT_NEAR (sumAlpha / 2500.0f, 0.34f, 0.03f);

    // Knob shadow: opaque core, clear corners, reaching further below the centre than above.
    const auto& shadow = getKnobShadowImage();
    // The 220 x 220 shadow is centred at (110, 110). Its alpha 92 pixels below the centre must
    // exceed that 92 pixels above by at least 0.1.
    EXPECT_GT (alphaAt (shadow, 110, 110), 0.95f);
    EXPECT_EQ (alphaAt (shadow, 2, 2), 0.0f);
    EXPECT_GT (alphaAt (shadow, 110, 110 + 92), alphaAt (shadow, 110, 110 - 92) + 0.1f);

    // Needles: the strongest column and alpha of each strip.
    struct NeedleCase { int index; float column, maxAlpha; };
    // Column and alpha are read on row 40. The alpha uses getAlpha, a 0 to 255 byte, hence
    // expected values such as 149 with a tolerance of 6.
    for (auto n : { NeedleCase { 1, 13.0f, 149.0f }, NeedleCase { 2, 12.0f, 185.0f }, NeedleCase { 3, 15.5f, 223.0f } })
    {
        const auto& needle = getNeedleImage (n.index);
        int bestColumn = 0, bestAlpha = 0;
        for (int x = 0; x < 32; ++x)
            if (needle.getPixelAt (x, 40).getAlpha() > bestAlpha)
            {
                bestAlpha = needle.getPixelAt (x, 40).getAlpha();
                bestColumn = x;
            }
        EXPECT_NEAR ((float) bestColumn, n.column, 1.0f) << "needle " << n.index;
        EXPECT_NEAR ((float) bestAlpha, n.maxAlpha, 6.0f) << "needle " << n.index;
    }

    // LEDs: one centred light; the lit layers are opaque in the middle, the unlit bases are not.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
        {
            const auto& led = getVuTopButtonImage (row, i);
            EXPECT_EQ (alphaAt (led, 1, 1), 0.0f);
            const auto centre = alphaAt (led, 37, 37);
            // The 75 x 75 LED is centred at (37, 37). Index 0 must not be opaque there, and
            // indices 1 to 3 must be.
            EXPECT_EQ (centre > 0.95f, i != 0) << row << "/" << i;
        }
}

TEST (ImageTables, PanelTextureIsAnOpaqueSquareJpeg)
{
    auto texture = getPanelTextureImage();
    ASSERT_TRUE (texture.isValid());
    EXPECT_EQ (texture.getWidth(), 600);
    EXPECT_EQ (texture.getHeight(), 600);
    EXPECT_FALSE (texture.hasAlphaChannel());
    // A group size of 0 gives the first three bytes as one unbroken hex string, which must match
    // the JPEG start.
    EXPECT_EQ (juce::String::toHexString ((const char*) getPanelTextureJpegData(), 3, 0), "ffd8ff");
    EXPECT_GT (getPanelTextureJpegSize(), 1000);
}
