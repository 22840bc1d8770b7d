#pragma once

#include <juce_core/juce_core.h>
#include <cstdint>

/**
    Two-channel first-order filter stage of the audio path: one integration step
    shared by both channels, an integrator per channel, and a mode that picks the
    low-pass (integrator) or high-pass (input minus integrator) output.
    Arithmetic is double precision whatever the buffer's sample type.
*/
struct OnePoleStage
{
    /** Output selection. */
    enum Mode : std::uint8_t { lowPass = 0, highPass = 1 };

    /** 0 = low-pass, 1 = high-pass. */
    std::uint8_t mode = lowPass;

    /** Integrator per channel (0 = left, 1 = right). */
    double state[2] {};

    /** Integration step k. */
    double coefficient = 0.0;

    /** Integration step for a corner at frequency: tan (1 / (fs / (2 pi f) + 1)). */
    static double coefficientFor (double frequency, double sampleRate) noexcept;

    /** Sets the mode and the integration step for a corner at frequency. */
    void design (Mode newMode, double frequency, double sampleRate) noexcept;

    /** Filters one sample of the given channel (0 or 1). */
    double processSample (int channel, double x) noexcept
    {
        auto& s = state[channel];
        s = s + (x - s) * coefficient;
        return mode == highPass ? x - s : s;
    }

    /** Filters numSamples in place: channel 0, and channel 1 too unless numChannels is 1. */
    template <typename SampleType>
    void process (SampleType* const* channels, int numChannels, int numSamples) noexcept;

    /** Sets a channel's integrator back to zero when it is no longer finite, so that one bad
        input sample cannot silence that channel for good. Called once per block. */
    void restartIfNotFinite() noexcept;

    JUCE_LEAK_DETECTOR (OnePoleStage)
};
