/*
 * Checks that MeterLanes, which steps two channels at once in a SamplePair, gives bit-identical
 * results to two separate scalar objects. gather copies two models or filters into lanes, the
 * static advance or run function steps them one sample at a time, and scatter writes the lane
 * state back. Each output and the scattered state are then compared bitwise with references
 * stepped one channel at a time. A last test checks the SamplePair helpers against their scalar
 * versions on zeros, NaN and infinities.
 */
#include <gtest/gtest.h>

#include "processor/dsp/MeterLanes.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
    using Kind = NeedleBallistics::Kind;

    // Bytewise equality is stricter than ==: it tells 0.0 from -0.0 and lets a NaN match the same
    // NaN.
    bool sameBits (double a, double b)  { return std::memcmp (&a, &b, sizeof (double)) == 0; }

    // two channels that differ, with silence, steps and a sign change
    double channel (int n, int lane)
    {
        // Amplitude 0.9 for 350 of every 700 samples, 0.05 otherwise; lane 1 runs at twice the
        // frequency.
        const double x = std::sin (0.013 * n * (lane + 1)) * (n % 700 < 350 ? 0.9 : 0.05);
        // Lane 1 is negated and zeroed for 20 of every 1000 samples, so the two lanes are never
        // equal copies.
        return lane == 0 ? x : (n % 1000 < 20 ? 0.0 : -x);
    }

    struct KindCase
    {
        int meterType, vuMode;
        Kind kind;
    };
}

class NeedleLanesTest : public testing::TestWithParam<KindCase> {};

TEST_P (NeedleLanesTest, BothLanesStepAsTwoModels)
{
    const auto p = GetParam();
    NeedleBallistics models[2], reference[2];

    for (auto* set : { models, reference })
        for (int i = 0; i < 2; ++i)
            set[i].design (p.meterType, p.vuMode, 30.0 + 270.0 * i, 700.0, 48000.0, 4.0 + i);

    // Confirms that the case's meter type and mode produce the kind the switch below dispatches
    // on.
    ASSERT_EQ (models[0].kind(), p.kind);
    auto lanes = MeterLanes::gather (models[0], models[1]);

    auto advanceLanes = [&] (SamplePair a)
    {
        // Maps the runtime kind to the template instance; direct breaks out to the final return,
        // so every path returns.
        switch (p.kind)
        {
            case Kind::vuIdeal:  return NeedleBallistics::advanceModel<Kind::vuIdeal> (lanes, a);
            case Kind::vuDaxo2:  return NeedleBallistics::advanceModel<Kind::vuDaxo2> (lanes, a);
            case Kind::vuDaxo1:  return NeedleBallistics::advanceModel<Kind::vuDaxo1> (lanes, a);
            case Kind::peak:     return NeedleBallistics::advanceModel<Kind::peak> (lanes, a);
            case Kind::direct:   break;
        }

        return NeedleBallistics::advanceModel<Kind::direct> (lanes, a);
    };

    for (int n = 0; n < 4000; ++n)
    {
        // Both paths receive the same rectified values, since reference.process is given a[lane].
        const SamplePair a (std::abs (channel (n, 0)), std::abs (channel (n, 1)));
        const auto level = advanceLanes (a);

        for (int lane = 0; lane < 2; ++lane)
        {
            reference[lane].process (a[lane]);
            ASSERT_TRUE (sameBits (level[lane], reference[lane].level)) << "lane " << lane << ", sample " << n;
        }
    }

    MeterLanes::scatter (lanes, models[0], models[1], true);

    for (int lane = 0; lane < 2; ++lane)
    {
        EXPECT_TRUE (sameBits (models[lane].level, reference[lane].level));
        // Internal filter and envelope state is compared as well as level, so later samples would
        // continue identically.
        EXPECT_TRUE (sameBits (models[lane].vuSection1.y1, reference[lane].vuSection1.y1));
        EXPECT_TRUE (sameBits (models[lane].ppmSection.x2, reference[lane].ppmSection.x2));
        EXPECT_TRUE (sameBits (models[lane].vuEnvelope[1].state, reference[lane].vuEnvelope[1].state));
    }
}

INSTANTIATE_TEST_SUITE_P (Kinds, NeedleLanesTest, testing::Values (
    KindCase { 0, 2, Kind::vuIdeal }, KindCase { 0, 1, Kind::vuDaxo2 }, KindCase { 0, 0, Kind::vuDaxo1 },
    KindCase { 3, 1, Kind::peak }, KindCase { 5, 1, Kind::direct }),
    [] (const testing::TestParamInfo<KindCase>& c)
    {
        return TestCaseNames::meterType (c.param.meterType) + "_Mode" + TestCaseNames::number (c.param.vuMode);
    });

class WeightingLanesTest : public testing::TestWithParam<int> {};

TEST_P (WeightingLanesTest, BothLanesFilterAsTwoFilters)
{
    const int curve = GetParam();
    WeightingFilter filters[2], reference[2];

    for (auto* set : { filters, reference })
        for (auto& f : { &set[0], &set[1] })
            f->design (curve, 44100.0);

    auto lanes = MeterLanes::gather (filters[0], filters[1]);

    auto runLanes = [&] (SamplePair x)
    {
        switch (curve)
        {
            // The gain is applied after the chain, matching the single value returned by
            // reference.process.
            case 1:  return WeightingFilter::runChain<1> (lanes, x) * lanes.gain;
            case 2:  return WeightingFilter::runChain<2> (lanes, x) * lanes.gain;
            case 3:  return WeightingFilter::runChain<3> (lanes, x) * lanes.gain;
            case 4:  return WeightingFilter::runChain<4> (lanes, x) * lanes.gain;
            case 5:  return WeightingFilter::runChain<5> (lanes, x) * lanes.gain;
            // Curve 0 falls to default; Range(0, 6) covers curves 0 to 5.
            default: return WeightingFilter::runChain<0> (lanes, x) * lanes.gain;
        }
    };

    for (int n = 0; n < 4000; ++n)
    {
        const SamplePair x (channel (n, 0), channel (n, 1));
        const auto y = runLanes (x);

        for (int lane = 0; lane < 2; ++lane)
            ASSERT_TRUE (sameBits (y[lane], reference[lane].process (x[lane]))) << "lane " << lane << ", sample " << n;
    }

    MeterLanes::scatter (lanes, filters[0], filters[1]);

    for (int lane = 0; lane < 2; ++lane)
    {
        EXPECT_TRUE (sameBits (filters[lane].highPass[0].s, reference[lane].highPass[0].s));
        EXPECT_TRUE (sameBits (filters[lane].peak[2].y1, reference[lane].peak[2].y1));
        EXPECT_TRUE (sameBits (filters[lane].highPassK.x2, reference[lane].highPassK.x2));
    }
}

INSTANTIATE_TEST_SUITE_P (Curves, WeightingLanesTest, testing::Range (0, 6),
                          [] (const testing::TestParamInfo<int>& c) { return TestCaseNames::weighting (c.param); });

TEST (SamplePair, LanesKeepTheScalarAnswersForZerosNanAndInfinities)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // no denormals: the audio thread flushes them, and so may every test that ran a block before
    const double values[] = { 0.0, -0.0, 1.5, -2.25, nan, inf, -inf, 1e-300 };

    for (double a : values)
    {
        for (double b : values)
        {
            const SamplePair pa (a, b), pb (b, a);
            // pb swaps pa's lanes, so each lane sees both argument orders, and the scalar results
            // decide what NaN and -0.0 must give.
            const auto max = maxOf (pa, pb);
            const auto choice = whenGreater (pa, pb, SamplePair (3.0, 4.0), SamplePair (5.0, 6.0));

            EXPECT_TRUE (sameBits (max[0], maxOf (a, b)) && sameBits (max[1], maxOf (b, a))) << a << ", " << b;
            EXPECT_TRUE (sameBits (choice[0], whenGreater (a, b, 3.0, 5.0))) << a << ", " << b;
            EXPECT_TRUE (sameBits (choice[1], whenGreater (b, a, 4.0, 6.0))) << a << ", " << b;
        }

        const SamplePair p (a, -a);
        EXPECT_TRUE (sameBits (finiteOrZero (p)[0], finiteOrZero (a)) && sameBits (finiteOrZero (p)[1], finiteOrZero (-a))) << a;
        EXPECT_TRUE (sameBits (abs (p)[0], std::abs (a)) && sameBits (abs (p)[1], std::abs (-a))) << a;
        // sqrt is compared only for inputs that are neither NaN nor below zero; -0.0 < 0.0 is
        // false, so -0.0 is included.
        EXPECT_TRUE (std::isnan (a) || a < 0.0 || sameBits (sqrt (p)[0], std::sqrt (a))) << a;
    }
}
