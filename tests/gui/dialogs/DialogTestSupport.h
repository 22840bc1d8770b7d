#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/Processor.h"
#include "tests/support/ProcessorHarness.h"

/** Helpers shared by the dialog and preset browser tests. */
namespace DialogTestSupport
{
    /** Delivers pending asynchronous messages. */
    inline void pump (int milliseconds = 30)
    {
        ProcessorHarness::pumpMessages (milliseconds);
    }

    /** The permission bits of a file or folder, links not followed. */
    inline unsigned modeOf (const juce::File& f)
    {
        struct stat info {};
        return ::lstat (f.getFullPathName().toRawUTF8(), &info) == 0 ? (unsigned) (info.st_mode & 07777) : 0u;
    }

    /** Writes text to a file, creating its folder. */
    inline void writeFile (const juce::File& f, const juce::String& text)
    {
        f.getParentDirectory().createDirectory();
        ASSERT_TRUE (f.replaceWithText (text, false, false, nullptr)) << f.getFullPathName();
    }

    /** A meter setting's value. */
    inline float setting (Processor& p, int index)
    {
        return p.meterParams[index]->value.get();
    }

    /** Sets a meter setting's natural value as another part of the window would. */
    inline void setSetting (Processor& p, int index, float v)
    {
        p.meterParams[index]->setValue (p.meterParams[index]->toNormalised (v));
    }

    /** Clicks a button as the mouse would and lets its click message arrive. */
    inline void click (juce::Button& b)
    {
        ProcessorHarness::click (b);
    }

    /** Records what the user was told. */
    struct FailureLog
    {
        std::vector<juce::String> messages;

        std::function<void (const juce::String&, const juce::String&)> hook()
        {
            return [this] (const juce::String&, const juce::String& message) { messages.push_back (message); };
        }
    };

    /** The top-level windows of a class currently on the desktop. */
    template <typename WindowType>
    int countOnDesktop()
    {
        int count = 0;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (dynamic_cast<WindowType*> (desktop.getComponent (i)) != nullptr)
                ++count;

        return count;
    }
}
