#pragma once

#include <gtest/gtest.h>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

/** A prepared Processor with helpers to set controls the way a host and the window do. */
class ChannelToolsFixture : public testing::Test
{
protected:
    ~ChannelToolsFixture() override
    {
        processor.globalSettings->disableParamsIfHiddenOnGUI = false;
    }

    /** Prepares the processor as a host does, with stereo or mono buses. */
    void prepare (double rate, int blockSize = 512, bool mono = false)
    {
        if (mono)
        {
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (juce::AudioChannelSet::mono());
            layout.outputBuses.add (juce::AudioChannelSet::mono());
            ASSERT_TRUE (processor.setBusesLayout (layout));
        }

        processor.setRateAndBufferSizeDetails (rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    /** A new processor, prepared as a host does (stereo or mono buses). */
    static std::unique_ptr<Processor> makeProcessor (double rate, int blockSize, bool mono = false)
    {
        auto p = std::make_unique<Processor>();

        if (mono)
        {
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (juce::AudioChannelSet::mono());
            layout.outputBuses.add (juce::AudioChannelSet::mono());
            p->setBusesLayout (layout);
        }

        p->setRateAndBufferSizeDetails (rate, blockSize);
        p->prepareToPlay (rate, blockSize);
        return p;
    }

    /** Sets a host parameter in natural units, notifying the host. */
    static void set (juce::RangedAudioParameter* param, float naturalValue)
    {
        param->setValueNotifyingHost (param->convertTo0to1 (naturalValue));
    }

    /** Sets a meter setting in natural units. */
    void setSetting (MeterSettingIndex::Index index, float naturalValue)
    {
        auto* setting = processor.meterParams[index];
        setting->setValue (setting->toNormalised (naturalValue));
    }

    template <typename SampleType>
    void process (juce::AudioBuffer<SampleType>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    TempHome home;
    Processor processor;
};
