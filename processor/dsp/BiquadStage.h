#pragma once

#include <juce_core/juce_core.h>

/**
    Two-channel second-order filter stage of the audio path: one coefficient set
    (already divided by a0) for both channels and a direct-form-I history per
    channel. Arithmetic is double precision whatever the buffer's sample type.
*/
struct BiquadStage
{
    /** Direct-form-I history of one channel. */
    struct History
    {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

        /** True while every value is finite. */
        bool isFinite() const noexcept;
    };

    /** Coefficients, divided by a0. */
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;

    /** History per channel (0 = left, 1 = right). */
    History history[2];

    /** Audio EQ Cookbook high-pass in its bandwidth form, alpha = sn * sinh (k * w0 / sn),
        k being ln 2 / 2 times the bandwidth in octaves. Only corners at Nyquist are pulled below it. */
    void designHighPass (double frequency, double sampleRate, double k) noexcept;

    /** Filters one sample of the given channel (0 or 1). */
    double processSample (int channel, double x) noexcept
    {
        auto& h = history[channel];
        const double y = b0 * x + b1 * h.x1 + b2 * h.x2 - a1 * h.y1 - a2 * h.y2;
        h.x2 = h.x1;
        h.x1 = x;
        h.y2 = h.y1;
        h.y1 = y;
        return y;
    }

    /** Filters numSamples in place: channel 0, and channel 1 too unless numChannels is 1. */
    template <typename SampleType>
    void process (SampleType* const* channels, int numChannels, int numSamples) noexcept;

    /** Clears a channel's history when it is no longer finite, so that one bad input sample
        cannot silence that channel for good. Called once per block. */
    void restartIfNotFinite() noexcept;

    JUCE_LEAK_DETECTOR (BiquadStage)
};

/** Second-order low-pass at frequency with Q 0.75 whose magnitude follows the analogue
    prototype up to Nyquist (analog-matched design). Corners above the sample rate, where
    the design fails, are designed at the sample rate. */
void designMatchedLowPass (BiquadStage& stage, double frequency, double sampleRate) noexcept;
