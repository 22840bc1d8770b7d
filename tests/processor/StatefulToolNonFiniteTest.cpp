// One NaN or infinite input sample reaching a stateful channel tool: the block that carries it may
// come out non-finite, but the next clean block must be finite, and the tool must go on as a new
// instance would.

#include "tests/processor/ChannelToolsTestFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
    /** A stateful section of the audio path and the controls that switch it on. */
    struct Section
    {
        // Shown by PrintTo and, joined with the bad sample's name and the sample type, used as the
        // gtest case name, so each must be a distinct word that is a valid identifier.
        const char* name;
        // Passed to prepare and makeProcessor for both the tested and the fresh instance, so the
        // two share a channel layout; the buffer's channel count then comes from the processor.
        bool mono;
        std::function<void (Processor&)> switchOn;
    };

    // Writes through the normalised 0 to 1 form, the way a host does, so the parameter's listeners
    // hear the change; naturalValue is in the parameter's own units, such as Hz or a slope index.
    void set (juce::RangedAudioParameter* param, float naturalValue)
    {
        param->setValueNotifyingHost (param->convertTo0to1 (naturalValue));
    }

    // The setup switches the filter on with the high-pass at 120 Hz and the low-pass at 2 kHz;
    // each slope is written as a float index, and the table pairs one side's slope with 0 for the
    // other.
    std::function<void (Processor&)> filter (int highPassSlope, int lowPassSlope)
    {
        return [=] (Processor& p)
        {
            set (p.filterOn, 1.0f);
            set (p.filterHPFtype, (float) highPassSlope);
            set (p.filterHPF, 120.0f);
            set (p.filterLPFtype, (float) lowPassSlope);
            set (p.filterLPF, 2000.0f);
        };
    }

    // Places the dynamic band at 1 kHz, where every channel of signal carries a tone; depth 0
    // still switches the band on, and listen is written as 1 or 0.
    std::function<void (Processor&)> dynamicEq (int type, float depth, bool listen = false)
    {
        return [=] (Processor& p)
        {
            set (p.dynEqOn, 1.0f);
            set (p.dynEqType, (float) type);
            set (p.dynEqFreq, 1000.0f);
            set (p.dynEqDepth, depth);
            set (p.dynEqListen, listen ? 1.0f : 0.0f);
        };
    }

    // Each row switches on one tool for a fresh fixture; the mono rows repeat a stereo setup with
    // a one-channel layout.
    const Section sections[] =
    {
        { "HighPass6dB",        false, filter (1, 0) },
        { "HighPass12dB",       false, filter (2, 0) },
        { "HighPass18dB",       false, filter (3, 0) },
        { "HighPass24dB",       false, filter (4, 0) },
        { "LowPass6dB",         false, filter (0, 1) },
        { "LowPass12dB",        false, filter (0, 2) },
        { "LowPass18dB",        false, filter (0, 3) },
        { "LowPass24dB",        false, filter (0, 4) },
        { "BothFiltersMono",    true,  filter (4, 3) },
        { "DynEqBpfNarrow",     false, dynamicEq (0, 50.0f) },
        { "DynEqBpfWide",       false, dynamicEq (1, 50.0f) },
        { "DynEqHpf",           false, dynamicEq (2, 50.0f) },
        { "DynEqLpf",           false, dynamicEq (3, 50.0f) },
        { "DynEqAtNoDepth",     false, dynamicEq (0, 0.0f) },
        { "DynEqListening",     false, dynamicEq (1, 50.0f, true) },
        { "DynEqMono",          true,  dynamicEq (0, 50.0f) },
        { "MonoMaker",          false, [] (Processor& p) { set (p.monoMakerOn, 1.0f);
                                                           set (p.monoMakerFreq, 80.0f);
                                                           set (p.monoMakerAmountPct, 100.0f); } },
    };

    struct BadSample
    {
        const char* name;
        double value;
    };

    const BadSample badSamples[] =
    {
        { "NaN",      std::numeric_limits<double>::quiet_NaN() },
        { "PlusInf",  std::numeric_limits<double>::infinity() },
        { "MinusInf", -std::numeric_limits<double>::infinity() },
    };

    constexpr double rate = 48000.0;
    // A quarter-second warm-up is 12000 samples, which whole blocks of 512 overrun to 24 blocks,
    // 12288 samples; four seconds is exactly 375 blocks.
    constexpr int blockSize = 512;

    /** Low and high tones, different on each side, loud enough for the band to act on them. */
    double signal (int channel, int index)
    {
        const double t = index / rate;
        constexpr double twoPi = juce::MathConstants<double>::twoPi;
        // Any channel other than 0 takes the second mix, so the two sides differ; their peaks stay
        // at or below 0.6 and 0.5.
        return channel == 0 ? 0.3 * std::sin (twoPi * 50.0 * t) + 0.3 * std::sin (twoPi * 1000.0 * t)
                            : 0.2 * std::sin (twoPi * 70.0 * t + 1.0) + 0.3 * std::sin (twoPi * 1000.0 * t + 0.5);
    }

    struct Case
    {
        Section section;
        BadSample bad;
        bool useDouble;
    };

    // gtest calls this to print a case in failure messages instead of dumping the struct's bytes.
    void PrintTo (const Case& c, std::ostream* os)
    {
        *os << c.section.name << ", " << c.bad.name << (c.useDouble ? ", double" : ", float");
    }

    // Crosses all 17 sections with the 3 bad values and both sample types, giving 102 cases.
    std::vector<Case> everyCase()
    {
        std::vector<Case> cases;

        for (const auto& section : sections)
            for (const auto& bad : badSamples)
                for (const bool useDouble : { false, true })
                    cases.push_back ({ section, bad, useDouble });

        return cases;
    }
}

class StatefulToolNonFiniteTest : public ChannelToolsFixture, public testing::WithParamInterface<Case>
{
protected:
    template <typename SampleType>
    void expectRecovery()
    {
        const auto& section = GetParam().section;
        const auto& bad = GetParam().bad;

        prepare (rate, blockSize, section.mono);
        section.switchOn (processor);
        // Read after setup, so a mono section gets a one-channel buffer.
        const int channels = processor.getTotalNumInputChannels();
        juce::AudioBuffer<SampleType> buffer (channels, blockSize);

        // Refills every sample before each call because processBlock leaves its output in the
        // buffer; start keeps the tones' phase continuous across blocks, and a badIndex of -1
        // never matches, so clean blocks carry no bad sample.
        auto runBlock = [&] (Processor& p, int start, int badIndex = -1)
        {
            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (ch, i, (SampleType) (i == badIndex && ch == 0 ? bad.value : signal (ch, start + i)));

            juce::MidiBuffer midi;
            p.processBlock (buffer, midi);
        };

        int position = 0;

        // Warm-up so the tool's state is settled on the signal before the bad sample; the loop
        // stops at 12288.
        for (; position < (int) rate / 4; position += blockSize)
            runBlock (processor, position);

        // Replaces the channel 0 sample at signal index 12288 + 200 = 12488; this block's output
        // may be non-finite and is not checked.
        runBlock (processor, position, 200);
        position += blockSize;

        runBlock (processor, position);
        position += blockSize;

        // Only the block right after the bad one is checked; the buffer still holds that block's
        // processed output.
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_TRUE (std::isfinite ((double) buffer.getSample (ch, i))) << "channel " << ch << ", sample " << i;

        // From here on a new instance hears the same clean signal; once the old state has died
        // away (the slowest is the band gain's 340 ms release on the side that kept its state),
        // both must give the same output.
        auto fresh = makeProcessor (rate, blockSize, section.mono);
        section.switchOn (*fresh);
        juce::AudioBuffer<SampleType> recovered (channels, blockSize);

        // Both instances get the same start position, so the same input; the old one runs first,
        // so its output is copied before the fresh one overwrites the buffer.
        for (const int end = position + 4 * (int) rate; position < end; position += blockSize)
        {
            runBlock (processor, position);
            recovered.makeCopyOf (buffer);
            runBlock (*fresh, position);
        }

        // Only the last block is compared: recovered holds the old instance's output and buffer
        // the fresh one's, within 1e-6.
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_NEAR ((double) recovered.getSample (ch, i), (double) buffer.getSample (ch, i), 1e-6)
                    << "channel " << ch << ", sample " << i;
    }
};

// One body for both sample types: the template picks the AudioBuffer type and the cast of each
// sample written and read.
TEST_P (StatefulToolNonFiniteTest, NextCleanBlockIsFiniteAndTheToolGoesOnAsANewOne)
{
    if (GetParam().useDouble)
        expectRecovery<double>();
    else
        expectRecovery<float>();
}

// The name lambda joins the three parts, giving names such as HighPass6dBNaNFloat, and gtest needs
// each one unique.
INSTANTIATE_TEST_SUITE_P (Sections, StatefulToolNonFiniteTest, testing::ValuesIn (everyCase()),
                          [] (const testing::TestParamInfo<Case>& c)
                          {
                              return std::string (c.param.section.name) + c.param.bad.name + (c.param.useDouble ? "Double" : "Float");
                          });
