#pragma once

#include "gui/meter/LookAndFeelVU.h"

/**
    The meter top bar's look-and-feel: the meter unit's look, with its label factors and meter
    colours, taking the colours as four values.
*/
class LookAndFeelVUTop : public LookAndFeelVU
{
public:
    /** Builds the meter unit's look. */
    LookAndFeelVUTop() = default;

    /** Sets face, text and button colours from the four meter colours. */
    void setSkinColours (juce::Colour ink, juce::Colour red, juce::Colour face, juce::Colour faceOuter);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelVUTop)
};
