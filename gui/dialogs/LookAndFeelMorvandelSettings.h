#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The flat grey look of the meter settings page.

    Combo boxes are light-grey pills whose text spans the whole box, labels draw their text
    at a fixed fraction of their height on a rounded background, and slider value boxes are
    the house value box in dark grey with light text, outlined in orange while edited. It
    sets colours only: no fonts, typefaces or images.
*/
class LookAndFeelMorvandelSettings : public juce::LookAndFeel_V3
{
public:
    /** Sets the page's colours over LookAndFeel_V3's. */
    LookAndFeelMorvandelSettings();

    /** Destructor. */
    ~LookAndFeelMorvandelSettings() override;

    /** A light-grey pill over the whole box; no outline, no arrow. */
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;

    /** The text label covers the whole box. */
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    /** Rounded background, then the text in a plain font labelFontScale times the label height. */
    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** A SliderLabelComp1 coloured from the slider's text-box colours; the slider owns it. */
    juce::Label* createSliderTextBox (juce::Slider&) override;

    /** Label text height as a fraction of the label height. */
    float labelFontScale = 0.68f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelMorvandelSettings)
};
