// The monitor section's click rule, its poll and its in-place switch, clicked through JUCE.

#include <gtest/gtest.h>

#include "gui/editor/MonitorSectionComponent.h"
#include "tests/support/ProcessorHarness.h"

namespace
{
    /** Records every value the host is told about, in order. */
    struct HostRecorder : juce::AudioProcessorParameter::Listener
    {
        // Registers on construction and unregisters on destruction, so records last only as long
        // as the recorder. The values are normalised.
        explicit HostRecorder (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
        ~HostRecorder() override { parameter.removeListener (this); }

        void parameterValueChanged (int, float newValue) override   { values.push_back (newValue); }
        void parameterGestureChanged (int, bool) override {}

        juce::AudioProcessorParameter& parameter;
        std::vector<float> values;
    };

    struct MonitorSectionTest : ::testing::Test
    {
        ProcessorHarness harness;
        Processor& processor = harness.get();
        std::unique_ptr<MonitorSectionComponent> monitor;

        /** Builds the section on a mode and in-place flag; the host's writes are recorded from then on. */
        HostRecorder& build (int mode, bool inPlace)
        {
            // The recorder goes first, so the start mode written below is not recorded and no
            // listener outlives the parameter's old component.
            recorder.reset();
            monitor.reset();
            ProcessorHarness::hostSets (*processor.monitor, (float) mode);
            processor.inPlaceButtonState = inPlace;
            // The component holds the monitor parameter and a pointer to the processor's in-place
            // flag, so the switches and the flag share one state.
            monitor = std::make_unique<MonitorSectionComponent> (processor.monitor, &processor.inPlaceButtonState);
            // A size is set so the section lays out its buttons before any visibility check.
            monitor->setSize (212, 200);
            // Created last, so only writes made after construction are recorded. recorder is
            // declared after monitor, so it is destroyed before the section and the harness.
            recorder = std::make_unique<HostRecorder> (*processor.monitor);
            return *recorder;
        }

        void click (int mode)       { ProcessorHarness::click (*monitor->modeButtons[(size_t) mode]); }
        bool lit (int mode) const   { return monitor->modeButtons[(size_t) mode]->getToggleState(); }
        // Reads the parameter's current mode index, 0 to 8.
        int mode() const            { return processor.monitor->getIndex(); }

        /** Which of the two variants of the single-channel modes the grid shows. */
        bool showsInPlaceLayout() const
        {
            // Each single-channel mode has a centred twin: 2 with 4, 3 with 5, 7 with 8. Exactly
            // one of each pair may be visible, and the result is true when the in-place buttons 2,
            // 3 and 7 are the visible ones.
            for (int m : { 2, 3, 7 })
                EXPECT_NE (monitor->modeButtons[(size_t) m]->isVisible(), monitor->modeButtons[(size_t) m + (m == 7 ? 1 : 2)]->isVisible());

            return monitor->modeButtons[2]->isVisible();
        }

        std::unique_ptr<HostRecorder> recorder;
    };

    std::vector<float> sent (std::initializer_list<int> modes)
    {
        std::vector<float> v;
        // Nine modes, 0 to 8, so mode m is sent as m / 8. Example: mode 2 goes to the host as
        // 0.25, and mode 3 as 0.375.
        for (int m : modes)
            v.push_back ((float) m / 8.0f);
        return v;
    }
}

TEST_F (MonitorSectionTest, ClickCasesSendTheRightModes)
{
    struct Step
    {
        // When this is −1 the step changes the mode from the host instead of clicking, and clicks
        // nothing.
        int clickMode;                 // -1: the host sets hostMode instead
        int hostMode;
        std::vector<float> expectedSent;
        // The only button that may be lit after the poll that follows the step.
        int litAfterTick;
    };

    struct Case
    {
        const char* name;
        int startMode;
        std::vector<Step> steps;
    };

    // Clicking the lit single-channel mode again returns to LR. Moving from one single-channel
    // mode to another sends LR first and then the new mode, two writes in one click. A mode set
    // from outside takes one click to adopt, and that click sends nothing.
    const Case cases[] =
    {
        { "LR, then L", 0, { { 2, 0, sent ({ 2 }), 2 } } },
        { "L again returns to LR", 0, { { 2, 0, sent ({ 2 }), 2 }, { 2, 0, sent ({ 0 }), 0 } } },
        { "L, then R: LR first, then R", 0, { { 2, 0, sent ({ 2 }), 2 }, { 3, 0, sent ({ 0, 3 }), 3 } } },
        { "lit from outside: first click only takes it", 0,
          { { 2, 0, sent ({ 2 }), 2 }, { -1, 3, {}, 3 }, { 3, 0, {}, 3 }, { 3, 0, sent ({ 0 }), 0 } } },
        { "LR clicked while lit sends nothing", 0, { { 0, 0, {}, 0 } } },
        { "the stored mode counts as clicked last: LR first, then RL", 6, { { 1, 0, sent ({ 0, 1 }), 1 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Every case starts on a new section with in-place on.
        auto& host = build (c.startMode, true);

        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const auto& step = c.steps[i];
            // Cleared per step, so the expected list covers only this step's writes.
            host.values.clear();

            if (step.clickMode >= 0)
                click (step.clickMode);
            else
                ProcessorHarness::hostSets (*processor.monitor, (float) step.hostMode);

            EXPECT_EQ (host.values, step.expectedSent) << "step " << i;

            monitor->timerCallback();
            EXPECT_TRUE (lit (step.litAfterTick)) << "step " << i;

            // Exactly one mode button may be lit after the poll.
            for (int m = 0; m < MonitorSectionComponent::numModes; ++m)
                EXPECT_EQ (lit (m), m == step.litAfterTick) << "step " << i << ", mode " << m;
        }
    }
}

TEST_F (MonitorSectionTest, LitButtonStaysLitUntilTheTickReturnsToLR)
{
    build (0, true);
    click (2);
    click (2);

    // The second click has sent LR, but the section still shows L as lit and remembers it as last
    // clicked.
    EXPECT_EQ (mode(), 0);
    EXPECT_TRUE (lit (2));
    EXPECT_EQ (monitor->lastClickedMode, 2);

    // Only the poll moves the light to LR.
    monitor->timerCallback();
    EXPECT_TRUE (lit (0));
    EXPECT_FALSE (lit (2));
}

TEST_F (MonitorSectionTest, InPlaceSwitchMovesSingleChannelModesToTheirVariant)
{
    auto& host = build (2, true);
    ASSERT_TRUE (showsInPlaceLayout());

    // Both the text switch and the LED switch are run through the same steps. Each pass ends with
    // in-place on again, so the second switch starts from the same state as the first.
    for (auto* sw : { (juce::Button*) monitor->buttonInPlace.get(), (juce::Button*) monitor->buttonInPlaceLed.get() })
    {
        SCOPED_TRACE (sw == monitor->buttonInPlace.get() ? "text switch" : "LED switch");

        // Off: the centred buttons appear and "L" becomes "L (c)"; the other switch follows on the tick.
        host.values.clear();
        ProcessorHarness::click (*sw);
        EXPECT_FALSE (processor.inPlaceButtonState.get());
        EXPECT_FALSE (showsInPlaceLayout());
        // Turning in-place off moves the mode from L (2) to its centred twin (4) with a single
        // write.
        EXPECT_EQ (host.values, sent ({ 4 }));

        // The switch that was not clicked follows only on the poll.
        monitor->timerCallback();
        EXPECT_FALSE (monitor->buttonInPlace->getToggleState());
        EXPECT_FALSE (monitor->buttonInPlaceLed->getToggleState());
        EXPECT_TRUE (lit (4));

        // On again: back to "L".
        host.values.clear();
        ProcessorHarness::click (*sw);
        EXPECT_TRUE (processor.inPlaceButtonState.get());
        EXPECT_TRUE (showsInPlaceLayout());
        // Turning in-place back on returns the mode from 4 to 2.
        EXPECT_EQ (host.values, sent ({ 2 }));
        monitor->timerCallback();
        EXPECT_TRUE (monitor->buttonInPlace->getToggleState());
        EXPECT_TRUE (monitor->buttonInPlaceLed->getToggleState());
    }
}

TEST_F (MonitorSectionTest, InPlaceRemapsEachSingleChannelModeAndLeavesTheOthers)
{
    struct Case
    {
        int mode;
        bool startInPlace;
        int modeAfter;
    };

    // Turning in-place off maps 2→4, 3→5 and 7→8, and turning it on maps them back. Modes 0, 1 and
    // 6 have no twin, so they stay put and send nothing.
    const Case cases[] = { { 2, true, 4 }, { 3, true, 5 }, { 7, true, 8 }, { 4, false, 2 }, { 5, false, 3 }, { 8, false, 7 },
                           { 0, true, 0 }, { 1, false, 1 }, { 6, true, 6 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mode);
        auto& host = build (c.mode, c.startInPlace);

        ProcessorHarness::click (*monitor->buttonInPlace);
        EXPECT_EQ (mode(), c.modeAfter);
        // One write when the mode is remapped, none when it keeps its value.
        EXPECT_EQ (host.values.size(), c.mode == c.modeAfter ? 0u : 1u);
        EXPECT_EQ (processor.inPlaceButtonState.get(), ! c.startInPlace);
        EXPECT_EQ (showsInPlaceLayout(), ! c.startInPlace);
    }
}

TEST_F (MonitorSectionTest, PollFollowsModeAndFlagFromOutside)
{
    build (0, true);

    // The host picks "S (c)": the centred layout shows and its "S" lights; the switch stays on.
    ProcessorHarness::hostSets (*processor.monitor, 8.0f);
    monitor->timerCallback();
    EXPECT_TRUE (lit (8));
    // The layout follows the host's mode: mode 8 brings up the centred buttons even though the
    // switch stays on.
    EXPECT_FALSE (showsInPlaceLayout());
    EXPECT_TRUE (monitor->buttonInPlace->getToggleState());

    // A loaded state flips the flag: both switches follow, the layout waits for a mode change.
    processor.inPlaceButtonState = true;
    ProcessorHarness::hostSets (*processor.monitor, 0.0f);
    // The flag is turned on and then off around a mode change, and the poll must copy its final
    // value to both switches.
    processor.inPlaceButtonState = false;
    monitor->timerCallback();
    EXPECT_FALSE (monitor->buttonInPlace->getToggleState());
    EXPECT_FALSE (monitor->buttonInPlaceLed->getToggleState());
    // The centred layout stays as it was after mode 8, because the poll changes the layout only
    // when the mode changes.
    EXPECT_FALSE (showsInPlaceLayout());

    ProcessorHarness::hostSets (*processor.monitor, 3.0f);
    // Mode 3 belongs to the in-place variant, so it brings that layout back even though the flag
    // is off.
    monitor->timerCallback();
    EXPECT_TRUE (showsInPlaceLayout());
    EXPECT_TRUE (lit (3));
}

TEST_F (MonitorSectionTest, ConstructionFromTheStoredState)
{
    // A stored in-place mode whose button the centred layout hides is still lit.
    build (2, false);
    // Stored mode 2 with in-place off: its button is lit yet hidden, because the centred layout
    // shows its twin.
    EXPECT_TRUE (lit (2));
    EXPECT_FALSE (monitor->modeButtons[2]->isVisible());
    EXPECT_FALSE (showsInPlaceLayout());
    EXPECT_FALSE (monitor->buttonInPlace->getToggleState());
    EXPECT_FALSE (monitor->buttonInPlaceLed->getToggleState());
    // The stored mode counts as the last clicked one from construction on.
    EXPECT_EQ (monitor->lastClickedMode, 2);

    const char* texts[] = { "LR", "RL", "L", "R", "L", "R", "M", "S", "S" };

    // The captions repeat for the twin pairs (L, R, S); every mode button shares radio group 4444.
    for (size_t i = 0; i < (size_t) MonitorSectionComponent::numModes; ++i)
    {
        EXPECT_EQ (monitor->modeButtons[i]->caption, texts[i]);
        EXPECT_EQ (monitor->modeButtons[i]->getRadioGroupId(), 4444);
    }

    // The section's caption and the in-place switch's text are fixed.
    EXPECT_EQ (monitor->labelMonitor->getText(), "MONITOR");
    EXPECT_EQ (monitor->buttonInPlace->getButtonText(), "IN PLACE");
}
