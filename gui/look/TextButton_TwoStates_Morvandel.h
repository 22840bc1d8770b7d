#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggling text button that shows onText while on and offText while off, painting itself. */
class TextButton_TwoStates_Morvandel : public juce::TextButton
{
public:
    /** Creates the button with an empty name, "ON" and "OFF" texts and an 18 pt default font. */
    TextButton_TwoStates_Morvandel();

    /** Destructor. */
    ~TextButton_TwoStates_Morvandel() override;

    /** Draws the hover fill and the text of the current state. */
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    /** Text shown while the button is on. */
    juce::String onText { "ON" };

    /** Text shown while the button is off. */
    juce::String offText { "OFF" };

    /** Font height as a fraction of the button height. */
    float fontScale = 1.0f;

    /** Font of the text. */
    juce::Font font { 18.0f };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton_TwoStates_Morvandel)
};
