#include <gtest/gtest.h>

#include "processor/dsp/MeterScale.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

struct ScaleCase
{
    int meterType;
    double level;
    int rmsTop;
    double expected;
    double tolerance;
};

class ScaleLawTest : public testing::TestWithParam<ScaleCase> {};

TEST_P (ScaleLawTest, MapsLevelToPosition)
{
    const auto p = GetParam();
    EXPECT_NEAR (MeterScale::needlePositionForLevel (p.meterType, p.level, p.rmsTop), p.expected, p.tolerance)
        << "type " << p.meterType << " level " << p.level;
}

// Expected positions worked out from the scale definitions in double precision (levels 0.1, 1, 10^(6/20)).
INSTANTIATE_TEST_SUITE_P (Laws, ScaleLawTest, testing::Values (
    // silence rests
    ScaleCase { 0, 0.0, 7, 0.101, 1e-12 },
    ScaleCase { 1, 0.0, 7, 0.106, 1e-12 },
    ScaleCase { 2, 0.0, 7, 0.1012859 + 1e-7, 1e-8 },
    ScaleCase { 3, 0.0, 7, 0.07010786, 0.0 },
    ScaleCase { 4, 0.0, 7, 0.072, 1e-12 },
    ScaleCase { 5, 0.0, 7, 0.0, 0.0 },
    // -20, 0 and +6 dB
    ScaleCase { 0, 0.1, 7, 0.1444, 1e-9 },
    ScaleCase { 0, 1.0, 7, 1.0, 0.0 },
    ScaleCase { 0, 1.9952623149688795, 7, 1.0, 0.0 },
    ScaleCase { 1, 0.1, 7, 0.4038249, 2e-6 },
    ScaleCase { 1, 1.0, 7, 0.8358139, 2e-6 },
    ScaleCase { 1, 1.9952623149688795, 7, 0.9944086, 2e-6 },
    ScaleCase { 2, 0.1, 7, 0.1584570, 2e-6 },
    ScaleCase { 2, 1.0, 7, 0.4602747, 2e-6 },
    ScaleCase { 2, 1.9952623149688795, 7, 0.6474368, 2e-6 },
    ScaleCase { 3, 0.1, 7, 0.1499553, 2e-6 },
    ScaleCase { 3, 1.0, 7, 0.6327795, 2e-6 },
    ScaleCase { 3, 1.9952623149688795, 7, 0.7912347, 2e-6 },
    ScaleCase { 4, 0.1, 7, 0.4610170, 2e-6 },
    ScaleCase { 4, 1.0, 7, 0.8, 2e-6 },
    ScaleCase { 4, 1.9952623149688795, 7, 0.9016949, 2e-6 },
    // ends of the ranges
    ScaleCase { 2, 1.0e6, 7, 0.92995459, 0.0 },
    ScaleCase { 3, 1.0e6, 7, 0.94930366, 0.0 },
    ScaleCase { 4, 1.0e6, 7, 0.995, 0.0 },
    ScaleCase { 1, 1.0e6, 7, 1.0, 0.0 },
    // the RMS law reaches 1 at 0.84 dB below rmsTop, and its knee keeps low levels on the scale
    ScaleCase { 5, std::pow (10.0, (7.0 - 0.84) / 20.0), 7, 1.0, 1e-6 },
    ScaleCase { 5, std::pow (10.0, (23.0 - 0.84) / 20.0), 23, 1.0, 1e-6 },
    ScaleCase { 5, 1.0e-7, 7, 0.0, 0.0 },
    ScaleCase { 5, std::pow (10.0, (7.0 - 0.84 - 36.2) / 20.0), 7, 0.1391 + (0.175 - 0.1391) * 0.333, 1e-6 },
    // any other type shows the magnitude
    ScaleCase { 9, -0.25, 7, 0.25, 0.0 }),
    [] (const testing::TestParamInfo<ScaleCase>& c)
    {
        const auto top = c.param.meterType == 5 ? "_Top" + TestCaseNames::number (c.param.rmsTop) : std::string();
        return TestCaseNames::meterType (c.param.meterType) + top + "_Level" + TestCaseNames::number (c.param.level);
    });

TEST (MeterScale, TablesRiseMonotonicallyBetweenTheirEnds)
{
    for (int i = 1; i < MeterScale::bbcTableSize; ++i)
        EXPECT_GT (MeterScale::bbcTable[i], MeterScale::bbcTable[i - 1]);

    for (int i = 1; i < MeterScale::ebuTableSize; ++i)
        EXPECT_GT (MeterScale::ebuTable[i], MeterScale::ebuTable[i - 1]);
}

TEST (MeterScale, NonFiniteLevelsStayOnTheScale)
{
    for (int type = 0; type < MeterScale::numMeterTypes; ++type)
    {
        for (double level : { std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() })
        {
            const double p = MeterScale::needlePositionForLevel (type, level, 7);
            EXPECT_TRUE (p >= 0.0 && p <= 1.0) << type;
        }

        const double p = MeterScale::needlePositionForLevel (type, std::numeric_limits<double>::quiet_NaN(), 7);
        EXPECT_FALSE (p > 1.0) << type;
    }
}

// The hold needle keeps the law of the highest level instead of the highest of the laws, which
// is only the same while no law falls as its level rises. The peak meters' laws work on the
// level in single precision, so they are walked float by float wherever their slope changes.
TEST (MeterScale, NoLawFallsAsTheLevelRises)
{
    auto position = [] (int type, float level) { return MeterScale::needlePositionForLevel (type, level, 7); };
    auto bitsOf = [] (float f) { std::uint32_t b; std::memcpy (&b, &f, sizeof (b)); return b; };
    auto floatOf = [] (std::uint32_t b) { float f; std::memcpy (&f, &b, sizeof (f)); return f; };

    for (int type = 1; type <= 4; ++type)
    {
        constexpr std::uint32_t stride = 997;
        const std::uint32_t first = bitsOf (1.0e-6f), last = bitsOf (100.0f);
        double slopeBefore = 0.0, before = position (type, floatOf (first));

        for (std::uint32_t b = first + stride; b <= last; b += stride)
        {
            const double p = position (type, floatOf (b));
            const double slope = p - before;
            ASSERT_GE (p, before) << TestCaseNames::meterType (type) << " at " << floatOf (b);

            if (std::abs (slope - slopeBefore) > 0.05 * std::abs (slope) + 1.0e-12)
            {
                // a knee lies within the last two strides: every float there
                double previous = position (type, floatOf (b - 2 * stride));

                for (std::uint32_t k = b - 2 * stride + 1; k <= b; ++k)
                {
                    const double q = position (type, floatOf (k));
                    ASSERT_GE (q, previous) << TestCaseNames::meterType (type) << " at " << floatOf (k);
                    previous = q;
                }
            }

            slopeBefore = slope;
            before = p;
        }
    }

    // the VU and RMS laws work in double precision: they may only round, by far less than a reading's tolerance
    for (int rmsTop : { 7, 23 })
    {
        double before[2] = { MeterScale::needlePositionForLevel (0, -1.0, rmsTop), MeterScale::needlePositionForLevel (5, 1.0e-9, rmsTop) };

        for (double level = 1.0e-9; level < 100.0; level *= 1.0001)
        {
            const double vu = MeterScale::needlePositionForLevel (0, level - 0.5, rmsTop);
            const double rms = MeterScale::needlePositionForLevel (5, level, rmsTop);
            ASSERT_GE (vu, before[0] - 1.0e-15) << level - 0.5;
            ASSERT_GE (rms, before[1] - 1.0e-15) << level;
            before[0] = vu;
            before[1] = rms;
        }
    }
}
