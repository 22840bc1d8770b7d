#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

class Processor;

/**
    The "Global Settings" page: the credits on the left, the seven options that every
    instance in the process shares on the right.

    The page shows what "settings.xml" holds when it opens. Nothing is applied until "save",
    which writes the file, has the processor read it back into the shared GlobalSettings and
    closes the dialog; closing the dialog any other way discards the changes. A save that
    cannot write the file says so and keeps the page open.
*/
class GlobalSettingsComponent : public juce::Component,
                                public juce::Button::Listener,
                                public juce::Slider::Listener,
                                public juce::ComboBox::Listener
{
public:
    /** Builds the page (500 x 590) for a processor and reads the settings file into it. */
    explicit GlobalSettingsComponent (Processor* p);

    /** Deletes the children. */
    ~GlobalSettingsComponent() override;

    /**
        Opens a new page for the processor in a modal "Global Settings" dialog and returns the
        dialog window, which deletes itself when dismissed.
    */
    static juce::DialogWindow* launch (Processor* p);

    /** Draws the black page, the title bar, the dividers, captions and the OpenGL note. */
    void paint (juce::Graphics&) override;
    /** Places the save button and the link at the bottom. */
    void resized() override;

    /** A toggle stores its state in its page copy; "save" writes the file. */
    void buttonClicked (juce::Button*) override;
    /** The sensitivity slider stores its value in its page copy. */
    void sliderValueChanged (juce::Slider*) override;
    /** A combo box stores its selected index in its page copy. */
    void comboBoxChanged (juce::ComboBox*) override;

    /** The settings file as the options stand in the controls now. */
    juce::String createSettingsText() const;

    /** Tells the user that "save" failed; replaceable so that tests see no message box. */
    std::function<void (const juce::String& title, const juce::String& message)> reportFailure;

    //==============================================================================
    bool tooltips = false;                         ///< page copy of "setTooltips"
    bool instanceLabelUsesStandardFont = false;    ///< page copy of "instanceLabelUsesStandardFont"
    bool useOpenGL = false;                        ///< page copy of "useOpenGL"
    bool disableParamsIfHiddenOnGUI = false;       ///< page copy of "disableParamsIfHiddenOnGUI"
    int knobMode = 0;                              ///< page copy of "setKnobMode"
    float knobSensitivity = 1.0f;                  ///< page copy of "setKnobSensitivity"
    int needleRefreshRate = 1;                     ///< page copy of "needleRefreshRate"

    Processor* processor;                          ///< not owned

    std::unique_ptr<juce::TextButton> buttonSetSave;
    std::unique_ptr<juce::Slider> sliderSetKnobSensitivity;
    std::unique_ptr<juce::ComboBox> comboboxKnobMode;
    std::unique_ptr<juce::Label> modelLabel;
    std::unique_ptr<juce::Label> versionLabel;
    std::unique_ptr<juce::Label> dspLabel;
    std::unique_ptr<juce::Label> guiLabel;
    std::unique_ptr<juce::HyperlinkButton> hyperlinkButton;
    std::unique_ptr<juce::ToggleButton> toggleButtonTooltips;
    std::unique_ptr<juce::ToggleButton> toggleButtonInstanceLabelUsesStandardFont;
    std::unique_ptr<juce::ComboBox> comboboxNeedleRefreshRate;
    std::unique_ptr<juce::ToggleButton> toggleButtonDisableParams;
    std::unique_ptr<juce::ToggleButton> toggleButtonUseOpenGL;

    /** Page size. */
    static constexpr int pageWidth = 500, pageHeight = 590;

private:
    void save();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalSettingsComponent)
};
