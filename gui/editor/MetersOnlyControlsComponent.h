#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/editor/LookAndFeelMetersOnlyControls.h"
#include "gui/look/ComboBox_Int.h"

class Processor;
struct SelectorTexts;

/**
    The control strip of the meters-only view: meter type, weighting, the channel display of
    the single or the dual view, skin and window size as plain combo boxes, and a bar slider
    for the reference level of the current meter type.

    A 100 ms poll shows the display box of the current view and the slider or, for the RMS
    meter, the weighting box in its place, and keeps the slider on the reference level.
    The slider writes back on its 0.1 dB grid, but only into the level of the meter type it
    was loaded for and only while that type is current.
*/
class MetersOnlyControlsComponent : public juce::Component,
                                    public juce::Slider::Listener,
                                    public juce::ComboBox::Listener,
                                    private juce::Timer
{
public:
    /** Builds the strip for a processor; the owner sets its size. */
    explicit MetersOnlyControlsComponent (Processor* processor);

    /** Drops the look-and-feel, then deletes the children before it goes. */
    ~MetersOnlyControlsComponent() override;

    /** Places the boxes and the slider from the strip's size. */
    void resized() override;

    /** Follows the view, the meter type and the reference level. */
    void timerCallback() override;

    /** Writes the slider's level into the reference level it was loaded for. */
    void sliderValueChanged (juce::Slider* slider) override;

    /** Does nothing: the boxes write their integers themselves. */
    void comboBoxChanged (juce::ComboBox*) override;

    /** Colours the strip from a skin: text colour of the boxes, slider value box and menus,
        and the background of the value box and menus. */
    void setSkinColours (juce::Colour text, juce::Colour background);

    /** The reference-level setting index of a meter type, or -1 for the RMS meter (which has none);
        the type is read through the window's clamp. */
    static int calibrationSettingFor (int meterType) noexcept;

    /** The processor; not owned. */
    Processor* const processor;

    /** The strip's look-and-feel, used by all its children. */
    LookAndFeelMetersOnlyControls stripLookAndFeel;

    /** Reference level of the current meter type, -24 to 0 dB in 0.1 dB steps. */
    std::unique_ptr<juce::Slider> sliderCalibration;

    /** Bound to the meter type. */
    std::unique_ptr<ComboBox_Int> comboMeterType;

    /** Bound to the skin. */
    std::unique_ptr<ComboBox_Int> comboSkin;

    /** Bound to the GUI size. */
    std::unique_ptr<ComboBox_Int> comboSize;

    /** Bound to what the single meter shows. */
    std::unique_ptr<ComboBox_Int> comboDisplaySolo;

    /** Bound to what the two meters show. */
    std::unique_ptr<ComboBox_Int> comboDisplayDuo;

    /** Bound to the weighting. */
    std::unique_ptr<ComboBox_Int> comboWeighting;

private:
    void addBox (std::unique_ptr<ComboBox_Int>& box, RelaxedAtomic<int>& value, const SelectorTexts& texts,
                 bool translated, bool listen);

    // Meter type whose reference level the slider shows; -1 before the first load.
    int loadedMeterType = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MetersOnlyControlsComponent)
};
