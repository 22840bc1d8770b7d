/*
 * Builds a self-painting toggle button whose text switches between onText and offText.
 */
#include "gui/look/TextButton_TwoStates_Morvandel.h"

TextButton_TwoStates_Morvandel::TextButton_TwoStates_Morvandel()
    : juce::TextButton (juce::String())
{
    setBufferedToImage (true);
    setWantsKeyboardFocus (false);
    setClickingTogglesState (true);
}

TextButton_TwoStates_Morvandel::~TextButton_TwoStates_Morvandel() = default;

void TextButton_TwoStates_Morvandel::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    if (highlighted)
    {
        g.setColour (juce::Colour (0x19ffffffu));
        // The corner radius is a fifth of the shorter side, so 40 x 20 rounds by 4.
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, 0.2f * (float) juce::jmin (getWidth(), getHeight()));
    }

    // The font height follows the button height: a 30 px button at fontScale 1 uses 30 px text,
    // fitted into at most two lines.
    font.setHeight (h * fontScale);
    g.setFont (font);
    g.setColour (findColour (juce::TextButton::textColourOffId));
    g.drawFittedText (getToggleState() ? onText : offText, 0, 0, getWidth(), getHeight(),
                      juce::Justification::centred, 2);
}
