#include "gui/look/Label_String.h"

Label_String::Label_String (juce::String* boundStringToUse)
    : Label_Morvandel (*boundStringToUse),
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
    if (getText() != *boundString)
        setText (*boundString, juce::dontSendNotification);
}
