/*
 * Configures a text button so every click flips its toggle state and it never takes keyboard
 * focus.
 */
#include "gui/look/TextButton_Morvandel.h"

TextButton_Morvandel::TextButton_Morvandel (const juce::String& buttonName)
    : juce::TextButton (buttonName)
{
    setWantsKeyboardFocus (false);
    setClickingTogglesState (true);
}

TextButton_Morvandel::~TextButton_Morvandel() = default;
