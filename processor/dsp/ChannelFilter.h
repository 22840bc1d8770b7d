#pragma once

#include "processor/dsp/BiquadStage.h"
#include "processor/dsp/OnePoleStage.h"

#include <juce_audio_basics/juce_audio_basics.h>

/**
    The high-pass or the low-pass channel filter with its five slopes
    ("OFF", "6dB", "12dB", "18dB", "24dB"), built from a first-order stage and two
    biquad stages. The 6 and 18 dB slopes share the first-order stage, the 12, 18
    and 24 dB slopes share the first biquad; no state is ever reset.
*/
struct ChannelFilter
{
    /** Which of the two channel filters this is. */
    enum Kind : std::uint8_t { highPass = 0, lowPass = 1 };

    /** Slope indices of the "FilterHPFtype" / "FilterLPFtype" choices. */
    enum Slope : int { off = 0, slope6dB, slope12dB, slope18dB, slope24dB };

    explicit ChannelFilter (Kind k) noexcept : kind (k) {}

    /** High-pass or low-pass. */
    Kind kind;

    /** 6 dB slope, and the third-order part of the 18 dB slope. */
    OnePoleStage onePole;

    /** 12 dB slope, first stage of the 18 and 24 dB slopes. */
    BiquadStage biquad1;

    /** Second stage of the 24 dB slope. */
    BiquadStage biquad2;

    /** Designs the stages of a slope at frequency. hostRate is the host's rate (biquads),
        singleRate the rate rounded to single precision and widened (first-order stage). */
    void design (int slope, float frequency, double hostRate, double singleRate) noexcept;

    /** Runs the stages of a slope over numSamples, channel 1 only when numChannels is not 1. */
    template <typename SampleType>
    void run (int slope, SampleType* const* channels, int numChannels, int numSamples) noexcept;

    /** One block of the filter: the type-change dip against lastSlope (which takes the
        new slope), and design and run of the current slope. */
    template <typename SampleType>
    void process (juce::AudioBuffer<SampleType>& buffer, int numChannels, int slope, float frequency,
                  double hostRate, double singleRate, int& lastSlope) noexcept;

    JUCE_LEAK_DETECTOR (ChannelFilter)
};
