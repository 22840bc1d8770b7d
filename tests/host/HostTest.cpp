// Loads the built VST 2.4 plug-in through JUCE's hosting code and checks it from outside.

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <X11/Xlib.h>

#include "tests/support/DesktopAtoms.h"
#include "tests/support/HostChunk.h"
#include "tests/support/TempHome.h"
#include "tests/support/Watchdog.h"

namespace
{
    juce::String pluginPath;

    class HostTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            juce::OwnedArray<juce::PluginDescription> types;
            format.findAllTypesForFile (types, pluginPath);
            ASSERT_EQ (types.size(), 1) << "no plug-in found in " << pluginPath;
            description = *types[0];

            juce::String error;
            instance = format.createInstanceFromDescription (description, 48000.0, 256, error);
            ASSERT_NE (instance, nullptr) << error;
        }

        template <typename Sample>
        void expectBlockComesBackUnchanged()
        {
            instance->setProcessingPrecision (std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision
                                                                             : juce::AudioProcessor::singlePrecision);
            instance->prepareToPlay (48000.0, 256);

            juce::AudioBuffer<Sample> buffer (2, 256), original (2, 256);
            juce::Random random (42);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    original.setSample (ch, i, (Sample) (random.nextDouble() * 1.6 - 0.8));

            buffer.makeCopyOf (original);
            juce::MidiBuffer midi;
            instance->processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    ASSERT_EQ (buffer.getSample (ch, i), original.getSample (ch, i)) << "channel " << ch << " sample " << i;

            instance->releaseResources();
        }

        juce::VSTPluginFormat format;
        juce::PluginDescription description;
        std::unique_ptr<juce::AudioPluginInstance> instance;
    };
}

TEST_F (HostTest, AnnouncesItsIdentity)
{
    EXPECT_EQ (description.name, "DAXOvelmar");             // hosts that list files show this
    EXPECT_EQ (juce::File (pluginPath).getFileName(), "DAXOvelmar.so");
    EXPECT_EQ (description.descriptiveName, "DAXOvelmar");  // the effect name; `name` is the file name
    EXPECT_EQ (description.manufacturerName, "Morvandel");
    EXPECT_EQ (description.uniqueId, (int) juce::ByteOrder::bigEndianInt ("DAXQ"));
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (instance->getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);
    EXPECT_TRUE (instance->supportsDoublePrecisionProcessing());
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_TRUE (instance->hasEditor());
}

TEST_F (HostTest, OneProgramNamedDefault)
{
    EXPECT_EQ (instance->getNumPrograms(), 1);
    EXPECT_EQ (instance->getProgramName (0), "Default");
}

TEST_F (HostTest, TwentyThreeParametersWithNamesAndTexts)
{
    const char* names[] = { "TrimL", "TrimR", "TrimMid", "TrimSide", "Link", "Monitor", "PolarityL", "PolarityR",
                            "MuteL", "MuteR", "FilterOn", "FilterHPFtype", "FilterHPF", "FilterLPFtype", "FilterLPF",
                            "DynEqOn", "DynEqListen", "DynEqType", "DynEqFreq", "DynEqDepth", "MonoMakerOn",
                            "MonoMakerFreq", "MonoMakerAmountPct" };

    const auto& params = instance->getParameters();
    ASSERT_EQ (params.size(), 23);

    for (int i = 0; i < 23; ++i)
        EXPECT_EQ (params[i]->getName (64), names[i]) << i;

    struct TextCase { int index; const char* text; };
    const TextCase texts[] = { { 0, "0.0 dB" }, { 5, "LR" }, { 11, "6dB" }, { 12, "20 Hz" }, { 14, "20000 Hz" },
                               { 17, "BPF narrow" }, { 18, "2400 Hz" }, { 19, "0 %" }, { 21, "80 Hz" } };

    for (const auto& t : texts)
        EXPECT_EQ (params[t.index]->getCurrentValueAsText().trim(), t.text) << names[t.index];
}

TEST_F (HostTest, FloatBlockComesBackUnchanged)   { expectBlockComesBackUnchanged<float>(); }
TEST_F (HostTest, DoubleBlockComesBackUnchanged)  { expectBlockComesBackUnchanged<double>(); }

TEST_F (HostTest, StateChunkSurvivesARoundTrip)
{
    auto& params = instance->getParameters();
    params[0]->setValueNotifyingHost (0.75f);
    params[5]->setValueNotifyingHost (1.0f);

    juce::MemoryBlock first;
    instance->getStateInformation (first);
    ASSERT_GT (first.getSize(), 8u);

    params[0]->setValueNotifyingHost (0.5f);
    params[5]->setValueNotifyingHost (0.0f);
    instance->setStateInformation (first.getData(), (int) first.getSize());

    EXPECT_FLOAT_EQ (params[0]->getValue(), 0.75f);
    EXPECT_FLOAT_EQ (params[5]->getValue(), 1.0f);

    juce::MemoryBlock second;
    instance->getStateInformation (second);
    EXPECT_EQ (first, second);
}

namespace
{
    /** True when an X window has a direct child of the given size. */
    bool hasChildOfSize (::Display* display, ::Window parent, int width, int height)
    {
        ::Window root = 0, parentOfParent = 0, * children = nullptr;
        unsigned int count = 0;

        if (XQueryTree (display, parent, &root, &parentOfParent, &children, &count) == 0)
            return false;

        auto found = false;

        for (unsigned int i = 0; i < count && ! found; ++i)
        {
            XWindowAttributes attributes {};
            found = XGetWindowAttributes (display, children[i], &attributes) != 0
                 && attributes.width == width && attributes.height == height;
        }

        if (children != nullptr)
            XFree (children);

        return found;
    }

    /** Lets the host's event loop run (it sends the plug-in's idle calls) until a condition holds. */
    bool runUntil (const std::function<bool()>& condition)
    {
        for (int i = 0; i < 150; ++i)
        {
            if (condition())
                return true;

            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }

        return condition();
    }
}

TEST_F (HostTest, OpensItsWindowInTheHostsWindowAndClosesIt)
{
    std::unique_ptr<juce::AudioProcessorEditor> window (instance->createEditorIfNeeded());
    ASSERT_NE (window, nullptr);

    // The size the plug-in reports: GUI size 3, dual view with panel and instance label.
    const int width = 708, height = 504 + 22;
    EXPECT_EQ (window->getWidth(), width);
    EXPECT_EQ (window->getHeight(), height);

    window->addToDesktop (0);
    window->setVisible (true);

    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    const auto hostWindow = (::Window) (juce::pointer_sized_uint) window->getWindowHandle();

    // The plug-in puts its window into the host's and runs on the host's idle calls.
    EXPECT_TRUE (runUntil ([&] { return hasChildOfSize (display, hostWindow, width, height); }));

    window.reset();
    EXPECT_TRUE (runUntil ([&] { return instance->getActiveEditor() == nullptr; }));
    XCloseDisplay (display);
}

namespace
{
    /** The host's view of the plug-in's own notifications of one parameter: the threads they
        came on, and the gestures around them. */
    struct AutomationRecorder : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override
        {
            const std::lock_guard<std::mutex> hold (mutex);
            threads.push_back (std::this_thread::get_id());
        }

        void parameterGestureChanged (int, bool starting) override  { ++(starting ? begins : ends); }

        std::vector<std::thread::id> taken()
        {
            const std::lock_guard<std::mutex> hold (mutex);
            return std::exchange (threads, {});
        }

        std::mutex mutex;
        std::vector<std::thread::id> threads;
        std::atomic<int> begins { 0 }, ends { 0 };
    };

    /** Processes blocks of quiet noise on a thread of its own, as a host's audio thread does. */
    class AudioThread
    {
    public:
        explicit AudioThread (juce::AudioPluginInstance& p) : plugin (p)
        {
            thread = std::thread ([this]
            {
                juce::AudioBuffer<float> buffer (2, 256);
                juce::MidiBuffer midi;
                juce::Random random (1);

                while (! stop)
                {
                    for (int ch = 0; ch < 2; ++ch)
                        for (int i = 0; i < 256; ++i)
                            buffer.setSample (ch, i, random.nextFloat() * 0.1f);

                    plugin.processBlock (buffer, midi);
                    ++blocks;
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));
                }
            });
        }

        ~AudioThread()
        {
            stop = true;
            thread.join();
        }

        std::thread::id id() const  { return thread.get_id(); }

        std::atomic<int> blocks { 0 };

    private:
        juce::AudioPluginInstance& plugin;
        std::atomic<bool> stop { false };
        std::thread thread;
    };

    /** The plug-in's own chunk, as a host saving a project asks for it (effGetChunk). */
    juce::MemoryBlock pluginChunk (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock chunk;
        juce::VSTPluginFormat::getChunkData (&plugin, chunk, false);
        return chunk;
    }

    /** Hands a chunk back to the plug-in as it is (effSetChunk), as a host loading a project does. */
    void restoreChunk (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& chunk)
    {
        juce::VSTPluginFormat::setChunkData (&plugin, chunk.getData(), (int) chunk.getSize(), false);
    }

    /** Waits in real time: with no window open the plug-in runs its messages on its own thread. */
    bool waitUntil (const std::function<bool()>& condition, int milliseconds = 5000)
    {
        for (int waited = 0; waited < milliseconds; waited += 10)
        {
            if (condition())
                return true;

            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }

        return condition();
    }

    /** The plug-in's window inside a host window on the desktop, running on the host's idle calls. */
    struct OpenWindow
    {
        explicit OpenWindow (juce::AudioPluginInstance& plugin) : window (plugin.createEditorIfNeeded())
        {
            if (window != nullptr)
            {
                window->addToDesktop (0);
                window->setVisible (true);
                juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
            }
        }

        ~OpenWindow()
        {
            window.reset();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        }

        std::unique_ptr<juce::AudioProcessorEditor> window;
    };
}

TEST_F (HostTest, LinkedRightTrimFollowsOnceFromTheMessageThreadWithTheWindowClosedOrOpen)
{
    auto& params = instance->getParameters();
    auto* trimL = params[0];
    auto* trimR = params[1];
    auto* link = params[4];

    AutomationRecorder host;
    trimR->addListener (&host);
    instance->prepareToPlay (48000.0, 256);
    link->setValue (1.0f);

    {
        AudioThread audio (*instance);
        ASSERT_TRUE (waitUntil ([&] { return audio.blocks > 10; }));

        auto expectFollowsOnce = [&] (float left, const std::function<bool (const std::function<bool()>&)>& wait,
                                      const std::function<void()>& linger)
        {
            host.taken();
            host.begins = host.ends = 0;
            trimL->setValue (left);

            EXPECT_TRUE (wait ([&] { return trimR->getValue() == trimL->getValue(); })) << "TrimR never followed";
            linger();   // time for a second notification, which must not come

            const auto threads = host.taken();
            EXPECT_EQ (threads.size(), 1u) << "the host was not told exactly once";
            EXPECT_EQ (host.begins.load(), 1);
            EXPECT_EQ (host.ends.load(), 1);

            for (const auto& thread : threads)
                EXPECT_NE (thread, audio.id()) << "the host was told from the audio thread";

            return threads.empty() ? std::thread::id() : threads.front();
        };

        // Closed: JUCE's wrapper runs the plug-in's messages, and so its timers, on a thread of its own.
        expectFollowsOnce (0.75f, [] (const std::function<bool()>& c) { return waitUntil (c); },
                           [] { std::this_thread::sleep_for (std::chrono::milliseconds (300)); });

        // Open: they run on the host's idle calls, on the host's message thread.
        OpenWindow open (*instance);
        ASSERT_NE (open.window, nullptr);
        const auto from = expectFollowsOnce (0.25f, runUntil,
                                             [] { juce::MessageManager::getInstance()->runDispatchLoopUntil (300); });
        EXPECT_EQ (from, std::this_thread::get_id());
    }

    trimR->removeListener (&host);
    instance->releaseResources();
}

TEST_F (HostTest, ChunkRequestFromAWorkerThreadWithTheWindowOpenReturns)
{
    instance->prepareToPlay (48000.0, 256);
    OpenWindow open (*instance);
    ASSERT_NE (open.window, nullptr);

    // Hosts built on JUCE's hosting code serialise their calls into the plug-in under one lock:
    // a chunk call that waited for the message thread would wait for the host's idle call, which
    // waits for that lock.
    const Watchdog watchdog ("a chunk request from a worker thread with the window open", std::chrono::seconds (30));
    juce::MemoryBlock chunk;
    std::atomic<bool> done { false };

    std::thread worker ([&]
    {
        chunk = pluginChunk (*instance);
        restoreChunk (*instance, chunk);
        done = true;
    });

    EXPECT_TRUE (runUntil ([&] { return done.load(); }));
    worker.join();
    EXPECT_GT (chunk.getSize(), 8u);
    instance->releaseResources();
}

namespace
{
    /** The host parameters that are switches (a VST 2.4 host is not told which). */
    const juce::StringArray switches { "Link", "PolarityL", "PolarityR", "MuteL", "MuteR", "FilterOn",
                                       "DynEqOn", "DynEqListen", "MonoMakerOn" };
}

TEST_F (HostTest, EveryParameterReadsTheRestoredChunkAfterRawHostWrites)
{
    // As a validator checks state restoration: the host writes raw values, restores a saved
    // chunk and reads every parameter back through the plug-in's interface.
    auto& params = instance->getParameters();
    ASSERT_EQ (params.size(), 23);
    juce::Random random (28);

    // The saved state: switches alternately on and off, the rest anywhere, the trims equal so
    // that the link, on here, has nothing to write after the restore.
    int switchNumber = 0;

    for (auto* p : params)
    {
        const auto name = p->getName (64);

        if (switches.contains (name))
            p->setValue (switchNumber++ % 2 == 0 ? 1.0f : 0.0f);
        else
            p->setValue (random.nextFloat());
    }

    params[1]->setValue (params[0]->getValue());   // TrimR as TrimL

    std::vector<float> saved;
    for (auto* p : params)
        saved.push_back (p->getValue());

    const auto chunk = pluginChunk (*instance);

    // Raw writes: a switch saved on gets a value that already reads as on, one saved off a value
    // that already reads as off, some of them at or just below one half.
    switchNumber = 0;

    for (size_t i = 0; i < saved.size(); ++i)
    {
        auto* p = params[(int) i];

        if (switches.contains (p->getName (64)))
        {
            const auto k = switchNumber++;
            const auto on = saved[i] == 1.0f;
            p->setValue (on ? (k % 4 == 0 ? 0.61f : 0.5f) : (k % 4 == 1 ? 0.31f : std::nextafter (0.5f, 0.0f)));
        }
        else
        {
            p->setValue (random.nextFloat());
        }
    }

    restoreChunk (*instance, chunk);

    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ (params[(int) i]->getValue(), saved[i]) << params[(int) i]->getName (64);
}

namespace
{
    /** A run time in seconds from the environment, for longer runs by hand. */
    int secondsFromEnvironment (const char* name, int fallback, int minimum)
    {
        const auto text = juce::SystemStats::getEnvironmentVariable (name, juce::String (fallback));
        return juce::jlimit (minimum, 3600, text.getIntValue());
    }

    int validatorSeconds()  { return secondsFromEnvironment ("DAXO_VALIDATOR_SECONDS", 4, 2); }
}

TEST_F (HostTest, EveryReadAfterARestoreIsTheStateWithTheLinkOn)
{
    // A validator's state-restoration check at its strictest, in random order, with "Link" on:
    // on a worker thread, note a parameter, write a random raw value to it, restore the saved
    // chunk and read every parameter back; again and again, while the message thread runs as
    // hosts run it (the plug-in's own with the window closed, the host's idle calls with it open).
    const auto seed = juce::Time::currentTimeMillis();
    std::printf ("validator seed %lld, %d s\n", (long long) seed, validatorSeconds());
    auto& params = instance->getParameters();
    ASSERT_EQ (params.size(), 23);
    juce::Random random (seed);

    for (auto* p : params)
        p->setValue (switches.contains (p->getName (64)) ? (random.nextBool() ? 1.0f : 0.0f) : random.nextFloat());

    params[4]->setValue (1.0f);   // "Link"
    std::vector<float> state;
    for (auto* p : params)
        state.push_back (p->getValue());

    ASSERT_EQ (state[1], state[0]) << "TrimR does not follow TrimL";
    const auto chunk = pluginChunk (*instance);
    instance->prepareToPlay (48000.0, 256);

    const auto runFor = [&] (double seconds)
    {
        std::atomic<bool> stop { false };
        std::atomic<int> loads { 0 }, differences { 0 };
        juce::String firstDifference;
        Watchdog watchdog ("the validator loop", std::chrono::seconds (30));

        std::thread worker ([&]
        {
            juce::Random workerRandom (seed + (juce::int64) (seconds * 1000.0));

            while (! stop)
            {
                auto* p = params[workerRandom.nextInt (params.size())];
                juce::ignoreUnused (p->getValue());   // a validator notes the value first
                p->setValue (workerRandom.nextFloat());
                restoreChunk (*instance, chunk);

                for (int k = 0; k < params.size(); ++k)
                {
                    const auto read = params[k]->getValue();

                    if (read != state[(size_t) k] && differences++ == 0)
                        firstDifference << "restore " << loads.load() << ": " << params[k]->getName (64) << " reads "
                                        << read << ", the state holds " << state[(size_t) k];
                }

                ++loads;
                watchdog.feed();
            }
        });

        const auto end = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;

        while (juce::Time::getMillisecondCounterHiRes() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

        stop = true;
        worker.join();
        std::printf ("%d restores\n", loads.load());
        EXPECT_GT (loads.load(), 100);
        EXPECT_EQ (differences.load(), 0) << firstDifference;
    };

    runFor (validatorSeconds() / 2.0);

    {
        OpenWindow open (*instance);
        ASSERT_NE (open.window, nullptr);
        runFor (validatorSeconds() / 2.0);
    }

    instance->releaseResources();
}

//==============================================================================
namespace
{
    /** The kinds of input of the stress run: what hosts and upstream plug-ins hand over. */
    enum class Input { silence, fullScaleSine, dc, noiseAboveFullScale, denormals, numKinds };

    /** Longest block time per block size (sizes grouped by powers of two), for information. */
    struct BlockTimes
    {
        void add (int numSamples, double seconds)
        {
            auto& longest = longestByOctave[(size_t) juce::jlimit (0, 12, (int) std::floor (std::log2 ((double) numSamples)))];
            longest = std::max (longest, seconds);
        }

        void print() const
        {
            std::printf ("longest block time by block size:\n");

            for (size_t octave = 0; octave < longestByOctave.size(); ++octave)
                if (longestByOctave[octave] > 0.0)
                    std::printf ("  %4d..%4d samples: %8.3f ms\n", 1 << octave, std::min ((2 << octave) - 1, 4096),
                                 longestByOctave[octave] * 1000.0);
        }

        std::array<double, 13> longestByOctave {};
    };

    /** Runs blocks of random size and input through the plug-in as fast as it can; every block
        whose input is finite must come out finite. */
    template <typename Sample>
    void processRandomBlocks (juce::AudioPluginInstance& plugin, juce::Random& random, int numBlocks,
                              BlockTimes& times, std::atomic<int>& processed, std::atomic<int>& nonFiniteBlocks,
                              Watchdog& watchdog)
    {
        constexpr int maxBlock = 4096;
        juce::AudioBuffer<Sample> buffer (2, maxBlock);
        juce::MidiBuffer midi;
        const Sample tiny = std::is_same_v<Sample, float> ? (Sample) 1.0e-39f : (Sample) 1.0e-310;

        for (int b = 0; b < numBlocks; ++b)
        {
            const int n = 1 + random.nextInt (maxBlock);
            buffer.setSize (2, n, false, false, true);
            const auto kind = (Input) random.nextInt ((int) Input::numKinds);
            const double frequency = 20.0 + random.nextDouble() * 20000.0;
            const double dc = random.nextDouble() * 2.0 - 1.0;

            for (int ch = 0; ch < 2; ++ch)
            {
                for (int i = 0; i < n; ++i)
                {
                    double x = 0.0;

                    switch (kind)
                    {
                        case Input::fullScaleSine:       x = std::sin (juce::MathConstants<double>::twoPi * frequency * i / 48000.0); break;
                        case Input::dc:                  x = dc; break;
                        case Input::noiseAboveFullScale: x = random.nextDouble() * 8.0 - 4.0; break;
                        case Input::denormals:           x = (double) (random.nextBool() ? tiny : -tiny); break;
                        case Input::silence:
                        case Input::numKinds:            break;
                    }

                    buffer.setSample (ch, i, (Sample) x);
                }
            }

            // now and then a bad sample or three from upstream
            const bool clean = random.nextInt (20) != 0;

            if (! clean)
            {
                const double bad[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity() };

                for (int k = random.nextInt (3); k >= 0; --k)
                    buffer.setSample (random.nextInt (2), random.nextInt (n), (Sample) bad[random.nextInt (3)]);
            }

            const auto start = juce::Time::getHighResolutionTicks();
            plugin.processBlock (buffer, midi);
            times.add (n, juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - start));
            watchdog.feed();
            ++processed;

            if (clean)
            {
                bool finite = true;

                for (int ch = 0; ch < 2 && finite; ++ch)
                    for (int i = 0; i < n && finite; ++i)
                        finite = std::isfinite ((double) buffer.getSample (ch, i));

                if (! finite)
                    ++nonFiniteBlocks;
            }
        }
    }

    int stressSeconds()  { return secondsFromEnvironment ("DAXO_STRESS_SECONDS", 20, 1); }
}

TEST_F (HostTest, HoldsUpUnderADemandingHost)
{
    const auto seed = juce::Time::currentTimeMillis();
    std::printf ("stress seed %lld, %d s\n", (long long) seed, stressSeconds());
    const auto end = juce::Time::getMillisecondCounterHiRes() + stressSeconds() * 1000.0;
    auto running = [end] { return juce::Time::getMillisecondCounterHiRes() < end; };

    Watchdog audioWatchdog ("the stress run's audio thread", std::chrono::seconds (30)),
             parameterWatchdog ("the stress run's parameter thread", std::chrono::seconds (30)),
             messageWatchdog ("the stress run's message thread", std::chrono::seconds (30));
    std::atomic<bool> stop { false };
    std::atomic<int> nonFiniteBlocks { 0 }, blocks { 0 }, preparations { 0 }, parameterWrites { 0 }, chunkCalls { 0 },
                     windowOpenings { 0 };
    BlockTimes times;

    instance->setProcessingPrecision (juce::AudioProcessor::singlePrecision);
    instance->prepareToPlay (48000.0, 4096);

    std::thread audio ([&]
    {
        juce::Random random (seed);
        const double rates[] = { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 };

        while (! stop)
        {
            const bool useDouble = random.nextBool();

            if (useDouble)
                processRandomBlocks<double> (*instance, random, 1 + random.nextInt (200), times, blocks, nonFiniteBlocks, audioWatchdog);
            else
                processRandomBlocks<float> (*instance, random, 1 + random.nextInt (200), times, blocks, nonFiniteBlocks, audioWatchdog);

            ++preparations;

            // a new rate and precision, the way hosts switch them: release, then prepare again
            instance->releaseResources();
            instance->setProcessingPrecision (random.nextBool() ? juce::AudioProcessor::doublePrecision
                                                                : juce::AudioProcessor::singlePrecision);
            instance->prepareToPlay (rates[random.nextInt (6)], 4096);
        }
    });

    std::thread parameters ([&]
    {
        juce::Random random (seed + 1);
        auto& params = instance->getParameters();

        while (! stop)
        {
            params[random.nextInt (params.size())]->setValue (random.nextFloat());
            parameterWatchdog.feed();

            if (++parameterWrites % 64 == 0)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    });

    // The message thread: saved and mutated chunks, and the window opening and closing.
    juce::Random random (seed + 2);
    std::vector<juce::MemoryBlock> saved { pluginChunk (*instance) };
    std::unique_ptr<OpenWindow> window;

    while (running())
    {
        switch (random.nextInt (4))
        {
            case 0:
                saved.push_back (pluginChunk (*instance));
                break;
            case 1:
                restoreChunk (*instance, saved[(size_t) random.nextInt ((int) saved.size())]);
                break;
            case 2:
            {
                // bytes changed after the chunk's header: values and text that no plug-in wrote
                auto chunk = saved[(size_t) random.nextInt ((int) saved.size())];
                auto* bytes = static_cast<char*> (chunk.getData());

                for (int k = random.nextInt (8); k >= 0 && chunk.getSize() > 8; --k)
                    bytes[8 + random.nextInt ((int) chunk.getSize() - 8)] = (char) random.nextInt (256);

                restoreChunk (*instance, chunk);
                break;
            }
            default:
                if (window == nullptr)
                {
                    window = std::make_unique<OpenWindow> (*instance);
                    ++windowOpenings;
                }
                else
                {
                    window.reset();
                }
                break;
        }

        ++chunkCalls;
        messageWatchdog.feed();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    window.reset();
    stop = true;
    audio.join();
    parameters.join();

    std::printf ("%d blocks at %d rates and precisions, %d parameter writes, %d chunk calls and window changes, "
                 "%d window openings\n", blocks.load(), preparations.load(), parameterWrites.load(), chunkCalls.load(),
                 windowOpenings.load());
    times.print();

    EXPECT_EQ (nonFiniteBlocks.load(), 0) << "blocks with finite input came out non-finite";

    const auto first = pluginChunk (*instance);
    restoreChunk (*instance, first);
    const auto second = pluginChunk (*instance);
    EXPECT_GT (first.getSize(), 8u);
    EXPECT_EQ (first, second) << "the final chunk does not come back byte for byte";
    instance->releaseResources();
}

//==============================================================================
// Text on which JUCE's XML reader never returned (found by fuzzing the settings file). The
// host must get its answer at once, whether the text comes back as a chunk or waits as the
// settings file that the plug-in reads while the host creates it.

namespace
{
    const juce::String textThatHungTheHost =
        "<.xn><?\n\"\n\rA>\r\n<MorvandelDAXOvelmttVVVVVVVVVV&VVVVVVVVVViMon<r;gsan\n\"ste?> .>\n";

    /** Far above any real duration: a hang fails the run instead of stalling it. */
    constexpr std::chrono::seconds hangLimit { 20 };
}

TEST_F (HostTest, AChunkThatOnceHungTheHostIsRefusedAtOnce)
{
    instance->getParameters()[0]->setValueNotifyingHost (0.75f);
    juce::MemoryBlock before;
    ASSERT_TRUE (juce::VSTPluginFormat::getChunkData (instance.get(), before, false));

    // The chunk goes to the plug-in as it is (effSetChunk); setStateInformation would expect
    // it inside a bank file.
    const auto chunk = HostChunk::makeChunk (textThatHungTheHost);
    {
        const Watchdog watchdog ("effSetChunk with the text that hung the host", hangLimit);
        restoreChunk (*instance, chunk);
    }

    juce::MemoryBlock after;
    ASSERT_TRUE (juce::VSTPluginFormat::getChunkData (instance.get(), after, false));
    EXPECT_EQ (after, before);
}

TEST_F (HostTest, ASettingsFileThatOnceHungTheHostIsReadAtOnce)
{
    // In the temporary home, where the plug-in looks for it.
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("Morvandel").getChildFile ("DAXOvelmar").getChildFile ("settings.xml");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText (textThatHungTheHost, false, false, nullptr));   // no line-end translation

    std::unique_ptr<juce::AudioPluginInstance> another;
    juce::String error;
    {
        const Watchdog watchdog ("creating the plug-in with the text that hung the host as settings.xml", hangLimit);
        another = format.createInstanceFromDescription (description, 48000.0, 256, error);
    }

    EXPECT_NE (another, nullptr) << error;
    another.reset();
    EXPECT_TRUE (file.deleteFile());
}

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s <path of the VST .so>\n", argv[0]);
        return 2;
    }

    pluginPath = argv[1];
    TempHome home;                // the plug-in reads and writes its files in here, not in the user's home
    internWindowManagerAtoms();   // before JUCE opens its own display connection
    juce::ScopedJuceInitialiser_GUI juce;

    // Hosts install an X error handler of their own; Xlib's default one ends the process. JUCE's
    // hosting code may clear the plug-in's window just after the plug-in let it go, which the
    // server answers with BadWindow: report it and go on, as hosts do.
    XSetErrorHandler ([] (::Display*, XErrorEvent* error)
    {
        std::fprintf (stderr, "X error %d (request %d) reported and ignored\n", (int) error->error_code, (int) error->request_code);
        return 0;
    });

    return RUN_ALL_TESTS();
}
