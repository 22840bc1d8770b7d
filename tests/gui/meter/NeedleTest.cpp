/*
 * Renders a VUneedleComponent alone at the window's proportions. It checks where the needle is
 * drawn, how positions outside the drawn range are held, when the picture image is kept or
 * dropped, and which shapes widen with thickness. Tests either set the position and render, or
 * read the path and image that setNeedleStyle builds.
 */
#include <gtest/gtest.h>

#include "gui/meter/VUneedleComponent.h"
#include "tests/gui/meter/MeterTestSupport.h"

using namespace MeterTestSupport;

namespace
{
    /** A needle in the window's proportions (460 x 229), drawn in opaque black. */
    struct NeedleTest : ::testing::Test
    {
        VUneedleComponent needle;

        NeedleTest()
        {
            needle.setSize (460, 229);
            needle.setNeedleStyle (0, 0, 0, false, 1.5f, 0.0f);
        }

        // Sets the position and renders the one fixture needle, so each call replaces the previous
        // position.
        juce::Image at (float position)
        {
            needle.position = position;
            needle.repaint();
            return render (needle);
        }

        // Compares pixel by pixel over a's size and stops at the first difference.
        static bool sameImage (const juce::Image& a, const juce::Image& b)
        {
            for (int y = 0; y < a.getHeight(); ++y)
                for (int x = 0; x < a.getWidth(); ++x)
                    if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                        return false;

            return true;
        }
    };
}

TEST_F (NeedleTest, HalfWayPointsStraightUpFromThePivot)
{
    const auto image = at (0.5f);
    // A pixel counts as inked when its alpha is above 200.
    const auto inked = [&image] (int x, int y) { return image.getPixelAt (x, y).getAlpha() > 200; };

    // A 6.9 pixel bar centred on x = 230, from the pivot (230, 230) up to the tip one pixel from the top.
    for (const auto y : { 3, 60, 120, 180, 226 })
    {
        SCOPED_TRACE (y);
        EXPECT_TRUE (inked (230, y));
        EXPECT_TRUE (inked (228, y));
        EXPECT_TRUE (inked (232, y));
        EXPECT_FALSE (inked (225, y));
        EXPECT_FALSE (inked (235, y));
    }

    // The top row stays clear because the tip stops one pixel short of it.
    EXPECT_FALSE (inked (230, 0));
}

TEST_F (NeedleTest, PositionsBeyondTheEndsDrawLikeTheEnds)
{
    // Drawn positions are held to 0.056..0.958: 0 and -1 render as 0.056 and 1 renders as 0.958.
    // The check at 0.1 shows that positions inside the range still move the needle.
    EXPECT_TRUE (sameImage (at (0.0f), at (0.056f)));
    EXPECT_TRUE (sameImage (at (-1.0f), at (0.056f)));
    EXPECT_TRUE (sameImage (at (1.0f), at (0.958f)));
    EXPECT_FALSE (sameImage (at (0.056f), at (0.1f)));
}

TEST_F (NeedleTest, PictureIndexZeroDropsAndLargeIndicesKeep)
{
    // The third argument picks the picture: index 3 loads one, index 5 leaves it unchanged, and
    // index 0 clears it.
    needle.setNeedleStyle (2, 1, 3, false, 1.5f, 0.2f);
    ASSERT_TRUE (needle.image.isValid());
    const auto picture = needle.image;

    needle.setNeedleStyle (4, 1, 5, false, 1.0f, 0.2f);
    EXPECT_EQ (needle.image, picture);

    needle.setNeedleStyle (4, 1, 0, false, 1.0f, 0.2f);
    EXPECT_FALSE (needle.image.isValid());

    // The picture is drawn under the outline, untinted: the blue glow shows in its own colour.
    needle.setNeedleStyle (0, 0, 3, false, 1.0f, 0.0f);
    const auto image = at (0.5f);
    // More than 200 strongly blue, low-red pixels show the picture's glow untinted by the black
    // outline.
    EXPECT_GT (countPixels (image, [] (juce::Colour c) { return c.getAlpha() > 60 && c.getBlue() > 150 && c.getRed() < 120; }), 200);
}

TEST_F (NeedleTest, OnlyTheBarShapesFollowTheThickness)
{
    for (const auto shape : { 0, 1, 2, 3, 4, 5, 6, 7 })
    {
        SCOPED_TRACE (shape);
        needle.setNeedleStyle (shape, 0, 0, false, 1.0f, 0.0f);
        const auto thin = needle.path.getBounds().getWidth();
        needle.setNeedleStyle (shape, 0, 0, false, 2.0f, 0.0f);
        const auto thick = needle.path.getBounds().getWidth();

        EXPECT_GT (thin, 0.0f);

        // Doubling the thickness doubles the bounding width of shapes 0 and 2 only; every other
        // shape keeps its width.
        if (shape == 0 || shape == 2)
            EXPECT_NEAR (thick, 2.0f * thin, 1.0e-3f);
        else
            EXPECT_FLOAT_EQ (thick, thin);
    }

    // Shape 9 is past the shapes tested above and gives an empty path.
    needle.setNeedleStyle (9, 0, 0, false, 1.0f, 0.0f);
    EXPECT_TRUE (needle.path.isEmpty());
}
