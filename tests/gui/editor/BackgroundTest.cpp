// The window face: picture or vector face by skin, the view shifts, dots and names.

#include <gtest/gtest.h>

#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    struct BackgroundTest : ::testing::Test
    {
        WindowTestHarness h;

        /** The face of a skin and view at scale 0.54, in a window opened on them. */
        juce::Image render (int skin, bool dual, bool metersOnly = false, bool hideAll = false)
        {
            h.processor.skin = skin;
            h.setSetting (ShowDualMeters, dual ? 1.0f : 0.0f);
            h.setSetting (ShowMetersOnly, metersOnly ? 1.0f : 0.0f);
            h.setSetting (HideAll, hideAll ? 1.0f : 0.0f);
            h.setSetting (ShowInstanceLabel, 0.0f);
            auto& background = *h.open().mainComponent->background;
            return background.createComponentSnapshot (background.getLocalBounds(), true, 1.0f);
        }

        /** The snapshot pixel at a design point. */
        juce::Colour at (const juce::Image& image, float x, float y) const
        {
            return image.getPixelAt ((int) (x * h.scale()), (int) (y * h.scale()));
        }

        juce::Colour skinColour (int id) const   { return h.main().getLookAndFeel().findColour (id); }
    };

    /** The meter windows are left open for the meters, in the pictures as in the vector faces. */
    bool isOpen (juce::Colour c)    { return c.getAlpha() == 0; }
}

TEST_F (BackgroundTest, PictureSkinsShowTheirFaceVectorSkinsLeaveTheMeterWindowsOpen)
{
    for (int skin = 0; skin < 8; ++skin)
    {
        for (const bool dual : { false, true })
        {
            SCOPED_TRACE (juce::String (skin) + (dual ? " dual" : " single"));
            const auto image = render (skin, dual);

            // Inside the first meter's window, and the bezel left of it.
            EXPECT_TRUE (isOpen (at (image, 300, 250)));
            EXPECT_EQ (at (image, 40, 250).getAlpha(), 255);

            if (skin >= 4)
            {
                // Left column band and bezel in the skin's colours.
                const auto band = at (image, 15, 300);
                const auto bezel = at (image, 40, 250);

                // Skin 4 lays its texture over the bands.
                EXPECT_EQ (band == skinColour (juce::ProgressBar::backgroundColourId), skin != 4);
                EXPECT_EQ (bezel, skinColour (juce::ProgressBar::foregroundColourId));
            }
        }
    }
}

TEST_F (BackgroundTest, DotsByViewAndNoneInSkin6)
{
    for (const int skin : { 0, 5, 6 })
    {
        for (const bool dual : { false, true })
        {
            SCOPED_TRACE (juce::String (skin) + (dual ? " dual" : " single"));
            const auto image = render (skin, dual);
            const auto ink = skinColour (juce::Label::textColourId);

            // Dot centres: always (338, 481); in the dual view also (962, 481).
            EXPECT_EQ (at (image, 342, 485) == ink, skin != 6);
            EXPECT_EQ (at (image, 966, 485) == ink, dual && skin != 6);
        }
    }
}

TEST_F (BackgroundTest, MetersOnlyShiftsTheFaceUp)
{
    // The meter window's top edge is at design y 129; shifted up by 53, or by 106 with HideAll.
    const auto shifted = render (0, true, true, false);
    EXPECT_TRUE (isOpen (at (shifted, 300, 129 - 53 + 6)));
    EXPECT_FALSE (isOpen (at (shifted, 300, 129 - 53 - 6)));

    const auto hidden = render (0, true, true, true);
    EXPECT_TRUE (isOpen (at (hidden, 300, 129 - 106 + 6)));
    EXPECT_FALSE (isOpen (at (hidden, 300, 129 - 106 - 6)));
}

TEST_F (BackgroundTest, NamesInVectorSkinsAndMetersOnlyButNotWithHideAll)
{
    /** Pixels close to the ink colour in the header, design (0, 0) to (300, 60). */
    const auto inkPixels = [this] (const juce::Image& image)
    {
        const auto ink = skinColour (juce::Label::textColourId);
        int n = 0;

        for (int y = 0; y < (int) (60 * h.scale()); ++y)
            for (int x = 0; x < (int) (300 * h.scale()); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                n += (c.getAlpha() == 255 && std::abs (c.getRed() - ink.getRed()) < 60
                      && std::abs (c.getGreen() - ink.getGreen()) < 60 && std::abs (c.getBlue() - ink.getBlue()) < 60) ? 1 : 0;
            }

        return n;
    };

    EXPECT_GT (inkPixels (render (5, false)), 20);
    EXPECT_GT (inkPixels (render (7, true)), 20);
    EXPECT_GT (inkPixels (render (5, true, true, false)), 10);
    EXPECT_EQ (inkPixels (render (5, true, true, true)), 0);
}

TEST (BackgroundNamesTest, WholeNamesThatNeverTouchAtEverySize)
{
    const auto ink = [] (const juce::GlyphArrangement& glyphs)
    {
        juce::Path outline;
        glyphs.createPath (outline);
        return outline.getBounds();
    };

    struct View
    {
        const char* name;
        bool dual, metersOnly;
        float makerRight;    // right edge of the maker's box, design pixels
    };

    for (const auto& view : { View { "single", false, false, 210 }, View { "dual", true, false, 210 },
                              View { "meters only", true, true, 110 } })
    {
        for (const auto s : Editor::guiScaleTable)
        {
            SCOPED_TRACE (juce::String (view.name) + " at " + juce::String (s));
            const auto names = Background::layOutNames (s, view.dual, view.metersOnly);

            // No ellipsis: every letter is there.
            EXPECT_EQ (names.maker.getNumGlyphs(), 9);
            EXPECT_EQ (names.product.getNumGlyphs(), 4);

            const auto maker = ink (names.maker), product = ink (names.product);
            EXPECT_FALSE (maker.intersects (product));
            EXPECT_LE (maker.getRight(), view.makerRight * s + 1.0f);
            EXPECT_GE (maker.getY(), 0.0f);

            if (view.dual || view.metersOnly)
            {
                EXPECT_GT (product.getX(), maker.getRight());
            }
            else
            {
                EXPECT_GT (product.getY(), maker.getBottom());
            }
        }
    }
}

TEST_F (BackgroundTest, SkinOutsideTheTableDrawsTheNearest)
{
    const auto far = render (42, false);
    const auto seven = render (7, false);

    for (const auto& p : { juce::Point<float> { 15, 300 }, { 40, 250 }, { 342, 485 } })
        EXPECT_EQ (at (far, p.x, p.y), at (seven, p.x, p.y));
}
