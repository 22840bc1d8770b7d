/*
 * Drives MeterEngine directly through MeterEngineFixture, one block at a time. Each block calls
 * beginBlock, then process, then endBlock, and getPendingRequests feeds the next beginBlock. A
 * suite parameterised over meter types, VU modes and single or dual view checks two things:
 * cutting the same samples into other pieces and blocks leaves every reading bit-identical, and
 * the held needle equals the running maximum of per-sample needle readings. Standalone tests check
 * the precision of mid and side and check that pending requests survive blocks without samples.
 */
#include "tests/processor/MeterEngineTestFixture.h"
#include "tests/processor/TestCaseNames.h"

#include "processor/dsp/MeterScale.h"

#include <cstring>

namespace
{
    struct EngineCase
    {
        int meterType;
        int vuMode;
        bool dual;
    };

    std::string nameOf (const testing::TestParamInfo<EngineCase>& c)
    {
        // The VU mode is named only for meter type 0, the only type whose cases vary it; for
        // example {0, 2, true} becomes meterType(0) + "_Mode" + number(2) + "_Dual".
        const auto mode = c.param.meterType == 0 ? "_Mode" + TestCaseNames::number (c.param.vuMode) : std::string();
        return TestCaseNames::meterType (c.param.meterType) + mode + (c.param.dual ? "_Dual" : "_Single");
    }

    // Only type 0 varies vuMode, and type 5 appears in both single and dual view.
    const auto engineCases = testing::Values (
        EngineCase { 0, 0, true }, EngineCase { 0, 1, false }, EngineCase { 0, 2, true }, EngineCase { 1, 1, true },
        EngineCase { 2, 1, false }, EngineCase { 3, 1, true }, EngineCase { 4, 1, false }, EngineCase { 5, 1, true },
        EngineCase { 5, 1, false });

    bool sameReadings (const MeterEngine::Readings& a, const MeterEngine::Readings& b)
    {
        // Compares raw bytes, so 0.0 and -0.0 differ and identical NaNs match. It covers 14
        // doubles starting at needlePosition, plus both clip flags.
        return std::memcmp (a.needlePosition, b.needlePosition, sizeof (double) * 14) == 0
            && a.clipFlag[0] == b.clipFlag[0] && a.clipFlag[1] == b.clipFlag[1];
    }
}

class EngineCaseTest : public MeterEngineFixture, public testing::WithParamInterface<EngineCase>
{
protected:
    // Runs after the fixture constructor has already prepared the engine at 48 kHz with default
    // settings, so these values take effect at the next beginBlock.
    void SetUp() override
    {
        const auto p = GetParam();
        settings.meterType = p.meterType;
        settings.weighting = 1;
        set (Index::VUmode, (float) p.vuMode);
        set (Index::ShowDualMeters, p.dual ? 1.0f : 0.0f);
        // Per the MeterInputTest cases, single display 1 meters L and R as they are.
        settings.displaySolo = 1;
        // short periods, so that holds, latches and readouts restart inside blocks and chunks
        set (Index::VUholdTime, 0.1f);
        set (Index::LEDclipHoldTime, 0.13f);
        set (Index::ReadoutHoldTime, 0.17f);
        // Bursts peak between about 0.56 and 0.9, above the -6 dB level of about 0.5, so the clip
        // latch sets and its timed hold expires during the run.
        set (Index::LEDclipLevel, -6.0f);
    }

    /** Bursts that rise over and fall back below the held values, then a long decay. */
    double signal (int n, int channel) const
    {
        const double t = n / rate_;
        // A 50 ms burst every 230 ms. Its amplitude 0.9 - 0.5 * fmod(t, 0.69) falls over each 0.69
        // s cycle, so at t = 0.46 it is 0.67; between bursts it is 0.02. Channel 1 uses 550 Hz
        // instead of 440 Hz.
        const double envelope = std::fmod (t, 0.23) < 0.05 ? 0.9 - 0.5 * std::fmod (t, 0.69) : 0.02;
        return envelope * std::sin (2.0 * juce::MathConstants<double>::pi * (440.0 + 110.0 * channel) * t);
    }
};

TEST_P (EngineCaseTest, SplittingTheSamplesDoesNotChangeAReading)
{
    // one engine takes blocks of 512 in one piece, the other ragged blocks in ragged pieces
    auto other = std::make_unique<MeterEngine>();
    other->prepare (rate_);
    other->designBallistics (settings);
    MeterEngine::Requests otherRequests;

    const int total = samples (1.2);
    std::vector<double> left ((size_t) total), right ((size_t) total);

    for (int i = 0; i < total; ++i)
    {
        left[(size_t) i] = signal (i, 0);
        right[(size_t) i] = signal (i, 1);
    }

    // step keeps counting across blocks, so the piece pattern drifts against the 512 boundaries.
    // Each piece is clipped at the block end: the first block takes 1, 300, 7, then 2000 clipped
    // to 204, giving 512.
    const int pieces[] = { 1, 300, 7, 2000, 64, 257, 5000, 3, 900 };
    int done = 0, step = 0;

    for (int start = 0; start + 512 <= total; start += 512)
    {
        runBlock<double> (left.data() + start, right.data() + start, 512);

        other->beginBlock (settings, otherRequests);

        for (; done < start + 512; ++step)
        {
            const int n = std::min (pieces[step % 9], start + 512 - done);
            other->process<double> (left.data() + done, right.data() + done, n);
            done += n;

            // Every fourth piece adds an extra block boundary, but only if samples remain in this
            // 512 share. That keeps the closing endBlock below from being doubled; for example the
            // clipped 204 piece ends exactly at 512, so no split happens there.
            if (step % 4 == 3 && done < start + 512)
            {
                // a block boundary inside this engine's share of the samples
                other->endBlock();
                otherRequests = other->getPendingRequests();
                other->beginBlock (settings, otherRequests);
            }
        }

        other->endBlock();
        otherRequests = other->getPendingRequests();
        // Readings are compared only where both engines have ended a block at the same sample;
        // ASSERT stops at the first mismatch.
        ASSERT_TRUE (sameReadings (readings(), other->getReadings())) << "after sample " << start + 512;
    }
}

TEST_P (EngineCaseTest, HoldNeedleIsTheHighestPositionSinceItsRestart)
{
    // sample by sample, each block's needle reading is the scale law of that sample's level
    set (Index::VUholdTimeInf, 1.0f);
    // One sample per block, so every block's reading shows the needle at one sample.
    auto single = std::make_unique<MeterEngine>();
    single->prepare (rate_);
    single->designBallistics (settings);
    MeterEngine::Requests singleRequests;
    double highest[2] = { 0.0, 0.0 };

    const int total = samples (0.6);

    for (int i = 0; i < total; ++i)
    {
        const double l = signal (i, 0), r = signal (i, 1);
        single->beginBlock (settings, singleRequests);
        single->process<double> (&l, &r, 1);
        single->endBlock();
        singleRequests = single->getPendingRequests();

        // the first sample restarts the hold for the new meter type, and reads 0
        if (i > 0)
            for (int lane = 0; lane < 2; ++lane)
                highest[lane] = std::max (highest[lane], single->getReadings().needlePosition[lane]);
    }

    // The fixture's engine takes the same samples in blocks of 4096, so large blocks must reach
    // the same held value, compared exactly.
    run<double> ([this] (int n) { return signal (n, 0); }, [this] (int n) { return signal (n, 1); }, total, 4096);

    for (int lane = 0; lane < 2; ++lane)
    {
        EXPECT_EQ (single->getHeldNeedle (lane), highest[lane]);
        EXPECT_EQ (engine->getHeldNeedle (lane), highest[lane]);
    }
}

INSTANTIATE_TEST_SUITE_P (Meters, EngineCaseTest, engineCases, nameOf);

TEST_F (MeterEngineFixture, MidAndSideAreFormedInTheHostPrecision)
{
    // Display 1 in dual view meters mid (L + R) / 2 and side |L - R| / 2, as the MeterInputTest
    // cases show with 0.2 and 0.1 for L = 0.3, R = 0.1.
    settings.displayDuo = 1;
    set (Index::VUholdTimeInf, 1.0f);   // a hold request restarts the held peaks at the current sample
    const float lf[] = { 0.1f }, rf[] = { 0.7f };
    const double ld[] = { 0.1 }, rd[] = { 0.7 };

    runBlock<float> (lf, rf, 1);
    // A float block forms mid in float arithmetic, so the expectation is computed in float and
    // widened.
    EXPECT_EQ (readings().peakHoldLevel[0], (double) ((lf[0] + rf[0]) * 0.5f));
    EXPECT_EQ (readings().peakHoldLevel[1], (double) std::abs ((lf[0] - rf[0]) * 0.5f));

    // the processor's double-precision pairs of a single-precision block
    requests.hold = true;
    engine->beginBlock (settings, requests);
    engine->process<float> (ld, rd, 1);
    engine->endBlock();
    // The float template argument makes the engine cast each double input to float before forming
    // mid, as the expectation does.
    EXPECT_EQ (readings().peakHoldLevel[0], (double) (((float) ld[0] + (float) rd[0]) * 0.5f));

    // Without a fresh hold request, the infinite hold would keep the larger mid value from the
    // earlier block.
    requests.hold = true;
    runBlock<double> (ld, rd, 1);
    EXPECT_EQ (readings().peakHoldLevel[0], (ld[0] + rd[0]) * 0.5);
    EXPECT_EQ (readings().peakHoldLevel[1], std::abs ((ld[0] - rd[0]) * 0.5));
}

TEST_F (MeterEngineFixture, RequestsWaitForABlockWithSamples)
{
    run (constant (0.5), constant (0.5), 512);
    requests = { true, true, true };
    // An empty block leaves all three requests pending; only a block with samples consumes them.
    runEmptyBlock();
    EXPECT_TRUE (requests.hold && requests.led && requests.readouts);

    run (constant (0.5), constant (0.5), 1);
    EXPECT_FALSE (requests.hold || requests.led || requests.readouts);
    // The one-sample block consumed the hold and readout requests, restarting the held needle and
    // the needle readout hold from zero.
    EXPECT_EQ (engine->getHeldNeedle (0), 0.0);
    EXPECT_EQ (engine->getNeedleReadoutHold (0), 0.0);
}
