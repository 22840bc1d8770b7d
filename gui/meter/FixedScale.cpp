/*
 * Holds, as constexpr tables in design units, the ticks, dots, labels and arcs of five printed
 * meter scales, and bundles them into FixedScale records. Each meter type 0..4 gets an ink main
 * record, and types 0, 1 and 4 also get a red-zone secondary record. secondaryFor and mainFor pick
 * a record by type from two parallel pointer arrays, and draw paints a record in one colour,
 * multiplying every coordinate by the factor s. Ticks are gathered into one path per record and
 * stroked once, labels set the shared font's height one by one, and the Nordic shapes are built in
 * code instead of a table.
 */
#include "gui/meter/FixedScale.h"

namespace
{
    using P = FixedScale::Point;
    using T = FixedScale::Tick;
    using L = FixedScale::Label;
    using C = FixedScale::Curve;
    using K = FixedScale::Curve::Kind;

    // Wraps a fixed array with the length the compiler deduces, so a row added to a table needs no
    // count kept by hand. An empty table is written as {} instead, giving a null pointer and size
    // 0, which the range-for loops in draw pass over.
    template <typename Item, std::size_t N>
    constexpr FixedScale::Items<Item> items (const Item (&table)[N]) noexcept   { return { table, (int) N }; }

    // An arc of Kind::none. draw tests only the kind, so the zero points and the arc width of the
    // records that use it are never read.
    constexpr C noArc { K::none, {}, {}, {}, {} };

    //==============================================================================
    constexpr T vuRedTicks[] = {
        { { 547, 126 }, { 553, 112 } }, { { 578, 139 }, { 589, 120 } },
        { { 640, 181 }, { 657, 163 } }, { { 694, 244 }, { 723, 224 } } };

    // Rows are text, font height, then the box's x, y, width and height, all in design units. The
    // box is truncated to whole pixels only after scaling.
    constexpr L vuRedLabels[] = {
        { "VU", 32, 602,  24, 42, 36 },
        { "+1", 48, 569,  77, 70, 43 },
        { "+2", 48, 642, 118, 70, 43 },
        { "+3", 48, 703, 176, 70, 43 } };

    constexpr T vuTicks[] = {
        { { 109, 246 }, {  94, 236 } }, { { 119, 236 }, {  93, 216 } }, { { 175, 186 }, { 157, 164 } },
        { { 227, 151 }, { 214, 128 } }, { { 252, 138 }, { 242, 115 } }, { { 284, 128 }, { 275, 102 } },
        { { 319, 119 }, { 313,  92 } }, { { 359, 113 }, { 356,  85 } }, { { 405, 110 }, { 405,  82 } },
        { { 456, 114 }, { 461,  85 } }, { { 484, 119 }, { 488, 104 } }, { { 513, 126 }, { 523,  98 } } };

    // These are the top-left corners, not the centres, of the VU dots. draw fills each as a circle
    // dotSize units wide, which is 13 in vuScale.
    constexpr P vuDots[] = {
        { 500, 133 }, { 452, 124 }, { 398, 120 }, { 348, 123 }, { 297, 134 },
        { 252, 151 }, { 207, 173 }, { 170, 198 }, { 140, 222 }, { 115, 248 } };

    constexpr L vuLabels[] = {
        { "VU",  32, 159,  24, 52, 36 },
        { "-20", 48,  21, 172, 70, 43 },
        { "-10", 48,  91, 117, 70, 43 },
        { "-7",  48, 166,  82, 70, 43 },
        { "-5",  48, 229,  57, 70, 43 },
        { "-3",  48, 312,  37, 70, 43 },
        { "-2",  48, 366,  34, 70, 43 },
        { "-1",  48, 429,  37, 70, 43 },
        { "0",   48, 501,  53, 70, 43 },
        { "0",   30, 109, 256, 52, 36 },
        { "20",  30, 145, 228, 52, 36 },
        { "40",  30, 204, 184, 52, 36 },
        { "60",  30, 287, 150, 52, 36 },
        { "80",  30, 382, 136, 52, 36 },
        { "100", 30, 480, 149, 52, 36 } };

    //==============================================================================
    constexpr T dinRedTicks[] = {
        { { 432, 118 }, { 434,  98 } }, { { 486, 136 }, { 498,  92 } }, { { 588, 176 }, { 614, 138 } } };

    constexpr L dinRedLabels[] = {
        { "dB",  50, 372, 258, 60, 44 },
        { "%",   50, 374, 302, 60, 44 },
        { "50",  30, 448, 137, 60, 44 },
        { "100", 30, 538, 174, 60, 44 } };

    constexpr T dinTicks[] = {
        { { 114, 230 }, {  84, 206 } }, { { 112, 244 }, {  92, 230 } }, { { 121, 220 }, { 112, 212 } },
        { { 142, 216 }, { 106, 182 } }, { { 157, 204 }, { 140, 186 } }, { { 166, 182 }, { 142, 152 } },
        { { 173, 194 }, { 166, 186 } }, { { 203, 170 }, { 198, 162 } }, { { 210, 154 }, { 204, 144 } },
        { { 268, 140 }, { 248,  96 } }, { { 332, 112 }, { 329,  98 } }, { { 364, 120 }, { 363, 110 } },
        { { 414, 106 }, { 415,  72 } }, { { 411.5f, 120 }, { 412, 109 } }, { { 510, 124 }, { 522, 86 } },
        { { 526, 128 }, { 532, 114 } }, { { 544, 134 }, { 550, 120 } }, { { 562, 142 }, { 569, 128 } },
        { { 580, 152 }, { 588, 138 } }, { { 612, 172 }, { 622, 158 } }, { { 628, 183 }, { 638, 170 } },
        { { 643, 195 }, { 654, 182 } }, { { 658, 209 }, { 670, 196 } }, { { 672, 224 }, { 701, 198 } },
        { { 678, 244 }, { 702, 228 } } };

    constexpr L dinLabels[] = {
        { "-50", 50,   7, 164, 70, 44 },
        { "-30", 50,  75, 103, 70, 44 },
        { "-20", 50, 196,  45, 70, 44 },
        { "-10", 50, 378,  22, 70, 44 },
        { "-5",  50, 496,  38, 70, 44 },
        { "0",   50, 597,  89, 70, 44 },
        { "+5",  50, 679, 150, 70, 44 },
        { "0",   30,  96, 234, 70, 44 },
        { "1",   30, 118, 213, 70, 44 },
        { "2",   30, 136, 200, 70, 44 },
        { "3",   30, 156, 186, 70, 44 },
        { "5",   30, 181, 168, 70, 44 },
        { "10",  30, 246, 140, 70, 44 },
        { "20",  30, 330, 121, 70, 44 },
        { "30",  30, 377, 121, 70, 44 },
        { "-9",  30, 402,  58, 70, 44 },
        { "200", 30, 616, 237, 70, 44 } };

    //==============================================================================
    constexpr T bbcTicks[] = {
        { { 102, 244 }, {  72, 224 } }, { { 148, 198 }, { 110, 160 } }, { { 216, 160 }, { 186, 114 } },
        { { 296, 130 }, { 278,  76 } }, { { 402, 120 }, { 402,  64 } }, { { 502, 136 }, { 520,  82 } },
        { { 580, 168 }, { 610, 122 } }, { { 644, 214 }, { 688, 174 } }, { { 676, 244 }, { 710, 220 } } };

    constexpr L bbcLabels[] = {
        { "1", 48,  56, 114, 60, 44 },
        { "2", 48, 140,  64, 60, 44 },
        { "3", 48, 238,  26, 60, 44 },
        { "4", 48, 374,  14, 60, 44 },
        { "5", 48, 502,  32, 60, 44 },
        { "6", 48, 600,  72, 60, 44 },
        { "7", 48, 678, 128, 60, 44 } };

    //==============================================================================
    constexpr L ebuLabels[] = {
        { "-12",  44,  36, 121,  70, 60 },
        { "-8",   44, 128,  66,  70, 60 },
        { "-4",   44, 231,  25,  70, 60 },
        { "TEST", 44, 353,   6, 100, 60 },
        { "+4",   44, 494,  25,  70, 60 },
        { "+8",   44, 596,  62,  70, 60 },
        { "+12",  44, 684, 119,  70, 60 },
        { "dB",   52, 370, 272,  70, 60 } };

    constexpr T ebuTicks[] = {
        { { 148, 220 }, { 104, 180 } }, { { 180, 194 }, { 156, 166 } }, { { 214, 174 }, { 182, 126 } },
        { { 294, 142 }, { 276,  86 } }, { { 400, 130 }, { 400,  70 } }, { { 504, 144 }, { 524,  86 } },
        { { 584, 176 }, { 618, 124 } }, { { 602, 186 }, { 630, 148 } }, { { 618, 198 }, { 644, 168 } },
        { { 252, 156 }, { 236, 124 } }, { { 346, 134 }, { 338,  92 } }, { { 454, 132 }, { 462,  92 } },
        { { 546, 156 }, { 562, 124 } }, { { 648, 224 }, { 696, 180 } }, { { 678, 256 }, { 714, 232 } } };

    //==============================================================================
    constexpr L nordicLabels[] = {
        { "-36",  44,  16, 164,  60, 44 },
        { "-30",  44,  98, 104,  60, 44 },
        { "-24",  44, 186,  52,  60, 44 },
        { "-18",  44, 288,  28,  60, 44 },
        { "TEST", 44, 578,  74, 114, 44 },
        { "-12",  44, 390,  26,  60, 44 },
        { "-6",   44, 492,  44,  60, 44 },
        { "+6",   44, 668, 146,  60, 44 },
        { "+9",   44, 702, 190,  60, 44 },
        { "dB",   64, 354, 234,  84, 64 } };

    constexpr T nordicTicks[] = {
        { { 109, 228 }, {  82, 208 } }, { { 142, 200 }, { 128, 186 } }, { { 178, 174 }, { 156, 148 } },
        { { 254, 134 }, { 238, 100 } }, { { 336, 110 }, { 330,  76 } }, { { 508, 122 }, { 518,  92 } },
        { { 620, 182 }, { 634, 166 } }, { { 642, 220 }, { 676, 188 } }, { { 214, 150 }, { 206, 138 } },
        { { 294, 118 }, { 288, 100 } }, { { 379, 106 }, { 378,  88 } }, { { 548, 138 }, { 558, 118 } },
        { { 690, 234 }, { 702, 225 } }, { { 692, 282 }, { 732, 260 } }, { { 423, 106 }, { 426,  74 } },
        { { 466, 112 }, { 470,  94 } } };

    //==============================================================================
    using Colour = FixedScale::Colour;
    using Shapes = FixedScale::Shapes;

    // Fields follow declaration order: colour, arc, arcWidth, arcWidthFollowsLines,
    // ticksShareArcPath, ticks, tickWidth, roundTickEnds, dots, dotSize, shapes, labels,
    // labelsFirst. The arc here is a 20-unit band whose width ignores the line-width factor.
    // Because ticksShareArcPath is set, the red ticks join the arc's path, so the arc is stroked a
    // second time at 3.2 times the line factor along with them.
    constexpr FixedScale vuRedZone {
        Colour::redZone, { K::quadratic, { 525, 121 }, { 620, 149 }, {}, { 695, 232 } }, 20.0f, false, true,
        items (vuRedTicks), 3.2f, false, {}, 0.0f, Shapes::none, items (vuRedLabels), false };

    // The ink arc is 3.2 units and does follow the line-width factor. Its path is cleared before
    // the ticks, and this is the only record with dots.
    constexpr FixedScale vuScale {
        Colour::ink, { K::quadratic, { 109, 246 }, { 271, 68 }, {}, { 512, 126 } }, 3.2f, true, false,
        items (vuTicks), 3.2f, false, items (vuDots), 13.0f, Shapes::none, items (vuLabels), false };

    // A 14-unit red band that ignores the line factor, with its ticks stroked on a fresh path.
    constexpr FixedScale dinRedZone {
        Colour::redZone, { K::quadratic, { 608, 160 }, { 654, 189 }, {}, { 688, 230 } }, 14.0f, false, false,
        items (dinRedTicks), 3.6f, false, {}, 0.0f, Shapes::none, items (dinRedLabels), false };

    // The only cubic arc, so the only record whose c2 is read.
    constexpr FixedScale dinScale {
        Colour::ink, { K::cubic, { 106, 240 }, { 252, 64 }, { 540, 64 }, { 684, 238 } }, 3.2f, true, false,
        items (dinTicks), 3.6f, false, {}, 0.0f, Shapes::none, items (dinLabels), false };

    // No arc and no dots: only round-capped 5-unit ticks and labels, with the labels drawn after
    // the ticks.
    constexpr FixedScale bbcScale {
        Colour::ink, noArc, 0.0f, false, false,
        items (bbcTicks), 5.0f, true, {}, 0.0f, Shapes::none, items (bbcLabels), false };

    // Same make-up as bbcScale, but labelsFirst puts the text under the ticks.
    constexpr FixedScale ebuScale {
        Colour::ink, noArc, 0.0f, false, false,
        items (ebuTicks), 5.0f, true, {}, 0.0f, Shapes::none, items (ebuLabels), true };

    // Draws nothing but the filled Nordic shapes in the red-zone colour. Its empty tick and label
    // tables make those steps no-ops.
    constexpr FixedScale nordicRedZone {
        Colour::redZone, noArc, 0.0f, false, false,
        {}, 0.0f, true, {}, 0.0f, Shapes::fill, {}, false };

    // Outlines the same two shapes that nordicRedZone fills. MeterScales paints the secondary
    // record first, so the outline lies on top of the fill.
    constexpr FixedScale nordicScale {
        Colour::ink, noArc, 0.0f, false, false,
        items (nordicTicks), 5.0f, true, {}, 0.0f, Shapes::outline, items (nordicLabels), true };

    // Indexed by meter type. Types 2 and 3 have no red-zone record, so secondaryFor returns
    // nullptr for them and callers must test it. Positions must match the fixed indices in
    // MeterScales, such as 1 in drawDinRedZone.
    constexpr const FixedScale* secondaries[] = { &vuRedZone, &dinRedZone, nullptr, nullptr, &nordicRedZone };
    // Every type 0..4 has a main record, so mainFor returns null only for types outside that
    // range.
    constexpr const FixedScale* mains[]       = { &vuScale, &dinScale, &bbcScale, &ebuScale, &nordicScale };

    // Scales a design point to pixels with no rounding; only label boxes are truncated.
    juce::Point<float> scaled (P p, float s) noexcept   { return { p.x * s, p.y * s }; }
}

//==============================================================================
const FixedScale* FixedScale::secondaryFor (int meterType) noexcept
{
    // isPositiveAndBelow rejects negatives and 5 and above, so the RMS type and unknown types get
    // nullptr and the array is never read out of range.
    return juce::isPositiveAndBelow (meterType, 5) ? secondaries[meterType] : nullptr;
}

const FixedScale* FixedScale::mainFor (int meterType) noexcept
{
    return juce::isPositiveAndBelow (meterType, 5) ? mains[meterType] : nullptr;
}

juce::Rectangle<float> FixedScale::scaledBox (float x, float y, float width, float height, float s) noexcept
{
    // Each value is truncated on its own. Example: the VU red zone's title box 602, 24, 42, 36 at
    // s = 0.661 gives 397.922, 15.864, 27.762, 23.796, hence 397, 15, 27, 23.
    return { (float) (int) (x * s), (float) (int) (y * s), (float) (int) (width * s), (float) (int) (height * s) };
}

juce::Rectangle<float> FixedScale::boxOf (const Label& label, float s) noexcept
{
    return scaledBox (label.x, label.y, label.width, label.height, s);
}

juce::Path FixedScale::nordicShapes (float s)
{
    juce::Path p;
    // First sub-path: a closed triangle of three points.
    p.startNewSubPath (scaled ({ 587, 126 }, s));
    p.lineTo (scaled ({ 614, 144 }, s));
    p.lineTo (scaled ({ 586, 158 }, s));
    p.closeSubPath();

    // Second sub-path: a band bounded by two quadratic curves, joined by a straight edge at the
    // outer end and closed back to its start.
    p.startNewSubPath (scaled ({ 660, 204 }, s));
    p.quadraticTo (scaled ({ 692, 230 }, s), scaled ({ 716, 268 }, s));
    p.lineTo (scaled ({ 692, 282 }, s));
    p.quadraticTo (scaled ({ 668, 246 }, s), scaled ({ 640, 222 }, s));
    p.closeSubPath();
    return p;
}

void FixedScale::draw (juce::Graphics& g, float s, float lineWidthFactor, juce::Font& font,
                       juce::Colour ink, juce::Colour redZone) const
{
    // The colour is set once, so arc, ticks, dots, shapes and labels of one record all share it.
    // The Colour field picks which of the two passed colours is used.
    g.setColour (colour == Colour::ink ? ink : redZone);

    // The height is set per label because heights differ within a table, such as 48 and 30 in
    // vuLabels. The passed font is left at the height of the last label drawn. The final true lets
    // drawText shorten text that does not fit its box.
    auto drawLabels = [&]
    {
        for (const auto& label : labels)
        {
            font.setHeight (label.fontHeight * s);
            g.setFont (font);
            g.drawText (juce::translate (label.text), boxOf (label, s), juce::Justification::centred, true);
        }
    };

    // With labelsFirst the text lies beneath the lines drawn next; otherwise it goes on top at the
    // end.
    if (labelsFirst)
        drawLabels();

    juce::Path path;

    if (arc.kind != Curve::Kind::none)
    {
        path.startNewSubPath (scaled (arc.start, s));

        if (arc.kind == Curve::Kind::quadratic)
            path.quadraticTo (scaled (arc.c1, s), scaled (arc.end, s));
        else
            path.cubicTo (scaled (arc.c1, s), scaled (arc.c2, s), scaled (arc.end, s));

        // Example: vuRedZone gives 20 * 1 * s, ignoring lineWidthFactor, while vuScale gives 3.2 *
        // lineWidthFactor * s.
        const auto width = arcWidth * (arcWidthFollowsLines ? lineWidthFactor : 1.0f) * s;
        g.strokePath (path, juce::PathStrokeType (width, juce::PathStrokeType::mitered, juce::PathStrokeType::square));

        // Keeping the arc in the path makes the tick stroke below draw it again at tickWidth;
        // clearing it prevents that.
        if (! ticksShareArcPath)
            path.clear();
    }

    // Skipped for an empty table, so a record with ticksShareArcPath and no ticks would not
    // re-stroke its arc.
    if (ticks.size > 0)
    {
        for (const auto& tick : ticks)
        {
            path.startNewSubPath (scaled (tick.from, s));
            path.lineTo (scaled (tick.to, s));
        }

        // All ticks of a record go out as one stroke with mitered joins, and roundTickEnds chooses
        // the caps.
        g.strokePath (path, juce::PathStrokeType (tickWidth * lineWidthFactor * s, juce::PathStrokeType::mitered,
                                                  roundTickEnds ? juce::PathStrokeType::rounded
                                                                : juce::PathStrokeType::square));
    }

    // dot is the top-left corner of the circle's bounding box, so the centre lies dotSize * s / 2
    // further right and down.
    for (const auto& dot : dots)
        g.fillEllipse ({ dot.x * s, dot.y * s, dotSize * s, dotSize * s });

    // nordicShapes is rebuilt at the current s on each call. Fill and outline draw the same two
    // sub-paths; the outline uses curved joins and rounded caps at 5 times the line factor.
    if (shapes == Shapes::fill)
        g.fillPath (nordicShapes (s));
    else if (shapes == Shapes::outline)
        g.strokePath (nordicShapes (s), juce::PathStrokeType (5.0f * lineWidthFactor * s, juce::PathStrokeType::curved,
                                                              juce::PathStrokeType::rounded));

    if (! labelsFirst)
        drawLabels();
}
