/*
 * Runs one set of behavioural checks over nine kinds of bound widget. Each kind is wrapped in a
 * Binding adapter that turns the widget's state and its bound value into small integers. Each Row
 * builds a fresh adapter from the fixture's Processor. The table tests then change the bound value
 * from outside, or act as the user, before they tick the widget's timer and pump messages. They
 * compare the bound value, the shown state, the ordinary listener calls and, for host parameters,
 * the recorded writes and gestures. The later tests each pin one behaviour outside the table:
 * switch thresholds, clicks on stale buttons, meter-setting clicks, and commas in string labels.
 */
#include <gtest/gtest.h>

#include "gui/look/ArrowButton_Param.h"
#include "gui/look/ComboBox_Int.h"
#include "gui/look/ComboBox_Param.h"
#include "gui/look/GlassButton_Param.h"
#include "gui/look/Label_String.h"
#include "gui/look/RadioButton_Int.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "gui/look/TextButton_Param.h"
#include "gui/look/ToggleButton_Param.h"
#include "processor/Processor.h"
#include "tests/gui/WidgetTestSupport.h"
#include "tests/support/TempHome.h"

using namespace WidgetTestSupport;

namespace
{
    /** One bound widget seen through a common interface: states are small integers (on/off,
        item index, button index, value in natural units). */
    struct Binding : juce::Button::Listener, juce::ComboBox::Listener
    {
        // The base listeners already have virtual destructors, so the unique_ptr<Binding> returned
        // by each Row deletes the whole adapter.
        ~Binding() override = default;

        // The object the tests tick to make the widget poll. For the knob this is the inner
        // slider, not the composed knob.
        virtual juce::Timer& timer() = 0;
        // Moves the bound value directly, as the host or another part of the plug-in would,
        // without touching the widget.
        virtual void setBoundFromElsewhere (int state) = 0;
        // The bound value read back as an integer. A switch reads as 0 or 1 by its own threshold.
        virtual int bound() const = 0;
        // The widget's visible state. For combos and the radio group, -1 means nothing is
        // selected.
        virtual int shown() const = 0;
        // Acts as the user would. The switch adapters click only when the shown state differs, so
        // asking for the state already shown does nothing.
        virtual void userChooses (int state) = 0;

        /** Writes that reached the host, for widgets bound to a host parameter. */
        int hostWrites() const { return recorder != nullptr ? recorder->writes : 0; }
        // Counts begin and end gestures together, so any gesture at all makes this non-zero.
        int hostGestures() const { return recorder != nullptr ? recorder->begins + recorder->ends : 0; }

        // Counts calls that reach ordinary listeners. The first test requires that outside changes
        // produce none.
        void buttonClicked (juce::Button*) override       { ++listenerCalls; }
        void comboBoxChanged (juce::ComboBox*) override   { ++listenerCalls; }

        // Stays null for widgets bound to a plain integer, a setting or a string. hostWrites and
        // hostGestures are then 0, and the second test skips its host checks.
        std::unique_ptr<ParameterRecorder> recorder;
        int listenerCalls = 0;
        // The first test visits first and then second. The second test starts at second and
        // chooses first. Adapters replace the default 1 and 0 with states inside their own range.
        std::pair<int, int> states { 1, 0 };   // two distinct states to move between
    };

    // Adapts a button bound to a bool host parameter. It counts as on from a normalised 0.5
    // upward, the same threshold the threshold test expects.
    template <typename ButtonType>
    struct HostSwitchBinding : Binding
    {
        // The recorder is attached at construction, so it counts every later write. The first test
        // therefore takes a baseline before it compares.
        explicit HostSwitchBinding (juce::AudioParameterBool* p) : parameter (p), button (p)
        {
            recorder = std::make_unique<ParameterRecorder> (*p);
            button.addListener (this);
        }

        juce::Timer& timer() override                  { return button; }
        // For a bool parameter, 0 and 1 are already normalised values, so s is passed without
        // conversion.
        void setBoundFromElsewhere (int s) override    { hostSets (*parameter, (float) s); }
        int bound() const override                     { return normalisedValue (*parameter) >= 0.5f ? 1 : 0; }
        int shown() const override                     { return button.getToggleState() ? 1 : 0; }
        // JUCE's triggerClick posts the click as a message, so pumpMessages must run before the
        // toggle state or bound value changes.
        void userChooses (int s) override              { if (shown() != s) { button.triggerClick(); pumpMessages(); } }

        juce::AudioParameterBool* parameter;
        ButtonType button;
    };

    // Adapts a switch bound to a setting that the adapter creates itself, so the Processor is not
    // used.
    template <typename ButtonType>
    struct SettingSwitchBinding : Binding
    {
        // The Row's argument picks a makeButton overload. A float such as 0.25f uses the (setting,
        // direction) constructor; a string such as "show" uses (name, setting).
        template <typename... Args>
        explicit SettingSwitchBinding (Args... args)
            : setting (makeSwitchSetting ("ShowPanel")), button (makeButton (args...))
        {
            button->addListener (this);
        }

        // Reads setting.get() during member initialisation. This works only because setting is
        // declared before button and is therefore built first.
        std::unique_ptr<ButtonType> makeButton (float direction) { return std::make_unique<ButtonType> (setting.get(), direction); }
        std::unique_ptr<ButtonType> makeButton (const char* name) { return std::make_unique<ButtonType> (name, setting.get()); }

        juce::Timer& timer() override                  { return *button; }
        // Writes the raw float, so any value can be set, not just 0 or 1.
        void setBoundFromElsewhere (int s) override    { setting->value = (float) s; }
        // Strictly above 0.5 counts as on: a setting at 0.5 reads off, while a host switch at 0.5
        // reads on.
        int bound() const override                     { return setting->value.get() > 0.5f ? 1 : 0; }
        int shown() const override                     { return button->getToggleState() ? 1 : 0; }
        void userChooses (int s) override              { if (shown() != s) { button->triggerClick(); pumpMessages(); } }

        std::unique_ptr<cParam> setting;
        std::unique_ptr<ButtonType> button;
    };

    // Adapts ComboBox_Int. The integer holds the item index, while the item ids start at 11, so
    // ids and indices never coincide.
    struct ComboIntBinding : Binding
    {
        explicit ComboIntBinding (RelaxedAtomic<int>* v) : value (v), combo (v)
        {
            combo.addItemList ({ "A", "B", "C", "D" }, 11);
            combo.addListener (this);
            states = { 2, 0 };
        }

        juce::Timer& timer() override                  { return combo; }
        void setBoundFromElsewhere (int s) override    { *value = s; }
        int bound() const override                     { return value->get(); }
        int shown() const override                     { return combo.getSelectedItemIndex(); }
        // The notification is asynchronous, so the bound integer changes only once pumpMessages
        // delivers it.
        void userChooses (int s) override              { combo.setSelectedItemIndex (s, juce::sendNotificationAsync); pumpMessages(); }

        RelaxedAtomic<int>* value;
        ComboBox_Int combo;
    };

    // Adapts ComboBox_Param with item ids from 1. The states 3 and 1 need a choice parameter with
    // at least four choices.
    struct ComboParamBinding : Binding
    {
        explicit ComboParamBinding (juce::AudioParameterChoice* p) : parameter (p), combo (p)
        {
            recorder = std::make_unique<ParameterRecorder> (*p);
            combo.addItemList (p->choices, 1);
            combo.addListener (this);
            states = { 3, 1 };
        }

        juce::Timer& timer() override                  { return combo; }
        // Turns the choice index into the parameter's 0..1 range before setting it as the host
        // would.
        void setBoundFromElsewhere (int s) override    { hostSets (*parameter, parameter->convertTo0to1 ((float) s)); }
        int bound() const override                     { return parameter->getIndex(); }
        int shown() const override                     { return combo.getSelectedItemIndex(); }
        void userChooses (int s) override              { combo.setSelectedItemIndex (s, juce::sendNotificationAsync); pumpMessages(); }

        juce::AudioParameterChoice* parameter;
        ComboBox_Param combo;
    };

    // Adapts a three-button RadioButton_Int. Every button reports to the adapter, so a click from
    // any of them counts as a listener call.
    struct RadioBinding : Binding
    {
        explicit RadioBinding (RelaxedAtomic<int>* v) : value (v), radio (v, 3, { "L", "R", "M" })
        {
            for (auto* b : radio.buttons)
                b->addListener (this);
            states = { 2, 1 };
        }

        juce::Timer& timer() override                  { return radio; }
        void setBoundFromElsewhere (int s) override    { *value = s; }
        int bound() const override                     { return value->get(); }
        // Returns the first button that is on, or -1 if none is, which is the state before the
        // first tick.
        int shown() const override
        {
            for (int i = 0; i < radio.buttons.size(); ++i)
                if (radio.buttons[i]->getToggleState())
                    return i;
            return -1;
        }
        // Clicks button s unconditionally. Clicking the button that is already on must leave the
        // value unchanged.
        void userChooses (int s) override              { radio.buttons[s]->triggerClick(); pumpMessages(); }

        RelaxedAtomic<int>* value;
        RadioButton_Int radio;
    };

    // Adapts the composed knob bound to a float host parameter. Its states are in the parameter's
    // natural units and are rounded to integers for comparison.
    struct KnobBinding : Binding
    {
        KnobBinding (juce::AudioParameterFloat* p, float* def) : parameter (p), knob (p, def)
        {
            recorder = std::make_unique<ParameterRecorder> (*p);
            // A negative and a positive value, so the check also covers values on both sides of
            // zero in the parameter's range.
            states = { -6, 3 };
        }

        juce::Timer& timer() override                  { return *knob.slider; }
        void setBoundFromElsewhere (int s) override    { hostSets (*parameter, parameter->convertTo0to1 ((float) s)); }
        int bound() const override                     { return juce::roundToInt (parameter->get()); }
        int shown() const override                     { return juce::roundToInt (knob.slider->getValue()); }
        // Sets the slider with a synchronous notification, so the write happens within this call
        // and no message pump is needed.
        void userChooses (int s) override              { knob.slider->setValue ((double) s, juce::sendNotificationSync); }

        juce::AudioParameterFloat* parameter;
        SuperKnobComposed_Param knob;
    };

    // Adapts Label_String. Integers are held as decimal text and parsed back with getIntValue, and
    // there is no host recorder.
    struct StringLabelBinding : Binding
    {
        StringLabelBinding() : label (&text) { states = { 7, 2 }; }

        juce::Timer& timer() override                  { return label; }
        void setBoundFromElsewhere (int s) override    { text = juce::String (s); }
        int bound() const override                     { return text.get().getIntValue(); }
        int shown() const override                     { return label.getText().getIntValue(); }
        void userChooses (int s) override              { label.setText (juce::String (s), juce::sendNotification); pumpMessages(); }

        SharedString text { "0" };
        Label_String label;
    };

    // name feeds SCOPED_TRACE so a failure names its widget. make builds a fresh adapter, and some
    // adapters ignore the Processor.
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<Binding> (Processor&)> make;
    };

    const Row rows[] =
    {
        { "GlassButton_Param",  [] (Processor& p) { return std::make_unique<HostSwitchBinding<GlassButton_Param>> (p.muteL); } },
        { "TextButton_Param",   [] (Processor& p) { return std::make_unique<HostSwitchBinding<TextButton_Param>> (p.filterOn); } },
        { "ToggleButton_Param", [] (Processor&)   { return std::make_unique<SettingSwitchBinding<ToggleButton_Param>> ("show"); } },
        { "ArrowButton_Param",  [] (Processor&)   { return std::make_unique<SettingSwitchBinding<ArrowButton_Param>> (0.25f); } },
        { "ComboBox_Int",       [] (Processor& p) { return std::make_unique<ComboIntBinding> (&p.weighting); } },
        { "ComboBox_Param",     [] (Processor& p) { return std::make_unique<ComboParamBinding> (p.dynEqType); } },
        { "RadioButton_Int",    [] (Processor& p) { return std::make_unique<RadioBinding> (&p.displaySolo); } },
        { "SuperKnobComposed",  [] (Processor& p) { return std::make_unique<KnobBinding> (p.trimL, &p.floatParamDefaults[0]); } },
        { "Label_String",       [] (Processor&)   { return std::make_unique<StringLabelBinding>(); } },
    };

    // home is declared before processor, so it is constructed first and destroyed last.
    class BoundWidgetTest : public testing::Test
    {
    protected:
        TempHome home;
        Processor processor;
    };
}

// For each widget, every outside change must show after a single tick. It must not write back to
// the host or notify ordinary listeners.
TEST_F (BoundWidgetTest, OutsideChangeShowsWithinOneTickWithoutWriteBackOrNotification)
{
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        auto b = row.make (processor);
        // The first tick and pump let the widget take up its starting value and drain construction
        // messages before anything is counted.
        tick (b->timer());
        pumpMessages();
        // Clears the calls made while settling, so only those caused by the outside changes below
        // are counted.
        b->listenerCalls = 0;
        const auto writesBefore = b->hostWrites();

        for (auto state : { b->states.first, b->states.second })
        {
            // The sequence is set, tick, pump, then compare. Both shown and bound must equal the
            // new state, so the poll neither missed it nor rewrote it.
            b->setBoundFromElsewhere (state);
            tick (b->timer());
            pumpMessages();

            EXPECT_EQ (b->shown(), state);
            EXPECT_EQ (b->bound(), state);
        }

        EXPECT_EQ (b->hostWrites(), writesBefore);
        EXPECT_EQ (b->listenerCalls, 0);

        // An idle poll changes nothing either.
        tick (b->timer());
        pumpMessages();
        EXPECT_EQ (b->hostWrites(), writesBefore);
    }
}

// For each widget, a user choice must land in the bound value. For host parameters it must be
// exactly one write, with no begin or end gesture around it.
TEST_F (BoundWidgetTest, UserActionWritesTheBoundValueAndHostWritesCarryNoGesture)
{
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        auto b = row.make (processor);
        // Starts at the second state, so choosing the first is a real change for every widget.
        b->setBoundFromElsewhere (b->states.second);
        tick (b->timer());
        pumpMessages();
        const auto writesBefore = b->hostWrites();

        b->userChooses (b->states.first);

        EXPECT_EQ (b->bound(), b->states.first);
        EXPECT_EQ (b->shown(), b->states.first);

        if (b->recorder != nullptr)
        {
            // Exactly one write. For example, a choice combo moving from index 1 to 3 must write
            // once, not once per intermediate step.
            EXPECT_EQ (b->hostWrites(), writesBefore + 1);
            EXPECT_EQ (b->hostGestures(), 0);
        }
    }
}

// Widgets are constructed after the value is set and never ticked, so each expectation checks the
// toggle state taken at construction.
TEST_F (BoundWidgetTest, SwitchThresholdsDifferBetweenHostParametersAndMeterSettings)
{
    struct Case { const char* name; float value; bool on; };
    // Host switches count as on from 0.5 upward: 0.5 is on and 0.49 is off.
    const Case cases[] = { { "host 0.5", 0.5f, true }, { "host 0.49", 0.49f, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        hostSets (*processor.muteL, c.value);
        hostSets (*processor.filterOn, c.value);
        GlassButton_Param glass (processor.muteL);
        TextButton_Param text (processor.filterOn);
        EXPECT_EQ (glass.getToggleState(), c.on);
        EXPECT_EQ (text.getToggleState(), c.on);
    }

    // Settings must be above 0.5: 0.5 is off and 0.51 is on.
    const Case settingCases[] = { { "setting 0.5", 0.5f, false }, { "setting 0.51", 0.51f, true } };

    for (const auto& c : settingCases)
    {
        SCOPED_TRACE (c.name);
        auto setting = makeSwitchSetting ("ShowPanel");
        setting->value = c.value;
        ToggleButton_Param toggle ("x", setting.get());
        ArrowButton_Param arrow (setting.get(), 0.25f);
        EXPECT_EQ (toggle.getToggleState(), c.on);
        EXPECT_EQ (arrow.getToggleState(), c.on);
    }
}

// The widgets are built at 0 and their recorders attached afterwards, so only the click's writes
// are counted. The host value arrives with no tick in between, so both buttons still show off when
// clicked. For example, 0.61 already reads as on, yet the click must store exactly 1 with one
// write; 1.0 gets no write.
TEST_F (BoundWidgetTest, ClickOnAStaleButtonLeavesTheSwitchAtExactlyOneAndWritesOnlyWhenItWasNot)
{
    // The host turns both switches on after the last poll; the user then clicks the stale "off"
    // buttons. A switch the host left at a raw value that reads as on must still end at 1, so the
    // host reads what the plug-in means; one already at 1 is not written again.
    struct Case { const char* what; float hostValue; int writes; };
    const Case cases[] = { { "host wrote 1", 1.0f, 0 }, { "host wrote 0.61", 0.61f, 1 }, { "host wrote 0.5", 0.5f, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        hostSets (*processor.muteL, 0.0f);
        hostSets (*processor.muteR, 0.0f);
        GlassButton_Param glass (processor.muteL);
        TextButton_Param text (processor.muteR);
        ParameterRecorder glassRecorder (*processor.muteL), textRecorder (*processor.muteR);

        hostSets (*processor.muteL, c.hostValue);
        hostSets (*processor.muteR, c.hostValue);
        // Both clicks are queued as messages and delivered by the single pump that follows.
        glass.triggerClick();
        text.triggerClick();
        pumpMessages();

        EXPECT_TRUE (glass.getToggleState());
        EXPECT_TRUE (text.getToggleState());
        EXPECT_EQ (normalisedValue (*processor.muteL), 1.0f);
        EXPECT_EQ (normalisedValue (*processor.muteR), 1.0f);
        EXPECT_EQ (glassRecorder.writes, c.writes);
        EXPECT_EQ (textRecorder.writes, c.writes);
    }
}

// A setting click writes even when the raw value already counts as on. Starting from an unpolled
// 0.7, the click stores 1, and the next click stores 0.
TEST_F (BoundWidgetTest, MeterSettingClickAlwaysWrites)
{
    auto setting = makeSwitchSetting ("ShowDualMeters");
    ArrowButton_Param arrow (setting.get(), 0.0f);

    setting->value = 0.7f;     // on, but set after the last poll: the arrow still shows off
    arrow.triggerClick();      // turns it on and writes 1, though the setting already counted as on
    pumpMessages();
    EXPECT_FLOAT_EQ (setting->value.get(), 1.0f);

    arrow.triggerClick();
    pumpMessages();
    EXPECT_FLOAT_EQ (setting->value.get(), 0.0f);
}

// Commas become full stops in both directions. After a tick, an outside value is shown and stored
// back with full stops; a user edit is stored the same way.
TEST_F (BoundWidgetTest, StringLabelWritesCommasBackAsFullStops)
{
    SharedString bound ("first");
    Label_String label (&bound);

    bound = "Bass, DI";     // e.g. a preset load
    tick (label);
    pumpMessages();
    EXPECT_EQ (label.getText(), "Bass. DI");
    EXPECT_EQ (bound, "Bass. DI");

    label.setText ("1,5 dB", juce::sendNotification);   // as a finished edit does
    pumpMessages();
    EXPECT_EQ (label.getText(), "1.5 dB");
    EXPECT_EQ (bound, "1.5 dB");
}
