/*
 * Draws a toggle button as a triangle pointing right, rotated by its direction and squeezed into
 * the middle of the button.
 */
#include "gui/look/ArrowButton_Morvandel.h"

ArrowButton_Morvandel::ArrowButton_Morvandel (const juce::String& buttonName, float directionToUse)
    : juce::Button (buttonName), direction (directionToUse)
{
    setBufferedToImage (true);
    setWantsKeyboardFocus (false);
    // Each click flips the toggle state, and paintButton reads that state to turn the arrow.
    setClickingTogglesState (true);
}

ArrowButton_Morvandel::~ArrowButton_Morvandel() = default;

void ArrowButton_Morvandel::paintButton (juce::Graphics& g, bool, bool)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    juce::Path p;
    p.startNewSubPath (0.0f, 0.0f);
    p.lineTo (0.0f, h);
    p.lineTo (w, 0.5f * h);
    p.closeSubPath();

    auto d = direction;

    // Adding or subtracting half a turn keeps d inside 0..1 for directions in that range: 0.25
    // becomes 0.75, and 0.75 becomes 0.25.
    if (getToggleState() && flipWhenOn)
        d = d <= 0.5f ? d + 0.5f : d - 0.5f;

    // Scaling after the rotation keeps arrows in every direction equally flat.
    p.applyTransform (juce::AffineTransform::rotation (d * 6.2831855f, 0.5f * w, 0.5f * h)
                          .scaled (0.75f, 0.5f)
                          .translated (0.125f * w, 0.25f * h));

    g.setColour (findColour (juce::Label::textColourId));
    g.fillPath (p);
}
