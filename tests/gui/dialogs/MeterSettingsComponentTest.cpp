/*
 * Exercises the meter settings page against a harnessed processor: which controls each meter type
 * and VU mode shows, type buttons that preview a type until the page is destroyed, the
 * infinite-hold switches and the VU-mode box writing their settings, values snapped to slider
 * steps on opening, the poll that follows outside changes only while the page is visible, and
 * typed non-numbers being ignored. Every test opens the page through openPage, which stops the
 * page's timer. Polls therefore happen only where a test calls timerCallback and pumps the message
 * loop itself.
 */
#include "tests/gui/dialogs/DialogTestSupport.h"

#include "gui/dialogs/MeterSettingsComponent.h"
#include "gui/look/ComboBox_Morvandel.h"
#include "gui/look/ToggleButton_Morvandel.h"

using namespace DialogTestSupport;
using Index = MeterSettingIndex::Index;

namespace
{
    // gtest builds a new fixture for each test, so every test starts from a fresh harness and
    // processor.
    struct MeterSettingsPageTest : testing::Test
    {
        ProcessorHarness harness;
        // Members initialise in declaration order, so harness is built before this reference binds
        // to its processor; moving this line above harness would bind it to an unconstructed
        // object.
        Processor& processor = harness.get();

        // The type is written before the page is made, so the page starts from it; the preview
        // test shows the page puts this type back when it is destroyed.
        std::unique_ptr<MeterSettingsComponent> openPage (int meterType)
        {
            processor.meterType = meterType;
            auto page = std::make_unique<MeterSettingsComponent> (&processor);
            // Checks that construction starts the timer; stopping it right after keeps every
            // result independent of clock timing.
            EXPECT_TRUE (page->isTimerRunning());
            page->setVisible (true);   // as the dialog shows its content
            page->stopTimer();         // polled by hand below, never by the clock
            // Without this pump, the snapped values checked in the opening test would not yet have
            // reached the processor.
            pump();   // the sliders write their first values back asynchronously
            return page;
        }
    };

    /** The slider's value box, as the user types into it. */
    juce::Label* valueBoxOf (juce::Slider& slider)
    {
        // Returns the first Label child, which for a JUCE slider with a text box is its value box;
        // returns nullptr when there is none, which callers assert against.
        for (auto* child : slider.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label;

        return nullptr;
    }
}

TEST_F (MeterSettingsPageTest, ShowsTheControlsOfEachTypeAndVuMode)
{
    struct Case
    {
        const char* name;
        int type, mode;
        const char* shown;     // VU-mode caption and box, overshoot, rise, integration, fallback, -24dB, analog, RMS group
        int riseSlider, fallSlider;   // index shown, -1 none
        int buttonOn;                 // type button on, -1 none
    };

    // For example, "11010000" for VU ideal shows the VU-mode row, overshoot and the integration
    // caption, with rise slider 0 and no fall slider, while the other VU modes show rise and
    // fallback instead. A type past the end lays out like RMS and a type below zero like VU ideal,
    // and in both cases no type button is on.
    const Case cases[] =
    {
        { "VU DAXO 1",         0, 0, "11101000", 0, 0, 0 },
        { "VU DAXO 2",         0, 1, "11101000", 0, 0, 0 },
        { "VU ideal",          0, 2, "11010000", 0, -1, 0 },
        { "DIN",               1, 1, "00101100", 1, 1, 1 },
        { "EBU",               3, 2, "00101100", 3, 3, 3 },
        { "Nordic",            4, 0, "00101100", 4, 4, 4 },
        { "RMS",               5, 1, "00000011", -1, -1, 5 },
        { "type past the end", 9, 1, "00000011", -1, -1, -1 },
        { "type below zero",  -2, 2, "11010000", 0, -1, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The VU mode is set before opening so that the page's first layout uses it without any
        // poll.
        setSetting (processor, MeterSettingIndex::VUmode, (float) c.mode);
        // The page is a local of the loop body, so each case's page is destroyed at the end of its
        // iteration before the next one opens.
        auto page = openPage (c.type);

        // There is one entry per character of shown, in the same order, and every control in a
        // group must match that character.
        const std::vector<std::vector<juce::Component*>> groups =
        {
            { page->labelVUmode.get(), page->comboboxVUmode.get() },
            { page->labelOvershoot.get(), page->sliderOvershoot.get() },
            { page->labelRise.get() }, { page->labelIntegration.get() }, { page->labelFallback.get() },
            { page->labelMinus24dB.get() }, { page->toggleButtonRMSanalog.get() },
            { page->labelRmsWindow.get(), page->sliderRmsWindow.get(), page->labelRmsRedThreshold.get(),
              page->sliderRmsRedThreshold.get(), page->labelRmsComfortZone.get(), page->sliderRmsComfortZone.get() },
        };

        for (size_t g = 0; g < groups.size(); ++g)
            for (auto* control : groups[g])
                EXPECT_EQ (control->isVisible(), c.shown[g] == '1') << "group " << g;

        // There are five rise and five fall sliders; a case's -1 matches no index, so then all
        // five must be hidden.
        for (int k = 0; k < 5; ++k)
        {
            EXPECT_EQ (page->slidersRise[(size_t) k]->isVisible(), k == c.riseSlider) << "rise " << k;
            EXPECT_EQ (page->slidersFall[(size_t) k]->isVisible(), k == c.fallSlider) << "fall " << k;
        }

        // There are six type buttons, and at most the button of the opened type may be toggled on.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ (page->buttonsMeterType[(size_t) k]->getToggleState(), k == c.buttonOn) << "button " << k;

        // The always-there groups.
        EXPECT_TRUE (page->sliderLEDpeakLevel->isVisible());
        EXPECT_TRUE (page->sliderReadoutHoldTime->isVisible());
        EXPECT_TRUE (page->buttonClose->isVisible());
    }
}

TEST_F (MeterSettingsPageTest, TypeButtonsPreviewUntilThePageGoesWhileEditsStay)
{
    auto page = openPage (3);
    ASSERT_TRUE (page->buttonsMeterType[3]->getToggleState());

    // Clicking a type button writes the type to the processor at once and swaps which fall slider
    // is shown, with no poll needed.
    click (*page->buttonsMeterType[1]);
    EXPECT_EQ (processor.meterType.get(), 1);
    EXPECT_TRUE (page->slidersFall[1]->isVisible());
    EXPECT_FALSE (page->slidersFall[3]->isVisible());
    EXPECT_FALSE (page->buttonsMeterType[3]->getToggleState());

    // The sync notification lets the slider's write reach the processor without pumping.
    page->slidersFall[1]->setValue (2000.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::FallDIN), 2000.0f);

    // Clicking the button that is on keeps it on.
    click (*page->buttonsMeterType[1]);
    EXPECT_TRUE (page->buttonsMeterType[1]->getToggleState());

    // Destroying the page puts back the type it opened with (3), while the fall time edited in the
    // meantime is kept.
    page.reset();
    EXPECT_EQ (processor.meterType.get(), 3);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::FallDIN), 2000.0f);
}

TEST_F (MeterSettingsPageTest, InfSwitchesWriteTheirSettingAndDisableTheirSlider)
{
    auto page = openPage (0);

    struct Case { const char* name; juce::Button* toggle; juce::Slider* slider; int setting; };
    const Case cases[] =
    {
        { "hold needle", page->toggleButtonVUholdTimeInf.get(),      page->sliderVUholdTime.get(),      MeterSettingIndex::VUholdTimeInf },
        { "clip LED",    page->toggleButtonLEDclipHoldInf.get(),     page->sliderLEDclipHoldTime.get(), MeterSettingIndex::LEDclipHoldInf },
        { "readouts",    page->toggleButtonReadoutHoldTimeInf.get(), page->sliderReadoutHoldTime.get(), MeterSettingIndex::ReadoutHoldTimeInf },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The value is kept to show that turning a switch on disables its slider without moving
        // its value.
        const auto value = c.slider->getValue();

        click (*c.toggle);
        // The switch writes exactly 1 when on and 0 when off.
        EXPECT_EQ (setting (processor, c.setting), 1.0f);
        EXPECT_FALSE (c.slider->isEnabled());
        EXPECT_EQ (c.slider->getValue(), value);

        click (*c.toggle);
        EXPECT_EQ (setting (processor, c.setting), 0.0f);
        EXPECT_TRUE (c.slider->isEnabled());
    }

    // The switches take their state from the first poll.
    click (*page->buttonsMeterType[5]);
    // After clicking the RMS type the setting already reads 1, yet the analog toggle stays off
    // until a poll copies the setting into it; clicking the toggle then writes 0.
    ASSERT_EQ (setting (processor, MeterSettingIndex::RMSanalog), 1.0f);
    EXPECT_FALSE (page->toggleButtonRMSanalog->getToggleState());
    page->timerCallback();
    EXPECT_TRUE (page->toggleButtonRMSanalog->getToggleState());
    click (*page->toggleButtonRMSanalog);
    EXPECT_EQ (setting (processor, MeterSettingIndex::RMSanalog), 0.0f);
}

TEST_F (MeterSettingsPageTest, OpeningPutsEachSettingOnItsSlidersGrid)
{
    setSetting (processor, MeterSettingIndex::RmsWindow, 600.4f);
    setSetting (processor, MeterSettingIndex::LEDclipLevel, -3.456f);
    setSetting (processor, MeterSettingIndex::RiseDIN, 12.7f);
    // The page opens as RMS, so the DIN rise slider is hidden, yet its value is still snapped.
    auto page = openPage (5);

    EXPECT_EQ (page->sliderRmsWindow->getValue(), 600.0);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::RmsWindow), 600.0f);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::LEDclipLevel), -3.46f);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::RiseDIN), 13.0f);
}

TEST_F (MeterSettingsPageTest, TimerFollowsSettingsChangedElsewhereOnlyWhileVisible)
{
    auto page = openPage (0);

    setSetting (processor, MeterSettingIndex::LEDpeakLevel, -12.0f);
    setSetting (processor, MeterSettingIndex::VUholdTimeInf, 1.0f);
    setSetting (processor, MeterSettingIndex::VUmode, 2.0f);
    setSetting (processor, MeterSettingIndex::FallVU, 900.0f);
    // Read before polling, so the checks below can show that the poll leaves fall times as they
    // were.
    const auto fallShown = page->slidersFall[0]->getValue();

    // While the page is hidden, a poll must not copy the new peak level to its slider.
    page->setVisible (false);
    page->timerCallback();
    pump();
    EXPECT_NE (page->sliderLEDpeakLevel->getValue(), -12.0);

    page->setVisible (true);
    // Once the page is visible, the poll copies the peak level, the hold switch with its slider's
    // disabled state, and the VU mode. It also lays the page out again for ideal mode, showing the
    // integration caption and hiding the VU fall slider.
    page->timerCallback();
    pump();
    EXPECT_EQ (page->sliderLEDpeakLevel->getValue(), -12.0);
    EXPECT_TRUE (page->toggleButtonVUholdTimeInf->getToggleState());
    EXPECT_FALSE (page->sliderVUholdTime->isEnabled());
    EXPECT_EQ (page->comboboxVUmode->getText(), "ideal");
    EXPECT_TRUE (page->labelIntegration->isVisible());
    EXPECT_FALSE (page->slidersFall[0]->isVisible());

    // Rise and fall times are not polled, and polling writes nothing back.
    EXPECT_EQ (page->slidersFall[0]->getValue(), fallShown);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::FallVU), 900.0f);
    EXPECT_EQ (setting (processor, MeterSettingIndex::VUholdTimeInf), 1.0f);
}

TEST_F (MeterSettingsPageTest, VuModeBoxWritesTheModeAndRelaysTheControls)
{
    setSetting (processor, MeterSettingIndex::VUmode, 2.0f);
    auto page = openPage (0);
    // A poll and a pump run before the check, so the box shows the mode that was set before
    // opening.
    page->timerCallback();
    pump();
    ASSERT_EQ (page->comboboxVUmode->getText(), "ideal");

    // Choosing the first item writes mode 0 synchronously and lays the page out again: rise,
    // fallback and the VU fall slider come back, and integration goes.
    page->comboboxVUmode->setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_EQ (setting (processor, MeterSettingIndex::VUmode), 0.0f);
    EXPECT_TRUE (page->labelRise->isVisible());
    EXPECT_TRUE (page->labelFallback->isVisible());
    EXPECT_TRUE (page->slidersFall[0]->isVisible());
    EXPECT_FALSE (page->labelIntegration->isVisible());
}

TEST_F (MeterSettingsPageTest, TypedNonNumbersChangeNothing)
{
    auto page = openPage (5);

    struct Case { juce::Slider* slider; int setting; const char* valid; float validValue; };
    const Case cases[] =
    {
        { page->sliderLEDpeakLevel.get(), MeterSettingIndex::LEDpeakLevel, "-9.5", -9.5f },
        { page->sliderRmsWindow.get(),    MeterSettingIndex::RmsWindow,    "1200", 1200.0f },
        { page->sliderOvershoot.get(),    MeterSettingIndex::Overshoot,    "2.5",  2.5f },
    };

    for (const auto& c : cases)
    {
        // The value box is what a user types into; the ASSERT ends the test if the slider has
        // none.
        auto* box = valueBoxOf (*c.slider);
        ASSERT_NE (box, nullptr);
        // This is the setting before any typing, and every rejected entry must leave it untouched.
        const auto before = setting (processor, c.setting);

        // The last one's exponent overflows JUCE's own number reader.
        for (const auto* typed : { "nan", "inf", "-inf", "1e999", "1e4294967301" })
        {
            SCOPED_TRACE (typed);
            box->setText (typed, juce::sendNotificationSync);
            // Pumped so that any asynchronous write-back has its chance to land before the check.
            pump (5);
            EXPECT_EQ (setting (processor, c.setting), before);
            // The slider itself must also stay at a finite value.
            EXPECT_TRUE (std::isfinite (c.slider->getValue()));
        }

        // A valid number typed afterwards must still go through, which shows the box keeps working
        // after rejected text; for example "1200" writes 1200 to the RMS window.
        box->setText (c.valid, juce::sendNotificationSync);
        pump (5);
        EXPECT_FLOAT_EQ (setting (processor, c.setting), c.validValue);
    }
}
