#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/dialogs/LookAndFeelPresetBrowser.h"
#include "gui/look/ArrowButton_Morvandel.h"
#include "gui/look/ComboBox_Morvandel.h"
#include "gui/look/Label_Morvandel.h"

class Processor;

/**
    The preset strip of the main window: a caption, the current preset's name on a button
    that opens the presets menu, and arrows that step through the preset list.

    The menu loads factory and user presets, loads or saves preset files, saves the default,
    resets to it, and copies or pastes the state as text. Every menu, chooser and question
    is asynchronous; their answers never reach a browser that has gone. A file that cannot
    be written is reported to the user and changes nothing.
*/
class PresetBrowserComponent : public juce::Component,
                               public juce::Timer,
                               private juce::Button::Listener
{
public:
    /** Builds the strip, scans the preset list and starts the 100 ms poll; the owner lays it out. */
    explicit PresetBrowserComponent (Processor* p);

    /** Deletes the name button and the arrows before the look-and-feel they may use. */
    ~PresetBrowserComponent() override;

    /** Draws nothing: the children are the strip. */
    void paint (juce::Graphics&) override;
    /** Lays out the dual, single or meters-only strip by the current view settings. */
    void resized() override;
    /** Keeps the name in step with the processor and the layout with the view. */
    void timerCallback() override;

    /** Rescans the preset list, rebuilds the menu and shows the current name. */
    void updatePresetMenu();

    /** Acts on a menu result: a list entry (1..number of entries) or one of the action ids. */
    void handleMenuResult (int result);
    /** Saves to the file chosen in the save chooser (empty: cancelled). */
    void handleSaveResult (const juce::File& chosen);
    /** Loads the file chosen in the load chooser (empty: cancelled). */
    void handleLoadResult (const juce::File& chosen);

    /** Menu ids of the actions; list entries are their index + 1. */
    enum MenuId
    {
        loadFromFileId   = -10,
        resetToDefaultId = -11,
        saveToFileId     = -13,
        saveAsDefaultId  = -14,
        copyId           = -15,
        pasteId          = -16,
        firstUserPresetId = 18
    };

    /** What a file chooser is asked for. */
    struct FileRequest
    {
        juce::String title;
        juce::File start;
        juce::String patterns;
        int flags = 0;
    };

    //==============================================================================
    // Ways out to the desktop, replaceable so that tests see no real window.

    /** Shows a file chooser and later passes on the chosen file, or an empty one when cancelled. */
    std::function<void (const FileRequest&, std::function<void (const juce::File&)>)> chooseFile;
    /** Asks whether an existing file may be replaced; answers true to replace. */
    std::function<void (const juce::File&, std::function<void (bool)>)> confirmReplace;
    /** Tells the user that something failed. */
    std::function<void (const juce::String& title, const juce::String& message)> reportFailure;
    /** The text on the clipboard. */
    std::function<juce::String()> readClipboard;
    /** Puts text on the clipboard. */
    std::function<void (const juce::String&)> writeClipboard;

    //==============================================================================
    Processor* processor;                                  ///< not owned
    std::unique_ptr<Label_Morvandel> caption;              ///< "PRESETS:"
    std::unique_ptr<juce::TextButton> nameButton;          ///< the preset name; opens the menu
    std::unique_ptr<ArrowButton_Morvandel> nextButton;
    std::unique_ptr<ArrowButton_Morvandel> previousButton;
    LookAndFeelPresetBrowser presetLookAndFeel;            ///< used by nameButton and the menus
    juce::PopupMenu presetMenu, meteringMenu, mixingMenu, userMenu;
    std::unique_ptr<ComboBox_Morvandel> nameBackdrop;      ///< the skin's box frame behind the name
    std::unique_ptr<juce::FileChooser> fileChooser;        ///< the chooser of the last file action
    bool lastMetersOnly = false;                           ///< "ShowMetersOnly" as last laid out
    bool lastDualView = false;                             ///< "ShowDualMeters" as last laid out

private:
    void buttonClicked (juce::Button*) override;
    void showPresetMenu();
    void closeOpenMenu();
    void stepTo (int target);
    void syncName();
    void savePresetTo (const juce::File& file);
    void launchFileChooser (const FileRequest& request, std::function<void (const juce::File&)> done);
    bool metersOnlySetting() const;
    bool dualViewSetting() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowserComponent)
};
