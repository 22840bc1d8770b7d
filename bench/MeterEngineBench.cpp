/*
 * Registers two benchmarks per meter case, one per sample precision, while static objects are
 * initialised, so they exist before the benchmark main runs. Each run takes a fresh processor's
 * meter settings and overrides four of them. It then prepares a MeterEngine at 48 kHz and designs
 * its ballistics once. Each iteration feeds the same stereo noise block through beginBlock,
 * process and endBlock.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"

// The metering engine alone, by meter type and RMS compensation: stereo, 48 kHz, 512-sample
// blocks of noise, a fresh instance's settings otherwise. Named Meter/<precision>/<case>;
// "xRealTime" is seconds of audio per second of run time and "perFrame" the time of one stereo frame.
namespace
{
    struct MeterCase
    {
        const char* name;
        int meterType;
        float vuMode;
        float compensation;   // "RmsOffset"
        int weighting;
    };

    // Type 0 rows vary only the VU mode. Each type 5 row pairs a compensation value (0 to 4) with
    // weighting 0 or 1, matching the _Z and _A name suffixes.
    constexpr MeterCase meterCases[] = {
        { "VU_Daxo1", 0, 0.0f, 1.0f, 0 },
        { "VU_Daxo2", 0, 1.0f, 1.0f, 0 },
        { "VU_Ideal", 0, 2.0f, 1.0f, 0 },
        { "DIN", 1, 1.0f, 1.0f, 0 },
        { "BBC", 2, 1.0f, 1.0f, 0 },
        { "EBU", 3, 1.0f, 1.0f, 0 },
        { "Nordic", 4, 1.0f, 1.0f, 0 },
        { "RMS_NoCompensation_Z", 5, 1.0f, 0.0f, 0 },
        { "RMS_NoCompensation_A", 5, 1.0f, 0.0f, 1 },
        { "RMS_AES17_Z", 5, 1.0f, 1.0f, 0 },
        { "RMS_AES17_A", 5, 1.0f, 1.0f, 1 },
        { "RMS_K12_Z", 5, 1.0f, 2.0f, 0 },
        { "RMS_K12_A", 5, 1.0f, 2.0f, 1 },
        { "RMS_K14_Z", 5, 1.0f, 3.0f, 0 },
        { "RMS_K14_A", 5, 1.0f, 3.0f, 1 },
        { "RMS_K20_Z", 5, 1.0f, 4.0f, 0 },
        { "RMS_K20_A", 5, 1.0f, 4.0f, 1 },
    };

    template <typename SampleType>
    void runMeter (benchmark::State& state, MeterCase c)
    {
        // The temporary BenchProcessor exists only for this statement, so its setup cost stays
        // outside the timed loop.
        auto settings = BenchProcessor().processor.takeMeterSettings (false);
        settings.meterType = c.meterType;
        settings.weighting = c.weighting;
        settings.meterSettings[MeterSettingIndex::VUmode] = c.vuMode;
        settings.meterSettings[MeterSettingIndex::RmsOffset] = c.compensation;

        auto engine = std::make_unique<MeterEngine>();
        engine->prepare (BenchProcessor::rate);
        // Ballistics are designed before the loop, so the timing covers only per-block work.
        engine->designBallistics (settings);

        const auto source = BenchProcessor::noise<SampleType> (5);
        const auto* left = source.getReadPointer (0);
        const auto* right = source.getReadPointer (1);

        for (auto _ : state)
        {
            engine->beginBlock (settings, {});
            engine->process<SampleType> (left, right, BenchProcessor::blockSize);
            // Passing endBlock's result to DoNotOptimize keeps the compiler from dropping the
            // metering as unused work.
            benchmark::DoNotOptimize (engine->endBlock());
        }

        BenchProcessor::countBlocks (state);
    }

    // Initialising this flag runs the lambda during static initialisation.
    const bool registered = []
    {
        for (const auto& c : meterCases)
        {
            benchmark::RegisterBenchmark ((std::string ("Meter/float/") + c.name).c_str(), runMeter<float>, c)
                ->Unit (benchmark::kMicrosecond);
            benchmark::RegisterBenchmark ((std::string ("Meter/double/") + c.name).c_str(), runMeter<double>, c)
                ->Unit (benchmark::kMicrosecond);
        }

        return true;
    }();
}
