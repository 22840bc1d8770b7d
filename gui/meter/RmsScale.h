#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The law of the RMS scale, shared by its printed scale and its peak arcs.

    Scale values are dB on the scale's own numbering; angles are radians clockwise from
    12 o'clock, the scale running from -0.985 to +0.985. The bottom of the scale is
    compressed: below -0.5 rad the angle moves at half speed, below -0.75 rad slower still.
*/
struct RmsScale
{
    /** Number of "RmsOffset" choices: none, "+3dB (AES-17)", "K-12", "K-14", "K-20". */
    static constexpr int numOffsets = 5;

    /** End angles of the scale. */
    static constexpr float startAngle = -0.985f, endAngle = 0.985f;

    /** The scale top (dB of the right-most position less 4) of an offset index 0..4. */
    static constexpr int scaleTops[numOffsets] = { 2, 2, 10, 12, 18 };

    /** The part of an offset's scale top that the peak arcs' gain leaves out, in dB. */
    static constexpr float gainOffsets[numOffsets] = { 4.0f, 4.0f, 0.0f, 0.0f, 0.0f };

    /** Caption printed under "RMS" for each offset index (index 0 prints nothing). */
    static const char* const captions[numOffsets];

    /** True for an offset index that has an entry in the tables. */
    static constexpr bool isOffsetIndex (int index) noexcept   { return index >= 0 && index < numOffsets; }

    //==============================================================================
    /** Angle of a scale value d (dB relative to the scale top), compressed at the bottom but not floored. */
    static float compressedAngle (float d) noexcept;

    /** Angle of the red threshold on a scale with the given top. */
    static float thresholdAngle (float redThreshold, float scaleTop) noexcept;

    /** Angle where the comfort zone starts below the threshold, held at the scale's start. */
    static float comfortAngle (float redThreshold, float comfortZone, float scaleTop) noexcept;

    //==============================================================================
    /** Number of tick positions: 33, every 4th (from the first) a major tick. */
    static constexpr int numTickPositions = 33;

    /** True when tick position m (0..32) is a major tick. */
    static constexpr bool isMajorTick (int m) noexcept             { return m % 4 == 0; }

    /** True when tick position m is drawn in ink on a scale whose threshold sits at D = threshold - top. */
    static bool tickIsInk (int m, int D) noexcept;

    /** The tick at position m (0..32) in pixels at scale factor s: from the outer to the inner end. */
    static juce::Line<float> tickLine (int m, float s) noexcept;

    //==============================================================================
    /** Where one number of the scale is printed. */
    struct LabelSlot
    {
        int position;       ///< tick position m it names
        int belowTop;       ///< k: the number printed is scaleTop - k
        float x, y;         ///< top-left of its 60 x 44 box, design units
        bool redPartOnly;   ///< drawn by the red part only
        bool k14Only;       ///< printed only on the "K-14" scale
    };

    /** The numbers of the scale in drawing order. */
    static const LabelSlot labelSlots[11];

    /** True when a slot's number is drawn by the ink part (inkPart) or the red part of a scale. */
    static bool slotIsDrawnBy (const LabelSlot& slot, bool inkPart, int offsetIndex, int redThreshold, int scaleTop) noexcept;

    /** A slot's box in pixels at scale factor s, each side truncated; a box reaching left of the layer
        is moved to start at its edge, so that a leading minus sign is not cut off. */
    static juce::Rectangle<float> labelBox (const LabelSlot& slot, float s) noexcept;

    /** The printed form of a scale number: "-4", "0", "+4". */
    static juce::String numberText (int value);

    /** Label box sizes and font heights, design units. */
    static constexpr float labelWidth = 60.0f, labelHeight = 44.0f, labelFontHeight = 40.0f;
    static constexpr float titleFontHeight = 62.0f;

    /** Boxes of the title "RMS" and of the offset caption, design units. */
    static constexpr float titleBox[4]   = { 339.0f, 260.0f, 122.0f, 50.0f };
    static constexpr float captionBox[4] = { 271.0f, 318.0f, 260.0f, 30.0f };

    /** The ellipse that the coloured bands and the peak arcs follow, at scale factor s. */
    static juce::Rectangle<float> bandEllipse (float s) noexcept;
};
