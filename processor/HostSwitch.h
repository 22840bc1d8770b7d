#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/**
    The plug-in's own writes to a host switch.

    juce::AudioParameterBool keeps whatever raw value a host writes (0.61 reads as on), so the
    plug-in compares with, and leaves, exactly 0 or 1: the host then reads what the plug-in means.
*/
namespace HostSwitch
{
    /** Sets a host switch to exactly 0 or 1, telling the host, unless it holds that value already. */
    inline void write (juce::AudioProcessorParameter& parameter, bool state)
    {
        if (const auto target = state ? 1.0f : 0.0f; parameter.getValue() != target)
            parameter.setValueNotifyingHost (target);
    }
}
