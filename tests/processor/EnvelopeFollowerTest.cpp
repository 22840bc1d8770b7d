#include <gtest/gtest.h>

#include "processor/dsp/EnvelopeFollower.h"
#include "processor/dsp/GainSmoother.h"

#include <cmath>
#include <limits>

TEST (EnvelopeFollower, RisesAtOnceAndFallsWithItsTimeConstant)
{
    const double fs = 48000.0;
    EnvelopeFollower e;
    e.setCoefficients (0.0, EnvelopeFollower::coefficientForTimeConstant (1.0, fs));
    EXPECT_EQ (e.process (0.8), 0.8);

    double v = 0.0;
    for (int n = 0; n < (int) fs; ++n)
        v = e.process (0.0);

    EXPECT_NEAR (v, 0.8 * std::exp (-1.0), 1e-9);
}

TEST (EnvelopeFollower, TimeCoefficientCoversNinetyNinePercent)
{
    for (double ms : { 5.0, 150.0, 1800.0 })
    {
        const double c = EnvelopeFollower::coefficientForTime (ms, 44100.0);
        EXPECT_NEAR (std::pow (c, ms * 0.001 * 44100.0), 0.01, 1e-12) << ms;
    }

    EXPECT_EQ (EnvelopeFollower::coefficientForTime (0.0, 44100.0), 0.0);
    EXPECT_EQ (EnvelopeFollower::coefficientForTime (300.0, 0.0), 0.0);
}

TEST (EnvelopeFollower, NonFiniteInputLeavesAFiniteState)
{
    EnvelopeFollower e;
    e.setCoefficients (0.5, 0.99);
    e.process (0.5);
    e.process (std::numeric_limits<double>::quiet_NaN());
    e.process (std::numeric_limits<double>::infinity());
    EXPECT_TRUE (std::isfinite (e.state));
    EXPECT_GE (e.state, 0.0);
}

TEST (GainSmoother, ClosesNinetyNinePercentOfAStepInItsTime)
{
    GainSmoother s;
    s.setTime (0.05, 48000.0);

    for (int n = 0; n < 2400; ++n)
        s.process (1.0);

    EXPECT_NEAR (s.gain, 0.99, 1e-9);
}
