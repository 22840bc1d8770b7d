#include <gtest/gtest.h>

#include <algorithm>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/editor/PanelTexture.h"
#include "gui/look/CachedDropShadowEffect.h"
#include "gui/look/CachedPathShadow.h"
#include "gui/look/ScaledPicture.h"

// The painters keep scaled pictures and blurred shadows between paints. What they draw must be what
// the direct drawing would give, and a change of any input must never show the old picture.

namespace
{
    /** The largest difference of one colour channel between two pictures of the same size. */
    int largestDifference (const juce::Image& a, const juce::Image& b)
    {
        EXPECT_EQ (a.getBounds(), b.getBounds());
        int worst = 0;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                worst = std::max ({ worst, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                    std::abs (p.getBlue() - q.getBlue()), std::abs (p.getAlpha() - q.getAlpha()) });
            }

        return worst;
    }

    /** A picture with detail everywhere, so that a wrong area, scale or stale copy shows. */
    juce::Image pattern (int w, int h, juce::uint32 seed, juce::Image::PixelFormat format = juce::Image::ARGB)
    {
        juce::Image image (format, w, h, true);
        juce::Random random ((juce::int64) seed);

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixelAt (x, y, juce::Colour ((juce::uint8) random.nextInt (256), (juce::uint8) random.nextInt (256),
                                                      (juce::uint8) random.nextInt (256), (juce::uint8) (64 + (x * 3 + y) % 192)));

        return image;
    }

    /** A canvas with an opaque gradient underneath, as the painters draw over their faces. */
    juce::Image canvas (int w = 120, int h = 90)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics g (image);
        g.setGradientFill (juce::ColourGradient (juce::Colours::darkslateblue, 0, 0, juce::Colours::orange, (float) w, (float) h, false));
        g.fillAll();
        return image;
    }

    juce::Path capsule (float x, float y)
    {
        juce::Path p;
        p.addRoundedRectangle (x, y, 50.0f, 22.5f, 8.0f);
        return p;
    }
}

TEST (ScaledPictureTest, DrawsWhatAScaledDrawImageDrawsAndFollowsEveryInput)
{
    const auto strip = pattern (40, 160, 1);
    const auto other = pattern (40, 160, 2);

    struct Case { const char* what; const juce::Image* picture; juce::Rectangle<int> source, target; float opacity; };
    const Case cases[] {
        { "first frame, enlarged",         &strip, { 0, 0, 40, 40 },   { 10, 5, 73, 71 }, 1.0f },
        { "another frame, same size",      &strip, { 0, 80, 40, 40 },  { 10, 5, 73, 71 }, 1.0f },
        { "a new picture in the same place", &other, { 0, 80, 40, 40 }, { 10, 5, 73, 71 }, 1.0f },
        { "shrunk, partly outside",        &other, { 0, 40, 40, 40 },  { -7, 60, 25, 38 }, 1.0f },
        { "faded, as a disabled knob",     &other, { 0, 40, 40, 40 },  { -7, 60, 25, 38 }, 0.333f },
    };

    ScaledPicture kept;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto direct = canvas(), cached = canvas();

        {
            juce::Graphics g (direct);
            g.setOpacity (c.opacity);
            g.drawImage (*c.picture, c.target.getX(), c.target.getY(), c.target.getWidth(), c.target.getHeight(),
                         c.source.getX(), c.source.getY(), c.source.getWidth(), c.source.getHeight());
        }
        {
            juce::Graphics g (cached);
            g.setOpacity (c.opacity);
            kept.draw (g, *c.picture, c.source, c.target);
        }

        // The copy is rounded once more on its way (premultiplied, then blended): a few levels at most,
        // where a wrong or stale frame of this pattern differs by a hundred.
        EXPECT_LE (largestDifference (direct, cached), 3);
    }
}

TEST (CachedPathShadowTest, DrawsWhatTheDirectShadowDrawsAndFollowsEveryInput)
{
    const juce::DropShadow black (juce::Colours::black, 6, { 0, 3 });
    const juce::DropShadow glow (juce::Colour (0xc000ff40), 9, {});

    struct Case { const char* what; juce::DropShadow shadow; juce::Path path; juce::Rectangle<int> clip; };
    const Case cases[] {
        { "first paint",              black, capsule (30, 30), { 0, 0, 120, 90 } },
        { "the same again",           black, capsule (30, 30), { 0, 0, 120, 90 } },
        { "the path moved",           black, capsule (41.5f, 20), { 0, 0, 120, 90 } },
        { "another colour and radius", glow, capsule (41.5f, 20), { 0, 0, 120, 90 } },
        { "a partial repaint",        glow,  capsule (41.5f, 20), { 50, 10, 30, 30 } },
        { "the whole again",          glow,  capsule (41.5f, 20), { 0, 0, 120, 90 } },
    };

    CachedPathShadow kept;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto direct = canvas(), cached = canvas();

        {
            juce::Graphics g (direct);
            g.reduceClipRegion (c.clip);
            c.shadow.drawForPath (g, c.path);
        }
        {
            juce::Graphics g (cached);
            g.reduceClipRegion (c.clip);
            kept.draw (g, c.shadow, c.path);
        }

        EXPECT_LE (largestDifference (direct, cached), 1);
    }
}

TEST (CachedDropShadowEffectTest, ShadowFollowsWhatTheComponentDraws)
{
    struct Blob : juce::Component
    {
        float x = 20.0f;
        void paint (juce::Graphics& g) override
        {
            g.setColour (juce::Colours::white);
            g.fillEllipse (x, 20.0f, 30.0f, 18.0f);
        }
    };

    const juce::DropShadow shadow (juce::Colours::red, 4, { 2, 5 });

    const auto render = [] (juce::ImageEffectFilter& effect, float x)
    {
        juce::Component parent;
        Blob blob;
        blob.x = x;
        parent.setBounds (0, 0, 120, 90);
        blob.setBounds (5, 5, 100, 70);
        parent.addAndMakeVisible (blob);
        blob.setComponentEffect (&effect);

        auto image = canvas();
        juce::Graphics g (image);
        parent.paintEntireComponent (g, true);
        blob.setComponentEffect (nullptr);
        return image;
    };

    juce::DropShadowEffect direct;
    direct.setShadowProperties (shadow);
    CachedDropShadowEffect kept;
    kept.setShadowProperties (shadow);

    for (const auto x : { 20.0f, 20.0f, 47.0f })
    {
        SCOPED_TRACE (x);
        EXPECT_LE (largestDifference (render (direct, x), render (kept, x)), 1);
    }

    kept.setShadowProperties (juce::DropShadow (juce::Colours::blue, 7, { -3, 1 }));
    direct.setShadowProperties (juce::DropShadow (juce::Colours::blue, 7, { -3, 1 }));
    EXPECT_LE (largestDifference (render (direct, 47.0f), render (kept, 47.0f)), 1);
}

TEST (PanelTextureTest, TilesAsATiledFillOfTheSameArea)
{
    const auto scale = 0.1f;   // a 100 x 50 tile, so a 260 x 170 canvas holds several
    const auto& texture = getScaledPanelTexture (scale);
    ASSERT_EQ (texture.getBounds(), juce::Rectangle<int> (0, 0, 100, 50));

    juce::Path area;
    area.addRoundedRectangle (3.5f, 7.25f, 240.0f, 150.0f, 7.5f);
    area.addEllipse (-20.0f, -10.0f, 60.0f, 40.0f);

    for (const auto origin : { juce::Point<int>(), juce::Point<int> (-37, 23) })
    {
        SCOPED_TRACE (origin.toString());
        auto direct = canvas (260, 170), tiled = canvas (260, 170);

        {
            juce::Graphics g (direct);
            g.setOrigin (origin);
            g.setTiledImageFill (texture, 0, 0, 0.2f);
            g.fillPath (area);
        }
        {
            juce::Graphics g (tiled);
            g.setOrigin (origin);
            fillWithPanelTexture (g, area, scale, 0.2f);
        }

        EXPECT_LE (largestDifference (direct, tiled), 1);
    }
}
