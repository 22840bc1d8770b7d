#include "gui/look/ComboBox_Int.h"

ComboBox_Int::ComboBox_Int (RelaxedAtomic<int>* boundValueToUse)
    : ComboBox_Morvandel (juce::String()),
      boundValue (boundValueToUse)
{
    startTimer (100);
    timerCallback();
}

ComboBox_Int::~ComboBox_Int() = default;

void ComboBox_Int::valueChanged (juce::Value&)
{
    const auto index = getSelectedItemIndex();

    // An out-of-range integer clears the box; writing -1 back would lose the value for good.
    if (index >= 0)
        *boundValue = index;
}

void ComboBox_Int::timerCallback()
{
    followItemIndex (boundValue->get());
}
