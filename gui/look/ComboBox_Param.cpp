/*
 * Binds a choice parameter to the box's item index: it writes user selections to the host and
 * follows the parameter through a 100 ms poll.
 */
#include "gui/look/ComboBox_Param.h"

ComboBox_Param::ComboBox_Param (juce::AudioParameterChoice* parameterToUse)
    : ComboBox_Morvandel (parameterToUse->getName (256)),
      parameter (parameterToUse)
{
    startTimer (100);
    timerCallback();
}

ComboBox_Param::~ComboBox_Param() = default;

void ComboBox_Param::valueChanged (juce::Value&)
{
    const auto index = getSelectedItemIndex();

    // Skipping the current choice avoids a redundant host notification.
    if (index < 0 || index == parameter->getIndex())
        return;

    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) index));
}

void ComboBox_Param::timerCallback()
{
    followItemIndex (parameter->getIndex());
}
