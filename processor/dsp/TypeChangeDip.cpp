/*
 * Applies the two halves of the type-change dip as gain ramps, instantiated for float and double
 * buffers.
 */
#include "processor/dsp/TypeChangeDip.h"

template <typename SampleType>
void TypeChangeDip::fadeOut (juce::AudioBuffer<SampleType>& buffer, int numSamples) noexcept
{
    if (buffer.getNumChannels() < 1 || numSamples < 2)
        return;

    buffer.applyGainRamp (0, numSamples / 2, SampleType (1), SampleType (0));
}

template <typename SampleType>
void TypeChangeDip::fadeIn (juce::AudioBuffer<SampleType>& buffer, int numSamples) noexcept
{
    if (buffer.getNumChannels() < 1 || numSamples < 2)
        return;

    // With an odd length the last sample is left alone: 5 samples give h 2, a fade-out on samples
    // 0..1 and a fade-in on samples 2..3.
    const int h = numSamples / 2;
    buffer.applyGainRamp (h, h, SampleType (0), SampleType (1));
}

template void TypeChangeDip::fadeOut<float> (juce::AudioBuffer<float>&, int) noexcept;
template void TypeChangeDip::fadeOut<double> (juce::AudioBuffer<double>&, int) noexcept;
template void TypeChangeDip::fadeIn<float> (juce::AudioBuffer<float>&, int) noexcept;
template void TypeChangeDip::fadeIn<double> (juce::AudioBuffer<double>&, int) noexcept;
