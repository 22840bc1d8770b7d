/*
 * Measures steady readings end to end through the Processor via MeteringFixture. Each test
 * re-prepares at 48 kHz, sets the meter type and settings, runs seconds of DC or sine, and reads
 * the processor's needle positions or RMS scale offset. The cases cover DC at levels relative to
 * each needle type's reference, sines under each RMS compensation, the VU rectified mean and
 * restarts after an RMS window change. A final engine-level test covers the one-sample zero shown
 * after a meter type change.
 */
#include "tests/processor/MeterEngineTestFixture.h"
#include "tests/processor/MeteringTestFixture.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>

namespace
{
    // Reference level of each needle type at the default calibration of -18 dB.
    constexpr double referenceDb[] = { -18.0, -18.0 + 9.1, -18.0 - 5.26, -18.0 + 0.06, -18.0 + 0.05 };
}

struct DcCase
{
    int meterType;
    double dbAboveReference;   // -1000 for silence
    double expectedPosition;   // from the scale definitions at the level 10^(dB/20)
};

class DcReadingTest : public MeteringFixture, public testing::WithParamInterface<DcCase> {};

TEST_P (DcReadingTest, SteadyDcSettlesOnTheScaleValue)
{
    const auto p = GetParam();
    prepare (48000.0);
    processor->meterType = p.meterType;
    // Silence uses 0 instead of a tiny level; otherwise the level is 10^(dB/20) of reference plus
    // offset.
    const double x = p.dbAboveReference < -500.0 ? 0.0 : fromDb (referenceDb[p.meterType] + p.dbAboveReference);
    // The right channel gets -x, so a negative DC must read the same as a positive one.
    run (constant (x), constant (-x), samples (4.0));

    EXPECT_NEAR (processor->needlePosition[0], p.expectedPosition, 2e-5);
    EXPECT_NEAR (processor->needlePosition[1], p.expectedPosition, 2e-5);
}

// Silence rests at a non-zero position for each type, and type 0 reads 1.0 at both 0 and +6 dB.
INSTANTIATE_TEST_SUITE_P (NeedleTypes, DcReadingTest, testing::Values (
    DcCase { 0, -1000.0, 0.101 }, DcCase { 1, -1000.0, 0.106 }, DcCase { 2, -1000.0, 0.1012860 },
    DcCase { 3, -1000.0, 0.07010786 }, DcCase { 4, -1000.0, 0.072 },
    DcCase { 0, -20.0, 0.1444 },     DcCase { 0, 0.0, 1.0 },       DcCase { 0, 6.0, 1.0 },
    DcCase { 1, -20.0, 0.4038249 },  DcCase { 1, 0.0, 0.8358139 }, DcCase { 1, 6.0, 0.9944086 },
    DcCase { 2, -20.0, 0.1584570 },  DcCase { 2, 0.0, 0.4602747 }, DcCase { 2, 6.0, 0.6474368 },
    DcCase { 3, -20.0, 0.1499553 },  DcCase { 3, 0.0, 0.6327795 }, DcCase { 3, 6.0, 0.7912347 },
    DcCase { 4, -20.0, 0.4610170 },  DcCase { 4, 0.0, 0.8 },       DcCase { 4, 6.0, 0.9016949 }),
    [] (const testing::TestParamInfo<DcCase>& c)
    {
        const auto level = c.param.dbAboveReference < -500.0 ? std::string ("Silence")
                                                             : TestCaseNames::number (c.param.dbAboveReference) + "dB";
        return TestCaseNames::meterType (c.param.meterType) + "_" + level;
    });

struct RmsCase
{
    int compensation;          // "RmsOffset"
    double sineRmsDbfs;
    double expectedPosition;   // from the RMS law, with the flat curve's +0.01 dB
    int scaleOffsetDb;
};

class RmsReadingTest : public MeteringFixture, public testing::WithParamInterface<RmsCase> {};

static std::string compensationName (int compensation)
{
    const char* const names[] = { "NoCompensation", "AES17", "K12", "K14", "K20" };
    // Compensation is used only from 0 to 4; names has no entry past that.
    return names[compensation];
}

TEST_P (RmsReadingTest, SteadySineReadsItsRmsLevel)
{
    const auto p = GetParam();
    prepare (48000.0);
    processor->meterType = 5;
    setSetting (MeterSettingIndex::RmsOffset, (float) p.compensation);
    // A peak of rms × √2 gives the sine the requested RMS level; -3.0103 dBFS is a peak of about
    // 1.0.
    run (sine (fromDb (p.sineRmsDbfs) * std::sqrt (2.0), 1000.0), sine (fromDb (p.sineRmsDbfs) * std::sqrt (2.0), 1000.0),
         samples (3.0));

    EXPECT_NEAR (processor->needlePosition[0], p.expectedPosition, 5e-4);
    EXPECT_NEAR (processor->needlePosition[1], p.expectedPosition, 5e-4);
    // Per the cases, compensations 0 to 4 give scale offsets 0, 0, 10, 12 and 18 dB.
    EXPECT_EQ (processor->rmsScaleOffsetDb.get(), p.scaleOffsetDb);
}

INSTANTIATE_TEST_SUITE_P (Compensations, RmsReadingTest, testing::Values (
    RmsCase { 0, -3.0103, 0.746953, 0 },
    RmsCase { 1, -3.0103, 0.829826, 0 },
    RmsCase { 2, -12.0, 0.691989, 10 },
    RmsCase { 3, -14.0, 0.636740, 12 },
    RmsCase { 4, -20.0, 0.470994, 18 },
    RmsCase { 0, -20.0, 0.277912, 0 },
    RmsCase { 4, -3.0103, 0.940323, 18 }),
    [] (const testing::TestParamInfo<RmsCase>& c)
    {
        return compensationName (c.param.compensation) + "_" + TestCaseNames::number (c.param.sineRmsDbfs) + "dBFS";
    });

TEST_F (MeteringFixture, RmsOffsetIsZeroForTheNeedleTypes)
{
    prepare (48000.0);
    processor->meterType = 5;
    setSetting (MeterSettingIndex::RmsOffset, 4.0f);
    // An empty block is enough to update the offset after a settings change.
    runEmptyBlock();
    EXPECT_EQ (processor->rmsScaleOffsetDb.get(), 18);

    processor->meterType = 2;
    runEmptyBlock();
    // Switching to needle type 2 drops the offset to 0 even though RmsOffset stays at 4.
    EXPECT_EQ (processor->rmsScaleOffsetDb.get(), 0);
}

TEST_F (MeteringFixture, VuReadsTheRectifiedMeanOfASineAtReference)
{
    prepare (48000.0);
    setSetting (MeterSettingIndex::VUmode, 2.0f);
    // VU mode 2 at the -18 dB type 0 reference: steady DC there reads 1.0, so a sine of that peak
    // reads its mean absolute value, 2/π ≈ 0.637.
    run (sine (fromDb (-18.0), 1000.0), sine (fromDb (-18.0), 1000.0), samples (3.0));
    EXPECT_NEAR (processor->needlePosition[0], 2.0 / juce::MathConstants<double>::pi, 2e-3);
}

TEST_F (MeteringFixture, ChangingTheRmsWindowRestartsTheDetectors)
{
    prepare (48000.0);
    processor->meterType = 5;
    setSetting (MeterSettingIndex::RMSanalog, 0.0f);   // no smoothing: the reading is the plain window RMS
    const auto tone = sine (0.5, 1000.0);
    run (tone, tone, samples (2.0));
    const double settled = processor->needlePosition[0];
    EXPECT_GT (settled, 0.5);

    // After 480 samples (10 ms) the reading is below half of its settled value, so the detectors
    // restarted rather than carried their state over.
    setSetting (MeterSettingIndex::RmsWindow, 601.0f);
    run (tone, tone, 480);
    EXPECT_LT (processor->needlePosition[0], 0.5 * settled);

    run (tone, tone, samples (2.0));
    // Two seconds later the reading settles back on the earlier value.
    EXPECT_NEAR (processor->needlePosition[0], settled, 1e-3);
}

TEST_F (MeterEngineFixture, MeterTypeChangeShowsZeroForOneSampleAndRestartsHoldAndReadouts)
{
    settings.meterType = 1;
    run (constant (0.1), constant (0.1), samples (0.5));
    EXPECT_GT (readings().needlePosition[0], 0.5);

    settings.meterType = 3;
    // An empty block sees the type change and raises hold and readout requests, but leaves the LED
    // latch alone.
    runEmptyBlock();
    EXPECT_TRUE (requests.hold);
    EXPECT_TRUE (requests.readouts);
    EXPECT_FALSE (requests.led);

    // A one-sample block shows zero on both needles and consumes the two requests.
    run (constant (0.1), constant (0.1), 1, 1);
    EXPECT_EQ (readings().needlePosition[0], 0.0);
    EXPECT_EQ (readings().needlePosition[1], 0.0);
    EXPECT_FALSE (requests.hold);
    EXPECT_FALSE (requests.readouts);
    EXPECT_EQ (engine->getNeedleReadoutHold (0), 0.0);
    EXPECT_EQ (engine->getHeldNeedle (0), 0.0);

    run (constant (0.1), constant (0.1), 1, 1);
    // From the next sample the new type's needle moves off zero.
    EXPECT_GT (readings().needlePosition[0], 0.0);
}
