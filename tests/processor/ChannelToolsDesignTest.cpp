#include <gtest/gtest.h>

#include "processor/dsp/ChannelFilter.h"
#include "processor/dsp/DynEqState.h"
#include "processor/dsp/MonoMaker.h"
#include "processor/dsp/TypeChangeDip.h"

#include <complex>

namespace
{
    /** Largest pole radius of 1 + a1 z^-1 + a2 z^-2, or infinity for non-finite coefficients. */
    double poleRadius (double a1, double a2)
    {
        if (! std::isfinite (a1) || ! std::isfinite (a2))
            return std::numeric_limits<double>::infinity();

        const std::complex<double> root = std::sqrt (std::complex<double> (a1 * a1 - 4.0 * a2, 0.0));
        return std::max (std::abs ((-a1 + root) / 2.0), std::abs ((-a1 - root) / 2.0));
    }

    bool finiteStage (const BiquadStage& s)
    {
        return std::isfinite (s.b0) && std::isfinite (s.b1) && std::isfinite (s.b2) && poleRadius (s.a1, s.a2) < 1.0 - 1.0e-9;
    }

    bool stableOnePole (const OnePoleStage& s)
    {
        return std::isfinite (s.coefficient) && std::abs (1.0 - s.coefficient) < 1.0;
    }

    constexpr double rates[] = { 8000.0, 11025.0, 16000.0, 22050.0, 32000.0, 44100.0, 48000.0 };
}

// Every design, including the derived second-stage frequencies, stays stable wherever its
// frequency would reach Nyquist.
TEST (ChannelToolsDesign, EveryDesignIsStableAtEverySampleRate)
{
    for (const double fs : rates)
    {
        const double single = (double) (float) fs;

        for (const float f : { 5.0f, 1000.0f, 3600.0f })
            for (int slope = 1; slope <= 4; ++slope)
            {
                ChannelFilter hpf (ChannelFilter::highPass);
                hpf.design (slope, f, fs, single);
                EXPECT_TRUE (stableOnePole (hpf.onePole) || slope == 2 || slope == 4) << fs << " hpf " << slope << " " << f;
                EXPECT_TRUE (slope == 1 || slope == 3 || finiteStage (hpf.biquad1)) << fs << " hpf " << slope << " " << f;
                EXPECT_TRUE (slope != 4 || finiteStage (hpf.biquad2)) << fs << " hpf " << slope << " " << f;
            }

        for (const float f : { 600.0f, 8000.0f, 20000.0f, 24000.0f })
            for (int slope = 1; slope <= 4; ++slope)
            {
                ChannelFilter lpf (ChannelFilter::lowPass);
                lpf.design (slope, f, fs, single);
                EXPECT_TRUE (stableOnePole (lpf.onePole) || slope == 2 || slope == 4) << fs << " lpf " << slope << " " << f;
                EXPECT_TRUE (slope == 1 || slope == 3 || finiteStage (lpf.biquad1)) << fs << " lpf " << slope << " " << f;
                EXPECT_TRUE (slope != 4 || finiteStage (lpf.biquad2)) << fs << " lpf " << slope << " " << f;
            }

        for (const float f : { 20.0f, 2400.0f, 12000.0f })
            for (int type = 0; type < 4; ++type)
                for (const bool listen : { false, true })
                {
                    DynEqState band;
                    band.prepareBlock (type, listen, 100.0f, f, fs);
                    EXPECT_TRUE (finiteStage (band.band)) << fs << " band " << type << " " << listen << " " << f;

                    for (const double amp : { 0.0625, 1.0 })
                    {
                        const double a0 = 1.0 + band.peakAlpha / amp;
                        EXPECT_LT (poleRadius (-2.0 * band.peakCos / a0, (1.0 - band.peakAlpha / amp) / a0), 1.0 - 1.0e-9)
                            << fs << " peaking " << f;
                    }
                }

        for (const float f : { 20.0f, 80.0f, 20000.0f })
        {
            MonoMaker maker;
            maker.prepareBlock (f, 100.0f, fs);
            EXPECT_TRUE (finiteStage (maker.split)) << fs << " mono maker " << f;
        }
    }
}

TEST (ChannelToolsDesign, QuietSignalPassesUnchangedThroughABandDesignedNearNyquist)
{
    // At 8 kHz a 12 kHz "HPF" band is designed below Nyquist; with unity gain it is transparent.
    DynEqState band;
    juce::AudioBuffer<double> buffer (2, 4000);

    for (int i = 0; i < 4000; ++i)
    {
        buffer.setSample (0, i, std::sin (i * 0.3) * 1.0e-4);
        buffer.setSample (1, i, std::sin (i * 2.9) * 1.0e-4);
    }

    const auto original = buffer;
    int lastType = DynEqState::hpf;
    band.processBlock (buffer, true, DynEqState::hpf, false, 100.0f, 12000.0f, 8000.0, lastType);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4000; ++i)
            ASSERT_NEAR (buffer.getSample (ch, i), original.getSample (ch, i), 1.0e-12);
}
