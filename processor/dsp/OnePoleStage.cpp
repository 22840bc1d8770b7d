#include "processor/dsp/OnePoleStage.h"
#include "processor/dsp/DesignFrequency.h"

#include <cmath>

double OnePoleStage::coefficientFor (double frequency, double sampleRate) noexcept
{
    const auto f = DesignFrequency::limit (frequency, sampleRate);
    return std::tan (1.0 / (sampleRate / (juce::MathConstants<double>::twoPi * f) + 1.0));
}

void OnePoleStage::design (Mode newMode, double frequency, double sampleRate) noexcept
{
    mode = newMode;
    coefficient = coefficientFor (frequency, sampleRate);
}

template <typename SampleType>
void OnePoleStage::process (SampleType* const* channels, int numChannels, int numSamples) noexcept
{
    const int channelsToRun = juce::jmin (numChannels, 2);

    for (int ch = 0; ch < channelsToRun; ++ch)
    {
        auto* data = channels[ch];

        for (int i = 0; i < numSamples; ++i)
            data[i] = static_cast<SampleType> (processSample (ch, static_cast<double> (data[i])));
    }
}

template void OnePoleStage::process<float> (float* const*, int, int) noexcept;
template void OnePoleStage::process<double> (double* const*, int, int) noexcept;
