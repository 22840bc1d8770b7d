#pragma once

#include <juce_graphics/juce_graphics.h>

/** What distinguishes the four image skins in the generated pictures: one row of data per skin,
    read by every painter, so a skin's character lives here and nowhere else.
*/
struct SkinLook
{
    juce::Colour panel;          ///< main panel colour
    juce::Colour panelShade;     ///< lower / darker panel colour
    juce::Colour header;         ///< header band colour
    float brushing;              ///< 0 = smooth lacquer, 1 = strongly brushed metal
    float grain;                 ///< fine random grain amount
    juce::Colour print;          ///< printed text and engravings on the panel
    juce::Colour bezel[2];       ///< meter bezel metal for the normal and the contrast face
    juce::Colour glassTint[2];   ///< tint of the meter glass reflections, normal and contrast
    juce::Colour lit;            ///< colour of a lit glass button
    juce::Colour unlitGlass;     ///< smoked glass of an unlit button / combo face
    juce::Colour capBody;        ///< knob cap material (skins 1-3)
    juce::Colour capRim;         ///< knob cap rim
    juce::Colour pointer;        ///< pointer colour of the layer filmstrip (skins 1-3)
    juce::Colour trayLight;      ///< highlight of recessed areas
    uint32_t seed;               ///< random seed of the skin's textures

    /** The look of image skin 0..3 (clamped). */
    static const SkinLook& get (int skin);
};
