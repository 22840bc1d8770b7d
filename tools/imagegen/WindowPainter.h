#pragma once

#include <juce_graphics/juce_graphics.h>

/** Draws the whole-window faces of the image skins (dual and single view) and the header strip
    of the meters-only view. The faces are laid out in the window's design pixels and scaled to
    the picture; the meter windows are left transparent, because the face lies above the meters.
*/
class WindowPainter
{
public:
    /** Pixel size of the dual-view face of a skin (918 x 653 for skin 0, 918 x 652 otherwise). */
    static juce::Point<int> dualSize (int skin) noexcept;

    /** Pixel size of the single-view face (477 x 619). */
    static juce::Point<int> singleSize() noexcept   { return { 477, 619 }; }

    /** Pixel size of the meters-only strip (918 x 12 for skins 0-1, 918 x 11 for skins 2-3). */
    static juce::Point<int> stripSize (int skin) noexcept;

    /** The face of image skin 0..3 for the dual or the single view. */
    static juce::Image paintFace (int skin, bool dual);

    /** The meters-only header strip of image skin 0..3. */
    static juce::Image paintStrip (int skin);

private:
    WindowPainter() = delete;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowPainter)
};
