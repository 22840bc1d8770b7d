/*
 * Turns the house look-and-feel into bare text buttons: the background hook draws nothing and the
 * text hook draws centred text; everything else is inherited.
 */
#include "gui/dialogs/LookAndFeelPresetBrowser.h"

LookAndFeelPresetBrowser::LookAndFeelPresetBrowser() = default;

LookAndFeelPresetBrowser::~LookAndFeelPresetBrowser() = default;

void LookAndFeelPresetBrowser::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool)
{
}

void LookAndFeelPresetBrowser::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Only the height of the inherited font changes: 12 for a 24-pixel button.
    g.setFont (font.withHeight (0.5f * (float) button.getHeight()));
    g.setColour (button.findColour (juce::TextButton::textColourOffId));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, 1, 0.0f);
}
