#pragma once

#include <juce_graphics/juce_graphics.h>

/*  Meter colour tables, looked up as table[contrast][skin]: contrast is 1 while the meter
    setting "VUcontrast" is above 0.5, skin is the processor's skin index 0..7.
*/

/** Needle, scale ink, label text and first RMS peak-arc colour. */
extern const juce::Colour meterInkColours[2][8];

/** Red-zone colour of the scales and second RMS peak-arc colour. */
extern const juce::Colour meterRedZoneColours[2][8];

/** Face background at the middle of the face's bottom edge (centre of its radial gradient). */
extern const juce::Colour meterFaceInnerColours[2][8];

/** Face background at the distance of the face's height from that point; equal to the inner
    colour everywhere except skin 2 without contrast, whose face is a radial gradient. */
extern const juce::Colour meterFaceOuterColours[2][8];

// The meter display refers to the same tables under these names.
inline const auto& meterRedColours  = meterRedZoneColours;
inline const auto& meterFaceColours = meterFaceInnerColours;
