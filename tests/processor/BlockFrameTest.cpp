/*
 * Drives Processor through MeteringFixture, checking its effect on audio and meters across many
 * cases. Default settings must pass mono and stereo, float and double audio through
 * bit-identically. Meter readings must not depend on block size and must recover from non-finite
 * input. The file also covers low sample rates and processing before prepareToPlay. Further cases
 * cover trim gain gliding, link, single-meter, mid/side and hidden-parameter gates, and the reset
 * request flags. MeterSnapshot records 14 meter doubles and 2 clip flags so whole meter states can
 * be compared exactly.
 */
#include "tests/support/BufferCompare.h"
#include "tests/processor/MeteringTestFixture.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
    // Produces uniform noise in [-1, 1), seeded so that every run gets the same buffers.
    template <typename SampleType>
    juce::AudioBuffer<SampleType> noise (int channels, int n, int seed)
    {
        juce::AudioBuffer<SampleType> buffer (channels, n);
        juce::Random random (seed);

        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < n; ++i)
                buffer.setSample (ch, i, (SampleType) (random.nextDouble() * 2.0 - 1.0));

        return buffer;
    }

    struct MeterSnapshot
    {
        // Holds left then right values for each of: needle position, needle readout, hold needle,
        // peak hold, LED, peak and peak readout.
        double values[14];
        bool clips[2];

        explicit MeterSnapshot (const Processor& p)
            : values { p.needlePosition[0], p.needlePosition[1], p.needleReadoutLevel[0], p.needleReadoutLevel[1],
                       p.holdNeedlePosition[0], p.holdNeedlePosition[1], p.peakHoldLevel[0], p.peakHoldLevel[1],
                       p.ledLevel[0], p.ledLevel[1], p.peakLevel[0], p.peakLevel[1], p.peakReadoutLevel[0], p.peakReadoutLevel[1] },
              clips { p.clipFlag[0], p.clipFlag[1] }
        {}

        bool allFinite() const
        {
            for (double v : values)
                if (! std::isfinite (v))
                    return false;
            return true;
        }

        bool operator== (const MeterSnapshot& o) const
        {
            // memcmp compares bit patterns. This is stricter than ==, since -0.0 and 0.0 differ,
            // while identical NaNs still match.
            return std::memcmp (values, o.values, sizeof (values)) == 0 && clips[0] == o.clips[0] && clips[1] == o.clips[1];
        }
    };
}

class PassThroughTest : public MeteringFixture, public testing::WithParamInterface<bool> {};

TEST_P (PassThroughTest, DefaultToolSettingsLeaveTheAudioBitIdentical)
{
    const bool mono = GetParam();
    prepare (44100.0, 512, mono);
    const int channels = mono ? 1 : 2;
    juce::MidiBuffer midi;

    // Loops over every meter type, 0 to 5.
    for (int type = 0; type < 6; ++type)
    {
        processor->meterType = type;
        auto floats = noise<float> (channels, 512, type);
        // The seeds type and type + 10 give the float and double buffers different noise.
        auto doubles = noise<double> (channels, 512, type + 10);
        const auto floatsIn = floats;
        const auto doublesIn = doubles;

        processor->processBlock (floats, midi);
        processor->processBlock (doubles, midi);
        EXPECT_TRUE (bitIdentical (floats, floatsIn)) << "type " << type;
        EXPECT_TRUE (bitIdentical (doubles, doublesIn)) << "type " << type;
    }
}

INSTANTIATE_TEST_SUITE_P (Layouts, PassThroughTest, testing::Values (false, true),
                          [] (const testing::TestParamInfo<bool>& c) { return std::string (c.param ? "Mono" : "Stereo"); });

class BlockSizeTest : public testing::TestWithParam<double> {};

TEST_P (BlockSizeTest, EveryBlockSizeGivesFiniteAndIdenticalMeterValues)
{
    const double rate = GetParam();
    TempHome home;

    for (int type = 0; type < 6; ++type)
    {
        std::vector<MeterSnapshot> results;

        // The block size 7 does not divide the total. At 22050 Hz the total is 6615 samples, so
        // the 8192 block size runs as a single short block.
        for (int blockSize : { 1, 7, 512, 8192 })
        {
            // A fresh processor for each block size means every result starts from the same state.
            Processor p;
            p.setRateAndBufferSizeDetails (rate, blockSize);
            p.prepareToPlay (rate, blockSize);
            p.meterType = type;
            p.weighting = type;   // a different curve per type
            juce::AudioBuffer<double> buffer (2, blockSize);
            juce::MidiBuffer midi;
            // The run lasts 0.3 s, for example 14400 samples at 48 kHz. With blocks of 7, that is
            // 2057 full blocks and a final one-sample block.
            const int total = (int) (rate * 0.3);
            juce::Random random (7);

            for (int start = 0; start < total; start += blockSize)
            {
                const int n = std::min (blockSize, total - start);
                // avoidReallocating keeps the buffer's storage while the final block is shortened.
                buffer.setSize (2, n, false, false, true);

                for (int i = 0; i < n; ++i)
                {
                    const double t = (start + i) / rate;
                    // The left channel is a 440 Hz sine at 0.7. The right channel is noise from
                    // seed 7, so every block size sees the same input.
                    buffer.setSample (0, i, 0.7 * std::sin (2.0 * juce::MathConstants<double>::pi * 440.0 * t));
                    buffer.setSample (1, i, random.nextDouble() - 0.5);
                }

                p.processBlock (buffer, midi);

                for (int i = 0; i < n; ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (0, i)) && std::isfinite (buffer.getSample (1, i)));
            }

            results.emplace_back (p);
            EXPECT_TRUE (results.back().allFinite()) << "type " << type << ", block " << blockSize;
            // values[0] is needlePosition[0], which must have moved off zero.
            EXPECT_GT (results.back().values[0], 0.0) << "type " << type << ", block " << blockSize;
        }

        // Meter values must match the block-size-1 run exactly, not just approximately.
        for (size_t i = 1; i < results.size(); ++i)
            EXPECT_TRUE (results[i] == results[0]) << "type " << type << " differs between block sizes";
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, BlockSizeTest, testing::Values (22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0),
                          [] (const testing::TestParamInfo<double>& c) { return TestCaseNames::number (c.param) + "Hz"; });

class NonFiniteInputTest : public MeteringFixture, public testing::WithParamInterface<int> {};

TEST_P (NonFiniteInputTest, MetersAndOutputRecoverOnceFiniteInputReturns)
{
    const int type = GetParam();
    prepare (48000.0);
    processor->meterType = type;
    processor->weighting = 1;
    const auto tone = sine (0.3, 1000.0);
    run (tone, tone, samples (0.5));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // For 1024 samples, the left channel cycles through NaN, +inf and -inf, and the right
    // alternates -inf and NaN.
    run<double> ([=] (int n) { return n % 3 == 0 ? nan : (n % 3 == 1 ? inf : -inf); },
                 [=] (int n) { return n % 2 == 0 ? -inf : nan; }, 1024);

    const auto out = run (tone, tone, samples (4.0));
    EXPECT_TRUE (MeterSnapshot (*processor).allFinite());

    for (int i = 0; i < out.getNumSamples(); ++i)
        ASSERT_TRUE (std::isfinite (out.getSample (0, i)) && std::isfinite (out.getSample (1, i)));

    // a processor that never saw the bad samples reads the same
    auto fresh = std::make_unique<Processor>();
    // After the swap, fresh holds the processor that saw the bad samples, and processor is a new
    // one.
    std::swap (fresh, processor);
    prepare (48000.0);
    processor->meterType = type;
    processor->weighting = 1;
    // Resets the fixture's sample counter, as it was when the first processor started.
    sampleCounter = 0;
    // This equals the first processor's 0.5 s + 1024 bad samples + 4 s, so both have processed the
    // same number of samples.
    run (tone, tone, samples (4.5) + 1024);
    EXPECT_NEAR (fresh->needlePosition[0], processor->needlePosition[0], 1e-4);
    EXPECT_NEAR (fresh->needlePosition[1], processor->needlePosition[1], 1e-4);
}

INSTANTIATE_TEST_SUITE_P (MeterTypes, NonFiniteInputTest, testing::Range (0, 6),
                          [] (const testing::TestParamInfo<int>& c) { return TestCaseNames::meterType (c.param); });

class LowRateTest : public MeteringFixture, public testing::WithParamInterface<double> {};

TEST_P (LowRateTest, WeightingsAboveNyquistStayStable)
{
    prepare (GetParam());
    // Uses meter type 5 with the RMSanalog setting off and a 150 RmsWindow.
    processor->meterType = 5;
    setSetting (MeterSettingIndex::RMSanalog, 0.0f);
    setSetting (MeterSettingIndex::RmsWindow, 150.0f);
    juce::Random random (3);

    for (int curve = 0; curve < 6; ++curve)
    {
        processor->weighting = curve;
        run ([&] (int) { return random.nextDouble() - 0.5; }, [&] (int) { return random.nextDouble() - 0.5; }, samples (1.0));
        EXPECT_TRUE (MeterSnapshot (*processor).allFinite()) << "curve " << curve;
        EXPECT_LE (processor->needlePosition[0], 1.0);
        // Checks inside the weighting filter's first peak section, whose state must not blow up
        // even when its design lies above Nyquist.
        EXPECT_TRUE (std::isfinite (processor->meterEngine.getWeightingFilter (0).peak[0].y1)) << "curve " << curve;

        run (constant (0.0), constant (0.0), samples (1.0));
        // After one second of silence, the needle must settle to exactly 0.0.
        EXPECT_EQ (processor->needlePosition[0], 0.0) << "curve " << curve << " does not settle";
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, LowRateTest, testing::Values (4000.0, 6000.0, 8000.0),
                          [] (const testing::TestParamInfo<double>& c) { return TestCaseNames::number (c.param) + "Hz"; });

TEST_F (MeteringFixture, BlockBeforePrepareToPlayStaysFinite)
{
    // These 64 samples are processed before prepare has been called.
    run<double> (constant (0.5), constant (-0.5), 64);
    EXPECT_TRUE (MeterSnapshot (*processor).allFinite());

    prepare (48000.0);
    run<double> (constant (0.5), constant (-0.5), samples (1.0));
    EXPECT_TRUE (MeterSnapshot (*processor).allFinite());
    // After prepare, a constant 0.5 input must move the needle past 0.3.
    EXPECT_GT (processor->needlePosition[0], 0.3);
}

//==============================================================================
TEST_F (MeteringFixture, TrimGlidesFiftyMillisecondsToItsNewGain)
{
    prepare (48000.0, 2400);
    // Blocks of 2400 samples are 50 ms at 48 kHz, so one block is one full glide.
    run<double> (constant (1.0), constant (1.0), samples (0.5), 2400);
    setParam (processor->trimL, -12.0f);
    const auto out = run<double> (constant (1.0), constant (1.0), 2400, 2400);
    // The factor 0.115129255 is ln(10)/20, so exp(dB × factor) = 10^(dB/20). -12 dB gives about
    // 0.2512. By the last sample the glide has covered 99% of the way: 0.2512 + 0.01 × 0.7488 ≈
    // 0.2587.
    const double target = std::exp (-12.0f * 0.115129255f);
    EXPECT_NEAR (out.getSample (0, 2399), target + 0.01 * (1.0 - target), 1e-4);
    // The right channel has no trim change, so it stays exactly at unity.
    EXPECT_EQ (out.getSample (1, 2399), 1.0);

    setParam (processor->trimL, 0.0f);
    const auto back = run<double> (constant (1.0), constant (1.0), 16, 16);
    // After trim returns to 0 dB, the first sample of the next block already reads exactly 1.0.
    EXPECT_EQ (back.getSample (0, 0), 1.0);
}

TEST_F (MeteringFixture, TrimFadesInFromSilenceAfterPrepare)
{
    // The trim is set before prepare.
    setParam (processor->trimR, 6.0f);
    prepare (48000.0, 64);
    const auto out = run<double> (constant (0.5), constant (0.5), 64, 64);
    EXPECT_EQ (out.getSample (0, 0), 0.5);
    // After prepare, the right channel's +6 dB trim starts from near silence (below 0.01) and
    // fades in. The untouched left channel passes unchanged.
    EXPECT_LT (out.getSample (1, 0), 0.01);
}

TEST_F (MeteringFixture, LinkPlaysTheLeftTrimAndTheMessageThreadTellsTheHostOnce)
{
    // Counts value-change notifications and gesture begin and end calls on the right trim.
    struct Counter : juce::AudioProcessorParameter::Listener
    {
        int changes = 0, gestures = 0;
        void parameterValueChanged (int, float) override      { ++changes; }
        void parameterGestureChanged (int, bool) override     { ++gestures; }
    } counter;

    prepare (48000.0, 256);
    setParam (processor->trimL, 6.0f);
    setParam (processor->trimR, -6.0f);
    setParam (processor->link, 1.0f);
    run<double> (constant (0.1), constant (0.1), samples (0.5), 256);   // settle both smoothers

    // A host's write to the right trim: the link puts the left value back at once, silently.
    processor->trimR->addListener (&counter);
    setParam (processor->trimR, -3.0f);
    // Resets the change count after the write, so only later notifications count.
    counter.changes = 0;
    EXPECT_EQ (processor->trimR->get(), 6.0f);

    // The blocks only read: the right channel plays with the left gain, nobody is told.
    const auto out = run<double> (constant (0.1), constant (0.1), 256 * 4, 256);
    // At the end of the first block, the right channel equals the left, so both run on the left
    // trim's gain.
    EXPECT_EQ (out.getSample (1, 255), out.getSample (0, 255));
    EXPECT_EQ (counter.changes, 0);

    // Three timer ticks must report the linked value to the host as one change wrapped in one
    // gesture begin and one end.
    for (int tick = 0; tick < 3; ++tick)
        processor->trimLink->timerCallback();

    processor->trimR->removeListener (&counter);
    EXPECT_EQ (processor->trimR->get(), 6.0f);
    EXPECT_EQ (counter.changes, 1);
    EXPECT_EQ (counter.gestures, 2);
}

TEST_F (MeteringFixture, SingleMeterAppliesTheLeftTrimToBothChannels)
{
    prepare (48000.0);
    setSetting (MeterSettingIndex::ShowDualMeters, 0.0f);
    setParam (processor->trimR, 6.0f);
    const auto unchanged = run<double> (constant (0.25), constant (0.25), 512);
    // In single-meter mode the right trim has no effect: 0.25 passes unchanged.
    EXPECT_EQ (unchanged.getSample (1, 511), 0.25);

    setParam (processor->trimL, -6.0f);
    const auto out = run<double> (constant (0.25), constant (0.25), samples (0.5));
    EXPECT_EQ (out.getSample (1, out.getNumSamples() - 1), out.getSample (0, out.getNumSamples() - 1));
    // The first sample already carries the full -6 dB gain (about 0.501), within 1e-6.
    EXPECT_NEAR (out.getSample (0, 0), 0.25 * std::exp (-6.0f * 0.115129255f), 1e-6);
}

TEST_F (MeteringFixture, MidSideTrimsRunInTheBufferPrecision)
{
    prepare (48000.0);
    setParam (processor->trimMid, 6.0f);
    setParam (processor->trimSide, -3.0f);
    // The expected gains are computed in float.
    const float gm = std::exp (6.0f * 0.115129255f), gs = std::exp (-3.0f * 0.115129255f);

    auto floats = noise<float> (2, 256, 1);
    auto doubles = noise<double> (2, 256, 2);
    const auto floatsIn = floats;
    const auto doublesIn = doubles;
    juce::MidiBuffer midi;
    processor->processBlock (floats, midi);
    processor->processBlock (doubles, midi);

    for (int i = 0; i < 256; ++i)
    {
        const float lf = floatsIn.getSample (0, i), rf = floatsIn.getSample (1, i);
        // The expected output is built as mid = (l + r) / 2 and side = (l - r) / 2, then L = mid ×
        // gm + side × gs and R = mid × gm − side × gs. Exact equality requires the processor to
        // use these same operations. The double path is expected to use the float gains widened to
        // double.
        const float mf = (lf + rf) * 0.5f, sf = (lf - rf) * 0.5f;
        ASSERT_EQ (floats.getSample (0, i), mf * gm + sf * gs);
        ASSERT_EQ (floats.getSample (1, i), mf * gm - sf * gs);

        const double l = doublesIn.getSample (0, i), r = doublesIn.getSample (1, i);
        const double m = (l + r) * 0.5, s = (l - r) * 0.5;
        ASSERT_EQ (doubles.getSample (0, i), m * (double) gm + s * (double) gs);
        ASSERT_EQ (doubles.getSample (1, i), m * (double) gm - s * (double) gs);
    }
}

struct GateCase
{
    // trimmed is whether the output is expected to differ from the input.
    bool hideDisabled, metersOnly;
    bool trimmed;
};

class TrimGateTest : public MeteringFixture, public testing::WithParamInterface<GateCase> {};

TEST_P (TrimGateTest, HiddenTrimsStopActingOnlyWhenTheOptionIsOn)
{
    const auto p = GetParam();
    prepare (48000.0);
    processor->globalSettings->disableParamsIfHiddenOnGUI = p.hideDisabled;
    setSetting (MeterSettingIndex::ShowMetersOnly, p.metersOnly ? 1.0f : 0.0f);
    setParam (processor->trimL, -12.0f);
    setParam (processor->trimMid, 6.0f);
    const auto out = run<double> (constant (0.5), constant (0.25), samples (0.5));
    // Both channels count as unchanged only if sample 100 equals the input exactly.
    const bool unchanged = out.getSample (0, 100) == 0.5 && out.getSample (1, 100) == 0.25;
    EXPECT_EQ (! unchanged, p.trimmed);
}

// Only the last case, with hiding disabled and meters-only on, is expected to leave the audio
// untouched.
INSTANTIATE_TEST_SUITE_P (Gates, TrimGateTest, testing::Values (
    GateCase { false, false, true }, GateCase { false, true, true },
    GateCase { true, false, true }, GateCase { true, true, false }),
    [] (const testing::TestParamInfo<GateCase>& c)
    {
        return std::string (c.param.hideDisabled ? "HiddenDisabled" : "HiddenActive") + (c.param.metersOnly ? "_MetersOnly" : "_FullWindow");
    });

TEST_F (MeteringFixture, ResetRequestsWaitForASampleAndClearOnceTaken)
{
    prepare (48000.0);
    run (constant (0.1), constant (0.1), 512);

    processor->resetHoldRequest = true;
    processor->resetLedRequest = true;
    processor->resetReadoutsRequest = true;
    // A block without samples must leave all three requests pending.
    runEmptyBlock();
    EXPECT_TRUE (processor->resetHoldRequest.get());
    EXPECT_TRUE (processor->resetLedRequest.get());
    EXPECT_TRUE (processor->resetReadoutsRequest.get());

    // A one-sample block takes and clears every request.
    run (constant (0.1), constant (0.1), 1, 1);
    EXPECT_FALSE (processor->resetHoldRequest.get());
    EXPECT_FALSE (processor->resetLedRequest.get());
    EXPECT_FALSE (processor->resetReadoutsRequest.get());

    // a meter-type change raises the hold and readout requests itself, the LED request not
    processor->meterType = 2;
    runEmptyBlock();
    EXPECT_TRUE (processor->resetHoldRequest.get());
    EXPECT_FALSE (processor->resetLedRequest.get());
    EXPECT_TRUE (processor->resetReadoutsRequest.get());
}
