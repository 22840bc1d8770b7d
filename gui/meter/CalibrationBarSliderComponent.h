#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/ComboBox_Morvandel.h"

class Processor;
class cParam;

/**
    The reference-level bar of the current meter type: a vertical bar slider (-24..0 dB in
    0.1 dB steps) over an empty combo box that gives it the skin's face.

    A 100 ms timer loads the level of the current needle type into the slider; the slider
    writes its value back to that type's setting. A value is written only into the setting
    of the type it was loaded for, and only while that type is still current, so a type
    change never carries one type's level into another. The RMS type has no level: the bar
    is inert then.
*/
class CalibrationBarSliderComponent : public juce::Component,
                                      public juce::Timer,
                                      public juce::Slider::Listener
{
public:
    /** Builds the bar for a processor that outlives it. */
    explicit CalibrationBarSliderComponent (Processor* processor);

    /** Deletes the slider, then the backdrop. */
    ~CalibrationBarSliderComponent() override;

    /** Backdrop fills the bar; the slider takes the middle 0.47 of the height from 0.216. */
    void resized() override;

    /** Loads the level of the current needle type when it differs from the slider's. */
    void timerCallback() override;

    /** Writes the slider's value into the setting it was loaded from. */
    void sliderValueChanged (juce::Slider* changed) override;

    /** The reference-level setting of a meter type (held to 0..5), or nullptr for RMS. */
    static cParam* settingFor (Processor& processor, int meterType);

    Processor* processor;                           ///< not owned
    std::unique_ptr<juce::Slider> slider;           ///< the bar the user drags
    std::unique_ptr<ComboBox_Morvandel> backdrop;   ///< empty combo box behind the slider

private:
    int loadedType = -1;   // the meter type whose level the slider holds; -1 none yet

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CalibrationBarSliderComponent)
};
