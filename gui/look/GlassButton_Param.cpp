/*
 * Ties a glass switch to a host parameter: a click writes the toggle state through SwitchBinding,
 * and a 100 ms timer pulls the parameter's state back onto the button.
 */
#include "gui/look/GlassButton_Param.h"
#include "gui/look/SwitchBinding.h"

GlassButton_Param::GlassButton_Param (juce::AudioProcessorParameter* parameterToUse)
    : GlassButton (parameterToUse->getName (256)),
      parameter (parameterToUse)
{
    startTimer (100);
    timerCallback();
}

GlassButton_Param::~GlassButton_Param() = default;

void GlassButton_Param::clicked()
{
    SwitchBinding::write (*parameter, getToggleState());
}

void GlassButton_Param::timerCallback()
{
    SwitchBinding::show (*this, SwitchBinding::isOn (*parameter));
}
