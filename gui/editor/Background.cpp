/*
 * Paints the window's face behind the controls and meters. A skin with a face picture gets it
 * scaled to the design size, plus a stretched header strip in the meters-only view. Any other skin
 * gets the face built from a bezel path and rounded bands in the look-and-feel's progress-bar
 * colours, and the textured skin adds panel texture and gradient bevels on top. Every coordinate
 * is written in design pixels and turned into component pixels through Design, which also shifts
 * the view when meters-only crops the design. Scale dots and the two names, laid out by
 * layOutNames with layOutName and inkBounds, are drawn last.
 */
#include "gui/editor/Background.h"

#include "gui/editor/PanelTexture.h"

#include "gui/look/ImageTables.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"
#include "processor/Typefaces.h"

namespace
{
    // Skin index, as WindowIndex::skin returns it, that gets the panel texture and the bevel
    // gradients.
    constexpr int texturedSkin = 4;
    // Skin index on which the scale dots are left out.
    constexpr int skinWithoutDots = 6;

    // White at alpha 0x26, that is 38 of 255 or about 15 % opacity.
    const juce::Colour highlight = juce::Colours::white.withAlpha ((juce::uint8) 0x26);
    // Each colour has a transparent twin with the same RGB, so a gradient between the two fades
    // only the opacity and does not pass through grey.
    const juce::Colour highlightClear { 0x00ffffff };
    const juce::Colour shadow { 0xff000000 };
    const juce::Colour shadowClear { 0x00000000 };

    struct Dot
    {
        // Top-left corner of the dot's 8 x 8 bounding box, in design pixels.
        float x, y;
        // Set on the dots that belong to the second meter; paint draws these only in the dual
        // view.
        bool dualOnly;
    };

    // Scale marks around the trim knobs, design top-left corners.
    constexpr Dot dots[] = { { 338, 481, false }, { 962, 481, true }, { 389, 570, false },
                             { 286, 570, false }, { 1013, 570, true }, { 911, 570, true } };

    /** The design-to-component mapping of one paint: scale and view shift. */
    struct Design
    {
        // s is the GUI scale; ox and oy are design pixels cut off at the left and top, non-zero
        // only in the meters-only view. For example, with s 1.5, ox 32 and oy 53, at (31, 81)
        // gives (-1.5, 42).
        float s, ox, oy;

        juce::Point<float> at (float x, float y) const noexcept         { return { (x - ox) * s, (y - oy) * s }; }
        juce::Rectangle<float> rect (float x, float y, float w, float h) const noexcept
        {
            // Only the origin is shifted; width and height are just scaled.
            return { (x - ox) * s, (y - oy) * s, w * s, h * s };
        }
    };

    // Paints one bevel strip: a linear gradient from c1 at p1 to c2 at p2, so the fade runs over
    // the few pixels between the points and the rest of the strip takes the end colours.
    void fillShade (juce::Graphics& g, juce::Colour c1, juce::Point<float> p1, juce::Colour c2, juce::Point<float> p2,
                    juce::Rectangle<float> r, float corner)
    {
        g.setGradientFill (juce::ColourGradient (c1, p1, c2, p2, false));
        g.fillRoundedRectangle (r, corner);
    }

    struct NameBox
    {
        float x, y, w, h, fontHeight;
    };

    /** A name laid out left-aligned and centred in its box (coordinates truncated from design
        times s), as drawText lays it out; a name wider than its box is made smaller to fit whole. */
    juce::GlyphArrangement layOutName (const juce::String& text, const juce::Typeface::Ptr& typeface, float s, NameBox box)
    {
        // Truncated to whole pixels, so the box matches the one drawText would use for the same
        // numbers.
        const juce::Rectangle<int> area ((int) (box.x * s), (int) (box.y * s), (int) (box.w * s), (int) (box.h * s));
        juce::Font font (typeface);
        font.setHeight (box.fontHeight * s);

        // The font height is scaled by box width over text width. For example, text 100 px wide in
        // an 80 px box at height 28 gets height 22.4. The width > 0 test keeps the division away
        // from zero.
        const auto width = font.getStringWidthFloat (text);

        if (width > (float) area.getWidth() && width > 0.0f)
            font.setHeight (font.getHeight() * (float) area.getWidth() / width);

        juce::GlyphArrangement glyphs;
        // The line is built at the origin, then justifyGlyphs moves it into the area, left-aligned
        // and centred vertically.
        glyphs.addCurtailedLineOfText (font, text, 0.0f, 0.0f, (float) area.getWidth(), true);
        glyphs.justifyGlyphs (0, glyphs.getNumGlyphs(), (float) area.getX(), (float) area.getY(),
                              (float) area.getWidth(), (float) area.getHeight(), juce::Justification::centredLeft);
        return glyphs;
    }

    // Bounds of the glyph outlines themselves rather than the font's line box, so gaps are
    // measured between visible ink.
    juce::Rectangle<float> inkBounds (const juce::GlyphArrangement& glyphs)
    {
        juce::Path outline;
        glyphs.createPath (outline);
        return outline.getBounds();
    }
}

Background::Background (Processor* p, float* s)
    : processor (p), scale (s)
{
    setBufferedToImage (true);
}

Background::~Background() = default;

// The maker's name is laid out first, because its ink decides where the product name may go. In
// the side-by-side views the product name moves right; in the single view the maker's name moves
// up afterwards.
Background::Names Background::layOutNames (float s, bool dual, bool metersOnly)
{
    // Boxes in design pixels (x, y, width, height, font height); beside each other in the dual
    // and meters-only views, the product name under the end of the maker's in the single view.
    const NameBox makerBox = metersOnly ? NameBox { 10, 5, 100, 22, 22 } : NameBox { 10, 9, 200, 50, 42 };
    // Not const: in the side-by-side views its x is pushed right.
    auto productBox = metersOnly ? NameBox { 100, 7, 50, 18, 18 }
                                 : (dual ? NameBox { 180, 9, 80, 50, 28 } : NameBox { 112, 44, 80, 20, 22 });
    const auto sideBySide = metersOnly || dual;

    Names names { layOutName ("Morvandel", scriptTypeface, s, makerBox), {} };
    const auto makerInk = inkBounds (names.maker);
    // Gap in component pixels, a fifth of the product font height. For example, in the dual view
    // at s 1: 0.2 × 28 × 1 = 5.6.
    const auto gap = 0.2f * productBox.fontHeight * s;

    // Names that would touch move apart: the product name right, or the maker's name up.
    if (sideBySide)
        productBox.x = juce::jmax (productBox.x, (makerInk.getRight() + gap) / s);

    // productBox.x may now be a fractional design value; layOutName multiplies it by s and
    // truncates it again.
    names.product = layOutName ("DAXO", standardTypeface, s, productBox);
    // Positive when the maker's ink plus the gap reaches below the top of the product's ink. In
    // the single view the boxes overlap by design (maker from y 9 to 59, product from y 44), so
    // this can happen.
    const auto overlap = makerInk.getBottom() + gap - inkBounds (names.product).getY();

    if (! sideBySide && overlap > 0.0f)
        names.maker.moveRangeOfGlyphs (0, -1, 0.0f, -overlap);

    return names;
}

void Background::paint (juce::Graphics& g)
{
    // The stored skin value is mapped to a skin index before any comparison.
    const auto skin = WindowIndex::skin (processor->skin.get());
    const auto isOn = [this] (int index) { return SwitchBinding::isOn (*processor->meterParams[index]); };
    const auto dual = isOn (MeterSettingIndex::ShowDualMeters);
    const auto metersOnly = isOn (MeterSettingIndex::ShowMetersOnly);
    const auto hideAll = isOn (MeterSettingIndex::HideAll);

    const auto s = *scale;
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    // The meters-only view shows a crop of the full design: 32 design pixels off the left, and 53
    // off the top, or 106 with HideAll.
    const Design d { s, metersOnly ? 32.0f : 0.0f, metersOnly ? (hideAll ? 106.0f : 53.0f) : 0.0f };
    // R is the design x of the first window's right edge, and D is the offset of the second
    // window. For example, dual: R 635, D 625; single: R 630, D 620.
    const auto R = dual ? 635.0f : 630.0f;
    const auto D = R - 10.0f;

    const auto& face = dual ? getDualBackgroundImage (skin) : getSingleBackgroundImage (skin);
    auto& skinLook = getLookAndFeel();

    // A skin with a face picture needs none of the drawn frame, bands or bevels.
    if (face.isValid())
    {
        // Negative offsets move the picture up and left, so only the cropped part lands in the
        // component.
        const auto dx = metersOnly ? (int) (-32.0f * s) : 0;
        const auto dy = metersOnly ? (int) (-d.oy * s) : 0;
        // The picture is stretched to its full design size times s: 1312 x 933 for dual, 682 x 886
        // for single.
        scaledFace.draw (g, face, face.getBounds(),
                         { dx, dy, (int) ((dual ? 1312.0f : 682.0f) * s), (int) ((dual ? 933.0f : 886.0f) * s) });

        const auto& strip = getMetersOnlyStripImage (skin);

        // The strip without its outer 20 pixels, stretched over the width.
        if (metersOnly && ! hideAll && strip.getWidth() > 40)
            scaledStrip.draw (g, strip, { 20, 0, strip.getWidth() - 40, strip.getHeight() },
                              { 0, (int) (-6.0f * s), getWidth(), (int) (36.0f * s) });
    }
    else
    {
        // The bezel around the first meter's window; the second is the same shape moved by D.
        juce::Path frame;
        // One closed outline runs round the outer frame and back round the window opening, so
        // filling it leaves the window open without a separate cut.
        frame.startNewSubPath (d.at (31, 81));
        frame.lineTo (d.at (R + 21, 81));
        frame.lineTo (d.at (R + 21, 129));
        frame.lineTo (d.at (52, 129));
        frame.lineTo (d.at (52, 412));
        frame.lineTo (d.at (R, 412));
        frame.lineTo (d.at (R, 129));
        frame.lineTo (d.at (R + 21, 129));
        frame.lineTo (d.at (R + 21, 433));
        frame.lineTo (d.at (31, 433));
        frame.closeSubPath();

        g.setColour (skinLook.findColour (juce::ProgressBar::foregroundColourId));
        g.fillPath (frame);
        // The same outline moved right by D × s draws the second bezel.
        g.fillPath (frame, juce::AffineTransform::translation (D * s, 0.0f));

        if (skin == texturedSkin)
        {
            // Corner radii in component pixels for the outer and inner bevel strips.
            const auto c6 = 6.0f * s, c4 = 4.0f * s;
            // Width from design x to the component's right edge, so the top and bottom strips
            // reach across whatever width the view has.
            const auto fullWidth = [&] (float x) { return W - (x - d.ox) * s; };
            const auto p1 = d.at (31, 81), p2 = d.at (29, 429);

            // A highlight along the frame's top edge and a shadow under its bottom edge. Vertical
            // shadows follow at the frame's left, on both sides of x R + 21, and inside x 2R + 11,
            // which is R + 21 + D.
            fillShade (g, highlight, d.at (31, 81), highlightClear, d.at (31, 85), { p1.x, p1.y, fullWidth (31), 4.0f * s }, c6);
            fillShade (g, shadowClear, d.at (31, 429), shadow, d.at (31, 433), { p2.x, p2.y, fullWidth (27), 4.0f * s }, c6);
            fillShade (g, shadow, d.at (31, 81), shadowClear, d.at (35, 81), d.rect (31, 81, 4, 352), c6);
            fillShade (g, shadow, d.at (R + 21, 81), shadowClear, d.at (R + 17, 81), d.rect (R + 17, 81, 4, 352), c6);
            fillShade (g, shadow, d.at (R + 21, 81), shadowClear, d.at (R + 25, 81), d.rect (R + 21, 81, 4, 352), c6);
            fillShade (g, shadow, d.at (2 * R + 11, 81), shadowClear, d.at (2 * R + 7, 81), d.rect (2 * R + 7, 81, 4, 352), c6);

            // Shadow and highlight lines around both meter windows.
            for (const auto shift : { 0.0f, D })
            {
                // left and right are the window's inner edges, moved by 0 for the first window or
                // by D for the second.
                const auto left = 52.0f + shift, right = R + shift;
                fillShade (g, shadowClear, d.at (left - 4, 129), shadow, d.at (left, 129), d.rect (left - 4, 127, 4, 287), c4);
                fillShade (g, shadow, d.at (right, 129), shadowClear, d.at (right + 4, 129), d.rect (right, 127, 4, 287), c4);
                // Strips start 2 design pixels left of the window and are R - 48 wide, so they end
                // 2 past its right edge. For example, R 630 and left 52: from 50 to 632.
                fillShade (g, shadowClear, d.at (left, 125), shadow, d.at (left, 129), d.rect (left - 2, 125, R - 48, 4), c4);
                fillShade (g, highlight, d.at (left, 412), highlightClear, d.at (left, 416), d.rect (left - 2, 412, R - 48, 4), c4);
            }
        }

        // In the meters-only view the band under the top strip is taller and starts higher,
        // covering the header area.
        const auto bandY = metersOnly ? 46.0f : 66.0f;
        const auto bandH = metersOnly ? 35.0f : 15.0f;
        // The bands stay 2 design pixels inside both edges. The right end, bandX + bandW, works
        // out to W - (2 - ox) × s, which mirrors the left inset.
        const auto bandX = (2.0f - d.ox) * s;
        const auto bandW = W - (4.0f - 2.0f * d.ox) * s;
        const auto corner = 7.5f * s;

        juce::Path bands;
        // Top strip, band under it, left and right columns, and the area below the frames from y
        // 433.
        const juce::Rectangle<float> bandRects[] =
        {
            { bandX, (2.0f - d.oy) * s, bandW, 62.0f * s },
            { bandX, (bandY - d.oy) * s, bandW, bandH * s },
            { bandX, (bandY - d.oy) * s, 29.0f * s, 586.0f * s },
            { W - (31.0f - d.ox) * s, (bandY - d.oy) * s, 29.0f * s, 586.0f * s },
            { bandX, (433.0f - d.oy) * s, bandW, 219.0f * s },
        };

        for (const auto& r : bandRects)
            bands.addRoundedRectangle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), corner, corner, true, true, true, true);

        g.setColour (skinLook.findColour (juce::ProgressBar::backgroundColourId));
        g.fillPath (bands);

        if (skin == texturedSkin)
        {
            // Texture and bevels are drawn only after the flat colour, so they lie on top of it.
            fillWithPanelTexture (g, bands, s, 0.15f);

            const auto c2 = 2.0f * s;
            const auto top = -d.oy * s;

            // Shadow fading down from the top of the design area.
            fillShade (g, shadow, { 0, top }, shadowClear, { 0, (7.0f - d.oy) * s }, { 0, top, W, 7.0f * s }, c2);

            if (! metersOnly)
            {
                // The shadows around y 62 to 68 are left out in the meters-only view, which draws
                // its own taller band there.
                fillShade (g, shadowClear, { 0, 62.0f * s }, shadow, { 0, 66.0f * s }, { 0, 62.0f * s, W, 4.0f * s }, c2);
                fillShade (g, shadow, { 0, 64.0f * s }, shadowClear, { 0, 68.0f * s }, { 0, 64.0f * s, W, 4.0f * s }, c2);
            }

            fillShade (g, shadowClear, { 0, (649.0f - d.oy) * s }, shadow, { 0, (653.0f - d.oy) * s },
                       { 0, (649.0f - d.oy) * s, W, 4.0f * s }, c2);
            // Full-height shadows 8 design pixels wide at both side edges of the component.
            fillShade (g, shadow, { 0, 0 }, shadowClear, { 8.0f * s, 0 }, { 0, 0, 8.0f * s, H }, c2);
            fillShade (g, shadow, { W, 0 }, shadowClear, { W - 8.0f * s, 0 }, { W - 8.0f * s, 0, 8.0f * s, H }, c2);

            // From design x 30 to W - (30 - ox) × s, symmetric like the bands.
            const auto innerWidth = W - (60.0f - 2.0f * d.ox) * s;
            const auto above = d.at (30, 77), below = d.at (30, 433);
            fillShade (g, shadowClear, d.at (30, 77), shadow, d.at (30, 81), { above.x, above.y, innerWidth, 4.0f * s }, c2);
            fillShade (g, shadow, d.at (30, 433), shadowClear, d.at (30, 437), { below.x, below.y, innerWidth, 4.0f * s }, c2);
            fillShade (g, shadowClear, d.at (28, 78), shadow, d.at (32, 78), d.rect (28, 78, 4, 358), c2);
            // Fixed at design x 1280, not derived from W.
            fillShade (g, shadowClear, d.at (1284, 78), shadow, d.at (1280, 78), d.rect (1280, 78, 4, 358), c2);
        }
    }

    // The look-and-feel's label text colour, used for both the dots and the names.
    const auto ink = skinLook.findColour (juce::Label::textColourId);

    // The dot positions have no view shift, which is zero in every view where they are drawn.
    if (! metersOnly && skin != skinWithoutDots)
    {
        g.setColour (ink);

        for (const auto& dot : dots)
            if (dual || ! dot.dualOnly)
                g.fillEllipse (dot.x * s, dot.y * s, 8.0f * s, 8.0f * s);
    }

    // The pictures carry their own names; in the meters-only view they lie outside the window.
    if ((! metersOnly && ! face.isValid()) || (metersOnly && ! hideAll))
    {
        // Laid out again at every paint, so a change of scale or view needs no cached state.
        const auto names = layOutNames (s, dual, metersOnly);
        g.setColour (ink);
        names.maker.draw (g);
        names.product.draw (g);
    }
}
