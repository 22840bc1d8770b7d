#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"

// The metering of every meter type through processBlock with every channel tool off: stereo,
// 48 kHz, 512-sample blocks of noise. Named Meter/<precision>/<case>; "xRealTime" is seconds of
// audio per second of run time and "perFrame" the time of one stereo frame.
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
        BenchProcessor bench;
        auto& processor = bench.processor;
        processor.meterType = c.meterType;
        processor.weighting = c.weighting;
        processor.meterParams[MeterSettingIndex::VUmode]->value = c.vuMode;
        processor.meterParams[MeterSettingIndex::RmsOffset]->value = c.compensation;
        bench.run<SampleType> (state, 5);
    }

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
