#include "processor/Processor.h"

// Stand-in until the block frame lands: audio passes through unchanged.
void Processor::prepareToPlay (double newSampleRate, int)
{
    monoInput = getTotalNumInputChannels() == 1;
    sampleRate = (float) newSampleRate;
    prepareChannelTools (newSampleRate);
    updateBallistics();
}

void Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)   { processAudio (buffer); }
void Processor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)  { processAudio (buffer); }

template <typename SampleType>
void Processor::processAudio (juce::AudioBuffer<SampleType>&)
{
    monoInput = getTotalNumInputChannels() == 1;
}

void Processor::updateBallistics()
{
    sampleRate = (float) getSampleRate();
}
