#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

/**
    What the settings pages and the preset browser share about dialog windows: how a page is
    opened, how it closes itself and how the user is told or asked something.

    Every window here is asynchronous: nothing runs a nested event loop, and answers arrive
    later on the message thread.
*/
class DialogSupport
{
public:
    /**
        Opens a page as the owned content of a modal dialog (the settings dialogs' frame:
        native title bar, fixed size, Escape closes it), centred at the page's own size.
        The dialog deletes itself and the page when it is dismissed; the caller may keep a
        SafePointer to the returned window and delete it earlier.
    */
    static juce::DialogWindow* launch (std::unique_ptr<juce::Component> page, const juce::String& title);

    /**
        Ends the modal state of the dialog window that holds the page, which then deletes
        itself; a page that sits in no dialog is left as it is.
    */
    static void closeEnclosingDialog (juce::Component& page);

    /** Tells the user that something failed, in a message box that does not block. */
    static void showFailure (const juce::String& title, const juce::String& message);

    /** Asks whether an existing file may be replaced; the answer (true: replace) arrives later. */
    static void askToReplace (const juce::File& file, std::function<void (bool)> answer);

    /** The background colour of the settings dialogs. */
    static constexpr juce::uint32 dialogBackground = 0xff0e345a;

private:
    DialogSupport() = delete;
    JUCE_DECLARE_NON_COPYABLE (DialogSupport)
};
