#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

/** Helpers shared by the channel-tool tests: sine measurement and reference responses. */
namespace ChannelToolsTestSupport
{
    constexpr double pi = juce::MathConstants<double>::pi;

    inline double toDb (double gain) { return 20.0 * std::log10 (gain); }

    /** Amplitude and phase of frequency in signal[start, start + count), by projection; exact
        when count spans whole periods. */
    inline std::complex<double> projection (const std::vector<double>& signal, int start, int count,
                                            double frequency, double sampleRate)
    {
        double re = 0.0, im = 0.0;

        for (int i = 0; i < count; ++i)
        {
            const double phase = 2.0 * pi * frequency * (start + i) / sampleRate;
            re += signal[(size_t) (start + i)] * std::sin (phase);
            im += signal[(size_t) (start + i)] * std::cos (phase);
        }

        return { 2.0 * re / count, 2.0 * im / count };
    }

    /** Per-channel complex gains of a sine (amplitude 1 on the channels enabled in `drive`)
        pushed through `process` in blocks; the last `measureSamples` are measured. */
    template <typename SampleType>
    std::vector<std::complex<double>> measureSine (const std::function<void (juce::AudioBuffer<SampleType>&)>& process,
                                                   int numChannels, std::vector<bool> drive, double frequency,
                                                   double sampleRate, int totalSamples, int measureSamples,
                                                   int blockSize = 512)
    {
        std::vector<std::vector<double>> out ((size_t) numChannels, std::vector<double> ((size_t) totalSamples));
        juce::AudioBuffer<SampleType> buffer (numChannels, blockSize);

        for (int start = 0; start < totalSamples; start += blockSize)
        {
            const int n = juce::jmin (blockSize, totalSamples - start);
            buffer.setSize (numChannels, n, false, false, true);

            for (int ch = 0; ch < numChannels; ++ch)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (ch, i, drive[(size_t) ch] ? (SampleType) std::sin (2.0 * pi * frequency * (start + i) / sampleRate)
                                                                : SampleType (0));

            process (buffer);

            for (int ch = 0; ch < numChannels; ++ch)
                for (int i = 0; i < n; ++i)
                    out[(size_t) ch][(size_t) (start + i)] = (double) buffer.getSample (ch, i);
        }

        std::vector<std::complex<double>> gains;

        for (auto& channel : out)
            gains.push_back (projection (channel, totalSamples - measureSamples, measureSamples, frequency, sampleRate));

        return gains;
    }

    /** Discrete response of the integrator stage s += (x - s) k at angular frequency w. */
    inline std::complex<double> onePoleLowPass (double k, double w)
    {
        const std::complex<double> z1 = std::polar (1.0, -w);
        return k / (1.0 - (1.0 - k) * z1);
    }

    /** Integration step of a first-order corner. */
    inline double onePoleStep (double f, double fs) { return std::tan (2.0 * pi * f / (fs + 2.0 * pi * f)); }

    /** Bilinear (prewarped at the corner) response of the analogue high-pass s^2 / (s^2 + s/Q + 1),
        the Q following the cookbook bandwidth form. */
    inline std::complex<double> cookbookHighPass (double f0, double bandwidthOctaves, double fs, double f)
    {
        const double w0 = 2.0 * pi * f0 / fs;
        const double q = 1.0 / (2.0 * std::sinh (std::log (2.0) / 2.0 * bandwidthOctaves * w0 / std::sin (w0)));
        const double omega = std::tan (pi * f / fs) / std::tan (w0 / 2.0);
        const std::complex<double> s (0.0, omega);
        return s * s / (s * s + s / q + 1.0);
    }

    /** Response at f of the analog-matched second-order low-pass (Q 0.75) at f0, its
        coefficients taken step by step from the design's formulas. */
    inline std::complex<double> matchedLowPass (double f0, double fs, double f)
    {
        const double w0 = 2.0 * pi * f0 / fs;
        const double g1 = 2.0 / std::sqrt (std::pow (2.0 - std::pow (pi * std::sqrt (2.0) / w0, 2.0), 2.0)
                                           + std::pow (2.0 * pi / (0.75 * w0), 2.0));
        const double omega = std::tan (w0 / 6.0) * std::pow ((1.0125 - g1 * g1) / 0.0125, 0.25);
        const double wp = 2.0 * std::atan (omega);
        const double wz = 2.0 * std::atan (omega / std::sqrt (g1));
        auto prototype = [w0] (double w) { return 1.0 / std::sqrt (std::pow (1.0 - std::pow (w / w0, 2.0), 2.0)
                                                                   + std::pow (w / (0.75 * w0), 2.0)); };
        const double gp = prototype (wp), gz = prototype (wz);
        const double qp = std::sqrt (g1 * (gp * gp - gz * gz) / ((g1 + gz * gz) * std::pow (g1 - 1.0, 2.0)));
        const double qz2 = g1 * g1 * (gp * gp - gz * gz) / ((g1 + gp * gp) * gz * gz * std::pow (g1 - 1.0, 2.0));
        const double k = std::sqrt (g1) * omega / std::sqrt (qz2);

        const std::complex<double> z1 = std::polar (1.0, -2.0 * pi * f / fs);
        const double o2 = omega * omega;
        return ((g1 + o2 + k) + 2.0 * (o2 - g1) * z1 + (g1 + o2 - k) * z1 * z1)
             / ((o2 + omega / qp + 1.0) + 2.0 * (o2 - 1.0) * z1 + (o2 - omega / qp + 1.0) * z1 * z1);
    }

    /** Magnitude of the analogue second-order low-pass prototype with Q 0.75. */
    inline double analogueLowPass (double f0, double f)
    {
        const double x = f / f0;
        return 1.0 / std::sqrt ((1.0 - x * x) * (1.0 - x * x) + (x / 0.75) * (x / 0.75));
    }
}
