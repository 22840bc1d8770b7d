#pragma once

#include "gui/look/ComboBox_Morvandel.h"

#include <juce_audio_processors/juce_audio_processors.h>

/**
    A ComboBox_Morvandel bound by item index to a choice host parameter.

    Every change of the selection writes the selected index, telling the host, when it
    differs from the parameter's choice; a 100 ms poll selects the parameter's choice without
    notification whenever the choice or the item count has changed since the last poll. An
    empty selection is never written.
*/
class ComboBox_Param : public ComboBox_Morvandel,
                       public juce::Timer
{
public:
    /** Binds the box to parameter; the parameter's ID names it. */
    explicit ComboBox_Param (juce::AudioParameterChoice* parameter);

    /** Destructor. */
    ~ComboBox_Param() override;

    /** Writes the selected index to the parameter. */
    void valueChanged (juce::Value&) override;

    /** Follows the parameter. */
    void timerCallback() override;

    /** The bound parameter; not owned. */
    juce::AudioParameterChoice* const parameter;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBox_Param)
};
