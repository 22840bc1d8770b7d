/*
 * Binds the arrow button to a switch setting: clicks write through SwitchBinding, and a 100 ms
 * timer reads the setting back.
 */
#include "gui/look/ArrowButton_Param.h"
#include "gui/look/SwitchBinding.h"

ArrowButton_Param::ArrowButton_Param (cParam* setting, float arrowDirection)
    : ArrowButton_Morvandel (setting->getName (256), arrowDirection),
      parameter (setting)
{
    startTimer (100);
    // Shows the setting right away instead of waiting for the first tick.
    timerCallback();
}

ArrowButton_Param::~ArrowButton_Param() = default;

void ArrowButton_Param::clicked()
{
    SwitchBinding::write (*parameter, getToggleState());
}

void ArrowButton_Param::timerCallback()
{
    SwitchBinding::show (*this, SwitchBinding::isOn (*parameter));
}
