#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/editor/Background.h"
#include "gui/editor/Editor.h"
#include "gui/editor/PanelTexture.h"
#include "gui/look/CachedDropShadowEffect.h"
#include "gui/look/CachedPathShadow.h"
#include "gui/look/GlassButton.h"
#include "gui/look/ImageTables.h"
#include "gui/look/ScaledPicture.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "gui/meter/VUBackground.h"
#include "tests/support/WindowTestHarness.h"

// The painters keep scaled pictures and blurred shadows between paints. What they draw must be what
// the direct drawing would give, at a display scale of 1 and of 2 (a host's content scale, a 2x
// desktop), and a change of any input, the scale among them, must never show the old picture.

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

    /** The display scales a window is painted at: plain, then doubled, then plain again, so that a
        copy kept from one scale is offered at the other. */
    constexpr float displayScales[] = { 1.0f, 2.0f, 1.0f };

    /** What a paint draws onto the canvas at a display scale: the canvas has that many device pixels
        per logical pixel, and the paint sees it through the context's transform, as in a window. */
    juce::Image paintedAt (float scale, const std::function<void (juce::Graphics&)>& paint, int w = 120, int h = 90)
    {
        auto image = canvas (juce::roundToInt ((float) w * scale), juce::roundToInt ((float) h * scale));
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        EXPECT_EQ (g.getInternalContext().getPhysicalPixelScaleFactor(), scale);
        paint (g);
        return image;
    }

    /** A component drawn on transparent pixels at a display scale, through its cached image if it keeps one. */
    juce::Image snapshotAt (juce::Component& c, float scale)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, scale).convertedToFormat (juce::Image::ARGB);
    }

    /** A direct drawing on transparent pixels at a display scale, the size of a component. */
    juce::Image drawnAt (const juce::Component& c, float scale, const std::function<void (juce::Graphics&)>& draw)
    {
        juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) c.getWidth() * scale),
                           juce::roundToInt ((float) c.getHeight() * scale), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        draw (g);
        return image;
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
        for (const auto scale : displayScales)
        {
            SCOPED_TRACE (juce::String (c.what) + " at scale " + juce::String (scale));

            const auto direct = paintedAt (scale, [&c] (juce::Graphics& g)
            {
                g.setOpacity (c.opacity);
                g.drawImage (*c.picture, c.target.getX(), c.target.getY(), c.target.getWidth(), c.target.getHeight(),
                             c.source.getX(), c.source.getY(), c.source.getWidth(), c.source.getHeight());
            });

            const auto cached = paintedAt (scale, [&c, &kept] (juce::Graphics& g)
            {
                g.setOpacity (c.opacity);
                kept.draw (g, *c.picture, c.source, c.target);
            });

            // The copy is rounded once more on its way (premultiplied, then blended): a few levels at most,
            // where a wrong, stale or twice-scaled frame of this pattern differs by a hundred.
            EXPECT_LE (largestDifference (direct, cached), 3);
        }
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
        for (const auto scale : displayScales)
        {
            SCOPED_TRACE (juce::String (c.what) + " at scale " + juce::String (scale));

            const auto direct = paintedAt (scale, [&c] (juce::Graphics& g)
            {
                g.reduceClipRegion (c.clip);
                c.shadow.drawForPath (g, c.path);
            });

            const auto cached = paintedAt (scale, [&c, &kept] (juce::Graphics& g)
            {
                g.reduceClipRegion (c.clip);
                kept.draw (g, c.shadow, c.path);
            });

            // Scaled up, the kept premultiplied shadow and the direct coverage in the shadow's colour
            // are rounded differently: a few levels, where a stale shadow differs by a hundred.
            EXPECT_LE (largestDifference (direct, cached), scale == 1.0f ? 1 : 3);
        }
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

    const auto render = [] (juce::ImageEffectFilter& effect, float x, float scale)
    {
        juce::Component parent;
        Blob blob;
        blob.x = x;
        parent.setBounds (0, 0, 120, 90);
        blob.setBounds (5, 5, 100, 70);
        parent.addAndMakeVisible (blob);
        blob.setComponentEffect (&effect);

        auto image = paintedAt (scale, [&parent] (juce::Graphics& g) { parent.paintEntireComponent (g, true); });
        blob.setComponentEffect (nullptr);
        return image;
    };

    juce::DropShadowEffect direct;
    direct.setShadowProperties (shadow);
    CachedDropShadowEffect kept;
    kept.setShadowProperties (shadow);

    for (const auto x : { 20.0f, 20.0f, 47.0f })
    {
        for (const auto scale : displayScales)
        {
            SCOPED_TRACE (juce::String (x) + " at scale " + juce::String (scale));
            EXPECT_LE (largestDifference (render (direct, x, scale), render (kept, x, scale)), 1);
        }
    }

    kept.setShadowProperties (juce::DropShadow (juce::Colours::blue, 7, { -3, 1 }));
    direct.setShadowProperties (juce::DropShadow (juce::Colours::blue, 7, { -3, 1 }));

    for (const auto scale : displayScales)
        EXPECT_LE (largestDifference (render (direct, 47.0f, scale), render (kept, 47.0f, scale)), 1);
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
        for (const auto displayScale : displayScales)
        {
            SCOPED_TRACE (origin.toString() + " at scale " + juce::String (displayScale));

            const auto direct = paintedAt (displayScale, [&] (juce::Graphics& g)
            {
                g.setOrigin (origin);
                g.setTiledImageFill (texture, 0, 0, 0.2f);
                g.fillPath (area);
            }, 260, 170);

            const auto tiled = paintedAt (displayScale, [&] (juce::Graphics& g)
            {
                g.setOrigin (origin);
                fillWithPanelTexture (g, area, scale, 0.2f);
            }, 260, 170);

            EXPECT_LE (largestDifference (direct, tiled), 1);
        }
    }
}

namespace
{
    /** Leaves a freed block of the given size holding one byte everywhere, so that the next
        allocation of that size is likely to get memory with that content rather than fresh
        zeroed pages. A small block after it keeps it from merging into the heap's free end;
        the caller frees that guard once the allocation under test has been made. */
    void* leaveFreedBlockHolding (juce::uint8 byte, size_t bytes)
    {
        // A first block of this size may be mapped and unmapped; the allocator then serves the
        // size from its heap, where freed memory is reused as it was left.
        for (int i = 0; i < 2; ++i)
        {
            auto* block = std::malloc (bytes);
            auto* guard = std::malloc (64);
            std::memset (block, byte, bytes);
            std::free (block);

            if (i == 1)
                return guard;

            std::free (guard);
        }

        return nullptr;
    }

    /** Makes the panel tile anew at a scale over freed memory that held the byte, and copies it. */
    juce::Image panelTileMadeOver (juce::uint8 byte, float scale)
    {
        // Another size first, so the tile is made again rather than kept.
        getScaledPanelTexture (scale * 0.5f);

        const auto width = (int) (1000.0f * scale);
        const auto height = (int) (500.0f * scale);
        auto* guard = leaveFreedBlockHolding (byte, (size_t) ((3 * width + 3) & ~3) * (size_t) (height + 1));
        auto tile = getScaledPanelTexture (scale).createCopy();
        std::free (guard);
        return tile;
    }
}

// The tile is opaque; whatever memory it is made in, it must come out the same.
TEST (PanelTextureTest, TileIsTheSameWhateverMemoryItIsMadeIn)
{
    for (const auto scale : Editor::guiScaleTable)
    {
        SCOPED_TRACE (scale);
        const auto overZeros = panelTileMadeOver (0x00, scale);
        const auto overOnes = panelTileMadeOver (0xff, scale);
        const auto again = panelTileMadeOver (0x00, scale);

        ASSERT_TRUE (overZeros.isValid());
        EXPECT_EQ (largestDifference (overZeros, overOnes), 0);
        EXPECT_EQ (largestDifference (overZeros, again), 0);
    }
}

// Every painter that keeps a picture between paints, drawn through its component's own image cache
// as a window draws it, against the direct drawing of the same picture at the same place.
TEST (KeptPicturesTest, EachPainterDrawsWhatTheDirectDrawingDrawsAtEveryDisplayScale)
{
    WindowTestHarness h;
    auto& p = h.processor;

    struct Case
    {
        const char* what;
        juce::Component* painter;
        std::function<void (juce::Graphics&)> direct;
        juce::Rectangle<int> compared;   // where the picture alone is drawn, in the painter's pixels
    };

    std::vector<Case> cases;

    // A knob's filmstrip frame, cap and layer frame, drawn over the whole knob.
    FilmstripSliderComposed knob ("knob");
    knob.filmstrip = getKnobFilmstripImage (1);
    knob.overlayImage = getKnobCapImage (1);
    knob.layerFilmstrip = getKnobLayerFilmstripImage (1);
    knob.numFrames = 144;
    knob.frameWidth = knob.filmstrip.getWidth();
    knob.frameHeight = knob.filmstrip.getHeight() / 144;
    knob.setRange (0.0, 1.0);
    knob.setValue (0.3, juce::dontSendNotification);
    knob.setBounds (0, 0, 67, 67);

    cases.push_back ({ "knob frames", &knob, [&knob] (juce::Graphics& g)
    {
        const auto fw = knob.frameWidth, fh = knob.frameHeight, y = knob.getFrameIndex() * fh;
        g.drawImage (knob.filmstrip, 0, 0, knob.getWidth(), knob.getHeight(), 0, y, fw, fh);
        g.drawImage (knob.overlayImage, 0, 0, knob.getWidth(), knob.getHeight(), 0, 0, fw, fh);
        g.drawImage (knob.layerFilmstrip, 0, 0, knob.getWidth(), knob.getHeight(), 0, y, fw, fh);
    }, knob.getLocalBounds() });

    // A glass key's lit and unlit pictures, a tenth of its height down, over the face's rounded rectangle.
    GlassButton keys[2] { GlassButton ({}), GlassButton ({}) };
    const juce::Colour keyFace (0xff2a2622);

    for (int on = 0; on < 2; ++on)
    {
        auto& key = keys[on];
        key.setSkin (1);
        key.setColour (juce::TextButton::buttonColourId, keyFace);
        key.setToggleState (on == 1, juce::dontSendNotification);
        key.setBounds (0, 0, 55, 55);

        cases.push_back ({ on == 1 ? "lit glass key" : "unlit glass key", &key, [&key, keyFace] (juce::Graphics& g)
        {
            const auto W = (float) key.getWidth(), H = (float) key.getHeight(), u = 0.018f * H;
            g.setColour (keyFace);
            g.fillRoundedRectangle (8.0f * u, 8.0f * u, W - 16.0f * u, 40.0f * u, 0.9f * 0.1f * u * 21.0f);

            const auto& picture = key.getToggleState() ? key.onImage : key.offImage;
            g.drawImage (picture, (int) ((double) W * 0.02), (int) ((double) H * 0.1),
                         (int) (W - (W - 0.99f * W) * 1.8f), (int) (H - (H - 0.99f * H) * 1.8f),
                         0, 0, key.onImage.getWidth(), key.onImage.getHeight());
        }, key.getLocalBounds() });
    }

    // The window's face picture in the single view, above the scale dots.
    auto scale = 0.54f;
    Background face (&p, &scale);
    p.skin = 0;
    p.meterParams[MeterSettingIndex::ShowDualMeters]->value = 0.0f;
    face.setBounds (0, 0, juce::roundToInt (682.0f * scale), juce::roundToInt (886.0f * scale));

    cases.push_back ({ "window face", &face, [scale] (juce::Graphics& g)
    {
        const auto& picture = getSingleBackgroundImage (0);
        g.drawImage (picture, 0, 0, (int) (682.0f * scale), (int) (886.0f * scale), 0, 0, picture.getWidth(), picture.getHeight());
    }, { 0, 0, face.getWidth(), (int) (470.0f * scale) } });

    // The face picture and the header strip of the meters-only view, right of the names.
    ProcessorHarness stripHarness;
    auto& q = stripHarness.get();
    q.skin = 2;
    q.meterParams[MeterSettingIndex::ShowMetersOnly]->value = 1.0f;
    q.meterParams[MeterSettingIndex::ShowDualMeters]->value = 1.0f;
    Background stripFace (&q, &scale);
    stripFace.setBounds (0, 0, juce::roundToInt (1248.0f * scale), juce::roundToInt (408.0f * scale));

    cases.push_back ({ "window face and strip", &stripFace, [scale, &stripFace] (juce::Graphics& g)
    {
        const auto& picture = getDualBackgroundImage (2);
        const auto& strip = getMetersOnlyStripImage (2);
        g.drawImage (picture, (int) (-32.0f * scale), (int) (-53.0f * scale), (int) (1312.0f * scale), (int) (933.0f * scale),
                     0, 0, picture.getWidth(), picture.getHeight());
        g.drawImage (strip, 0, (int) (-6.0f * scale), stripFace.getWidth(), (int) (36.0f * scale),
                     20, 0, strip.getWidth() - 40, strip.getHeight());
    }, stripFace.getLocalBounds().withTrimmedLeft ((int) (200.0f * scale)) });

    // A meter's face overlay in the window, stretched over its bounds.
    auto& editor = h.open();
    auto& overlay = *editor.faceImages[0];

    cases.push_back ({ "meter face overlay", &overlay, [&overlay] (juce::Graphics& g)
    {
        g.drawImage (getMeterFaceImage (0, 0), overlay.getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    }, overlay.getLocalBounds() });

    // The soft disc under a knob, fitted into its square.
    SuperKnobComposed_Param trimKnob (p.trimL, &p.floatParamDefaults[0]);
    trimKnob.setBounds (0, 0, 95, 103);
    auto& halo = *trimKnob.shadowImage;

    cases.push_back ({ "knob shadow", &halo, [&halo] (juce::Graphics& g)
    {
        g.drawImage (getKnobShadowImage(), halo.getLocalBounds().toFloat(), juce::RectanglePlacement::centred);
    }, halo.getLocalBounds() });

    // A meter face with a radial gradient (the two face colours differ).
    juce::LookAndFeel_V4 faceColours;
    faceColours.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xffc17017));
    faceColours.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xff150c02));
    VUBackground meterFace;
    meterFace.setLookAndFeel (&faceColours);
    meterFace.setBounds (0, 0, 321, 160);

    cases.push_back ({ "meter face gradient", &meterFace, [&meterFace] (juce::Graphics& g)
    {
        const auto halfWidth = (float) (meterFace.getWidth() / 2), height = (float) meterFace.getHeight();
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffc17017), halfWidth, height,
                                                 juce::Colour (0xff150c02), halfWidth, 2.0f * height, true));
        g.fillRect (meterFace.getLocalBounds());
    }, meterFace.getLocalBounds() });

    for (const auto scaleOfDisplay : displayScales)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.what) + " at scale " + juce::String (scaleOfDisplay));

            const auto area = (c.compared.toFloat() * scaleOfDisplay).toNearestInt();
            const auto shown = snapshotAt (*c.painter, scaleOfDisplay).getClippedImage (area);
            const auto direct = drawnAt (*c.painter, scaleOfDisplay, c.direct).getClippedImage (area);

            // Within rounding; a copy kept at the logical size and scaled up again differs by tens of levels.
            EXPECT_LE (largestDifference (direct, shown), 3);
        }
    }

    meterFace.setLookAndFeel (nullptr);
}
