#pragma once

#include <juce_core/juce_core.h>

class VUneedleComponent;

/**
    The look of the two main needles in one skin and contrast setting: the arguments of
    VUneedleComponent::setNeedleStyle, as a table row.
*/
struct NeedleStyle
{
    juce::int64 shape;
    juce::int64 drawMode;
    juce::uint64 imageIndex;
    bool highlight;
    float thickness;
    float outlineWidthFactor;

    /** The style of a skin (held to 0..7) with contrast on or off. */
    static const NeedleStyle& forSkin (int skin, bool contrast) noexcept;

    /** Gives this style to a needle (which rebuilds its outline but does not repaint). */
    void applyTo (VUneedleComponent& needle) const;
};
