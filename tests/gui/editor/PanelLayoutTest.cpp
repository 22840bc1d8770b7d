// Layout of the fold-out panel and its sections, the gain-reduction display, the monitor
// section and the meters-only strip; expectations worked out from the layout formulas.

#include <gtest/gtest.h>

#include "tests/support/WindowTestHarness.h"

namespace
{
    using Rect = juce::Rectangle<int>;
    using namespace MeterSettingIndex;

    // One view of the panel for a layout case: dual selects the dual meter view, forceMono the
    // setting, and monoInput the signal state the panel meets only after the window has opened.
    struct PanelView
    {
        const char* name;
        bool dual, monoInput, forceMono;
    };

    /** The window's panel at scale 0.54, laid out for a view after one poll of the panel. */
    struct PanelLayoutTest : ::testing::Test
    {
        // Each test gets a fresh harness; within a loop of cases build is called again on this
        // same harness, once per case.
        WindowTestHarness h;
        // Taken with get() from the main component, which keeps ownership, so it stays usable only
        // while the harness keeps that window open.
        Panel* panel = nullptr;

        // The steps run in a fixed order: write the settings, open the window, switch the input,
        // lay the panel and its sections out again, and poll once.
        void build (const PanelView& view)
        {
            // Written before open so that the window is built in the asked view from the start.
            h.setSetting (ShowDualMeters, view.dual ? 1.0f : 0.0f);
            h.setSetting (ForceMono, view.forceMono ? 1.0f : 0.0f);
            // The input stays stereo while the window opens, so the first layout is always the
            // stereo one for the chosen view.
            h.processor.monoInput = false;
            h.open();
            panel = h.main().panel.get();

            // A signal that turns mono reaches the panel before the window's next settings pass
            // turns the dual view off: the panel lays itself out for what it sees then.
            h.processor.monoInput = view.monoInput;
            // Lays the panel out again with the new input state and no settings pass in between.
            panel->resized();

            // The sections place their children by the view as well, so each is re-laid even where
            // its own bounds did not change.
            for (juce::Component* section : { (juce::Component*) panel->filtersSection.get(), (juce::Component*) panel->dynEqSection.get(),
                                              (juce::Component*) panel->monoMakerSection.get() })
                section->resized();

            // One poll, which is what decides the mono maker's visibility (see
            // MonoMakerFollowsTheViewOnTheNextPoll).
            panel->timerCallback();
        }
    };
}

TEST_F (PanelLayoutTest, SectionsAndSeparatorsByView)
{
    // Sections share one size per view; x holds the left edge of filters, dynamic EQ and mono
    // maker in that order.
    struct Case
    {
        PanelView view;
        // x[2] and separatorX[1] are 0 where monoMaker is false, since bounds of hidden parts are
        // not checked.
        int x[3], width, height;
        bool monoMaker;
        int separatorX[2];
    };

    // px(v) = trunc(v * 0.54): x0 + k * (w + gap); separators start where a section ends.
    const Case cases[] =
    {
        { { "single stereo",      false, false, false }, { 6, 125, 244 },  117, 111, true,  { 123, 242 } },
        { { "single, mono input", false, true,  false }, { 6, 186, 0 },    174, 111, false, { 180, 0 } },
        { { "single, forced",     false, false, true  }, { 6, 186, 0 },    174, 111, false, { 180, 0 } },
        { { "dual stereo",        true,  false, false }, { 11, 239, 467 }, 226, 135, true,  { 237, 465 } },
        { { "dual, mono input",   true,  true,  false }, { 11, 243, 475 }, 226, 135, true,  { 237, 469 } },
    };

    // SCOPED_TRACE tags each failure with the case name, because all cases run in one test.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.view.name);
        build (c.view);

        // Separators leave 9 pixels above and below the panel: y 9, height H - 18.
        const auto H = panel->getHeight();
        EXPECT_EQ (panel->filtersSection->getBounds(), Rect (c.x[0], 8, c.width, c.height));
        EXPECT_EQ (panel->dynEqSection->getBounds(), Rect (c.x[1], 8, c.width, c.height));
        // The first separator starts where the filters end: 6 + 117 = 123 single, 11 + 226 = 237
        // dual.
        EXPECT_EQ (panel->separator1->getBounds(), Rect (c.separatorX[0], 9, 4, H - 18));
        // The mono maker and its separator appear and vanish together in every case.
        EXPECT_EQ (panel->monoMakerSection->isVisible(), c.monoMaker);
        EXPECT_EQ (panel->separator2->isVisible(), c.monoMaker);

        if (c.monoMaker)
        {
            EXPECT_EQ (panel->monoMakerSection->getBounds(), Rect (c.x[2], 8, c.width, c.height));
            // In the dual mono-input case the second separator is at 243 + 226 = 469, the end of
            // the dynamic EQ.
            EXPECT_EQ (panel->separator2->getBounds(), Rect (c.separatorX[1], 9, 4, H - 18));
        }
    }
}

TEST_F (PanelLayoutTest, MonoMakerFollowsTheViewOnTheNextPoll)
{
    // Single view with a mono input, so the mono maker starts hidden.
    build ({ "single, mono input", false, true, false });
    ASSERT_FALSE (panel->monoMakerSection->isVisible());

    // The dual view shows the mono maker whatever the input.
    h.setSetting (ShowDualMeters, 1.0f);
    // A new height of roundToInt(278 * 0.54) = 150 fires resized, yet visibility still waits for
    // the poll.
    panel->setBounds (panel->getBounds().withHeight (juce::roundToInt (278 * h.scale())));
    EXPECT_FALSE (panel->monoMakerSection->isVisible());

    // Only the poll reads the dual setting and shows the section.
    panel->timerCallback();
    EXPECT_TRUE (panel->monoMakerSection->isVisible());
    EXPECT_TRUE (panel->separator2->isVisible());
    // The same place as in the "dual, mono input" case: the mono input still shifts the sections
    // to x 475.
    EXPECT_EQ (panel->monoMakerSection->getBounds(), Rect (475, 8, 226, 135));

    // Forcing mono in the single view hides it again.
    h.setSetting (ShowDualMeters, 0.0f);
    // The input is made stereo, so the hiding that follows comes from ForceMono alone.
    h.processor.monoInput = false;
    h.setSetting (ForceMono, 1.0f);
    panel->timerCallback();
    EXPECT_FALSE (panel->monoMakerSection->isVisible());
    EXPECT_FALSE (panel->separator2->isVisible());
}

TEST_F (PanelLayoutTest, SectionChildrenByView)
{
    struct Case
    {
        PanelView view;
        // All rectangles are relative to their own section; firstKnob and secondKnob serve both
        // the filter and the dynamic EQ knob pairs, which are laid out alike.
        Rect filtersTitle, filtersOn, dynEqOn, firstKnob, secondKnob, hpfType, lpfType,
             bandType, listen, grMeter, depthCaption;
        // The band-type combo's caption changes with the view: "Hz" in the single stereo view,
        // "FREQ" in the others.
        const char* bandCaption;
    };

    // R(v) = v * 0.54 in single precision, rounded with halves to even (R(175) = R(94.5) = 94);
    // sections 226 x 135 (D), 174 x 111 (M), 117 x 111 (S).
    const Case cases[] =
    {
        { { "D", true, false, false },
          { 72, 0, 81, 27 }, { 201, 0, 27, 27 }, { 200, 0, 27, 27 }, { 10, 25, 94, 107 }, { 122, 25, 94, 107 },
          { -10, 20, 113, 31 }, { 103, 20, 113, 31 }, { 2, 20, 92, 31 }, { 79, 97, 68, 38 }, { 90, 30, 54, 78 },
          { 113, 24, 113, 18 }, "FREQ" },
        { { "D, mono input", true, true, false },
          { 72, 0, 81, 27 }, { 201, 0, 27, 27 }, { 195, 0, 27, 27 }, { 10, 25, 94, 107 }, { 122, 25, 94, 107 },
          { -10, 20, 113, 31 }, { 103, 20, 113, 31 }, { 2, 20, 92, 31 }, { 79, 97, 68, 38 }, { 90, 30, 54, 78 },
          { 113, 24, 113, 18 }, "FREQ" },
        { { "M", false, false, true },
          { 46, 0, 81, 22 }, { 152, 0, 22, 22 }, { 147, 0, 22, 22 }, { 10, 17, 77, 90 }, { 89, 17, 77, 90 },
          { 12, 18, 78, 25 }, { 92, 18, 78, 25 }, { 12, 18, 78, 25 }, { 71, 84, 39, 22 }, { 75, 17, 43, 63 },
          { 87, 23, 87, 15 }, "FREQ" },
        { { "S", false, false, false },
          { 18, 0, 81, 22 }, { 95, 2, 22, 22 }, { 95, 2, 22, 22 }, { 0, 30, 62, 75 }, { 56, 30, 62, 75 },
          { -6, 24, 65, 21 }, { 49, 24, 65, 21 }, { 1, 24, 65, 21 }, { 43, 84, 39, 22 }, { 41, 17, 43, 63 },
          { 58, 28, 58, 12 }, "Hz" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.view.name);
        build (c.view);

        // References into the panel built for this case, taken after build so they point at this
        // case's window.
        const auto& filters = *panel->filtersSection;
        const auto& dynEq = *panel->dynEqSection;

        EXPECT_EQ (filters.buttonTitle->getBounds(), c.filtersTitle);
        EXPECT_EQ (filters.buttonOn->getBounds(), c.filtersOn);
        EXPECT_EQ (dynEq.buttonOn->getBounds(), c.dynEqOn);
        EXPECT_EQ (filters.knobHpf->getBounds(), c.firstKnob);
        EXPECT_EQ (filters.knobLpf->getBounds(), c.secondKnob);
        // The dynamic EQ knobs must sit exactly where the filter knobs sit in the other section.
        EXPECT_EQ (dynEq.knobFreq->getBounds(), c.firstKnob);
        EXPECT_EQ (dynEq.knobDepth->getBounds(), c.secondKnob);
        EXPECT_EQ (filters.comboHpfType->getBounds(), c.hpfType);
        EXPECT_EQ (filters.comboLpfType->getBounds(), c.lpfType);
        EXPECT_EQ (dynEq.comboType->getBounds(), c.bandType);
        EXPECT_EQ (dynEq.buttonListen->getBounds(), c.listen);
        EXPECT_EQ (dynEq.grMeter->getBounds(), c.grMeter);
        EXPECT_EQ (dynEq.labelDepth->getBounds(), c.depthCaption);
        // The caption is compared as text, not as a layout rectangle.
        EXPECT_EQ (dynEq.comboType->captionLabel->getText(), c.bandCaption);
    }
}

TEST_F (PanelLayoutTest, GainReductionCaptionsLieAboveTheDepthKnobWhichStillTakesTheMouse)
{
    build ({ "S", false, false, false });
    // Every rectangle below is brought into the dynamic EQ section's coordinates so that meter and
    // knob can be compared.
    auto& dynEq = *panel->dynEqSection;
    auto& meter = *dynEq.grMeter;
    auto& knob = *dynEq.knobDepth;

    // In the single stereo view the display's rectangle and the knob's overlap; the captions "12" and
    // "24" reach into the square of the knob itself.
    const auto knobSquare = knob.slider->getBounds() + knob.getPosition();

    // Rows 3 and 4 hold the captions "12" and "24" (StartsAtItsOwnSize checks that labelsDb[4]
    // reads "24").
    for (const int row : { 3, 4 })
    {
        SCOPED_TRACE (meter.labelsDb[(size_t) row]->getText());
        // The caption's bounds are relative to the meter; adding the meter's position moves them
        // into the section, as was done for the knob's slider.
        const auto caption = meter.labelsDb[(size_t) row]->getBounds() + meter.getPosition();
        const auto shared = caption.getIntersection (knobSquare);
        // ASSERT ends the test here, since without an overlap the checks below would have no point
        // to test.
        ASSERT_FALSE (shared.isEmpty());

        // The display is drawn after the knob, so the captions show whole ...
        EXPECT_GT (dynEq.getIndexOfChildComponent (&meter), dynEq.getIndexOfChildComponent (&knob));

        // ... and a click there still turns the knob.
        EXPECT_EQ (dynEq.getComponentAt (shared.getCentre()), knob.slider.get());
    }
}

TEST_F (PanelLayoutTest, MonoMakerCaptionsInTheSingleView)
{
    build ({ "S", false, false, false });
    const auto& monoMaker = *panel->monoMakerSection;

    // Row at R(51) = 28, height trunc(1.25 * R(18)) = 12, halves of the width 117.
    EXPECT_EQ (monoMaker.labelFreq->getBounds(), Rect (0, 28, 58, 12));
    EXPECT_EQ (monoMaker.labelAmount->getBounds(), Rect (58, 28, 58, 12));
    // The mono maker's frequency knob takes the same bounds as the first knob of the other
    // sections in the "S" case.
    EXPECT_EQ (monoMaker.knobFreq->getBounds(), Rect (0, 30, 62, 75));
}

TEST (GRmeterLayoutTest, RowsOfLabelsAndLeds)
{
    // The meter keeps a pointer to this value, which is declared first and so outlives each meter
    // made in the loop.
    RelaxedAtomic<double> gain { 1.0 };

    struct Case
    {
        int width, height;
        Rect firstLabel;
        int labelStep;
        Rect firstLed;
    };

    // Each label runs to the meter's right edge: 16 + 84 = 100 and 9 + 45 = 54.
    const Case cases[] =
    {
        // Label width trunc(0.4138 H) + trunc((W / 100) * 25): 59 + 25 and 32 + 13.
        { 100, 145, { 16, 10, 84, 25 }, 25, { 20, 9, 25, 25 } },
        { 54, 78,   { 9, 5, 45, 13 },   13, { 10, 5, 13, 13 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        GRmeterComponent meter (&gain);
        meter.setSize (c.width, c.height);

        for (int k = 0; k < GRmeterComponent::numLeds; ++k)
        {
            // LEDs stack with no gap, each one LED height below the last: 9, 34, 59 ... for the
            // 145-high meter.
            const auto led = c.firstLed.translated (0, k * c.firstLed.getHeight());
            // The label step equals the LED height in both cases (25 and 13), so each caption
            // stays level with its LED.
            EXPECT_EQ (meter.labelsDb[(size_t) k]->getBounds(), c.firstLabel.translated (0, k * c.labelStep)) << k;
            EXPECT_EQ (meter.ledsUnlit[(size_t) k]->getBounds(), led) << k;
            // Lit and unlit LEDs share one rectangle.
            EXPECT_EQ (meter.ledsLit[(size_t) k]->getBounds(), led) << k;
        }
    }
}

TEST (GRmeterLayoutTest, StartsAtItsOwnSize)
{
    RelaxedAtomic<double> gain { 1.0 };
    GRmeterComponent meter (&gain);
    // The default size is the 100 x 145 of the first case above.
    EXPECT_EQ (meter.getBounds(), Rect (0, 0, 100, 145));
    EXPECT_EQ (meter.labelsDb[4]->getText(), "24");
}

TEST (MonitorSectionLayoutTest, CaptionSwitchesAndSquareGrid)
{
    ProcessorHarness h;
    // The monitor gets the processor's monitor parameter and a pointer to its in-place button
    // state.
    MonitorSectionComponent monitor (h.get().monitor, &h.get().inPlaceButtonState);
    // Before any setSize the section has its own default size of 250 x 180.
    EXPECT_EQ (monitor.getBounds(), Rect (0, 0, 250, 180));

    struct Case
    {
        int width, height;
        Rect caption, inPlace, led;
        // columns and rows give the left and top of each grid cell; side is the size of every
        // square mode button.
        int columns[3], rows[2], side;
    };

    const Case cases[] =
    {
        { 212, 200, { 0, 0, 212, 38 }, { 34, 162, 178, 45 }, { 34, 165, 35, 35 }, { 3, 73, 143 }, { 32, 99 }, 64 },
        { 114, 108, { 0, 0, 114, 20 }, { 18, 87, 96, 24 },   { 18, 90, 18, 18 },  { 1, 39, 77 },   { 17, 54 }, 36 },
    };

    // Mode i: column, row.
    const int grid[MonitorSectionComponent::numModes][2] = { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 1, 0 },
                                                             { 1, 1 }, { 2, 0 }, { 2, 1 }, { 2, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        monitor.setSize (c.width, c.height);
        // The layout scale is the height over 200: 1.0 at 200 and 0.54 at 108.
        EXPECT_FLOAT_EQ (monitor.layoutScale, (float) c.height / 200.0f);
        EXPECT_EQ (monitor.labelMonitor->getBounds(), c.caption);
        EXPECT_EQ (monitor.buttonInPlace->getBounds(), c.inPlace);
        // The in-place LED sits at the button's left edge, one LED side square (35 and 18).
        EXPECT_EQ (monitor.buttonInPlaceLed->getBounds(), c.led);

        for (int i = 0; i < MonitorSectionComponent::numModes; ++i)
            EXPECT_EQ (monitor.modeButtons[(size_t) i]->getBounds(),
                       Rect (c.columns[grid[i][0]], c.rows[grid[i][1]], c.side, c.side)) << i;
    }
}

TEST (MetersOnlyStripLayoutTest, BoxesAndSliderFromTheStripSize)
{
    ProcessorHarness h;
    MetersOnlyControlsComponent strip (&h.get());

    struct Case
    {
        int width, height;
        Rect meterType, slider, weighting, display, skin, size;
        float menuFontHeight;
    };

    // The boxes are taller than the strip (36 against 30) and start above its top, so they reach
    // outside it.
    const Case cases[] =
    {
        { 570, 30, { 0, -6, 114, 36 }, { 114, -1, 114, 26 }, { 114, -6, 114, 36 }, { 239, -6, 114, 36 },
          { 353, -6, 114, 36 }, { 456, -6, 114, 36 }, 28.0f },
        { 308, 16, { 0, -3, 61, 19 }, { 61, -1, 61, 15 }, { 61, -3, 61, 19 }, { 128, -3, 61, 19 },
          { 189, -3, 61, 19 }, { 244, -3, 61, 19 }, 16.0f * 28.0f / 30.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        strip.setSize (c.width, c.height);
        EXPECT_EQ (strip.comboMeterType->getBounds(), c.meterType);
        EXPECT_EQ (strip.sliderCalibration->getBounds(), c.slider);
        EXPECT_EQ (strip.comboWeighting->getBounds(), c.weighting);
        EXPECT_EQ (strip.comboDisplaySolo->getBounds(), c.display);
        // The solo and duo display boxes take one shared rectangle.
        EXPECT_EQ (strip.comboDisplayDuo->getBounds(), c.display);
        EXPECT_EQ (strip.comboSkin->getBounds(), c.skin);
        EXPECT_EQ (strip.comboSize->getBounds(), c.size);
        // The menu font scales with the strip's height: 28 at 30, and 16 * 28 / 30 at 16.
        EXPECT_FLOAT_EQ (strip.stripLookAndFeel.menuFontHeight, c.menuFontHeight);
    }
}

TEST (MainPanelPlacementTest, WindowPlacesMonitorAndStripAtScale054)
{
    // The sizes the main component gives: monitor 212 x 200 and strip 570 x 30 design pixels.
    WindowTestHarness h;
    h.setSetting (ShowDualMeters, 1.0f);
    auto& window = h.open().mainComponent;

    // 212 * 0.54 = 114.48, giving 114; 200 * 0.54 = 108.
    EXPECT_EQ (window->monitorSection->getWidth(), 114);
    EXPECT_EQ (window->monitorSection->getHeight(), 108);

    h.setSetting (ShowMetersOnly, 1.0f);
    // The strip gets its size only after a settle once the meters-only view is on.
    h.settle();
    // 570 * 0.54 = 307.8, giving 308; 30 * 0.54 = 16.2, giving 16.
    EXPECT_EQ (window->metersOnlyControls->getWidth(), 308);
    EXPECT_EQ (window->metersOnlyControls->getHeight(), 16);
}
