#pragma once

#include <juce_core/juce_core.h>

#include "processor/MeterSetting.h"
#include "processor/dsp/EnvelopeFollower.h"
#include "processor/dsp/NeedleBallistics.h"
#include "processor/dsp/RmsDetector.h"
#include "processor/dsp/SamplePair.h"
#include "processor/dsp/WeightingFilter.h"

#include <cstddef>
#include <cstdint>

/**
    The metering of both meters: weighting filters, RMS detectors, needle models, hold
    needles, held peaks, LED and peak-arc envelopes, clip latches and readouts.

    Each block runs beginBlock() with the block's settings, process() over the processed
    channel pair (in one or more pieces) and endBlock(), which hands back the readings to
    publish. Nothing here allocates except prepare().

    The readings are those of a sample-by-sample evaluation, bit for bit except for rounding
    in the hold needle's glide, and they do not depend on how the samples are split into
    blocks or pieces. The work is arranged for speed: the samples run through the detectors
    and needle models in chunks, both meters side by side in one register; the scale law,
    whose cost dominates, runs only where its result is read (the last sample of a block,
    and the samples that raise a hold needle: no law falls as its level rises, so the
    highest position of a period is the law of its highest level); holds, latches and
    readouts take the maxima of whole stretches between their restarts; and the hold
    needle's envelope covers a stretch of unchanged input in one step.
*/
class MeterEngine
{
public:
    /** The block's meter settings snapshot. */
    struct Settings
    {
        /** Meter settings in natural units, by MeterSettingIndex. */
        float meterSettings[MeterSettingIndex::count] = {};
        int meterType = 0;              ///< 0 VU, 1 DIN, 2 BBC, 3 EBU, 4 Nordic, 5 RMS
        int displayDuo = 0;             ///< dual-meter display: 0 left/right, 1 mid/side
        int displaySolo = 0;            ///< single-meter display: 0 mono sum, 1 stereo, 2 mid/side
        int weighting = 0;              ///< weighting curve 0..5 of the RMS meter
        bool monoInput = false;         ///< one channel: both meters follow the first
        double hostRate = 0.0;          ///< the host's sample rate (RMS window, weighting, ballistics)
        float sampleRate = 0.0f;        ///< the single-precision rate that turns hold times into samples

        /** Reads a meter setting. */
        float operator[] (MeterSettingIndex::Index i) const noexcept { return meterSettings[i]; }

        bool operator== (const Settings& other) const noexcept;
        bool operator!= (const Settings& other) const noexcept { return ! operator== (other); }
    };

    /** The restarts asked for: the hold needle (and, in infinite hold, the held peak), the
        clip latch, and both readouts. */
    struct Requests
    {
        bool hold = false, led = false, readouts = false;
    };

    /** What the window shows, as of the end of the last block ([0] first meter, [1] second). */
    struct Readings
    {
        double needlePosition[2] = {};      ///< needle position 0..1
        double needleReadoutLevel[2] = {};  ///< held needle level behind the needle readout, linear
        double holdNeedlePosition[2] = {};  ///< hold needle position 0..1
        double peakHoldLevel[2] = {};       ///< held sample peak, linear
        double ledLevel[2] = {};            ///< sample peak through the LED envelope, linear
        double peakLevel[2] = {};           ///< sample peak through the peak-arc envelope (RMS), linear
        double peakReadoutLevel[2] = {};    ///< held, scaled sample peak behind the peak readout
        bool clipFlag[2] = {};              ///< clip latch
        int rmsScaleOffsetDb = 0;           ///< scale offset of the RMS compensation, 0 for the other types
    };

    MeterEngine() = default;

    /** Sizes both RMS histories for a rate (four seconds of samples). Allocates: call it
        off the audio thread. */
    void prepare (double hostRate);

    /** Designs both needle models and the envelope coefficients for the settings' meter type. */
    void designBallistics (const Settings& settings) noexcept;

    /** Starts a block: the view and meter-type checks, the RMS window, the ballistics, the
        reference level and the weighting design. Requests set before the block are taken
        here; the view and meter-type changes add their own. */
    void beginBlock (const Settings& settings, Requests requests) noexcept;

    /** Meters the next samples of the block: the processed left and right channel (the
        same pointer twice for mono input). Mid and side are formed in MidSideType. */
    template <typename MidSideType, typename SampleType>
    void process (const SampleType* left, const SampleType* right, int numSamples) noexcept;

    /** Ends the block and returns the readings to publish. */
    const Readings& endBlock() noexcept;

    /** The readings as of the last sample metered. */
    const Readings& getReadings() const noexcept                       { return readings; }

    /** Requests still waiting for a block with samples. */
    Requests getPendingRequests() const noexcept                       { return pending; }

    //==============================================================================
    /** Needle model of a meter. */
    const NeedleBallistics& getNeedleModel (int meter) const noexcept  { return needleModel[meter]; }
    /** Weighting filter of a meter input. */
    const WeightingFilter& getWeightingFilter (int meter) const noexcept { return weightingFilter[meter]; }
    /** Running maximum of the needle position behind the hold needle. */
    double getHeldNeedle (int meter) const noexcept                    { return heldNeedle[meter]; }
    /** Running maximum behind the needle readout. */
    double getNeedleReadoutHold (int meter) const noexcept             { return needleReadoutHold[meter]; }
    /** Running maximum behind the peak readout. */
    double getPeakReadoutHold (int meter) const noexcept               { return peakReadoutHold[meter]; }

    /** Samples metered per pass. */
    static constexpr int chunkSize = 256;

private:
    /** Which signals the two meters measure. */
    enum class Inputs { leftRight, midSide, midMid, silent };

    /** What the block's settings come to. */
    struct Block
    {
        int meterType = 0, displaySolo = 0;
        Inputs inputs = Inputs::silent;
        bool mono = false, dual = false, rms = false;
        bool holdInfinite = false, clipHoldInfinite = false, readoutHoldInfinite = false;
        int holdSamples = 0, readoutSamples = 0, clipSamples = 0;
        double clipThreshold = 1.0;
        float meterGain = 1.0f, peakScale = 1.0f;
        bool rmsAnalog = false;
        std::size_t rmsWindowSamples = 0;
        double rmsRise = 0.0, rmsFall = 0.0;
        int scaleOffsetDb = 0;
        NeedleBallistics::Kind kind = NeedleBallistics::Kind::direct;
    };

    /** Per-sample values of one chunk, both meters side by side, and their maxima over the whole chunk. */
    struct Chunk
    {
        SamplePair input[chunkSize];   ///< meter inputs A and B, then the RMS detector outputs
        SamplePair peak[chunkSize];    ///< |A| and |B|
        SamplePair latch[chunkSize];   ///< the peaks of the LEDs, clip latches and peak readouts: the first
                                       ///< meter's |A|, or max(|B|, |A|) in the single view, and |B|
        SamplePair level[chunkSize];   ///< the needle models' levels after each sample
        int size = 0;                  ///< samples in the chunk
        int restartIndex[2] = { -1, -1 }; ///< a model's type-change restart sample, or -1
        SamplePair peakTop, latchTop, levelTop;
        SamplePair keyTop;             ///< maxima of the levels' keys, restart samples left out
    };

    void applySettings (const Settings& s) noexcept;
    void restartForViewChange() noexcept;

    template <typename MidSideType, typename SampleType>
    void selectInputs (const SampleType* left, const SampleType* right, int n) noexcept;
    void meterChunk (int n) noexcept;
    void runNeedles (int begin, int end) noexcept;
    template <int Curve>
    void runRms (int begin, int end) noexcept;
    template <NeedleBallistics::Kind K, bool Arcs, typename Source>
    void runNeedles (int begin, int end, Source&& inputs) noexcept;

    double levelOf (int lane, int i) const noexcept;
    double keyOf (double level) const noexcept;
    double stretchMaxKey (int lane, int begin, int end) const noexcept;
    SamplePair stretchMax (const SamplePair* values, const SamplePair& chunkTop, int begin, int end) const noexcept;
    double positionForLevel (double level) const noexcept;

    void updateHoldNeedle (int n, bool request) noexcept;
    void holdNeedleStretch (int group, int begin, int end) noexcept;
    void raiseHeldNeedle (int lane, double key) noexcept;
    double holdEnvelopeInput (int group) const noexcept;
    double holdEnvelopeValue (int group) const noexcept;
    void settleHoldEnvelope (int group) noexcept;
    void settleHoldEnvelopes() noexcept;
    void updateHeldPeak (int n, bool request) noexcept;
    void updateClipLatch (int n, bool request) noexcept;
    void updateReadouts (int n, bool request) noexcept;
    void updateNeedlePositions() noexcept;

    Settings applied;
    bool settingsApplied = false;
    Block block;
    Requests pending;
    Readings readings;

    WeightingFilter weightingFilter[2];
    RmsDetector rmsDetector[2];
    std::size_t rmsWindowSamples = 44100;   // the window the histories hold
    bool rmsAnalogActive = false;           // the analog switch the histories were built with
    NeedleBallistics needleModel[2];
    EnvelopeFollower ledEnvelope[2], peakEnvelope[2], holdNeedleEnvelope[2];

    double heldNeedle[2] = {};
    double heldKey[2] = {};                 // the highest level key since the hold restarted
    bool heldKeyValid[2] = {};
    int heldLawType = 0, heldLawRmsTop = 0; // the law the keys were taken under
    double needleReadoutHold[2] = {}, peakReadoutHold[2] = {}, clipPeakHold[2] = {};
    int holdCounter = 0, peakHoldCounter = 0, clipHoldCounter = 0, readoutHoldCounter = 0; // samples since each restarted
    std::int64_t holdEnvelopePending[2] = {}; // samples the hold envelope has taken its present input since its state was settled
    bool positionIsZero[2] = {};            // the last sample restarted its model after a type change

    Chunk chunk;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterEngine)
};
