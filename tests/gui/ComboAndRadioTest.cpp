/*
 * Checks four groups of widget behaviour on the fixture's Processor fields. ComboBox_Morvandel's
 * right-click stepping and key handling come first. Next come how ComboBox_Int and ComboBox_Param
 * write their bound values, handle empty selections and survive a poll that runs before an
 * asynchronous choice arrives. Then come RadioButton_Int's clicks, polls and construction, and
 * finally the pixel layouts of the SuperComboBox and radio-group components. Bound values are
 * moved from outside, or the user is simulated, and tick and pumpMessages run before selections,
 * bound values and recorded host writes are compared.
 */
#include <gtest/gtest.h>

#include "gui/look/ComboBox_Int.h"
#include "gui/look/RadioButton_Int.h"
#include "gui/look/SuperComboBox_Int.h"
#include "gui/look/SuperComboBox_Param.h"
#include "processor/Processor.h"
#include "tests/gui/WidgetTestSupport.h"
#include "tests/support/TempHome.h"

using namespace WidgetTestSupport;

namespace
{
    // A plain right click steps to the next item. Adding alt steps to the previous one, as the
    // cases show.
    const juce::ModifierKeys rightClick { juce::ModifierKeys::rightButtonModifier };
    const juce::ModifierKeys altRightClick { juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::altModifier };

    class ComboAndRadioTest : public testing::Test
    {
    protected:
        TempHome home;
        Processor processor;
    };
}

// For example, with 3 items and index 2 selected, a right click wraps to 0; alt-right from 0 wraps
// to 2.
TEST_F (ComboAndRadioTest, RightClickStepsAndWraps)
{
    struct Case { int items; int selected; juce::ModifierKeys mods; int expected; };
    const Case cases[] =
    {
        { 3,  0, rightClick,     1 },
        { 3,  2, rightClick,     0 },    // wraps from the last to the first
        { 3,  0, altRightClick,  2 },    // wraps from the first to the last
        { 3,  2, altRightClick,  1 },
        { 3, -1, rightClick,     0 },    // nothing selected: next is the first
        { 3, -1, altRightClick,  2 },    // ... previous is the last
        { 0, -1, rightClick,    -1 },    // empty box: nothing happens
        { 0, -1, altRightClick, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.items << " items, selected " << c.selected);
        ComboBox_Morvandel box ("box");

        for (int i = 0; i < c.items; ++i)
            box.addItem (juce::String (i), 10 * (i + 1));   // ids unrelated to indices

        // An index of -1 leaves the box with no selection, which covers the "nothing selected"
        // cases.
        box.setSelectedItemIndex (c.selected, juce::dontSendNotification);
        // The event goes to mouseDown directly, so the step happens without opening a menu.
        box.mouseDown (mouseEvent (box, { 5.0f, 5.0f }, c.mods));

        EXPECT_EQ (box.getSelectedItemIndex(), c.expected);
    }
}

// keyPressed must return false (not consumed) for each of the three keys, and the selection must
// stay at index 1.
TEST_F (ComboAndRadioTest, KeysDoNothing)
{
    ComboBox_Morvandel box ("box");
    box.addItemList ({ "a", "b", "c" }, 1);
    box.setSelectedItemIndex (1, juce::dontSendNotification);

    for (auto key : { juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::returnKey })
        EXPECT_FALSE (box.keyPressed (juce::KeyPress (key)));

    EXPECT_EQ (box.getSelectedItemIndex(), 1);
    EXPECT_FALSE (box.getWantsKeyboardFocus());
}

// Right clicks on bound boxes must write through to the bound value. On the parameter box, the
// write carries no begin gesture.
TEST_F (ComboAndRadioTest, RightClickOnBoundBoxesWritesTheBoundValue)
{
    ComboBox_Int intBox (&processor.meterType);
    intBox.addItemList ({ "VU", "DIN", "BBC", "EBU", "Nordic", "RMS" }, 1);
    // 5 is the last of the six items, so the right click below must wrap to index 0.
    processor.meterType = 5;
    tick (intBox);
    pumpMessages();

    intBox.mouseDown (mouseEvent (intBox, {}, rightClick));
    pumpMessages();
    EXPECT_EQ (processor.meterType.get(), 0);

    ComboBox_Param paramBox (processor.monitor);
    paramBox.addItemList (processor.monitor->choices, 1);
    // The recorder is attached after construction, so only the write from the click is counted.
    ParameterRecorder recorder (*processor.monitor);
    paramBox.mouseDown (mouseEvent (paramBox, {}, altRightClick));
    pumpMessages();
    EXPECT_EQ (processor.monitor->getIndex(), processor.monitor->choices.size() - 1);
    EXPECT_EQ (recorder.writes, 1);
    EXPECT_EQ (recorder.begins, 0);
}

// Values that name no item (7 and -1 against three items) leave the box empty. The bound integer
// must keep the value that was set, not become -1.
TEST_F (ComboAndRadioTest, ComboBoxIntNeverWritesAnEmptySelection)
{
    ComboBox_Int box (&processor.skin);
    box.addItemList ({ "a", "b", "c" }, 1);

    struct Step { int outside; int shown; };
    const Step steps[] = { { 1, 1 }, { 7, -1 }, { 2, 2 }, { -1, -1 } };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.outside);
        processor.skin = s.outside;     // 7 and -1 name no item: the box empties ...
        tick (box);
        pumpMessages();
        EXPECT_EQ (box.getSelectedItemIndex(), s.shown);
        EXPECT_EQ (processor.skin.get(), s.outside);    // ... but the integer keeps its value
    }
}

// Clearing the selection with id 0 must not write a choice. The parameter stays at index 3 with no
// recorded write.
TEST_F (ComboAndRadioTest, ComboBoxParamNeverWritesAChoiceForAnEmptySelection)
{
    ComboBox_Param box (processor.filterHPFtype);
    box.addItemList (processor.filterHPFtype->choices, 1);
    processor.filterHPFtype->setValueNotifyingHost (processor.filterHPFtype->convertTo0to1 (3.0f));
    tick (box);
    pumpMessages();
    // The recorder starts after setup and the tick, so the setup write to index 3 is not counted.
    ParameterRecorder recorder (*processor.filterHPFtype);

    box.setSelectedId (0, juce::sendNotificationAsync);
    pumpMessages();

    EXPECT_EQ (recorder.writes, 0);
    EXPECT_EQ (processor.filterHPFtype->getIndex(), 3);
}

// A choice reaches the bound value through an asynchronous message; a poll that runs first
// must not put the old selection back.
TEST_F (ComboAndRadioTest, APollBeforeTheChoiceIsWrittenKeepsTheChoice)
{
    // Each choice below is posted asynchronously and followed by a tick before the pump. The poll
    // then runs while the write is still queued.
    ComboBox_Int intBox (&processor.meterType);
    intBox.addItemList ({ "VU", "DIN", "BBC", "EBU", "Nordic", "RMS" }, 1);
    processor.meterType = 1;
    tick (intBox);
    pumpMessages();

    intBox.setSelectedItemIndex (4, juce::sendNotificationAsync);   // as a pick from the menu
    tick (intBox);
    pumpMessages();
    EXPECT_EQ (processor.meterType.get(), 4);
    EXPECT_EQ (intBox.getSelectedItemIndex(), 4);

    ComboBox_Param paramBox (processor.monitor);
    paramBox.addItemList (processor.monitor->choices, 1);
    tick (paramBox);
    pumpMessages();

    paramBox.setSelectedItemIndex (2, juce::sendNotificationAsync);
    tick (paramBox);
    pumpMessages();
    EXPECT_EQ (processor.monitor->getIndex(), 2);

    // No pump is needed here: the outside change is picked up by the tick alone.
    processor.meterType = 2;    // a change from elsewhere still reaches the box
    tick (intBox);
    EXPECT_EQ (intBox.getSelectedItemIndex(), 2);
}

// With four choices, index 3 normalises to 3 / 3 = 1.0.
TEST_F (ComboAndRadioTest, ChoosingTheLastOfFourChoicesWritesOne)
{
    ComboBox_Param box (processor.dynEqType);
    box.addItemList (processor.dynEqType->choices, 1);
    box.setSelectedItemIndex (3, juce::sendNotificationAsync);
    pumpMessages();
    EXPECT_FLOAT_EQ (normalisedValue (*processor.dynEqType), 1.0f);
}

// The group starts with no button on and picks up the bound value at the first tick. Clicks write
// their index. Outside values in range move the lit button; values out of range leave the last lit
// button on while the integer keeps its value.
TEST_F (ComboAndRadioTest, RadioGroupClicksAndPolls)
{
    processor.displaySolo = 0;
    auto group = std::make_unique<RadioButton_Int> (&processor.displaySolo, 3, juce::StringArray { "L", "R", "M" });
    ASSERT_EQ (group->buttons.size(), 3);
    EXPECT_EQ (group->getNumOptions(), 3);

    // No button is on before the first tick.
    for (auto* b : group->buttons)
        EXPECT_FALSE (b->getToggleState());

    // A click or outside field of -1 means no click or no outside write for that step. This is why
    // the negative case uses -3.
    struct Step { const char* what; int click; int outside; int expectedOn; int expectedBound; };
    const Step steps[] =
    {
        { "first tick",            -1,  -1,  0,  0 },
        { "click third",            2,  -1,  2,  2 },
        { "click third again",      2,  -1,  2,  2 },
        { "outside sets 1",        -1,   1,  1,  1 },
        { "out of range keeps 1",  -1,   7,  1,  7 },
        { "negative keeps 1",      -1,  -3,  1, -3 },
        { "click first",            0,  -1,  0,  0 },
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.what);

        if (s.click >= 0)
        {
            group->buttons[s.click]->triggerClick();
            pumpMessages();
        }
        else if (s.outside != -1)
        {
            processor.displaySolo = s.outside;
        }

        // Every step ends with a tick, so the check sees the state after a click's write and a
        // poll have both run.
        tick (*group);

        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (group->buttons[i]->getToggleState(), i == s.expectedOn) << "button " << i;

        EXPECT_EQ (processor.displaySolo.get(), s.expectedBound);
    }
}

// Two buttons with one caption text: the second button gets an empty caption, and both keep the
// fixed size, font scale and radio group id checked below.
TEST_F (ComboAndRadioTest, RadioGroupConstruction)
{
    auto group = std::make_unique<RadioButton_Int> (&processor.displayDuo, 2, juce::StringArray { "LR" });
    EXPECT_EQ (group->getWidth(), 95);
    EXPECT_EQ (group->getHeight(), 100);
    EXPECT_EQ (group->captionLabel->getText(), "DISPLAY");
    EXPECT_EQ (group->buttons[0]->caption, "LR");
    EXPECT_EQ (group->buttons[1]->caption, "");     // fewer texts than buttons
    EXPECT_FLOAT_EQ (group->buttons[0]->fontScale, 0.35f);
    EXPECT_EQ (group->buttons[1]->getRadioGroupId(), 4444);
}

// With the caption beside, at 200 x 62 the caption spans x 0 to 91 and the 109-wide combo starts
// at 88, overlapping it by 3. Hiding the caption moves the combo to x 0. With the caption above,
// at 112 x 94 the 38-high caption and the combo starting at y 31 overlap by 7. For
// SuperComboBox_Param, (true, true) puts the combo before the caption, (true, false) the reverse,
// and an empty caption gives the combo the full width.
TEST_F (ComboAndRadioTest, Layouts)
{
    SuperComboBox_Int beside (&processor.weighting, true);
    beside.setSize (200, 62);
    EXPECT_EQ (beside.captionLabel->getBounds(), juce::Rectangle<int> (0, 11, 91, 37));
    EXPECT_EQ (beside.combo->getBounds(), juce::Rectangle<int> (88, 0, 109, 62));

    beside.showCaption = false;
    beside.resized();
    EXPECT_EQ (beside.combo->getBounds(), juce::Rectangle<int> (0, 0, 109, 62));

    SuperComboBox_Int above (&processor.weighting, false);
    EXPECT_EQ (above.getBounds(), juce::Rectangle<int> (0, 0, 102, 75));
    above.setSize (112, 94);
    EXPECT_EQ (above.captionLabel->getBounds(), juce::Rectangle<int> (0, 0, 112, 38));
    EXPECT_EQ (above.combo->getBounds(), juce::Rectangle<int> (0, 31, 112, 63));

    SuperComboBox_Param paramAbove (processor.monitor, false, false);
    EXPECT_EQ (paramAbove.captionLabel->getText(), "Monitor");
    paramAbove.setSize (112, 94);
    EXPECT_EQ (paramAbove.combo->getBounds(), juce::Rectangle<int> (0, 31, 112, 63));

    SuperComboBox_Param after (processor.monitor, true, true);
    after.setSize (200, 62);
    EXPECT_EQ (after.combo->getBounds(), juce::Rectangle<int> (0, 0, 109, 62));
    EXPECT_EQ (after.captionLabel->getBounds(), juce::Rectangle<int> (109, 11, 91, 37));

    SuperComboBox_Param before (processor.monitor, true, false);
    before.setSize (200, 62);
    EXPECT_EQ (before.captionLabel->getBounds(), juce::Rectangle<int> (0, 11, 91, 37));
    EXPECT_EQ (before.combo->getBounds(), juce::Rectangle<int> (91, 0, 109, 62));

    before.captionLabel->setText ({}, juce::dontSendNotification);
    before.resized();
    EXPECT_EQ (before.combo->getBounds(), juce::Rectangle<int> (0, 0, 200, 62));

    // 216 wide split over three buttons gives 72-pixel squares at x 0, 72 and 144, below the
    // caption.
    auto group = std::make_unique<RadioButton_Int> (&processor.displaySolo, 3, juce::StringArray { "L", "R", "M" });
    group->setSize (216, 105);
    EXPECT_EQ (group->captionLabel->getBounds(), juce::Rectangle<int> (0, 0, 216, 37));

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (group->buttons[i]->getBounds(), juce::Rectangle<int> (72 * i, 27, 72, 72));
}
