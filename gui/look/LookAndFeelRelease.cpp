/*
 * Scans the desktop windows from the highest index down and clears the look-and-feel of each one
 * that uses a listed look-and-feel; only if one was cleared are all open popup menus dismissed.
 */
#include "gui/look/LookAndFeelRelease.h"

bool releaseDesktopWindowsUsing (const juce::Array<const juce::LookAndFeel*>& lookAndFeels)
{
    auto& desktop = juce::Desktop::getInstance();
    auto found = false;

    for (int i = desktop.getNumComponents(); --i >= 0;)
    {
        auto* window = desktop.getComponent (i);

        if (window != nullptr && lookAndFeels.contains (&window->getLookAndFeel()))
        {
            window->setLookAndFeel (nullptr);
            found = true;
        }
    }

    if (found)
        juce::PopupMenu::dismissAllActiveMenus();

    return found;
}

bool releaseDesktopWindowsUsing (const juce::LookAndFeel& lookAndFeel)
{
    // Wraps the one pointer in a temporary array so both overloads share one loop.
    return releaseDesktopWindowsUsing (juce::Array<const juce::LookAndFeel*> { &lookAndFeel });
}
