#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"

// processBlock per meter type at default channel-tool settings: stereo, 48 kHz, 512-sample blocks.
// Arguments: meter type 0..5 and precision (0 float, 1 double). "samplesPerSecond" counts stereo
// sample frames; "xRealTime" is seconds of audio processed per second of run time.
template <typename SampleType>
static void runProcessBlock (benchmark::State& state)
{
    BenchProcessor bench;
    bench.processor.meterType = (int) state.range (0);
    bench.processor.weighting = 1;   // "A", the longest weighting chain
    bench.run<SampleType> (state, 11);
}

static void ProcessBlockFloat (benchmark::State& state)   { runProcessBlock<float> (state); }
static void ProcessBlockDouble (benchmark::State& state)  { runProcessBlock<double> (state); }

BENCHMARK (ProcessBlockFloat)->DenseRange (0, 5)->ArgName ("meterType")->Unit (benchmark::kMicrosecond);
BENCHMARK (ProcessBlockDouble)->DenseRange (0, 5)->ArgName ("meterType")->Unit (benchmark::kMicrosecond);
