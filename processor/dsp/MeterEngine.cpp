/*
 * Turns blocks of stereo samples into meter readings: needle positions, hold needles, LED and
 * peak-arc levels, held peaks, clip flags and readouts. beginBlock must come first in each block.
 * It compares the settings with the last applied ones, redesigns needle models, weighting filters,
 * RMS detectors and envelopes when they differ, and stores the block's hold and readout requests.
 * process then cuts the samples into chunks of at most chunkSize. For each chunk, selectInputs
 * fills the shared chunk buffers with the chosen input pairs, peaks and latch values, and
 * meterChunk runs the needles, then the hold, held-peak, clip and readout stages, over those same
 * buffers. endBlock hands back the readings those stages wrote.
 */
#include "processor/dsp/MeterEngine.h"

#include "processor/dsp/DecibelGain.h"
#include "processor/dsp/MeterLanes.h"
#include "processor/dsp/MeterScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace
{
    using Index = MeterSettingIndex::Index;

    // Meter type that routes the input through the weighting filters and RMS detectors before the
    // needle models; types 0..4 are the needle types of needleCalibrations.
    constexpr int rmsMeterType = 5;

    /** Nearest integer, ties to even (the default rounding mode). */
    int roundHalfEven (float v) noexcept        { return (int) std::nearbyint (v); }

    /**
        Walks the samples of a chunk through a hold that restarts on a request at the block's
        first sample and, when timed, whenever its period of `length` samples has passed.
        restartAt (i) handles a restart sample, stretch (begin, end) a run of samples in between.
    */
    template <typename Restart, typename Stretch>
    void walkHold (int& counter, int length, bool infinite, bool request, int n, Restart&& restartAt, Stretch&& stretch)
    {
        // i is the next sample to handle; each sample of the chunk reaches the callbacks exactly
        // once, either as a restart or inside a stretch.
        int i = 0;

        // A request restarts at sample 0 and, in timed mode, starts a fresh period there; in
        // infinite mode only requests ever restart, and the counter is left alone.
        if (request && n > 0)
        {
            restartAt (0);
            i = 1;

            if (! infinite)
                counter = 0;
        }

        if (infinite)
        {
            if (i < n)
                stretch (i, n);

            return;
        }

        // Example: length 4, counter 2 on entry, n 5, no request. stretch (0, 2) brings the
        // counter to 4, sample 2 restarts and zeroes it, and stretch (3, 5) leaves it at 2 for the
        // next chunk. The restart sample is not counted, so restarts fall length + 1 samples
        // apart, and a length of 0 or less restarts on every sample.
        while (i < n)
        {
            if (counter >= length)
            {
                restartAt (i);
                counter = 0;
                ++i;
                continue;
            }

            // The stretch ends at the chunk end or where the period runs out, whichever comes
            // first, so within a period the counter never passes length.
            const int m = std::min (n - i, length - counter);
            stretch (i, i + m);
            counter += m;
            i += m;
        }
    }

    /** RMS scale compensations by the rounded "RmsOffset". */
    struct RmsCompensation
    {
        float referenceDb;
        float peakScale;
        int rmsTop;
        int scaleOffsetDb;
    };

    // Indexed by the rounded RmsOffset setting 0..4. applySettings takes referenceDb for the meter
    // gain, peakScale for the peak readouts, rmsTop for both needle models' scale law and
    // scaleOffsetDb for the readings.
    constexpr RmsCompensation rmsCompensations[] = {
        { 0.0f,   1.0f,      7,  0 },   // no compensation
        { -3.0f,  1.0f,      7,  0 },   // +3dB (AES-17)
        { -15.0f, 3.981072f, 15, 10 },  // K-12
        { -17.0f, 5.011873f, 17, 12 },  // K-14
        { -23.0f, 10.0f,     23, 18 },  // K-20
    };

    // Used for any RmsOffset that rounds outside 0..4, e.g. 5 or -1.
    constexpr RmsCompensation unknownRmsCompensation { 0.0f, 1.0f, 11, 0 };

    /** Calibration setting, fixed offset and times of the needle meter types 0..4. */
    struct NeedleCalibration
    {
        Index calibration;
        float offsetDb;
        Index rise;
        Index fall;
    };

    // Indexed by meter type. The reference level is the calibration setting plus offsetDb, and the
    // rise and fall settings are rounded to whole numbers before the needle models are designed.
    constexpr NeedleCalibration needleCalibrations[] = {
        { Index::CalVU,     0.0f,   Index::RiseVU,     Index::FallVU },
        { Index::CalDIN,    9.1f,   Index::RiseDIN,    Index::FallDIN },
        { Index::CalBBC,    -5.26f, Index::RiseBBC,    Index::FallBBC },
        { Index::CalEBU,    0.06f,  Index::RiseEBU,    Index::FallEBU },
        { Index::CalNordic, 0.05f,  Index::RiseNordic, Index::FallNordic },
    };

    // Negative meter types and types at or above this count use 300 for both rise and fall. Unless
    // they are the RMS type, they also get a reference of 0 dB.
    constexpr int numNeedleTypes = (int) std::size (needleCalibrations);
}

//==============================================================================
bool MeterEngine::Settings::operator== (const Settings& other) const noexcept
{
    // The setting array and both rates are compared by their bytes, so a NaN rate equals an
    // identical NaN and does not force a redesign on every block, while 0.0 and -0.0 count as
    // different.
    return std::memcmp (meterSettings, other.meterSettings, sizeof (meterSettings)) == 0
        && meterType == other.meterType && displayDuo == other.displayDuo && displaySolo == other.displaySolo
        && weighting == other.weighting && monoInput == other.monoInput
        && std::memcmp (&hostRate, &other.hostRate, sizeof (hostRate)) == 0
        && std::memcmp (&sampleRate, &other.sampleRate, sizeof (sampleRate)) == 0;
}

//==============================================================================
void MeterEngine::prepare (double hostRate)
{
    // Four seconds of history at the host rate, e.g. 192000 values at 48000 Hz.
    const auto historyLength = (std::size_t) (hostRate * 4.0);

    for (auto& detector : rmsDetector)
        detector.prepare (historyLength);

    settingsApplied = false;   // the window is limited to the new history
}

// Rebuilds the needle models and the LED, peak-arc and hold envelope coefficients. Rise and fall
// come from per-type settings for the needle types and are 300 for any other type.
void MeterEngine::designBallistics (const Settings& s) noexcept
{
    const int type = s.meterType;
    const double fs = (float) s.hostRate;
    double rise = 300.0, fall = 300.0;

    if (type >= 0 && type < numNeedleTypes)
    {
        rise = roundHalfEven (s[needleCalibrations[type].rise]);
        fall = roundHalfEven (s[needleCalibrations[type].fall]);
    }

    const int vuMode = roundHalfEven (s[Index::VUmode]);
    const double overshoot = s[Index::Overshoot];

    for (auto& model : needleModel)
        model.design (type, vuMode, rise, fall, fs, overshoot);

    const double oneSecond = EnvelopeFollower::coefficientForTimeConstant (1.0, fs);
    const double hundredMs = EnvelopeFollower::coefficientForTimeConstant (0.1, fs);

    // The hold envelope's glide is applied lazily from holdEnvelopePending with whatever release
    // is current. Pending samples must therefore be settled with the old coefficient before it
    // changes; otherwise they would glide at the new rate.
    if (holdNeedleEnvelope[0].release != hundredMs || holdNeedleEnvelope[1].release != hundredMs)
        settleHoldEnvelopes();

    for (int i = 0; i < 2; ++i)
    {
        // Attack 0 makes these envelopes jump to any higher input at once. The LED and peak
        // envelopes fall with a one-second time constant, the hold envelope with 100 ms.
        ledEnvelope[i].setCoefficients (0.0, oneSecond);
        peakEnvelope[i].setCoefficients (0.0, oneSecond);
        holdNeedleEnvelope[i].setCoefficients (0.0, hundredMs);
    }

    settingsApplied = false;
}

// Derives the per-block state from the settings, redesigns every stage and records the settings in
// applied; beginBlock calls it only when they differ from applied or settingsApplied is clear.
void MeterEngine::applySettings (const Settings& s) noexcept
{
    auto& b = block;
    b.meterType = s.meterType;
    b.displaySolo = s.displaySolo;
    b.mono = s.monoInput;
    b.rms = s.meterType == rmsMeterType;
    b.dual = MeterSetting::isOn (s[Index::ShowDualMeters]);

    // Dual view: displayDuo 0 gives left/right, 1 mid/side, anything else silence. Single view:
    // ForceMono gives the mid signal on both lanes; otherwise displaySolo 0 gives mid, 1
    // left/right, 2 mid/side and anything else silence.
    if (b.dual)
        b.inputs = s.displayDuo == 0 ? Inputs::leftRight : (s.displayDuo == 1 ? Inputs::midSide : Inputs::silent);
    else if (MeterSetting::isOn (s[Index::ForceMono]))
        b.inputs = Inputs::midMid;
    else
        b.inputs = s.displaySolo == 0 ? Inputs::midMid
                 : s.displaySolo == 1 ? Inputs::leftRight
                 : s.displaySolo == 2 ? Inputs::midSide : Inputs::silent;

    b.holdInfinite = MeterSetting::isOn (s[Index::VUholdTimeInf]);
    b.clipHoldInfinite = MeterSetting::isOn (s[Index::LEDclipHoldInf]);
    b.readoutHoldInfinite = MeterSetting::isOn (s[Index::ReadoutHoldTimeInf]);
    // Hold lengths in samples at the meter's sample rate, truncated: 1.5 s at 44100 Hz gives
    // 66150.
    b.holdSamples = (int) (s[Index::VUholdTime] * s.sampleRate);
    b.readoutSamples = (int) (s[Index::ReadoutHoldTime] * s.sampleRate);
    b.clipSamples = (int) (s.sampleRate * s[Index::LEDclipHoldTime]);
    // Clip level from decibels to linear: -0.1 dB gives about 0.98855, which clipPeakHold must
    // exceed for the clip flag to show.
    b.clipThreshold = std::pow (10.0f, s[Index::LEDclipLevel] / 20.0f);

    // RMS window and smoothing; the fall time follows the window's place in its range,
    // short at both ends and longest in between
    const double fs = s.hostRate;
    const float windowMs = s[Index::RmsWindow];
    b.rmsAnalog = MeterSetting::isOn (s[Index::RMSanalog]);
    b.rmsRise = b.rmsFall = 0.0;

    if (b.rmsAnalog)
    {
        // u maps a 150..3000 ms window to 0..1. A 150 ms window gives a 75 ms fall, 1575 ms (u
        // 0.5) gives 1575 / 5 = 315 ms, and 3000 ms (u 1) gives 3000 / 26, about 115 ms. The rise
        // always uses a 5 ms time constant.
        const float u = (windowMs - 150.0f) / 2850.0f;
        const float twoU = 2.0f * u;
        const float fallMs = windowMs / (3.0f * (twoU * twoU * twoU) + 2.0f);
        b.rmsRise = std::exp (-1.0 / (0.005 * fs));
        b.rmsFall = std::exp (-1.0 / ((double) fallMs * 0.001 * fs));
    }

    // Window length truncated to samples at the host rate: 300 ms at 48000 Hz gives 14400.
    b.rmsWindowSamples = (std::size_t) ((double) windowMs * 0.001 * fs);

    // a new window or analog switch starts the histories empty
    const bool newWindow = b.rmsWindowSamples != rmsWindowSamples || b.rmsAnalog != rmsAnalogActive;
    // The members hold the previous window and analog flag until here, which is what newWindow was
    // compared against.
    rmsWindowSamples = b.rmsWindowSamples;
    rmsAnalogActive = b.rmsAnalog;

    for (auto& detector : rmsDetector)
    {
        // Coefficients and window are set on every call, but the histories are cleared only on a
        // new window or an analog switch, so a change elsewhere leaves the RMS reading running.
        detector.setCoefficients (b.rmsRise, b.rmsFall);
        detector.setWindow (b.rmsWindowSamples);

        if (newWindow)
            detector.clearWindow();
    }

    designBallistics (s);

    // reference level, meter gain and peak scale
    float referenceDb = 0.0f;
    b.peakScale = 1.0f;
    b.scaleOffsetDb = 0;

    // For needle types the reference adds the calibration setting to the fixed offset, e.g. a DIN
    // calibration of 0 gives 9.1 dB. The RMS type takes it from the compensation table, and any
    // other type keeps 0 dB and a gain of 1.
    if (s.meterType >= 0 && s.meterType < numNeedleTypes)
    {
        const auto& cal = needleCalibrations[s.meterType];
        referenceDb = s[cal.calibration] + cal.offsetDb;
    }
    else if (b.rms)
    {
        const int k = roundHalfEven (s[Index::RmsOffset]);
        const auto& comp = (k >= 0 && k < (int) std::size (rmsCompensations)) ? rmsCompensations[k]
                                                                              : unknownRmsCompensation;
        referenceDb = comp.referenceDb;
        b.peakScale = comp.peakScale;
        b.scaleOffsetDb = comp.scaleOffsetDb;

        for (auto& model : needleModel)
            model.rmsTop = comp.rmsTop;
    }

    // Negating the exponent makes the gain the reciprocal of exp (dbToGainFactor * referenceDb);
    // runNeedles applies it to every input sample.
    b.meterGain = std::exp (-dbToGainFactor * referenceDb);
    // The kind comes from the first model; both models were designed with the same arguments.
    b.kind = needleModel[0].kind();

    for (auto& filter : weightingFilter)
        filter.design (s.weighting, s.hostRate);

    // applied is what beginBlock compares the next block's settings against.
    applied = s;
    settingsApplied = true;
}

// Settles the hold envelopes before zeroing the held needles, because the pending glide is
// computed from the current needles; zeroing first would change the target of samples already
// counted.
void MeterEngine::restartForViewChange() noexcept
{
    settleHoldEnvelopes();

    for (int i = 0; i < 2; ++i)
    {
        readings.needlePosition[i] = 0.0;
        readings.holdNeedlePosition[i] = 0.0;
        heldNeedle[i] = 0.0;
        heldKeyValid[i] = false;
        positionIsZero[i] = false;
        needleModel[i].restart();
    }

    settingsApplied = false;   // the restart cleared the model coefficients
}

void MeterEngine::beginBlock (const Settings& s, Requests requests) noexcept
{
    // every block leaves its settings in applied, so applied holds the last block's view and type
    if (s.displayDuo != applied.displayDuo || s.displaySolo != applied.displaySolo)
    {
        // A view change restarts the hold needles at the block's first sample, as a host request
        // would.
        requests.hold = true;
        restartForViewChange();
    }

    if (s.meterType != applied.meterType)
        requests.hold = requests.readouts = true;

    // the designs follow from the settings alone, so unchanged settings keep the last ones
    if (! settingsApplied || s != applied)
    {
        // block.dual still holds the old view here, so the settling uses the envelope input the
        // pending glide was counted under.
        if (MeterSetting::isOn (s[Index::ShowDualMeters]) != block.dual)
            settleHoldEnvelopes();   // the single view's hold envelope follows both hold needles

        applySettings (s);
    }

    const auto& model = needleModel[0];

    if (model.meterType != heldLawType || model.rmsTop != heldLawRmsTop)
    {
        // the held positions stay; levels held under another law no longer tell when they rise
        heldKeyValid[0] = heldKeyValid[1] = false;
        // heldLawType and heldLawRmsTop record the law the held keys were measured under.
        heldLawType = model.meterType;
        heldLawRmsTop = model.rmsTop;
    }

    readings.rmsScaleOffsetDb = block.scaleOffsetDb;
    // Only the block's first chunk takes the requests, so a hold or readout restart lands on the
    // block's first sample.
    pending = requests;
}

// The reference stays valid; the next beginBlock or process call writes into the same readings.
const MeterEngine::Readings& MeterEngine::endBlock() noexcept
{
    return readings;
}

//==============================================================================
template <typename MidSideType, typename SampleType>
void MeterEngine::process (const SampleType* left, const SampleType* right, int numSamples) noexcept
{
    // Chunks bound the per-sample buffers; e.g. if chunkSize were 64, 150 samples would run as 64,
    // 64 and 22.
    for (int start = 0; start < numSamples; start += chunkSize)
    {
        const int n = std::min (chunkSize, numSamples - start);
        selectInputs<MidSideType> (left + start, right + start, n);
        meterChunk (n);
    }

    // Needle positions are computed once, from the models' state after the last chunk; an empty
    // call leaves them as they were.
    if (numSamples > 0)
        updateNeedlePositions();
}

// MidSideType float forms mid and side in float arithmetic even for double input; the other
// instantiations use double.
template void MeterEngine::process<float, float> (const float*, const float*, int) noexcept;
template void MeterEngine::process<float, double> (const double*, const double*, int) noexcept;
template void MeterEngine::process<double, double> (const double*, const double*, int) noexcept;

template <typename MidSideType, typename SampleType>
void MeterEngine::selectInputs (const SampleType* left, const SampleType* right, int n) noexcept
{
    auto& c = chunk;
    c.size = n;

    // Each left/right pair is widened to double before the chosen lane layout is applied.
    auto select = [&] (auto pick)
    {
        for (int i = 0; i < n; ++i)
            c.input[i] = pick ((double) left[i], (double) right[i]);
    };

    auto midAndSide = [] (double l, double r)
    {
        if constexpr (std::is_same_v<MidSideType, float>)
        {
            const float lf = (float) l, rf = (float) r;
            return SamplePair ((lf + rf) * 0.5f, (lf - rf) * 0.5f);
        }
        else
        {
            return SamplePair ((l + r) * 0.5, (l - r) * 0.5);
        }
    };

    // Mono input puts the left sample on both lanes, whatever the view; midMid puts the mid signal
    // on both lanes.
    if (block.mono)
        select ([] (double l, double) { return SamplePair (l); });
    else if (block.inputs == Inputs::leftRight)
        select ([] (double l, double r) { return SamplePair (l, r); });
    else if (block.inputs == Inputs::midSide)
        select (midAndSide);
    else if (block.inputs == Inputs::midMid)
        select ([&] (double l, double r) { return SamplePair (midAndSide (l, r)[0]); });
    else
        select ([] (double, double) { return SamplePair(); });

    const SamplePair lowest (-std::numeric_limits<double>::infinity());
    SamplePair peakTop = lowest, latchTop = lowest;

    for (int i = 0; i < n; ++i)
    {
        // a non-finite sample reads as silence: no detector, hold or latch may keep it
        const auto input = finiteOrZero (c.input[i]);
        const auto peak = abs (input);
        // In the dual view each LED latches its own lane. In the single view lane 0 latches the
        // larger of both peaks, so one LED reacts to either channel, while lane 1 keeps its own
        // peak.
        const auto latch = block.dual ? peak : SamplePair (maxOf (peak[1], peak[0]), peak[1]);
        c.input[i] = input;
        c.peak[i] = peak;
        c.latch[i] = latch;
        peakTop = maxOf (peak, peakTop);
        latchTop = maxOf (latch, latchTop);
    }

    // The chunk maxima let stretchMax answer a whole-chunk stretch without a scan.
    c.peakTop = peakTop;
    c.latchTop = latchTop;
}

void MeterEngine::meterChunk (int n) noexcept
{
    auto& c = chunk;
    // The requests are taken once and cleared, so later chunks of the block see none.
    const auto taken = pending;
    pending = {};

    // the first sample of a model after a meter-type change reads 0 and restarts its level
    auto& m0 = needleModel[0];
    auto& m1 = needleModel[1];
    // lastMeterType differs from meterType only on the first chunk after a type change. With mono
    // input the second model does not run, so it never restarts on its own and its index follows
    // the first.
    const bool restart0 = m0.lastMeterType != m0.meterType;
    const bool restart1 = ! block.mono && m1.lastMeterType != m1.meterType;
    c.restartIndex[0] = restart0 ? 0 : -1;
    c.restartIndex[1] = block.mono ? c.restartIndex[0] : (restart1 ? 0 : -1);

    if (restart0 || restart1)
    {
        // The restart sample still runs through models, filters, detectors and envelopes so their
        // state moves on; only its level is then replaced by 0, and the restarted models go on
        // from 0.
        runNeedles (0, 1);

        if (restart0)
            m0.level = 0.0;

        if (restart1)
            m1.level = 0.0;

        // In mono the second lane takes the second model's level, as runNeedles writes for mono
        // chunks.
        const SamplePair first (restart0 ? 0.0 : c.level[0][0], (restart1 || block.mono) ? m1.level : c.level[0][1]);
        c.level[0] = first;
        runNeedles (1, n);

        // the restart sample counts for the readouts, but its position 0 raises no hold needle
        c.levelTop = maxOf (first, c.levelTop);
        // A restarted lane keeps the key maximum of samples 1..n as is, while other lanes merge in
        // the first sample's key. This keeps the whole-chunk shortcut in stretchMaxKey free of the
        // restart sample.
        const SamplePair key (restart0 ? c.keyTop[0] : maxOf (keyOf (first[0]), c.keyTop[0]),
                              restart1 ? c.keyTop[1] : maxOf (keyOf (first[1]), c.keyTop[1]));
        c.keyTop = block.mono ? SamplePair (key[0]) : key;
    }
    else
    {
        runNeedles (0, n);
    }

    m0.lastMeterType = m0.meterType;

    if (! block.mono)
        m1.lastMeterType = m1.meterType;

    // The needle reads 0 only when the block's last chunk was the restart sample alone, e.g. a
    // one-sample block after a type change.
    positionIsZero[0] = restart0 && n == 1;
    positionIsZero[1] = block.mono ? positionIsZero[0] : (restart1 && n == 1);

    // Every stage below reads the chunk buffers written above and takes only this chunk's share of
    // the requests.
    updateHoldNeedle (n, taken.hold);
    updateHeldPeak (n, taken.hold);
    updateClipLatch (n, taken.led);
    updateReadouts (n, taken.readouts);
}

void MeterEngine::runNeedles (int begin, int end) noexcept
{
    using Kind = NeedleBallistics::Kind;

    if (block.rms)
    {
        // both filters always carry the same design; a curve outside 1..5 only applies its gain, as curve 0 does
        switch (weightingFilter[0].type)
        {
            case 1:  runRms<1> (begin, end); break;
            case 2:  runRms<2> (begin, end); break;
            case 3:  runRms<3> (begin, end); break;
            case 4:  runRms<4> (begin, end); break;
            case 5:  runRms<5> (begin, end); break;
            default: runRms<0> (begin, end); break;
        }

        return;
    }

    // Needle types feed the models the raw input pairs. The dispatch makes the ballistics a
    // compile-time choice, and the peak arcs only run for the RMS type.
    auto inputs = [this] (int i) { return chunk.input[i]; };

    switch (block.kind)
    {
        case Kind::vuIdeal:  runNeedles<Kind::vuIdeal, false> (begin, end, inputs); break;
        case Kind::vuDaxo2:  runNeedles<Kind::vuDaxo2, false> (begin, end, inputs); break;
        case Kind::vuDaxo1:  runNeedles<Kind::vuDaxo1, false> (begin, end, inputs); break;
        case Kind::peak:     runNeedles<Kind::peak, false> (begin, end, inputs); break;
        case Kind::direct:   runNeedles<Kind::direct, false> (begin, end, inputs); break;
    }
}

template <int Curve>
void MeterEngine::runRms (int begin, int end) noexcept
{
    auto& c = chunk;

    // the weighting chain is long: in a pass of its own, successive samples overlap in it;
    // detectors, models and envelopes then share one pass, so that their serial steps overlap
    auto lanes = MeterLanes::gather (weightingFilter[0], weightingFilter[1]);

    // The weighting writes back into c.input, so the detectors read weighted samples, each scaled
    // by the design's gain after the chain.
    for (int i = begin; i < end; ++i)
        c.input[i] = WeightingFilter::runChain<Curve> (lanes, c.input[i]) * lanes.gain;

    MeterLanes::scatter (lanes, weightingFilter[0], weightingFilter[1]);

    // When both detectors allow a joint step they run as one; otherwise each lane steps its own
    // detector. Either way, the detector output feeds the direct needle model.
    if (RmsDetector::Pair::canPair (rmsDetector[0], rmsDetector[1]))
    {
        RmsDetector::Pair detectors (rmsDetector[0], rmsDetector[1]);
        runNeedles<NeedleBallistics::Kind::direct, true> (begin, end, [&] (int i) { return detectors.step (c.input[i]); });
        // store writes the joint state back into both detectors.
        detectors.store();
    }
    else
    {
        runNeedles<NeedleBallistics::Kind::direct, true> (begin, end, [&] (int i)
        {
            return SamplePair (rmsDetector[0].step (c.input[i][0]), rmsDetector[1].step (c.input[i][1]));
        });
    }
}

template <NeedleBallistics::Kind K, bool Arcs, typename Source>
void MeterEngine::runNeedles (int begin, int end, Source&& inputs) noexcept
{
    using Kind = NeedleBallistics::Kind;
    // The VU kinds collect the top key from the signed level, the others from its magnitude.
    constexpr bool signedKey = K == Kind::vuIdeal || K == Kind::vuDaxo2 || K == Kind::vuDaxo1;

    auto& c = chunk;
    const bool both = ! block.mono, dual = block.dual;
    const SamplePair gain ((double) block.meterGain), lowest (-std::numeric_limits<double>::infinity());
    SamplePair levelTop = lowest, keyTop = lowest;

    // both models, LED and peak-arc envelopes side by side; their serial steps overlap
    auto models = MeterLanes::gather (needleModel[0], needleModel[1]);
    auto leds = MeterLanes::gather (ledEnvelope[0], ledEnvelope[1]);
    auto arcs = MeterLanes::gather (peakEnvelope[0], peakEnvelope[1]);

    for (int i = begin; i < end; ++i)
    {
        // Each input is scaled by the meter gain before the model step; the LED envelopes follow
        // the latch values and, for the RMS type, the arcs follow the raw peaks.
        const auto level = NeedleBallistics::advanceModel<K> (models, magnitudeOrZero (inputs (i) * gain));
        c.level[i] = level;
        levelTop = maxOf (level, levelTop);
        keyTop = maxOf (signedKey ? level : abs (level), keyTop);
        leds.processFinite (c.latch[i]);

        if constexpr (Arcs)
            arcs.processFinite (c.peak[i]);
    }

    MeterLanes::scatter (models, needleModel[0], needleModel[1], both);
    MeterLanes::scatter (leds, ledEnvelope[0], ledEnvelope[1], dual);
    // The second LED level is only updated in the dual view; in the single view it keeps its last
    // value.
    readings.ledLevel[0] = ledEnvelope[0].state;

    if (dual)
        readings.ledLevel[1] = ledEnvelope[1].state;

    if constexpr (Arcs)
    {
        MeterLanes::scatter (arcs, peakEnvelope[0], peakEnvelope[1]);
        readings.peakLevel[0] = arcs.state[0];
        readings.peakLevel[1] = arcs.state[1];
    }

    if (both)
    {
        c.levelTop = levelTop;
        c.keyTop = keyTop;
    }
    else
    {
        // with mono input only the first model runs; the second meter's needle follows it
        const double still = needleModel[1].level;

        for (int i = begin; i < end; ++i)
            c.level[i] = { c.level[i][0], still };

        // An empty stretch leaves lane 1 at minus infinity, so it raises no maximum it is merged
        // into.
        c.levelTop = { levelTop[0], begin < end ? still : lowest[1] };
        c.keyTop = SamplePair (keyTop[0]);
    }
}

//==============================================================================
double MeterEngine::levelOf (int lane, int i) const noexcept
{
    // with mono input the second needle takes the first model's positions
    return chunk.level[i][block.mono ? 0 : lane];
}

double MeterEngine::keyOf (double level) const noexcept
{
    // the VU law rises with the signed level; the others with its magnitude
    return block.meterType == 0 ? level : std::abs (level);
}

double MeterEngine::stretchMaxKey (int lane, int begin, int end) const noexcept
{
    const auto& c = chunk;

    // A whole chunk uses the keyTop gathered while the needles ran, which already leaves out a
    // restart sample.
    if (begin == 0 && end == c.size)
        return c.keyTop[lane];

    // A restart sample reads position 0 and must raise no hold needle, so a stretch starting on it
    // skips it.
    if (begin == c.restartIndex[lane])
        ++begin;

    // An empty stretch gives minus infinity.
    double top = -std::numeric_limits<double>::infinity();

    for (int i = begin; i < end; ++i)
        top = maxOf (keyOf (levelOf (lane, i)), top);

    return top;
}

SamplePair MeterEngine::stretchMax (const SamplePair* values, const SamplePair& chunkTop, int begin, int end) const noexcept
{
    // A whole-chunk stretch takes the precomputed top; others scan, and an empty one gives minus
    // infinity on both lanes.
    if (begin == 0 && end == chunk.size)
        return chunkTop;

    SamplePair top (-std::numeric_limits<double>::infinity());

    for (int i = begin; i < end; ++i)
        top = maxOf (values[i], top);

    return top;
}

double MeterEngine::positionForLevel (double level) const noexcept
{
    // Both lanes map through the first model's type and rmsTop.
    const auto& model = needleModel[0];
    return MeterScale::needlePositionForLevel (model.meterType, level, model.rmsTop);
}

void MeterEngine::updateNeedlePositions() noexcept
{
    readings.needlePosition[0] = positionIsZero[0] ? 0.0 : positionForLevel (needleModel[0].level);
    // With mono input the second needle copies the first.
    readings.needlePosition[1] = block.mono ? readings.needlePosition[0]
                                            : (positionIsZero[1] ? 0.0 : positionForLevel (needleModel[1].level));
}

//==============================================================================
// The hold needle of each meter (in the single view: the larger of both) drives an envelope
// that rises at once and glides down. While the envelope sits on the hold needle it stays
// there, and the hold needle, the law of the highest level since the restart, is needed
// only at the end of a stretch. While the envelope glides down towards it, every rise of
// the hold needle counts as it comes, and between rises the glide is taken in one step from
// the sample where the input last changed, so that the readings do not depend on where
// blocks and chunks end.
double MeterEngine::holdEnvelopeInput (int group) const noexcept
{
    // The dual view follows each group's own hold needle; the single view uses group 0 with the
    // larger of both needles.
    return std::abs (block.dual ? heldNeedle[group] : maxOf (heldNeedle[1], heldNeedle[0]));
}

double MeterEngine::holdEnvelopeValue (int group) const noexcept
{
    // holdEnvelopePending counts samples of glide towards the current input that are not yet
    // applied; valueAfter computes them in one step without changing the state.
    return holdNeedleEnvelope[group].valueAfter (holdEnvelopeInput (group), holdEnvelopePending[group]);
}

void MeterEngine::settleHoldEnvelope (int group) noexcept
{
    // Commits the pending glide, so a later change of input or coefficient starts from here.
    holdNeedleEnvelope[group].state = holdEnvelopeValue (group);
    holdEnvelopePending[group] = 0;
}

void MeterEngine::settleHoldEnvelopes() noexcept
{
    for (int group = 0; group < 2; ++group)
        settleHoldEnvelope (group);
}

void MeterEngine::raiseHeldNeedle (int lane, double key) noexcept
{
    heldNeedle[lane] = maxOf (positionForLevel (key), heldNeedle[lane]);

    // key == key is false only for NaN, so a NaN level leaves the stored key and its validity
    // unchanged, while maxOf decides what it does to the position.
    if (key == key)
    {
        heldKey[lane] = key;
        heldKeyValid[lane] = true;
    }
}

void MeterEngine::holdNeedleStretch (int group, int begin, int end) noexcept
{
    const int firstLane = block.dual ? group : 0;
    const int lastLane = block.dual ? group : 1;
    auto& waiting = holdEnvelopePending[group];

    // A key rises if no key is held yet under this law or it tops the stored one.
    auto rises = [&] (int lane, double key) { return ! heldKeyValid[lane] || key > heldKey[lane]; };
    // Tracking means the envelope, with its pending glide, equals its input. Since attack is 0, it
    // then stays on the hold needle and follows each rise at once, so only the stretch's end
    // matters.
    auto tracking = [&] { return holdEnvelopeValue (group) == holdEnvelopeInput (group); };

    int from = begin;

    // While the envelope glides down, first check whether any lane rises anywhere in the stretch;
    // if none does, the whole stretch just adds to the pending glide.
    if (! tracking())
    {
        bool anyRise = false;

        for (int lane = firstLane; lane <= lastLane; ++lane)
            anyRise = anyRise || rises (lane, stretchMaxKey (lane, begin, end));

        for (int i = begin; anyRise && i < end; ++i)
        {
            bool raised = false;

            for (int lane = firstLane; lane <= lastLane; ++lane)
            {
                const double key = keyOf (levelOf (lane, i));

                if (i != chunk.restartIndex[lane] && rises (lane, key))
                {
                    if (! raised)
                    {
                        // At the first rise on sample i the glide up to i - 1 is applied with the
                        // old input, then the needle rises; sample i's step towards the new input
                        // stays pending as 1. E.g. with from 0 and a rise at sample 5, 5 samples
                        // are added and settled, and counting goes on from 6.
                        waiting += i - from;
                        settleHoldEnvelope (group);
                    }

                    raiseHeldNeedle (lane, key);
                    raised = true;
                }
            }

            if (raised)
            {
                waiting = 1;
                from = i + 1;
                // A needle above the envelope catches it at once, and the walk stops and leaves
                // the rest to the tracking path below; one still below it keeps the walk going
                // sample by sample.
                anyRise = ! tracking();
            }
        }

        if (! tracking())
        {
            // Still gliding at the end: the samples since the last rise join the pending glide.
            waiting += end - from;
            return;
        }
    }

    if (from >= end)
        return;

    // On the hold needle the envelope equals its input, so only the stretch maximum needs to raise
    // the needles, and the envelope takes the new input with nothing pending.
    for (int lane = firstLane; lane <= lastLane; ++lane)
    {
        const double key = stretchMaxKey (lane, from, end);

        if (rises (lane, key))
            raiseHeldNeedle (lane, key);
    }

    holdNeedleEnvelope[group].state = holdEnvelopeInput (group);
    waiting = 0;
}

void MeterEngine::updateHoldNeedle (int n, bool request) noexcept
{
    // The single view keeps one envelope, group 0, over both lanes.
    const int groups = block.dual ? 2 : 1;

    walkHold (holdCounter, block.holdSamples, block.holdInfinite, request, n,
              [&] (int)
              {
                  // A restart first applies the glide pending under the old needles, then drops
                  // the needles to 0 and counts the restart sample as the first pending step
                  // towards them.
                  for (int group = 0; group < groups; ++group)
                      settleHoldEnvelope (group);

                  heldNeedle[0] = heldNeedle[1] = 0.0;
                  heldKeyValid[0] = heldKeyValid[1] = false;

                  for (int group = 0; group < groups; ++group)
                      holdEnvelopePending[group] = 1;
              },
              [&] (int begin, int end)
              {
                  for (int group = 0; group < groups; ++group)
                      holdNeedleStretch (group, begin, end);
              });

    // The reported positions include the pending glide without committing it.
    for (int group = 0; group < groups; ++group)
        readings.holdNeedlePosition[group] = holdEnvelopeValue (group);
}

void MeterEngine::updateHeldPeak (int n, bool request) noexcept
{
    const auto& c = chunk;
    auto& held = readings.peakHoldLevel;

    // in timed hold the held peak runs its own period, which a request does not restart
    walkHold (peakHoldCounter, block.holdSamples, block.holdInfinite, request && block.holdInfinite, n,
              [&] (int i)
              {
                  // A restart holds the restart sample's own peak rather than 0.
                  held[0] = c.peak[i][0];
                  held[1] = c.peak[i][1];
              },
              [&] (int begin, int end)
              {
                  const auto top = stretchMax (c.peak, c.peakTop, begin, end);
                  held[0] = maxOf (top[0], held[0]);
                  held[1] = maxOf (top[1], held[1]);
              });
}

void MeterEngine::updateClipLatch (int n, bool request) noexcept
{
    const auto& c = chunk;
    const int lanes = block.dual ? 2 : 1;

    walkHold (clipHoldCounter, block.clipSamples, block.clipHoldInfinite, request, n,
              [&] (int i)
              {
                  for (int lane = 0; lane < lanes; ++lane)
                      clipPeakHold[lane] = c.latch[i][lane];
              },
              [&] (int begin, int end)
              {
                  const auto top = stretchMax (c.latch, c.latchTop, begin, end);

                  for (int lane = 0; lane < lanes; ++lane)
                      clipPeakHold[lane] = maxOf (top[lane], clipPeakHold[lane]);
              });

    // The clip flag shows while the held latch level exceeds the linear threshold; in the single
    // view only lane 0 is checked, and it holds the larger channel.
    for (int lane = 0; lane < lanes; ++lane)
        readings.clipFlag[lane] = clipPeakHold[lane] > block.clipThreshold;
}

void MeterEngine::updateReadouts (int n, bool request) noexcept
{
    const auto& c = chunk;
    const double scale = block.peakScale;
    const bool infinite = block.readoutHoldInfinite;
    const int lanes = block.dual ? 2 : 1;
    // the single view's needle readout follows the louder model, except for the mono sum and mono input
    const bool louderLevel = ! block.dual && block.displaySolo != 0 && ! block.mono;

    walkHold (readoutHoldCounter, block.readoutSamples, infinite, request, n,
              [&] (int)
              {
                  for (int lane = 0; lane < lanes; ++lane)
                  {
                      // A restart zeroes the running maxima. In infinite hold the readouts are
                      // cleared too, while in timed hold they keep their values until the next
                      // stretch writes the new maxima.
                      needleReadoutHold[lane] = peakReadoutHold[lane] = 0.0;

                      if (infinite)
                          readings.needleReadoutLevel[lane] = readings.peakReadoutLevel[lane] = 0.0;
                  }
              },
              [&] (int begin, int end)
              {
                  // scaling keeps the order of the peaks, so the scaled maximum is the maximum scaled
                  const auto peaks = stretchMax (c.latch, c.latchTop, begin, end) * scale;
                  auto levels = stretchMax (c.level, c.levelTop, begin, end);

                  // The single view's readout then shows the larger of both lanes' levels, e.g. of
                  // left and right in the left/right view.
                  if (louderLevel)
                      levels = SamplePair (maxOf (levels[1], levels[0]));

                  for (int lane = 0; lane < lanes; ++lane)
                  {
                      peakReadoutHold[lane] = maxOf (peakReadoutHold[lane], peaks[lane]);
                      needleReadoutHold[lane] = maxOf (needleReadoutHold[lane], levels[lane]);
                      readings.peakReadoutLevel[lane] = peakReadoutHold[lane];
                      readings.needleReadoutLevel[lane] = needleReadoutHold[lane];
                  }
              });
}
