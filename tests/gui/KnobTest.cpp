/*
 * Drives the composed parameter knob through simulated drags, clicks, wheel steps and typed text
 * against a live Processor. Each test then checks the value that reaches the parameter and how its
 * writes are bracketed by gestures. The fixture binds the knob to trimL and attaches a
 * ParameterRecorder to the same parameter, so both share one value. Tests usually set a start
 * value, call tick from the support code so the widget shows it, then act on the inner slider or
 * label. The same knob is also checked for layout, child order, image strips and value-label text.
 * A separate test reads the rotary indicator's glow from a rendered snapshot.
 */
#include <gtest/gtest.h>

#include "gui/look/RotaryIndicatorComponent.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "processor/Processor.h"
#include "tests/gui/WidgetTestSupport.h"
#include "tests/support/TempHome.h"

using namespace WidgetTestSupport;

namespace
{
    // Members are built in declaration order: the TempHome, the processor, the knob bound to
    // trimL, then the recorder. They are destroyed in reverse, so the recorder goes before the
    // parameter it watches.
    class KnobTest : public testing::Test
    {
    protected:
        KnobTest()
        {
            // The reset happens before the recorder exists, so it is never counted; each test
            // starts with zero begins, ends and writes.
            processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (0.0f));
            // The knob gets a pointer to the default slot, not a copy, which lets the reset test
            // change floatParamDefaults[0] after construction.
            knob = std::make_unique<SuperKnobComposed_Param> (processor.trimL, &processor.floatParamDefaults[0]);
            recorder = std::make_unique<ParameterRecorder> (*processor.trimL);
        }

        // Tests send mouse events straight to this slider rather than to the knob, so the other
        // children never see them.
        FilmstripSliderComposed_Param& slider() { return *knob->slider; }
        juce::Point<float> centre() { return slider().getLocalBounds().getCentre().toFloat(); }

        // Presses at the slider centre, moves half the offset, then the full offset, and releases
        // there. The two drag events let one gesture carry more than one write. The release has no
        // modifiers because the button is already up. A negative y offset means upward.
        void drag (juce::Point<float> by, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
        {
            const auto start = centre();
            slider().mouseDown (mouseEvent (slider(), start, mods));
            slider().mouseDrag (mouseEvent (slider(), start + by * 0.5f, mods));
            slider().mouseDrag (mouseEvent (slider(), start + by, mods));
            slider().mouseUp (mouseEvent (slider(), start + by, {}));
        }

        // Sends a single event with one click and only deltaY set, aimed at the slider centre.
        void wheel (float deltaY, juce::ModifierKeys mods)
        {
            juce::MouseWheelDetails details {};
            details.deltaY = deltaY;
            // The slider ignores repeated events with the same time stamp.
            eventTime += juce::RelativeTime::milliseconds (50);
            slider().mouseWheelMove (mouseEvent (slider(), centre(), mods, 1, eventTime), details);
        }

        // Declared first so it is constructed before the Processor and destroyed after it.
        TempHome home;
        Processor processor;
        std::unique_ptr<SuperKnobComposed_Param> knob;
        // Tests clear its writes count by hand, but they compare begins against a count saved
        // before acting.
        std::unique_ptr<ParameterRecorder> recorder;
        // Starts at the current time and only moves forward, by 50 ms on each wheel call.
        juce::Time eventTime = juce::Time::getCurrentTime();
    };
}

// A 60-pixel upward drag must raise trimL above 0 and keep all its writes between exactly one
// begin and one end.
TEST_F (KnobTest, DragOpensAndClosesExactlyOneGestureAroundItsWrites)
{
    drag ({ 0.0f, -60.0f });

    EXPECT_EQ (recorder->begins, 1);
    EXPECT_EQ (recorder->ends, 1);
    EXPECT_GT (recorder->writes, 0);
    EXPECT_EQ (recorder->writesOutsideGesture, 0);
    EXPECT_GT (processor.trimL->get(), 0.0f);
}

TEST_F (KnobTest, DoubleClickAndAltClickResetToTheDefaultReadAtClickTime)
{
    // Both cases run on the same knob, so begins is saved per case instead of assumed to be zero.
    struct Case { const char* name; juce::ModifierKeys mods; int clicks; };
    const Case cases[] = { { "double-click", juce::ModifierKeys::leftButtonModifier, 2 },
                           { "alt-click", juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier), 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Moves trimL to 9 so the reset has a visible effect. The default is changed to -4.5 only
        // after the knob exists, so the result proves the reset reads through the pointer when
        // clicked.
        processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (9.0f));
        tick (slider());
        processor.floatParamDefaults[0] = -4.5f;   // the reset reads the default at the click
        recorder->writes = 0;
        const auto begins = recorder->begins;

        slider().mouseDown (mouseEvent (slider(), centre(), c.mods, c.clicks));
        slider().mouseUp (mouseEvent (slider(), centre(), {}, c.clicks));
        // Lets anything the click posted run before the checks. The reset must write once and open
        // no gesture, so begins stays at its saved count.
        pumpMessages();

        EXPECT_FLOAT_EQ (processor.trimL->get(), -4.5f);
        EXPECT_EQ (recorder->begins, begins);
        EXPECT_EQ (recorder->writes, 1);
    }
}

TEST_F (KnobTest, WheelStepsWriteInsideGesturesAndShiftMakesThemFine)
{
    struct Case { float deltaY; bool shift; float expectedDb; };
    // A normal step moves 15 % of the range per unit; Shift a hundredth of that, but never
    // less than the 0.1 dB interval.
    const Case cases[] = { { 0.5f, false, 3.6f }, { 0.5f, true, 0.1f }, { 10.0f, true, 0.7f } };

    // Worked numbers over the 48 dB range. A normal step is 7.2 dB per unit, so 0.5 gives 3.6.
    // With Shift, 0.5 gives 0.036, which is raised to the 0.1 floor. With Shift, 10 gives 0.72,
    // which lands on 0.7 on the 0.1 grid.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.deltaY);
        processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (0.0f));
        tick (slider());
        const auto begins = recorder->begins;
        const auto outside = recorder->writesOutsideGesture;

        // Each wheel step must open and close its own gesture: one more begin, nothing left open,
        // and no new write outside a gesture.
        wheel (c.deltaY, c.shift ? juce::ModifierKeys::shiftModifier : 0);

        EXPECT_NEAR (processor.trimL->get(), c.expectedDb, 1.0e-4f);
        EXPECT_EQ (recorder->begins, begins + 1);
        EXPECT_EQ (recorder->openGestures, 0);
        EXPECT_EQ (recorder->writesOutsideGesture, outside);
    }
}

TEST_F (KnobTest, DragDistanceFollowsSliderStyleAndSensitivity)
{
    struct Case { const char* name; juce::Slider::SliderStyle style; int pixelsForFullRange; juce::Point<float> move; };
    // Every move below covers a fifth of the 48 dB range: +9.6 dB from 0.
    const Case cases[] =
    {
        { "vertical 150 px",    juce::Slider::RotaryVerticalDrag,           150, {  40.0f,  -30.0f } },
        { "vertical 500 px",    juce::Slider::RotaryVerticalDrag,           500, {   0.0f, -100.0f } },
        { "vertical 900 px",    juce::Slider::RotaryVerticalDrag,           900, { -70.0f, -180.0f } },
        { "horizontal 250 px",  juce::Slider::RotaryHorizontalDrag,         250, {  50.0f, -200.0f } },
        { "both 250 px",        juce::Slider::RotaryHorizontalVerticalDrag, 250, {  25.0f,  -25.0f } },
    };

    // Each case sets both style and sensitivity after its tick, so no setting leaks from an
    // earlier case. Worked: vertical at 150 px uses only the 30 px upward part, and 30/150 = 0.2
    // of 48 = 9.6. Horizontal at 250 px uses only x: 50/250. The combined style adds rightward and
    // upward motion: 25 + 25 = 50 of 250.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (0.0f));
        tick (slider());
        slider().setSliderStyle (c.style);
        slider().setMouseDragSensitivity (c.pixelsForFullRange);

        drag (c.move);

        EXPECT_NEAR (processor.trimL->get(), 9.6f, 1.0e-4f);
    }
}

TEST_F (KnobTest, ValueChangeEqualToTheParameterWritesNothing)
{
    // The host moved the parameter after the last poll; the slider then reaches the same value.
    processor.trimL->setValueNotifyingHost (1.0f);
    // The host moved trimL to its top, 1.0 normalised or 24, with no tick in between, so the
    // slider still holds the old value. Moving the slider to 24 then matches the parameter and
    // must write nothing.
    recorder->writes = 0;

    slider().setValue (24.0, juce::sendNotificationSync);

    EXPECT_EQ (recorder->writes, 0);
    EXPECT_FLOAT_EQ (processor.trimL->get(), 24.0f);
}

TEST_F (KnobTest, ComposedLayoutAtDesignAndDoubleSize)
{
    struct Case { int w, h; juce::Rectangle<int> caption, shadow, cap, value; };
    // These are the design size and its double. The expected rectangles are not exact doubles
    // (caption height 37 becomes 75, shadow top 46 becomes 93), so a plain ×2 scaling of the
    // design bounds would fail. The dome and slider share one cap rectangle.
    const Case cases[] =
    {
        { 175, 189, { 0, 0, 175, 37 }, { 0, 46, 175, 175 }, { 26, 33, 123, 123 }, { 41, 157, 93, 32 } },
        { 350, 378, { 0, 0, 350, 75 }, { 0, 93, 350, 350 }, { 52, 66, 246, 246 }, { 82, 314, 186, 64 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.w);
        knob->setSize (c.w, c.h);
        EXPECT_EQ (knob->captionLabel->getBounds(), c.caption);
        EXPECT_EQ (knob->shadowImage->getBounds(), c.shadow);
        EXPECT_EQ (knob->dome->getBounds(), c.cap);
        EXPECT_EQ (knob->slider->getBounds(), c.cap);
        EXPECT_EQ (knob->valueLabel->getBounds(), c.value);
    }
}

TEST_F (KnobTest, ConstructionStackAndCaption)
{
    // With no setSize call the knob has the design size. JUCE paints child 0 at the back, so the
    // caption is rearmost and the value label frontmost. The halo is the same object as
    // shadowImage.
    EXPECT_EQ (knob->getWidth(), 175);
    EXPECT_EQ (knob->getHeight(), 189);
    ASSERT_EQ (knob->getNumChildComponents(), 5);
    EXPECT_EQ (knob->getChildComponent (0), knob->captionLabel.get());
    EXPECT_EQ (knob->getChildComponent (1), knob->shadowImage.get());
    EXPECT_EQ (knob->getChildComponent (2), knob->dome.get());
    EXPECT_EQ (knob->getChildComponent (3), knob->slider.get());
    EXPECT_EQ (knob->getChildComponent (4), knob->valueLabel.get());
    EXPECT_EQ (&knob->halo, knob->shadowImage.get());

    // The caption is shown (the window re-texts it); only its background is transparent.
    EXPECT_EQ (knob->captionLabel->getText(), "TrimL");
    EXPECT_TRUE (knob->captionLabel->isVisible());
    EXPECT_EQ (knob->captionLabel->findColour (juce::Label::backgroundColourId).getARGB(), 0x00000000u);
    EXPECT_NE (knob->captionLabel->findColour (juce::Label::textColourId).getAlpha(), 0);
    // Only the value label opens its editor on a single click.
    EXPECT_FALSE (knob->captionLabel->isEditableOnSingleClick());
    EXPECT_TRUE (knob->valueLabel->isEditableOnSingleClick());
}

TEST_F (KnobTest, SetImagesSwitchesShadowAndFrames)
{
    // A strip 10 wide and 144 × 7 + 5 tall must yield 144 frames of 7 rows each; the 5 spare rows
    // neither add a frame nor change the frame height.
    juce::Image strip (juce::Image::ARGB, 10, 144 * 7 + 5, true);
    knob->setImages (strip, {}, {});
    EXPECT_TRUE (knob->shadowImage->isVisible());
    EXPECT_EQ (slider().numFrames, 144);
    EXPECT_EQ (slider().frameHeight, 7);
    EXPECT_EQ (slider().frameWidth, 10);

    // With all three images empty, the shadow is hidden and the slider has no frames.
    knob->setImages ({}, {}, {});
    EXPECT_FALSE (knob->shadowImage->isVisible());
    EXPECT_EQ (slider().numFrames, 0);
}

TEST_F (KnobTest, ValueLabelShowsTheValueTextWithoutItsUnit)
{
    // Cases pick the parameter by pointer to member, so one loop covers parameters with different
    // units.
    struct Case { juce::AudioParameterFloat* Processor::* param; float value; const char* text; };
    const Case cases[] =
    {
        { &Processor::trimL,              -3.5f,  "-3.5" },
        { &Processor::dynEqFreq,          2400.0f, "2400" },
        { &Processor::monoMakerAmountPct, 50.0f,  "50" },
    };

    for (const auto& c : cases)
    {
        auto* p = processor.*(c.param);
        SCOPED_TRACE (p->getName (100));
        // The value is set before this case's own knob and recorder exist. Building the knob and
        // ticking it must then show the text without writing back.
        p->setValueNotifyingHost (p->convertTo0to1 (c.value));
        float def = 0.0f;
        SuperKnobComposed_Param k (p, &def);
        ParameterRecorder r (*p);
        tick (k);
        EXPECT_EQ (k.valueLabel->getText(), c.text);
        EXPECT_EQ (r.writes, 0);
    }
}

TEST_F (KnobTest, TypedValues)
{
    struct Case { const char* typed; float start; float expected; int writes; };
    const Case cases[] =
    {
        { "1,5",  0.0f, 1.5f,  1 },
        { "abc",  3.0f, 0.0f,  1 },    // no number reads as 0
        { "99",   0.0f, 24.0f, 1 },    // limited to the range
        { "2.5",  2.5f, 2.5f,  0 },    // the value it already has sends nothing
        { "2.52", 2.5f, 2.5f,  0 },    // nor does a value that snaps to it
        { "2.48", 2.5f, 2.5f,  0 },
        { "99",  24.0f, 24.0f, 0 },    // or is limited to it
        { "-30", -24.0f, -24.0f, 0 },
        { "2.56", 2.5f, 2.6f,  1 },    // a value that snaps to another step is written
        { "nan",  3.0f, 3.0f,  0 },    // not a number: ignored
        { "inf",  3.0f, 3.0f,  0 },
        { "-inf", 3.0f, 3.0f,  0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (c.start));
        // Writes are cleared after the start value is set. Text set with sendNotificationSync is
        // handled at once, and no case may open a gesture.
        recorder->writes = 0;

        knob->valueLabel->setText (c.typed, juce::sendNotificationSync);

        EXPECT_FLOAT_EQ (processor.trimL->get(), c.expected);
        EXPECT_EQ (recorder->writes, c.writes);
        EXPECT_EQ (recorder->begins, 0);
        // The stored normalised value must stay finite even after nan or inf input.
        EXPECT_TRUE (std::isfinite (normalisedValue (*processor.trimL)));

        tick (*knob);   // the next tick shows the parameter's own text again
        // The label must equal the parameter's own text with its last three characters removed.
        EXPECT_EQ (knob->valueLabel->getText(), processor.trimL->getCurrentValueAsText().dropLastCharacters (3));
    }
}

TEST_F (KnobTest, ShortValueTextsEmptyTheLabel)
{
    struct FakeText { const char* text; const char* shown; };
    // Each case replaces the parameter's text with a fixed string. A text that is only a unit,
    // with or without a leading space, leaves the label empty. A number, a space and a unit keep
    // just the number. "7x", with no space, is shown whole.
    const FakeText cases[] = { { "1 dB", "1" }, { "dB", "" }, { " Hz", "" }, { "%", "" }, { "7 %", "7" }, { "7x", "7x" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        juce::AudioParameterFloat p ("p", "p", { 0.0f, 10.0f }, 1.0f,
                                     juce::AudioParameterFloatAttributes().withStringFromValueFunction (
                                         [t = juce::String (c.text)] (float, int) { return t; }));
        float def = 0.0f;
        SuperKnobComposed_Param k (&p, &def);
        tick (k);
        EXPECT_EQ (k.valueLabel->getText(), c.shown);
    }
}

// A fresh indicator glows red at the start of its arc; writes through either name of the
// value and the colour move and recolour the glow.
TEST (RotaryIndicatorTest, GlowFollowsValueAndColourUnderBothNames)
{
    // Alpha-weighted sums over the snapshot. The centre is divided by the total alpha afterwards;
    // red and green stay as weighted sums, so only their sign and zero are tested.
    struct Glow { juce::Point<float> centre; float red = 0.0f, green = 0.0f; };

    auto glowOf = [] (RotaryIndicatorComponent& indicator)
    {
        const auto image = indicator.createComponentSnapshot (indicator.getLocalBounds());
        Glow glow;
        float weight = 0.0f;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                const auto a = c.getFloatAlpha();
                glow.centre += juce::Point<float> ((float) x, (float) y) * a;
                glow.red += c.getFloatRed() * a;
                glow.green += c.getFloatGreen() * a;
                weight += a;
            }

        // Zero weight means nothing was drawn. The jmax guard keeps the division finite, so that
        // failure is the one reported.
        EXPECT_GT (weight, 0.0f);
        glow.centre /= juce::jmax (weight, 1.0e-6f);
        return glow;
    };

    RotaryIndicatorComponent indicator;
    indicator.setSize (100, 100);

    // The start state is a red glow only, centred left of and below the middle of the 100 × 100
    // component.
    const auto start = glowOf (indicator);
    EXPECT_GT (start.red, 0.0f);
    EXPECT_EQ (start.green, 0.0f);
    EXPECT_LT (start.centre.x, 50.0f) << "the arc starts lower left";
    EXPECT_GT (start.centre.y, 50.0f);

    // Position and colour are set under one pair of names and the value is read back under the
    // other, so both names must reach the same state. Lime has no red component, so end.red is
    // exactly zero only if the old colour is fully gone.
    indicator.position = 1.0f;
    indicator.arcColour = juce::Colours::lime;
    indicator.repaint();
    const auto end = glowOf (indicator);

    EXPECT_EQ (indicator.value, 1.0f);
    EXPECT_GT (end.centre.x, 50.0f) << "and ends lower right";
    EXPECT_GT (end.green, 0.0f);
    EXPECT_EQ (end.red, 0.0f);
}
