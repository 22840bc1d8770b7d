/*
 * Drives the whole Processor through ChannelToolsFixture. Parameters go in through set and
 * setSetting, a buffer goes through process or processBlock, and the test reads back samples or
 * published state such as dynEqGain and the last filter types. Typed suites repeat checks for
 * float and double buffers. Tests that need clean detector or filter state build a fresh processor
 * per case with makeProcessor, while others reuse one prepared processor. Expected values come
 * from closed-form references in ChannelToolsTestSupport or from hand-traced tables of routing,
 * gating, dips and gain curves.
 */
#include "tests/support/BufferCompare.h"
#include "tests/processor/AllocationCounter.h"
#include "tests/processor/ChannelToolsTestFixture.h"
#include "tests/processor/ChannelToolsTestSupport.h"

#include <random>
#include <string>
#include <type_traits>

using namespace ChannelToolsTestSupport;
using Index = MeterSettingIndex::Index;

namespace
{
    // At 48 kHz, 48 samples make one millisecond, which the attack and release test relies on.
    constexpr double rate = 48000.0;

    template <typename SampleType>
    juce::AudioBuffer<SampleType> noiseBuffer (int numChannels, int numSamples, unsigned seed, double level = 0.5)
    {
        // Fills each channel in turn from one seeded generator, so a seed reproduces the same
        // buffer and the channels differ. Values lie in [-level, level).
        std::mt19937 rng (seed);
        std::uniform_real_distribution<double> dist (-level, level);
        juce::AudioBuffer<SampleType> buffer (numChannels, numSamples);

        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (ch, i, (SampleType) dist (rng));

        return buffer;
    }

}

//==============================================================================
template <typename SampleType>
class ChannelToolsDefaults : public ChannelToolsFixture {};

using SampleTypes = testing::Types<float, double>;

/** Names the typed cases after their buffers' sample type. */
struct SampleTypeName
{
    template <typename SampleType>
    static std::string GetName (int)  { return std::is_same_v<SampleType, float> ? "Float" : "Double"; }
};

TYPED_TEST_SUITE (ChannelToolsDefaults, SampleTypes, SampleTypeName);

TYPED_TEST (ChannelToolsDefaults, EveryToolAtItsDefaultLeavesTheAudioBitIdentical)
{
    for (const bool mono : { false, true })
    {
        Processor& p = this->processor;
        // prepare runs again for each bus layout, with 512 as the largest block.
        this->prepare (rate, 512, mono);
        const int numChannels = mono ? 1 : 2;
        unsigned seed = 1;

        // The sizes include a single sample, the odd sizes 7 and 333, and an empty block, so
        // default settings must leave every size untouched, even 0.
        for (const int n : { 512, 1, 7, 256, 0, 333 })
        {
            auto buffer = noiseBuffer<TypeParam> (numChannels, n, seed++);
            const auto original = buffer;
            this->process (buffer);
            // bitIdentical demands exact equality with no tolerance: at defaults no tool may
            // change a sample.
            EXPECT_TRUE (bitIdentical (buffer, original)) << "mono " << mono << ", block " << n;
        }

        // The published dynamic EQ gain must stay exactly 1 at defaults.
        EXPECT_DOUBLE_EQ (p.dynEqGain.get(), 1.0);
    }
}

//==============================================================================
// Monitor routing, "ForceMono", mute and polarity: constant inputs L = 0.6, R = 0.2.
template <typename SampleType>
class ChannelToolsRouting : public ChannelToolsFixture {};
TYPED_TEST_SUITE (ChannelToolsRouting, SampleTypes, SampleTypeName);

TYPED_TEST (ChannelToolsRouting, RoutingMuteAndPolarityTable)
{
    struct Case
    {
        const char* name;
        int monitor;
        bool muteL, muteR, polL, polR, forceMono, dual;
        double out0, out1;
    };

    // Columns: monitor index, MuteL, MuteR, PolarityL, PolarityR, ForceMono, ShowDualMeters, then
    // expected left and right. With L = 0.6 and R = 0.2, M is (0.6 + 0.2) / 2 = 0.4, and S is (0.6
    // - 0.2) / 2 = 0.2 with the right side negated. "Sc, PolarityL" gives (-0.6 - 0.2) / 2 = -0.4
    // on both sides, and "M, MuteL" gives (0 + 0.2) / 2 = 0.1 on the right only.
    const Case cases[] =
    {
        { "LR",                 0, 0, 0, 0, 0, 0, 1,  0.6,  0.2 },
        { "RL",                 1, 0, 0, 0, 0, 0, 1,  0.2,  0.6 },
        { "L",                  2, 0, 0, 0, 0, 0, 1,  0.6,  0.0 },
        { "R",                  3, 0, 0, 0, 0, 0, 1,  0.0,  0.2 },
        { "Lc",                 4, 0, 0, 0, 0, 0, 1,  0.6,  0.6 },
        { "Rc",                 5, 0, 0, 0, 0, 0, 1,  0.2,  0.2 },
        { "M",                  6, 0, 0, 0, 0, 0, 1,  0.4,  0.4 },
        { "S",                  7, 0, 0, 0, 0, 0, 1,  0.2, -0.2 },
        { "Sc",                 8, 0, 0, 0, 0, 0, 1,  0.2,  0.2 },
        { "RL, MuteL",          1, 1, 0, 0, 0, 0, 1,  0.0,  0.0 },  // muted L routed right, left cleared
        { "RL, MuteR",          1, 0, 1, 0, 0, 0, 1,  0.0,  0.0 },
        { "LR, MuteR",          0, 0, 1, 0, 0, 0, 1,  0.6,  0.0 },
        { "M, MuteL",           6, 1, 0, 0, 0, 0, 1,  0.0,  0.1 },
        { "Lc, MuteR",          4, 0, 1, 0, 0, 0, 1,  0.6,  0.0 },
        { "LR, PolarityL",      0, 0, 0, 1, 0, 0, 1, -0.6,  0.2 },
        { "LR, PolarityR",      0, 0, 0, 0, 1, 0, 1,  0.6, -0.2 },
        { "M, PolarityR",       6, 0, 0, 0, 1, 0, 1,  0.2,  0.2 },
        { "Sc, PolarityL",      8, 0, 0, 1, 0, 0, 1, -0.4, -0.4 },
        { "ForceMono over RL",  1, 0, 0, 0, 0, 1, 1,  0.4,  0.4 },
        { "ForceMono, PolL",    0, 0, 0, 1, 0, 1, 1, -0.4, -0.4 },  // right polarity follows PolarityL
        { "ForceMono, PolR",    0, 0, 0, 0, 1, 1, 1,  0.4,  0.4 },
        { "ForceMono, MuteL",   0, 1, 0, 0, 0, 1, 1,  0.0,  0.1 },
        { "single, MuteR",      0, 0, 1, 0, 0, 0, 0,  0.6,  0.2 },  // MuteR has no effect
        { "single, MuteL",      0, 1, 0, 0, 0, 0, 0,  0.0,  0.0 },  // MuteL mutes both
        { "single, PolarityR",  0, 0, 0, 0, 1, 0, 0,  0.6, -0.2 },
        { "single, S, MuteL",   7, 1, 0, 0, 0, 0, 0,  0.0,  0.0 },
    };

    // One prepare serves all cases, and the settings change between 16-sample blocks.
    this->prepare (rate, 64);
    auto& p = this->processor;

    for (const auto& c : cases)
    {
        this->set (p.monitor, (float) c.monitor);
        this->set (p.muteL, c.muteL ? 1.0f : 0.0f);
        this->set (p.muteR, c.muteR ? 1.0f : 0.0f);
        this->set (p.polarityL, c.polL ? 1.0f : 0.0f);
        this->set (p.polarityR, c.polR ? 1.0f : 0.0f);
        this->setSetting (Index::ForceMono, c.forceMono ? 1.0f : 0.0f);
        this->setSetting (Index::ShowDualMeters, c.dual ? 1.0f : 0.0f);

        juce::AudioBuffer<TypeParam> buffer (2, 16);

        for (int i = 0; i < 16; ++i)
        {
            buffer.setSample (0, i, (TypeParam) 0.6);
            buffer.setSample (1, i, (TypeParam) 0.2);
        }

        this->process (buffer);

        // Checking sample 0 as well as 15 requires each case's settings to hold from the block's
        // first sample, with no fade carried over from the previous case.
        for (const int i : { 0, 15 })
        {
            EXPECT_NEAR (buffer.getSample (0, i), c.out0, 1.0e-6) << c.name;
            EXPECT_NEAR (buffer.getSample (1, i), c.out1, 1.0e-6) << c.name;
        }
    }
}

TYPED_TEST (ChannelToolsRouting, MonoBusProcessesOnlyChannelZero)
{
    struct Case { const char* name; int monitor; bool muteL, muteR, polL, polR, forceMono, monoMaker; double out; };

    // Only PolarityL and MuteL change the single output in this table. Routing, ForceMono, the
    // right-side switches and the mono maker all leave 0.6.
    const Case cases[] =
    {
        { "plain",           0, 0, 0, 0, 0, 0, 0,  0.6 },
        { "RL",              1, 0, 0, 0, 0, 0, 0,  0.6 },
        { "S",               7, 0, 0, 0, 0, 0, 0,  0.6 },
        { "ForceMono",       0, 0, 0, 0, 0, 1, 0,  0.6 },
        { "MuteR, PolR",     0, 0, 1, 0, 1, 0, 0,  0.6 },
        { "PolarityL",       0, 0, 0, 1, 0, 0, 0, -0.6 },
        { "MuteL",           0, 1, 0, 0, 0, 0, 0,  0.0 },
        { "mono maker",      0, 0, 0, 0, 0, 0, 1,  0.6 },
    };

    this->prepare (rate, 64, true);
    auto& p = this->processor;
    // Each array holds n samples plus 4 guard samples preset to 123, so a write past the block's
    // end is caught.
    constexpr int n = 32, guard = 4;
    constexpr TypeParam sentinel = (TypeParam) 123.0;

    for (const auto& c : cases)
    {
        this->set (p.monitor, (float) c.monitor);
        this->set (p.muteL, c.muteL ? 1.0f : 0.0f);
        this->set (p.muteR, c.muteR ? 1.0f : 0.0f);
        this->set (p.polarityL, c.polL ? 1.0f : 0.0f);
        this->set (p.polarityR, c.polR ? 1.0f : 0.0f);
        this->set (p.monoMakerOn, c.monoMaker ? 1.0f : 0.0f);
        this->set (p.monoMakerAmountPct, 100.0f);
        this->setSetting (Index::ForceMono, c.forceMono ? 1.0f : 0.0f);

        std::vector<TypeParam> left (n + guard, sentinel), right (n + guard, sentinel);
        std::fill (left.begin(), left.begin() + n, (TypeParam) 0.6);
        TypeParam* channels[] = { left.data(), right.data() };
        // The view wraps only the first pointer, as one channel of n samples. The right array is
        // never handed to it and must keep every sentinel.
        juce::AudioBuffer<TypeParam> view (channels, 1, n);

        this->process (view);

        EXPECT_NEAR (left[0], c.out, 1.0e-6) << c.name;
        EXPECT_NEAR (left[n - 1], c.out, 1.0e-6) << c.name;

        for (int i = n; i < n + guard; ++i)
            EXPECT_EQ (left[(size_t) i], sentinel) << c.name;

        for (auto v : right)
            EXPECT_EQ (v, sentinel) << c.name;
    }
}

//==============================================================================
// The view gates of "disableParamsIfHiddenOnGUI": PolarityR stands for the channel tools
// (right output = -left), a 12 dB high-pass at 3600 Hz on DC for the panel tools.
TEST_F (ChannelToolsFixture, ViewGatesDecideWhichToolsAct)
{
    // Fields: the global hide switch, the three view settings and ForceMono, then whether the
    // channel tools and the panel filter are expected to act. In these rows both act whatever the
    // view when the switch is off. With it on, the channel tools act only when ShowChannelTools is
    // on and ShowMetersOnly is off, and the panel filter follows ShowPanel.
    struct Case { bool hideDisabled, metersOnly, channelTools, panel, forceMono; bool toolsAct, panelActs; };

    const Case cases[] =
    {
        { false, true,  false, false, false,  true,  true },
        { true,  false, true,  true,  false,  true,  true },
        { true,  true,  true,  true,  false,  false, true },
        { true,  false, false, true,  false,  false, true },
        { true,  false, true,  false, false,  true,  false },
        { true,  true,  false, false, false,  false, false },
        { true,  true,  false, false, true,   false, false },
    };

    prepare (rate, 512);
    set (processor.polarityR, 1.0f);
    set (processor.filterOn, 1.0f);
    set (processor.filterHPFtype, 2.0f);
    set (processor.filterHPF, 3600.0f);
    set (processor.filterLPFtype, 0.0f);
    // Monitor 1 swaps the sides, so an acting PolarityR turns equal DC inputs into a negated left
    // output and a positive right one.
    set (processor.monitor, 1.0f);

    for (const auto& c : cases)
    {
        processor.globalSettings->disableParamsIfHiddenOnGUI = c.hideDisabled;
        setSetting (Index::ShowMetersOnly, c.metersOnly ? 1.0f : 0.0f);
        setSetting (Index::ShowChannelTools, c.channelTools ? 1.0f : 0.0f);
        setSetting (Index::ShowPanel, c.panel ? 1.0f : 0.0f);
        setSetting (Index::ForceMono, c.forceMono ? 1.0f : 0.0f);
        setSetting (Index::ShowDualMeters, 1.0f);

        // Equal DC on both sides means any difference between the outputs comes from the polarity
        // switch alone.
        juce::AudioBuffer<double> buffer (2, 512);

        for (int i = 0; i < 512; ++i)
        {
            buffer.setSample (0, i, 0.5);
            buffer.setSample (1, i, 0.5);
        }

        process (buffer);

        // Sample 300 lies well past the block's start, so by then an acting high-pass must have
        // brought the DC below 0.05.
        const double out0 = buffer.getSample (0, 300), out1 = buffer.getSample (1, 300);

        if (c.panelActs)
            EXPECT_LT (std::abs (out0), 0.05);
        else
            EXPECT_EQ (std::abs (out0), 0.5);

        if (c.forceMono)
            EXPECT_EQ (out1, out0);                  // ForceMono obeys no gate
        else if (c.toolsAct)
            EXPECT_EQ (out1, -out0);                 // routing "RL" of a negated right channel
        else
            EXPECT_EQ (out1, out0);
    }
}

//==============================================================================
TEST_F (ChannelToolsFixture, FilterMagnitudeFollowsTheDesignAtEverySlope)
{
    struct Case { bool highPass; int slope; float corner; double probe; double toleranceDb; };

    // Low-pass cases are judged against analogueLowPass, with tolerances that widen with the probe
    // from 0.05 dB at 500 Hz to 0.6 dB at 12 kHz. The 20 Hz high-pass probed at 10 Hz is allowed
    // 0.02 dB.
    const Case cases[] =
    {
        { true, 1, 1000.0f,  200.0, 0.01 }, { true, 1, 1000.0f, 1000.0, 0.01 }, { true, 1, 1000.0f, 5000.0, 0.01 },
        { true, 2, 1000.0f,  250.0, 0.01 }, { true, 2, 1000.0f, 1000.0, 0.01 }, { true, 2, 1000.0f, 4000.0, 0.01 },
        { true, 3, 1000.0f,  250.0, 0.01 }, { true, 3, 1000.0f, 1000.0, 0.01 }, { true, 3, 1000.0f, 4000.0, 0.01 },
        { true, 4, 1000.0f,  250.0, 0.01 }, { true, 4, 1000.0f, 1000.0, 0.01 }, { true, 4, 1000.0f, 4000.0, 0.01 },
        { true, 4,   20.0f,   10.0, 0.02 },
        { false, 1, 3000.0f,  500.0, 0.01 }, { false, 1, 3000.0f, 3000.0, 0.01 }, { false, 1, 3000.0f, 12000.0, 0.01 },
        { false, 2, 3000.0f,  500.0, 0.05 }, { false, 2, 3000.0f, 3000.0, 0.1 },  { false, 2, 3000.0f, 12000.0, 0.4 },
        { false, 3, 3000.0f,  500.0, 0.05 }, { false, 3, 3000.0f, 3000.0, 0.1 },  { false, 3, 3000.0f, 12000.0, 0.4 },
        { false, 4, 3000.0f,  500.0, 0.05 }, { false, 4, 3000.0f, 3000.0, 0.1 },  { false, 4, 3000.0f, 12000.0, 0.6 },
    };

    prepare (rate, 512);
    set (processor.filterOn, 1.0f);

    for (const auto& c : cases)
    {
        const double f = c.corner;
        std::complex<double> expected = 1.0;
        const double w = 2.0 * pi * c.probe / rate;
        auto onePoleLp = [&] (double corner) { return onePoleLowPass (onePoleStep (corner, rate), w); };

        if (c.highPass)
        {
            set (processor.filterHPFtype, (float) c.slope);
            set (processor.filterHPF, c.corner);
            // The other filter is set to type 0, so only the one under test shapes the response.
            set (processor.filterLPFtype, 0.0f);

            if (c.slope == 1) expected = 1.0 - onePoleLp (f);
            if (c.slope >= 2) expected = cookbookHighPass (f, 1.84, rate, c.probe);
            if (c.slope == 3) expected *= 1.0 - onePoleLp ((double) (0.33f * c.corner));
            if (c.slope == 4) expected *= cookbookHighPass ((double) (0.5f * c.corner), 1.84, rate, c.probe);
        }
        else
        {
            set (processor.filterLPFtype, (float) c.slope);
            set (processor.filterLPF, c.corner);
            set (processor.filterHPFtype, 0.0f);

            if (c.slope == 1) expected = onePoleLp (f);
            if (c.slope >= 2) expected = analogueLowPass (f, c.probe);
            // At a 3000 Hz corner, the slope-3 first-order stage sits at 1.667 × 3000 ≈ 5001 Hz,
            // well under the 26000 Hz cap. The slope-4 second section sits at 4500 Hz.
            if (c.slope == 3) expected *= onePoleLp ((double) std::min (1.667f * c.corner, 26000.0f));
            if (c.slope == 4) expected *= analogueLowPass ((double) (1.5f * c.corner), c.probe);
        }

        // Float and double buffers go through the same settings and must meet the same dB
        // tolerance.
        for (const bool singlePrecision : { false, true })
        {
            const int total = (int) rate + 4800;
            std::vector<std::complex<double>> gains;

            if (singlePrecision)
                gains = measureSine<float> ([this] (auto& b) { process (b); }, 2, { true, true }, c.probe, rate, total, 4800);
            else
                gains = measureSine<double> ([this] (auto& b) { process (b); }, 2, { true, true }, c.probe, rate, total, 4800);

            for (const auto& g : gains)
                EXPECT_NEAR (toDb (std::abs (g)), toDb (std::abs (expected)), c.toleranceDb)
                    << (c.highPass ? "high-pass " : "low-pass ") << c.slope << " at " << c.corner << " Hz, probe " << c.probe
                    << (singlePrecision ? " (float)" : " (double)");
        }
    }
}

//==============================================================================
// A slope change to "OFF" on DC shows the dip alone.
template <typename SampleType>
class ChannelToolsRamp : public ChannelToolsFixture {};
TYPED_TEST_SUITE (ChannelToolsRamp, SampleTypes, SampleTypeName);

TYPED_TEST (ChannelToolsRamp, TypeChangeDipsEveryChannelOverTheBlockHalves)
{
    // With both filters changing in one block each applies its own dip: the ramps multiply.
    auto& p = this->processor;
    this->prepare (rate, 512);

    for (const bool bothFilters : { false, true })
        for (const int n : { 1, 2, 3, 7, 8, 512 })
        {
            // Each iteration re-enables the high-pass at slope 1 and runs 64 silent samples, so
            // the processor records slope 1 as its last HPF type before the switch to OFF.
            this->set (p.filterOn, 1.0f);
            this->set (p.filterHPFtype, 1.0f);
            this->set (p.filterLPFtype, bothFilters ? 1.0f : 0.0f);
            juce::AudioBuffer<TypeParam> warmUp (2, 64);
            warmUp.clear();
            this->process (warmUp);
            ASSERT_EQ (p.lastFilterHPFtype, 1);

            // Both filters go to OFF, so on an all-ones input the dip is the only change left.
            this->set (p.filterHPFtype, 0.0f);
            this->set (p.filterLPFtype, 0.0f);
            juce::AudioBuffer<TypeParam> buffer (2, n);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (ch, i, (TypeParam) 1);

            this->process (buffer);
            EXPECT_EQ (p.lastFilterHPFtype, 0);
            EXPECT_EQ (p.lastFilterLPFtype, 0);

            // The expected dip falls from 1 to 0 over the first half and rises back over the
            // second. n = 7 gives h = 3, so samples 0 to 6 read 1, 2/3, 1/3, 0, 1/3, 2/3, 1, while
            // n = 1 gives h = 0 and no dip.
            const int h = n < 2 ? 0 : n / 2;

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                {
                    double ramp = 1.0;
                    if (i < h)           ramp = 1.0 - (double) i / h;
                    else if (i < 2 * h)  ramp = (double) (i - h) / h;

                    // E.g. sample 2 of a 7-sample block reads (1/3)^2 = 1/9 when both filters dip.
                    const double expected = bothFilters ? ramp * ramp : ramp;
                    EXPECT_NEAR (buffer.getSample (ch, i), expected, 1.0e-5)
                        << "block " << n << ", sample " << i << (bothFilters ? ", both filters" : "");
                }
        }
}

//==============================================================================
TEST_F (ChannelToolsFixture, DynamicEqStaticCurveFollowsThresholdAndRatio)
{
    // "HPF" type at 2 kHz: the band is a low-pass at 1 kHz, so DC is all band. Mono buses use
    // the double-precision detector, stereo buses the single-precision one.
    struct Case { float depth; double levelDb; bool monoBus, bothChannels; };

    const Case cases[] =
    {
        { 0.0f,   10.0, true,  false }, { 0.0f,  -3.0, true,  false }, { 0.0f,   6.0, false, true },
        { 50.0f, -10.0, true,  false }, { 50.0f, -25.0, false, false }, { 50.0f, -10.0, false, true },
        { 100.0f, -30.0, true, false }, { 100.0f, -50.0, false, true }, { 100.0f, -20.0, false, false },
    };

    for (const auto& c : cases)
    {
        // A fresh processor per case, prepared with the case's bus layout, keeps detector state
        // from carrying over between levels.
        auto p = makeProcessor (rate, 480, c.monoBus);
        set (p->dynEqOn, 1.0f);
        set (p->dynEqType, 2.0f);
        set (p->dynEqFreq, 2000.0f);
        set (p->dynEqDepth, c.depth);

        const double depth = c.depth * 0.01;
        // Expected static curve: threshold -40 × depth dB, ratio 19 × depth + 2, and a gain of
        // (level - threshold)(1/ratio - 1) dB above the threshold. Depth 50 % gives -20 dB and
        // 11.5, so a -10 dB input is changed by 10 × (1/11.5 - 1) ≈ -9.13 dB. Depth 0 leaves a -3
        // dB input untouched.
        const double threshold = -40.0 * depth, ratio = 19.0 * depth + 2.0;
        const double expectedDb = std::max (0.0, c.levelDb - threshold) * (1.0 / ratio - 1.0);
        const double level = std::pow (10.0, c.levelDb / 20.0);
        const int numChannels = c.monoBus ? 1 : 2;

        juce::AudioBuffer<double> buffer (numChannels, 480);
        juce::MidiBuffer midi;

        // 100 blocks of 480 samples make one second at 48 kHz, so the detector settles on the
        // constant level.
        for (int block = 0; block < 100; ++block)
        {
            for (int i = 0; i < 480; ++i)
                for (int ch = 0; ch < numChannels; ++ch)
                    buffer.setSample (ch, i, ch == 0 || c.bothChannels ? level : 0.0);

            p->processBlock (buffer, midi);
        }

        const auto name = juce::String (c.depth) + " % at " + juce::String (c.levelDb) + " dB";
        // On DC the band is the whole signal, so the last output sample divided by the input level
        // is the applied gain itself.
        EXPECT_NEAR (toDb (buffer.getSample (0, 479) / level), expectedDb, 0.01) << name;
        EXPECT_NEAR (toDb (p->dynEqGain.get()), expectedDb, 0.01) << name;

        if (! c.monoBus)
        {
            // The right sample must equal the left one when both carry the level, and stay at zero
            // otherwise.
            EXPECT_NEAR (buffer.getSample (1, 479), c.bothChannels ? buffer.getSample (0, 479) : 0.0, 1.0e-6) << name;
        }
    }
}

TEST_F (ChannelToolsFixture, DynamicEqAttackAndReleaseTimes)
{
    // Left channel only: the published gain is the smaller of the two, the left one.
    struct Case { float depth; double releaseMs; };
    const Case cases[] = { { 0.0f, 80.0 }, { 50.0f, 340.0 }, { 100.0f, 600.0 } };

    for (const auto& c : cases)
    {
        // With 48-sample blocks at 48 kHz, each entry pushed into gains is one millisecond, so an
        // index reads as a time in ms.
        auto fresh = makeProcessor (rate, 48);
        Processor& p = *fresh;
        set (p.dynEqOn, 1.0f);
        set (p.dynEqType, 2.0f);
        set (p.dynEqFreq, 2000.0f);
        set (p.dynEqDepth, c.depth);

        std::vector<double> gains;
        auto run = [&] (double level, int blocks)
        {
            juce::AudioBuffer<double> buffer (2, 48);

            for (int b = 0; b < blocks; ++b)
            {
                for (int i = 0; i < 48; ++i)
                {
                    buffer.setSample (0, i, level);
                    buffer.setSample (1, i, 0.0);
                }

                juce::MidiBuffer midi;
                p.processBlock (buffer, midi);
                gains.push_back (p.dynEqGain.get());
            }
        };

        run (0.0, 10);
        ASSERT_DOUBLE_EQ (gains.back(), 1.0);

        // attack: 1 ms time constant towards the target (the DC band settles within a fraction of it)
        const double depth = c.depth * 0.01;
        // An input level of 10 is +20 dB. At depth 100 % that lies 60 dB over the -40 dB
        // threshold, giving a target of 60 × (1/21 - 1) ≈ -57.1 dB.
        const double overDb = 20.0 - (-40.0 * depth);
        const double target = std::pow (10.0, overDb * (1.0 / (19.0 * depth + 2.0) - 1.0) / 20.0);
        run (10.0, 100);
        // Index 10 is the first loud block, so entries 11 and 13 are the gains after 2 and 4 ms.
        // An exponential approach shrinks the remaining distance to the target by e^-2 between
        // them.
        const double afterTwoMs = gains[10 + 1], afterFourMs = gains[10 + 3];
        EXPECT_NEAR ((afterFourMs - target) / (afterTwoMs - target), std::exp (-2.0), 0.005) << c.depth;
        EXPECT_NEAR (gains.back(), target, 1.0e-6);

        // release: once the detector has fallen below the threshold the gain rises with the release time
        run (0.0, 3000);
        // Silence begins at index 110, so from is 500 ms into the release and to is 200 ms later.
        const size_t from = 110 + 500, to = from + 200;   // 200 ms apart, past the detector's fall below the threshold
        // Taking 1 - gain as decaying like exp(-t / tau), tau is -200 divided by the log of its
        // ratio across the 200 ms. The expected times lie on 80 + 520 × depth ms.
        const double measuredMs = -200.0 / std::log ((1.0 - gains[to]) / (1.0 - gains[from]));
        EXPECT_NEAR (measuredMs, c.releaseMs, c.releaseMs * 0.01) << c.depth;
    }
}

TEST_F (ChannelToolsFixture, DynamicEqStartsAtUnityGain)
{
    // A quiet signal through a band switched on for the first time passes unchanged.
    for (int type = 0; type < 4; ++type)
    {
        auto freshPtr = makeProcessor (rate, 256);
        auto& fresh = *freshPtr;
        set (fresh.dynEqOn, 1.0f);
        set (fresh.dynEqType, (float) type);
        fresh.lastDynEqType = type;   // no type-change dip in the first block
        set (fresh.dynEqDepth, 100.0f);

        // Noise within ±0.001 (-60 dB) stays below -40 dB, the deepest threshold at depth 100 %.
        auto buffer = noiseBuffer<double> (2, 256, 7, 0.001);
        const auto original = buffer;
        juce::MidiBuffer midi;
        fresh.processBlock (buffer, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 256; ++i)
                EXPECT_NEAR (buffer.getSample (ch, i), original.getSample (ch, i), 1.0e-12) << "type " << type;

        EXPECT_DOUBLE_EQ (fresh.dynEqGain.get(), 1.0);
    }
}

TEST_F (ChannelToolsFixture, DynamicEqWideBandInvertsAtTheCentreUnderDeepReduction)
{
    // "BPF wide" adds (g - 1) times the band, whose centre gain is about 1.41: below g = 0.293
    // the centre of the band comes out with inverted sign; kept on purpose.
    prepare (rate, 480);
    set (processor.dynEqOn, 1.0f);
    set (processor.dynEqType, 1.0f);
    set (processor.dynEqFreq, 1000.0f);
    set (processor.dynEqDepth, 100.0f);

    const auto g = measureSine<double> ([this] (auto& b) { process (b); }, 2, { true, true }, 1000.0, rate, 48000, 4800, 480);
    const double gain = processor.dynEqGain.get();
    const double w0 = 2.0 * pi * 1000.0 / rate;
    // At 1 kHz this expression is close to its low-frequency limit, 1 / (2 sinh(ln 2 / 2)) ≈
    // 1.414.
    const double centreGain = 1.0 / (2.0 * std::sinh (std::log (2.0) / 2.0 * w0 / std::sin (w0)));

    EXPECT_LT (gain, 0.05);
    EXPECT_LT (g[0].real(), -0.2);                                            // in-phase part negative
    // E.g. a gain of 0.05 gives 1 - 0.95 × 1.414 ≈ -0.34 for the in-phase part, under the -0.2
    // bound above.
    EXPECT_NEAR (g[0].real(), 1.0 + (gain - 1.0) * centreGain, 0.03);
}

TEST_F (ChannelToolsFixture, DynamicEqStereoChannelsAreReducedIndependently)
{
    prepare (rate, 480);
    set (processor.dynEqOn, 1.0f);
    set (processor.dynEqType, 0.0f);
    set (processor.dynEqFreq, 1000.0f);
    set (processor.dynEqDepth, 100.0f);

    juce::AudioBuffer<double> buffer (2, 480);
    std::vector<double> left, right;

    for (int block = 0; block < 100; ++block)
    {
        for (int i = 0; i < 480; ++i)
        {
            // The phase runs on the absolute sample index, so the sine continues unbroken across
            // blocks.
            const double s = std::sin (2.0 * pi * 1000.0 * (block * 480 + i) / rate);
            buffer.setSample (0, i, 0.5 * s);
            // Left at 0.5 and right at 0.0001 carry the same sine about 74 dB apart, so only the
            // left should be reduced.
            buffer.setSample (1, i, 0.0001 * s);
        }

        process (buffer);
    }

    for (int i = 0; i < 480; ++i)
    {
        left.push_back (buffer.getSample (0, i));
        right.push_back (buffer.getSample (1, i));
    }

    // projection measures the 1 kHz component of the last block, and dividing by the input
    // amplitude gives each side's gain.
    const double leftGain = std::abs (projection (left, 0, 480, 1000.0, rate)) / 0.5;
    const double rightGain = std::abs (projection (right, 0, 480, 1000.0, rate)) / 0.0001;
    EXPECT_LT (toDb (leftGain), -20.0);
    EXPECT_NEAR (toDb (rightGain), 0.0, 0.05);
    // The published gain must be channel 0's smoothed gain, the reduced side.
    EXPECT_NEAR (processor.dynEqGain.get(), processor.dynEq.channel[0].smoothedGain, 1.0e-12);
}

//==============================================================================
TEST_F (ChannelToolsFixture, MonoMakerCrossoverAndAmount)
{
    // Left-only sine: the part below the split (1 - H) is shared by both sides with the amount.
    struct Case { float frequency, amountPct; double probe; };

    const Case cases[] =
    {
        { 80.0f,   100.0f,   20.0 }, { 80.0f, 100.0f,   80.0 }, { 80.0f, 100.0f, 2000.0 },
        { 80.0f,    50.0f,   20.0 }, { 80.0f,  50.0f,  160.0 },
        { 500.0f,  100.0f,  250.0 }, { 500.0f, 25.0f, 1000.0 },
        { 80.0f,     0.0f,   40.0 },
    };

    prepare (rate, 512);
    set (processor.monoMakerOn, 1.0f);

    for (const auto& c : cases)
    {
        set (processor.monoMakerFreq, c.frequency);
        set (processor.monoMakerAmountPct, c.amountPct);

        const double a = c.amountPct * 0.01;
        // The reference reads monoMakerFreq back with get(), so it uses the value the parameter
        // actually holds.
        const auto h = cookbookHighPass (processor.monoMakerFreq->get(), 1.0, rate, c.probe);
        // With amount a and reference high-pass h, the share below the split, a (1 - h) / 2,
        // leaves the left and appears on the right. E.g. a = 1 far below the split (h near 0)
        // gives 0.5 on each side, while a = 0 leaves left 1 and right 0.
        const auto expectedLeft = 1.0 - a * (1.0 - h) / 2.0;
        const auto expectedRight = a * (1.0 - h) / 2.0;

        // { true, false } drives only the left input, and g[0] and g[1] are compared with the left
        // and right expectations.
        const auto g = measureSine<double> ([this] (auto& b) { process (b); }, 2, { true, false }, c.probe, rate, 96000, 4800);

        EXPECT_NEAR (std::abs (g[0]), std::abs (expectedLeft), 1.0e-3) << c.frequency << " Hz, " << c.amountPct << " %, " << c.probe;
        EXPECT_NEAR (std::abs (g[1]), std::abs (expectedRight), 1.0e-3) << c.frequency << " Hz, " << c.amountPct << " %, " << c.probe;
    }
}

//==============================================================================
TEST_F (ChannelToolsFixture, EveryToolStaysFiniteAtLowSampleRates)
{
    struct Case { double rate; int hpfSlope, lpfSlope, dynType; bool listen; };

    const Case cases[] =
    {
        { 8000.0,  4, 4, 0, false }, { 8000.0,  3, 3, 1, true }, { 8000.0,  4, 4, 2, false }, { 8000.0, 4, 4, 2, true },
        { 8000.0,  2, 2, 3, false }, { 8000.0,  4, 4, 3, true },
        { 11025.0, 4, 4, 2, false }, { 11025.0, 4, 3, 3, false }, { 16000.0, 4, 4, 3, true },
        { 22050.0, 4, 4, 0, false }, { 22050.0, 3, 4, 3, true }, { 44100.0, 4, 4, 1, false },
    };

    for (const auto& c : cases)
    {
        // A fresh processor per case is prepared at that case's rate with 500-sample blocks.
        auto freshPtr = makeProcessor (c.rate, 500);
        auto& fresh = *freshPtr;
        set (fresh.filterOn, 1.0f);
        set (fresh.filterHPFtype, (float) c.hpfSlope);
        set (fresh.filterHPF, 3600.0f);
        set (fresh.filterLPFtype, (float) c.lpfSlope);
        // The 24000 Hz low-pass, 12000 Hz band and 20000 Hz mono-maker split all exceed the 4000
        // Hz Nyquist at 8 kHz.
        set (fresh.filterLPF, 24000.0f);
        set (fresh.dynEqOn, 1.0f);
        set (fresh.dynEqType, (float) c.dynType);
        set (fresh.dynEqListen, c.listen ? 1.0f : 0.0f);
        set (fresh.dynEqFreq, 12000.0f);
        set (fresh.dynEqDepth, 100.0f);
        set (fresh.monoMakerOn, 1.0f);
        set (fresh.monoMakerFreq, 20000.0f);
        set (fresh.monoMakerAmountPct, 100.0f);

        double peak = 0.0;
        bool finite = true;
        juce::MidiBuffer midi;

        // 40 blocks of new noise within ±0.5 must stay finite, with the peak held under 20.
        for (int block = 0; block < 40; ++block)
        {
            auto buffer = noiseBuffer<float> (2, 500, (unsigned) block + 11);
            fresh.processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 500; ++i)
                {
                    const double v = buffer.getSample (ch, i);
                    finite = finite && std::isfinite (v);
                    peak = std::max (peak, std::abs (v));
                }
        }

        EXPECT_TRUE (finite) << c.rate << " Hz, dyn type " << c.dynType;
        EXPECT_LT (peak, 20.0) << c.rate << " Hz, dyn type " << c.dynType;
        EXPECT_TRUE (std::isfinite (fresh.dynEqGain.get()));
    }
}

//==============================================================================
TEST_F (ChannelToolsFixture, EveryToolSwitchedOnNeverAllocates)
{
    for (const bool mono : { false, true })
    {
        auto p = makeProcessor (rate, 512, mono);
        const int numChannels = mono ? 1 : 2;
        juce::MidiBuffer midi;

        for (int step = 0; step < 30; ++step)
        {
            set (p->filterOn, 1.0f);
            // Each step moves the switches to a new combination: HPF slope cycles 0 to 4, LPF
            // slope changes every five steps, band type every step, listen every four, and monitor
            // cycles 0 to 8. Corners and depth sweep as well, so slope and type changes happen
            // inside the counted calls.
            set (p->filterHPFtype, (float) (step % 5));
            set (p->filterHPF, 20.0f + 120.0f * (float) step);
            set (p->filterLPFtype, (float) ((step / 5) % 5));
            set (p->filterLPF, 24000.0f - 700.0f * (float) step);
            set (p->dynEqOn, 1.0f);
            set (p->dynEqType, (float) (step % 4));
            set (p->dynEqListen, (float) ((step / 4) % 2));
            set (p->dynEqDepth, 3.0f * (float) step);
            set (p->monoMakerOn, 1.0f);
            set (p->monoMakerAmountPct, 100.0f - (float) step);
            set (p->monitor, (float) (step % 9));
            set (p->muteL, (float) (step % 7 == 0));
            set (p->muteR, (float) (step % 5 == 0));
            set (p->polarityL, (float) (step % 2));
            set (p->polarityR, (float) ((step / 2) % 2));
            p->meterType = 5;

            // Block sizes run from 512 down to 483, never above the 512 given to makeProcessor,
            // and the float and double buffers share one set of settings.
            auto floats = noiseBuffer<float> (numChannels, 512 - step, (unsigned) step);
            auto doubles = noiseBuffer<double> (numChannels, 512 - step, (unsigned) step + 100);

            // The counter is made after both noise buffers are built, so their allocations come
            // before it. The float and double processBlock calls must then allocate nothing.
            AllocationCounter counter;
            p->processBlock (floats, midi);
            p->processBlock (doubles, midi);
            ASSERT_EQ (counter.count(), 0u) << "mono " << mono << ", step " << step;
        }
    }
}
