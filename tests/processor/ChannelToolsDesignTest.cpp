/*
 * Checks the channel tools' coefficient designs without running audio, then checks measured sine
 * gains against reference formulas. Small helpers turn a stage's coefficients into a pole radius
 * and a complex response on the unit circle. Stability and magnitude can then be judged straight
 * from ChannelFilter, DynEqState and MonoMaker after their design or prepareBlock calls. The
 * parameterized suites repeat each check over a list of sample rates, naming each instance after
 * its rate. The last test runs a DynEqState band set above Nyquist and requires a quiet signal to
 * come out unchanged.
 */
#include <gtest/gtest.h>

#include "processor/dsp/ChannelFilter.h"
#include "processor/dsp/DynEqState.h"
#include "processor/dsp/MonoMaker.h"
#include "processor/dsp/TypeChangeDip.h"

#include "tests/processor/ChannelToolsTestSupport.h"

#include <complex>
#include <string>
#include <vector>

namespace
{
    /** Largest pole radius of 1 + a1 z^-1 + a2 z^-2, or infinity for non-finite coefficients. */
    double poleRadius (double a1, double a2)
    {
        // A non-finite coefficient reports an infinite radius, so the stage fails the stability
        // check instead of feeding NaN into the root formula.
        if (! std::isfinite (a1) || ! std::isfinite (a2))
            return std::numeric_limits<double>::infinity();

        // The poles are the roots of z^2 + a1 z + a2, and the complex square root keeps conjugate
        // pairs. E.g. a1 = 0, a2 = 0.81 gives a root of 1.8i, poles at plus and minus 0.9i and a
        // radius of 0.9.
        const std::complex<double> root = std::sqrt (std::complex<double> (a1 * a1 - 4.0 * a2, 0.0));
        return std::max (std::abs ((-a1 + root) / 2.0), std::abs ((-a1 - root) / 2.0));
    }

    bool finiteStage (const BiquadStage& s)
    {
        // The denominator is taken as normalised (a0 = 1), and the 1e-9 margin rejects poles that
        // sit on the unit circle up to rounding.
        return std::isfinite (s.b0) && std::isfinite (s.b1) && std::isfinite (s.b2) && poleRadius (s.a1, s.a2) < 1.0 - 1.0e-9;
    }

    bool stableOnePole (const OnePoleStage& s)
    {
        // The test treats 1 - coefficient as the single pole, so the check passes only for
        // coefficients strictly between 0 and 2. A coefficient of 1 puts the pole at the origin.
        return std::isfinite (s.coefficient) && std::abs (1.0 - s.coefficient) < 1.0;
    }

    /** Response of a designed biquad stage at the angle w. */
    std::complex<double> response (const BiquadStage& s, double w)
    {
        // z1 is z^-1 = e^(-jw), with w in radians per sample: 0 is DC and pi is Nyquist.
        const std::complex<double> z1 = std::polar (1.0, -w);
        return (s.b0 + s.b1 * z1 + s.b2 * z1 * z1) / (1.0 + s.a1 * z1 + s.a2 * z1 * z1);
    }

    /** Response of a designed first-order stage at the angle w, in its mode. */
    std::complex<double> response (const OnePoleStage& s, double w)
    {
        const auto lowPass = ChannelToolsTestSupport::onePoleLowPass (s.coefficient, w);
        // The high-pass mode is modelled as the complement of the low-pass at the same
        // coefficient, so at DC it gives 0 where the low-pass gives 1.
        return s.mode == OnePoleStage::highPass ? 1.0 - lowPass : lowPass;
    }

    /** Response of the stages a slope runs, at the angle w. */
    std::complex<double> response (const ChannelFilter& filter, int slope, double w)
    {
        // Follows the stage chain each slope runs: the one-pole alone, the first biquad alone, the
        // first biquad with the one-pole, or both biquads. Any other slope passes audio unchanged.
        switch (slope)
        {
            case ChannelFilter::slope6dB:   return response (filter.onePole, w);
            case ChannelFilter::slope12dB:  return response (filter.biquad1, w);
            case ChannelFilter::slope18dB:  return response (filter.biquad1, w) * response (filter.onePole, w);
            case ChannelFilter::slope24dB:  return response (filter.biquad1, w) * response (filter.biquad2, w);
            default:                        return 1.0;
        }
    }

    std::string rateName (const testing::TestParamInfo<double>& info)
    {
        // E.g. 44100.0 becomes "At44100Hz". The cast drops any fraction, and none of the listed
        // rates has one.
        return "At" + std::to_string ((int) info.param) + "Hz";
    }
}

// Every design, including the derived second-stage frequencies, stays stable wherever its
// frequency would reach Nyquist, and stays a low-pass or high-pass: unity (or zero) gain at
// DC and no gain anywhere that a stable design of these shapes could not have.
class ChannelToolsStability : public testing::TestWithParam<double> {};

TEST_P (ChannelToolsStability, EveryDesignIsStableWithABoundedMagnitude)
{
    const double fs = GetParam();
    // The design takes the rate as double and as a float-rounded copy. Every listed rate is an
    // integer below 2^24, so both carry the same value here.
    const double single = (double) (float) fs;

    const auto checkFilter = [&] (ChannelFilter::Kind kind, float f, int slope)
    {
        ChannelFilter filter (kind);
        filter.design (slope, f, fs, single);
        const char* name = kind == ChannelFilter::highPass ? " hpf " : " lpf ";
        // These flags follow the chain in response(): slopes 1 and 3 use the one-pole, 2 and up
        // use the first biquad, and only 4 uses the second biquad. Unused stages are therefore not
        // held to the stability rule.
        const bool usesOnePole = slope == 1 || slope == 3;
        const bool usesBiquad1 = slope >= 2;

        EXPECT_TRUE (! usesOnePole || stableOnePole (filter.onePole)) << fs << name << slope << " " << f;
        EXPECT_TRUE (! usesBiquad1 || finiteStage (filter.biquad1)) << fs << name << slope << " " << f;
        EXPECT_TRUE (slope != 4 || finiteStage (filter.biquad2)) << fs << name << slope << " " << f;

        const double dcGain = std::abs (response (filter, slope, 0.0));
        EXPECT_NEAR (dcGain, kind == ChannelFilter::highPass ? 0.0 : 1.0, 1.0e-9) << fs << name << slope << " " << f;

        double largest = 0.0;
        // Samples 400 angles from pi/400 up to pi itself, so the Nyquist point is included and DC,
        // checked above, is not.
        for (int i = 1; i <= 400; ++i)
            largest = std::max (largest, std::abs (response (filter, slope, ChannelToolsTestSupport::pi * i / 400.0)));

        // a first-order low-pass above Nyquist lifts the top by at most tan 1 / (2 - tan 1)
        EXPECT_LT (largest, 3.6) << fs << name << slope << " " << f;
    };

    for (int slope = 1; slope <= 4; ++slope)
    {
        // At 8 kHz every low-pass corner from 8000 Hz up lies at or above the 4000 Hz Nyquist.
        for (const float f : { 5.0f, 1000.0f, 3600.0f })
            checkFilter (ChannelFilter::highPass, f, slope);

        for (const float f : { 600.0f, 8000.0f, 20000.0f, 24000.0f })
            checkFilter (ChannelFilter::lowPass, f, slope);
    }

    // Every band type, with and without listen, is designed at 20 Hz, 2400 Hz and 12000 Hz. 12000
    // Hz lies above Nyquist at every rate up to 22050 Hz.
    for (const float f : { 20.0f, 2400.0f, 12000.0f })
        for (int type = 0; type < 4; ++type)
            for (const bool listen : { false, true })
            {
                DynEqState band;
                band.prepareBlock (type, listen, 100.0f, f, fs);
                EXPECT_TRUE (finiteStage (band.band)) << fs << " band " << type << " " << listen << " " << f;

                for (const double amp : { 0.0625, 1.0 })
                {
                    // Rebuilds the peaking section's normalised denominator from its exposed cos
                    // and alpha for A = 1/16 and A = 1: a0 = 1 + alpha / A, a1 = -2 cos / a0, a2 =
                    // (1 - alpha / A) / a0.
                    const double a0 = 1.0 + band.peakAlpha / amp;
                    EXPECT_LT (poleRadius (-2.0 * band.peakCos / a0, (1.0 - band.peakAlpha / amp) / a0), 1.0 - 1.0e-9)
                        << fs << " peaking " << f;
                }
            }

    for (const float f : { 20.0f, 80.0f, 20000.0f })
    {
        MonoMaker maker;
        // The mono maker's split is also designed at 20000 Hz, above Nyquist for the lower rates.
        maker.prepareBlock (f, 100.0f, fs);
        EXPECT_TRUE (finiteStage (maker.split)) << fs << " mono maker " << f;
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, ChannelToolsStability,
                          testing::Values (8000.0, 11025.0, 16000.0, 22050.0, 32000.0, 44100.0, 48000.0,
                                           88200.0, 96000.0, 176400.0, 192000.0),
                          rateName);

TEST (ChannelToolsDesign, MatchedLowPassStaysStableWhereverItsCornerLies)
{
    // Corners from far below Nyquist to twice the rate, through the point near 1.06 fs where
    // the design's pole and zero gains meet.
    const double fs = 32000.0;
    std::vector<double> corners { 600.0, 16000.0, 31999.0, 32000.0, 40000.0, 48000.0, 64000.0 };
    // Steps the ratio by 1e-8, which is 0.00032 Hz at 32 kHz, through about 200 corners. The
    // narrow region around the meeting point is therefore sampled densely.
    for (double r = 1.0606600; r < 1.0606620; r += 1.0e-8)
        corners.push_back (r * fs);

    for (const double f : corners)
    {
        BiquadStage stage;
        designMatchedLowPass (stage, f, fs);
        // ASSERT stops at the first unstable corner, since that stage's DC gain would show nothing
        // more.
        ASSERT_TRUE (finiteStage (stage)) << f;
        // The matched design must keep unity DC gain at every corner, even those beyond Nyquist
        // and at twice the rate.
        EXPECT_NEAR (std::abs (response (stage, 0.0)), 1.0, 1.0e-9) << f;
    }
}

// Near the top of each range the filters follow their formulas exactly at the usual rates:
// no design there is pulled away from its frequency.
class ChannelFilterTopOfRange : public testing::TestWithParam<double> {};

TEST_P (ChannelFilterTopOfRange, MagnitudeFollowsTheFormulas)
{
    using namespace ChannelToolsTestSupport;
    const double fs = GetParam();

    struct Case { ChannelFilter::Kind kind; float corner; };
    // The 24000 Hz low-pass lies above Nyquist at 44.1 and 48 kHz. The 21600 Hz one lies below it
    // at each listed rate.
    const Case cases[] = { { ChannelFilter::highPass, 3600.0f }, { ChannelFilter::lowPass, 21600.0f },
                           { ChannelFilter::lowPass, 24000.0f } };

    for (const auto& c : cases)
        for (int slope = 1; slope <= 4; ++slope)
        {
            const bool highPass = c.kind == ChannelFilter::highPass;
            const double f = c.corner;

            for (const double probe : highPass ? std::vector<double> { 500.0, 3600.0, 12000.0 }
                                               : std::vector<double> { 1000.0, 12000.0, 20000.0 })
            {
                const double w = 2.0 * pi * probe / fs;
                auto onePoleLp = [&] (double corner) { return onePoleLowPass (onePoleStep (corner, fs), w); };
                std::complex<double> expected;

                if (highPass)
                {
                    // Expected chain: a cookbook high-pass with 1.84, times a first-order stage at
                    // 0.33 times the corner for slope 3, or a second section at half the corner
                    // for slope 4. The products are formed in float, e.g. 0.33f * 3600 gives about
                    // 1188 Hz.
                    if (slope == 1) expected = 1.0 - onePoleLp (f);
                    if (slope >= 2) expected = cookbookHighPass (f, 1.84, fs, probe);
                    if (slope == 3) expected *= 1.0 - onePoleLp ((double) (0.33f * c.corner));
                    if (slope == 4) expected *= cookbookHighPass ((double) (0.5f * c.corner), 1.84, fs, probe);
                }
                else
                {
                    if (slope == 1) expected = onePoleLp (f);
                    if (slope >= 2) expected = matchedLowPass (f, fs, probe);
                    // The extra first-order corner is capped at 26000 Hz. At 21600 Hz, 1.667 times
                    // the corner is about 36007 Hz and is clamped, while 1.5 times 24000 gives
                    // 36000 Hz for the slope-4 section.
                    if (slope == 3) expected *= onePoleLp ((double) std::min (1.667f * c.corner, 26000.0f));
                    if (slope == 4) expected *= matchedLowPass ((double) (1.5f * c.corner), fs, probe);
                }

                ChannelFilter filter (c.kind);
                // Passing the current slope as the previous one means the block sees no slope
                // change.
                int lastSlope = slope;
                const auto gains = measureSine<double> ([&] (auto& buffer)
                                                        { filter.process (buffer, 2, slope, c.corner, fs, fs, lastSlope); },
                                                        2, { true, true }, probe, fs, (int) fs + 4800, (int) fs);

                // Every channel's measured gain must match the reference within 0.01 dB.
                for (const auto& g : gains)
                    EXPECT_NEAR (toDb (std::abs (g)), toDb (std::abs (expected)), 0.01)
                        << (highPass ? "high-pass " : "low-pass ") << slope << " at " << c.corner << " Hz, probe " << probe;
            }
        }
}

INSTANTIATE_TEST_SUITE_P (Rates, ChannelFilterTopOfRange, testing::Values (44100.0, 48000.0, 96000.0), rateName);

TEST (ChannelToolsDesign, QuietSignalPassesUnchangedThroughABandDesignedNearNyquist)
{
    // At 8 kHz a 12 kHz "HPF" band is designed below Nyquist; with unity gain it is transparent.
    DynEqState band;
    // The two channels run at 0.3 and 2.9 rad per sample, the second close to Nyquist (pi). Both
    // are at 1e-4, so the signal stays quiet.
    juce::AudioBuffer<double> buffer (2, 4000);

    for (int i = 0; i < 4000; ++i)
    {
        buffer.setSample (0, i, std::sin (i * 0.3) * 1.0e-4);
        buffer.setSample (1, i, std::sin (i * 2.9) * 1.0e-4);
    }

    const auto original = buffer;
    // Starting with lastType equal to the band type keeps a type-change dip out of this block.
    int lastType = DynEqState::hpf;
    band.processBlock (buffer, true, DynEqState::hpf, false, 100.0f, 12000.0f, 8000.0, lastType);

    // The 1e-12 tolerance demands that the band add nothing measurable on either channel.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4000; ++i)
            ASSERT_NEAR (buffer.getSample (ch, i), original.getSample (ch, i), 1.0e-12);
}
