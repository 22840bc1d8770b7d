/*
 * Sets the label text and corner factors on the base look; colours come from a MeterColourSet.
 */
#include "gui/meter/LookAndFeelVU.h"

LookAndFeelVU::LookAndFeelVU()
{
    textHeightFactor = 0.75f;
    labelCornerFactor = 0.2f;
}

LookAndFeelVU::~LookAndFeelVU() = default;

void LookAndFeelVU::setSkinColours (const MeterColourSet& set)
{
    set.applyTo (*this);
}
