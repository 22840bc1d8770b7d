/*
 * Replays a table of signal and settings cases through a fresh Processor and compares every
 * published meter output at checkpoint blocks with a text recording in the source tree. run picks
 * float or double buffers; runWith applies the case's setup, schedules its timed changes by block,
 * fills each block from the case's wave, processes it and snapshots the outputs into a Record at
 * the checkpoints. recording() parses the file once into Records keyed by case name, and the
 * parameterised test compares them index by index. The disabled Record test rewrites the file from
 * the same run(), so both sides always share the same checkpoints.
 */
#include <gtest/gtest.h>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

// Every published meter output, recorded at checkpoints of a table of runs, is compared with a
// recording kept beside this file. The recording pins the readings down while the metering's
// inner arrangement changes. To record it again (only when a reading is meant to change), run
//   build/tests/DAXOvelmarTests --gtest_also_run_disabled_tests --gtest_filter=RecordedMeterOutputs.DISABLED_Record

namespace
{
    using Index = MeterSettingIndex::Index;

    /** A test signal: the sample of a channel at a sample index and rate. */
    using Wave = std::function<double (int n, int channel, double rate)>;

    /** Something done to the processor between two blocks. */
    using Action = std::function<void (Processor&)>;

    // A timed action; several changes landing on the same block run in table order, because a
    // multimap keeps equal keys in insertion order.
    struct Change
    {
        double seconds;   // applied before the first block that starts at or after this time
        Action action;
    };

    // One recorded run: doublePrecision picks the buffer sample type, mono switches the layout to
    // mono in and out, and setup actions run once after prepareToPlay and before the first block.
    struct RecordedCase
    {
        const char* name;
        double rate;
        // Samples per processBlock call; the last block may be shorter.
        int blockSize;
        bool doublePrecision;
        bool mono;
        // Length of the run; total samples are lround(seconds × rate), e.g. 0.3 s at 48 kHz gives
        // 14400.
        double seconds;
        Wave wave;
        std::vector<Action> setup;
        std::vector<Change> changes;
    };

    constexpr double pi = 3.141592653589793;

    // Converts dB to linear amplitude: 0 dB gives 1, −18 gives about 0.126, −20 gives 0.1.
    double fromDb (double db)  { return std::pow (10.0, db / 20.0); }

    //==============================================================================
    Wave silence()  { return [] (int, int, double) { return 0.0; }; }

    // Channel 0 gets left; any other channel gets right.
    Wave dc (double left, double right)
    {
        return [=] (int, int ch, double) { return ch == 0 ? left : right; };
    }

    // The phase comes from the absolute sample index n, so the sine continues across blocks and
    // does not depend on block size.
    Wave sine (double left, double right, double hz)
    {
        return [=] (int n, int ch, double rate) { return (ch == 0 ? left : right) * std::sin (2.0 * pi * hz * n / rate); };
    }

    /** A tone for `on` seconds of every `period`, silence in between (the fall-back). */
    Wave burst (double amplitude, double hz, double on, double period)
    {
        // t restarts every period; for example, burst(0.3, 440, 0.3, 2.0) over 1.2 s sounds for
        // the first 0.3 s and is silent for the rest. The channel index is added to the phase in
        // radians, so channel 1 runs 1 rad ahead of channel 0.
        return [=] (int n, int ch, double rate)
        {
            const double t = std::fmod (n / rate, period);
            return t < on ? amplitude * std::sin (2.0 * pi * hz * n / rate + ch) : 0.0;
        };
    }

    /** A sine whose level steps through a list of dB values, `step` seconds each, round and round. */
    Wave steps (double hz, std::vector<double> db, double step)
    {
        // k is the number of whole steps elapsed, wrapped to the list; with step 0.07 s at 48 kHz
        // a level lasts 3360 samples, so sample 7000 gives k = 2. Channel 1 is always 3 dB below
        // channel 0.
        return [=] (int n, int ch, double rate)
        {
            const auto k = (size_t) (n / (step * rate)) % db.size();
            return fromDb (db[k] - 3.0 * ch) * std::sin (2.0 * pi * hz * n / rate);
        };
    }

    /** Uniform noise from a hash of the sample index, so every run and platform sees the same values. */
    Wave noise (double amplitude, std::uint64_t seed)
    {
        // n × 2 + ch gives each sample and channel its own input; z >> 11 keeps the top 53 bits,
        // scaling by 2^-52 maps them to [0, 2), and subtracting 1 gives [-1, 1) before the
        // amplitude is applied.
        return [=] (int n, int ch, double)
        {
            std::uint64_t z = seed * UINT64_C (0x9e3779b97f4a7c15) + (std::uint64_t) n * 2 + (std::uint64_t) ch;
            z = (z ^ (z >> 30)) * UINT64_C (0xbf58476d1ce4e5b9);
            z = (z ^ (z >> 27)) * UINT64_C (0x94d049bb133111eb);
            z ^= z >> 31;
            return amplitude * ((double) (z >> 11) * 0x1.0p-52 - 1.0);
        };
    }

    /** The wave, with NaN and infinities instead of its samples from `from` to `to` seconds. */
    Wave nonFiniteSpan (Wave base, double from, double to)
    {
        // Inside [from, to) each sample is NaN, +∞ or −∞ by (n + ch) % 3, so the two channels hold
        // different values at the same index; outside it the base wave passes through.
        return [=] (int n, int ch, double rate)
        {
            const double t = n / rate;

            if (t < from || t >= to)
                return base (n, ch, rate);

            const double bad[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity() };
            return bad[(n + ch) % 3];
        };
    }

    //==============================================================================
    Action set (Index index, float value)  { return [=] (Processor& p) { p.meterParams[index]->value = value; }; }
    // Each builder captures its argument by value and writes it into the processor only when
    // runWith calls the action; the reset builders only raise request flags, which Record::of
    // reads back after each block.
    Action meterType (int type)            { return [=] (Processor& p) { p.meterType = type; }; }
    Action weighting (int curve)           { return [=] (Processor& p) { p.weighting = curve; }; }
    Action duo (int display)               { return [=] (Processor& p) { p.displayDuo = display; }; }
    Action solo (int display)              { return [=] (Processor& p) { p.displaySolo = display; }; }
    Action resetHold()                     { return [] (Processor& p) { p.resetHoldRequest = true; }; }
    Action resetLed()                      { return [] (Processor& p) { p.resetLedRequest = true; }; }
    Action resetReadouts()                 { return [] (Processor& p) { p.resetReadoutsRequest = true; }; }

    // Sets the rate details before prepareToPlay, the same order runWith uses at the start;
    // runWith then reads getSampleRate, so later blocks are generated at the new rate while the
    // block size stays the case's.
    Action prepareAt (double rate, int blockSize)
    {
        return [=] (Processor& p)
        {
            p.setRateAndBufferSizeDetails (rate, blockSize);
            p.prepareToPlay (rate, blockSize);
        };
    }

    // ShowDualMeters at 0 selects the single-meter view used by the solo cases.
    Action single()                        { return set (Index::ShowDualMeters, 0.0f); }

    //==============================================================================
    const std::vector<RecordedCase>& recordedCases()
    {
        // Built once on first call and shared by the test instantiation and the disabled Record
        // test; each name is also a test parameter name and the key looked up in the recording, so
        // renaming a case needs a new recording.
        static const std::vector<RecordedCase> cases {
            // VU modes
            { "VuIdeal_Silence_48k", 48000.0, 512, false, false, 0.3, silence(), { set (Index::VUmode, 2.0f) }, {} },
            { "VuIdeal_SineAtReference_44k", 44100.0, 512, true, false, 1.0, sine (fromDb (-18.0), fromDb (-24.0), 1000.0),
              { set (Index::VUmode, 2.0f), set (Index::Overshoot, 10.0f) }, {} },
            { "VuDaxo1_BurstAndFallBack_48k", 48000.0, 512, false, false, 1.2, burst (0.3, 440.0, 0.3, 2.0),
              { set (Index::VUmode, 0.0f), set (Index::Overshoot, 5.0f), set (Index::VUholdTime, 0.5f) }, {} },
            { "VuDaxo2_LevelSteps_Block7", 48000.0, 7, true, false, 0.4, steps (200.0, { -30.0, -10.0, 0.0, -20.0 }, 0.07),
              { set (Index::VUmode, 1.0f), set (Index::RiseVU, 600.0f), set (Index::FallVU, 300.0f) }, {} },
            { "Vu_ModeAndOvershootChanges_96k", 96000.0, 512, true, false, 0.9, sine (0.2, 0.1, 300.0),
              { set (Index::VUmode, 0.0f) },
              { { 0.3, set (Index::VUmode, 1.0f) }, { 0.5, set (Index::Overshoot, 7.5f) }, { 0.7, set (Index::VUmode, 2.0f) } } },

            // peak meters
            { "Din_Dc_Block1", 48000.0, 1, false, false, 0.12, dc (0.3, -0.2), { meterType (1), set (Index::ReadoutHoldTime, 0.1f) }, {} },
            { "Din_BurstAndFallBack_96k", 96000.0, 512, true, false, 1.0, burst (0.5, 1000.0, 0.2, 0.6),
              { meterType (1), set (Index::VUholdTime, 0.1f), set (Index::RiseDIN, 0.0f), set (Index::FallDIN, 200.0f) }, {} },
            { "Bbc_Noise_192k_Block8192", 192000.0, 8192, false, false, 0.6, noise (0.4, 1),
              { meterType (2), set (Index::CalBBC, -24.0f) }, {} },
            { "Ebu_LevelSteps_88k", 88200.0, 512, true, false, 0.8, steps (1000.0, { -60.0, -18.0, 3.0, -40.0, 10.0 }, 0.15),
              { meterType (3), set (Index::FallEBU, 3600.0f) }, {} },
            { "Nordic_Sine_176k", 176400.0, 512, false, false, 0.5, sine (0.3, 0.05, 60.0),
              { meterType (4), set (Index::RiseNordic, 300.0f), set (Index::CalNordic, 0.0f) }, {} },
            { "Ppm_CalibrationAndTimesChange_48k", 48000.0, 512, true, false, 0.8, noise (0.25, 2),
              { meterType (2) },
              { { 0.2, set (Index::CalBBC, -10.0f) }, { 0.4, set (Index::FallBBC, 600.0f) }, { 0.6, set (Index::RiseBBC, 100.0f) } } },

            // RMS: compensations and weightings
            { "RmsFlat_NoCompensation_48k", 48000.0, 512, false, false, 1.0, sine (0.7, 0.35, 1000.0),
              { meterType (5), weighting (0), set (Index::RmsOffset, 0.0f) }, {} },
            { "RmsA_Aes17_Noise_44k", 44100.0, 512, true, false, 1.0, noise (0.5, 3),
              { meterType (5), weighting (1), set (Index::RmsOffset, 1.0f) }, {} },
            { "RmsB_K12_Steps_96k", 96000.0, 512, false, false, 1.0, steps (100.0, { -12.0, -30.0, 0.0 }, 0.25),
              { meterType (5), weighting (2), set (Index::RmsOffset, 2.0f), set (Index::RmsWindow, 150.0f) }, {} },
            { "RmsC_K14_Burst_192k", 192000.0, 8192, true, false, 0.8, burst (0.4, 5000.0, 0.3, 1.0),
              { meterType (5), weighting (3), set (Index::RmsOffset, 3.0f), set (Index::RmsWindow, 3000.0f) }, {} },
            { "RmsD_K20_Noise_88k", 88200.0, 512, false, false, 0.8, noise (0.1, 4),
              { meterType (5), weighting (4), set (Index::RmsOffset, 4.0f), set (Index::RMSanalog, 0.0f) }, {} },
            { "RmsK_Sine_Block7", 48000.0, 7, true, false, 0.3, sine (0.5, 0.5, 2000.0),
              { meterType (5), weighting (5), set (Index::RmsWindow, 150.0f) }, {} },
            { "Rms_WeightingWindowAndAnalogChanges_48k", 48000.0, 512, false, false, 1.4, noise (0.3, 5),
              { meterType (5), weighting (1), set (Index::RmsWindow, 300.0f) },
              { { 0.3, weighting (3) }, { 0.5, set (Index::RmsWindow, 301.0f) }, { 0.7, set (Index::RMSanalog, 0.0f) },
                { 0.9, weighting (9) }, { 1.1, set (Index::RmsOffset, 3.0f) }, { 1.2, weighting (5) } } },

            // views
            { "DualMidSide_Din_48k", 48000.0, 512, true, false, 0.5, sine (0.4, 0.1, 500.0), { meterType (1), duo (1) }, {} },
            { "DualUnknownDisplay_Vu_48k", 48000.0, 512, false, false, 0.3, dc (0.2, 0.3), { duo (5) }, {} },
            { "SingleMonoSum_Ebu_48k", 48000.0, 512, false, false, 0.5, sine (0.5, -0.4, 700.0), { meterType (3), single(), solo (0) }, {} },
            { "SingleStereo_Rms_44k", 44100.0, 512, true, false, 0.8, sine (0.05, 1.5, 1000.0),
              { meterType (5), weighting (1), single(), solo (1), set (Index::RmsOffset, 4.0f) }, {} },
            { "SingleMidSide_Nordic_48k", 48000.0, 512, false, false, 0.5, noise (0.6, 6), { meterType (4), single(), solo (2) }, {} },
            { "SingleUnknownDisplay_Din_48k", 48000.0, 512, true, false, 0.2, dc (0.5, 0.5), { meterType (1), single(), solo (3) }, {} },
            { "SingleForceMono_Bbc_48k", 48000.0, 512, false, false, 0.5, sine (0.3, 0.1, 250.0),
              { meterType (2), single(), solo (2), set (Index::ForceMono, 1.0f) }, {} },
            { "DisplayChanges_Din_Block7", 48000.0, 7, false, false, 0.4, noise (0.5, 7),
              { meterType (1) },
              { { 0.1, duo (1) }, { 0.2, single() }, { 0.25, solo (2) }, { 0.3, set (Index::ShowDualMeters, 1.0f) } } },

            // holds, latches, readouts and their requests
            { "TimedHolds_Reset_Din_48k", 48000.0, 512, true, false, 1.2, burst (1.2, 300.0, 0.05, 0.37),
              { meterType (1), set (Index::VUholdTime, 0.5f), set (Index::LEDclipHoldTime, 0.3f), set (Index::ReadoutHoldTime, 0.4f),
                set (Index::LEDclipLevel, -6.0f) },
              { { 0.2, resetHold() }, { 0.6, resetLed() }, { 0.8, resetReadouts() }, { 1.0, resetHold() } } },
            { "InfiniteHolds_Reset_Rms_48k", 48000.0, 512, false, false, 1.2, burst (1.1, 1000.0, 0.1, 0.5),
              { meterType (5), set (Index::VUholdTimeInf, 1.0f), set (Index::LEDclipHoldInf, 1.0f), set (Index::ReadoutHoldTimeInf, 1.0f) },
              { { 0.3, resetHold() }, { 0.7, resetLed() }, { 0.9, resetReadouts() } } },
            { "InfiniteHolds_SingleView_Vu_Block1", 48000.0, 1, true, false, 0.15, steps (1000.0, { -6.0, 2.0, -20.0 }, 0.03),
              { single(), solo (1), set (Index::VUholdTimeInf, 1.0f), set (Index::LEDclipHoldInf, 1.0f), set (Index::ReadoutHoldTimeInf, 1.0f) },
              { { 0.05, resetLed() }, { 0.08, resetReadouts() }, { 0.11, resetHold() } } },
            { "TimedHolds_SingleView_Rms_Block8192", 48000.0, 8192, false, false, 1.5, steps (50.0, { 0.0, -40.0 }, 0.2),
              { meterType (5), weighting (2), single(), solo (0), set (Index::VUholdTime, 0.2f), set (Index::LEDclipHoldTime, 0.1f),
                set (Index::ReadoutHoldTime, 0.3f), set (Index::LEDclipLevel, -3.0f) },
              { { 0.6, resetHold() }, { 0.6, resetReadouts() } } },
            { "HoldModeSwitches_Ebu_48k", 48000.0, 512, true, false, 1.0, noise (0.9, 8),
              { meterType (3), set (Index::VUholdTime, 0.1f), set (Index::LEDclipHoldTime, 0.1f), set (Index::ReadoutHoldTime, 0.1f) },
              { { 0.3, set (Index::VUholdTimeInf, 1.0f) }, { 0.4, set (Index::ReadoutHoldTimeInf, 1.0f) },
                { 0.5, set (Index::LEDclipHoldInf, 1.0f) }, { 0.7, set (Index::VUholdTimeInf, 0.0f) },
                { 0.8, set (Index::ReadoutHoldTimeInf, 0.0f) }, { 0.9, set (Index::LEDclipHoldInf, 0.0f) } } },

            // meter-type changes, non-finite input, a new sample rate
            { "MeterTypeChanges_48k", 48000.0, 512, false, false, 1.2, sine (0.3, 0.2, 1000.0),
              { meterType (1) },
              { { 0.2, meterType (3) }, { 0.4, meterType (5) }, { 0.6, meterType (0) }, { 0.8, meterType (2) }, { 1.0, meterType (4) } } },
            { "MeterTypeChanges_Block1", 48000.0, 1, true, false, 0.05, noise (0.3, 9),
              { meterType (0) }, { { 0.01, meterType (5) }, { 0.02, meterType (4) }, { 0.03, meterType (1) } } },
            { "NonFiniteBlock_Din_48k", 48000.0, 512, false, false, 0.8, nonFiniteSpan (sine (0.3, 0.3, 1000.0), 0.3, 0.3 + 1024.0 / 48000.0),
              { meterType (1) }, {} },
            { "NonFiniteBlock_RmsA_Block7", 48000.0, 7, true, false, 0.4, nonFiniteSpan (noise (0.5, 10), 0.1, 0.12), { meterType (5), weighting (1) }, {} },
            { "NonFiniteBlock_VuDaxo1_44k", 44100.0, 512, true, false, 0.8, nonFiniteSpan (burst (0.5, 100.0, 0.2, 0.4), 0.25, 0.27),
              { set (Index::VUmode, 0.0f) }, {} },
            { "NewSampleRate_Rms_44kTo96k", 44100.0, 512, false, false, 1.0, sine (0.5, 0.25, 1000.0),
              { meterType (5), weighting (1) }, { { 0.5, prepareAt (96000.0, 512) } } },

            // mono input
            { "Mono_Din_48k", 48000.0, 512, true, true, 0.5, burst (0.8, 1000.0, 0.2, 0.4), { meterType (1) }, {} },
            { "Mono_RmsSingleStereo_48k", 48000.0, 512, false, true, 0.8, sine (0.5, 0.0, 997.0),
              { meterType (5), solo (1), set (Index::ReadoutHoldTimeInf, 1.0f) }, {} },
            { "Mono_VuTimedReadouts_Block7", 48000.0, 7, false, true, 0.3, steps (400.0, { -10.0, -3.0 }, 0.05),
              { solo (1), set (Index::ReadoutHoldTime, 0.1f), set (Index::VUholdTime, 0.1f) }, {} },
        };

        return cases;
    }

    //==============================================================================
    /** The published meter outputs after one block. */
    struct Record
    {
        // Seven outputs for each of two channels; the order of levels and flags must match
        // levelName, flagName, Record::of and the file's columns, or values get compared against
        // the wrong outputs.
        static constexpr int numLevels = 14;
        static constexpr int numFlags = 6;

        int block = 0;
        double levels[numLevels] = {};
        int flags[numFlags] = {};   // clip flags, RMS scale offset, the three requests

        static const char* levelName (int i)
        {
            static const char* names[numLevels] = { "needlePosition[0]", "needlePosition[1]", "needleReadoutLevel[0]",
                "needleReadoutLevel[1]", "holdNeedlePosition[0]", "holdNeedlePosition[1]", "peakHoldLevel[0]",
                "peakHoldLevel[1]", "ledLevel[0]", "ledLevel[1]", "peakLevel[0]", "peakLevel[1]",
                "peakReadoutLevel[0]", "peakReadoutLevel[1]" };
            return names[i];
        }

        static const char* flagName (int i)
        {
            static const char* names[numFlags] = { "clipFlag[0]", "clipFlag[1]", "rmsScaleOffsetDb",
                                                   "resetHoldRequest", "resetLedRequest", "resetReadoutsRequest" };
            return names[i];
        }

        // Copies the processor's current outputs; the flags are stored as int, so booleans record
        // as 0 or 1.
        static Record of (const Processor& p, int block)
        {
            Record r;
            r.block = block;
            const double levels[numLevels] = { p.needlePosition[0], p.needlePosition[1], p.needleReadoutLevel[0],
                p.needleReadoutLevel[1], p.holdNeedlePosition[0], p.holdNeedlePosition[1], p.peakHoldLevel[0],
                p.peakHoldLevel[1], p.ledLevel[0], p.ledLevel[1], p.peakLevel[0], p.peakLevel[1],
                p.peakReadoutLevel[0], p.peakReadoutLevel[1] };
            const int flags[numFlags] = { p.clipFlag[0], p.clipFlag[1], p.rmsScaleOffsetDb, p.resetHoldRequest,
                                          p.resetLedRequest, p.resetReadoutsRequest };
            std::copy (std::begin (levels), std::end (levels), r.levels);
            std::copy (std::begin (flags), std::end (flags), r.flags);
            return r;
        }
    };

    // Each run gets its own TempHome and a fresh Processor, so runs do not affect one another.
    template <typename SampleType>
    std::vector<Record> runWith (const RecordedCase& c)
    {
        TempHome home;
        Processor p;

        // The layout is set before prepareToPlay, so preparation sees the mono buses.
        if (c.mono)
        {
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (juce::AudioChannelSet::mono());
            layout.outputBuses.add (juce::AudioChannelSet::mono());
            p.setBusesLayout (layout);
        }

        p.setRateAndBufferSizeDetails (c.rate, c.blockSize);
        p.prepareToPlay (c.rate, c.blockSize);

        for (const auto& action : c.setup)
            action (p);

        const int total = (int) std::lround (c.seconds * c.rate);
        // Blocks round up: 14400 samples at block size 512 give 28.125, so 29 blocks with a last
        // one of 64 samples; stride is then max(1, 29 / 8) = 3.
        const int numBlocks = (total + c.blockSize - 1) / c.blockSize;
        const int stride = std::max (1, numBlocks / 8);

        // a change lands before the first block starting at or after its time; the blocks around it are recorded
        std::multimap<int, const Action*> changesByBlock;

        for (const auto& change : c.changes)
        {
            // The change's sample is rounded up, then its block is rounded up. For example, 0.3 s
            // at 96 kHz is sample 28800, and 28800 / 512 = 56.25 gives block 57, the first to
            // start at or after it. A change at 0 s runs before block 0, and one past the end of
            // the run never runs.
            const int sample = (int) std::ceil (change.seconds * c.rate);
            changesByBlock.emplace ((sample + c.blockSize - 1) / c.blockSize, &change.action);
        }

        // One channel for a mono case, otherwise the processor's default input width.
        const int channels = p.getTotalNumInputChannels();
        // Allocated for a full block; setSize below shrinks it for a short last block without
        // reallocating, since avoidReallocating is true.
        juce::AudioBuffer<SampleType> buffer (channels, c.blockSize);
        juce::MidiBuffer midi;
        std::vector<Record> records;
        // Refreshed after every change, so a prepareAt action moves wave timing to the new rate;
        // total and numBlocks stay as counted at the case's first rate, and sample indices keep
        // counting on.
        double rate = c.rate;

        for (int b = 0; b < numBlocks; ++b)
        {
            // Applies every action scheduled for this block, in the order the case lists them.
            const auto [first, last] = changesByBlock.equal_range (b);

            for (auto it = first; it != last; ++it)
            {
                (*it->second) (p);
                rate = p.getSampleRate();
            }

            const int start = b * c.blockSize;
            const int n = std::min (c.blockSize, total - start);
            buffer.setSize (channels, n, false, false, true);

            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (ch, i, (SampleType) c.wave (start + i, ch, rate));

            p.processBlock (buffer, midi);

            // The block where a change ran and the block after it are both recorded, e.g. blocks
            // 57 and 58 for a change placed at 57.
            const bool aroundChange = changesByBlock.count (b) > 0 || changesByBlock.count (b - 1) > 0;

            // With 29 blocks and stride 3 this records blocks 0, 2, 5, 8, …, 26 and the last block
            // 28, plus any blocks around a change.
            if (b == 0 || b == numBlocks - 1 || (b + 1) % stride == 0 || aroundChange)
                records.push_back (Record::of (p, b));
        }

        return records;
    }

    std::vector<Record> run (const RecordedCase& c)
    {
        return c.doublePrecision ? runWith<double> (c) : runWith<float> (c);
    }

    //==============================================================================
    const char* recordingPath()  { return DAXO_SOURCE_DIR "/tests/processor/RecordedMeterOutputs.txt"; }

    /** The recording by case name. Lines: name, block, the levels, then the flags. */
    const std::map<std::string, std::vector<Record>>& recording()
    {
        // Parsed once on first use; a missing or unreadable file leaves the map empty, so every
        // case then fails at the lookup with its name.
        static const auto byName = []
        {
            std::map<std::string, std::vector<Record>> result;
            std::ifstream in (recordingPath());
            std::string line;

            while (std::getline (in, line))
            {
                // Blank lines and the # header written by DISABLED_Record are skipped.
                if (line.empty() || line[0] == '#')
                    continue;

                std::istringstream fields (line);
                std::string name;
                Record r;
                fields >> name >> r.block;

                for (auto& v : r.levels)
                {
                    std::string text;
                    fields >> text;
                    // strtod accepts the nan and inf spellings that %g can write, so non-finite
                    // levels read back from the file.
                    v = std::strtod (text.c_str(), nullptr);
                }

                for (auto& f : r.flags)
                    fields >> f;

                // Records collect per name in file order, the order the test compares them in.
                result[name].push_back (r);
            }

            return result;
        }();

        return byName;
    }
}

//==============================================================================
class RecordedMeterOutputs : public testing::TestWithParam<RecordedCase> {};

TEST_P (RecordedMeterOutputs, EveryPublishedOutputMatchesTheRecording)
{
    const auto& c = GetParam();
    const auto found = recording().find (c.name);
    ASSERT_NE (found, recording().end()) << "no recording of " << c.name << " in " << recordingPath();

    const auto& expected = found->second;
    const auto actual = run (c);
    // Same checkpoint count first; then each block index must match before values are compared, so
    // a shifted checkpoint stops the case instead of flooding mismatches.
    ASSERT_EQ (actual.size(), expected.size());

    for (size_t k = 0; k < actual.size(); ++k)
    {
        ASSERT_EQ (actual[k].block, expected[k].block);

        // Absolute tolerance 1e-9; the 13 significant digits written by DISABLED_Record keep
        // rounding below it for values under about 1000 in magnitude.
        for (int i = 0; i < Record::numLevels; ++i)
            EXPECT_NEAR (actual[k].levels[i], expected[k].levels[i], 1e-9)
                << Record::levelName (i) << " after block " << actual[k].block;

        for (int i = 0; i < Record::numFlags; ++i)
            EXPECT_EQ (actual[k].flags[i], expected[k].flags[i]) << Record::flagName (i) << " after block " << actual[k].block;
    }
}

// Each instance is named by its case name.
INSTANTIATE_TEST_SUITE_P (Cases, RecordedMeterOutputs, testing::ValuesIn (recordedCases()),
                          [] (const testing::TestParamInfo<RecordedCase>& caseInfo) { return std::string (caseInfo.param.name); });

// Overwrites the recording in the source tree from the same run() the comparison uses.
TEST (RecordedMeterOutputs, DISABLED_Record)
{
    std::ofstream out (recordingPath());
    out << "# Published meter outputs at checkpoints of the cases of RecordedMeterOutputsTest.cpp:\n"
           "# case block needlePosition[2] needleReadoutLevel[2] holdNeedlePosition[2] peakHoldLevel[2] ledLevel[2]\n"
           "# peakLevel[2] peakReadoutLevel[2] clipFlag[2] rmsScaleOffsetDb resetHold resetLed resetReadouts\n";
    // Enough for any %.13g double: a sign, 13 digits, a point and an exponent come to about 21
    // characters.
    char text[32];

    for (const auto& c : recordedCases())
    {
        for (const auto& r : run (c))
        {
            out << c.name << ' ' << r.block;

            for (double v : r.levels)
            {
                std::snprintf (text, sizeof (text), "%.13g", v);
                out << ' ' << text;
            }

            for (int f : r.flags)
                out << ' ' << f;

            out << '\n';
        }
    }

    // Fails if any write to the file went wrong.
    ASSERT_TRUE (out.good());
}
