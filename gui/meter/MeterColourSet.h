#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The four meter colours of one skin and contrast setting, and the one run of setColour
    steps that gives them to the meter look-and-feels (meter unit and top bar alike).
*/
struct MeterColourSet
{
    juce::Colour ink;        ///< needle, scale and label text
    juce::Colour redZone;    ///< red zone of the scales
    juce::Colour face;       ///< face at the middle of its bottom edge
    juce::Colour faceOuter;  ///< face at the distance of its height from there

    /** The set of a skin (held to 0..7) with contrast on or off. */
    static MeterColourSet forSkin (int skin, bool contrast) noexcept;

    /** Sets the face, text and button colours of a meter look-and-feel, in a fixed order. */
    void applyTo (juce::LookAndFeel& lookAndFeel) const;
};
