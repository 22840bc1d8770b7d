#include "tests/processor/MeteringTestFixture.h"

#include <cmath>

class MeterHoldTest : public MeteringFixture
{
protected:
    void SetUp() override
    {
        prepare (48000.0);
        processor->meterType = 1;   // DIN: fast rise, so the needle follows bursts closely
    }
};

struct ClipCase
{
    double clipLevelDb;
    double peak;
    bool clips;
};

class ClipLatchTest : public MeterHoldTest, public testing::WithParamInterface<ClipCase> {};

TEST_P (ClipLatchTest, LatchesOnlyStrictlyAboveTheClipLevel)
{
    const auto p = GetParam();
    setSetting (MeterSettingIndex::LEDclipLevel, (float) p.clipLevelDb);
    run<double> ([&] (int n) { return n == 100 ? p.peak : 0.0; }, constant (0.0), 200);
    EXPECT_EQ (processor->clipFlag[0].get(), p.clips);
    EXPECT_FALSE (processor->clipFlag[1].get());
}

INSTANTIATE_TEST_SUITE_P (Levels, ClipLatchTest, testing::Values (
    ClipCase { 0.0, 1.0, false }, ClipCase { 0.0, 1.0001, true }, ClipCase { 0.0, -1.0001, true },
    ClipCase { -6.0, 0.5, false }, ClipCase { -6.0, 0.5011872, false }, ClipCase { -6.0, 0.5011873, true },
    ClipCase { -6.0, 0.49, false }, ClipCase { -12.0, 0.26, true }));

TEST_F (MeterHoldTest, TimedClipLatchHoldsUntilItsPeriodEnds)
{
    setSetting (MeterSettingIndex::LEDclipHoldTime, 0.1f);   // 4800 samples
    run<double> ([] (int n) { return n == 1000 ? 1.5 : 0.1; }, constant (0.1), 4000);
    EXPECT_TRUE (processor->clipFlag[0].get());

    run<double> (constant (0.1), constant (0.1), 801);   // the period that began at sample 0 restarts at sample 4800
    EXPECT_FALSE (processor->clipFlag[0].get());
}

TEST_F (MeterHoldTest, InfiniteClipLatchHoldsUntilTheLedReset)
{
    setSetting (MeterSettingIndex::LEDclipHoldInf, 1.0f);
    run<double> ([] (int n) { return n == 10 ? 2.0 : 0.1; }, constant (0.1), 100);
    run<double> (constant (0.1), constant (0.1), samples (12.0), 8192);
    EXPECT_TRUE (processor->clipFlag[0].get());

    processor->resetLedRequest = true;
    run<double> (constant (0.1), constant (0.1), 64);
    EXPECT_FALSE (processor->clipFlag[0].get());
    EXPECT_FALSE (processor->resetLedRequest.get());
}

TEST_F (MeterHoldTest, TimedHoldNeedleKeepsThePeriodMaximumThenGlidesDown)
{
    setSetting (MeterSettingIndex::VUholdTime, 0.5f);   // 24000 samples
    const int burstEnd = 4800;
    const auto burst = [=] (int n) { return n < burstEnd ? 0.5 : 0.001; };

    run (burst, burst, burstEnd);
    const double peakPosition = processor->meterEngine.getHeldNeedle (0);
    EXPECT_GT (peakPosition, 0.8);

    run (burst, burst, 10000);
    EXPECT_EQ (processor->holdNeedlePosition[0], peakPosition);
    EXPECT_LT (processor->needlePosition[0], peakPosition);

    run (burst, burst, 24001 - 14800 + 4800);   // the hold restarts at sample 24001; look 100 ms later
    EXPECT_LT (processor->holdNeedlePosition[0], peakPosition);
    EXPECT_GT (processor->holdNeedlePosition[0], processor->needlePosition[0]);
}

TEST_F (MeterHoldTest, HoldResetRestartsTheNeedleButNotTheTimedHeldPeak)
{
    run (constant (0.8), constant (0.8), 1000);
    EXPECT_EQ (processor->peakHoldLevel[0], (double) 0.8f);
    processor->resetHoldRequest = true;
    run (constant (0.1), constant (0.1), 1);
    EXPECT_FALSE (processor->resetHoldRequest.get());
    EXPECT_EQ (processor->meterEngine.getHeldNeedle (0), 0.0);
    EXPECT_EQ (processor->peakHoldLevel[0], (double) 0.8f);
}

TEST_F (MeterHoldTest, InfiniteHoldKeepsTheMaximumUntilReset)
{
    setSetting (MeterSettingIndex::VUholdTimeInf, 1.0f);
    run (constant (0.8), constant (0.4), 2000);
    run (constant (0.1), constant (0.1), samples (11.0), 8192);
    const double held = processor->meterEngine.getHeldNeedle (0);
    EXPECT_GT (held, processor->needlePosition[0]);
    EXPECT_EQ (processor->peakHoldLevel[0], (double) 0.8f);
    EXPECT_EQ (processor->peakHoldLevel[1], (double) 0.4f);

    processor->resetHoldRequest = true;
    run (constant (0.1), constant (0.1), 1);
    EXPECT_EQ (processor->meterEngine.getHeldNeedle (0), 0.0);
    EXPECT_EQ (processor->peakHoldLevel[0], (double) 0.1f);
    EXPECT_FALSE (processor->resetHoldRequest.get());
}

TEST_F (MeterHoldTest, ReadoutsHoldNeedleLevelAndScaledPeak)
{
    processor->meterType = 5;
    setSetting (MeterSettingIndex::RmsOffset, 4.0f);    // K-20: peaks read ten times
    setSetting (MeterSettingIndex::ReadoutHoldTimeInf, 1.0f);
    run (sine (0.05, 1000.0), sine (0.025, 1000.0), samples (2.0));

    EXPECT_NEAR (processor->peakReadoutLevel[0], 0.5, 1e-3);
    EXPECT_NEAR (processor->peakReadoutLevel[1], 0.25, 1e-3);
    EXPECT_EQ (processor->needleReadoutLevel[0], processor->meterEngine.getNeedleReadoutHold (0));
    EXPECT_GE (processor->needleReadoutLevel[0], processor->meterEngine.getNeedleModel (0).level);
    EXPECT_NEAR (processor->peakLevel[0], 0.05, 1e-3);

    processor->resetReadoutsRequest = true;
    run (constant (0.0), constant (0.0), 1);
    EXPECT_EQ (processor->peakReadoutLevel[0], 0.0);
    EXPECT_EQ (processor->needleReadoutLevel[1], 0.0);
    EXPECT_FALSE (processor->resetReadoutsRequest.get());
}

TEST_F (MeterHoldTest, TimedReadoutsShowThePeriodMaximumAndRestart)
{
    setSetting (MeterSettingIndex::ReadoutHoldTime, 0.1f);   // 4800 samples
    // the meter-type change restarts the readouts at sample 0; the period then ends after sample 4800
    run<double> ([] (int n) { return n == 100 ? 0.9 : 0.2; }, constant (0.2), 4801);
    EXPECT_EQ (processor->peakReadoutLevel[0], 0.9);

    run<double> (constant (0.2), constant (0.2), 1);   // restart sample: visible value kept, holds cleared
    EXPECT_EQ (processor->peakReadoutLevel[0], 0.9);
    EXPECT_EQ (processor->meterEngine.getPeakReadoutHold (0), 0.0);

    run<double> (constant (0.2), constant (0.2), 1);
    EXPECT_EQ (processor->peakReadoutLevel[0], 0.2);
}

TEST_F (MeterHoldTest, SingleViewFollowsTheLouderChannel)
{
    setSetting (MeterSettingIndex::ShowDualMeters, 0.0f);
    processor->displaySolo = 1;
    run<double> (constant (0.05), constant (1.5), samples (0.5));

    EXPECT_NEAR (processor->ledLevel[0], 1.5, 1e-12);
    EXPECT_TRUE (processor->clipFlag[0].get());
    EXPECT_EQ (processor->peakReadoutLevel[0], 1.5);
    EXPECT_EQ (processor->holdNeedlePosition[0], std::max (processor->meterEngine.getHeldNeedle (0), processor->meterEngine.getHeldNeedle (1)));
    EXPECT_GT (processor->needlePosition[1], processor->needlePosition[0]);
    EXPECT_EQ (processor->needleReadoutLevel[0], processor->meterEngine.getNeedleReadoutHold (0));
    EXPECT_GE (processor->meterEngine.getNeedleReadoutHold (0), processor->meterEngine.getNeedleModel (1).level);

    // the second meter's LED, latch and readouts are left alone in the single view
    EXPECT_EQ (processor->ledLevel[1], 0.0);
    EXPECT_FALSE (processor->clipFlag[1].get());
    EXPECT_EQ (processor->peakReadoutLevel[1], 0.0);
}

TEST_F (MeterHoldTest, ForceMonoMetersTheMidSignalOnBothNeedlesOfTheSingleView)
{
    setSetting (MeterSettingIndex::ShowDualMeters, 0.0f);
    setSetting (MeterSettingIndex::ForceMono, 1.0f);
    processor->displaySolo = 2;
    run<double> (constant (0.3), constant (0.1), samples (0.5));
    EXPECT_EQ (processor->needlePosition[0], processor->needlePosition[1]);
    EXPECT_NEAR (processor->meterEngine.getNeedleModel (0).level, 0.2 * std::pow (10.0, -(double) (-18.0f + 9.1f) / 20.0), 1e-4);
}

struct ViewCase
{
    bool dual;
    int display;
    double expectA, expectB;   // meter inputs for L = 0.3, R = 0.1
};

class MeterInputTest : public MeterHoldTest, public testing::WithParamInterface<ViewCase> {};

TEST_P (MeterInputTest, ViewSelectsTheMeterInputs)
{
    const auto p = GetParam();
    setSetting (MeterSettingIndex::ShowDualMeters, p.dual ? 1.0f : 0.0f);
    processor->displayDuo = p.dual ? p.display : 0;
    processor->displaySolo = p.dual ? 0 : p.display;
    run<double> (constant (0.3), constant (0.1), 1000);
    EXPECT_NEAR (processor->peakHoldLevel[0], p.expectA, 1e-12);
    EXPECT_NEAR (processor->peakHoldLevel[1], p.expectB, 1e-12);
}

INSTANTIATE_TEST_SUITE_P (Views, MeterInputTest, testing::Values (
    ViewCase { true, 0, 0.3, 0.1 }, ViewCase { true, 1, 0.2, 0.1 }, ViewCase { true, 5, 0.0, 0.0 },
    ViewCase { false, 0, 0.2, 0.2 }, ViewCase { false, 1, 0.3, 0.1 }, ViewCase { false, 2, 0.2, 0.1 },
    ViewCase { false, 3, 0.0, 0.0 }));

TEST_F (MeterHoldTest, DisplayChangeZeroesNeedlesAndRestartsTheModels)
{
    run (constant (0.5), constant (0.5), samples (0.3));
    EXPECT_GT (processor->needlePosition[0], 0.5);

    processor->displayDuo = 1;
    runEmptyBlock();
    EXPECT_EQ (processor->needlePosition[0], 0.0);
    EXPECT_EQ (processor->needlePosition[1], 0.0);
    EXPECT_EQ (processor->holdNeedlePosition[0], 0.0);
    EXPECT_EQ (processor->meterEngine.getHeldNeedle (1), 0.0);
    EXPECT_EQ (processor->meterEngine.getNeedleModel (0).level, 0.0);
    EXPECT_TRUE (processor->resetHoldRequest.get());

    run (constant (0.5), constant (0.5), 1);
    EXPECT_FALSE (processor->resetHoldRequest.get());
    EXPECT_LT (processor->needlePosition[0], 0.5);
}

TEST_F (MeteringFixture, MonoInputDrivesBothNeedlesFromTheFirstModel)
{
    prepare (48000.0, 512, true);
    EXPECT_TRUE (processor->monoInput.get());
    EXPECT_EQ (processor->meterParams[MeterSettingIndex::ShowDualMeters]->value.get(), 0.0f);

    setSetting (MeterSettingIndex::ShowDualMeters, 1.0f);
    processor->meterType = 5;
    run (sine (0.5, 997.0), sine (0.0, 1.0), samples (1.0));

    EXPECT_EQ (processor->meterParams[MeterSettingIndex::ShowDualMeters]->value.get(), 0.0f);
    EXPECT_GT (processor->needlePosition[0], 0.5);
    EXPECT_EQ (processor->needlePosition[0], processor->needlePosition[1]);
    EXPECT_EQ (processor->peakLevel[0], processor->peakLevel[1]);
    EXPECT_NEAR (processor->peakReadoutLevel[0], 0.5, 1e-3);
    EXPECT_EQ (processor->needleReadoutLevel[0], processor->meterEngine.getNeedleReadoutHold (0));
}
