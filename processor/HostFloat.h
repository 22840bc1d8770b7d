#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/**
    How a value reaches a float host parameter.

    juce::AudioParameterFloat clamps what it is given and snaps it onto its steps, so a value that
    differs from the current one may still change nothing; the plug-in compares what the parameter
    would hold, and tells the host only of real changes.
*/
namespace HostFloat
{
    /** The value the parameter holds after being given plainValue: clamped and on its steps. */
    inline float heldValue (const juce::RangedAudioParameter& parameter, float plainValue)
    {
        return parameter.convertFrom0to1 (parameter.convertTo0to1 (plainValue));
    }
}
