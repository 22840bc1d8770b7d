#pragma once

#include "gui/look/LookAndFeelMorvandel.h"
#include "gui/meter/MeterColourSet.h"

/**
    The meter top bar's look-and-feel: the base look with the meter unit's label factors
    (text 0.75 of the height, corners 0.2) and the same meter colours as the unit.
*/
class LookAndFeelVUTop : public LookAndFeelMorvandel
{
public:
    /** Builds the base look-and-feel and sets the two factors. */
    LookAndFeelVUTop();

    /** Destructor. */
    ~LookAndFeelVUTop() override;

    /** Sets face, text and button colours from the four meter colours. */
    void setSkinColours (juce::Colour ink, juce::Colour red, juce::Colour face, juce::Colour faceOuter);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelVUTop)
};
