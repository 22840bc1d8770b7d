#pragma once

#include <cstring>
#include <juce_audio_basics/juce_audio_basics.h>

/** True when two buffers hold the same bits in every channel (NaN payloads and signed zeros included). */
template <typename SampleType>
bool bitIdentical (const juce::AudioBuffer<SampleType>& a, const juce::AudioBuffer<SampleType>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (SampleType) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}
