/*
 * Tests for EnvelopeFollower and GainSmoother: an instant attack with an exponential release,
 * time-to-coefficient conversion that lands at 1% after the given time, finite state after NaN or
 * infinite input, and the closed forms valueAfter and skip, which must agree with stepping sample
 * by sample. Each test builds its own objects, so no state is shared between them.
 */
#include <gtest/gtest.h>

#include "processor/dsp/EnvelopeFollower.h"
#include "processor/dsp/GainSmoother.h"

#include <cmath>
#include <limits>

TEST (EnvelopeFollower, RisesAtOnceAndFallsWithItsTimeConstant)
{
    const double fs = 48000.0;
    EnvelopeFollower e;
    // An attack coefficient of 0 makes the state jump straight to the input. The release constant
    // of 1 s means that after fs silent samples the value is 0.8·e^-1, about 0.294.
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
        // The coefficient raised to the time in samples must give 0.01; for example, 5 ms at 44.1
        // kHz is 220.5 samples, so c^220.5 = 0.01.
        EXPECT_NEAR (std::pow (c, ms * 0.001 * 44100.0), 0.01, 1e-12) << ms;
    }

    // A zero time or a zero sample rate both yield coefficient 0, which is an instant response.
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
    // After a NaN and then an infinity, the state must still be finite and not negative.
    EXPECT_TRUE (std::isfinite (e.state));
    EXPECT_GE (e.state, 0.0);
}

TEST (GainSmoother, ClosesNinetyNinePercentOfAStepInItsTime)
{
    GainSmoother s;
    s.setTime (0.05, 48000.0);

    // 2400 samples is exactly 0.05 s at 48 kHz, so the gain must have covered 99% of the step to
    // 1.
    for (int n = 0; n < 2400; ++n)
        s.process (1.0);

    EXPECT_NEAR (s.gain, 0.99, 1e-9);
}

TEST (EnvelopeFollower, ValueAfterManySamplesMatchesStepping)
{
    for (double input : { 0.2, 0.9 })   // a glide down, and a rise with an attack
    {
        for (std::int64_t count : { 0, 1, 2, 17, 4800 })
        {
            EnvelopeFollower stepped;
            stepped.setCoefficients (0.99, EnvelopeFollower::coefficientForTimeConstant (0.1, 48000.0));
            stepped.state = 0.7;
            const auto start = stepped;

            for (std::int64_t n = 0; n < count; ++n)
                stepped.process (input);

            const double value = start.valueAfter (input, count);

            // Zero or one step must match exactly. Longer runs may differ from repeated stepping
            // only by rounding, up to 1e-13.
            if (count <= 1)
                EXPECT_EQ (value, stepped.state) << input << ", " << count;
            else
                EXPECT_NEAR (value, stepped.state, 1e-13) << input << ", " << count;

            EXPECT_EQ (start.state, 0.7);
        }
    }
}

TEST (GainSmoother, SkippingStepsEqualsTakingThemOneByOne)
{
    for (int steps : { 0, 1, 5, 48000 })
    {
        for (double from : { 0.0, 0.25, 1.0 })
        {
            GainSmoother skipped, stepped;
            skipped.setTime (0.05, 48000.0);
            stepped.setTime (0.05, 48000.0);
            skipped.gain = stepped.gain = from;

            skipped.skip (1.0, steps);

            for (int n = 0; n < steps; ++n)
                stepped.process (1.0);

            // Exact equality is required, so skip must reproduce the stepped result bit for bit,
            // including 0 steps and a full second.
            EXPECT_EQ (skipped.gain, stepped.gain) << steps << " steps from " << from;
        }
    }
}
