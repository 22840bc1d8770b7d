/*
 * Keeps a toggle and a meter setting in step: clicks write the setting, and a 100 ms poll reads
 * it.
 */
#include "gui/look/ToggleButton_Param.h"
#include "gui/look/SwitchBinding.h"

ToggleButton_Param::ToggleButton_Param (const juce::String& buttonName, cParam* setting)
    : ToggleButton_Morvandel (buttonName),
      parameter (setting)
{
    startTimer (100);
    // Shows the setting's state before the first tick.
    timerCallback();
}

ToggleButton_Param::~ToggleButton_Param() = default;

void ToggleButton_Param::clicked()
{
    SwitchBinding::write (*parameter, getToggleState());
}

void ToggleButton_Param::timerCallback()
{
    SwitchBinding::show (*this, SwitchBinding::isOn (*parameter));
}
