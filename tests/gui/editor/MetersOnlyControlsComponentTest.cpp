// The meters-only strip: which boxes and slider show, the reference level it follows and
// writes back, and its skin colours.

#include <gtest/gtest.h>

#include "gui/editor/MetersOnlyControlsComponent.h"
#include "tests/support/ProcessorHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    // Builds the strip directly on the processor, with no editor. level and setLevel read and
    // write plain values. tick runs the strip's poll, and deliver pumps messages so that
    // asynchronous write-backs and box selections land.
    struct MetersOnlyStripTest : ::testing::Test
    {
        ProcessorHarness harness;
        Processor& processor = harness.get();
        MetersOnlyControlsComponent strip { &processor };

        float level (int index) const   { return processor.meterParams[index]->value.get(); }
        void setLevel (int index, float v) { processor.meterParams[index]->value = v; }

        void tick()                     { strip.timerCallback(); }
        static void deliver()           { ProcessorHarness::pumpMessages(); }
    };
}

TEST_F (MetersOnlyStripTest, SliderForNeedleMetersWeightingForRms)
{
    // Written to CalVU through CalVU+4 in that order, so meter types 0 to 4 each pick the level at
    // the same offset.
    const float levels[] = { -18.0f, -10.5f, -3.2f, -12.3f, -20.0f };

    for (int i = 0; i < 5; ++i)
        setLevel (CalVU + i, levels[i]);

    // An entry of −1 means the weighting box replaces the slider. Type 9 reads as type 5 and −3
    // reads as type 0. The last case goes from type 0 back to 1, so the slider must switch levels
    // again.
    struct Case
    {
        int meterType;
        int levelIndex;      // -1: RMS
    };

    // Types outside 0..5 read as the nearest type.
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, -1 }, { 9, -1 }, { -3, 0 }, { 1, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.meterType);
        processor.meterType = c.meterType;
        tick();
        deliver();

        EXPECT_EQ (strip.sliderCalibration->isVisible(), c.levelIndex >= 0);
        EXPECT_EQ (strip.comboWeighting->isVisible(), c.levelIndex < 0);

        if (c.levelIndex >= 0)
        {
            // Checked only when the slider is shown; while it is hidden its value is not compared.
            EXPECT_NEAR (strip.sliderCalibration->getValue(), levels[c.levelIndex], 1.0e-6);
        }
    }

    // Showing a level never changed one.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ (level (CalVU + i), levels[i]);
}

TEST_F (MetersOnlyStripTest, DraggedLevelGoesToTheCurrentType)
{
    processor.meterType = 3;
    tick();
    deliver();

    strip.sliderCalibration->setValue (-12.3, juce::sendNotificationSync);
    // Type 3 owns CalEBU, so the drag writes −12.3 there. The stored value and the parameter's
    // normalised value must agree.
    EXPECT_NEAR (level (CalEBU), -12.3f, 1.0e-5f);
    EXPECT_NEAR (processor.meterParams[CalEBU]->getValue(), 0.4875f, 1.0e-5f);
    EXPECT_FLOAT_EQ (level (CalVU), -18.0f);

    // The RMS meter has no level: nothing is written.
    processor.meterType = 5;
    tick();
    // With type 5 the slider stands for no level, so even a notifying setValue writes nothing and
    // CalEBU keeps −12.3.
    strip.sliderCalibration->setValue (-6.0, juce::sendNotificationSync);
    EXPECT_NEAR (level (CalEBU), -12.3f, 1.0e-5f);
}

TEST_F (MetersOnlyStripTest, OffGridLevelIsSnappedWhenTheSliderTakesItOver)
{
    setLevel (CalVU, -17.97f);
    // Hiding the strip does not stop the poll from snapping the level and writing it back.
    strip.setVisible (false);   // visible or not
    tick();
    deliver();

    EXPECT_FLOAT_EQ (level (CalVU), -18.0f);
    // The slider shows one decimal, so the snapped value reads "-18.0".
    EXPECT_EQ (strip.sliderCalibration->getTextFromValue (strip.sliderCalibration->getValue()), "-18.0");
}

TEST_F (MetersOnlyStripTest, PendingWriteBackIsDroppedWhenTheTypeChangesFirst)
{
    // The tick loads VU's off-grid level; before its snapped write-back arrives, DIN is chosen.
    setLevel (CalVU, -17.97f);
    // The tick loads VU's level −17.97 and queues a write-back of −18.0. The type then changes to
    // DIN before messages are pumped, and the queued write must not land on CalDIN.
    setLevel (CalDIN, -9.0f);
    tick();
    processor.meterType = 1;
    deliver();

    EXPECT_FLOAT_EQ (level (CalDIN), -9.0f);

    // The next tick loads DIN's own −9.0, which is already on the grid, so no write changes it.
    tick();
    deliver();
    EXPECT_NEAR (strip.sliderCalibration->getValue(), -9.0, 1.0e-9);
    EXPECT_FLOAT_EQ (level (CalDIN), -9.0f);
}

TEST_F (MetersOnlyStripTest, SliderStandsForTheNewTypeEvenWhenItsLevelIsTheSame)
{
    // Equal levels need no new value, but a drag after the next tick belongs to the new type.
    setLevel (CalVU, -18.0f);
    // Both levels are −18.0, so the tick after the type change sets no new slider value. The drag
    // still has to go to DIN and leave VU untouched.
    setLevel (CalDIN, -18.0f);
    tick();
    deliver();

    processor.meterType = 1;
    tick();
    strip.sliderCalibration->setValue (-12.0, juce::sendNotificationSync);

    EXPECT_FLOAT_EQ (level (CalDIN), -12.0f);
    EXPECT_FLOAT_EQ (level (CalVU), -18.0f);
}

TEST_F (MetersOnlyStripTest, DisplayBoxOfTheView)
{
    struct Case
    {
        const char* name;
        bool monoInput, forceMono, dual;
        bool solo, duo;
    };

    // The solo box shows only for stereo in the single view, and the duo box only for stereo in
    // the dual view. Mono input hides both even with dual on, and so does forced mono. The last
    // row repeats the first, to show the solo box returning after mono.
    const Case cases[] =
    {
        { "stereo single",  false, false, false, true,  false },
        { "stereo dual",    false, false, true,  false, true },
        { "mono input",     true,  false, true,  false, false },
        { "forced mono",    false, true,  false, false, false },
        { "stereo single",  false, false, false, true,  false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        processor.monoInput = c.monoInput;
        setLevel (ForceMono, c.forceMono ? 1.0f : 0.0f);
        setLevel (ShowDualMeters, c.dual ? 1.0f : 0.0f);
        tick();

        EXPECT_EQ (strip.comboDisplaySolo->isVisible(), c.solo);
        EXPECT_EQ (strip.comboDisplayDuo->isVisible(), c.duo);
    }
}

TEST_F (MetersOnlyStripTest, BoxesShowAndWriteTheirIntegers)
{
    processor.skin = 6;
    processor.guiSize = 2;
    processor.weighting = 5;

    // Each box runs its own timer, so each is polled to read the integers just set.
    for (auto* box : { strip.comboSkin.get(), strip.comboSize.get(), strip.comboWeighting.get() })
        box->timerCallback();

    EXPECT_EQ (strip.comboSkin->getText(), "green");
    EXPECT_EQ (strip.comboSize->getText(), "100%");
    EXPECT_EQ (strip.comboWeighting->getText(), "K");

    strip.comboDisplayDuo->setSelectedItemIndex (1, juce::sendNotificationSync);
    // The selection reaches displayDuo only after pumping messages.
    deliver();
    EXPECT_EQ (processor.displayDuo.get(), 1);
    EXPECT_EQ (strip.comboDisplaySolo->getNumItems(), 3);
    EXPECT_EQ (strip.comboMeterType->getItemText (4), "Nordic");
}

TEST_F (MetersOnlyStripTest, SkinColoursAndLookAndFeel)
{
    // Distinct text and background colours, so any mix-up between the two shows in the checks
    // below.
    const juce::Colour text (0xff123456), background (0xff654321);
    strip.setSkinColours (text, background);

    for (auto* box : { strip.comboMeterType.get(), strip.comboSkin.get(), strip.comboSize.get(),
                       strip.comboDisplaySolo.get(), strip.comboDisplayDuo.get(), strip.comboWeighting.get() })
        EXPECT_EQ (box->findColour (juce::ComboBox::textColourId), text);

    // The text colour is used for the slider's text and its highlight; the background colour is
    // used for its text box and the menu background.
    auto& slider = *strip.sliderCalibration;
    EXPECT_EQ (slider.findColour (juce::Slider::textBoxTextColourId), text);
    EXPECT_EQ (slider.findColour (juce::Slider::textBoxBackgroundColourId), background);
    EXPECT_EQ (slider.findColour (juce::Slider::textBoxHighlightColourId), text);
    EXPECT_EQ (strip.stripLookAndFeel.findColour (juce::PopupMenu::backgroundColourId), background);
    EXPECT_EQ (strip.stripLookAndFeel.findColour (juce::PopupMenu::textColourId), text);

    // The value box is the strip's own label, coloured from the slider.
    auto* valueBox = dynamic_cast<LookAndFeelMetersOnlyControls::SliderLabelComp3*> (slider.getChildComponent (0));
    // The value box is the slider's first child and has the strip's own label type. Its text
    // follows the slider, but its highlight is coral whatever the skin.
    ASSERT_NE (valueBox, nullptr);
    EXPECT_EQ (valueBox->findColour (juce::Label::textColourId), text);
    EXPECT_EQ (valueBox->findColour (juce::TextEditor::highlightColourId), juce::Colours::coral);
    EXPECT_FLOAT_EQ (strip.stripLookAndFeel.labelCornerFactor, 0.2f);

    // The box's text takes the whole box.
    strip.setSize (570, 30);
    // After setSize the box's child label must fill the combo's local bounds.
    auto* boxLabel = dynamic_cast<juce::Label*> (strip.comboSkin->getChildComponent (0));
    ASSERT_NE (boxLabel, nullptr);
    EXPECT_EQ (boxLabel->getBounds(), strip.comboSkin->getLocalBounds());
}
