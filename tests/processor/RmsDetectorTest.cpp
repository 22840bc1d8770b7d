#include <gtest/gtest.h>

#include "processor/dsp/RmsDetector.h"

#include <cmath>
#include <limits>

namespace
{
    constexpr double pi = 3.141592653589793;

    struct RmsDetectorTest : testing::Test
    {
        RmsDetector detector;
        static constexpr std::size_t window = 480;

        void SetUp() override
        {
            detector.prepare (4 * window);
            detector.setWindow (window);
        }

        double feed (double value, std::size_t count)
        {
            double level = 0.0;
            for (std::size_t n = 0; n < count; ++n)
                level = detector.step (value);
            return level;
        }
    };
}

TEST_F (RmsDetectorTest, ConstantInputReadsItsMagnitudeOnceTheWindowIsFull)
{
    EXPECT_NEAR (feed (-0.5, window / 2), 0.5 * std::sqrt (0.5), 1e-12);
    EXPECT_NEAR (feed (-0.5, window / 2), 0.5, 1e-12);
    EXPECT_NEAR (feed (-0.5, 3 * window), 0.5, 1e-12);
}

TEST_F (RmsDetectorTest, SineOverWholePeriodsReadsPeakOverRootTwo)
{
    double level = 0.0;
    for (int n = 0; n < 4000; ++n)
        level = detector.step (0.8 * std::sin (2.0 * pi * n / 48.0));   // ten periods per window

    EXPECT_NEAR (level, 0.8 / std::sqrt (2.0), 1e-9);
}

TEST_F (RmsDetectorTest, SmoothingFollowsItsCoefficients)
{
    detector.setCoefficients (0.5, 0.9);
    feed (1.0, 2 * window);
    EXPECT_NEAR (detector.level, 1.0, 1e-9);

    const double before = detector.level;
    detector.step (0.0);   // the mean barely moves; the fall coefficient applies
    const double r = std::sqrt ((double) (window - 1) / window);
    EXPECT_NEAR (detector.level, r + (before - r) * 0.9, 1e-12);
}

TEST_F (RmsDetectorTest, ClearingTheWindowRestartsFromSilence)
{
    feed (1.0, 2 * window);
    detector.clearWindow();
    EXPECT_EQ (detector.sum, 0.0);
    EXPECT_NEAR (feed (1.0, window / 4), 0.5, 1e-12);
    EXPECT_NEAR (feed (1.0, 3 * window / 4), 1.0, 1e-12);
}

TEST_F (RmsDetectorTest, ShorterWindowAfterClearReadsOnlyNewSamples)
{
    feed (1.0, 3 * window);
    detector.setWindow (window / 2);
    detector.clearWindow();
    EXPECT_NEAR (feed (0.5, window / 2), 0.5, 1e-12);
    EXPECT_NEAR (feed (0.25, window / 2), 0.25, 1e-12);
}

TEST_F (RmsDetectorTest, NonFiniteInputIsReadAsSilenceAndTheSumRecovers)
{
    feed (0.5, window);
    detector.step (std::numeric_limits<double>::quiet_NaN());
    detector.step (std::numeric_limits<double>::infinity());
    detector.step (1.0e200);
    EXPECT_TRUE (std::isfinite (detector.sum));
    EXPECT_NEAR (feed (0.5, window), 0.5, 1e-12);
}

TEST (RmsDetector, UnpreparedDetectorHoldsItsLevel)
{
    RmsDetector detector;
    detector.setWindow (100);
    EXPECT_EQ (detector.getWindowSamples(), 0u);
    EXPECT_EQ (detector.step (1.0), 0.0);
}

TEST (RmsDetector, WindowIsLimitedToTheHistory)
{
    RmsDetector detector;
    detector.prepare (64);
    detector.setWindow (1000);
    EXPECT_EQ (detector.getWindowSamples(), 64u);

    double level = 0.0;
    for (int n = 0; n < 200; ++n)
        level = detector.step (0.5);

    EXPECT_NEAR (level, 0.5, 1e-12);
}

TEST (RmsDetector, PairStepsAsTwoDetectorsThroughTheWrapOfTheirHistories)
{
    RmsDetector pair[2], alone[2];

    for (auto* set : { pair, alone })
    {
        for (int i = 0; i < 2; ++i)
        {
            set[i].prepare (100);
            set[i].setWindow (37);
            set[i].setCoefficients (0.3, 0.9);
        }
    }

    ASSERT_TRUE (RmsDetector::Pair::canPair (pair[0], pair[1]));
    RmsDetector::Pair both (pair[0], pair[1]);

    for (int n = 0; n < 450; ++n)   // four and a half times round the history
    {
        const SamplePair x (std::sin (n * 0.1), n % 50 < 10 ? 0.0 : std::cos (n * 0.37) * 2.0);
        const auto level = both.step (x);
        ASSERT_EQ (level[0], alone[0].step (x[0])) << n;
        ASSERT_EQ (level[1], alone[1].step (x[1])) << n;
    }

    both.store();

    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ (pair[i].sum, alone[i].sum);
        EXPECT_EQ (pair[i].level, alone[i].level);
        EXPECT_EQ (pair[i].step (0.5), alone[i].step (0.5));   // the histories and positions agree too
    }

    RmsDetector other;
    other.prepare (64);
    EXPECT_FALSE (RmsDetector::Pair::canPair (pair[0], other));
}
