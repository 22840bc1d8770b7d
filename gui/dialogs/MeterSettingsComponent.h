#pragma once

#include <array>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/dialogs/LookAndFeelMorvandelSettings.h"

class Processor;
class ComboBox_Morvandel;
class ToggleButton_Morvandel;

/**
    The "Meter Settings" page: ballistics, VU model, RMS, LED and hold settings of the meters.

    Every edit goes straight into the processor's meter setting, so the meters follow while
    the page is open. The six type buttons choose whose controls the page shows and switch
    the processor to that type while the page is open: a preview, undone when the page goes.
*/
class MeterSettingsComponent : public juce::Component,
                               public juce::Timer,
                               public juce::Button::Listener,
                               public juce::Slider::Listener,
                               public juce::ComboBox::Listener
{
public:
    /** Builds the page (450 x 330) for a processor and starts its 100 ms poll. */
    explicit MeterSettingsComponent (Processor* p);

    /** Puts the meter type back to what it was when the page opened. */
    ~MeterSettingsComponent() override;

    /**
        Opens a new page for the processor in a modal "Meter Settings" dialog and returns the
        dialog window, which deletes itself when dismissed.
    */
    static juce::DialogWindow* launch (Processor* p);

    /** Black page, group frames and captions. */
    void paint (juce::Graphics&) override;
    /** Fixed layout. */
    void resized() override;

    /** While visible: sliders, switches and the VU mode follow their settings. */
    void timerCallback() override;
    /** Type buttons preview a type; switches write their settings; "close" ends the dialog. */
    void buttonClicked (juce::Button*) override;
    /** Writes a slider's value into its setting. */
    void sliderValueChanged (juce::Slider*) override;
    /** Writes the VU mode and shows the controls of that mode. */
    void comboBoxChanged (juce::ComboBox*) override;

    /** Shows, hides and enables the controls for the processor's current meter type. */
    void updateControlsForMeterType();

    //==============================================================================
    std::array<std::unique_ptr<juce::TextButton>, 6> buttonsMeterType;   ///< VU, DIN, BBC, EBU, Nordic, RMS
    std::unique_ptr<juce::Label> labelVUmode;
    std::unique_ptr<ComboBox_Morvandel> comboboxVUmode;
    std::array<std::unique_ptr<juce::Slider>, 5> slidersRise;   ///< VU, DIN, BBC, EBU, Nordic
    std::array<std::unique_ptr<juce::Slider>, 5> slidersFall;   ///< VU, DIN, BBC, EBU, Nordic
    std::unique_ptr<juce::Label> labelIntegration;
    std::unique_ptr<juce::Label> labelRise;
    std::unique_ptr<juce::Label> labelFallback;
    std::unique_ptr<juce::Label> labelMinus24dB;
    std::unique_ptr<juce::Label> labelOvershoot;
    std::unique_ptr<juce::Slider> sliderOvershoot;
    std::unique_ptr<juce::Label> labelRmsWindow;
    std::unique_ptr<juce::Slider> sliderRmsWindow;
    std::unique_ptr<juce::Label> labelRmsRedThreshold;
    std::unique_ptr<juce::Slider> sliderRmsRedThreshold;
    std::unique_ptr<juce::Label> labelRmsComfortZone;
    std::unique_ptr<juce::Slider> sliderRmsComfortZone;
    std::unique_ptr<ToggleButton_Morvandel> toggleButtonRMSanalog;
    std::unique_ptr<juce::Slider> sliderLEDpeakLevel;
    std::unique_ptr<juce::Slider> sliderLEDclipLevel;
    std::unique_ptr<juce::Slider> sliderLEDclipHoldTime;
    std::unique_ptr<ToggleButton_Morvandel> toggleButtonLEDclipHoldInf;
    std::unique_ptr<juce::Slider> sliderVUholdTime;
    std::unique_ptr<ToggleButton_Morvandel> toggleButtonVUholdTimeInf;
    std::unique_ptr<juce::Slider> sliderReadoutHoldTime;
    std::unique_ptr<juce::ToggleButton> toggleButtonReadoutHoldTimeInf;
    std::unique_ptr<juce::TextButton> buttonClose;

    LookAndFeelMorvandelSettings settingsLookAndFeel;   ///< installed on the page
    Processor* processor;                               ///< not owned

    juce::Colour textColour { 0xffd3d3d3 };    ///< captions and value text
    juce::Colour barColour { 0xff555555 };     ///< slider bar fill
    juce::Colour accentColour { 0xffffa500 };  ///< "close" while on
    int meterTypeAtOpen = 0;                   ///< restored when the page goes

    /** Page size. */
    static constexpr int pageWidth = 450, pageHeight = 330;

private:
    /** A slider and the meter setting it edits. */
    struct SliderBinding
    {
        juce::Slider* slider;
        int setting;
        bool polled;   ///< follows its setting on the timer
    };

    /** A switch, the meter setting it edits and the slider its "on" disables (or none). */
    struct SwitchRow
    {
        juce::Button* toggle;
        int setting;
        juce::Slider* timeSlider;
    };

    std::unique_ptr<juce::Label> makeCaption (const char* text, juce::Justification justification);
    std::unique_ptr<juce::Slider> makeSlider (double min, double max, double step, int setting, bool polled = true);
    int vuMode() const;
    float settingValue (int index) const;

    std::vector<SliderBinding> sliderBindings;   ///< every bound slider
    std::vector<SwitchRow> switchRows;   ///< the four switches

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterSettingsComponent)
};
