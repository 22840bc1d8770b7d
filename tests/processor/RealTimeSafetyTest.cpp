/*
 * Checks that the audio path neither allocates nor locks across the processor's and the meter
 * engine's settings, for mono and stereo input. Each test walks the meter types and weightings,
 * switching displays, switches, hold modes, trims and reset requests by step. An AllocationCounter
 * and a LockCounter are created only after all setup, so buffer fills and setting changes are not
 * counted. Two small tests check that the counters themselves see an allocation and a lock on the
 * current thread.
 */
#include "tests/processor/AllocationCounter.h"
#include "tests/processor/LockCounter.h"
#include "tests/processor/MeterEngineTestFixture.h"
#include "tests/processor/MeteringTestFixture.h"

namespace
{
    /** The meter settings of a step of the allocation tests: every mode and switch comes round,
        and the holds restart within blocks. */
    std::vector<std::pair<MeterSettingIndex::Index, float>> settingsOfStep (int step, int variant)
    {
        using Index = MeterSettingIndex::Index;

        // Each switch is a bit of step divided by 2 to 6, so the 36 steps toggle them at different
        // rates and meet many combinations; RmsWindow grows by 97 per step, from 150 at step 0 to
        // 3545 at step 35. The 0.1 s holds are 4800 samples at 48 kHz, a little over nine
        // 512-sample blocks.
        return { { Index::VUmode, (float) (variant % 3) },
                 { Index::RmsWindow, 150.0f + 97.0f * (float) step },
                 { Index::RMSanalog, (float) (step % 2) },
                 { Index::RmsOffset, (float) (variant % 5) },
                 { Index::ShowDualMeters, (float) ((step / 2) % 2) },
                 { Index::ForceMono, (float) ((step / 3) % 2) },
                 { Index::VUholdTimeInf, (float) ((step / 4) % 2) },
                 { Index::LEDclipHoldInf, (float) ((step / 5) % 2) },
                 { Index::ReadoutHoldTimeInf, (float) ((step / 6) % 2) },
                 { Index::VUholdTime, 0.1f },
                 { Index::LEDclipHoldTime, 0.1f },
                 { Index::ReadoutHoldTime, 0.1f } };
    }

    // Values are uniform in [-1.2, 1.2), so some samples lie beyond ±1.0.
    template <typename SampleType>
    void fillNoise (juce::AudioBuffer<SampleType>& buffer, juce::Random& random)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, (SampleType) (random.nextDouble() * 2.4 - 1.2));
    }
}

// The parameter is true for a mono layout and false for stereo.
class AllocationTest : public MeteringFixture, public testing::WithParamInterface<bool> {};

TEST_P (AllocationTest, ProcessBlockNeitherAllocatesNorLocksWhateverTheSettings)
{
    const bool mono = GetParam();
    prepare (48000.0, 512, mono);
    // linked trims that differ: the right trim must follow without the block touching the host
    setParam (processor->link, 1.0f);
    // Buffers must match the prepared layout: one channel for mono, two for stereo.
    const int channels = mono ? 1 : 2;
    juce::AudioBuffer<float> floats (channels, 512);
    juce::AudioBuffer<double> doubles (channels, 512);
    juce::MidiBuffer midi;
    juce::Random random (42);
    int step = 0;

    // Six meter types by six variants give 36 steps; displayDuo cycles 0–1 and displaySolo 0–2
    // with the step, independently of the variant.
    for (int type = 0; type < 6; ++type)
    {
        for (int variant = 0; variant < 6; ++variant, ++step)
        {
            processor->meterType = type;
            processor->weighting = variant;
            processor->displayDuo = step % 2;
            processor->displaySolo = step % 3;

            for (const auto& [index, value] : settingsOfStep (step, variant))
                setSetting (index, value);

            // trimL runs −3 to 3 and trimR −2 to 4, always one apart, so with link set the two
            // trims differ on every step.
            setParam (processor->trimL, (float) (step % 7) - 3.0f);
            setParam (processor->trimR, (float) (step % 7) - 2.0f);
            setParam (processor->trimMid, (float) (step % 5) - 2.0f);
            // At most one request is raised per step; when step % 4 is 3, none is.
            processor->resetHoldRequest = step % 4 == 0;
            processor->resetLedRequest = step % 4 == 1;
            processor->resetReadoutsRequest = step % 4 == 2;
            fillNoise (floats, random);
            fillNoise (doubles, random);

            // Only the two processBlock calls, float and double, fall inside the counted span.
            AllocationCounter counter;
            LockCounter locks;
            processor->processBlock (floats, midi);
            processor->processBlock (doubles, midi);
            // ASSERT stops at the first failing step, and the message names its type and variant.
            ASSERT_EQ (counter.count(), 0u) << "meter type " << type << ", variant " << variant;
            ASSERT_EQ (locks.count(), 0u) << "meter type " << type << ", variant " << variant;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Layouts, AllocationTest, testing::Values (false, true),
                          [] (const testing::TestParamInfo<bool>& c) { return std::string (c.param ? "Mono" : "Stereo"); });

// Making a vector of 100 ints on the heap allocates at least the vector object and its storage,
// hence at least two allocations.
TEST (AllocationCounter, SeesAllocationsOfTheCurrentThread)
{
    AllocationCounter counter;
    auto owned = std::make_unique<std::vector<int>> (100);
    EXPECT_GE (counter.count(), 2u);
}

// One blocking lock and one try-lock on an uncontended section, each counted once, give exactly
// two.
TEST (LockCounter, SeesLocksOfTheCurrentThread)
{
    juce::CriticalSection section;
    LockCounter locks;
    { const juce::ScopedLock hold (section); }
    { const juce::ScopedTryLock hold (section); }
    EXPECT_EQ (locks.count(), 2u);
}

class EngineAllocationTest : public MeterEngineFixture, public testing::WithParamInterface<bool> {};

TEST_P (EngineAllocationTest, MeteringNeverAllocatesWhateverTheSettings)
{
    settings.monoInput = GetParam();
    // the right channel starts one sample on, so the vectors hold one more
    std::vector<float> floats (8193);
    std::vector<double> doubles (8193);
    juce::Random random (7);

    // The floats are the doubles rounded to float, so both precisions see the same signal.
    for (size_t i = 0; i < floats.size(); ++i)
    {
        doubles[i] = random.nextDouble() * 2.4 - 1.2;
        floats[i] = (float) doubles[i];
    }

    // Since step % 6 equals the variant here, each variant always runs the same size: variant 0
    // uses blocks of 1, variant 4 uses 8192 (the right pointer then reaches the 8193rd sample),
    // and variant 5 uses an empty block.
    const int sizes[] = { 1, 7, 300, 512, 8192, 0 };
    int step = 0;

    // The engine is walked through seven meter types, one more than the processor test above.
    for (int type = 0; type < 7; ++type)
    {
        for (int variant = 0; variant < 6; ++variant, ++step)
        {
            settings.meterType = type;
            settings.weighting = variant;
            settings.displayDuo = step % 2;
            settings.displaySolo = step % 3;

            for (const auto& [index, value] : settingsOfStep (step, variant))
                set (index, value);

            // The three flags are raised one per step in turn, with none when step % 4 is 3.
            requests = { step % 4 == 0, step % 4 == 1, step % 4 == 2 };
            const int n = sizes[step % 6];

            AllocationCounter counter;
            runBlock<float> (floats.data(), floats.data() + 1, n);
            // One block split over two process calls between beginBlock and endBlock: n = 7 gives
            // 3 then 4 samples, n = 1 gives 0 then 1, and n = 0 gives two empty calls.
            engine->beginBlock (settings, requests);
            engine->process<float> (doubles.data(), doubles.data() + 1, n / 2);
            engine->process<float> (doubles.data() + n / 2, doubles.data(), n - n / 2);
            engine->endBlock();
            runBlock<double> (doubles.data(), doubles.data() + 1, n);
            ASSERT_EQ (counter.count(), 0u) << "meter type " << type << ", variant " << variant;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Layouts, EngineAllocationTest, testing::Values (false, true),
                          [] (const testing::TestParamInfo<bool>& c) { return std::string (c.param ? "Mono" : "Stereo"); });
