#include "processor/Processor.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
    constexpr float dbToGainFactor = 0.115129255f;   // ln 10 / 20

    constexpr int rmsMeterType = 5;

    /** Meter settings count as on only above one half. */
    bool isOn (float settingValue) noexcept     { return settingValue > 0.5f; }

    /** Nearest integer, ties to even (the default rounding mode). */
    int roundHalfEven (float v) noexcept        { return (int) std::nearbyint (v); }

    /** Keeps a when a > b, else b. */
    double maxOf (double a, double b) noexcept  { return a > b ? a : b; }

    /** RMS scale compensations by the rounded "RmsOffset". */
    struct RmsCompensation
    {
        float referenceDb;
        float peakScale;
        int rmsTop;
        int scaleOffsetDb;
    };

    constexpr RmsCompensation rmsCompensations[] = {
        { 0.0f,   1.0f,      7,  0 },   // no compensation
        { -3.0f,  1.0f,      7,  0 },   // +3dB (AES-17)
        { -15.0f, 3.981072f, 15, 10 },  // K-12
        { -17.0f, 5.011873f, 17, 12 },  // K-14
        { -23.0f, 10.0f,     23, 18 },  // K-20
    };

    constexpr RmsCompensation unknownRmsCompensation { 0.0f, 1.0f, 11, 0 };

    /** Calibration setting and fixed offset of the needle meter types 0..4. */
    struct NeedleCalibration
    {
        MeterSettingIndex::Index calibration;
        float offsetDb;
        MeterSettingIndex::Index rise;
        MeterSettingIndex::Index fall;
    };

    constexpr NeedleCalibration needleCalibrations[] = {
        { MeterSettingIndex::CalVU,     0.0f,   MeterSettingIndex::RiseVU,     MeterSettingIndex::FallVU },
        { MeterSettingIndex::CalDIN,    9.1f,   MeterSettingIndex::RiseDIN,    MeterSettingIndex::FallDIN },
        { MeterSettingIndex::CalBBC,    -5.26f, MeterSettingIndex::RiseBBC,    MeterSettingIndex::FallBBC },
        { MeterSettingIndex::CalEBU,    0.06f,  MeterSettingIndex::RiseEBU,    MeterSettingIndex::FallEBU },
        { MeterSettingIndex::CalNordic, 0.05f,  MeterSettingIndex::RiseNordic, MeterSettingIndex::FallNordic },
    };

    constexpr int numNeedleTypes = (int) std::size (needleCalibrations);
}

/** Everything the metering takes once per block. */
struct Processor::MeteringBlock
{
    /** Which signals the two meters measure. */
    enum class Inputs { leftRight, midSide, midMid, silent };

    /** The meter inputs of a stereo block, from the view and "ForceMono". */
    Inputs selectInputs() const noexcept
    {
        if (dual)
            return displayDuo == 0 ? Inputs::leftRight : displayDuo == 1 ? Inputs::midSide : Inputs::silent;

        if (forceMono)
            return Inputs::midMid;

        switch (displaySolo)
        {
            case 0:  return Inputs::midMid;
            case 1:  return Inputs::leftRight;
            case 2:  return Inputs::midSide;
            default: return Inputs::silent;
        }
    }

    Inputs inputs = Inputs::silent;

    int meterType = 0, displayDuo = 0, displaySolo = 0, weighting = 0;
    bool mono = false;              // one input channel: both meters follow channel 0
    bool dual = false;              // "ShowDualMeters"
    bool forceMono = false;
    bool rmsAnalog = false;
    float rmsWindowMs = 0.0f;
    double hostRate = 0.0;

    bool holdInfinite = false, clipHoldInfinite = false, readoutHoldInfinite = false;
    int holdSamples = 0, readoutSamples = 0, clipSamples = 0;
    double clipThreshold = 1.0;

    float referenceDb = 0.0f;
    float meterGain = 1.0f;
    float peakScale = 1.0f;
};

//==============================================================================
void Processor::prepareToPlay (double newSampleRate, int)
{
    monoInput = getTotalNumInputChannels() == 1;
    sampleRate = (float) newSampleRate;

    if (wrapperType != wrapperType_VST3 && (monoInput || isOn (meterParams[MeterSettingIndex::ForceMono]->value)))
        meterParams[MeterSettingIndex::ShowDualMeters]->setValue (0.0f);

    trimSmoothL.setTime (0.05, (double) sampleRate);
    trimSmoothR.setTime (0.05, (double) sampleRate);

    updateBallistics();

    const auto historyLength = (std::size_t) (getSampleRate() * 4.0);

    for (auto& detector : rmsDetector)
        detector.prepare (historyLength);
}

void Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)   { processAudio (buffer); }
void Processor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)  { processAudio (buffer); }

//==============================================================================
template <typename SampleType>
void Processor::processAudio (juce::AudioBuffer<SampleType>& buffer)
{
    using Index = MeterSettingIndex::Index;
    auto setting = [this] (Index i) { return meterParams[i]->value.get(); };

    juce::FloatVectorOperations::disableDenormalisedNumberSupport();

    const bool monoIn = getTotalNumInputChannels() == 1;
    monoInput = monoIn;

    const int numChannels = buffer.getNumChannels();
    const int n = numChannels > 0 ? buffer.getNumSamples() : 0;
    const bool stereo = ! monoIn && numChannels > 1;

    // the instance integers are taken once and used for the whole block
    MeteringBlock block;
    block.meterType = meterType;
    block.displayDuo = displayDuo;
    block.displaySolo = displaySolo;
    block.weighting = weighting;
    block.mono = ! stereo;

    if (block.displayDuo != lastDisplayDuo || block.displaySolo != lastDisplaySolo)
    {
        restartMetersForViewChange();
        lastDisplayDuo = block.displayDuo;
        lastDisplaySolo = block.displaySolo;
    }

    if (monoIn)
        meterParams[MeterSettingIndex::ShowDualMeters]->setValue (0.0f);

    // snapshot
    const float rateSnapshot = sampleRate;
    block.dual = isOn (setting (MeterSettingIndex::ShowDualMeters));
    block.forceMono = isOn (setting (MeterSettingIndex::ForceMono));
    block.inputs = block.selectInputs();
    const bool metersOnly = isOn (setting (MeterSettingIndex::ShowMetersOnly));
    const bool showChannelTools = isOn (setting (MeterSettingIndex::ShowChannelTools));
    const bool showPanel = isOn (setting (MeterSettingIndex::ShowPanel));
    block.rmsAnalog = isOn (setting (MeterSettingIndex::RMSanalog));
    block.rmsWindowMs = setting (MeterSettingIndex::RmsWindow);
    block.hostRate = getSampleRate();
    block.holdInfinite = isOn (setting (MeterSettingIndex::VUholdTimeInf));
    block.clipHoldInfinite = isOn (setting (MeterSettingIndex::LEDclipHoldInf));
    block.readoutHoldInfinite = isOn (setting (MeterSettingIndex::ReadoutHoldTimeInf));
    block.holdSamples = (int) (setting (MeterSettingIndex::VUholdTime) * rateSnapshot);
    block.readoutSamples = (int) (setting (MeterSettingIndex::ReadoutHoldTime) * rateSnapshot);
    block.clipSamples = (int) (rateSnapshot * setting (MeterSettingIndex::LEDclipHoldTime));
    block.clipThreshold = std::pow (10.0f, setting (MeterSettingIndex::LEDclipLevel) / 20.0f);

    const float trimLdB = trimL->get();
    const float trimRdB = trimR->get();
    const bool linked = link->get();
    const float trimMidDb = trimMid->get();
    const float trimSideDb = trimSide->get();

    beginChannelToolsBlock();

    // trim gains
    const double gainL = (double) std::exp (trimLdB * dbToGainFactor);
    double gainR = gainL;
    float rightTrimDb = trimLdB;

    if (linked)
    {
        if (! (trimRdB == trimLdB))
        {
            auto& param = static_cast<juce::AudioProcessorParameter&> (*trimR);
            const float normalised = trimR->convertTo0to1 (trimLdB);
            param.setValue (normalised);
            param.sendValueChangedMessageToListeners (normalised);
        }
    }
    else
    {
        gainR = (double) std::exp (trimRdB * dbToGainFactor);
        rightTrimDb = trimRdB;
    }

    const float gainMid = std::exp (trimMidDb * dbToGainFactor);
    const float gainSide = std::exp (trimSideDb * dbToGainFactor);

    // metering set-up
    setUpRmsDetectors (block);

    if (lastMeterType != block.meterType)
    {
        resetHoldRequest = true;
        resetReadoutsRequest = true;
    }

    updateBallistics (block.meterType);
    setUpMeterReference (block);

    auto* const* channels = buffer.getArrayOfWritePointers();

    for (auto& filter : weightingFilter)
        filter.design (block.weighting, block.hostRate);

    // view gates
    const bool hideDisabled = globalSettings->disableParamsIfHiddenOnGUI;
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
            const SampleType m = (left[i] + right[i]) * (SampleType) 0.5;
            const SampleType s = (left[i] - right[i]) * (SampleType) 0.5;
            left[i] = m * gm + s * gs;
            right[i] = m * gm - s * gs;
        }
    }

    if (panelGate)
        processPanelTools (buffer, stereo, block.forceMono);

    const bool leftTrimmed = trimLdB != 0.0f;
    const bool rightTrimmed = block.dual ? rightTrimDb != 0.0f : leftTrimmed;

    int pending = 0;

    for (int i = 0; i < n; ++i)
    {
        double left = (double) channels[0][i];
        double right = stereo ? (double) channels[1][i] : left;

        const double smoothL = trimSmoothL.process (gainL);
        const double smoothR = trimSmoothR.process (gainR);

        if (trimGate)
        {
            if (leftTrimmed)
                left *= smoothL;

            if (rightTrimmed)
                right *= (block.dual && ! linked) ? smoothR : smoothL;
        }

        if (toolGate)
            applyMuteAndPolarity (left, right);

        writeBackSample (channels, i, left, right, stereo, block.forceMono, toolGate);

        // the meters see the pair after mute and polarity, before "ForceMono" and the routing
        meterChunk.left[pending] = left;
        meterChunk.right[pending] = right;

        if (++pending == meterChunkSize)
        {
            meterSamples<SampleType> (block, pending);
            pending = 0;
        }
    }

    if (pending > 0)
        meterSamples<SampleType> (block, pending);

    lastMeterType = block.meterType;

    finishChannelToolsBlock (buffer, stereo, toolGate);
    publishMeterValues();
}

template void Processor::processAudio<float> (juce::AudioBuffer<float>&);
template void Processor::processAudio<double> (juce::AudioBuffer<double>&);

//==============================================================================
void Processor::updateBallistics()
{
    updateBallistics (meterType);
}

void Processor::updateBallistics (int type)
{
    auto setting = [this] (MeterSettingIndex::Index i) { return meterParams[i]->value.get(); };

    sampleRate = (float) getSampleRate();
    const double fs = sampleRate;

    double rise = 300.0, fall = 300.0;

    if (type >= 0 && type < numNeedleTypes)
    {
        rise = roundHalfEven (setting (needleCalibrations[type].rise));
        fall = roundHalfEven (setting (needleCalibrations[type].fall));
    }

    const int vuMode = roundHalfEven (setting (MeterSettingIndex::VUmode));
    const double overshoot = setting (MeterSettingIndex::Overshoot);

    for (auto& model : needleModel)
        model.design (type, vuMode, rise, fall, fs, overshoot);

    const double oneSecond = EnvelopeFollower::coefficientForTimeConstant (1.0, fs);
    const double hundredMs = EnvelopeFollower::coefficientForTimeConstant (0.1, fs);

    for (int i = 0; i < 2; ++i)
    {
        ledEnvelope[i].setCoefficients (0.0, oneSecond);
        peakEnvelope[i].setCoefficients (0.0, oneSecond);
        holdNeedleEnvelope[i].setCoefficients (0.0, hundredMs);
    }
}

void Processor::setUpRmsDetectors (const MeteringBlock& block)
{
    const double fs = block.hostRate;
    const float windowMs = block.rmsWindowMs;
    double rise = 0.0, fall = 0.0;

    if (block.rmsAnalog)
    {
        // the fall time follows the window's position in its range: short at both ends, longest in between
        const float u = (windowMs - 150.0f) / 2850.0f;
        const float twoU = 2.0f * u;
        const float fallMs = windowMs / (3.0f * (twoU * twoU * twoU) + 2.0f);
        rise = std::exp (-1.0 / (0.005 * fs));
        fall = std::exp (-1.0 / ((double) fallMs * 0.001 * fs));
    }

    const auto windowSamples = (std::size_t) ((double) windowMs * 0.001 * fs);

    for (auto& detector : rmsDetector)
    {
        detector.setCoefficients (rise, fall);
        detector.setWindow (windowSamples);
    }

    if (windowSamples != rmsWindowSamples || block.rmsAnalog != rmsAnalogActive)
    {
        for (auto& detector : rmsDetector)
            detector.clearWindow();

        rmsWindowSamples = windowSamples;
        rmsAnalogActive = block.rmsAnalog;
    }
}

void Processor::setUpMeterReference (MeteringBlock& block)
{
    int scaleOffsetDb = 0;
    block.referenceDb = 0.0f;
    block.peakScale = 1.0f;

    if (block.meterType >= 0 && block.meterType < numNeedleTypes)
    {
        const auto& cal = needleCalibrations[block.meterType];
        block.referenceDb = meterParams[cal.calibration]->value.get() + cal.offsetDb;
    }
    else if (block.meterType == rmsMeterType)
    {
        const int k = roundHalfEven (meterParams[MeterSettingIndex::RmsOffset]->value);
        const auto& comp = (k >= 0 && k < (int) std::size (rmsCompensations)) ? rmsCompensations[k]
                                                                              : unknownRmsCompensation;
        block.referenceDb = comp.referenceDb;
        block.peakScale = comp.peakScale;
        scaleOffsetDb = comp.scaleOffsetDb;

        for (auto& model : needleModel)
            model.rmsTop = comp.rmsTop;
    }

    block.meterGain = std::exp (-dbToGainFactor * block.referenceDb);
    rmsScaleOffsetDb = scaleOffsetDb;
}

void Processor::restartMetersForViewChange()
{
    resetHoldRequest = true;

    for (int i = 0; i < 2; ++i)
    {
        meterValues.needlePosition[i] = 0.0;
        meterValues.holdNeedlePosition[i] = 0.0;
        heldNeedle[i] = 0.0;
        needleModel[i].restart();
    }
}

//==============================================================================
template <typename SampleType>
void Processor::meterSamples (const MeteringBlock& block, int count) noexcept
{
    auto& c = meterChunk;

    // meter inputs A and B replace the processed pairs
    if (! block.mono)
    {
        for (int i = 0; i < count; ++i)
        {
            const double left = c.left[i], right = c.right[i];
            double mid, side;

            if constexpr (std::is_same_v<SampleType, float>)
            {
                const float l = (float) left, r = (float) right;
                mid = (l + r) * 0.5f;
                side = (l - r) * 0.5f;
            }
            else
            {
                mid = (left + right) * 0.5;
                side = (left - right) * 0.5;
            }

            switch (block.inputs)
            {
                case MeteringBlock::Inputs::leftRight: c.left[i] = left; c.right[i] = right; break;
                case MeteringBlock::Inputs::midSide:   c.left[i] = mid;  c.right[i] = side;  break;
                case MeteringBlock::Inputs::midMid:    c.left[i] = mid;  c.right[i] = mid;   break;
                case MeteringBlock::Inputs::silent:    c.left[i] = 0.0;  c.right[i] = 0.0;   break;
            }
        }
    }
    else
    {
        std::copy (c.left, c.left + count, c.right);
    }

    // a non-finite sample reads as silence: no detector, hold or latch may keep it
    for (int i = 0; i < count; ++i)
    {
        if (! std::isfinite (c.left[i]))
            c.left[i] = 0.0;

        if (! std::isfinite (c.right[i]))
            c.right[i] = 0.0;
    }

    const double gain = block.meterGain;

    if (block.meterType == rmsMeterType)
    {
        for (int i = 0; i < count; ++i)
            c.inputA[i] = rmsDetector[0].step (weightingFilter[0].process (c.left[i])) * gain;

        for (int i = 0; i < count; ++i)
            c.inputB[i] = rmsDetector[1].step (weightingFilter[1].process (c.right[i])) * gain;

        for (int i = 0; i < count; ++i)
        {
            meterValues.peakLevel[0] = peakEnvelope[0].process (std::abs (c.left[i]));
            meterValues.peakLevel[1] = peakEnvelope[1].process (std::abs (c.right[i]));
        }
    }
    else
    {
        for (int i = 0; i < count; ++i)
        {
            c.inputA[i] = c.left[i] * gain;
            c.inputB[i] = c.right[i] * gain;
        }
    }

    for (int i = 0; i < count; ++i)
    {
        c.positionA[i] = needleModel[0].process (c.inputA[i]);
        c.levelA[i] = needleModel[0].level;
    }

    if (block.mono)
    {
        // only the first model runs; its position drives both needles
        std::copy (c.positionA, c.positionA + count, c.positionB);
        std::fill (c.levelB, c.levelB + count, needleModel[1].level);
    }
    else
    {
        for (int i = 0; i < count; ++i)
        {
            c.positionB[i] = needleModel[1].process (c.inputB[i]);
            c.levelB[i] = needleModel[1].level;
        }
    }

    for (int i = 0; i < count; ++i)
    {
        meterValues.needlePosition[0] = c.positionA[i];
        meterValues.needlePosition[1] = c.positionB[i];
        updateHoldsAndReadouts (block, std::abs (c.left[i]), std::abs (c.right[i]), c.levelA[i], c.levelB[i]);
    }
}

void Processor::updateHoldsAndReadouts (const MeteringBlock& block, double peakA, double peakB,
                                        double level0, double level1) noexcept
{
    auto& out = meterValues;
    const double peaks[2] = { peakA, peakB };

    // hold needle and held peak
    if (block.holdInfinite)
    {
        if (resetHoldRequest)
        {
            heldNeedle[0] = heldNeedle[1] = 0.0;
            out.peakHoldLevel[0] = peakA;
            out.peakHoldLevel[1] = peakB;
            resetHoldRequest = false;
        }
        else
        {
            for (int i = 0; i < 2; ++i)
            {
                heldNeedle[i] = maxOf (out.needlePosition[i], heldNeedle[i]);
                out.peakHoldLevel[i] = maxOf (peaks[i], out.peakHoldLevel[i]);
            }
        }
    }
    else
    {
        if (holdCounter < block.holdSamples && ! resetHoldRequest)
        {
            for (int i = 0; i < 2; ++i)
                heldNeedle[i] = maxOf (out.needlePosition[i], heldNeedle[i]);

            ++holdCounter;
        }
        else
        {
            heldNeedle[0] = heldNeedle[1] = 0.0;
            resetHoldRequest = false;
            holdCounter = 0;
        }

        // the held peak runs its own period; a request does not restart it
        if (peakHoldCounter < block.holdSamples)
        {
            for (int i = 0; i < 2; ++i)
                out.peakHoldLevel[i] = maxOf (peaks[i], out.peakHoldLevel[i]);

            ++peakHoldCounter;
        }
        else
        {
            out.peakHoldLevel[0] = peakA;
            out.peakHoldLevel[1] = peakB;
            resetHoldRequest = false;
            peakHoldCounter = 0;
        }
    }

    // LED and hold-needle envelopes
    if (block.dual)
    {
        out.ledLevel[0] = ledEnvelope[0].process (peakA);
        out.holdNeedlePosition[0] = holdNeedleEnvelope[0].process (std::abs (heldNeedle[0]));
        out.ledLevel[1] = ledEnvelope[1].process (peakB);
        out.holdNeedlePosition[1] = holdNeedleEnvelope[1].process (std::abs (heldNeedle[1]));
    }
    else
    {
        out.holdNeedlePosition[0] = holdNeedleEnvelope[0].process (std::abs (maxOf (heldNeedle[1], heldNeedle[0])));
        out.ledLevel[0] = ledEnvelope[0].process (maxOf (peakB, peakA));
    }

    // clip latch
    const int numLatches = block.dual ? 2 : 1;
    const double latchPeaks[2] = { block.dual ? peakA : maxOf (peakB, peakA), peakB };

    if (block.clipHoldInfinite)
    {
        if (resetLedRequest)
        {
            for (int i = 0; i < numLatches; ++i)
                clipPeakHold[i] = latchPeaks[i];

            resetLedRequest = false;
        }
        else
        {
            for (int i = 0; i < numLatches; ++i)
                clipPeakHold[i] = maxOf (latchPeaks[i], clipPeakHold[i]);
        }
    }
    else if (clipHoldCounter >= block.clipSamples || resetLedRequest)
    {
        for (int i = 0; i < numLatches; ++i)
            clipPeakHold[i] = latchPeaks[i];

        resetLedRequest = false;
        clipHoldCounter = 0;
    }
    else
    {
        for (int i = 0; i < numLatches; ++i)
            clipPeakHold[i] = maxOf (latchPeaks[i], clipPeakHold[i]);

        ++clipHoldCounter;
    }

    for (int i = 0; i < numLatches; ++i)
        out.clipFlag[i] = clipPeakHold[i] > block.clipThreshold;

    // readouts
    const double scale = block.peakScale;
    const int numReadouts = block.dual ? 2 : 1;
    double readoutPeaks[2] = { peakA * scale, peakB * scale };
    double readoutLevels[2] = { level0, level1 };

    if (! block.dual)
    {
        readoutPeaks[0] = block.mono ? readoutPeaks[0] : maxOf (readoutPeaks[1], readoutPeaks[0]);
        readoutLevels[0] = (block.displaySolo == 0 || block.mono) ? level0 : maxOf (level1, level0);
    }

    const bool restart = resetReadoutsRequest
                         || (! block.readoutHoldInfinite && readoutHoldCounter >= block.readoutSamples);

    if (restart)
    {
        resetReadoutsRequest = false;

        for (int i = 0; i < numReadouts; ++i)
        {
            needleReadoutHold[i] = 0.0;
            peakReadoutHold[i] = 0.0;

            if (block.readoutHoldInfinite)
            {
                out.needleReadoutLevel[i] = 0.0;
                out.peakReadoutLevel[i] = 0.0;
            }
        }

        if (! block.readoutHoldInfinite)
            readoutHoldCounter = 0;
    }
    else
    {
        for (int i = 0; i < numReadouts; ++i)
        {
            peakReadoutHold[i] = maxOf (peakReadoutHold[i], readoutPeaks[i]);
            out.peakReadoutLevel[i] = peakReadoutHold[i];
            needleReadoutHold[i] = maxOf (needleReadoutHold[i], readoutLevels[i]);
            out.needleReadoutLevel[i] = needleReadoutHold[i];
        }

        if (! block.readoutHoldInfinite)
            ++readoutHoldCounter;
    }
}

void Processor::publishMeterValues() noexcept
{
    for (int i = 0; i < 2; ++i)
    {
        needlePosition[i] = meterValues.needlePosition[i];
        needleReadoutLevel[i] = meterValues.needleReadoutLevel[i];
        holdNeedlePosition[i] = meterValues.holdNeedlePosition[i];
        peakHoldLevel[i] = meterValues.peakHoldLevel[i];
        ledLevel[i] = meterValues.ledLevel[i];
        peakLevel[i] = meterValues.peakLevel[i];
        peakReadoutLevel[i] = meterValues.peakReadoutLevel[i];
        clipFlag[i] = meterValues.clipFlag[i];
    }
}
