#pragma once

#include "gui/look/LookAndFeelMorvandel.h"

/**
    The look-and-feel of the meters-only strip: the house look with combo-box text over the
    whole box, flatter label corners and a value box on which the wheel does nothing.
*/
class LookAndFeelMetersOnlyControls : public LookAndFeelMorvandel
{
public:
    /** The slider value box of the strip: a label that ignores the mouse wheel. */
    class SliderLabelComp3 : public juce::Label
    {
    public:
        /** Creates an empty label. */
        SliderLabelComp3();

        /** Destructor. */
        ~SliderLabelComp3() override;

        /** Does nothing: the wheel over the value box neither moves the slider nor the parent. */
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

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
