#pragma once

#include <juce_graphics/juce_graphics.h>

class GlassButton;
class SuperKnobComposed_Param;

/**
    The looks a skin gives the window's widgets beyond its look-and-feel colours.

    One row per skin. The two rules below are the only places that apply them, for the
    panel's knobs and buttons and for the main panel's trims and channel buttons alike.
*/
struct SkinStyle
{
    int knobStyle;                 ///< vector style of a knob without filmstrip
    int pointerStyle;              ///< pointer of the vector knob
    bool pointerBar;               ///< the vector knob draws a bar along its pointer
    bool domeShown;                ///< the knob's vector cap shows
    float haloAlpha;               ///< alpha of the trim knobs' soft shadow
    juce::uint32 arcColour;        ///< colour of the trim position indicators
    juce::uint32 indicatorColour;  ///< text colour of the in-use indicator labels
    bool separatorImage;           ///< the panel's separators show their picture

    /** The row of a skin; an index outside 0..7 gives the nearest skin. */
    static const SkinStyle& of (int skin) noexcept;

    /** The glass-button rule: skin, the skin's style and the pictures for skin and kind. */
    static void applyToGlassButton (GlassButton& button, int skin);

    /** The knob rule: vector style, cap, the skin's pictures, then pointer style and bar. */
    static void applyToKnob (SuperKnobComposed_Param& knob, int skin);

    /** The knob rule of the trim knobs: as applyToKnob, with the shadow at the skin's alpha. */
    static void applyToTrimKnob (SuperKnobComposed_Param& knob, int skin);
};
