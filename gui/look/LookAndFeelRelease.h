#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Lets go of look-and-feels that are about to be destroyed while windows of their own may
    still use them: an open popup menu or a combo box's list lives on the desktop, apart from
    the component that opened it, and goes only some time after it is dismissed.

    Every desktop window that uses one of the look-and-feels falls back to the default one;
    when there was any, every open menu is dismissed. Returns true when a window was found.
    Call it before the look-and-feels go.
*/
bool releaseDesktopWindowsUsing (const juce::Array<const juce::LookAndFeel*>& lookAndFeels);

/** The same for one look-and-feel. */
bool releaseDesktopWindowsUsing (const juce::LookAndFeel& lookAndFeel);
