#include "gui/meter/LookAndFeelVUTop.h"

LookAndFeelVUTop::LookAndFeelVUTop()
{
    textHeightFactor = 0.75f;
    labelCornerFactor = 0.2f;
}

LookAndFeelVUTop::~LookAndFeelVUTop() = default;

void LookAndFeelVUTop::setSkinColours (juce::Colour ink, juce::Colour red, juce::Colour face, juce::Colour faceOuter)
{
    MeterColourSet { ink, red, face, faceOuter }.applyTo (*this);
}
