/*
 * Runs the dynamic EQ band. prepareBlock takes the detecting or listening row of the type table,
 * designs the side-chain band, and derives threshold, ratio and time coefficients from depth.
 * process sends each sample through the mono or the stereo detector. The detector filters the
 * input through the band, follows its peak envelope and turns the level above threshold into a
 * gain of at most 1, which it smooths. The output is then the band alone (listen), the input with
 * the band scaled (types 1 to 3), or a peaking filter at that gain (type 0). processBlock adds the
 * type-change dip around these steps.
 */
#include "processor/dsp/DynEqState.h"
#include "processor/dsp/DesignAngle.h"
#include "processor/dsp/TypeChangeDip.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr double halfLn2 = 0.34657359027997264;

    struct BandDesign
    {
        int mode;
        double frequencyFactor;
        double bandwidth;
    };

    struct TypeRow
    {
        BandDesign detecting;   // band while not listening
        BandDesign listening;   // band while listening
    };

    // Indexed by the type, which prepareBlock clamps to 0..3. frequencyFactor scales the user
    // frequency: "LPF" detects with a high-pass at 0.6 f.
    constexpr TypeRow typeTable[4] =
    {
        { { DynEqState::bandPassMode,  1.0, 0.25 }, { DynEqState::bandPassMode,  1.0, 0.7 } },  // "BPF narrow"
        { { DynEqState::bandPassMode,  1.0, 1.0 },  { DynEqState::bandPassMode,  1.0, 0.7 } },  // "BPF wide"
        { { DynEqState::lowPassMode,   0.5, 3.0 },  { DynEqState::highPassMode,  0.5, 2.4 } },  // "HPF"
        { { DynEqState::highPassMode,  0.6, 3.0 },  { DynEqState::lowPassMode,   1.0, 2.0 } },  // "LPF"
    };

    double bandOutput (const DynEqState& s, DynEqChannel& c, double x, double y) noexcept
    {
        if (s.listen)
            return y;

        // This removes the band and adds it back scaled. A gain of 1 returns x unchanged, and 0.5
        // halves the band.
        if (s.type != DynEqState::bpfNarrow)
            return x - y + c.smoothedGain * y;

        // The amplitude is floored at 0.0625 (about -24 dB) so that alpha / amp in the peaking
        // design stays bounded.
        return c.processPeaking (x, std::max (0.0625, c.smoothedGain), s.peakCos, s.peakAlpha);
    }

    void smoothGain (const DynEqState& s, DynEqChannel& c, double target) noexcept
    {
        // The smoother moves slowly when the gain rises and uses the 1 ms attack when it falls or
        // holds.
        const double k = target > c.smoothedGain ? s.gainRelease : s.gainAttack;
        c.smoothedGain = (c.smoothedGain - target) * k + target;
    }

    double followEnvelope (const DynEqState& s, DynEqChannel& c, double y) noexcept
    {
        const double e = std::abs (y);
        // The envelope follows rises instantly (k = 0 sets it to e) and decays with the 50 ms
        // release.
        const double k = e > c.envelope ? 0.0 : s.envelopeRelease;
        c.envelope = (c.envelope - e) * k + e;
        return c.envelope;
    }

    // the stereo detector's level and gain maths run in single precision
    double targetGainSingle (const DynEqState& s, double envelope) noexcept
    {
        // The natural log times 20 / ln 10 gives the level in dB. A zero envelope gives minus
        // infinity and NaN gives NaN; both fail the test below and return unity.
        const float levelDb = 8.68588924407959f * std::log (static_cast<float> (envelope));

        if (! (static_cast<double> (levelDb) > s.thresholdDb))
            return 1.0;

        // gainSlope is negative, so scaled is at most 0 dB. Example: at depth 1 the threshold is
        // -40 dB and the slope -0.952, so a -20 dB level gives -19.05 dB, a gain of about 0.112.
        const auto scaled = static_cast<float> ((static_cast<double> (levelDb) - s.thresholdDb) * s.gainSlope);
        return std::min (static_cast<double> (std::exp (scaled * 0.115129255f)), 1.0);
    }
}

void designDynEqBand (BiquadStage& stage, int mode, double frequency, double sampleRate, double bandwidthOctaves) noexcept
{
    const double w0 = DesignAngle::of (frequency, sampleRate, DesignAngle::cookbookMaximum);
    const double sn = std::sin (w0);
    const double cs = std::cos (w0);
    const double alpha = DesignAngle::bandwidthAlpha (halfLn2 * bandwidthOctaves, w0, sn);

    double b0, b1, b2;

    switch (mode)
    {
        case DynEqState::lowPassMode:   b0 = (1.0 - cs) / 2.0; b1 = 1.0 - cs;    b2 = (1.0 - cs) / 2.0; break;
        case DynEqState::highPassMode:  b0 = (1.0 + cs) / 2.0; b1 = -(1.0 + cs); b2 = (1.0 + cs) / 2.0; break;
        // Any mode other than 0 or 1 falls through to the band-pass, whose peak gain equals Q
        // (constant skirt gain).
        default:                        b0 = sn / 2.0;         b1 = 0.0;         b2 = -sn / 2.0;        break;
    }

    // All three modes share the same denominator; only the numerators differ.
    const double a0 = 1.0 + alpha;
    stage.b0 = b0 / a0;
    stage.b1 = b1 / a0;
    stage.b2 = b2 / a0;
    stage.a1 = -2.0 * cs / a0;
    stage.a2 = (1.0 - alpha) / a0;
}

double dynEqDetectorMono (DynEqState& s, double x) noexcept
{
    auto& c = s.channel[0];
    const double y = s.band.processSample (0, x);
    const double envelope = followEnvelope (s, c, y);

    const double levelDb = 8.685889638065037 * std::log (envelope);
    // u is the gain in natural-log units (dB over threshold times the slope times ln 10 / 20), so
    // exp (u) is the linear gain. Levels at or below the threshold give u = 0 and unity gain.
    const double u = levelDb > s.thresholdDb ? (levelDb - s.thresholdDb) * s.gainSlope * 0.1151292546497 : 0.0;

    smoothGain (s, c, std::min (std::exp (u), 1.0));
    // In mono the published gain is the single channel's smoothed gain.
    s.gain = c.smoothedGain;
    return bandOutput (s, c, x, y);
}

void dynEqDetectorStereo (DynEqState& s, double& left, double& right) noexcept
{
    double* samples[2] = { &left, &right };

    for (int ch = 0; ch < 2; ++ch)
    {
        auto& c = s.channel[ch];
        const double x = *samples[ch];
        // Both channels share the band's coefficients but each has its own history, envelope and
        // smoothed gain.
        const double y = s.band.processSample (ch, x);
        smoothGain (s, c, targetGainSingle (s, followEnvelope (s, c, y)));
        *samples[ch] = bandOutput (s, c, x, y);
    }

    // The published stereo gain is the deeper of the two cuts.
    s.gain = std::min (s.channel[0].smoothedGain, s.channel[1].smoothedGain);
}

void DynEqState::prepareBlock (int newType, bool shouldListen, float depthPercent, float frequency, double hostRate) noexcept
{
    // Only the stored type is clamped. processBlock compares the raw newType with lastType.
    const int t = juce::jlimit (0, 3, newType);
    // Rounding the rate through float makes every coefficient below use the single-precision rate.
    const double fs = static_cast<double> (static_cast<float> (hostRate));

    type = static_cast<std::uint8_t> (t);
    listen = shouldListen;
    // Depth in percent becomes 0..1. The factor is 0.01f widened, not the double 0.01.
    depth = static_cast<double> (depthPercent) * static_cast<double> (0.01f);

    const auto& design = listen ? typeTable[t].listening : typeTable[t].detecting;
    const double f = static_cast<double> (frequency) * design.frequencyFactor;
    const double w0 = DesignAngle::of (f, fs, DesignAngle::cookbookMaximum);

    // Time constants: 50 ms envelope release and 1 ms gain attack. Gain release runs from 80 ms at
    // depth 0 to 600 ms at depth 1; depth 0.5 gives 340 ms.
    envelopeRelease = std::exp (-1.0 / (0.05 * fs));
    gainRelease = std::exp (-1.0 / ((depth * 520.0 + 80.0) * 0.001 * fs));
    gainAttack = std::exp (-1.0 / (0.001 * fs));

    designDynEqBand (band, design.mode, f, fs, design.bandwidth);
    const double sn = std::sin (w0);
    peakCos = std::cos (w0);
    // The peaking filter of type 0 uses the same angle and bandwidth as the band design.
    peakAlpha = DesignAngle::bandwidthAlpha (halfLn2 * design.bandwidth, w0, sn);

    // The threshold runs from 0 to -40 dB and the ratio from 2 to 21 over depth 0..1, so gainSlope
    // runs from -0.5 to about -0.952.
    thresholdDb = depth * -40.0;
    gainSlope = 1.0 / (depth * 19.0 + 2.0) - 1.0;
}

template <typename SampleType>
void DynEqState::process (SampleType* const* channels, bool stereo, int numSamples) noexcept
{
    auto* left = channels[0];

    // Mono touches channel 0 only.
    if (! stereo)
    {
        for (int i = 0; i < numSamples; ++i)
            left[i] = static_cast<SampleType> (dynEqDetectorMono (*this, static_cast<double> (left[i])));
    }
    else
    {
        auto* right = channels[1];

        for (int i = 0; i < numSamples; ++i)
        {
            double l = static_cast<double> (left[i]);
            double r = static_cast<double> (right[i]);
            dynEqDetectorStereo (*this, l, r);
            left[i] = static_cast<SampleType> (l);
            right[i] = static_cast<SampleType> (r);
        }
    }

    // The finiteness check runs once per block, after every sample has been processed.
    restartIfNotFinite (stereo);
}

void DynEqState::restartIfNotFinite (bool stereo) noexcept
{
    bool restarted = false;

    for (int ch = 0; ch < (stereo ? 2 : 1); ++ch)
    {
        if (band.history[ch].isFinite() && channel[ch].isFinite())
            continue;

        band.history[ch] = {};
        // A fresh channel has a zero envelope, unity gain and a cleared peaking section, as a
        // newly created band has.
        channel[ch] = DynEqChannel();
        restarted = true;
    }

    if (restarted)
        gain = stereo ? std::min (channel[0].smoothedGain, channel[1].smoothedGain) : channel[0].smoothedGain;
}

template <typename SampleType>
void DynEqState::processBlock (juce::AudioBuffer<SampleType>& buffer, bool stereo, int newType, bool shouldListen,
                               float depthPercent, float frequency, double hostRate, int& lastType) noexcept
{
    const int numSamples = buffer.getNumSamples();
    const bool typeChanged = newType != lastType;

    if (typeChanged)
        TypeChangeDip::fadeOut (buffer, numSamples);

    prepareBlock (newType, shouldListen, depthPercent, frequency, hostRate);
    // Stereo runs only when the buffer really has a second channel; otherwise only channel 0 is
    // processed.
    process (buffer.getArrayOfWritePointers(), stereo && buffer.getNumChannels() > 1, numSamples);

    if (typeChanged)
    {
        TypeChangeDip::fadeIn (buffer, numSamples);
        // lastType takes the new type after the fade-in, so only the first block after a change is
        // dipped.
        lastType = newType;
    }
}

// Explicit instantiations for float and double buffers.
template void DynEqState::process<float> (float* const*, bool, int) noexcept;
template void DynEqState::process<double> (double* const*, bool, int) noexcept;
template void DynEqState::processBlock<float> (juce::AudioBuffer<float>&, bool, int, bool, float, float, double, int&) noexcept;
template void DynEqState::processBlock<double> (juce::AudioBuffer<double>&, bool, int, bool, float, float, double, int&) noexcept;
