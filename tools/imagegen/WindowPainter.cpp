/*
 * Paints the window background for the single- and dual-meter views, plus a thin strip picture,
 * from the skin's SkinLook row. paintFace draws the panel material at pixel size, then switches to
 * design coordinates scaled to the output size. In that space it layers the header, names, meter
 * plates, knob wells, tray, vignette, edge bevel and screws with PaintKit. Meter window outlines
 * are gathered in one path while painting and punched out of the finished image last, through the
 * same design-to-pixel transform, leaving those areas transparent. paintStrip is a gradient
 * surface with light and dark edge lines.
 */
#include "tools/imagegen/WindowPainter.h"
#include "tools/imagegen/PaintKit.h"
#include "tools/imagegen/SkinLook.h"
#include "processor/Typefaces.h"

namespace
{
    // Window geometry in design pixels.
    constexpr float headerHeight = 66.0f;
    // Design y where the meter frame plates end and the control area begins.
    constexpr float controlTop = 433.0f;
    // Design y where the fold-out tray area begins, marked by a dark line and a light line.
    constexpr float panelTop = 654.0f;

    struct Geometry
    {
        float width, height;   // design size of the whole face
        float windowRight;     // right edge of the first meter window
        float secondOffset;    // horizontal distance to the second meter (0 = none)
    };

    Geometry geometryFor (bool dual)
    {
        // In the dual face the second meter is 625 design units to the right, so its window spans
        // x 677 to 1260.
        return dual ? Geometry { 1312.0f, 933.0f, 635.0f, 625.0f }
                    : Geometry { 682.0f, 886.0f, 630.0f, 0.0f };
    }

    juce::Path roundedRect (juce::Rectangle<float> r, float corner)
    {
        juce::Path p;
        p.addRoundedRectangle (r, corner);
        return p;
    }

    // Draws left-aligned text twice: a 45% black copy 1.5 units lower as a shadow, then the colour
    // on top; tracking sets the extra kerning.
    void drawText (juce::Graphics& g, const juce::Typeface::Ptr& face, float height, const juce::String& text,
                   juce::Rectangle<float> area, juce::Colour colour, float tracking = 0.0f)
    {
        juce::Font font (face);
        font.setHeight (height);
        font.setExtraKerningFactor (tracking);
        g.setFont (font);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.drawText (text, area.translated (0.0f, 1.5f), juce::Justification::centredLeft, false);
        g.setColour (colour);
        g.drawText (text, area, juce::Justification::centredLeft, false);
    }
}

juce::Point<int> WindowPainter::dualSize (int skin) noexcept
{
    // Skin 0's dual face is one pixel taller than those of the other skins.
    return { 918, skin == 0 ? 653 : 652 };
}

juce::Point<int> WindowPainter::stripSize (int skin) noexcept
{
    // Skins 0 and 1 get a 12-pixel strip; skins 2 and 3 get one 11 pixels high.
    return { 918, skin < 2 ? 12 : 11 };
}

juce::Image WindowPainter::paintFace (int skin, bool dual)
{
    const auto& look = SkinLook::get (skin);
    const auto geo = geometryFor (dual);
    const auto size = dual ? dualSize (skin) : singleSize();
    // Maps design units to output pixels with independent x and y factors; for example, dual skin
    // 0 maps 1312x933 onto 918x653, about 0.70 each way.
    const auto toPixels = juce::AffineTransform::scale ((float) size.x / geo.width, (float) size.y / geo.height);

    auto image = PaintKit::blank (size.x, size.y);
    juce::Graphics g (image);

    // The material is made at pixel size so its grain stays crisp.
    auto material = PaintKit::surface (size.x, size.y, look.panel, look.panelShade, look.brushing, look.grain,
                                       look.seed + (dual ? 1u : 2u));
    // Drawn before the transform is added, so the grain is not resampled.
    g.drawImageAt (material, 0, 0);

    // From here on, all coordinates are in design units.
    g.addTransform (toPixels);
    const auto W = geo.width, H = geo.height;

    // Header band with a groove under it.
    auto header = PaintKit::surface ((int) W, (int) headerHeight, look.header.brighter (0.12f), look.header,
                                     look.brushing, look.grain, look.seed + 3u);
    // Unlike the panel material, the header texture is made at design size and then scaled by the
    // transform.
    g.drawImageAt (header, 0, 0);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillRect (0.0f, headerHeight - 1.5f, W, 1.5f);
    g.setColour (look.trayLight.withAlpha (0.45f));
    g.fillRect (0.0f, headerHeight, W, 1.0f);

    {
        // The accent line fades in from transparent at both ends and holds 55% of the lit colour
        // between 15% and 85% of the width.
        juce::ColourGradient accent (look.lit.withAlpha (0.0f), 0.0f, 0.0f, look.lit.withAlpha (0.0f), W, 0.0f, false);
        accent.addColour (0.15, look.lit.withAlpha (0.55f));
        accent.addColour (0.85, look.lit.withAlpha (0.55f));
        g.setGradientFill (accent);
        g.fillRect (0.0f, headerHeight + 1.0f, W, 1.0f);
    }

    // Maker and product name; the product name follows the maker's name.
    juce::Font logoFont (logoTypeface());
    logoFont.setHeight (38.0f);
    // The maker's name is measured at height 38, and that width sizes its box in both views.
    const auto logoWidth = logoFont.getStringWidthFloat ("Morvandel");
    if (dual)
    {
        drawText (g, logoTypeface(), 38.0f, "Morvandel", { 16.0f, 8.0f, logoWidth + 10.0f, 50.0f }, look.print);
        // The product name starts 12 units after the measured width, just past the 10-unit padding
        // of the name's box.
        drawText (g, boldTypeface(), 26.0f, "DAXO", { 16.0f + logoWidth + 12.0f, 13.0f, 90.0f, 46.0f }, look.lit, 0.12f);
    }
    else
    {
        // The single view is narrow: the product name tucks under the end of the maker's name.
        drawText (g, logoTypeface(), 34.0f, "Morvandel", { 14.0f, 2.0f, logoWidth + 10.0f, 44.0f }, look.print);
        drawText (g, boldTypeface(), 22.0f, "DAXO", { 118.0f, 40.0f, 70.0f, 24.0f }, look.lit, 0.12f);
    }

    // Meter frames: a raised plate around each meter window.
    const auto windowArea = juce::Rectangle<float> (52.0f, 129.0f, geo.windowRight - 52.0f, 412.0f - 129.0f);
    const auto frameArea = juce::Rectangle<float> (31.0f, 81.0f, geo.windowRight + 21.0f - 31.0f, controlTop - 81.0f);
    const int meters = geo.secondOffset > 0.0f ? 2 : 1;
    juce::Path holes;

    for (int m = 0; m < meters; ++m)
    {
        auto dx = geo.secondOffset * (float) m;
        auto plate = roundedRect (frameArea.translated (dx, 0.0f), 8.0f);

        juce::DropShadow (juce::Colours::black.withAlpha (0.55f), 10, { 0, 4 }).drawForPath (g, plate);
        // The vertical gradient runs across the plate's height and is filled at 55% opacity so the
        // panel material shows through; saveState and restoreState keep the opacity and clip from
        // reaching later drawing.
        g.setGradientFill (juce::ColourGradient (look.panel.brighter (0.1f), 0.0f, frameArea.getY(),
                                                 look.panelShade.darker (0.15f), 0.0f, frameArea.getBottom(), false));
        g.saveState();
        g.reduceClipRegion (plate);
        g.setOpacity (0.55f);
        g.fillPath (plate);
        g.restoreState();
        PaintKit::bevel (g, plate, 2.0f, 0.6f, true);

        for (auto p : { juce::Point<float> (43.0f, 421.0f), juce::Point<float> (geo.windowRight + 9.0f, 421.0f) })
            PaintKit::screw (g, p.translated (dx, 0.0f), 6.0f, look.bezel[0], 0.4f + p.x * 0.003f);

        // Sunken lip around the window.
        auto window = windowArea.translated (dx, 0.0f);
        auto lip = roundedRect (window.expanded (6.0f), 9.0f);
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.fillPath (lip);
        PaintKit::bevel (g, lip, 2.0f, 0.8f, false);

        // Each window enters holes 1 unit inside its edge, so the later punch stays within the
        // dark lip drawn above.
        holes.addRoundedRectangle (window.reduced (1.0f), 6.0f);
    }

    // Control area: a well under each trim knob.
    for (int m = 0; m < meters; ++m)
    {
        // This is the knob centre in design units; the second well sits one unit short of the full
        // meter offset, at x 965.5.
        const juce::Point<float> knob (341.5f + geo.secondOffset * (float) m - (m > 0 ? 1.0f : 0.0f), 540.5f);
        auto well = juce::Path();
        well.addEllipse (juce::Rectangle<float> (150.0f, 150.0f).withCentre (knob));
        g.setColour (look.panelShade.darker (0.3f).withAlpha (0.55f));
        g.fillPath (well);
        PaintKit::innerShadow (g, well, 8.0f, 0.6f, { 0, 3 });
        g.setColour (look.trayLight.withAlpha (0.35f));
        // The light stroke is shifted 1.5 units down, leaving a highlight along the well's lower
        // edge.
        g.strokePath (well, juce::PathStrokeType (1.2f), juce::AffineTransform::translation (0.0f, 1.5f));
    }

    // Fold-out panel tray below the controls.
    {
        g.setColour (juce::Colours::black.withAlpha (0.7f));
        g.fillRect (0.0f, panelTop - 2.0f, W, 2.0f);
        g.setColour (look.trayLight.withAlpha (0.5f));
        g.fillRect (0.0f, panelTop, W, 1.0f);

        // The tray keeps 10 units of margin at the sides and top and 8 at the bottom; for example,
        // in the dual face it spans y 664 to 925.
        auto tray = roundedRect ({ 10.0f, panelTop + 10.0f, W - 20.0f, H - panelTop - 18.0f }, 10.0f);
        g.setColour (look.panelShade.darker (0.35f).withAlpha (0.6f));
        g.fillPath (tray);
        PaintKit::innerShadow (g, tray, 10.0f, 0.7f, { 0, 4 });
        g.setColour (look.trayLight.withAlpha (0.3f));
        g.strokePath (tray, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, 1.5f));
    }

    // A soft vignette pulls the eye to the meters.
    {
        // A radial gradient from clear at mid-width, 35% down, to 28% black at the distance of the
        // bottom-left corner.
        juce::ColourGradient vignette (juce::Colours::black.withAlpha (0.0f), W * 0.5f, H * 0.35f,
                                       juce::Colours::black.withAlpha (0.28f), 0.0f, H, true);
        g.setGradientFill (vignette);
        g.fillRect (0.0f, 0.0f, W, H);
    }

    // Outer edge of the whole face and corner screws.
    PaintKit::bevel (g, roundedRect ({ 0.0f, 0.0f, W, H }, 6.0f), 3.0f, 0.5f, true);

    for (auto p : { juce::Point<float> (16.0f, panelTop - 16.0f), juce::Point<float> (W - 16.0f, panelTop - 16.0f),
                    juce::Point<float> (W - 16.0f, headerHeight + 14.0f), juce::Point<float> (16.0f, H - 16.0f),
                    juce::Point<float> (W - 16.0f, H - 16.0f) })
        PaintKit::screw (g, p, 6.5f, look.bezel[0], 0.3f + p.y * 0.01f);

    // punch gets the transform because the image itself is in pixels, not design units; it runs
    // last so that nothing paints back into the holes.
    PaintKit::punch (image, holes, toPixels);
    return image;
}

juce::Image WindowPainter::paintStrip (int skin)
{
    const auto& look = SkinLook::get (skin);
    const auto size = stripSize (skin);
    // The strip is a vertical gradient from a brightened to a darkened header colour, with its own
    // seed offset.
    auto image = PaintKit::surface (size.x, size.y, look.header.brighter (0.2f), look.header.darker (0.2f),
                                    look.brushing, look.grain, look.seed + 5u);
    juce::Graphics g (image);
    // Adds a light line on the top pixel row and, at the bottom, 70% black on the last row and 25%
    // black on the row above it.
    g.setColour (look.trayLight.withAlpha (0.55f));
    g.fillRect (0, 0, size.x, 1);
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.fillRect (0, size.y - 1, size.x, 1);
    g.setColour (juce::Colours::black.withAlpha (0.25f));
    g.fillRect (0, size.y - 2, size.x, 1);
    return image;
}
