#include "tests/processor/AllocationCounter.h"
#include "tests/processor/MeterEngineTestFixture.h"
#include "tests/processor/MeteringTestFixture.h"

namespace
{
    template <typename SampleType>
    void fillNoise (juce::AudioBuffer<SampleType>& buffer, juce::Random& random)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, (SampleType) (random.nextDouble() * 2.4 - 1.2));
    }
}

class AllocationTest : public MeteringFixture, public testing::WithParamInterface<bool> {};

TEST_P (AllocationTest, ProcessBlockNeverAllocatesWhateverTheSettings)
{
    const bool mono = GetParam();
    prepare (48000.0, 512, mono);
    const int channels = mono ? 1 : 2;
    juce::AudioBuffer<float> floats (channels, 512);
    juce::AudioBuffer<double> doubles (channels, 512);
    juce::MidiBuffer midi;
    juce::Random random (42);
    int step = 0;

    for (int type = 0; type < 6; ++type)
    {
        for (int variant = 0; variant < 6; ++variant, ++step)
        {
            processor->meterType = type;
            processor->weighting = variant;
            processor->displayDuo = step % 2;
            processor->displaySolo = step % 3;
            setSetting (MeterSettingIndex::VUmode, (float) (variant % 3));
            setSetting (MeterSettingIndex::RmsWindow, 150.0f + 97.0f * (float) step);
            setSetting (MeterSettingIndex::RMSanalog, (float) (step % 2));
            setSetting (MeterSettingIndex::RmsOffset, (float) (variant % 5));
            setSetting (MeterSettingIndex::ShowDualMeters, (float) ((step / 2) % 2));
            setSetting (MeterSettingIndex::ForceMono, (float) ((step / 3) % 2));
            setSetting (MeterSettingIndex::VUholdTimeInf, (float) ((step / 4) % 2));
            setSetting (MeterSettingIndex::LEDclipHoldInf, (float) ((step / 5) % 2));
            setSetting (MeterSettingIndex::ReadoutHoldTimeInf, (float) ((step / 6) % 2));
            setSetting (MeterSettingIndex::VUholdTime, 0.1f);
            setSetting (MeterSettingIndex::LEDclipHoldTime, 0.1f);
            setSetting (MeterSettingIndex::ReadoutHoldTime, 0.1f);
            setParam (processor->trimL, (float) (step % 7) - 3.0f);
            setParam (processor->trimMid, (float) (step % 5) - 2.0f);
            processor->resetHoldRequest = step % 4 == 0;
            processor->resetLedRequest = step % 4 == 1;
            processor->resetReadoutsRequest = step % 4 == 2;
            fillNoise (floats, random);
            fillNoise (doubles, random);

            AllocationCounter counter;
            processor->processBlock (floats, midi);
            processor->processBlock (doubles, midi);
            ASSERT_EQ (counter.count(), 0u) << "meter type " << type << ", variant " << variant;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Layouts, AllocationTest, testing::Values (false, true),
                          [] (const testing::TestParamInfo<bool>& c) { return std::string (c.param ? "Mono" : "Stereo"); });

TEST (AllocationCounter, SeesAllocationsOfTheCurrentThread)
{
    AllocationCounter counter;
    auto owned = std::make_unique<std::vector<int>> (100);
    EXPECT_GE (counter.count(), 2u);
}

class EngineAllocationTest : public MeterEngineFixture, public testing::WithParamInterface<bool> {};

TEST_P (EngineAllocationTest, MeteringNeverAllocatesWhateverTheSettings)
{
    settings.monoInput = GetParam();
    // the right channel starts one sample on, so the vectors hold one more
    std::vector<float> floats (8193);
    std::vector<double> doubles (8193);
    juce::Random random (7);

    for (size_t i = 0; i < floats.size(); ++i)
    {
        doubles[i] = random.nextDouble() * 2.4 - 1.2;
        floats[i] = (float) doubles[i];
    }

    const int sizes[] = { 1, 7, 300, 512, 8192, 0 };
    int step = 0;

    for (int type = 0; type < 7; ++type)
    {
        for (int variant = 0; variant < 6; ++variant, ++step)
        {
            settings.meterType = type;
            settings.weighting = variant;
            settings.displayDuo = step % 2;
            settings.displaySolo = step % 3;
            set (Index::VUmode, (float) (variant % 3));
            set (Index::RmsWindow, 150.0f + 97.0f * (float) step);
            set (Index::RMSanalog, (float) (step % 2));
            set (Index::RmsOffset, (float) (variant % 5));
            set (Index::ShowDualMeters, (float) ((step / 2) % 2));
            set (Index::ForceMono, (float) ((step / 3) % 2));
            set (Index::VUholdTimeInf, (float) ((step / 4) % 2));
            set (Index::LEDclipHoldInf, (float) ((step / 5) % 2));
            set (Index::ReadoutHoldTimeInf, (float) ((step / 6) % 2));
            set (Index::VUholdTime, 0.1f);
            set (Index::LEDclipHoldTime, 0.1f);
            set (Index::ReadoutHoldTime, 0.1f);
            requests = { step % 4 == 0, step % 4 == 1, step % 4 == 2 };
            const int n = sizes[step % 6];

            AllocationCounter counter;
            runBlock<float> (floats.data(), floats.data() + 1, n);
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
