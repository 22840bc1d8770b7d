#pragma once

#include "gui/look/LookAndFeelMorvandel.h"

/**
    The look of the preset browser's name button and of its presets menu.

    The button is only text over the skin's combo-box frame behind it: no background, no
    hover highlight, one colour in every state. The menu is the house menu; its font height
    (menuFontHeight) and its colours are set by the browser from the skin it sits in.
*/
class LookAndFeelPresetBrowser : public LookAndFeelMorvandel
{
public:
    /** The house look-and-feel, unchanged until the browser sets its colours. */
    LookAndFeelPresetBrowser();

    /** Destructor. */
    ~LookAndFeelPresetBrowser() override;

    /** Draws nothing. */
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The text, centred on one line at half the button's height, in its text-off colour. */
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelPresetBrowser)
};
