#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"

// Channel tools with the RMS meter: stereo, 48 kHz, 512-sample blocks. Argument 0 switches every
// tool on (24 dB filters, dynamic EQ, mono maker, monitor "S"); 1, 2 and 3 only the filters, the
// dynamic EQ or the mono maker; 4 none. "xRealTime" is seconds of audio per second of run time.
static void ChannelTools (benchmark::State& state)
{
    const auto which = state.range (0);
    BenchProcessor bench;
    auto& processor = bench.processor;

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

    bench.run<float> (state, 3);
}

BENCHMARK (ChannelTools)->ArgName ("tools")->DenseRange (0, 4)->Unit (benchmark::kMicrosecond);
