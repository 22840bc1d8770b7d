#include "processor/Processor.h"

// Stand-ins until the channel tools land: every tool passes audio through.
void Processor::initLastSeenToolTypes() {}
void Processor::prepareChannelTools (double) {}
void Processor::beginChannelToolsBlock() {}

template <typename SampleType>
void Processor::processPanelTools (juce::AudioBuffer<SampleType>&, bool, bool) {}

void Processor::applyMuteAndPolarity (double&, double&) const noexcept {}

template <typename SampleType>
void Processor::writeBackSample (SampleType* const* channels, int index, double left, double right,
                                 bool stereo, bool, bool) const noexcept
{
    channels[0][index] = (SampleType) left;
    if (stereo)
        channels[1][index] = (SampleType) right;
}

template <typename SampleType>
void Processor::finishChannelToolsBlock (juce::AudioBuffer<SampleType>&, bool, bool) {}

template void Processor::processPanelTools<float>  (juce::AudioBuffer<float>&, bool, bool);
template void Processor::processPanelTools<double> (juce::AudioBuffer<double>&, bool, bool);
template void Processor::writeBackSample<float>  (float* const*, int, double, double, bool, bool, bool) const noexcept;
template void Processor::writeBackSample<double> (double* const*, int, double, double, bool, bool, bool) const noexcept;
template void Processor::finishChannelToolsBlock<float>  (juce::AudioBuffer<float>&, bool, bool);
template void Processor::finishChannelToolsBlock<double> (juce::AudioBuffer<double>&, bool, bool);
