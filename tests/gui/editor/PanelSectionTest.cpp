// The panel sections' enable rule, their switches and their scale dots.

#include <gtest/gtest.h>

#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    // Describes one section for the table-driven tests: how to find it on a panel, its on/off
    // parameter on the processor, and the controls that follow that switch.
    struct SectionUnderTest
    {
        const char* name;
        // Given as functions because the panel exists only after buildPanel, and each test builds
        // its own.
        std::function<PanelSection& (Panel&)> section;
        std::function<juce::AudioParameterBool* (Processor&)> onOff;
        // The title and LED switches are not listed: they stay enabled in every state.
        std::function<std::vector<juce::Component*> (Panel&)> dependents;
    };

    // Order matters: ConstructionTakesTheStateOfTheParameter picks the entries by index 0, 1 and
    // 2.
    const SectionUnderTest sections[] =
    {
        { "filters", [] (Panel& p) -> PanelSection& { return *p.filtersSection; }, [] (Processor& p) { return p.filterOn; },
          [] (Panel& p) -> std::vector<juce::Component*> { auto& s = *p.filtersSection;
              return { s.comboHpfType.get(), s.knobHpf.get(), s.comboLpfType.get(), s.knobLpf.get() }; } },
        { "dynamic EQ", [] (Panel& p) -> PanelSection& { return *p.dynEqSection; }, [] (Processor& p) { return p.dynEqOn; },
          [] (Panel& p) -> std::vector<juce::Component*> { auto& s = *p.dynEqSection;
              // The gain-reduction display and the depth caption count as dependents, so they grey
              // out with the section.
              return { s.labelDepth.get(), s.buttonListen.get(), s.comboType.get(), s.grMeter.get(), s.knobFreq.get(), s.knobDepth.get() }; } },
        { "mono maker", [] (Panel& p) -> PanelSection& { return *p.monoMakerSection; }, [] (Processor& p) { return p.monoMakerOn; },
          [] (Panel& p) -> std::vector<juce::Component*> { auto& s = *p.monoMakerSection;
              return { s.knobFreq.get(), s.knobAmount.get(), s.labelFreq.get(), s.labelAmount.get() }; } },
    };

    struct PanelSectionTest : ::testing::Test
    {
        WindowTestHarness h;

        /** The panel of a window opened in the dual view and a skin. */
        Panel& buildPanel (int skin = 0)
        {
            // The dual view shows all three sections, the mono maker included, whatever the input.
            h.setSetting (ShowDualMeters, 1.0f);
            // The skin is set before open, so the window is built with it.
            h.processor.skin = skin;
            return *h.open().mainComponent->panel;
        }

        static void expectEnabled (const std::vector<juce::Component*>& controls, bool enabled)
        {
            // The index in the message tells which entry of the dependents list failed.
            for (size_t i = 0; i < controls.size(); ++i)
                EXPECT_EQ (controls[i]->isEnabled(), enabled) << "control " << i;
        }
    };
}

TEST_F (PanelSectionTest, ControlsAreEnabledFromHalfOnAndSwitchesNever)
{
    auto& panel = buildPanel();

    for (const auto& s : sections)
    {
        // The values cross the half threshold from both sides and end at 0, so the last step
        // checks turning off after being on.
        for (const float value : { 0.0f, 0.49f, 0.5f, 1.0f, 0.0f })
        {
            SCOPED_TRACE (juce::String (s.name) + " at " + juce::String (value));
            auto& section = s.section (panel);
            WindowTestHarness::hostSetsNormalised (*s.onOff (h.processor), value);

            // The section takes the new parameter value only on its poll.
            section.timerCallback();
            // 0.49 leaves the controls disabled and 0.5 enables them.
            expectEnabled (s.dependents (panel), value >= 0.5f);
            EXPECT_EQ (section.isOn(), value >= 0.5f);
            // Both switches stay enabled even while off, so the section can always be turned on
            // again.
            EXPECT_TRUE (section.buttonTitle->isEnabled());
            EXPECT_TRUE (section.buttonOn->isEnabled());
        }
    }
}

TEST_F (PanelSectionTest, ConstructionTakesTheStateOfTheParameter)
{
    WindowTestHarness::hostSetsNormalised (*h.processor.filterOn, 1.0f);
    WindowTestHarness::hostSetsNormalised (*h.processor.dynEqOn, 0.0f);
    // 0.5 counts as on here as well, the same threshold as the poll uses.
    WindowTestHarness::hostSetsNormalised (*h.processor.monoMakerOn, 0.5f);
    auto& panel = buildPanel();

    // No poll has run, so the enabled states come from construction alone.
    expectEnabled (sections[0].dependents (panel), true);
    expectEnabled (sections[1].dependents (panel), false);
    expectEnabled (sections[2].dependents (panel), true);
}

TEST_F (PanelSectionTest, EitherSwitchActsAtOnceAndWritesTheParameter)
{
    auto& panel = buildPanel();

    for (const auto& s : sections)
    {
        auto& section = s.section (panel);
        auto* onOff = s.onOff (h.processor);

        for (auto* sw : { (juce::Button*) section.buttonTitle.get(), (juce::Button*) section.buttonOn.get() })
        {
            SCOPED_TRACE (juce::String (s.name) + (sw == section.buttonTitle.get() ? ", title" : ", LED"));
            // Each switch starts from off: the parameter is reset, the section polls, and the
            // switch polls its own state.
            WindowTestHarness::hostSetsNormalised (*onOff, 0.0f);
            section.timerCallback();
            // The switch is assumed to be a Timer; its own poll brings its toggle state in line
            // with the parameter.
            dynamic_cast<juce::Timer*> (sw)->timerCallback();
            ASSERT_FALSE (sw->getToggleState());

            // No poll in between: the click alone enables, and writes the parameter.
            WindowTestHarness::click (*sw);
            // The click writes the parameter at once, with no poll in between.
            EXPECT_TRUE (onOff->get());
            expectEnabled (s.dependents (panel), true);

            // A second click turns both the parameter and the controls off again.
            WindowTestHarness::click (*sw);
            EXPECT_FALSE (onOff->get());
            expectEnabled (s.dependents (panel), false);
        }
    }
}

TEST_F (PanelSectionTest, DotsAreFullWhileOnHalfWhileOffAndAbsentInSkin6)
{
    struct Case
    {
        int skin;
        bool on;
    };

    // Skin 5 is checked on and off, skin 6 only on.
    for (const auto& c : { Case { 5, true }, Case { 5, false }, Case { 6, true } })
    {
        SCOPED_TRACE (juce::String ("skin ") + juce::String (c.skin) + (c.on ? " on" : " off"));
        // Set before buildPanel, so the section starts in this state.
        WindowTestHarness::hostSetsNormalised (*h.processor.filterOn, c.on ? 1.0f : 0.0f);
        auto& section = *buildPanel (c.skin).filtersSection;

        // The dots lie under the knobs' scales; only the section's own paint is looked at.
        section.knobHpf->setVisible (false);
        // With both knobs hidden the snapshot shows only what the section paints itself.
        section.knobLpf->setVisible (false);
        // Taken at scale 1.0, so pixel coordinates match component coordinates.
        const auto image = section.createComponentSnapshot (section.getLocalBounds(), true, 1.0f);
        auto& lf = section.getLookAndFeel();
        const auto frame = lf.findColour (juce::ProgressBar::foregroundColourId);
        const auto ink = lf.findColour (juce::Label::textColourId);

        // The top dot of the first knob: design (102, 82), 8 design pixels wide, in view D.
        const auto s = h.scale();
        // The dot is 8 wide, so +4 reaches its centre: at 0.54, (106 * 0.54, 86 * 0.54) = (57.24,
        // 46.44), giving pixel (57, 46).
        const auto centre = image.getPixelAt ((int) ((102.0f + 4.0f) * s), (int) ((82.0f + 4.0f) * s));
        // When on, the dot is the ink colour itself; when off it lies halfway between frame and
        // ink; in skin 6 the pixel shows the frame colour.
        const auto expected = c.skin == 6 ? frame : frame.interpolatedWith (ink, c.on ? 1.0f : 0.5f);

        // Each channel may differ by up to 3, leaving room for blending and rounding.
        EXPECT_NEAR (centre.getRed(), expected.getRed(), 3);
        EXPECT_NEAR (centre.getGreen(), expected.getGreen(), 3);
        EXPECT_NEAR (centre.getBlue(), expected.getBlue(), 3);
    }
}

TEST_F (PanelSectionTest, TextsTooltipsAndItems)
{
    auto& panel = buildPanel();
    const auto& filters = *panel.filtersSection;
    const auto& dynEq = *panel.dynEqSection;
    const auto& monoMaker = *panel.monoMakerSection;

    EXPECT_EQ (filters.buttonTitle->getButtonText(), "FILTERS");
    EXPECT_EQ (dynEq.buttonTitle->getButtonText(), "DYN EQ");
    EXPECT_EQ (monoMaker.buttonTitle->getButtonText(), "MONO MAKER");
    EXPECT_EQ (filters.buttonOn->getTooltip(), "Click to activate/deactivate the filters");
    // The title shares the LED's tooltip, so either switch explains the same action.
    EXPECT_EQ (filters.buttonTitle->getTooltip(), filters.buttonOn->getTooltip());
    EXPECT_EQ (dynEq.comboType->combo->getTooltip(), "sets the filter type of the dynamic EQ band (HPF, BPF or LPF");
    EXPECT_EQ (monoMaker.knobAmount->slider->getTooltip(),
               "reduces the width of the signal below the selected frequency, 0=stereo, 100= mono");

    // The LED buttons show the power symbol and no text; knobs have no caption of their own.
    for (const PanelSection* section : { (const PanelSection*) &filters, (const PanelSection*) &dynEq, (const PanelSection*) &monoMaker })
    {
        EXPECT_EQ (section->buttonOn->icon, 1);
        EXPECT_EQ (section->buttonOn->kind, 1);
        // The LED buttons carry no caption text; the symbol is their only marking.
        EXPECT_TRUE (section->buttonOn->caption.isEmpty());
    }

    EXPECT_TRUE (filters.knobHpf->captionLabel->getText().isEmpty());
    EXPECT_EQ (dynEq.buttonListen->caption, "LISTEN");
    EXPECT_EQ (dynEq.buttonListen->kind, 2);

    // Item k is choice k.
    EXPECT_EQ (filters.comboLpfType->combo->getItemText (4), "24 dB");
    // Item IDs run one above the index: item 4 has ID 5, since a JUCE ComboBox item ID of 0 is not
    // allowed.
    EXPECT_EQ (filters.comboLpfType->combo->getItemId (4), 5);
    EXPECT_EQ (dynEq.comboType->combo->getItemText (3), "LP");

    // Reset values come from the processor's defaults.
    EXPECT_EQ (monoMaker.knobAmount->slider->defaultValuePointer, &h.processor.floatParamDefaults[9]);
    // The addresses are compared, so the knob reads the processor's current default rather than a
    // copy.
    EXPECT_EQ (filters.knobHpf->slider->defaultValuePointer, &h.processor.floatParamDefaults[4]);
}
