/*
 * Carries the per-block channel tools. beginChannelToolsBlock copies the parameters into
 * channelTools once per block, and processPanelTools then runs the filters, the dynamic EQ and the
 * mono maker over the buffer. Inside the sample loop, applyMuteAndPolarity and writeBackSample
 * handle each pair. finishChannelToolsBlock clears muted outputs after routing and copies the
 * dynamic EQ's gain out. The last-seen type fields are passed by reference to the filters and the
 * EQ, so their type changes are tracked across blocks.
 */
#include "processor/Processor.h"
#include "processor/dsp/MonitorRouting.h"

void Processor::initLastSeenToolTypes()
{
    // starting from the default state's types keeps the first block from dipping;
    // the same clamped indices the parameters were created with
    lastFilterHPFtype = filterHPFtype->getIndex();
    lastFilterLPFtype = filterLPFtype->getIndex();
    lastDynEqType = dynEqType->getIndex();
}

void Processor::beginChannelToolsBlock()
{
    auto& t = channelTools;
    // Live values, read before the sample loop uses channelTools.
    const bool forceMono = MeterSetting::isOn (meterParams[MeterSettingIndex::ForceMono]->value);
    const bool dualMeters = MeterSetting::isOn (meterParams[MeterSettingIndex::ShowDualMeters]->value);

    t.muteLeft = muteL->get();
    t.muteRight = dualMeters ? muteR->get() : muteL->get();   // the single meter's mute switch mutes both
    t.polarityLeft = polarityL->get();
    // With mono input or ForceMono, the left polarity switch flips both sides.
    t.polarityRight = (monoInput || forceMono) ? polarityL->get() : polarityR->get();
    t.monitorMode = monitor->getIndex();

    t.filterOn = filterOn->get();
    t.highPassSlope = filterHPFtype->getIndex();
    t.highPassFrequency = filterHPF->get();
    t.lowPassSlope = filterLPFtype->getIndex();
    t.lowPassFrequency = filterLPF->get();

    t.dynEqOn = dynEqOn->get();
    t.dynEqListen = dynEqListen->get();
    t.dynEqType = dynEqType->getIndex();
    t.dynEqFrequency = dynEqFreq->get();
    t.dynEqDepth = dynEqDepth->get();

    t.monoMakerOn = monoMakerOn->get();
    t.monoMakerFrequency = monoMakerFreq->get();
    t.monoMakerAmount = monoMakerAmountPct->get();

    t.hostRate = getSampleRate();
    // processPanelTools needs both this and hostRate to be positive before it runs.
    t.singleRate = static_cast<double> (sampleRate);
}

template <typename SampleType>
void Processor::processPanelTools (juce::AudioBuffer<SampleType>& buffer, bool stereo, bool forceMono)
{
    const auto& t = channelTools;

    // Without a rate (no prepareToPlay yet) no design exists; the tools pass the audio.
    if (! (t.hostRate > 0.0 && t.singleRate > 0.0))
        return;

    // With a single channel, only channel 0 is filtered and the mono maker is skipped.
    const bool twoChannels = stereo && buffer.getNumChannels() > 1;
    const int numChannels = twoChannels ? 2 : 1;

    if (t.filterOn)
    {
        // High-pass runs before low-pass. Each filter gets its last-seen type by reference, so it
        // can see a type change between blocks.
        highPassFilter.process (buffer, numChannels, t.highPassSlope, t.highPassFrequency,
                                t.hostRate, t.singleRate, lastFilterHPFtype);
        lowPassFilter.process (buffer, numChannels, t.lowPassSlope, t.lowPassFrequency,
                               t.hostRate, t.singleRate, lastFilterLPFtype);
    }

    if (t.dynEqOn)
        dynEq.processBlock (buffer, twoChannels, t.dynEqType, t.dynEqListen, t.dynEqDepth,
                            t.dynEqFrequency, t.hostRate, lastDynEqType);

    // ForceMono already merges the channels, so the mono maker is left out.
    if (t.monoMakerOn && ! forceMono && twoChannels)
    {
        monoMaker.prepareBlock (t.monoMakerFrequency, t.monoMakerAmount, t.hostRate);
        monoMaker.process (buffer.getWritePointer (0), buffer.getWritePointer (1), buffer.getNumSamples());
    }
}

void Processor::applyMuteAndPolarity (double& left, double& right) const noexcept
{
    const auto& t = channelTools;

    // Mute comes before polarity, so a muted side stays zero after inversion.
    if (t.muteLeft)      left = 0.0;
    if (t.muteRight)     right = 0.0;
    if (t.polarityLeft)  left = -left;
    if (t.polarityRight) right = -right;
}

template <typename SampleType>
void Processor::writeBackSample (SampleType* const* channels, int index, double left, double right,
                                 bool stereo, bool forceMono, bool toolGate) const noexcept
{
    // A one-channel buffer gets only the left value; the right is dropped.
    if (! stereo)
    {
        channels[0][index] = static_cast<SampleType> (left);
        return;
    }

    // ForceMono overrides the monitor mode.
    if (forceMono)
    {
        MonitorRouting::writeMono (channels, index, left, right);
    }
    else if (toolGate)
    {
        MonitorRouting::write (channels, index, left, right, channelTools.monitorMode);
    }
    else
    {
        // With the tools gated off, the pair is written back unrouted.
        channels[0][index] = static_cast<SampleType> (left);
        channels[1][index] = static_cast<SampleType> (right);
    }
}

template <typename SampleType>
void Processor::finishChannelToolsBlock (juce::AudioBuffer<SampleType>& buffer, bool stereo, bool toolGate)
{
    const auto& t = channelTools;
    const int numSamples = buffer.getNumSamples();

    // after the routing, so a muted output stays silent whatever was routed into it
    if (toolGate && t.muteLeft && buffer.getNumChannels() > 0)
        buffer.clear (0, 0, numSamples);

    // The right mute clears channel 1 only for a stereo pass on a buffer that has one.
    if (toolGate && t.muteRight && stereo && buffer.getNumChannels() > 1)
        buffer.clear (1, 0, numSamples);

    // Copied once per block, after the EQ has processed it.
    dynEqGain = dynEq.gain;
}

template void Processor::processPanelTools<float>  (juce::AudioBuffer<float>&, bool, bool);
template void Processor::processPanelTools<double> (juce::AudioBuffer<double>&, bool, bool);
template void Processor::writeBackSample<float>  (float* const*, int, double, double, bool, bool, bool) const noexcept;
template void Processor::writeBackSample<double> (double* const*, int, double, double, bool, bool, bool) const noexcept;
template void Processor::finishChannelToolsBlock<float>  (juce::AudioBuffer<float>&, bool, bool);
template void Processor::finishChannelToolsBlock<double> (juce::AudioBuffer<double>&, bool, bool);
