// Skins applied to the panel, its sections and the monitor section, in the main component's
// order; the per-skin rules for knobs and glass buttons; build and teardown in every skin.

#include <gtest/gtest.h>

#include "gui/editor/SkinStyle.h"
#include "gui/look/ImageTables.h"
#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    // Each test gets a fresh window with dual meters on; members initialise in declaration order,
    // so the setting is made before the window opens and the references are taken only after it
    // exists.
    struct SkinSwitchTest : ::testing::Test
    {
        WindowTestHarness h;
        // The comma operator runs the setting first and then binds the reference to what open
        // returns.
        Editor& editor = (h.setSetting (ShowDualMeters, 1.0f), h.open());
        MainComponent& window = h.main();
        Panel& panel = *window.panel;
        MonitorSectionComponent& monitor = *window.monitorSection;

        /** Makes a skin the processor's and applies it to the main component. */
        void setSkin (int skin)
        {
            h.processor.skin = skin;
            window.setSkin (skin);
        }

        std::vector<SuperKnobComposed_Param*> panelKnobs() const
        {
            return { panel.filtersSection->knobHpf.get(), panel.filtersSection->knobLpf.get(),
                     panel.dynEqSection->knobFreq.get(), panel.dynEqSection->knobDepth.get(),
                     panel.monoMakerSection->knobFreq.get(), panel.monoMakerSection->knobAmount.get() };
        }

        std::vector<GlassButton*> panelButtons() const
        {
            return { panel.filtersSection->buttonOn.get(), panel.dynEqSection->buttonOn.get(),
                     panel.dynEqSection->buttonListen.get(), panel.monoMakerSection->buttonOn.get() };
        }

        /** The panel's own background below the sections, middle of the width. */
        juce::Image panelSnapshot() { return panel.createComponentSnapshot (panel.getLocalBounds(), true, 1.0f); }
    };
}

// Runs a picture skin, then three vector skins, then a picture skin again, so the switch is
// exercised in both directions on the same panel.
TEST_F (SkinSwitchTest, PictureSkinThenVectorSkinsThroughTheSameWidgets)
{
    // Expected state for one skin: pictures says whether image assets are loaded; the other fields
    // are vector drawing settings.
    struct Case
    {
        int skin;
        bool pictures;
        int knobStyle, pointerStyle;
        bool gripBar, dome;
        juce::int64 glassStyle, ledStyle;
    };

    const Case cases[] =
    {
        { 0, true,  0, 0, false, false, 0, 0 },
        { 4, false, 3, 0, false, true,  2, 2 },
        { 5, false, 0, 1, false, false, 1, 2 },     // the in-place LED takes the glass face
        { 6, false, 1, 0, true,  false, 1, 1 },
        { 3, true,  0, 0, false, false, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.skin);
        setSkin (c.skin);

        EXPECT_EQ (&panel.getLookAndFeel(), &panel.lookAndFeelPanels[c.skin]);

        for (auto* knob : panelKnobs())
        {
            EXPECT_EQ (knob->slider->vectorStyle, c.knobStyle);
            EXPECT_EQ (knob->slider->pointerStyle, c.pointerStyle);
            EXPECT_EQ (knob->slider->showGripBar, c.gripBar);
            EXPECT_EQ (knob->dome->isVisible(), c.dome);
            EXPECT_EQ (knob->slider->filmstrip.isValid(), c.pictures);
            EXPECT_EQ (knob->halo.isVisible(), c.pictures);
            // The tolerance of 1/255 allows one step of an 8-bit alpha; the expected alpha is the
            // same in every row.
            EXPECT_NEAR (knob->halo.getAlpha(), 0.35f, 1.0f / 255.0f);   // only the trims' halo follows the skin
        }

        for (auto* button : panelButtons())
        {
            EXPECT_EQ (button->style, c.glassStyle);
            EXPECT_EQ (button->skin, c.skin);
            EXPECT_EQ (button->onImage.isValid(), c.pictures);
        }

        // The monitor's mode buttons share the panel's glass style, but its in-place LED can
        // differ: in the rows above only skin 5 gives them different styles, 1 against 2.
        for (auto& button : monitor.modeButtons)
            EXPECT_EQ (button->style, c.glassStyle);

        EXPECT_EQ (monitor.buttonInPlaceLed->style, c.ledStyle);
        EXPECT_EQ (panel.separator1->getImage().isValid(), c.pictures);
        EXPECT_EQ (panel.separator2->getImage().isValid(), c.pictures);
        EXPECT_EQ (panel.dynEqSection->grMeter->ledsLit[0]->getImage().getWidth(), c.pictures ? 40 : 20);
    }
}

// Samples one pixel row of the panel's own background: skins 0 to 3 leave it transparent, skin 4
// paints a texture that varies along the row, and skins 5 to 7 fill it with one flat colour each.
TEST_F (SkinSwitchTest, PanelBackgroundTexturedOnlyInSkin4)
{
    const juce::uint32 plain[] = { 0xffeee2c1, 0xff4a5434, 0xff4a5f6c };   // skins 5, 6, 7

    for (int skin = 0; skin < 8; ++skin)
    {
        SCOPED_TRACE (skin);
        setSkin (skin);
        const auto image = panelSnapshot();

        // Below the sections (they end at px(15) + px(250) = 143 of 150), right of the left edge shading.
        const auto y = 146;
        // varies turns true at the first pixel that differs from the one at x = 20 and then stays
        // true; the 20 px margin at each end keeps edge shading out.
        juce::Colour first = image.getPixelAt (20, y);
        bool varies = false;

        for (int x = 20; x < image.getWidth() - 20; ++x)
            varies = varies || image.getPixelAt (x, y) != first;

        if (skin < 4)
        {
            EXPECT_EQ (first.getAlpha(), 0);
            EXPECT_FALSE (varies);
        }
        else if (skin == 4)
        {
            EXPECT_TRUE (varies);
            // A red of 0x27 ± 24 accepts 15 to 63 at the first sample.
            EXPECT_NEAR (first.getRed(), 0x27, 24);
        }
        else
        {
            EXPECT_EQ (first, juce::Colour (plain[skin - 5]));
            EXPECT_FALSE (varies);
        }
    }
}

// Applying the current skin again must reuse the loaded images and leave the rendered window
// within one colour step of before.
TEST_F (SkinSwitchTest, SameSkinTwiceChangesNothing)
{
    for (const int skin : { 2, 4, 7 })
    {
        SCOPED_TRACE (skin);
        setSkin (skin);
        h.poll();
        const auto before = h.snapshot();
        const auto separator = panel.separator1->getImage();
        const auto led = panel.dynEqSection->grMeter->ledsLit[2]->getImage();
        const auto filmstrip = panel.filtersSection->knobHpf->slider->filmstrip;
        const auto glass = panel.dynEqSection->buttonOn->onImage;

        setSkin (skin);
        const auto after = h.snapshot();

        // juce::Image equality holds only when both refer to the same pixel data, so these checks
        // fail if the second switch rebuilt any of the four assets.
        EXPECT_EQ (panel.separator1->getImage(), separator);
        EXPECT_EQ (panel.dynEqSection->grMeter->ledsLit[2]->getImage(), led);
        EXPECT_EQ (panel.filtersSection->knobHpf->slider->filmstrip, filmstrip);
        EXPECT_EQ (panel.dynEqSection->buttonOn->onImage, glass);

        // Repainted children may differ by a rounding step where cached images are composed again.
        ASSERT_EQ (before.getBounds(), after.getBounds());
        // The largest absolute difference in red, green or blue over all pixels; alpha is not
        // compared. A pixel going from (100, 50, 20) to (101, 50, 19) gives 1 and passes.
        int largestStep = 0;

        for (int y = 0; y < after.getHeight(); ++y)
            for (int x = 0; x < after.getWidth(); ++x)
            {
                const auto p = before.getPixelAt (x, y), q = after.getPixelAt (x, y);
                largestStep = juce::jmax (largestStep, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                          std::abs (p.getBlue() - q.getBlue()));
            }

        EXPECT_LE (largestStep, 1);
    }
}

// Skins out of range clamp to the nearest end of the table: 42 behaves as 7 and -3 as 0.
TEST_F (SkinSwitchTest, SkinOutsideTheTableTakesTheNearest)
{
    setSkin (42);
    EXPECT_EQ (&panel.getLookAndFeel(), &panel.lookAndFeelPanels[7]);
    EXPECT_EQ (panel.filtersSection->buttonOn->skin, 7);
    EXPECT_EQ (panel.dynEqSection->grMeter->ledsLit[0]->getImage().getWidth(), 20);
    const auto farOut = h.snapshot();

    setSkin (7);
    const auto seven = h.snapshot();
    EXPECT_EQ (farOut.getPixelAt (300, 400), seven.getPixelAt (300, 400));

    setSkin (-3);
    EXPECT_EQ (&panel.getLookAndFeel(), &panel.lookAndFeelPanels[0]);
    EXPECT_EQ (monitor.modeButtons[0]->skin, 0);
    EXPECT_TRUE (panel.separator1->getImage().isValid());
}

// Applies the trim-knob rule for each skin in turn to one knob; its images must match the tables
// for that skin, and the halo must be shown only when a knob filmstrip exists.
TEST (SkinStyleTest, TrimKnobRuleSetsTheHaloAfterThePictures)
{
    juce::AudioParameterFloat trim { "TrimL", "TrimL", { -24.0f, 24.0f }, 0.0f };
    float resetValue = 0.0f;
    SuperKnobComposed_Param knob (&trim, &resetValue);

    const float halo[] = { 0.5f, 0.5f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f };

    for (int skin = 0; skin < 8; ++skin)
    {
        SCOPED_TRACE (skin);
        SkinStyle::applyToTrimKnob (knob, skin);
        EXPECT_NEAR (knob.halo.getAlpha(), halo[skin], 1.0f / 255.0f);
        EXPECT_EQ (knob.halo.isVisible(), getKnobFilmstripImage (skin).isValid());
        EXPECT_EQ (knob.slider->filmstrip, getKnobFilmstripImage (skin));
        EXPECT_EQ (knob.slider->overlayImage, getKnobCapImage (skin));
        EXPECT_EQ (knob.slider->layerFilmstrip, getKnobLayerFilmstripImage (skin));
    }
}

// Every skin in single and dual view, with meters-only switched on for odd skins, each built in
// its own harness so the window is also torn down at the end of every pass.
TEST (MainPanelLifetimeTest, BuildPollPaintAndDestroyInEverySkinAndView)
{
    for (int skin = 0; skin < 8; ++skin)
    {
        for (const bool dual : { false, true })
        {
            SCOPED_TRACE (juce::String (skin) + (dual ? " dual" : " single"));
            WindowTestHarness h;
            h.processor.skin = skin;
            h.setSetting (ShowDualMeters, dual ? 1.0f : 0.0f);
            h.setSetting (ShowMetersOnly, skin % 2 == 1 ? 1.0f : 0.0f);
            h.open();
            h.settle();
            EXPECT_TRUE (h.snapshot().isValid());
        }
    }
}
