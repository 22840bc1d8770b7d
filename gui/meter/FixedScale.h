#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    One drawing routine of a fixed printed scale (VU, DIN, BBC, EBU, Nordic) as data.

    A routine draws in one colour: optionally an arc, a set of ticks, dots, the two Nordic
    shapes and labels, each with its own coordinates in design units (drawn times the scale
    factor s). The five scales differ only in their tables; draw() is the one routine that
    paints them all, in the fixed order labels-first?, arc, ticks, dots, shapes, labels.
*/
struct FixedScale
{
    /** A point in design units. */
    struct Point { float x, y; };

    /** A tick: one straight line. */
    struct Tick { Point from, to; };

    /** A printed text in a box; the box's four values are truncated to pixels after scaling. */
    struct Label
    {
        const char* text;
        float fontHeight;
        float x, y, width, height;
    };

    /** A stroked curve: a quadratic (control c1) or cubic (controls c1, c2) from start to end. */
    struct Curve
    {
        enum class Kind { none, quadratic, cubic };
        Kind kind;
        Point start, c1, c2, end;
    };

    /** A contiguous table. */
    template <typename Item>
    struct Items
    {
        const Item* data = nullptr;
        int size = 0;

        const Item* begin() const noexcept { return data; }
        const Item* end() const noexcept   { return data + size; }
    };

    /** Which of the two scale colours a routine draws in. */
    enum class Colour { ink, redZone };

    /** What a routine does with the two Nordic shapes. */
    enum class Shapes { none, fill, outline };

    Colour colour;
    Curve arc;                    ///< Kind::none for no arc
    float arcWidth;               ///< design units
    bool arcWidthFollowsLines;    ///< the line-width factor multiplies the arc's width
    bool ticksShareArcPath;       ///< ticks join the arc's path, which is then stroked again at tickWidth
    Items<Tick> ticks;
    float tickWidth;              ///< design units, times the line-width factor
    bool roundTickEnds;           ///< rounded end caps, else square
    Items<Point> dots;            ///< top-left corners of filled circles
    float dotSize;
    Shapes shapes;
    Items<Label> labels;
    bool labelsFirst;

    /** Paints the routine at scale factor s; the font is the scale font, whose height it sets. */
    void draw (juce::Graphics& g, float s, float lineWidthFactor, juce::Font& font,
               juce::Colour ink, juce::Colour redZone) const;

    /** A label's box in pixels: x, y, width and height each scaled and truncated towards zero. */
    static juce::Rectangle<float> boxOf (const Label& label, float s) noexcept;

    /** A box of design units in pixels, each of its four values scaled and truncated towards zero. */
    static juce::Rectangle<float> scaledBox (float x, float y, float width, float height, float s) noexcept;

    /** The red-zone routine of a meter type 0..4, or nullptr where the type has none. */
    static const FixedScale* secondaryFor (int meterType) noexcept;

    /** The main (ink) routine of a meter type 0..4, or nullptr for any other type. */
    static const FixedScale* mainFor (int meterType) noexcept;

    /** The Nordic marker triangle and red band, two closed sub-paths in pixels at scale factor s. */
    static juce::Path nordicShapes (float s);
};
