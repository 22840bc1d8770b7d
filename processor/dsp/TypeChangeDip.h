#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/**
    Short dip in level that hides the jump when a filter or band changes its type:
    the first half of the block fades out before the new type runs, the second half
    fades in after it. Ramps run in the buffer's own precision on every channel;
    blocks of fewer than two samples get no dip.
*/
class TypeChangeDip
{
public:
    /** Multiplies samples 0 .. h-1 by 1, 1 - 1/h, ..., 1/h (h = numSamples / 2). */
    template <typename SampleType>
    static void fadeOut (juce::AudioBuffer<SampleType>& buffer, int numSamples) noexcept;

    /** Multiplies samples h .. 2h-1 by 0, 1/h, ..., (h-1)/h (h = numSamples / 2). */
    template <typename SampleType>
    static void fadeIn (juce::AudioBuffer<SampleType>& buffer, int numSamples) noexcept;
};
