/*
 * Adapts the house look-and-feel for the meters-only strip. Label corners are set to 0.2,
 * combo-box text spans the whole box, and slider value boxes are SliderLabelComp3 labels coloured
 * from their slider.
 */
#include "gui/editor/LookAndFeelMetersOnlyControls.h"

LookAndFeelMetersOnlyControls::LookAndFeelMetersOnlyControls()
{
    labelCornerFactor = 0.2f;
}

LookAndFeelMetersOnlyControls::~LookAndFeelMetersOnlyControls() = default;

void LookAndFeelMetersOnlyControls::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label covers the arrow area too, so nothing of the box is left to a separate text
    // column.
    label.setBounds (0, 0, box.getWidth(), box.getHeight());
}

juce::Label* LookAndFeelMetersOnlyControls::createSliderTextBox (juce::Slider& slider)
{
    auto* box = new SliderLabelComp3();
    // The slider's text colour is copied once here; a later change of that colour does not reach a
    // box already made.
    const auto text = slider.findColour (juce::Slider::textBoxTextColourId);

    box->setJustificationType (juce::Justification::centred);
    box->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    box->setColour (juce::Label::textColourId, text);
    box->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    box->setColour (juce::TextEditor::textColourId, text);
    // The editor background has zero alpha, so the strip shows through while the value is typed.
    box->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    box->setColour (juce::TextEditor::outlineColourId, juce::Colours::black);
    box->setColour (juce::TextEditor::highlightColourId, juce::Colours::coral);

    return box;
}
