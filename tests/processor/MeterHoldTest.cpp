/*
 * Checks the engine's clip latch, hold needle, held peak levels and readouts, with timed and
 * infinite holds and their reset requests, at the fixture's 48 kHz. It also checks how the single
 * and dual views pick meter inputs, and what a display change does. MeterHoldTest fixes the meter
 * type and otherwise keeps the default settings. One test goes through the full Processor via
 * MeteringFixture to check that a mono input drives both needles.
 */
#include "tests/processor/MeterEngineTestFixture.h"
#include "tests/processor/MeteringTestFixture.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>

class MeterHoldTest : public MeterEngineFixture
{
protected:
    void SetUp() override
    {
        settings.meterType = 1;   // DIN: fast rise, so the needle follows bursts closely
    }
};

struct ClipCase
{
    double clipLevelDb;
    double peak;
    bool clips;
};

class ClipLatchTest : public MeterHoldTest, public testing::WithParamInterface<ClipCase> {};

// A single impulse on the left at sample 100 with a silent right channel. Only clipFlag[0] may
// set, and the negative case shows the magnitude is compared.
TEST_P (ClipLatchTest, LatchesOnlyStrictlyAboveTheClipLevel)
{
    const auto p = GetParam();
    set (Index::LEDclipLevel, (float) p.clipLevelDb);
    // A double block keeps peaks such as 0.5011873 unrounded, which matters because -6 dB is about
    // 0.50118723, between the two neighbouring cases.
    run<double> ([&] (int n) { return n == 100 ? p.peak : 0.0; }, constant (0.0), 200);
    EXPECT_EQ (readings().clipFlag[0], p.clips);
    EXPECT_FALSE (readings().clipFlag[1]);
}

INSTANTIATE_TEST_SUITE_P (Levels, ClipLatchTest, testing::Values (
    ClipCase { 0.0, 1.0, false }, ClipCase { 0.0, 1.0001, true }, ClipCase { 0.0, -1.0001, true },
    ClipCase { -6.0, 0.5, false }, ClipCase { -6.0, 0.5011872, false }, ClipCase { -6.0, 0.5011873, true },
    ClipCase { -6.0, 0.49, false }, ClipCase { -12.0, 0.26, true }),
    [] (const testing::TestParamInfo<ClipCase>& c)
    {
        return "Level" + TestCaseNames::number (c.param.clipLevelDb) + "dB_Peak" + TestCaseNames::number (c.param.peak);
    });

TEST_F (MeterHoldTest, TimedClipLatchHoldsUntilItsPeriodEnds)
{
    // At 48 kHz, 0.1 s is 4800 samples.
    set (Index::LEDclipHoldTime, 0.1f);   // 4800 samples
    run<double> ([] (int n) { return n == 1000 ? 1.5 : 0.1; }, constant (0.1), 4000);
    EXPECT_TRUE (readings().clipFlag[0]);

    // The total reaches 4801 samples. The latch set at sample 1000 clears at the period restart at
    // 4800, not 4800 samples after the clip.
    run<double> (constant (0.1), constant (0.1), 801);   // the period that began at sample 0 restarts at sample 4800
    EXPECT_FALSE (readings().clipFlag[0]);
}

TEST_F (MeterHoldTest, InfiniteClipLatchHoldsUntilTheLedReset)
{
    set (Index::LEDclipHoldInf, 1.0f);
    run<double> ([] (int n) { return n == 10 ? 2.0 : 0.1; }, constant (0.1), 100);
    // Twelve seconds in blocks of 8192, longer than any finite hold, with the latch still expected
    // to stand.
    run<double> (constant (0.1), constant (0.1), samples (12.0), 8192);
    EXPECT_TRUE (readings().clipFlag[0]);

    requests.led = true;
    // The LED request clears an infinite latch and is consumed by the next block that has samples.
    run<double> (constant (0.1), constant (0.1), 64);
    EXPECT_FALSE (readings().clipFlag[0]);
    EXPECT_FALSE (requests.led);
}

TEST_F (MeterHoldTest, TimedHoldNeedleKeepsThePeriodMaximumThenGlidesDown)
{
    set (Index::VUholdTime, 0.5f);   // 24000 samples
    const int burstEnd = 4800;
    const auto burst = [=] (int n) { return n < burstEnd ? 0.5 : 0.001; };

    run (burst, burst, burstEnd);
    // A float block of 0.5 for 100 ms brings the DIN needle above 0.8.
    const double peakPosition = engine->getHeldNeedle (0);
    EXPECT_GT (peakPosition, 0.8);

    run (burst, burst, 10000);
    // 14800 samples in, the timed hold still shows the burst maximum while the live needle has
    // fallen.
    EXPECT_EQ (readings().holdNeedlePosition[0], peakPosition);
    EXPECT_LT (readings().needlePosition[0], peakPosition);

    // 24001 - 14800 + 4800 = 14001 more samples, ending at sample 28801, which is 4800 samples, or
    // 100 ms, after the restart. The hold then glides down but stays above the live needle.
    run (burst, burst, 24001 - 14800 + 4800);   // the hold restarts at sample 24001; look 100 ms later
    EXPECT_LT (readings().holdNeedlePosition[0], peakPosition);
    EXPECT_GT (readings().holdNeedlePosition[0], readings().needlePosition[0]);
}

TEST_F (MeterHoldTest, HoldResetRestartsTheNeedleButNotTheTimedHeldPeak)
{
    run (constant (0.8), constant (0.8), 1000);
    // A float block, so the held level is 0.8f widened to double.
    EXPECT_EQ (readings().peakHoldLevel[0], (double) 0.8f);
    requests.hold = true;
    run (constant (0.1), constant (0.1), 1);
    EXPECT_FALSE (requests.hold);
    EXPECT_EQ (engine->getHeldNeedle (0), 0.0);
    // The hold request zeroed the held needle but left the timed held peak at 0.8f; the
    // infinite-hold test below shows the peak level restarting instead.
    EXPECT_EQ (readings().peakHoldLevel[0], (double) 0.8f);
}

TEST_F (MeterHoldTest, InfiniteHoldKeepsTheMaximumUntilReset)
{
    set (Index::VUholdTimeInf, 1.0f);
    run (constant (0.8), constant (0.4), 2000);
    run (constant (0.1), constant (0.1), samples (11.0), 8192);
    const double held = engine->getHeldNeedle (0);
    // Eleven seconds of 0.1 after the 0.8 burst keep the infinite held needle above the live
    // needle.
    EXPECT_GT (held, readings().needlePosition[0]);
    EXPECT_EQ (readings().peakHoldLevel[0], (double) 0.8f);
    EXPECT_EQ (readings().peakHoldLevel[1], (double) 0.4f);

    requests.hold = true;
    run (constant (0.1), constant (0.1), 1);
    EXPECT_EQ (engine->getHeldNeedle (0), 0.0);
    // Under the infinite hold, the reset restarts the peak level at the current sample's 0.1f.
    EXPECT_EQ (readings().peakHoldLevel[0], (double) 0.1f);
    EXPECT_FALSE (requests.hold);
}

TEST_F (MeterHoldTest, ReadoutsHoldNeedleLevelAndScaledPeak)
{
    settings.meterType = 5;
    // RmsOffset 4 is the fifth compensation entry, K20 in compensationName.
    set (Index::RmsOffset, 4.0f);    // K-20: peaks read ten times
    set (Index::ReadoutHoldTimeInf, 1.0f);
    run (sine (0.05, 1000.0), sine (0.025, 1000.0), samples (2.0));

    // Under the tenfold scaling in the comment above, peaks of 0.05 and 0.025 read 0.5 and 0.25,
    // while peakLevel below stays unscaled at 0.05.
    EXPECT_NEAR (readings().peakReadoutLevel[0], 0.5, 1e-3);
    EXPECT_NEAR (readings().peakReadoutLevel[1], 0.25, 1e-3);
    EXPECT_EQ (readings().needleReadoutLevel[0], engine->getNeedleReadoutHold (0));
    // The needle readout is the readout hold, which is at least the needle model's current level.
    EXPECT_GE (readings().needleReadoutLevel[0], engine->getNeedleModel (0).level);
    EXPECT_NEAR (readings().peakLevel[0], 0.05, 1e-3);

    requests.readouts = true;
    run (constant (0.0), constant (0.0), 1);
    // A readouts request zeroes both kinds of readout on both meters in the next block with
    // samples.
    EXPECT_EQ (readings().peakReadoutLevel[0], 0.0);
    EXPECT_EQ (readings().needleReadoutLevel[1], 0.0);
    EXPECT_FALSE (requests.readouts);
}

TEST_F (MeterHoldTest, TimedReadoutsShowThePeriodMaximumAndRestart)
{
    set (Index::ReadoutHoldTime, 0.1f);   // 4800 samples
    // the meter-type change restarts the readouts at sample 0; the period then ends after sample 4800
    run<double> ([] (int n) { return n == 100 ? 0.9 : 0.2; }, constant (0.2), 4801);
    // Samples 0 through 4800 lie in one period, so the impulse of 0.9 at sample 100 is the
    // readout.
    EXPECT_EQ (readings().peakReadoutLevel[0], 0.9);

    run<double> (constant (0.2), constant (0.2), 1);   // restart sample: visible value kept, holds cleared
    EXPECT_EQ (readings().peakReadoutLevel[0], 0.9);
    EXPECT_EQ (engine->getPeakReadoutHold (0), 0.0);

    run<double> (constant (0.2), constant (0.2), 1);
    // One sample after the restart, the readout shows the new period's maximum of 0.2.
    EXPECT_EQ (readings().peakReadoutLevel[0], 0.2);
}

TEST_F (MeterHoldTest, SingleViewFollowsTheLouderChannel)
{
    set (Index::ShowDualMeters, 0.0f);
    settings.displaySolo = 1;
    run<double> (constant (0.05), constant (1.5), samples (0.5));

    // The single view takes the LED, clip latch and peak readout from the louder right channel at
    // 1.5.
    EXPECT_NEAR (readings().ledLevel[0], 1.5, 1e-12);
    EXPECT_TRUE (readings().clipFlag[0]);
    EXPECT_EQ (readings().peakReadoutLevel[0], 1.5);
    // The hold needle shows the higher of the two held needles, while each needle still follows
    // its own channel.
    EXPECT_EQ (readings().holdNeedlePosition[0], std::max (engine->getHeldNeedle (0), engine->getHeldNeedle (1)));
    EXPECT_GT (readings().needlePosition[1], readings().needlePosition[0]);
    EXPECT_EQ (readings().needleReadoutLevel[0], engine->getNeedleReadoutHold (0));
    EXPECT_GE (engine->getNeedleReadoutHold (0), engine->getNeedleModel (1).level);

    // the second meter's LED, latch and readouts are left alone in the single view
    EXPECT_EQ (readings().ledLevel[1], 0.0);
    EXPECT_FALSE (readings().clipFlag[1]);
    EXPECT_EQ (readings().peakReadoutLevel[1], 0.0);
}

TEST_F (MeterHoldTest, ForceMonoMetersTheMidSignalOnBothNeedlesOfTheSingleView)
{
    set (Index::ShowDualMeters, 0.0f);
    set (Index::ForceMono, 1.0f);
    settings.displaySolo = 2;
    run<double> (constant (0.3), constant (0.1), samples (0.5));
    EXPECT_EQ (readings().needlePosition[0], readings().needlePosition[1]);
    // Both needles carry mid (0.3 + 0.1) / 2 = 0.2, scaled by 10^(-(-18 + 9.1) / 20), about 2.786,
    // which gives a model level near 0.557.
    EXPECT_NEAR (engine->getNeedleModel (0).level, 0.2 * std::pow (10.0, -(double) (-18.0f + 9.1f) / 20.0), 1e-4);
}

struct ViewCase
{
    bool dual;
    int display;
    // Per the cases, dual display 1 and single display 2 give mid 0.2 and side 0.1, single display
    // 0 gives mid on both, and dual 5 and single 3 give silence.
    double expectA, expectB;   // meter inputs for L = 0.3, R = 0.1
};

class MeterInputTest : public MeterHoldTest, public testing::WithParamInterface<ViewCase> {};

TEST_P (MeterInputTest, ViewSelectsTheMeterInputs)
{
    const auto p = GetParam();
    set (Index::ShowDualMeters, p.dual ? 1.0f : 0.0f);
    // Only the field that belongs to the chosen view is non-zero.
    settings.displayDuo = p.dual ? p.display : 0;
    settings.displaySolo = p.dual ? 0 : p.display;
    run<double> (constant (0.3), constant (0.1), 1000);
    // The tolerance is tight because run<double> keeps 0.3 and 0.1 unrounded.
    EXPECT_NEAR (readings().peakHoldLevel[0], p.expectA, 1e-12);
    EXPECT_NEAR (readings().peakHoldLevel[1], p.expectB, 1e-12);
}

INSTANTIATE_TEST_SUITE_P (Views, MeterInputTest, testing::Values (
    ViewCase { true, 0, 0.3, 0.1 }, ViewCase { true, 1, 0.2, 0.1 }, ViewCase { true, 5, 0.0, 0.0 },
    ViewCase { false, 0, 0.2, 0.2 }, ViewCase { false, 1, 0.3, 0.1 }, ViewCase { false, 2, 0.2, 0.1 },
    ViewCase { false, 3, 0.0, 0.0 }),
    [] (const testing::TestParamInfo<ViewCase>& c)
    {
        return std::string (c.param.dual ? "Dual" : "Single") + "_Display" + TestCaseNames::number (c.param.display);
    });

TEST_F (MeterHoldTest, DisplayChangeZeroesNeedlesAndRestartsTheModels)
{
    run (constant (0.5), constant (0.5), samples (0.3));
    EXPECT_GT (readings().needlePosition[0], 0.5);

    settings.displayDuo = 1;
    // An empty block is enough for the display change to take effect.
    runEmptyBlock();
    EXPECT_EQ (readings().needlePosition[0], 0.0);
    EXPECT_EQ (readings().needlePosition[1], 0.0);
    EXPECT_EQ (readings().holdNeedlePosition[0], 0.0);
    EXPECT_EQ (engine->getHeldNeedle (1), 0.0);
    EXPECT_EQ (engine->getNeedleModel (0).level, 0.0);
    // The display change itself raises a hold request, which the next block with samples consumes.
    EXPECT_TRUE (requests.hold);

    run (constant (0.5), constant (0.5), 1);
    EXPECT_FALSE (requests.hold);
    // The models restart from zero, so one sample of 0.5 leaves the needle below 0.5.
    EXPECT_LT (readings().needlePosition[0], 0.5);
}

TEST_F (MeteringFixture, MonoInputDrivesBothNeedlesFromTheFirstModel)
{
    // The third argument prepares the processor with a mono input, which forces ShowDualMeters to
    // 0.
    prepare (48000.0, 512, true);
    EXPECT_TRUE (processor->monoInput.get());
    EXPECT_EQ (processor->meterParams[MeterSettingIndex::ShowDualMeters]->value.get(), 0.0f);

    // Asking for dual meters is overridden again while processing, as the check after the run
    // shows.
    setSetting (MeterSettingIndex::ShowDualMeters, 1.0f);
    processor->meterType = 5;
    // The right sine has amplitude 0, so equal needles and peaks can only come from the left
    // channel.
    run (sine (0.5, 997.0), sine (0.0, 1.0), samples (1.0));

    EXPECT_EQ (processor->meterParams[MeterSettingIndex::ShowDualMeters]->value.get(), 0.0f);
    EXPECT_GT (processor->needlePosition[0], 0.5);
    EXPECT_EQ (processor->needlePosition[0], processor->needlePosition[1]);
    EXPECT_EQ (processor->peakLevel[0], processor->peakLevel[1]);
    EXPECT_NEAR (processor->peakReadoutLevel[0], 0.5, 1e-3);
    EXPECT_EQ (processor->needleReadoutLevel[0], processor->meterEngine.getNeedleReadoutHold (0));
}
