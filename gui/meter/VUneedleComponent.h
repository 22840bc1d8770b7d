#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    One moving meter needle: a vector outline (one of eight shapes), optionally over a
    needle picture, turned about a pivot that slides sideways as the needle travels.

    It holds no ballistics: the owner writes position (0 left end .. 1 right end) and colour,
    then repaints; after every setBounds the owner calls rebuildNeedlePath. The pivot lies
    width / 2 below the top edge, so with the window's needle bounds it sits just below the
    bottom edge.
*/
class VUneedleComponent : public juce::Component
{
public:
    /** Creates the needle "VU Needle Component" with an empty outline. */
    VUneedleComponent();

    /** Destructor. */
    ~VUneedleComponent() override;

    /** Draws the picture and the outline at the current position. */
    void paint (juce::Graphics& g) override;

    /** Stores a style, rebuilds the outline and sets the picture: index 0 none, 1-3 a needle
        picture, anything larger keeps the current one. Does not repaint. */
    void setNeedleStyle (juce::int64 shape, juce::int64 drawMode, juce::uint64 imageIndex,
                         bool highlight, float thickness, float outlineWidthFactor);

    /** Rebuilds the outline for the shape, thickness and current size. */
    void rebuildNeedlePath();

    //==============================================================================
    /** The position the needle shows: held to 0.056..0.958. */
    static float clampedPosition (float position) noexcept;

    /** Needle angle in radians, 0 straight up, positive to the right. */
    static float angleFor (float position) noexcept;

    /** The pivot for a position in a component of the given width. */
    static juce::Point<float> pivotFor (float position, float width) noexcept;

    //==============================================================================
    float position = 0.0f;                      ///< 0 left end .. 1 right end; written by the owner
    juce::Colour colour { juce::Colours::black }; ///< outline fill; written by the owner
    juce::Image image;                          ///< drawn under the outline; null for none
    juce::Path path;                            ///< the outline, pivot at the origin, +y to the tip
    juce::int64 shape = 0;                      ///< outline shape 0..7
    juce::int64 drawMode = 0;                   ///< stored only
    bool highlight = false;                     ///< stored only
    float thicknessFactor = 0.02f;              ///< bar width factor of shapes 0 and 2
    float outlineWidthFactor = 1.0f;            ///< stored only

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VUneedleComponent)
};
