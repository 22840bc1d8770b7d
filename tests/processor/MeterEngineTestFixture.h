#pragma once

#include <gtest/gtest.h>

#include "processor/Processor.h"
#include "processor/dsp/MeterEngine.h"
#include "tests/processor/TestSignals.h"
#include "tests/support/TempHome.h"

#include <functional>

/**
    A meter engine with a default instance's settings, fed block by block with test signals,
    its requests carried from block to block as the processor carries them.
*/
class MeterEngineFixture : public testing::Test, public TestSignals
{
protected:
    using Index = MeterSettingIndex::Index;

    MeterEngineFixture()  { prepare (48000.0); }

    /** Settings of a freshly built instance, at a rate. */
    static MeterEngine::Settings defaultSettings (double rate)
    {
        TempHome home;
        Processor processor;
        processor.setRateAndBufferSizeDetails (rate, 512);
        processor.prepareToPlay (rate, 512);
        return processor.takeMeterSettings (false);
    }

    /** Starts over with the default settings at a rate, as prepareToPlay does. */
    void prepare (double rate)
    {
        settings = defaultSettings (rate);
        engine = std::make_unique<MeterEngine>();
        engine->prepare (rate);
        engine->designBallistics (settings);
        rate_ = rate;
        sampleCounter = 0;
        requests = {};
    }

    /** Sets a meter setting in natural units. */
    void set (Index index, float value)  { settings.meterSettings[index] = value; }

    /** Meters numSamples samples of the signals in blocks of SampleType (the host's precision). */
    template <typename SampleType = float>
    void run (const Signal& left, const Signal& right, int numSamples, int blockSize = 512)
    {
        std::vector<SampleType> l ((size_t) blockSize), r ((size_t) blockSize);

        for (int start = 0; start < numSamples; start += blockSize)
        {
            const int n = std::min (blockSize, numSamples - start);

            for (int i = 0; i < n; ++i)
            {
                l[(size_t) i] = (SampleType) left (sampleCounter + i);
                r[(size_t) i] = (SampleType) (settings.monoInput ? left (sampleCounter + i) : right (sampleCounter + i));
            }

            sampleCounter += n;
            runBlock<SampleType> (l.data(), settings.monoInput ? l.data() : r.data(), n);
        }
    }

    /** One block of given samples. */
    template <typename SampleType>
    void runBlock (const SampleType* left, const SampleType* right, int n)
    {
        engine->beginBlock (settings, requests);
        engine->process<SampleType> (left, right, n);
        engine->endBlock();
        requests = engine->getPendingRequests();
    }

    /** A block of zero samples (every per-block step, no sample). */
    void runEmptyBlock()  { runBlock<double> (nullptr, nullptr, 0); }

    const MeterEngine::Readings& readings() const  { return engine->getReadings(); }

    MeterEngine::Settings settings;
    std::unique_ptr<MeterEngine> engine;
    MeterEngine::Requests requests;
    int sampleCounter = 0;
};
