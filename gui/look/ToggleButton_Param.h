#pragma once

#include "gui/look/ToggleButton_Morvandel.h"

class cParam;

/**
    A ToggleButton_Morvandel bound to a meter setting switch.

    On only above 0.5. A click always writes 1 or 0 through cParam::setValue; a 100 ms poll
    follows the setting without notification.
*/
class ToggleButton_Param : public ToggleButton_Morvandel,
                           public juce::Timer
{
public:
    /** Binds a toggle named buttonName to setting. */
    ToggleButton_Param (const juce::String& buttonName, cParam* setting);

    /** Destructor. */
    ~ToggleButton_Param() override;

    using juce::Button::clicked;

    /** Writes the toggled state to the setting. */
    void clicked() override;

    /** Follows the setting. */
    void timerCallback() override;

    /** The bound setting; not owned. */
    cParam* const parameter;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButton_Param)
};
