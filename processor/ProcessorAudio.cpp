/*
 * Runs the audio path of Processor. prepareToPlay fixes the mono flag, the trim smoothing and the
 * ballistics, and both processBlock overloads hand the buffer to the templated processAudio. Each
 * block takes a snapshot of the meter settings and the reset requests, then applies the mid/side
 * trims and the panel tools. It then applies trim, mute, polarity and routing sample by sample,
 * feeding the meter engine either the untouched buffer or chunks of processed pairs. After the
 * block, the engine's readings are copied into the published fields and the reset request flags
 * are settled against what the engine still holds pending.
 */
#include "processor/Processor.h"
#include "processor/dsp/DecibelGain.h"
#include "processor/dsp/MonitorRouting.h"

#include <cmath>

namespace
{
    /** A request the window raised: cleared once the block took it, raised by the block itself when
        still pending, and left alone when the window raised it during the block. */
    void settleRequest (RelaxedAtomic<bool>& request, bool taken, bool stillPending) noexcept
    {
        // A pending request wins over a taken one, so the block raises again a request it took but
        // the engine has not finished. A request the block never took is left as it stands, so one
        // the window raised mid-block survives.
        if (stillPending)
            request = true;
        else if (taken)
            request = false;
    }
}

//==============================================================================
void Processor::prepareToPlay (double newSampleRate, int)
{
    monoInput = getTotalNumInputChannels() == 1;
    sampleRate = (float) newSampleRate;

    // Outside the VST3 wrapper, a one-channel input or ForceMono switches dual meters off at
    // prepare time; processAudio repeats this for mono input in every wrapper.
    if (wrapperType != wrapperType_VST3 && (monoInput || MeterSetting::isOn (meterParams[MeterSettingIndex::ForceMono]->value)))
        meterParams[MeterSettingIndex::ShowDualMeters]->setValue (0.0f);

    // Both smoothers get the same time, so a linked pair ramps together.
    trimSmoothL.setTime (0.05, (double) sampleRate);
    trimSmoothR.setTime (0.05, (double) sampleRate);

    // updateBallistics re-reads the rate from getSampleRate and designs the ballistics from the
    // current meter settings and the mono flag set above.
    updateBallistics();
    meterEngine.prepare (getSampleRate());
}

void Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)   { processAudio (buffer); }
void Processor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)  { processAudio (buffer); }

//==============================================================================
template <typename SampleType>
void Processor::processAudio (juce::AudioBuffer<SampleType>& buffer)
{
    using Index = MeterSettingIndex::Index;
    // Reads the live parameter, not the snapshot taken below.
    auto setting = [this] (Index i) { return meterParams[i]->value.get(); };

    juce::FloatVectorOperations::disableDenormalisedNumberSupport();

    const bool monoIn = getTotalNumInputChannels() == 1;
    monoInput = monoIn;

    const int numChannels = buffer.getNumChannels();
    // With no channels, n is 0, so no loop touches channels[0]; beginBlock and endBlock still run.
    const int n = numChannels > 0 ? buffer.getNumSamples() : 0;
    // A mono input treats even a multi-channel buffer as a single channel.
    const bool stereo = ! monoIn && numChannels > 1;

    if (monoIn)
        meterParams[MeterSettingIndex::ShowDualMeters]->setValue (0.0f);

    // snapshot
    const auto meter = takeMeterSettings (! stereo);
    // Copied once, so publishMeterValues can tell which requests this block took.
    const MeterEngine::Requests requested { resetHoldRequest, resetLedRequest, resetReadoutsRequest };
    const bool dual = MeterSetting::isOn (meter[Index::ShowDualMeters]);
    const bool forceMono = MeterSetting::isOn (meter[Index::ForceMono]);
    const bool metersOnly = MeterSetting::isOn (setting (Index::ShowMetersOnly));
    const bool showChannelTools = MeterSetting::isOn (setting (Index::ShowChannelTools));
    const bool showPanel = MeterSetting::isOn (setting (Index::ShowPanel));

    const float trimLdB = trimL->get();
    const float trimRdB = trimR->get();
    const bool linked = link->get();
    const float trimMidDb = trimMid->get();
    const float trimSideDb = trimSide->get();

    beginChannelToolsBlock();

    // trim gains
    const double gainL = (double) std::exp (trimLdB * dbToGainFactor);
    // Both gains start equal and differ only when the trims are unlinked.
    double gainR = gainL;
    float rightTrimDb = trimLdB;

    // Linked, the right channel plays with the left gain; "TrimR" itself is made to follow on the
    // message thread (trimLink), so the block neither locks nor calls the host.
    if (! linked)
    {
        gainR = (double) std::exp (trimRdB * dbToGainFactor);
        rightTrimDb = trimRdB;
    }

    const float gainMid = std::exp (trimMidDb * dbToGainFactor);
    const float gainSide = std::exp (trimSideDb * dbToGainFactor);

    // metering set-up; the ballistics follow JUCE's rate from here on
    sampleRate = (float) getSampleRate();
    // Must come before every meterEngine.process call of the block.
    meterEngine.beginBlock (meter, requested);

    auto* const* channels = buffer.getArrayOfWritePointers();

    // view gates
    const bool hideDisabled = globalSettings->disableParamsIfHiddenOnGUI;
    // With hideDisabled off, all three gates are open. With it on and meters-only shown, trims and
    // tools are closed, and the panel follows ShowPanel alone.
    const bool trimGate = ! hideDisabled || ! metersOnly;
    const bool toolGate = ! hideDisabled || (! metersOnly && showChannelTools);
    const bool panelGate = ! hideDisabled || showPanel;

    // mid/side trims, in the buffer's own precision
    if (trimGate && stereo && (gainMid != 1.0f || gainSide != 1.0f) && n > 0)
    {
        const auto gm = (SampleType) gainMid;
        const auto gs = (SampleType) gainSide;
        auto* left = channels[0];
        auto* right = channels[1];

        for (int i = 0; i < n; ++i)
        {
            // Encodes mid and side and decodes them back, so unity gains return L and R unchanged.
            // Example: L=1, R=0 gives m=0.5 and s=0.5; with gm=2 and gs=1 the pair becomes L=1.5,
            // R=0.5.
            const SampleType m = (left[i] + right[i]) * (SampleType) 0.5;
            const SampleType s = (left[i] - right[i]) * (SampleType) 0.5;
            left[i] = m * gm + s * gs;
            right[i] = m * gm - s * gs;
        }
    }

    if (panelGate)
        processPanelTools (buffer, stereo, forceMono);

    const bool leftTrimmed = trimLdB != 0.0f;
    // With a single meter, the right channel is trimmed exactly when the left is.
    const bool rightTrimmed = dual ? rightTrimDb != 0.0f : leftTrimmed;
    const auto& tools = channelTools;
    // False when nothing alters the pair sample by sample; the buffer is then metered in place and
    // written back only if it must be routed.
    const bool changesPair = (trimGate && (leftTrimmed || rightTrimmed))
                             || (toolGate && (tools.muteLeft || tools.muteRight || tools.polarityLeft || tools.polarityRight));
    // Routing is needed for ForceMono, or for a gated monitor mode past lr and below numModes.
    const bool routes = stereo && (forceMono || (toolGate && tools.monitorMode > MonitorRouting::lr
                                                          && tools.monitorMode < MonitorRouting::numModes));

    if (n > 0 && ! changesPair)
    {
        // the meters see the buffer as it stands; the smoothers step on unused
        trimSmoothL.skip (gainL, n);
        trimSmoothR.skip (gainR, n);
        // A one-channel buffer meters channel 0 on both sides.
        meterEngine.process<SampleType> (channels[0], stereo ? channels[1] : channels[0], n);

        // The meters have already seen the pair, so this path too meters before routing.
        if (routes)
            for (int i = 0; i < n; ++i)
                writeBackSample (channels, i, (double) channels[0][i], (double) channels[1][i], stereo, forceMono, toolGate);
    }
    else
    {
        // Counts the pairs buffered in meterLeft and meterRight. A flush at every chunkSize and
        // once at the end keeps the buffers within one chunk.
        int pending = 0;

        for (int i = 0; i < n; ++i)
        {
            double left = (double) channels[0][i];
            double right = stereo ? (double) channels[1][i] : left;

            // Both smoothers advance on every sample, even when a side is untrimmed, so they stay
            // in step with the block.
            const double smoothL = trimSmoothL.process (gainL);
            const double smoothR = trimSmoothR.process (gainR);

            if (trimGate)
            {
                if (leftTrimmed)
                    left *= smoothL;

                if (rightTrimmed)
                    right *= (dual && ! linked) ? smoothR : smoothL;
            }

            if (toolGate)
                applyMuteAndPolarity (left, right);

            // Writing back leaves left and right unchanged, so the meters below still see the pair
            // before routing.
            writeBackSample (channels, i, left, right, stereo, forceMono, toolGate);

            // the meters see the pair after mute and polarity, before "ForceMono" and the routing
            meterLeft[pending] = left;
            meterRight[pending] = right;

            if (++pending == MeterEngine::chunkSize)
            {
                meterEngine.process<SampleType> (meterLeft, meterRight, pending);
                pending = 0;
            }
        }

        if (pending > 0)
            meterEngine.process<SampleType> (meterLeft, meterRight, pending);
    }

    // Readings are taken only after the last process call; the muting that follows clears outputs
    // after routing.
    const auto& readings = meterEngine.endBlock();
    finishChannelToolsBlock (buffer, stereo, toolGate);
    publishMeterValues (readings, requested);
}

// The template is defined in this file, so both sample types are instantiated here.
template void Processor::processAudio<float> (juce::AudioBuffer<float>&);
template void Processor::processAudio<double> (juce::AudioBuffer<double>&);

//==============================================================================
MeterEngine::Settings Processor::takeMeterSettings (bool monoMeters) const noexcept
{
    MeterEngine::Settings s;

    for (int i = 0; i < MeterSettingIndex::count; ++i)
        s.meterSettings[i] = meterParams[i]->value.get();

    s.meterType = meterType;
    s.displayDuo = displayDuo;
    s.displaySolo = displaySolo;
    s.weighting = weighting;
    s.monoInput = monoMeters;
    // The host rate comes from JUCE and sampleRate from the member, which can lag until
    // processAudio refreshes it.
    s.hostRate = getSampleRate();
    s.sampleRate = sampleRate;
    return s;
}

void Processor::updateBallistics()
{
    sampleRate = (float) getSampleRate();
    meterEngine.designBallistics (takeMeterSettings (monoInput));
}

void Processor::publishMeterValues (const MeterEngine::Readings& readings, MeterEngine::Requests requested) noexcept
{
    for (int i = 0; i < 2; ++i)
    {
        needlePosition[i] = readings.needlePosition[i];
        needleReadoutLevel[i] = readings.needleReadoutLevel[i];
        holdNeedlePosition[i] = readings.holdNeedlePosition[i];
        peakHoldLevel[i] = readings.peakHoldLevel[i];
        ledLevel[i] = readings.ledLevel[i];
        peakLevel[i] = readings.peakLevel[i];
        peakReadoutLevel[i] = readings.peakReadoutLevel[i];
        clipFlag[i] = readings.clipFlag[i];
    }

    rmsScaleOffsetDb = readings.rmsScaleOffsetDb;

    // Read after the block, so a request the engine did not finish is raised again.
    const auto pending = meterEngine.getPendingRequests();
    settleRequest (resetHoldRequest, requested.hold, pending.hold);
    settleRequest (resetLedRequest, requested.led, pending.led);
    settleRequest (resetReadoutsRequest, requested.readouts, pending.readouts);
}
