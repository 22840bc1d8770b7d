/*
 * Sets the house label's defaults once, at construction: centred text, image buffering, editing on
 * single or double click and a decimal keyboard.
 */
#include "gui/look/Label_Morvandel.h"

Label_Morvandel::Label_Morvandel (const juce::String& labelText, const juce::String& name)
    : juce::Label (name, labelText)
{
    setBufferedToImage (true);
    setJustificationType (juce::Justification::centred);
    setEditable (true, true, false);
    setKeyboardType (juce::TextInputTarget::decimalKeyboard);
}

Label_Morvandel::~Label_Morvandel() = default;
