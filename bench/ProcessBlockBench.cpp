#include <benchmark/benchmark.h>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

#include <random>

// processBlock per meter type at default channel-tool settings: stereo, 48 kHz, 512-sample blocks.
// Arguments: meter type 0..5 and precision (0 float, 1 double). "samplesPerSecond" counts stereo
// sample frames; "xRealTime" is seconds of audio processed per second of run time.
template <typename SampleType>
static void runProcessBlock (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    TempHome home;
    Processor processor;
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    processor.setRateAndBufferSizeDetails (rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
    processor.meterType = (int) state.range (0);
    processor.weighting = 1;   // "A", the longest weighting chain

    juce::AudioBuffer<SampleType> source (2, blockSize), buffer (2, blockSize);
    std::mt19937 rng (11);
    std::uniform_real_distribution<double> dist (-0.5, 0.5);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            source.setSample (ch, i, (SampleType) dist (rng));

    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    const double frames = (double) state.iterations() * blockSize;
    state.counters["samplesPerSecond"] = benchmark::Counter (frames, benchmark::Counter::kIsRate);
    state.counters["xRealTime"] = benchmark::Counter (frames / rate, benchmark::Counter::kIsRate);
}

static void ProcessBlockFloat (benchmark::State& state)   { runProcessBlock<float> (state); }
static void ProcessBlockDouble (benchmark::State& state)  { runProcessBlock<double> (state); }

BENCHMARK (ProcessBlockFloat)->DenseRange (0, 5)->ArgName ("meterType")->Unit (benchmark::kMicrosecond);
BENCHMARK (ProcessBlockDouble)->DenseRange (0, 5)->ArgName ("meterType")->Unit (benchmark::kMicrosecond);
