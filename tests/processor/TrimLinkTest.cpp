// The link and state loads: whatever a follower was doing when a load came, every parameter reads
// the loaded state afterwards, and the right trim goes on following the left one.

#include <gtest/gtest.h>

#include "processor/Processor.h"
#include "processor/TrimLink.h"
#include "tests/support/ProcessorHarness.h"
#include "tests/support/TempHome.h"
#include "tests/support/Watchdog.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{
    // A host's write through JUCE's VST2 wrapper: the parameter's listeners, the link among them, are told.
    constexpr auto hostWrites = ProcessorHarness::hostWrites;

    std::vector<float> valuesOf (juce::AudioProcessor& processor)
    {
        std::vector<float> values;
        for (auto* p : processor.getParameters())
            values.push_back (p->getValue());
        return values;
    }

    juce::MemoryBlock chunkOf (juce::AudioProcessor& processor)
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    /** The values a parameter is told of, and a one-shot action at the start of its next gesture. */
    struct HostSide : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override  { told.push_back (value); }

        void parameterGestureChanged (int, bool starting) override
        {
            if (starting)
                if (auto action = std::exchange (onGestureStart, {}))
                    action();
        }

        std::vector<float> told;
        std::function<void()> onGestureStart;
    };

    class TrimLinkTest : public testing::Test
    {
    protected:
        TempHome home;
        Processor processor;
    };
}

// The message thread's step: it tells the host about a right trim the link set, and a load comes
// between its start and its end. The host's last word and every parameter must be the state's.
TEST_F (TrimLinkTest, ALoadWhileTheHostIsToldLeavesTheState)
{
    struct Way { const char* what; std::function<void (Processor&, const juce::MemoryBlock&, const juce::String&)> load; };
    const Way ways[] =
    {
        { "host chunk", [] (Processor& p, const juce::MemoryBlock& chunk, const juce::String&)
                        { p.setStateInformation (chunk.getData(), (int) chunk.getSize()); } },
        { "preset text", [] (Processor& p, const juce::MemoryBlock&, const juce::String& text) { p.loadStateXmlText (text); } },
    };

    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.what);
        hostWrites (*processor.link, 1.0f);
        hostWrites (*processor.trimL, 3.0f);
        const auto state = valuesOf (processor);
        const auto chunk = chunkOf (processor);
        const auto text = processor.createPresetDocumentText();

        HostSide host;
        processor.trimR->addListener (&host);
        hostWrites (*processor.trimL, 5.0f);   // the host moves the left trim; the right one follows
        EXPECT_EQ (processor.trimR->get(), 5.0f);

        host.onGestureStart = [&] { way.load (processor, chunk, text); };
        processor.trimLink->timerCallback();
        EXPECT_EQ (valuesOf (processor), state);

        processor.trimLink->timerCallback();
        processor.trimR->removeListener (&host);
        ASSERT_FALSE (host.told.empty());
        EXPECT_EQ (host.told.back(), processor.trimR->convertTo0to1 (processor.trimR->get()));
        EXPECT_EQ (valuesOf (processor), state);
    }
}

namespace
{
    /** A left trim that runs an action once, just after a follower has read it. */
    struct LeftTrimWithSeam : juce::AudioParameterFloat
    {
        LeftTrimWithSeam() : juce::AudioParameterFloat ({ "TrimL", 1 }, "TrimL", { -24.0f, 24.0f, 0.1f }, 0.0f) {}

        float getValue() const override
        {
            const auto normalised = convertTo0to1 (get());

            if (auto action = std::exchange (afterRead, {}))
                action();

            return normalised;
        }

        mutable std::function<void()> afterRead;
    };
}

// A host write's follower has read the left trim when a load starts on another thread. The load
// must not write until the follower is done, or the follower writes a right trim from before it.
TEST (TrimLink, AFollowerUnderWayFinishesBeforeALoadWrites)
{
    struct State { const char* what; bool link; float left, right; };
    const State states[] = { { "linked", true, 1.0f, 1.0f }, { "not linked", false, 1.0f, -2.0f } };

    for (const auto& state : states)
    {
        SCOPED_TRACE (state.what);
        juce::AudioParameterBool link ({ "Link", 1 }, "Link", true);
        LeftTrimWithSeam left;
        juce::AudioParameterFloat right ({ "TrimR", 1 }, "TrimR", { -24.0f, 24.0f, 0.1f }, 0.0f);
        TrimLink trimLink (link, left, right);

        std::atomic<bool> loaded { false };
        bool loadedWhileFollowing = true;
        std::thread loader;

        left.afterRead = [&]
        {
            loader = std::thread ([&]
            {
                const TrimLink::ScopedLoad hold (trimLink);
                hostWrites (right, state.right);
                link.setValueNotifyingHost (state.link ? 1.0f : 0.0f);
                hostWrites (left, state.left);
                loaded = true;
            });

            // Long enough for an unheld load to finish.
            for (int waited = 0; waited < 300 && ! loaded; ++waited)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));

            loadedWhileFollowing = loaded;
        };

        const Watchdog watchdog ("a load after a follower", std::chrono::seconds (30));
        hostWrites (left, 5.0f);   // the host's write, on this thread
        loader.join();

        EXPECT_FALSE (loadedWhileFollowing);
        EXPECT_EQ (link.get(), state.link);
        EXPECT_EQ (left.get(), state.left);
        EXPECT_EQ (right.get(), state.right);
    }
}

// A host writes the left trim on another thread while a load is writing: the follower there must
// not wait for the load (it may be the audio thread), and the right trim follows when the load ends.
TEST_F (TrimLinkTest, AHostWriteDuringALoadIsFollowedWhenTheLoadEnds)
{
    hostWrites (*processor.link, 1.0f);
    hostWrites (*processor.trimL, 3.0f);
    hostWrites (*processor.muteL, 1.0f);
    const auto chunk = chunkOf (processor);
    auto state = valuesOf (processor);
    hostWrites (*processor.link, 0.0f);
    hostWrites (*processor.muteL, 0.0f);

    struct HostWriteInTheLoad : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override
        {
            if (std::exchange (done, true))
                return;

            std::thread host ([this] { hostWrites (*left, 7.0f); });
            host.join();
        }

        void parameterGestureChanged (int, bool) override {}

        juce::AudioParameterFloat* left = nullptr;
        bool done = false;
    } hostWrite;

    hostWrite.left = processor.trimL;
    processor.link->addListener (&hostWrite);
    HostSide host;
    processor.trimR->addListener (&host);

    {
        const Watchdog watchdog ("a host write during a load", std::chrono::seconds (30));
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    processor.link->removeListener (&hostWrite);
    ASSERT_TRUE (hostWrite.done);
    EXPECT_EQ (processor.trimL->get(), 7.0f);
    EXPECT_EQ (processor.trimR->get(), 7.0f);

    const auto seven = processor.trimL->convertTo0to1 (7.0f);
    state[(size_t) processor.trimL->getParameterIndex()] = seven;
    state[(size_t) processor.trimR->getParameterIndex()] = seven;
    EXPECT_EQ (valuesOf (processor), state);

    processor.trimLink->timerCallback();
    processor.trimR->removeListener (&host);
    ASSERT_FALSE (host.told.empty());
    EXPECT_EQ (host.told.back(), seven);
}

// A host automates the trims and the link on one thread while states load on another: whichever
// write comes last, once both stop the right trim is the left one whenever the link is on.
TEST_F (TrimLinkTest, HostWritesDuringLoadsLeaveTheTrimsLinked)
{
    hostWrites (*processor.link, 1.0f);
    hostWrites (*processor.trimL, 3.0f);
    const auto linked = chunkOf (processor);
    hostWrites (*processor.link, 0.0f);
    hostWrites (*processor.trimL, -5.0f);
    hostWrites (*processor.trimR, 8.0f);
    const juce::MemoryBlock states[] = { linked, chunkOf (processor) };
    juce::AudioProcessorParameter* const automated[] = { processor.trimL, processor.trimR, processor.link };

    for (int round = 0; round < 20; ++round)
    {
        std::thread host ([&]
        {
            juce::Random random (round);

            for (int i = 0; i < 2000; ++i)
                automated[random.nextInt (3)]->setValueNotifyingHost (random.nextFloat());
        });

        for (int i = 0; i < 100; ++i)
            processor.setStateInformation (states[i % 2].getData(), (int) states[i % 2].getSize());

        host.join();

        if (processor.link->get())
        {
            ASSERT_EQ (processor.trimR->get(), processor.trimL->get()) << "round " << round;
        }
    }
}

// As validators check state restoration, with the link on: a worker notes a parameter, writes a
// raw value to it as a host does, loads the state and reads every parameter back, again and
// again, while the message thread runs and its timers tell the host.
TEST_F (TrimLinkTest, EveryReadAfterALoadIsTheStateWhileTheMessageThreadRuns)
{
    juce::Random random (31);

    for (auto* p : processor.getParameters())
        p->setValueNotifyingHost (dynamic_cast<juce::AudioParameterBool*> (p) != nullptr ? (random.nextBool() ? 1.0f : 0.0f)
                                                                                        : random.nextFloat());

    processor.link->setValueNotifyingHost (1.0f);
    const auto state = valuesOf (processor);
    const auto chunk = chunkOf (processor);
    ASSERT_EQ (processor.trimR->get(), processor.trimL->get());

    constexpr int loads = 10000;
    std::atomic<int> done { 0 }, differences { 0 };
    juce::String firstDifference;

    std::thread worker ([&]
    {
        juce::Random workerRandom (32);
        const auto& params = processor.getParameters();

        for (int i = 0; i < loads; ++i)
        {
            auto* p = params[workerRandom.nextInt (params.size())];
            juce::ignoreUnused (p->getValue());   // a validator notes the value first
            p->setValueNotifyingHost (workerRandom.nextFloat());
            processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

            for (int k = 0; k < params.size(); ++k)
            {
                if (params[k]->getValue() != state[(size_t) k] && differences++ == 0)
                    firstDifference << "load " << i << ": " << params[k]->getName (64) << " reads "
                                    << params[k]->getValue() << ", the state holds " << state[(size_t) k];
            }

            ++done;
        }
    });

    const Watchdog watchdog ("the validator loop", std::chrono::seconds (120));

    while (done < loads)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    worker.join();
    EXPECT_EQ (differences.load(), 0) << firstDifference;
    EXPECT_EQ (valuesOf (processor), state);
}
