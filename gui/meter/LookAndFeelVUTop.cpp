/*
 * Wraps the four colours as a MeterColourSet in its field order.
 */
#include "gui/meter/LookAndFeelVUTop.h"

void LookAndFeelVUTop::setSkinColours (juce::Colour ink, juce::Colour red, juce::Colour face, juce::Colour faceOuter)
{
    LookAndFeelVU::setSkinColours ({ ink, red, face, faceOuter });
}
