/*
 * Keeps a label and a SharedString in step: a 100 ms timer copies the string into the label when
 * they differ, and a change of the label's value writes the shown text, commas made full stops,
 * back.
 */
#include "gui/look/Label_String.h"

Label_String::Label_String (SharedString* boundStringToUse)
    : Label_Morvandel (boundStringToUse->get()),
      boundString (boundStringToUse)
{
    setEditable (true, true, false);
    setKeyboardType (juce::TextInputTarget::decimalKeyboard);
    startTimer (100);
    refreshFromString();
}

Label_String::~Label_String() = default;

void Label_String::valueChanged (juce::Value&)
{
    const auto text = getText().replace (",", ".");
    setText (text, juce::dontSendNotification);
    *boundString = text;
}

void Label_String::timerCallback()
{
    refreshFromString();
}

void Label_String::refreshFromString()
{
    const auto bound = boundString->get();

    if (getText() != bound)
        setText (bound, juce::dontSendNotification);
}
