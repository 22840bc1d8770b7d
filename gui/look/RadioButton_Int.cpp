/*
 * Builds a captioned row of glass buttons that share one radio group and keeps the row in step
 * with a shared integer. A click writes the clicked button's index into the integer. A 100 ms
 * timer reads the integer back and turns on the matching button without notification, so outside
 * writes show up. The destructor stops the timer before it removes the buttons, so no poll runs on
 * a row that is being torn down.
 */
#include "gui/look/RadioButton_Int.h"

namespace
{
    // JUCE links radio buttons only among siblings of one parent, so rows that reuse this id do
    // not switch each other off.
    constexpr int radioGroup = 4444;
}

RadioButton_Int::RadioButton_Int (RelaxedAtomic<int>* boundValueToUse, int numberOfButtons,
                                  const juce::StringArray& items)
    : boundValue (boundValueToUse)
{
    setBufferedToImage (true);

    captionLabel = std::make_unique<Label_Morvandel> ("DISPLAY");
    addAndMakeVisible (*captionLabel);
    captionLabel->setEditable (false, false, false);
    captionLabel->setJustificationType (juce::Justification::centredTop);

    for (int i = 0; i < numberOfButtons; ++i)
    {
        auto* button = buttons.add (new GlassButton (juce::String()));
        button->caption = items[i];
        button->fontScale = 0.35f;
        button->setRadioGroupId (radioGroup);
        button->addListener (this);
        addAndMakeVisible (button);
    }

    startTimer (100);
    setSize (95, 100);
}

RadioButton_Int::~RadioButton_Int()
{
    stopTimer();

    // Removes the buttons from the end, so the indexes still to remove stay valid.
    for (int i = buttons.size(); --i >= 0;)
        buttons.remove (i);

    captionLabel.reset();
}

void RadioButton_Int::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto n = juce::jmax (1, buttons.size());

    // This height-based scale only sizes the caption and is replaced below. For example, at 95 x
    // 100 with 3 buttons, the caption is (int)(0.952 * 30 * 1.25) = 35 high.
    scale = (float) h / 105.0f;
    const auto captionTotal = (int) ((double) (scale * captionHeight) * 1.25);
    captionLabel->setBounds (0, 0, w, captionTotal);

    // The width-based scale sets how far the buttons rise into the caption. In the same example,
    // scale 0.44 gives size 31 and top 35 - 4 = 31.
    scale = (float) w / ((float) n * 72.0f);
    const auto size = w / n;
    const auto top = captionTotal - (int) (scale * 10.0f);

    for (int i = 0; i < buttons.size(); ++i)
        buttons.getUnchecked (i)->setBounds (i * size, top, size, size);
}

void RadioButton_Int::buttonClicked (juce::Button* button)
{
    // The radio group reports the button it turns off first, so the clicked one writes last.
    const auto index = buttons.indexOf (dynamic_cast<GlassButton*> (button));

    if (index >= 0)
        *boundValue = index;
}

void RadioButton_Int::timerCallback()
{
    // An index outside the row, negative included, makes buttons[] give nullptr.
    const auto index = boundValue->get();

    // No button stands for a value outside the row: the buttons stay as they are.
    if (auto* button = buttons[index])
        if (! button->getToggleState())
            button->setToggleState (true, juce::dontSendNotification);
}

void RadioButton_Int::setSkin (int skin)
{
    for (auto* button : buttons)
        button->setSkin (skin);
}
