#pragma once

#include <juce_core/juce_core.h>

#include "processor/GlobalSettings.h"

/**
    Reading "settings.xml" into the shared GlobalSettings.

    The file goes through the same guarded reader as preset files (regular files only, opened
    without blocking, limited in size), so a pipe, a device or a huge file in its place can
    neither hang nor crash the host while it creates the plug-in.
*/
class GlobalSettingsFile
{
public:
    /** The seven options as plain values, gathered before they are published. */
    struct Values
    {
        bool tooltips = false;
        bool useOpenGL = false;
        bool disableParamsIfHiddenOnGUI = false;
        bool instanceLabelUsesStandardFont = false;
        int knobMode = 0;
        int needleRefreshRate = 1;
        float knobSensitivity = 1.0f;
    };

    /**
        The options a settings file gives: the values without a file when it is absent,
        unreadable or unparsable. Missing keys read as the page's quirks have it: sensitivity
        0.3, refresh index 0. The root tag is not looked at.
    */
    static Values read (const juce::File& file);

    /** The options of a parsed settings element (the root tag is not looked at). */
    static Values parse (const juce::XmlElement& xml);

    /** Publishes values to the shared object, field by field. */
    static void store (GlobalSettings& settings, const Values& values);

private:
    GlobalSettingsFile() = delete;
    JUCE_DECLARE_NON_COPYABLE (GlobalSettingsFile)
};
