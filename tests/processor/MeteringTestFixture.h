#pragma once

#include <gtest/gtest.h>

#include "processor/Processor.h"
#include "tests/processor/TestSignals.h"
#include "tests/support/TempHome.h"

#include <functional>

/** A processor prepared as a host prepares it, with helpers to drive the meters with test signals. */
class MeteringFixture : public testing::Test, public TestSignals
{
protected:

    ~MeteringFixture() override
    {
        processor->globalSettings->disableParamsIfHiddenOnGUI = false;
    }

    /** Prepares (or re-creates and prepares) the processor with stereo or mono buses. */
    void prepare (double rate, int blockSize = 512, bool mono = false)
    {
        if (mono)
        {
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (juce::AudioChannelSet::mono());
            layout.outputBuses.add (juce::AudioChannelSet::mono());
            ASSERT_TRUE (processor->setBusesLayout (layout));
        }

        processor->setRateAndBufferSizeDetails (rate, blockSize);
        processor->prepareToPlay (rate, blockSize);
        rate_ = rate;
    }

    /** Sets a meter setting in natural units. */
    void setSetting (MeterSettingIndex::Index index, float naturalValue)
    {
        auto* setting = processor->meterParams[index];
        setting->setValue (setting->toNormalised (naturalValue));
    }

    /** Sets a host parameter in natural units. */
    static void setParam (juce::RangedAudioParameter* param, float naturalValue)
    {
        param->setValueNotifyingHost (param->convertTo0to1 (naturalValue));
    }

    /** Runs numSamples samples of the signals through processBlock in blocks; returns the last block. */
    template <typename SampleType = float>
    juce::AudioBuffer<SampleType> run (const Signal& left, const Signal& right, int numSamples, int blockSize = 512)
    {
        const int channels = processor->getTotalNumInputChannels();
        juce::AudioBuffer<SampleType> buffer (channels, blockSize);
        juce::MidiBuffer midi;

        for (int start = 0; start < numSamples; start += blockSize)
        {
            const int n = std::min (blockSize, numSamples - start);
            buffer.setSize (channels, n, false, false, true);

            for (int i = 0; i < n; ++i)
            {
                buffer.setSample (0, i, (SampleType) left (sampleCounter + i));
                if (channels > 1)
                    buffer.setSample (1, i, (SampleType) right (sampleCounter + i));
            }

            sampleCounter += n;
            processor->processBlock (buffer, midi);
        }

        return buffer;
    }

    /** Runs a block of zero samples (every per-block step, no sample). */
    void runEmptyBlock()
    {
        juce::AudioBuffer<float> buffer (processor->getTotalNumInputChannels(), 0);
        juce::MidiBuffer midi;
        processor->processBlock (buffer, midi);
    }

    TempHome home;
    std::unique_ptr<Processor> processor { std::make_unique<Processor>() };
    int sampleCounter = 0;
};
