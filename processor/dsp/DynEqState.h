#pragma once

#include "processor/dsp/BiquadStage.h"
#include "processor/dsp/DynEqChannel.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>

/**
    The dynamic EQ band: a side-chain band filter, a peak detector in dB, a
    threshold and ratio set by one depth control, and a smoothed gain applied to
    the band only. Types: 0 "BPF narrow", 1 "BPF wide", 2 "HPF", 3 "LPF".
*/
struct DynEqState
{
    /** Band types of "DynEqType". */
    enum Type : int { bpfNarrow = 0, bpfWide, hpf, lpf };

    /** Design modes of designDynEqBand. */
    enum Mode : int { lowPassMode = 0, highPassMode = 1, bandPassMode = 2 };

    std::uint8_t type = 0;        ///< the block's type index 0..3
    bool listen = false;          ///< the output is the side-chain band itself
    double depth = 0.0;           ///< "DynEqDepth" * 0.01, 0..1
    double thresholdDb = 0.0;     ///< -40 * depth
    double gainSlope = 0.0;       ///< 1 / R - 1 for the ratio R = 19 * depth + 2
    double gain = 1.0;            ///< published gain: the channel's (mono) or the smaller of both (stereo)
    BiquadStage band;             ///< side-chain band filter, history per channel
    double peakCos = 0.0;         ///< cos w0 of the band (type 0 peaking filter)
    double peakAlpha = 0.0;       ///< alpha of the band (type 0 peaking filter)
    double envelopeRelease = 0.0; ///< detector release coefficient
    double gainRelease = 0.0;     ///< coefficient while the gain rises
    double gainAttack = 0.0;      ///< coefficient while the gain falls or holds
    DynEqChannel channel[2];      ///< per-channel detector and gain (0 = left, 1 = right)

    /** Block set-up: stores type, listen and depth and designs the band and the
        detector coefficients. hostRate is rounded to single precision here. */
    void prepareBlock (int newType, bool shouldListen, float depthPercent, float frequency, double hostRate) noexcept;

    /** Runs every sample of channel 0 (mono) or of both channels (stereo) through the detector. */
    template <typename SampleType>
    void process (SampleType* const* channels, bool stereo, int numSamples) noexcept;

    /** Restarts a channel whose band history, detector or gain is no longer finite as a new band
        holds it (histories and detector at zero, gain at unity), and publishes the gain again.
        One bad input sample thus spoils one block only. Called once per block. */
    void restartIfNotFinite (bool stereo) noexcept;

    /** One block of the band: the type-change dip against lastType (which takes the new type),
        the set-up and the detector pass. */
    template <typename SampleType>
    void processBlock (juce::AudioBuffer<SampleType>& buffer, bool stereo, int newType, bool shouldListen,
                       float depthPercent, float frequency, double hostRate, int& lastType) noexcept;

    JUCE_LEAK_DETECTOR (DynEqState)
};

/** Audio EQ Cookbook band design (bandwidth form, bandwidthOctaves): mode 0 low-pass,
    1 high-pass, 2 band-pass with constant skirt gain. Only frequencies at Nyquist are pulled below it. */
void designDynEqBand (BiquadStage& stage, int mode, double frequency, double sampleRate, double bandwidthOctaves) noexcept;

/** One sample of the left channel through the band (double-precision detector); returns the output. */
double dynEqDetectorMono (DynEqState& state, double x) noexcept;

/** One sample pair through the band (single-precision level and gain maths), in place. */
void dynEqDetectorStereo (DynEqState& state, double& left, double& right) noexcept;
