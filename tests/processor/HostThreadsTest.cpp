// How the processor meets a host's threads: the audio thread never waits for another thread, and
// the texts the state calls share with the window never tear. (The state calls' own thread test is
// with the other state tests.)

#include <gtest/gtest.h>

#include "gui/look/Label_Instance.h"
#include "processor/Processor.h"
#include "tests/support/ProcessorHarness.h"
#include "tests/support/TempHome.h"

#include <atomic>
#include <thread>

namespace
{
    constexpr int patienceMs = 5000;   // far beyond anything that does not wait

    void set (juce::RangedAudioParameter* param, float naturalValue)
    {
        param->setValueNotifyingHost (param->convertTo0to1 (naturalValue));
    }

    /** A listener that keeps the parameter's listener lock until it is released. */
    struct BlockingListener : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override  { entered.signal(); release.wait(); }
        void parameterGestureChanged (int, bool) override {}

        juce::WaitableEvent entered, release { true };
    };

    juce::MemoryBlock chunkNamed (Processor& p, const juce::String& name, const juce::String& label)
    {
        p.presetName = name;
        p.instanceLabel = label;
        juce::MemoryBlock chunk;
        p.getStateInformation (chunk);
        return chunk;
    }
}

TEST (HostThreads, ALinkedBlockNeverWaitsForTheRightTrimsListeners)
{
    TempHome home;
    Processor p;
    p.setRateAndBufferSizeDetails (48000.0, 64);
    p.prepareToPlay (48000.0, 64);
    set (p.link, 1.0f);
    set (p.trimL, 6.0f);
    ProcessorHarness::hostSets (*p.trimR, -6.0f);   // nobody told: the trims differ

    BlockingListener listener;
    p.trimR->addListener (&listener);
    std::thread holder ([&] { p.trimR->sendValueChangedMessageToListeners (0.5f); });
    EXPECT_TRUE (listener.entered.wait (patienceMs));

    juce::WaitableEvent done { true };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 64);
        buffer.clear();
        juce::MidiBuffer midi;
        p.processBlock (buffer, midi);
        done.signal();
    });

    const bool returned = done.wait (patienceMs);
    const auto rightAfterTheBlock = p.trimR->get();
    listener.release.signal();
    audio.join();
    holder.join();
    p.trimR->removeListener (&listener);

    EXPECT_TRUE (returned) << "the block waited for another thread's listener call";
    EXPECT_EQ (rightAfterTheBlock, -6.0f);   // the block only reads it
}

TEST (HostThreads, PresetNameAndLabelNeverTearWhileTheWindowReadsThem)
{
    TempHome home;
    Processor p;

    // Texts long enough to live on the heap, where a torn copy would be a use after free.
    const auto longText = [] (const char* word) { return juce::String::repeatedString (word, 200); };
    const juce::String names[] = { longText ("first "), longText ("second ") };
    const juce::String labels[] = { longText ("left "), longText ("right ") };
    const juce::String typed = longText ("typed ");
    const juce::MemoryBlock chunks[] = { chunkNamed (p, names[0], labels[0]), chunkNamed (p, names[1], labels[1]) };

    Label_Instance label (&p.instanceLabel);
    std::atomic<bool> finished { false };

    std::thread host ([&]
    {
        for (int i = 0; i < 3000; ++i)
        {
            const auto& chunk = chunks[i % 2];
            p.setStateInformation (chunk.getData(), (int) chunk.getSize());
            juce::MemoryBlock saved;
            p.getStateInformation (saved);
        }

        finished = true;
    });

    int reads = 0;
    juce::String torn;

    while (! finished && torn.isEmpty())
    {
        label.refreshFromString();
        const auto shown = label.getText();
        const auto name = p.presetName.get();

        if (! (shown == labels[0] || shown == labels[1] || shown == typed))
            torn = "label: " + shown;
        else if (! (name == names[0] || name == names[1]))
            torn = "name: " + name;

        if (++reads % 16 == 0)
            p.instanceLabel = typed;   // the user types a label meanwhile
    }

    host.join();
    EXPECT_TRUE (torn.isEmpty()) << torn;
    EXPECT_GT (reads, 0);
}
