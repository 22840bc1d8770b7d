#pragma once

#include "gui/look/LookAndFeelMorvandel.h"
#include "gui/meter/MeterColourSet.h"

/**
    The meter unit's look-and-feel: the base look with smaller label text (0.75 of the height)
    and tighter label corners (0.2), holding the meter colours of the current skin and
    contrast. Face, scales, label and glass buttons of a unit all take their colours from it.
*/
class LookAndFeelVU : public LookAndFeelMorvandel
{
public:
    /** Builds the base look-and-feel and sets the two factors. */
    LookAndFeelVU();

    /** Destructor. */
    ~LookAndFeelVU() override;

    /** Takes a meter colour set. */
    void setSkinColours (const MeterColourSet& set);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelVU)
};
