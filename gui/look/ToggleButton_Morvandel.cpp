/*
 * Configures a toggle button so clicking flips its state and it never takes keyboard focus.
 */
#include "gui/look/ToggleButton_Morvandel.h"

ToggleButton_Morvandel::ToggleButton_Morvandel (const juce::String& buttonName)
    : juce::ToggleButton (buttonName)
{
    setClickingTogglesState (true);
    setWantsKeyboardFocus (false);
}

ToggleButton_Morvandel::~ToggleButton_Morvandel() = default;
