#pragma once

#include <benchmark/benchmark.h>
#include <random>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

/** A processor prepared as a host would: stereo, 48 kHz, 512-sample blocks, in a temporary home. */
struct BenchProcessor
{
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 512;

    BenchProcessor()
    {
        processor.setRateAndBufferSizeDetails (rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    /** One stereo block of noise from a seed. */
    template <typename SampleType>
    static juce::AudioBuffer<SampleType> noise (unsigned int seed)
    {
        juce::AudioBuffer<SampleType> block (2, blockSize);
        std::mt19937 rng (seed);
        std::uniform_real_distribution<double> dist (-0.5, 0.5);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                block.setSample (ch, i, (SampleType) dist (rng));

        return block;
    }

    /** Counts the benchmark's iterations as blocks: "samplesPerSecond" counts stereo frames,
        "xRealTime" is seconds of audio processed per second of run time and "perFrame" the run
        time of one stereo frame in seconds. */
    static void countBlocks (benchmark::State& state)
    {
        const double frames = (double) state.iterations() * blockSize;
        state.counters["samplesPerSecond"] = benchmark::Counter (frames, benchmark::Counter::kIsRate);
        state.counters["xRealTime"] = benchmark::Counter (frames / rate, benchmark::Counter::kIsRate);
        state.counters["perFrame"] = benchmark::Counter (frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

    /** Processes copies of one block of noise for the benchmark's iterations (countBlocks). */
    template <typename SampleType>
    void run (benchmark::State& state, unsigned int seed)
    {
        const auto source = noise<SampleType> (seed);
        juce::AudioBuffer<SampleType> buffer (2, blockSize);
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            buffer.makeCopyOf (source, true);
            processor.processBlock (buffer, midi);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }

        countBlocks (state);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    TempHome home;
    Processor processor;
};
