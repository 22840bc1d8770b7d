#pragma once

#include "gui/look/LookAndFeelMorvandel.h"
#include "gui/look/SliderLabelComp1.h"

/**
    The look-and-feel of the meters-only strip: the house look with combo-box text over the
    whole box, flatter label corners and a value box on which the wheel does nothing.
*/
class LookAndFeelMetersOnlyControls : public LookAndFeelMorvandel
{
public:
    /** The slider value box of the strip: a label on which the wheel does nothing. */
    class SliderLabelComp3 : public SliderLabelComp1
    {
    public:
        /** Creates an empty label. */
        SliderLabelComp3() = default;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLabelComp3)
    };

    /** The house look-and-feel with label corners at 0.2 of the label height. */
    LookAndFeelMetersOnlyControls();

    /** Destructor. */
    ~LookAndFeelMetersOnlyControls() override;

    /** Gives the box's text label the whole box; the font is left to the label drawing. */
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    /** A SliderLabelComp3 in the slider's text colour, centred; the caller owns it. */
    juce::Label* createSliderTextBox (juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelMetersOnlyControls)
};
