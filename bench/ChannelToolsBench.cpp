#include <benchmark/benchmark.h>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

#include <random>

// Channel tools with the RMS meter: stereo, 48 kHz, 512-sample blocks. Argument 0 switches every
// tool on (24 dB filters, dynamic EQ, mono maker, monitor "S"); 1, 2 and 3 only the filters, the
// dynamic EQ or the mono maker; 4 none. "xRealTime" is seconds of audio per second of run time.
static void ChannelTools (benchmark::State& state)
{
    const auto which = state.range (0);
    juce::ScopedJuceInitialiser_GUI juce;
    TempHome home;
    Processor processor;
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    processor.setRateAndBufferSizeDetails (rate, blockSize);
    processor.prepareToPlay (rate, blockSize);

    auto set = [] (juce::RangedAudioParameter* p, float v) { p->setValueNotifyingHost (p->convertTo0to1 (v)); };
    set (processor.filterOn, which == 0 || which == 1 ? 1.0f : 0.0f);
    set (processor.filterHPFtype, 4.0f);
    set (processor.filterHPF, 80.0f);
    set (processor.filterLPFtype, 4.0f);
    set (processor.filterLPF, 12000.0f);
    set (processor.dynEqOn, which == 0 || which == 2 ? 1.0f : 0.0f);
    set (processor.dynEqType, 0.0f);
    set (processor.dynEqFreq, 2400.0f);
    set (processor.dynEqDepth, 60.0f);
    set (processor.monoMakerOn, which == 0 || which == 3 ? 1.0f : 0.0f);
    set (processor.monoMakerFreq, 120.0f);
    set (processor.monoMakerAmountPct, 100.0f);
    set (processor.monitor, which == 0 ? 7.0f : 0.0f);
    processor.meterType = 5;

    juce::AudioBuffer<float> source (2, blockSize), buffer (2, blockSize);
    std::mt19937 rng (3);
    std::uniform_real_distribution<float> dist (-0.5f, 0.5f);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            source.setSample (ch, i, dist (rng));

    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.counters["xRealTime"] = benchmark::Counter ((double) state.iterations() * blockSize / rate,
                                                      benchmark::Counter::kIsRate);
}

BENCHMARK (ChannelTools)->ArgName ("tools")->DenseRange (0, 4)->Unit (benchmark::kMicrosecond);
