#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws glass-button faces (square 110 x 110, round 40 x 40, pill 110 x 62, lit and unlit)
    and the wide 300 x 56 combo-box face. The 110 x 62 combo-box face is the unlit pill key,
    which the glass button shares.
*/
class GlassPainter
{
public:
    /** Button shapes, in the order of the glass-button kinds. */
    enum class Shape { square, round, pill };

    /** Pixel size of a shape. */
    static juce::Point<int> sizeOf (Shape shape) noexcept;

    /** A glass face of image skin 0..3, lit or unlit, at the shape's size. */
    static juce::Image paint (int skin, Shape shape, bool lit);

    /** A combo-box face filling the given size (an unlit glass pill of the skin). */
    static juce::Image paintCombo (int skin, int width, int height);

private:
    static juce::Image paintFace (int skin, int width, int height, float corner, bool lit);

    GlassPainter() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlassPainter)
};
