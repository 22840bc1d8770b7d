/*
 * Checks the weighting filter against closed-form standard curves and fixed expected levels.
 * measuredDb designs a fresh WeightingFilter, plays a sine through it and reads its gain by
 * correlating the output with sine and cosine. The shape test subtracts the 1 kHz reading from the
 * reading at each test frequency and compares that with the same difference of the standard
 * formula, so constant offsets on either side cancel. The other tests pin absolute gains at 1 kHz
 * and at low A frequencies, the flat curve's DC gain, which slot states survive a redesign, decay
 * at low sample rates and recovery after NaN and infinite input.
 */
#include <gtest/gtest.h>

#include "processor/dsp/WeightingFilter.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>
#include <complex>

namespace
{
    constexpr double pi = 3.141592653589793;

    // Gives -inf for a zero gain and NaN for a negative one; every caller here passes a
    // non-negative magnitude.
    double db (double gain)  { return 20.0 * std::log10 (gain); }

    // Standard curves (relative level in dB at frequency f).
    double standardA (double f)
    {
        const double f2 = f * f;
        const double r = 12194.0 * 12194.0 * f2 * f2
                         / ((f2 + 20.6 * 20.6) * std::sqrt ((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
        // The added constants lift each curve near 0 dB at 1 kHz; in the shape test they cancel,
        // since both of its terms carry them, so only absolute uses would see them.
        return db (r) + 2.0;
    }

    double standardB (double f)
    {
        const double f2 = f * f;
        const double r = 12194.0 * 12194.0 * f2 * f
                         / ((f2 + 20.6 * 20.6) * std::sqrt (f2 + 158.5 * 158.5) * (f2 + 12194.0 * 12194.0));
        return db (r) + 0.17;
    }

    double standardC (double f)
    {
        const double f2 = f * f;
        const double r = 12194.0 * 12194.0 * f2 / ((f2 + 20.6 * 20.6) * (f2 + 12194.0 * 12194.0));
        return db (r) + 0.06;
    }

    double standardD (double f)
    {
        const double f2 = f * f;
        const double h = ((1037918.48 - f2) * (1037918.48 - f2) + 1080768.16 * f2)
                         / ((9837328.0 - f2) * (9837328.0 - f2) + 11723776.0 * f2);
        // Unlike A, B and C this adds no offset, which the shape test's subtraction of the 1 kHz
        // value makes harmless.
        return db (f / 6.8966888496476e-5 * std::sqrt (h / ((f2 + 79919.29) * (f2 + 1345600.0))));
    }

    // Two-stage loudness pre-filter with its published 48 kHz coefficients.
    double standardK (double f)
    {
        // z1 is e^(-jω) at 48 kHz and z2 its square, so both fractions are the two biquads'
        // responses on the unit circle; the coefficients fit only 48 kHz, the rate the shape test
        // uses.
        const auto z1 = std::polar (1.0, -2.0 * pi * f / 48000.0);
        const auto z2 = z1 * z1;
        const auto shelf = (1.53512485958697 - 2.69169618940638 * z1 + 1.19839281085285 * z2)
                           / (1.0 - 1.69065929318241 * z1 + 0.73248077421585 * z2);
        const auto highPass = (1.0 - 2.0 * z1 + z2) / (1.0 - 1.99004745483398 * z1 + 0.99007225036621 * z2);
        return db (std::abs (shelf * highPass));
    }

    // Gain of the filter at f, measured with a sine after the filter has settled.
    double measuredDb (int curve, double f, double fs)
    {
        WeightingFilter filter;
        filter.design (curve, fs);

        // two seconds hold a whole number of periods of every test frequency
        const int settle = (int) fs;
        const int measure = 2 * (int) fs;
        // i and q project the output on sine and cosine: for y = G·sin(phase + φ) over 96000
        // samples, i ≈ 48000·G·cosφ and q ≈ 48000·G·sinφ, so 2·√(i²+q²)/measure gives G whatever
        // the phase shift; G = 0.5 gives 2·24000/96000 = 0.5.
        double i = 0.0, q = 0.0;

        for (int n = 0; n < settle + measure; ++n)
        {
            const double phase = 2.0 * pi * f * n / fs;
            const double y = filter.process (std::sin (phase));

            // The first second is skipped so the filter's start-up transient does not bias the
            // reading.
            if (n >= settle)
            {
                i += y * std::sin (phase);
                q += y * std::cos (phase);
            }
        }

        return db (2.0 * std::sqrt (i * i + q * q) / measure);
    }

    struct CurvePoint
    {
        int curve;
        double frequency;
        double toleranceDb;   // allowed difference from the standard, relative to 1 kHz: the first-order
                              // 12.2 kHz roll-off sags early near 8 kHz and the D curve is a four-section fit
    };

    // Indexed by curve number; slot 0, the flat curve, has no formula, and no CurvePoint uses it,
    // so it is never called.
    double (*const standards[]) (double) = { nullptr, standardA, standardB, standardC, standardD, standardK };
}

class WeightingCurveTest : public testing::TestWithParam<CurvePoint> {};

TEST_P (WeightingCurveTest, ShapeFollowsTheStandardRelativeTo1kHz)
{
    const auto p = GetParam();
    const double fs = 48000.0;
    // Both sides are taken relative to 1 kHz, so the filter's overall gain and the formulas'
    // offsets drop out and only the shape is compared.
    const double ours = measuredDb (p.curve, p.frequency, fs) - measuredDb (p.curve, 1000.0, fs);
    const double standard = standards[p.curve] (p.frequency) - standards[p.curve] (1000.0);
    EXPECT_NEAR (ours, standard, p.toleranceDb) << "curve " << p.curve << " at " << p.frequency << " Hz";
}

INSTANTIATE_TEST_SUITE_P (Curves, WeightingCurveTest, testing::Values (
    CurvePoint { 1, 31.5, 0.5 }, CurvePoint { 1, 100.0, 0.5 }, CurvePoint { 1, 250.0, 0.5 }, CurvePoint { 1, 4000.0, 0.5 }, CurvePoint { 1, 8000.0, 1.2 },
    CurvePoint { 2, 31.5, 0.5 }, CurvePoint { 2, 100.0, 0.5 }, CurvePoint { 2, 4000.0, 0.5 }, CurvePoint { 2, 8000.0, 1.2 },
    CurvePoint { 3, 31.5, 0.5 }, CurvePoint { 3, 100.0, 0.5 }, CurvePoint { 3, 4000.0, 0.5 }, CurvePoint { 3, 8000.0, 1.2 },
    CurvePoint { 4, 100.0, 2.0 }, CurvePoint { 4, 500.0, 0.5 }, CurvePoint { 4, 3150.0, 0.5 }, CurvePoint { 4, 8000.0, 0.5 },
    CurvePoint { 5, 31.5, 0.5 }, CurvePoint { 5, 100.0, 0.5 }, CurvePoint { 5, 4000.0, 0.5 }, CurvePoint { 5, 10000.0, 0.5 }),
    [] (const testing::TestParamInfo<CurvePoint>& c)
    {
        // Gives names such as A_31p5Hz; TestCaseNames::number turns 31.5 into 31p5 because a gtest
        // name cannot hold a dot.
        return TestCaseNames::weighting (c.param.curve) + "_" + TestCaseNames::number (c.param.frequency) + "Hz";
    });

struct OneKilohertzCase
{
    int curve;
    double fs;
    double expectedDb;
};

class WeightingAt1kHzTest : public testing::TestWithParam<OneKilohertzCase> {};

TEST_P (WeightingAt1kHzTest, OneKilohertzStaysNearUnity)
{
    const auto p = GetParam();
    // Absolute level within 0.02 dB, so these pin each design's gain at 1 kHz at both common
    // rates.
    EXPECT_NEAR (measuredDb (p.curve, 1000.0, p.fs), p.expectedDb, 0.02) << "curve " << p.curve << " at " << p.fs;
}

// The flat curve's 0.01 dB agrees with the DC test's factor: 20·log10(1.0011519) ≈ 0.010.
INSTANTIATE_TEST_SUITE_P (Curves, WeightingAt1kHzTest, testing::Values (
    OneKilohertzCase { 0, 48000.0, 0.01 },
    OneKilohertzCase { 1, 44100.0, -0.12 }, OneKilohertzCase { 1, 48000.0, -0.09 },
    OneKilohertzCase { 2, 44100.0, -0.04 }, OneKilohertzCase { 2, 48000.0, -0.03 },
    OneKilohertzCase { 3, 44100.0, -0.04 }, OneKilohertzCase { 3, 48000.0, -0.04 },
    OneKilohertzCase { 4, 44100.0, 0.37 },  OneKilohertzCase { 4, 48000.0, 0.35 },
    OneKilohertzCase { 5, 44100.0, 0.05 },  OneKilohertzCase { 5, 48000.0, 0.05 }),
    [] (const testing::TestParamInfo<OneKilohertzCase>& c)
    {
        // Named like A_44100Hz; curve and rate together keep each name unique.
        return TestCaseNames::weighting (c.param.curve) + "_" + TestCaseNames::number (c.param.fs) + "Hz";
    });

TEST (WeightingFilter, AWeightingAtLowFrequenciesMatchesItsDesign)
{
    // Absolute values, not relative to 1 kHz, so they also depend on the filter's gain at 1 kHz.
    EXPECT_NEAR (measuredDb (1, 31.5, 48000.0), -39.3, 0.1);
    EXPECT_NEAR (measuredDb (1, 100.0, 48000.0), -18.9, 0.1);
}

TEST (WeightingFilter, FlatPassesDcScaledByItsGain)
{
    WeightingFilter filter;
    filter.design (0, 48000.0);
    // A flat design's first output, with no state built up yet, must equal the input times the
    // float literal widened to double, within EXPECT_DOUBLE_EQ's four-ulp margin.
    EXPECT_DOUBLE_EQ (filter.process (0.5), 0.5 * (double) 1.0011519f);
}

TEST (WeightingFilter, SwitchingCurvesKeepsSharedSlotStates)
{
    WeightingFilter filter;
    filter.design (1, 48000.0);

    for (int n = 0; n < 1000; ++n)
        filter.process (std::sin (n * 0.01));

    // Takes the high-pass slots' s after the A curve has run, then redesigns for C: s must survive
    // while g is set to a non-zero value.
    const double hp1 = filter.highPass[1].s, hp0 = filter.highPass[0].s;
    filter.design (3, 48000.0);
    EXPECT_EQ (filter.highPass[1].s, hp1);
    EXPECT_EQ (filter.highPass[0].s, hp0);
    EXPECT_NE (filter.highPass[0].g, 0.0);
}

TEST (WeightingFilter, UnknownIndexKeepsTheLastGainAndDoesNotFilter)
{
    WeightingFilter filter;
    filter.design (4, 48000.0);
    // An index outside the known curves is still recorded as the type, and the first output is a
    // plain scaling of the input.
    filter.design (9, 48000.0);
    EXPECT_EQ (filter.type, 9);
    EXPECT_DOUBLE_EQ (filter.process (0.25), 0.25 * (double) 0.80537844f);
}

TEST (WeightingFilter, EveryCurveStaysStableAndFiniteAtLowSampleRates)
{
    for (double fs : { 2000.0, 4000.0, 6000.0, 8000.0, 11025.0, 22050.0 })
    {
        for (int curve = 0; curve < WeightingFilter::numCurves; ++curve)
        {
            WeightingFilter filter;
            filter.design (curve, fs);
            double peakLate = 0.0;

            // sections designed close to Nyquist ring for a while, but they must die out
            for (int n = 0; n < 60000; ++n)
            {
                // A repeatable pattern in steps of 0.01 from -1 to 0.99, e.g. n = 1 gives (7919 %
                // 200 - 100) / 100 = 0.19; after 10000 samples the input falls silent for 50000
                // more.
                const double y = filter.process (n < 10000 ? ((n * 7919) % 200 - 100) / 100.0 : 0.0);
                ASSERT_TRUE (std::isfinite (y)) << "curve " << curve << " at " << fs;

                // Only the last 999 samples count toward the peak, so any ringing must fall below
                // 1e-3 within about 49000 silent samples.
                if (n > 59000)
                    peakLate = std::max (peakLate, std::abs (y));
            }

            EXPECT_LT (peakLate, 1.0e-3) << "curve " << curve << " at " << fs << " does not decay";
        }
    }
}

TEST (WeightingFilter, NonFiniteInputLeavesTheStatesFinite)
{
    for (int curve = 0; curve < WeightingFilter::numCurves; ++curve)
    {
        WeightingFilter filter;
        filter.design (curve, 48000.0);
        // One NaN and both infinities in a row, then one second of a unit 1 kHz sine; the last
        // output must be finite and below 2, which leaves room over the near-unity 1 kHz gains
        // pinned above.
        filter.process (std::numeric_limits<double>::quiet_NaN());
        filter.process (std::numeric_limits<double>::infinity());
        filter.process (-std::numeric_limits<double>::infinity());

        double y = 0.0;
        for (int n = 0; n < 48000; ++n)
            y = filter.process (std::sin (2.0 * pi * 1000.0 * n / 48000.0));

        EXPECT_TRUE (std::isfinite (y)) << "curve " << curve;
        EXPECT_LT (std::abs (y), 2.0) << "curve " << curve;
    }
}
