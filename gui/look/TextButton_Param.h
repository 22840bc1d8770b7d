#pragma once

#include "gui/look/TextButton_Morvandel.h"

#include <juce_audio_processors/juce_audio_processors.h>

/**
    A TextButton_Morvandel bound to a host switch parameter.

    On at 0.5 and above. A click writes the new state as 0 or 1, telling the host, unless the
    parameter already holds it; a 100 ms poll follows the parameter without notification.
*/
class TextButton_Param : public TextButton_Morvandel,
                         public juce::Timer
{
public:
    /** Binds the button to parameter; its name becomes the button's name and text. */
    explicit TextButton_Param (juce::AudioProcessorParameter* parameter);

    /** Destructor. */
    ~TextButton_Param() override;

    using juce::Button::clicked;

    /** Writes the toggled state to the parameter. */
    void clicked() override;

    /** Follows the parameter. */
    void timerCallback() override;

    /** The bound parameter; not owned. */
    juce::AudioProcessorParameter* const parameter;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton_Param)
};
