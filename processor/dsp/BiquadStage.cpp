/*
 * Designs and runs the two-channel biquad stages of the audio path. designHighPass is the cookbook
 * bandwidth-form high-pass. designMatchedLowPass fits a section to a Q 0.75 analogue low-pass,
 * matching the prototype's gain at Nyquist and at two further angles, wp and wz. process filters
 * up to two channels in place in double precision, sharing one coefficient set and keeping a
 * history per channel. restartIfNotFinite zeroes any channel history that has become non-finite
 * and leaves the coefficients alone.
 */
#include "processor/dsp/BiquadStage.h"
#include "processor/dsp/DesignAngle.h"

#include <cmath>

void BiquadStage::designHighPass (double frequency, double sampleRate, double k) noexcept
{
    // The cookbook maximum keeps the poles off the unit circle for corners at or above Nyquist.
    const double w0 = DesignAngle::of (frequency, sampleRate, DesignAngle::cookbookMaximum);
    const double sn = std::sin (w0);
    const double cs = std::cos (w0);
    const double alpha = DesignAngle::bandwidthAlpha (k, w0, sn);

    const double a0 = 1.0 + alpha;
    b0 = (1.0 + cs) / 2.0 / a0;
    b1 = -(1.0 + cs) / a0;
    b2 = b0;
    a1 = -2.0 * cs / a0;
    a2 = (1.0 - alpha) / a0;
}

void designMatchedLowPass (BiquadStage& stage, double frequency, double sampleRate) noexcept
{
    constexpr double q = 0.75;
    constexpr double pi = juce::MathConstants<double>::pi;

    // This design may take angles up to 2 pi (a corner at the sample rate), far beyond the
    // cookbook limit.
    const double w0 = DesignAngle::of (frequency, sampleRate, DesignAngle::matchedMaximum);

    // analogue prototype's gain at Nyquist (4.44... = pi * sqrt 2)
    const double t = 4.442882938158366 / w0;
    const double re = 2.0 - t * t;
    // re and im are twice the real and imaginary parts of the prototype's denominator at w = pi,
    // so g1 equals prototypeGain (pi).
    const double im = 2.0 * pi / (q * w0);
    const double g1 = 2.0 / std::sqrt (re * re + im * im);
    const double g1sq = g1 * g1;

    // resonance of Q 0.75 sits at w0 / 3 with squared peak gain 1.0125
    const double omega = std::tan (w0 * 0.5 * 0.3333333333333334)
                         * std::pow ((1.0125 - g1sq) / 0.012499999999999956, 0.25);
    const double omegaSq = omega * omega;

    // The pole and zero angles map omega and omega / sqrt(g1) through 2 atan, the same warping the
    // bilinear form below uses.
    const double wp = 2.0 * std::atan (omega);
    const double wz = 2.0 * std::atan (omega / std::sqrt (g1));

    // Magnitude of the analogue prototype at angle w. It is 1 at w = 0 and 1 / q at w = w0.
    auto prototypeGain = [w0, q] (double w)
    {
        const double r = w / w0;
        const double a = 1.0 - r * r;
        const double b = w / (q * w0);
        return 1.0 / std::sqrt (a * a + b * b);
    };

    const double gp = prototypeGain (wp);
    const double gz = prototypeGain (wz);
    const double gpSq = gp * gp;
    const double gzSq = gz * gz;
    const double g1m1Sq = (g1 - 1.0) * (g1 - 1.0);

    const double qp = std::sqrt (g1 * (gpSq - gzSq) / ((g1 + gzSq) * g1m1Sq));
    const double qz2 = g1sq * (gpSq - gzSq) / ((g1 + gpSq) * gzSq * g1m1Sq);
    // k is the numerator's s coefficient, built from the zero's Q (qz2 is its square).
    const double k = std::sqrt (g1) * omega / std::sqrt (qz2);

    // Bilinear-transformed section, with every coefficient divided by a0 as the stage requires.
    const double a0 = omegaSq + omega / qp + 1.0;
    stage.b0 = (g1 + omegaSq + k) / a0;
    stage.b1 = 2.0 * (omegaSq - g1) / a0;
    stage.b2 = (g1 + omegaSq - k) / a0;
    stage.a1 = 2.0 * (omegaSq - 1.0) / a0;
    stage.a2 = (omegaSq - omega / qp + 1.0) / a0;
}

template <typename SampleType>
void BiquadStage::process (SampleType* const* channels, int numChannels, int numSamples) noexcept
{
    // history has two entries, so at most two channels run. A numChannels of 1 runs channel 0
    // only, and 0 runs nothing.
    const int channelsToRun = juce::jmin (numChannels, 2);

    for (int ch = 0; ch < channelsToRun; ++ch)
    {
        auto* data = channels[ch];
        // a local copy keeps the history in registers (the buffer may alias it for the compiler)
        auto h = history[ch];

        for (int i = 0; i < numSamples; ++i)
        {
            const double x = static_cast<double> (data[i]);
            const double y = b0 * x + b1 * h.x1 + b2 * h.x2 - a1 * h.y1 - a2 * h.y2;
            h.x2 = h.x1;
            h.x1 = x;
            h.y2 = h.y1;
            h.y1 = y;
            data[i] = static_cast<SampleType> (y);
        }

        // The history is written back once per channel, after the whole block.
        history[ch] = h;
    }
}

bool BiquadStage::History::isFinite() const noexcept
{
    return std::isfinite (x1) && std::isfinite (x2) && std::isfinite (y1) && std::isfinite (y2);
}

void BiquadStage::restartIfNotFinite() noexcept
{
    // Only the histories are reset; the coefficients stay, so a restarted channel goes on
    // filtering at once.
    for (auto& h : history)
        if (! h.isFinite())
            h = {};
}

// Explicit instantiations, because process is defined in this file rather than in the header.
template void BiquadStage::process<float> (float* const*, int, int) noexcept;
template void BiquadStage::process<double> (double* const*, int, int) noexcept;
