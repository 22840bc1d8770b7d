/*
 * Tests NeedleBallistics, which designs and runs per-sample filters that turn an input level into
 * a needle position for each meter type. The tests cover peak meters' step settle times, the VU
 * section and envelope coefficients for each VU mode, and the fitted overshoot curves. They also
 * cover a steady sine's reading and the behaviour on a type change, on restart and on non-finite
 * input or a zero sample rate. Each test calls design(type, vuMode, rise, fall, rate, overshoot)
 * before process and reads the public sections, envelopes and weights directly.
 */
#include <gtest/gtest.h>

#include "processor/dsp/NeedleBallistics.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>
#include <complex>
#include <limits>

namespace
{
    constexpr double fs = 48000.0;
    constexpr double pi = 3.141592653589793;

    double magnitudeAt (const BiquadSection& s, double hz)
    {
        // z1 stands for z^-1 on the unit circle, so this is |(b0 + b1 z^-1 + b2 z^-2) / (1 + a1
        // z^-1 + a2 z^-2)| at hz.
        const auto z1 = std::polar (1.0, -2.0 * pi * hz / fs);
        const auto z2 = z1 * z1;
        return std::abs ((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 + s.a1 * z1 + s.a2 * z2));
    }

    // the coefficient with which 99 % of a step is covered in t ms
    double coefficientFor (double ms)  { return std::pow (0.01, 1.0 / (ms * 0.001 * fs)); }

    // milliseconds until the level of a model, driven by `from` and then by `to`, is within 1 % of the step
    double msToSettle (NeedleBallistics& m, double from, double to)
    {
        // One second at the starting value lets the model settle before the step.
        for (int n = 0; n < (int) fs; ++n)
            m.process (from);

        for (int n = 0; n < 10 * (int) fs; ++n)
        {
            m.process (to);

            // Within 1 % of the step size, e.g. for a step from 1 to 0 the level must be at most
            // 0.01.
            if (std::abs (m.level - to) <= 0.01 * std::abs (to - from))
                return (n + 1) * 1000.0 / fs;
        }

        return -1.0;
    }
}

struct PeakTimeCase
{
    int meterType;
    double rise, fall;
    bool rising;
    double expectedMs;
};

class PeakMeterTimesTest : public testing::TestWithParam<PeakTimeCase> {};

TEST_P (PeakMeterTimesTest, CoversNinetyNinePercentAfterTheStatedTime)
{
    const auto p = GetParam();
    NeedleBallistics m;
    // Set to the designed type, so design sees no change of meter type.
    m.lastMeterType = p.meterType;
    m.design (p.meterType, 1, p.rise, p.fall, fs, 1.0);

    const double ms = p.rising ? msToSettle (m, 0.0, 1.0) : msToSettle (m, 1.0, 0.0);
    // the 200 Hz input filter delays the response by a few milliseconds
    EXPECT_NEAR (ms, p.expectedMs, 2.0 + 0.0015 * p.expectedMs);
}

INSTANTIATE_TEST_SUITE_P (Ppm, PeakMeterTimesTest, testing::Values (
    PeakTimeCase { 1, 0.0, 200.0, false, 200.0 },
    PeakTimeCase { 2, 0.0, 3600.0, false, 4392.0 },
    PeakTimeCase { 3, 10.0, 1800.0, false, 1800.0 * (1.0 + 0.22 * std::sqrt (1600.0 / 3400.0)) },
    PeakTimeCase { 4, 5.0, 2400.0, true, 5.0 },
    PeakTimeCase { 1, 100.0, 2400.0, true, 100.0 }),
    [] (const testing::TestParamInfo<PeakTimeCase>& c)
    {
        const auto time = c.param.rising ? "_Rise" + TestCaseNames::number (c.param.rise) : "_Fall" + TestCaseNames::number (c.param.fall);
        return TestCaseNames::meterType (c.param.meterType) + time + "ms";
    });

TEST (NeedleBallistics, PeakMeterWithZeroRiseJumpsToTheFilteredInput)
{
    NeedleBallistics m;
    m.lastMeterType = 1;
    m.design (1, 1, 0.0, 1800.0, fs, 1.0);

    for (int n = 0; n < 50; ++n)
    {
        m.process (1.0);
        // With zero rise, the level equals the peak section's output exactly on every sample.
        EXPECT_EQ (m.level, m.ppmSection.y);
    }
}

struct VuDesignCase
{
    int vuMode;
    double rise, fall, overshoot;
    double cornerHz, q;                 // of the first VU section
    double attackMs, releaseMs;         // of the first VU envelope, 0 when unused
};

class VuDesignTest : public testing::TestWithParam<VuDesignCase> {};

static std::string vuModeName (int mode)
{
    // Indexed by vuMode, so only modes 0 to 2 have names.
    const char* const names[] = { "Daxo1", "Daxo2", "Ideal" };
    return names[mode];
}

TEST_P (VuDesignTest, MatchesTheDesignValues)
{
    const auto p = GetParam();
    NeedleBallistics m;
    m.design (0, p.vuMode, p.rise, p.fall, fs, p.overshoot);

    // a cookbook low-pass has a gain of exactly Q at its corner
    EXPECT_NEAR (magnitudeAt (m.vuSection1, p.cornerHz), p.q, 2e-3);
    // A DC gain of 1 means a steady input ends at the same level.
    EXPECT_NEAR (magnitudeAt (m.vuSection1, 0.0), 1.0, 1e-6);

    // A zero attack marks the Ideal mode, whose envelopes are not checked.
    if (p.attackMs > 0.0)
    {
        EXPECT_NEAR (m.vuEnvelope[0].attack, coefficientFor (p.attackMs), 1e-9);
        EXPECT_NEAR (m.vuEnvelope[0].release, coefficientFor (p.releaseMs), 1e-9);
    }
}

// Daxo2 envelopes run 150 ms shorter than the settings (300 to 150, 600 to 450, 900 to 750).
// Daxo1's are scaled by the overshoot fit at 1 and by 1.0533333 for rise and 1.25 for fall.
INSTANTIATE_TEST_SUITE_P (Vu, VuDesignTest, testing::Values (
    VuDesignCase { 2, 300.0, 300.0, 1.0, 2.357, 0.6, 0.0, 0.0 },
    VuDesignCase { 2, 300.0, 300.0, 10.0, 2.357, 0.9, 0.0, 0.0 },
    VuDesignCase { 1, 300.0, 300.0, 1.0, 3.3, 0.6, 150.0, 150.0 },
    VuDesignCase { 1, 600.0, 300.0, 1.0, 3.3, 0.6, 450.0, 150.0 },
    VuDesignCase { 1, 300.0, 900.0, 5.5, 3.3, 0.75, 150.0, 750.0 },
    VuDesignCase { 0, 300.0, 300.0, 1.0, 8.0 / 3.0, 0.75, 300.0 * 1.0000001 * 1.0533333, 300.0 * 0.9999856 * 1.25 }),
    [] (const testing::TestParamInfo<VuDesignCase>& c)
    {
        return vuModeName (c.param.vuMode) + "_Rise" + TestCaseNames::number (c.param.rise) + "_Fall"
               + TestCaseNames::number (c.param.fall) + "_Overshoot" + TestCaseNames::number (c.param.overshoot);
    });

TEST (NeedleBallistics, DaxoOneSecondPathIsTheSlowerOne)
{
    NeedleBallistics m;
    m.design (0, 0, 300.0, 300.0, fs, 10.0);
    EXPECT_NEAR (magnitudeAt (m.vuSection2, 1.5797788), 1.0, 2e-3);
    // The two weights add to 1: 1.0000035 + (-0.0000035) = 1.
    EXPECT_NEAR (m.blendWeight, 1.0000035, 2e-6);
    EXPECT_NEAR (m.directWeight, -0.0000035, 2e-6);
}

struct OvershootCase
{
    double overshoot, blend, rise, fall, tolerance;
};

class OvershootFitTest : public testing::TestWithParam<OvershootCase> {};

TEST_P (OvershootFitTest, FittedCurvesGiveTheirSampleValues)
{
    const auto p = GetParam();
    EXPECT_NEAR (NeedleBallistics::blendWeightFor (p.overshoot), p.blend, p.tolerance);
    EXPECT_NEAR (NeedleBallistics::riseFactorFor (p.overshoot), p.rise, p.tolerance);
    EXPECT_NEAR (NeedleBallistics::fallFactorFor (p.overshoot), p.fall, p.tolerance);
}

// The ends are checked to 2e-7 and the middle samples to 1e-4.
INSTANTIATE_TEST_SUITE_P (DaxoOne, OvershootFitTest, testing::Values (
    OvershootCase { 1.0, 0.0000228, 1.0000001, 0.9999856, 2e-7 },
    OvershootCase { 2.0, 0.1326, 0.9597, 0.9777, 1e-4 },
    OvershootCase { 5.0, 0.4639, 0.9553, 0.8967, 1e-4 },
    OvershootCase { 10.0, 1.0000035, 1.0016646, 0.9999523, 2e-7 }),
    [] (const testing::TestParamInfo<OvershootCase>& c) { return "Overshoot" + TestCaseNames::number (c.param.overshoot); });

TEST (NeedleBallistics, SteadySineDrivesTheIdealVuToItsRectifiedMean)
{
    NeedleBallistics m;
    m.design (0, 2, 300.0, 300.0, fs, 1.0);
    double position = 0.0;

    // Three seconds of a 1 kHz sine; the mean of |sin| is 2 / π ≈ 0.6366.
    for (int n = 0; n < 3 * (int) fs; ++n)
        position = m.process (std::sin (2.0 * pi * 1000.0 * n / fs));

    EXPECT_NEAR (m.level, 2.0 / pi, 2e-3);
    // In the Ideal mode the returned position is the level itself.
    EXPECT_NEAR (position, m.level, 1e-12);
}

TEST (NeedleBallistics, MeterTypeChangeZeroesOneSampleAndRestartsTheLevel)
{
    NeedleBallistics m;
    m.design (1, 1, 0.0, 1800.0, fs, 1.0);

    for (int n = 0; n < 1000; ++n)
        m.process (0.5);

    // No lastMeterType is set, so the change from type 1 to 3 gives one zero sample with a zeroed
    // level, after which the needle rises again.
    m.design (3, 1, 10.0, 2800.0, fs, 1.0);
    EXPECT_EQ (m.process (0.5), 0.0);
    EXPECT_EQ (m.level, 0.0);
    EXPECT_GT (m.process (0.5), 0.0);
    EXPECT_GT (m.level, 0.0);
}

TEST (NeedleBallistics, RestartClearsSectionsLevelAndEnvelopes)
{
    NeedleBallistics m;
    m.design (0, 0, 300.0, 300.0, fs, 5.0);

    for (int n = 0; n < 1000; ++n)
        m.process (0.5);

    // Restart zeroes coefficients as well as states, so design must be called again before
    // processing.
    m.restart();
    EXPECT_EQ (m.level, 0.0);
    EXPECT_EQ (m.vuEnvelope[0].state, 0.0);
    EXPECT_EQ (m.vuEnvelope[1].state, 0.0);
    EXPECT_EQ (m.vuSection1.b0, 0.0);
    EXPECT_EQ (m.vuSection1.y1, 0.0);
    EXPECT_EQ (m.ppmSection.a1, 0.0);
}

TEST (NeedleBallistics, NonFiniteInputAndMissingSampleRateKeepEveryModelFinite)
{
    const double bad[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity() };

    for (int type = 0; type < 6; ++type)
    {
        for (int mode = 0; mode < 3; ++mode)
        {
            for (double rate : { 0.0, fs })
            {
                NeedleBallistics m;
                m.design (type, mode, 300.0, 300.0, rate, 5.0);

                for (double x : bad)
                    EXPECT_TRUE (std::isfinite (m.process (x)));

                // Redesigned at the real rate after the bad samples, so the check below shows that
                // neither they nor a design at rate 0 leave lasting state.
                m.design (type, mode, 300.0, 300.0, fs, 5.0);
                double position = 0.0;

                for (int n = 0; n < 2 * (int) fs; ++n)
                    position = m.process (0.25);

                EXPECT_TRUE (std::isfinite (m.level)) << type << " " << mode << " " << rate;
                EXPECT_TRUE (std::isfinite (position));
                // After two seconds of 0.25, every type and mode must read within 0.01 of it.
                EXPECT_NEAR (m.level, 0.25, 0.01) << type << " " << mode << " " << rate;
            }
        }
    }
}
