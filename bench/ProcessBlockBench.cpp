#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"

// The whole processBlock of a fresh instance (VU meter, channel tools off): stereo, 48 kHz,
// 512-sample blocks, in each precision. The metering by type is MeterEngineBench's, the
// channel tools ChannelToolsBench's.
template <typename SampleType>
static void ProcessBlock (benchmark::State& state)
{
    BenchProcessor().run<SampleType> (state, 11);
}

BENCHMARK_TEMPLATE (ProcessBlock, float)->Unit (benchmark::kMicrosecond);
BENCHMARK_TEMPLATE (ProcessBlock, double)->Unit (benchmark::kMicrosecond);
