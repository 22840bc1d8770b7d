// The main component: which children each view shows, where it puts them, the link, the RMS
// compensation menu, the knob settings and the per-skin looks.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "gui/dialogs/GlobalSettingsComponent.h"
#include "gui/look/ImageTables.h"
#include "processor/Typefaces.h"
#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;
    using Rect = juce::Rectangle<int>;

    // Each test gets one fresh harness. set goes through the harness's setSetting, while get reads
    // the stored value field of meterParams[index] directly, so it returns the plain value and not
    // a normalised one.
    struct MainComponentTest : ::testing::Test
    {
        WindowTestHarness h;

        void set (int index, float value)   { h.setSetting (index, value); }
        float get (int index) const         { return h.processor.meterParams[index]->value.get(); }
    };

    /** A view: the state it is opened on. */
    struct ViewCase
    {
        // Used by SCOPED_TRACE, so a failing expectation names the view it came from.
        const char* name;
        // Runs on the processor before the window is opened, so the editor is built from this
        // state rather than having to react to it later.
        std::function<void (Processor&)> state;
        // Names from namedChildren that must be visible; every other named child must be hidden,
        // so each set has to be complete.
        std::set<std::string> visible;
    };

    // Writes 1 or 0 straight into the setting's value field, bypassing the harness's setSetting.
    // The tests call it before open, so construction reads the value.
    void on (Processor& p, int index, bool value = true)   { p.meterParams[index]->value = value ? 1.0f : 0.0f; }

    /** The children the view rules decide on, by name. */
    std::vector<std::pair<std::string, juce::Component*>> namedChildren (Editor& e)
    {
        // Pairs a name with each child whose visibility depends on the view. Three entries belong
        // to the editor rather than the main component: meterUnits[1], peakArcs[0] and
        // secondNeedle. The caller dereferences every pointer, so each one must exist once the
        // window is open, even when the view hides it.
        auto& m = *e.mainComponent;
        return { { "settings", m.settingsButton.get() }, { "presets", m.presetBrowser.get() }, { "skin", m.comboSkin.get() },
                 { "size", m.comboSize.get() }, { "type", m.comboMeterType.get() }, { "weighting", m.comboWeighting.get() },
                 { "cal", m.calibrationBar.get() }, { "monitorBox", m.comboMonitor.get() }, { "duo", m.radioDisplayDuo.get() },
                 { "solo", m.radioDisplaySolo.get() }, { "trimL", m.knobTrimL.get() }, { "trimR", m.knobTrimR.get() },
                 { "trimMid", m.knobTrimMid.get() }, { "trimSide", m.knobTrimSide.get() }, { "link", m.buttonLink.get() },
                 { "polL", m.buttonPolarityL.get() }, { "polR", m.buttonPolarityR.get() }, { "muteL", m.buttonMuteL.get() },
                 { "muteR", m.buttonMuteR.get() }, { "monitor", m.monitorSection.get() }, { "arrowDual", m.arrowDualMeters.get() },
                 { "arrowMetersOnly", m.arrowMetersOnly.get() }, { "toggles", m.toggleForceMono.get() },
                 { "hideAll", m.buttonHideAll.get() }, { "strip", m.metersOnlyControls.get() }, { "inUseTrim", m.labelTrimInUse.get() },
                 { "inUseFx", m.labelFxInUse.get() }, { "inUseCh", m.labelChInUse.get() }, { "label", m.labelInstance.get() },
                 { "panel", m.panel.get() }, { "topRight", m.vuTopRight.get() }, { "rms", m.buttonRmsCompensation.get() },
                 { "indicatorA", m.trimIndicatorA.get() }, { "indicatorB", m.trimIndicatorB.get() },
                 { "unitR", e.meterUnits[1].get() }, { "arcL", e.peakArcs[0].get() }, { "second", e.secondNeedle.get() } };
    }
}

TEST_F (MainComponentTest, EachViewShowsItsChildren)
{
    // The names the first five cases share. The later cases drop some of them, such as arrowDual,
    // panel or cal, so they list their names in full instead.
    const std::set<std::string> regular { "settings", "presets", "skin", "size", "type", "cal", "arrowDual", "arrowMetersOnly",
                                          "toggles", "panel" };
    // Returns a copy of regular with the extra names added. Because the result is a set, a name
    // given twice counts once.
    auto with = [&regular] (std::initializer_list<std::string> more)
    {
        auto all = regular;
        all.insert (more.begin(), more.end());
        return all;
    };

    // Example: "RMS" is the default dual view with cal swapped for weighting, rms and arcL. "mono
    // input" keeps arrowMetersOnly but loses arrowDual, duo, the right-channel controls and the
    // monitor section.
    const ViewCase cases[] =
    {
        { "dual L/R", [] (Processor&) {},
          with ({ "duo", "trimL", "trimR", "link", "polL", "polR", "muteL", "muteR", "monitor", "topRight", "unitR" }) },
        { "dual L/R, mid trim used", [] (Processor& p) { WindowTestHarness::hostSets (*p.trimMid, 1.0f); },
          with ({ "duo", "trimL", "trimR", "link", "polL", "polR", "muteL", "muteR", "monitor", "topRight", "unitR", "indicatorA" }) },
        { "dual M/S, left trim used", [] (Processor& p) { p.displayDuo = 1; WindowTestHarness::hostSets (*p.trimL, -3.0f); },
          with ({ "duo", "trimMid", "trimSide", "polL", "polR", "muteL", "muteR", "monitor", "topRight", "unitR", "indicatorA" }) },
        { "single with tools", [] (Processor& p) { on (p, ShowDualMeters, false); p.displaySolo = 1; },
          with ({ "solo", "trimL", "monitorBox", "polL", "polR", "muteL", "second" }) },
        { "single without tools", [] (Processor& p) { on (p, ShowDualMeters, false); on (p, ShowChannelTools, false); },
          with ({ "solo", "trimL" }) },
        { "mono input", [] (Processor& p) { p.monoInput = true; p.displaySolo = 1; },
          { "settings", "presets", "skin", "size", "type", "cal", "arrowMetersOnly", "toggles", "panel", "trimL", "polL", "muteL",
            "second" } },
        { "forced mono", [] (Processor& p) { on (p, ForceMono); },
          { "settings", "presets", "skin", "size", "type", "cal", "arrowMetersOnly", "toggles", "panel", "trimL", "polL", "muteL" } },
        { "no panel, label", [] (Processor& p) { on (p, ShowPanel, false); on (p, ShowInstanceLabel); },
          { "settings", "presets", "skin", "size", "type", "cal", "arrowDual", "arrowMetersOnly", "toggles", "label", "duo", "trimL",
            "trimR", "link", "polL", "polR", "muteL", "muteR", "monitor", "topRight", "unitR" } },
        { "RMS", [] (Processor& p) { p.meterType = 5; },
          { "settings", "presets", "skin", "size", "type", "weighting", "arrowDual", "arrowMetersOnly", "toggles", "panel", "duo",
            "trimL", "trimR", "link", "polL", "polR", "muteL", "muteR", "monitor", "topRight", "unitR", "rms", "arcL" } },
        { "meters-only, tools in use", [] (Processor& p) { on (p, ShowMetersOnly); WindowTestHarness::hostSets (*p.filterOn, 1.0f);
                                                           // With three tools in use (filter, right mute, side
                                                           // trim), all three in-use labels and indicatorB
                                                           // appear. The skin, size, type and cal boxes and
                                                           // every knob stay hidden.
                                                           WindowTestHarness::hostSets (*p.muteR, 1.0f);
                                                           WindowTestHarness::hostSets (*p.trimSide, 1.0f); },
          { "settings", "presets", "arrowDual", "arrowMetersOnly", "toggles", "hideAll", "strip", "inUseTrim", "inUseFx", "inUseCh",
            "topRight", "unitR", "indicatorB" } },
        { "meters-only single: the right mute does not count", [] (Processor& p) { on (p, ShowMetersOnly); on (p, ShowDualMeters, false);
                                                                                  // In the single-meter view only the left channel
                                                                                  // counts, so a set right mute lights none of the
                                                                                  // in-use labels.
                                                                                  WindowTestHarness::hostSets (*p.muteR, 1.0f); },
          { "settings", "presets", "arrowDual", "arrowMetersOnly", "toggles", "hideAll", "strip" } },
        { "HideAll", [] (Processor& p) { on (p, ShowMetersOnly); on (p, HideAll); WindowTestHarness::hostSets (*p.filterOn, 1.0f); },
          { "hideAll", "topRight", "unitR" } },
        { "meters-only, hidden tools switched off", [] (Processor& p) { on (p, ShowMetersOnly); WindowTestHarness::hostSets (*p.filterOn, 1.0f);
                                                                        // With disableParamsIfHiddenOnGUI set, the filter
                                                                        // that is on no longer shows inUseFx, and neither
                                                                        // does any other in-use label.
                                                                        p.globalSettings->disableParamsIfHiddenOnGUI = true; },
          { "settings", "presets", "arrowDual", "arrowMetersOnly", "toggles", "hideAll", "strip", "topRight", "unitR" } },
    };

    // Each case gets its own harness, so one view's settings never carry into the next.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        WindowTestHarness view;
        // Switched off before the case's own state, so "label" is visible only in the one case
        // that turns it back on.
        on (view.processor, ShowInstanceLabel, false);
        c.state (view.processor);
        auto& e = view.open();
        // Visibility is read after settle, so children that are shown or hidden on a later window
        // pass are counted as well.
        view.settle();

        // A child fails if it is shown and missing from the set, or listed and hidden; the
        // streamed name tells which child it was.
        for (const auto& [name, child] : namedChildren (e))
            EXPECT_EQ (child->isVisible(), c.visible.count (name) == 1) << name;
    }
}

TEST_F (MainComponentTest, ChildPlacesAtTwoScales)
{
    // The case names record the scale: guiSize 2 is labelled 0.44 and guiSize 3 is labelled 0.54.
    // Expected rectangles are in window pixels. Example: the left mute at 0.54 sits at y 293 in
    // single view but at y 261 with mono input, 32 pixels higher, because mono lays the tools out
    // in one row.
    struct Case
    {
        const char* name;
        int guiSize;
        bool dual, mono;
        std::function<Rect (MainComponent&)> child;
        Rect expected;
    };

    // r(k) = k x s rounded, halves to even; sums of separately rounded terms.
    const Case cases[] =
    {
        { "mute L, 0.44 dual", 2, true, false, [] (MainComponent& m) { return m.buttonMuteL->getBounds(); }, { 202, 238, 44, 44 } },
        { "trim R, 0.44 dual", 2, true, false, [] (MainComponent& m) { return m.knobTrimR->getBounds(); }, { 386, 196, 77, 87 } },
        { "indicator B, 0.44 dual", 2, true, false, [] (MainComponent& m) { return m.trimIndicatorB->getBounds(); }, { 386, 201, 77, 77 } },
        { "monitor, 0.54 dual", 3, true, false, [] (MainComponent& m) { return m.monitorSection->getBounds(); }, { 575, 241, 114, 108 } },
        { "duo radio, 0.54 dual", 3, true, false, [] (MainComponent& m) { return m.radioDisplayDuo->getBounds(); }, { 40, 293, 78, 57 } },
        { "mute L, 0.54 single", 3, false, false, [] (MainComponent& m) { return m.buttonMuteL->getBounds(); }, { 231, 293, 55, 55 } },
        { "monitor box, 0.54 single", 3, false, false, [] (MainComponent& m) { return m.comboMonitor->getBounds(); }, { 226, 241, 60, 51 } },
        { "mute L, 0.54 mono: one row", 3, false, true, [] (MainComponent& m) { return m.buttonMuteL->getBounds(); }, { 231, 261, 55, 55 } },
        { "panel, 0.54 dual", 3, true, false, [] (MainComponent& m) { return m.panel->getBounds(); }, { 0, 354, 708, 150 } },
        { "skin box, 0.54 dual: with caption", 3, true, false, [] (MainComponent& m) { return m.comboSkin->getBounds(); }, { 528, 4, 90, 33 } },
        { "size box, 0.54 single: box only", 3, false, false, [] (MainComponent& m) { return m.comboSize->getBounds(); }, { 309, 4, 59, 33 } },
        { "top bar R, 0.54", 3, true, false, [] (MainComponent& m) { return m.vuTopRight->getBounds(); }, { 369, 75, 302, 143 } },
        { "label, 0.54", 3, true, false, [] (MainComponent& m) { return m.labelInstance->getBounds(); }, { 0, 503, 708, 23 } },
        { "HideAll above the label, 0.54", 3, true, false, [] (MainComponent& m) { return m.buttonHideAll->getBounds(); }, { -3, 482, 22, 22 } },
    };

    // The settings are written before open and there is no settle call, so these are the bounds
    // from the first layout.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        WindowTestHarness view;
        view.processor.guiSize = c.guiSize;
        on (view.processor, ShowDualMeters, c.dual);
        view.processor.monoInput = c.mono;
        view.open();
        EXPECT_EQ (c.child (view.main()), c.expected);
    }
}

TEST_F (MainComponentTest, MetersOnlyViewMovesTheTogglesAndKeepsHideAllAboveTheLabel)
{
    on (h.processor, ShowMetersOnly);
    on (h.processor, HideAll);
    auto& m = *h.open().mainComponent;

    // DX = r(32) = 17, DY = r(106) = 57 at 0.54; window 674 x (176 + 22).
    EXPECT_EQ (m.toggleForceMono->getBounds(), Rect (17 - 17, 41 - 57, 70, 23));
    // The RMS button is shifted by the same DX and DY as the toggles, so the row keeps its shape
    // when it moves up and left.
    EXPECT_EQ (m.buttonRmsCompensation->getBounds(), Rect (144 - 17, 158 - 57, 81, 65));
    // The window is 198 high and the label at the bottom takes 22, so the 22-pixel button starts
    // at 198 − 44 = 154. An x of −3 puts it slightly past the left edge.
    EXPECT_EQ (m.buttonHideAll->getBounds(), Rect (-3, 198 - 22 - 22, 22, 22));
    // The strip sits 12 pixels above the label, at y 164.
    EXPECT_EQ (m.metersOnlyControls->getY(), 198 - 22 - 12);
}

TEST_F (MainComponentTest, CaptionsFollowTheChannelMode)
{
    struct Case { const char* name; bool dual, mono; const char* trim; const char* mute; const char* polarity; };

    // The polarity captions start with this one character, built from UTF-8 bytes; the channel
    // suffix is appended after it.
    const juce::String sign (juce::CharPointer_UTF8 ("\xc3\x98"));

    // Dual mode puts L on the left trim and mute. Single mode drops it there but keeps " L" on the
    // polarity caption. Mono drops the suffix everywhere. The right-channel captions stay the same
    // in all three modes, even in views where those buttons are hidden.
    for (const auto& c : { Case { "dual", true, false, "TRIM LEFT", "MUTE L", " L" }, Case { "single", false, false, "TRIM", "MUTE", " L" },
                           Case { "mono", false, true, "TRIM", "MUTE", "" } })
    {
        SCOPED_TRACE (c.name);
        WindowTestHarness view;
        on (view.processor, ShowDualMeters, c.dual);
        view.processor.monoInput = c.mono;
        auto& m = *view.open().mainComponent;

        EXPECT_EQ (m.knobTrimL->captionLabel->getText(), c.trim);
        EXPECT_EQ (m.buttonMuteL->caption, c.mute);
        EXPECT_EQ (m.buttonPolarityL->caption, sign + c.polarity);
        EXPECT_TRUE (m.buttonMuteL->secondCaption.isEmpty());
        EXPECT_EQ (m.buttonMuteR->caption, "MUTE R");
        EXPECT_EQ (m.buttonPolarityR->caption, sign + " R");
        EXPECT_EQ (m.buttonLink->fontScale, 0.24f);
    }
}

TEST_F (MainComponentTest, LinkLocksTheRightKnobWhileTheProcessorMakesItFollow)
{
    // Registered on trimR only, so it records each normalised value the host is told about for the
    // right trim.
    struct Recorder : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float v) override   { values.push_back (v); }
        void parameterGestureChanged (int, bool) override {}
        std::vector<float> values;
    } host;

    auto& m = *h.open().mainComponent;
    auto& p = h.processor;
    p.trimR->addListener (&host);

    WindowTestHarness::hostWrites (*p.link, 1.0f);
    WindowTestHarness::hostWrites (*p.trimL, 3.5f);
    // The link button's poll picks up the new parameter value first; the main component's poll
    // then locks the right knob.
    m.buttonLink->timerCallback();
    m.timerCallback();

    // The window only locks the knob; the processor is the one writer of "TrimR".
    EXPECT_FALSE (m.knobTrimR->slider->isEnabled());
    // Locking the knob alone must not send anything to the host for trimR.
    EXPECT_TRUE (host.values.empty());
    // Only the processor's link timer copies trimL into trimR, which causes exactly one host
    // notification carrying the normalised form of 3.5.
    p.trimLink->timerCallback();

    EXPECT_FLOAT_EQ (p.trimR->get(), 3.5f);
    ASSERT_EQ (host.values.size(), 1u);
    EXPECT_FLOAT_EQ (host.values[0], p.trimR->convertTo0to1 (3.5f));

    // Equal trims write nothing more.
    m.timerCallback();
    // A second pass with equal trims must not notify again, so the copy happens only on a
    // difference.
    p.trimLink->timerCallback();
    EXPECT_EQ (host.values.size(), 1u);

    WindowTestHarness::hostWrites (*p.link, 0.0f);
    m.buttonLink->timerCallback();
    m.timerCallback();
    EXPECT_TRUE (m.knobTrimR->slider->isEnabled());

    // After unlinking, a left-trim change leaves trimR at 3.5, so the copy runs only while link is
    // on.
    WindowTestHarness::hostWrites (*p.trimL, -1.0f);
    m.timerCallback();
    p.trimLink->timerCallback();
    EXPECT_FLOAT_EQ (p.trimR->get(), 3.5f);
    // host is a local struct, so it is removed here, before it is destroyed, while trimR still
    // holds it as a listener.
    p.trimR->removeListener (&host);
}

TEST_F (MainComponentTest, RmsCompensationMenu)
{
    // meterType 5 is the type that shows the rms button in the view test above, so the
    // compensation menu is reachable.
    set (RmsOffset, 2.0f);
    h.processor.meterType = 5;
    auto& m = *h.open().mainComponent;
    h.settle();

    // The current offset is ticked; dismissing the menu changes nothing.
    WindowTestHarness::click (*m.buttonRmsCompensation);
    // Collects the texts of ticked top-level items. Exactly one is expected: the item for the
    // current offset of 2.
    juce::StringArray ticked;

    for (juce::PopupMenu::MenuItemIterator items (m.menuRmsCompensation); items.next();)
        if (items.getItem().isTicked)
            ticked.add (items.getItem().text);

    EXPECT_EQ (ticked, juce::StringArray ("K-12"));
    EXPECT_EQ (m.menuRmsCompensation.getNumItems(), 5);
    // Dismissing the menu and pumping messages must apply no result, so the offset and the reset
    // requests stay as they were.
    juce::PopupMenu::dismissAllActiveMenus();
    ProcessorHarness::pumpMessages();
    EXPECT_EQ (get (RmsOffset), 2.0f);
    EXPECT_FALSE (h.processor.resetHoldRequest.get());

    struct Case { int result; float offset; bool resets; };

    // Cases run in order on the same window, so each offset carries into the next case. Results 1,
    // 3 and 5 fit offset = result − 1. Picking 3 while the offset is already 2 still raises all
    // three resets. 0, 6 and −10 change nothing and reset nothing.
    for (const auto& c : { Case { 0, 2.0f, false }, Case { 3, 2.0f, true }, Case { 5, 4.0f, true }, Case { 1, 0.0f, true },
                           Case { 6, 0.0f, false }, Case { -10, 0.0f, false } })
    {
        SCOPED_TRACE (c.result);
        // Cleared before every case, so a flag raised by an earlier case cannot pass this one.
        h.processor.resetHoldRequest = false;
        h.processor.resetLedRequest = false;
        h.processor.resetReadoutsRequest = false;
        m.handleRmsMenuResult (c.result);
        EXPECT_EQ (get (RmsOffset), c.offset);
        EXPECT_EQ (h.processor.resetHoldRequest.get(), c.resets);
        EXPECT_EQ (h.processor.resetLedRequest.get(), c.resets);
        EXPECT_EQ (h.processor.resetReadoutsRequest.get(), c.resets);
    }
}

TEST_F (MainComponentTest, HideAllButtonWritesTheSettingAndFollowsIt)
{
    on (h.processor, ShowMetersOnly);
    auto& e = h.open();
    auto& m = *e.mainComponent;

    // The click writes HideAll and hides the settings button at once; only the window's size waits
    // for a later pass.
    WindowTestHarness::click (*m.buttonHideAll);
    EXPECT_EQ (get (HideAll), 1.0f);
    EXPECT_FALSE (m.settingsButton->isVisible());
    EXPECT_EQ (m.buttonHideAll->getToggleState(), true);

    // The window follows on its next pass: 325 instead of 408 design pixels high.
    h.settle();
    // The meters-only height with HideAll on is 176 plus the 22-pixel label row.
    EXPECT_EQ (e.getHeight(), 176 + 22);

    // A preset turns it off again: the button follows within one poll.
    set (HideAll, 0.0f);
    // HideAll was changed through the setting and not the button, so one main-component poll must
    // bring the toggle and the settings button back in line.
    m.timerCallback();
    EXPECT_FALSE (m.buttonHideAll->getToggleState());
    EXPECT_TRUE (m.settingsButton->isVisible());
}

TEST_F (MainComponentTest, KnobSettingsReachAllTenKnobsFromTheFirstOpening)
{
    auto& settings = *h.processor.globalSettings;
    // Written before open, so the first construction already applies them to every knob.
    settings.knobMode = 0;
    settings.knobSensitivity = 1.2f;
    settings.instanceLabelUsesStandardFont = true;
    auto& m = *h.open().mainComponent;

    // The checks below cover exactly the ten knobs allKnobs returns.
    const auto knobs = m.allKnobs();
    ASSERT_EQ (knobs.size(), 10u);

    for (auto* knob : knobs)
    {
        EXPECT_EQ (knob->slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (knob->slider->getMouseDragSensitivity(), 600);
    }

    EXPECT_EQ (m.labelInstance->getFont().getTypefacePtr().get(), standardTypeface().get());

    // Horizontal drag from the next poll on; the drag distance stays.
    settings.knobMode = 1;
    // In horizontal mode the drag distance stays 600 even though the sensitivity fell from 1.2 to
    // 0.1.
    settings.knobSensitivity = 0.1f;
    settings.instanceLabelUsesStandardFont = false;
    m.timerCallback();

    for (auto* knob : knobs)
    {
        EXPECT_EQ (knob->slider->getSliderStyle(), juce::Slider::RotaryHorizontalDrag);
        EXPECT_EQ (knob->slider->getMouseDragSensitivity(), 600);
    }

    EXPECT_EQ (m.labelInstance->getFont().getTypefacePtr().get(), labelTypeface().get());

    settings.knobMode = 0;
    m.timerCallback();
    // Back in vertical mode the new sensitivity of 0.1 takes effect: 150 instead of 600. Knob 7
    // stands for all ten.
    EXPECT_EQ (knobs[7]->slider->getMouseDragSensitivity(), 150);
}

TEST_F (MainComponentTest, EverySkinsLooks)
{
    // One row per skin index 0 to 7: the colour of both trim arcs, the indicator text colour, the
    // knob halo alpha, the vector knob style, whether the dome shows, and the button style.
    struct Case
    {
        int skin;
        juce::uint32 arc, indicator;
        float halo;
        int knobStyle;
        bool dome;
        juce::int64 glass;
    };

    const Case cases[] =
    {
        { 0, 0xff287100, 0xff056b05, 0.5f, 0, false, 0 },
        { 1, 0xff31ff00, 0xff24ca24, 0.5f, 0, false, 0 },
        { 2, 0xff31ff00, 0xff2ec82e, 1.0f, 0, false, 0 },
        { 3, 0xff31ff00, 0xff2ed32e, 1.0f, 0, false, 0 },
        { 4, 0xff31ff00, 0xff2ed32e, 0.0f, 3, true,  2 },
        { 5, 0xff226000, 0xff056b05, 0.0f, 0, false, 1 },
        { 6, 0xff31ff00, 0xff3cff3c, 0.0f, 1, false, 1 },
        { 7, 0xff31ff00, 0xff2bee2b, 0.0f, 0, false, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.skin);
        h.processor.skin = c.skin;
        // The window is opened again after each skin change, so construction applies the skin.
        auto& m = *h.open().mainComponent;

        // The main component uses the look-and-feel entry whose index is the skin number.
        EXPECT_EQ (&m.getLookAndFeel(), &m.lookAndFeelSkins[c.skin]);
        EXPECT_EQ (m.trimIndicatorA->colour, juce::Colour (c.arc));
        EXPECT_EQ (m.trimIndicatorB->colour, juce::Colour (c.arc));
        EXPECT_EQ (m.indicatorTextColour, juce::Colour (c.indicator));
        EXPECT_EQ (m.labelFxInUse->findColour (juce::Label::textColourId), juce::Colour (c.indicator));

        for (auto* knob : { m.knobTrimL.get(), m.knobTrimR.get(), m.knobTrimMid.get(), m.knobTrimSide.get() })
        {
            // juce::Colour stores alpha in 8 bits, so the halo alpha is compared within one step
            // of 1/255.
            EXPECT_NEAR (knob->halo.getAlpha(), c.halo, 1.0f / 255.0f);
            EXPECT_EQ (knob->slider->vectorStyle, c.knobStyle);
            EXPECT_EQ (knob->dome->isVisible(), c.dome);
            EXPECT_EQ (knob->slider->filmstrip, getKnobFilmstripImage (c.skin));
        }

        for (auto* button : { m.buttonLink.get(), m.buttonMuteL.get(), m.buttonMuteR.get(), m.buttonPolarityL.get(), m.buttonPolarityR.get() })
        {
            EXPECT_EQ (button->style, c.glass);
            EXPECT_EQ (button->skin, c.skin);
        }

        EXPECT_EQ (m.radioDisplayDuo->buttons[0]->skin, c.skin);
        // The label background comes from the per-skin table, while the background when editing is
        // white for every skin.
        EXPECT_EQ (m.labelInstance->findColour (juce::Label::backgroundColourId), m.skinComboBackground[c.skin]);
        EXPECT_EQ (m.labelInstance->findColour (juce::Label::backgroundWhenEditingColourId), juce::Colour (0xffffffff));
        // The strip's skin box and the preset menu take their colours from the active skin's look
        // and feel; the menu background uses that skin's button colour.
        EXPECT_EQ (m.metersOnlyControls->comboSkin->findColour (juce::ComboBox::textColourId),
                   m.lookAndFeelSkins[c.skin].findColour (juce::ComboBox::textColourId));
        EXPECT_EQ (m.presetBrowser->presetLookAndFeel.findColour (juce::PopupMenu::backgroundColourId),
                   m.lookAndFeelSkins[c.skin].findColour (juce::TextButton::buttonColourId));
    }
}

TEST_F (MainComponentTest, NewSkinReachesEveryPart)
{
    auto& e = h.open();
    auto& m = *e.mainComponent;

    // The main component follows on its poll, the meters on the window's pass.
    h.processor.skin = 4;
    // One main-component poll is enough to switch the panel's look to the entry for skin 4.
    m.timerCallback();
    EXPECT_EQ (&m.panel->getLookAndFeel(), &m.panel->lookAndFeelPanels[4]);
    m.comboSkin->combo->timerCallback();   // the box follows on its own poll
    EXPECT_EQ (m.comboSkin->combo->getText(), "brown");

    // The meters update on the editor's own pass, so the needle colour and the LED image are
    // checked only after three editor ticks.
    ProcessorHarness::tick (e, 3);
    EXPECT_EQ (e.mainNeedles[0]->colour, MeterColourSet::forSkin (4, false).ink);
    EXPECT_EQ (m.vuTopLeft->clipPeakLed->baseLayer->getImage(), getVuTopButtonImage (1, 0));
}

TEST_F (MainComponentTest, SettingsButtonOpensTheGlobalSettingsPage)
{
    auto& m = *h.open().mainComponent;
    // Pumping messages after the click lets the dialog appear before the list is checked.
    WindowTestHarness::click (*m.settingsButton);
    ProcessorHarness::pumpMessages();

    // Exactly one dialog must be tracked, and it must still exist.
    ASSERT_EQ (m.settingsDialogs.size(), 1);
    auto* dialog = m.settingsDialogs[0].getComponent();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Global Settings");
    EXPECT_NE (dynamic_cast<GlobalSettingsComponent*> (dialog->getContentComponent()), nullptr);
    // The test deletes the window it found itself.
    delete dialog;
}

TEST_F (MainComponentTest, TextsItemsAndTooltips)
{
    auto& m = *h.open().mainComponent;

    EXPECT_EQ (m.comboSkin->combo->getItemText (7), "sky");
    EXPECT_EQ (m.comboSize->combo->getItemText (0), "50%");
    EXPECT_EQ (m.comboMeterType->combo->getItemText (4), "Nordic");
    EXPECT_EQ (m.comboWeighting->combo->getItemText (0), "Z (flat)");
    EXPECT_EQ (m.comboMonitor->combo->getItemText (8), "Side (c)");
    // At index 8 the item id is 9, one above the index.
    EXPECT_EQ (m.comboMonitor->combo->getItemId (8), 9);
    EXPECT_EQ (m.comboMeterType->captionLabel->getText(), "TYPE");
    EXPECT_EQ (m.comboSkin->captionLabel->getText(), "SKIN:");
    EXPECT_EQ (m.knobTrimL->slider->getTooltip(), "Gain in dB");
    EXPECT_EQ (m.knobTrimSide->slider->getTooltip(), "Side Gain in dB");
    EXPECT_EQ (m.knobTrimMid->captionLabel->getText(), "TRIM MID");
    EXPECT_EQ (m.toggleForceMono->getButtonText(), "FORCE MONO");
    EXPECT_EQ (m.toggleInstanceLabel->getButtonText(), "LABEL");
    EXPECT_EQ (m.buttonHideAll->onText, "+");
    EXPECT_EQ (m.radioDisplaySolo->buttons[2]->caption, "MS");
    EXPECT_EQ (m.radioDisplayDuo->buttons[0]->getTooltip(), "selects, if the needles represent stereo (left/right) or mid-side");
    EXPECT_TRUE (m.monitorSection->modeButtons[8]->getTooltip().startsWith ("monitor either stereo signal (LR)"));
    EXPECT_EQ (m.labelChInUse->getText(), "CH");
    EXPECT_FALSE (m.labelChInUse->isEditableOnSingleClick());
    // The in-use labels draw with the main component's shared shadow effect.
    EXPECT_EQ (m.labelChInUse->getComponentEffect(), &m.indicatorShadow);
}

TEST_F (MainComponentTest, SkinAndSizeChangedTogetherAreBothApplied)
{
    // A preset load changes both; the window's pass lays the main component out before its own poll.
    auto& e = h.open();
    // The main component's poll has not run when the editor ticks, so the editor's pass has to
    // handle the size change on its own.
    auto& m = *e.mainComponent;
    h.processor.skin = 6;
    h.processor.guiSize = 1;

    ProcessorHarness::tick (e, 3);
    // After the size change from guiSize 1 the window is 499 wide.
    EXPECT_EQ (e.getWidth(), 499);
    // The poll then applies the skin, and the new layout does not lose it.
    m.timerCallback();

    EXPECT_EQ (&m.getLookAndFeel(), &m.lookAndFeelSkins[6]);
    EXPECT_EQ (&m.panel->getLookAndFeel(), &m.panel->lookAndFeelPanels[6]);
    EXPECT_EQ (m.buttonLink->skin, 6);
}
