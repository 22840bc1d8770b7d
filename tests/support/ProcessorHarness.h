#pragma once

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
};
