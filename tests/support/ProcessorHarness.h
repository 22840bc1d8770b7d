#pragma once

#include <functional>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/Processor.h"
#include "tests/support/TempHome.h"

/**
    A processor in a temporary home, for window tests.

    The home is declared first, so it outlives the processor that reads and writes files in it.
*/
struct ProcessorHarness
{
    TempHome home;
    std::unique_ptr<Processor> processor { std::make_unique<Processor>() };

    /** The processor. */
    Processor& get() noexcept { return *processor; }

    /** Runs one poll of a component's timer, as a host's effEditIdle would. */
    static void tick (juce::Timer& timer, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            timer.timerCallback();
    }

    /** Delivers pending asynchronous messages (async notifications, modal launches, menus). */
    static void pumpMessages (int milliseconds = 30)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    /** Sets a host parameter's plain value as host automation does: nobody is told. */
    static void hostSets (juce::RangedAudioParameter& parameter, float plainValue)
    {
        parameter.setValue (parameter.convertTo0to1 (plainValue));
    }

    /** Sets a host parameter's plain value as a VST 2.4 host does through JUCE's wrapper: the
        parameter's listeners are told (the wrapper keeps the host from hearing its own write). */
    static void hostWrites (juce::RangedAudioParameter& parameter, float plainValue)
    {
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (plainValue));
    }

    /** Sets a parameter's normalised value as host automation does: nobody is told. */
    static void hostSetsNormalised (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.setValue (normalised);
    }

    /** Delivers messages until done() holds or the time is up; true when it holds. Waits on an
        outcome rather than for a fixed time, so a loaded machine only makes it slower. */
    static bool pumpUntil (const std::function<bool()>& done, int timeoutMilliseconds = 5000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

        while (! done())
        {
            if (juce::Time::getMillisecondCounter() >= end)
                return false;

            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }

        return true;
    }

    /** Clicks a button through JUCE, as a mouse click does (radio groups switch off the lit button
        first). Messages are delivered only until the click has been handled, so the components'
        own timers have no time to run in between. A disabled button ignores the click; a button
        that its own click deletes ends the wait too. */
    static void click (juce::Button& button)
    {
        struct Arrival : juce::Button::Listener
        {
            void buttonClicked (juce::Button*) override   { arrived = true; }
            bool arrived = false;
        } arrival;

        if (! button.isEnabled())
            return;

        juce::Component::SafePointer<juce::Button> target (&button);
        button.addListener (&arrival);
        button.triggerClick();
        pumpUntil ([&] { return arrival.arrived || target == nullptr; });

        if (target != nullptr)
            target->removeListener (&arrival);
    }
};
