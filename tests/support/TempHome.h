#pragma once

#include <juce_core/juce_core.h>
#include <cstdlib>

/**
    Points $HOME at a fresh temporary folder for the lifetime of the object.

    JUCE resolves the user's application-data folder from $HOME on Linux, so a test that
    constructs a Processor inside a TempHome never sees (or writes) the real user's
    settings, default file or presets.
*/
class TempHome
{
public:
    TempHome()
        // CTest runs tests in parallel processes: a name that is merely "not there yet" could be
        // picked by two of them at once, so every home gets a unique one.
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                    .getChildFile ("daxo-home-" + juce::Uuid().toString()))
    {
        folder.createDirectory();
        if (const char* old = std::getenv ("HOME"))
            previous = old;
        ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TempHome()
    {
        if (previous.isNotEmpty())
            ::setenv ("HOME", previous.toRawUTF8(), 1);
        else
            ::unsetenv ("HOME");
        folder.deleteRecursively();
    }

    /** The temporary home folder. */
    const juce::File& home() const noexcept { return folder; }

    /** The program data folder inside the temporary home. */
    juce::File dataFolder() const
    {
        return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                   .getChildFile ("Morvandel").getChildFile ("DAXOvelmar");
    }

private:
    juce::File folder;
    juce::String previous;

    JUCE_DECLARE_NON_COPYABLE (TempHome)
};
