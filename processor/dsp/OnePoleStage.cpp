/*
 * Runs the audio path's one-pole stage. design stores the mode and step, process filters up to two
 * channels in place and carries each integrator in state across blocks, and restartIfNotFinite
 * zeroes an integrator that went non-finite.
 */
#include "processor/dsp/OnePoleStage.h"

#include <cmath>

// Worked: 1000 Hz at 48000 Hz gives 1 / (7.639 + 1) = 0.1158, whose tangent is about 0.1163.
double OnePoleStage::coefficientFor (double frequency, double sampleRate) noexcept
{
    // the argument stays below 1 for any corner, so the step stays below tan 1 < 2: always stable
    return std::tan (1.0 / (sampleRate / (juce::MathConstants<double>::twoPi * frequency) + 1.0));
}

void OnePoleStage::design (Mode newMode, double frequency, double sampleRate) noexcept
{
    mode = newMode;
    coefficient = coefficientFor (frequency, sampleRate);
}

template <typename SampleType>
void OnePoleStage::process (SampleType* const* channels, int numChannels, int numSamples) noexcept
{
    // Channels beyond the second are left untouched.
    const int channelsToRun = juce::jmin (numChannels, 2);

    for (int ch = 0; ch < channelsToRun; ++ch)
    {
        auto* data = channels[ch];
        const double k = coefficient;
        const bool highPassOutput = mode == highPass;
        double s = state[ch];   // in a register: the buffer may alias it for the compiler

        for (int i = 0; i < numSamples; ++i)
        {
            const double x = static_cast<double> (data[i]);
            s = s + (x - s) * k;
            data[i] = static_cast<SampleType> (highPassOutput ? x - s : s);
        }

        state[ch] = s;
    }
}

void OnePoleStage::restartIfNotFinite() noexcept
{
    for (auto& s : state)
        if (! std::isfinite (s))
            s = 0.0;
}

// Explicit instantiations, since the template body lives only in this file.
template void OnePoleStage::process<float> (float* const*, int, int) noexcept;
template void OnePoleStage::process<double> (double* const*, int, int) noexcept;
