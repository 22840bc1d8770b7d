// The window: its size for every view, the meter section's layout, the refresh loop with its
// settings pass, and the skin of the meter section.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gui/look/ImageTables.h"
#include "gui/meter/MeterColourSet.h"
#include "gui/meter/NeedleStyle.h"
#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;
    using Rect = juce::Rectangle<int>;

    // Every test shares one harness: set writes a meter setting into the processor, get reads it
    // back, and tick runs the window's refresh callbacks directly. Settings persist between calls,
    // so a test that reopens the window must set every setting it depends on.
    struct EditorTest : ::testing::Test
    {
        WindowTestHarness h;

        void set (int index, float value)   { h.setSetting (index, value); }
        // Reads the value stored in the processor. This shows whether the window has written a
        // setting back, as it does with ShowDualMeters for a mono signal.
        float get (int index) const         { return h.processor.meterParams[index]->value.get(); }

        /** The window's refresh timer, one callback at a time. */
        void tick (int times = 1)           { ProcessorHarness::tick (*h.editor, times); }
    };
}

// Checks the window size for each combination of size index and view flags, with a fresh window
// opened for each case.
TEST_F (EditorTest, WindowSizeForEveryView)
{
    struct Case
    {
        const char* name;
        int guiSize;
        bool dual, panel, metersOnly, hideAll, label, monoInput, forceMono;
        int width, height;
    };

    // The cases show how sizes are derived. Size 1 with HideAll is 325 x 0.38 = 123.5, which
    // rounds to 124. The label adds 22 at size 3 and 12 at size 0, matching the table in the next
    // test. A mono input or forced mono asking for dual gets the single panel size 368 x 478. Size
    // 9 gives the size 5 result and size -1 gives the size 0 result.
    const Case cases[] =
    {
        { "3 dual",                     3, true,  false, false, false, false, false, false, 708, 353 },
        { "3 dual panel",               3, true,  true,  false, false, false, false, false, 708, 504 },
        { "3 single",                   3, false, false, false, false, false, false, false, 368, 353 },
        { "3 single panel",             3, false, true,  false, false, false, false, false, 368, 478 },
        { "3 meters-only dual",         3, true,  true,  true,  false, false, false, false, 674, 220 },
        { "3 meters-only single",       3, false, false, true,  false, false, false, false, 334, 220 },
        { "3 HideAll",                  3, true,  false, true,  true,  false, false, false, 674, 176 },
        { "3 dual label",               3, true,  false, false, false, true,  false, false, 708, 353 + 22 },
        { "5 dual",                     5, true,  false, false, false, false, false, false, 918, 458 },
        { "5 dual panel",               5, true,  true,  false, false, false, false, false, 918, 653 },
        { "5 single panel",             5, false, true,  false, false, false, false, false, 477, 620 },
        { "5 meters-only dual",         5, true,  false, true,  false, false, false, false, 874, 286 },
        { "0 dual panel",               0, true,  true,  false, false, false, false, false, 407, 289 },
        { "0 single panel label",       0, false, true,  false, false, true,  false, false, 211, 275 + 12 },
        { "0 meters-only dual",         0, true,  false, true,  false, false, false, false, 387, 126 },
        { "1 HideAll: 325 x 0.38 = 123.5", 1, false, false, true, true, false, false, false, 235, 124 },
        { "3 mono input asks dual",     3, true,  true,  false, false, false, true,  false, 368, 478 },
        { "3 forced mono asks dual",    3, true,  true,  false, false, false, false, true,  368, 478 },
        { "size 9 is size 5",           9, true,  false, false, false, false, false, false, 918, 458 },
        { "size -1 is size 0",         -1, true,  true,  false, false, false, false, false, 407, 289 },
    };

    // Each flag is set on every pass because the harness keeps the previous case's settings.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        h.processor.guiSize = c.guiSize;
        set (ShowDualMeters, c.dual ? 1.0f : 0.0f);
        set (ShowPanel, c.panel ? 1.0f : 0.0f);
        set (ShowMetersOnly, c.metersOnly ? 1.0f : 0.0f);
        set (HideAll, c.hideAll ? 1.0f : 0.0f);
        set (ShowInstanceLabel, c.label ? 1.0f : 0.0f);
        set (ForceMono, c.forceMono ? 1.0f : 0.0f);
        h.processor.monoInput = c.monoInput;

        auto& editor = h.open();
        // The editor sits at the origin with exactly the expected size, and the main component
        // fills it.
        EXPECT_EQ (editor.getBounds(), Rect (0, 0, c.width, c.height));
        EXPECT_EQ (h.main().getBounds(), editor.getLocalBounds());

        // A mono signal shows one meter whatever was asked, and the request is dropped.
        if (c.monoInput || c.forceMono)
        {
            // Both the window's view and the stored setting must fall back to single, so the dual
            // request does not come back on the next open.
            EXPECT_FALSE (editor.dualView);
            EXPECT_EQ (get (ShowDualMeters), 0.0f);
        }
    }
}

// The label only adds height, by a fixed amount for each size index from 0 to 5; the width stays
// the same.
TEST_F (EditorTest, InstanceLabelAddsHeightOnlyAtEverySize)
{
    const int added[] = { 12, 15, 18, 22, 26, 28 };

    for (int size = 0; size < 6; ++size)
    {
        SCOPED_TRACE (size);
        h.processor.guiSize = size;
        // Opens once without the label and once with it at the same size, so the only difference
        // is the label.
        set (ShowInstanceLabel, 0.0f);
        const auto without = h.open().getBounds();
        set (ShowInstanceLabel, 1.0f);
        const auto with = h.open().getBounds();

        EXPECT_EQ (with.getWidth(), without.getWidth());
        EXPECT_EQ (with.getHeight() - without.getHeight(), added[size]);
    }
}

// Compares exact pixel rectangles of the meter parts for the dual view. Size 3 is scale 0.54 and
// size 2 is scale 0.44. For example, at 0.54 the meters-only shift is [32] = 17.28 -> 17 and [53]
// = 28.62 -> 29, so the left unit moves from (27, 64) to (10, 35). With HideAll the shift is [106]
// = 57.24 -> 57, which gives y = 7.
TEST_F (EditorTest, MeterSectionLayout)
{
    struct Case
    {
        const char* name;
        int guiSize;
        bool metersOnly, hideAll;
        Rect unitL, unitR, needleL, needleR, faceL, faceR, arcL;
    };

    // [v] = v x s rounded, halves to even; in the meters-only view everything moves by ([32], [53])
    // or, with HideAll, by ([32], [106]).
    const Case cases[] =
    {
        { "0.54", 3, false, false, { 27, 64, 321, 160 }, { 364, 64, 321, 160 }, { 61, 104, 248, 124 }, { 398, 104, 248, 124 },
          { 28, 69, 315, 155 }, { 366, 69, 315, 155 }, { 45, 80, 321, 160 } },
        { "0.54 meters-only", 3, true, false, { 10, 35, 321, 160 }, { 347, 35, 321, 160 }, { 44, 75, 248, 124 }, { 381, 75, 248, 124 },
          { 11, 40, 315, 155 }, { 349, 40, 315, 155 }, { 28, 51, 321, 160 } },
        { "0.54 HideAll", 3, true, true, { 10, 7, 321, 160 }, { 347, 7, 321, 160 }, { 44, 47, 248, 124 }, { 381, 47, 248, 124 },
          { 11, 12, 315, 155 }, { 349, 12, 315, 155 }, { 28, 23, 321, 160 } },
        { "0.44", 2, false, false, { 22, 52, 261, 130 }, { 297, 52, 261, 130 }, { 50, 84, 202, 101 }, { 325, 84, 202, 101 },
          { 23, 56, 257, 126 }, { 298, 56, 257, 126 }, { 37, 65, 261, 130 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        h.processor.guiSize = c.guiSize;
        // The dual view is needed so the right-hand parts have bounds to check.
        set (ShowDualMeters, 1.0f);
        set (ShowMetersOnly, c.metersOnly ? 1.0f : 0.0f);
        set (HideAll, c.hideAll ? 1.0f : 0.0f);
        auto& e = h.open();

        EXPECT_EQ (e.meterUnits[0]->getBounds(), c.unitL);
        EXPECT_EQ (e.meterUnits[1]->getBounds(), c.unitR);
        // The main, hold and second needles on the left all share one rectangle.
        EXPECT_EQ (e.mainNeedles[0]->getBounds(), c.needleL);
        EXPECT_EQ (e.holdNeedles[0]->getBounds(), c.needleL);
        EXPECT_EQ (e.secondNeedle->getBounds(), c.needleL);
        EXPECT_EQ (e.mainNeedles[1]->getBounds(), c.needleR);
        EXPECT_EQ (e.holdNeedles[1]->getBounds(), c.needleR);
        EXPECT_EQ (e.faceImages[0]->getBounds(), c.faceL);
        EXPECT_EQ (e.faceImages[1]->getBounds(), c.faceR);
        // The peak and hold arcs on the left share one rectangle, which is offset from the unit.
        EXPECT_EQ (e.peakArcs[0]->getBounds(), c.arcL);
        EXPECT_EQ (e.holdArcs[0]->getBounds(), c.arcL);
        // The arc scale follows the window scale. At 0.54 it is 0.985 x 0.54 x 0.661, about
        // 0.3516.
        EXPECT_FLOAT_EQ (e.peakArcs[1]->scale, 0.985f * e.guiScale * 0.661f);
    }
}

// Changes in the processor reach an open window only on every third refresh callback. After two
// ticks the window still shows its size-3 width of 708 and needle image 1. The third tick applies
// size 5 (width 918), skin 3's needle image and the hold needles.
TEST_F (EditorTest, SettingsReachTheWindowOnTheThirdCallback)
{
    auto& e = h.open();
    h.processor.skin = 3;
    h.processor.guiSize = 5;
    set (ShowHoldNeedle, 1.0f);

    tick (2);
    EXPECT_EQ (e.getWidth(), 708);
    EXPECT_EQ (e.mainNeedles[0]->image, getNeedleImage (1));
    EXPECT_FALSE (e.holdNeedles[0]->isVisible());

    tick();
    EXPECT_EQ (e.getWidth(), 918);
    EXPECT_EQ (e.mainNeedles[0]->image, getNeedleImage (3));
    EXPECT_TRUE (e.holdNeedles[0]->isVisible());
    EXPECT_TRUE (e.holdNeedles[1]->isVisible());

    // The right hold needle shows only with the right meter.
    set (ShowDualMeters, 0.0f);
    // Three ticks cover one settings pass. Width 477 is the size 5 single width.
    tick (3);
    EXPECT_TRUE (e.holdNeedles[0]->isVisible());
    EXPECT_FALSE (e.holdNeedles[1]->isVisible());
    EXPECT_EQ (e.getWidth(), 477);
}

// Needle positions are read on every tick, with no wait for a settings pass. Values are clamped to
// the range 0 to 1 and NaN shows as 0.
TEST_F (EditorTest, NeedlesShowHeldPositions)
{
    auto& e = h.open();
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    struct Case { double value; float shown; };

    for (const auto& c : { Case { 0.42, 0.42f }, Case { 1.7, 1.0f }, Case { -0.2, 0.0f }, Case { nan, 0.0f }, Case { 0.999, 0.999f } })
    {
        SCOPED_TRACE (c.value);
        h.processor.needlePosition[0] = c.value;
        h.processor.needlePosition[1] = c.value;
        tick();
        EXPECT_FLOAT_EQ (e.mainNeedles[0]->position, c.shown);
        EXPECT_FLOAT_EQ (e.mainNeedles[1]->position, c.shown);
    }
}

// Meter type 5 with a stereo signal in the single view drives the left arcs from the larger
// channel: 0.5 rather than 0.1, and 0.9 rather than 0.3. In the dual view or with a mono input
// they show the left channel. The right peak arc is visible only in the dual view.
TEST_F (EditorTest, ArcsShowTheLargerChannelOnlyForOneMeterOfAStereoSignal)
{
    h.processor.meterType = 5;

    struct Case
    {
        const char* name;
        bool dual, monoInput;
        float peak, held;     // left arcs, before the arc gain
    };

    for (const auto& c : { Case { "single stereo", false, false, 0.5f, 0.9f },
                           Case { "dual", true, false, 0.1f, 0.3f },
                           Case { "single mono", false, true, 0.1f, 0.3f } })
    {
        SCOPED_TRACE (c.name);
        set (ShowDualMeters, c.dual ? 1.0f : 0.0f);
        h.processor.monoInput = c.monoInput;
        auto& e = h.open();

        h.processor.peakLevel[0] = 0.1;
        h.processor.peakLevel[1] = 0.5;
        h.processor.peakHoldLevel[0] = 0.3;
        h.processor.peakHoldLevel[1] = 0.9;
        tick();

        // Arc levels are stored after the arc gain, so the expected values are scaled by that
        // gain.
        const auto gain = e.peakArcs[0]->arcGain();
        EXPECT_FLOAT_EQ (e.peakArcs[0]->level, c.peak * gain);
        EXPECT_FLOAT_EQ (e.holdArcs[0]->level, c.held * gain);
        EXPECT_TRUE (e.peakArcs[0]->isVisible());
        EXPECT_EQ (e.peakArcs[1]->isVisible(), c.dual);
    }

    // A NaN peak is drawn as level 0.
    h.processor.peakLevel[0] = std::numeric_limits<double>::quiet_NaN();
    tick();
    EXPECT_EQ (h.editor->peakArcs[0]->level, 0.0f);
}

// RMS offset setting 1 gives scaleOffset 2 and gainOffset 4. Setting 2 gives 10 and 0. In both
// cases the arc gain in dB is scaleOffset minus gainOffset: -2 dB, then +10 dB.
TEST_F (EditorTest, NewRmsOffsetMovesTheArcsAndRestartsTheHoldsOnce)
{
    set (RmsOffset, 1.0f);
    auto& e = h.open();
    EXPECT_EQ (e.peakArcs[0]->scaleOffset, 2.0f);
    EXPECT_EQ (e.holdArcs[1]->gainOffset, 4.0f);
    EXPECT_NEAR (e.peakArcs[1]->arcGain(), std::pow (10.0f, -2.0f / 20.0f), 1.0e-5f);

    auto& p = h.processor;
    auto requests = [&p] { return std::array<bool, 3> { p.resetHoldRequest.get(), p.resetLedRequest.get(), p.resetReadoutsRequest.get() }; };
    const std::array<bool, 3> none {}, all { true, true, true };

    // A settings pass with an unchanged offset raises no reset requests.
    tick (3);
    EXPECT_EQ (requests(), none);

    set (RmsOffset, 2.0f);
    // Three ticks reach the settings pass, which applies the new offset to all four arcs and
    // raises all three reset requests.
    tick (3);

    for (auto* arc : { e.peakArcs[0].get(), e.holdArcs[0].get(), e.peakArcs[1].get(), e.holdArcs[1].get() })
    {
        EXPECT_EQ (arc->scaleOffset, 10.0f);
        EXPECT_EQ (arc->gainOffset, 0.0f);
        EXPECT_NEAR (arc->arcGain(), std::pow (10.0f, 10.0f / 20.0f), 1.0e-4f);
    }

    EXPECT_EQ (requests(), all);

    // The audio thread clears them; the next passes raise nothing.
    p.resetHoldRequest = false;
    p.resetLedRequest = false;
    p.resetReadoutsRequest = false;
    // Six ticks are two more settings passes. With the offset unchanged they must raise nothing.
    tick (6);
    EXPECT_EQ (requests(), none);
}

// Setting indices 0 to 3 give timer periods of 38, 45, 52 and 62 ms, which is 1000 divided by 26,
// 22, 19 and 16 Hz, with the fraction dropped. Indices outside the table clamp to the nearest end.
TEST_F (EditorTest, RefreshRateFromTheSettingsAlwaysATableRate)
{
    struct Case { int setting; int periodMs; };

    // 26, 22, 19, 16 Hz; a setting outside the table takes the nearest, never a stopped timer.
    for (const auto& c : { Case { 0, 38 }, Case { 1, 45 }, Case { 2, 52 }, Case { 3, 62 }, Case { -5, 38 }, Case { 99, 62 } })
    {
        SCOPED_TRACE (c.setting);
        h.processor.globalSettings->needleRefreshRate = c.setting;
        EXPECT_EQ (h.open().getTimerInterval(), c.periodMs);
    }

    // A rate change while the window is open takes effect only on the third tick, and the timer
    // keeps running.
    h.processor.globalSettings->needleRefreshRate = 1;
    auto& e = h.open();
    h.processor.globalSettings->needleRefreshRate = 3;
    tick (2);
    EXPECT_EQ (e.getTimerInterval(), 45);
    tick();
    EXPECT_EQ (e.getTimerInterval(), 62);
    EXPECT_TRUE (e.isTimerRunning());
}

// The tooltip window is created and destroyed on settings passes as the option changes. It is a
// child of the editor. While the option stays on it is kept, and the same object remains across
// passes.
TEST_F (EditorTest, TooltipWindowFollowsTheOptionAndBelongsToTheWindow)
{
    auto& e = h.open();
    auto& option = h.processor.globalSettings->tooltips;

    tick (3);
    EXPECT_EQ (e.tooltipWindow, nullptr);

    option = true;
    tick (3);
    ASSERT_NE (e.tooltipWindow, nullptr);
    EXPECT_EQ (e.tooltipWindow->getParentComponent(), &e);

    const auto* first = e.tooltipWindow.get();
    tick (3);
    EXPECT_EQ (e.tooltipWindow.get(), first);

    option = false;
    tick (3);
    EXPECT_EQ (e.tooltipWindow, nullptr);
}

// For every skin, with and without contrast, the needles take their shape, draw mode, highlight
// and outline from NeedleStyle. The needles and peak arcs take their colour from MeterColourSet's
// ink, and the hold arcs take the red zone colour. The face shows the picture for the skin and
// contrast, stretched to fit. Hold needles are always orange and the second needle is always red.
TEST_F (EditorTest, SkinAndContrastOfTheMeterSection)
{
    for (int skin = 0; skin < 8; ++skin)
    {
        for (const bool contrast : { false, true })
        {
            SCOPED_TRACE (juce::String (skin) + (contrast ? " contrast" : ""));
            h.processor.skin = skin;
            set (VUcontrast, contrast ? 1.0f : 0.0f);
            auto& e = h.open();

            const auto& style = NeedleStyle::forSkin (skin, contrast);
            const auto colours = MeterColourSet::forSkin (skin, contrast);

            for (int side = 0; side < 2; ++side)
            {
                const auto& needle = *e.mainNeedles[side];
                EXPECT_EQ (needle.shape, style.shape);
                EXPECT_EQ (needle.drawMode, style.drawMode);
                EXPECT_EQ (needle.highlight, style.highlight);
                EXPECT_EQ (needle.outlineWidthFactor, style.outlineWidthFactor);
                EXPECT_EQ (needle.colour, colours.ink);
                // The face shows its skin's picture for the contrast, scaled to the face (none for skins 5 to 7).
                const auto& picture = getMeterFaceImage (contrast ? 1 : 0, skin);
                auto& face = *e.faceImages[side];
                EXPECT_EQ (face.getImage(), picture);
                EXPECT_EQ (face.getImagePlacement(), juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit));

                if (picture.isValid())
                {
                    const auto size = face.getLocalBounds();
                    const auto shown = face.createComponentSnapshot (size, true, 1.0f);
                    const auto expected = picture.rescaled (size.getWidth(), size.getHeight(), juce::Graphics::highResamplingQuality);
                    // Two sample pixels of the drawn face must match the picture rescaled with
                    // high quality to the face size.
                    EXPECT_EQ (shown.getPixelAt (size.getCentreX(), size.getHeight() / 3), expected.getPixelAt (size.getCentreX(), size.getHeight() / 3));
                    EXPECT_EQ (shown.getPixelAt (10, 10), expected.getPixelAt (10, 10));
                }

                EXPECT_EQ (e.peakArcs[side]->colourA, colours.ink);
                EXPECT_EQ (e.holdArcs[side]->colourB, colours.redZone);
                EXPECT_EQ (e.holdNeedles[side]->colour, juce::Colours::orange);
            }

            EXPECT_EQ (e.secondNeedle->colour, juce::Colours::red);
        }
    }

    // Skin 3: shape 2, no picture... draw mode 0, image 3, thickness 1.5, no outline; contrast: shape 0, no image.
    h.processor.skin = 3;
    set (VUcontrast, 0.0f);
    auto& e = h.open();
    const auto& n = *e.mainNeedles[0];
    EXPECT_EQ (n.shape, 2);
    EXPECT_EQ (n.drawMode, 0);
    EXPECT_EQ (n.image, getNeedleImage (3));
    EXPECT_FALSE (n.highlight);
    EXPECT_EQ (n.outlineWidthFactor, 0.0f);

    set (VUcontrast, 1.0f);
    // The contrast change takes effect on the settings pass, which clears the needle image.
    tick (3);
    EXPECT_EQ (n.shape, 0);
    EXPECT_FALSE (n.image.isValid());
}

TEST_F (EditorTest, WhatDependsOnTheSizeFollowsASizeChange)
{
    // The neon skin's scales glow with a radius that follows the meter size, and the in-use labels'
    // shadow follows the window scale: after a size change the window must look as it does once
    // every part has been skinned again at that size (a contrast switched on and off does that).
    h.processor.skin = 3;
    set (ShowMetersOnly, 1.0f);
    WindowTestHarness::hostSets (*h.processor.trimL, 2.0f);
    h.processor.guiSize = 0;
    h.open();
    h.settle();
    h.processor.guiSize = 5;
    h.settle();
    const auto changed = h.snapshot();

    set (VUcontrast, 1.0f);
    h.settle();
    set (VUcontrast, 0.0f);
    h.settle();
    const auto reskinned = h.snapshot();

    // Any pixel that differs between the changed window and the reskinned window means some part
    // kept its old size.
    ASSERT_EQ (changed.getBounds(), reskinned.getBounds());
    int differing = 0;

    for (int y = 0; y < changed.getHeight(); ++y)
        for (int x = 0; x < changed.getWidth(); ++x)
            differing += changed.getPixelAt (x, y) != reskinned.getPixelAt (x, y) ? 1 : 0;

    EXPECT_EQ (differing, 0);
}
