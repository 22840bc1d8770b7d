/*
 * Keeps a text button and a host switch parameter in step: clicks write, and a 100 ms poll reads.
 */
#include "gui/look/TextButton_Param.h"
#include "gui/look/SwitchBinding.h"

TextButton_Param::TextButton_Param (juce::AudioProcessorParameter* parameterToUse)
    : TextButton_Morvandel (parameterToUse->getName (256)),
      parameter (parameterToUse)
{
    startTimer (100);
    // Shows the current state before the first tick.
    timerCallback();
}

TextButton_Param::~TextButton_Param() = default;

void TextButton_Param::clicked()
{
    SwitchBinding::write (*parameter, getToggleState());
}

void TextButton_Param::timerCallback()
{
    SwitchBinding::show (*this, SwitchBinding::isOn (*parameter));
}
