#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/TextButton_Morvandel.h"
#include "gui/meter/ClipPeakLED.h"
#include "gui/meter/LookAndFeelVUTop.h"
#include "gui/meter/MeterReadoutLabelComponent.h"

class Processor;

/**
    The layer of controls over one meter (560 x 265 design pixels): the peak/clip lamp,
    the needle and peak readouts and invisible click areas that raise the processor's reset
    requests (hold needle over the face, lamp, readouts). The left bar also has the areas
    over the unit's two glass buttons: one opens "Meter Settings", one switches "VUcontrast".

    It paints nothing itself. Its look-and-feel carries the meter colours; setSkin recolours
    it, gives the lamp its pictures and the readouts their colours. A 100 ms timer follows
    the view settings that concern the bar.
*/
class VuTopControlsComponent : public juce::Component,
                               public juce::Button::Listener,
                               private juce::Timer
{
public:
    /** Builds the bar of a side (0 left, 1 right) for a processor that outlives it. */
    VuTopControlsComponent (Processor* processor, int side);

    /** Closes the settings dialogs it opened, deletes the children, then detaches the look-and-feel. */
    ~VuTopControlsComponent() override;

    /** Lays the children out from the width (560 design pixels). */
    void resized() override;

    /** Raises the reset request of a click area, opens the settings dialog or switches the contrast. */
    void buttonClicked (juce::Button* clicked) override;

    /** Follows the red threshold, readout and hold visibility, contrast and the meters-only buttons. */
    void timerCallback() override;

    /** Applies the meter colours of a skin (held to 0..7) and the current contrast setting. */
    void setSkin (int skin);

    /** Shows the readouts and click areas as "ShowMeterValues", "ShowHoldNeedle" and the type ask. */
    void updateControlVisibility();

    //==============================================================================
    Processor* processor;                                   ///< not owned
    LookAndFeelVUTop topLookAndFeel;                        ///< installed on the bar
    std::unique_ptr<TextButton_Morvandel> settingsButton;   ///< left bar only
    std::unique_ptr<TextButton_Morvandel> contrastButton;   ///< left bar only
    std::unique_ptr<TextButton_Morvandel> clipResetButton;  ///< over the lamp
    std::unique_ptr<ClipPeakLED> clipPeakLed;
    std::unique_ptr<TextButton_Morvandel> holdResetButton;  ///< over the face
    std::unique_ptr<MeterReadoutLabelComponent> needleReadout;
    std::unique_ptr<MeterReadoutLabelComponent> peakReadout;
    std::unique_ptr<TextButton_Morvandel> needleReadoutResetButton;
    std::unique_ptr<TextButton_Morvandel> peakReadoutResetButton;
    bool contrastOn = false;                                ///< "VUcontrast" as last seen

    /** The "Meter Settings" dialogs this bar opened; an entry turns null when its dialog closes. */
    juce::Array<juce::Component::SafePointer<juce::DialogWindow>> settingsDialogs;

private:
    bool isOn (int settingIndex) const;
    float settingValue (int settingIndex) const;
    std::unique_ptr<TextButton_Morvandel> makeClickArea (const juce::String& tooltip);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VuTopControlsComponent)
};
