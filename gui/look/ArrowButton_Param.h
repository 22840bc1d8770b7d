#pragma once

#include "gui/look/ArrowButton_Morvandel.h"

class cParam;

/**
    An ArrowButton_Morvandel bound to a meter setting switch.

    On only above 0.5. A click always writes 1 or 0 through cParam::setValue; a 100 ms poll
    follows the setting without notification. The arrow turns half a turn while on.
*/
class ArrowButton_Param : public ArrowButton_Morvandel,
                          public juce::Timer
{
public:
    /** Binds an arrow pointing in direction (full turns) to setting; the setting's ID names it. */
    ArrowButton_Param (cParam* setting, float direction);

    /** Destructor. */
    ~ArrowButton_Param() override;

    using juce::Button::clicked;

    /** Writes the toggled state to the setting. */
    void clicked() override;

    /** Follows the setting. */
    void timerCallback() override;

    /** The bound setting; not owned. */
    cParam* const parameter;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArrowButton_Param)
};
