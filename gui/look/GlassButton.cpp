/*
 * Paints a toggle button in one of three styles chosen by skin. Style 0 draws on and off pictures
 * from the image tables, style 2 draws a sunken face with a shadow and noise, and other styles
 * draw a face with a darker rim. Every style except 0 adds a glow when on. A text caption,
 * optionally with a second caption, or a vector icon goes over the face, and icons 2 and 4 also
 * get a light wash on hover.
 */
#include "gui/look/GlassButton.h"
#include "gui/look/ImageTables.h"
#include "processor/Typefaces.h"

namespace
{
    constexpr int numSkins = 8;
    constexpr int numKinds = 3;
    // Skins 0 to 3 use pictures, skin 4 the sunken style and skins 5 to 7 the rim style.
    // cornerFactors scale the corner radius per kind, and kind 0 is nearly square.
    constexpr int skinStyles[numSkins] = { 0, 0, 0, 0, 2, 1, 1, 1 };
    constexpr float cornerFactors[numKinds] = { 0.1f, 1.0f, 1.0f };

    bool hasPictures (int skin, int kind) noexcept
    {
        // Both picture tables hold kinds 0 to 2; whatever lies beyond is no picture.
        return juce::isPositiveAndBelow (skin, numSkins) && juce::isPositiveAndBelow (kind, numKinds);
    }

    juce::Path roundedPath (juce::Rectangle<float> r, float corner)
    {
        juce::Path p;
        p.addRoundedRectangle (r, corner);
        return p;
    }

    void paintIcon (juce::Graphics& g, int icon, float W, float H)
    {
        const juce::PathStrokeType::JointStyle curved = juce::PathStrokeType::curved;
        const juce::PathStrokeType::EndCapStyle rounded = juce::PathStrokeType::rounded;

        // Icon 1 is an open arc with a short vertical bar, stroked in units of half the height and
        // nudged right by 2% of the width.
        if (icon == 1)
        {
            g.addTransform (juce::AffineTransform::translation (0.02f * W, 0.0f));
            const auto v = 0.5f * H;
            const auto shift = juce::AffineTransform::translation (-0.035f * H, 0.0f);
            const juce::PathStrokeType stroke (0.125f * v, curved, rounded);

            juce::Path arc;
            arc.startNewSubPath (1.18f * v, 0.7f * v);
            arc.cubicTo (1.47f * v, 0.8f * v, 1.47f * v, 1.36f * v, v, 1.38f * v);
            arc.cubicTo (0.53f * v, 1.36f * v, 0.53f * v, 0.8f * v, 0.82f * v, 0.7f * v);
            g.strokePath (arc, stroke, shift);

            juce::Path bar;
            bar.startNewSubPath (v, 0.62f * v);
            bar.lineTo (v, 0.92f * v);
            bar.closeSubPath();
            g.strokePath (bar, stroke, shift);
            return;
        }

        if (icon != 2 && icon != 4)
            return;

        // Icons 2 and 4 are drawn on a 100-unit grid spanning the height and then placed by fit.
        const auto v = 0.01f * H;
        const juce::PathStrokeType ringStroke (5.0f * v, curved, rounded);
        juce::Path ring;
        ring.addEllipse (4.0f * v, 4.0f * v, 92.0f * v, 92.0f * v);

        // fit scales the grid and offsets it by a fraction of H. For example, fit (0.6, 0.2) maps
        // the grid centre 0.5 H to 0.6 * 0.5 H + 0.2 H = 0.5 H, and fit (0.64, 0.18) centres the
        // ring the same way.
        auto fit = [H] (float factor, float offset)
        {
            return juce::AffineTransform (factor, 0.0f, offset * H, 0.0f, factor, offset * H);
        };

        if (icon == 2)
        {
            juce::Path spanner;
            spanner.startNewSubPath (36.0f * v, 46.0f * v);
            spanner.cubicTo (20.0f * v, 50.0f * v, 6.0f * v, 40.0f * v, 12.5f * v, 20.0f * v);
            spanner.lineTo (28.0f * v, 36.0f * v);
            spanner.lineTo (36.0f * v, 28.0f * v);
            spanner.lineTo (22.0f * v, 12.0f * v);
            spanner.cubicTo (40.0f * v, 6.0f * v, 50.0f * v, 20.0f * v, 47.5f * v, 35.0f * v);
            spanner.lineTo (92.0f * v, 81.0f * v);
            spanner.lineTo (81.0f * v, 92.0f * v);
            spanner.closeSubPath();

            g.fillPath (spanner, fit (0.48f, 0.24f));
            g.strokePath (ring, ringStroke, fit (0.64f, 0.18f));
            return;
        }

        // Icon 4 is the ring with its right half filled.
        juce::Path half;
        half.startNewSubPath (50.0f * v, 4.0f * v);
        half.quadraticTo (88.0f * v, 8.0f * v, 96.0f * v, 50.0f * v);
        half.quadraticTo (90.0f * v, 91.0f * v, 50.0f * v, 97.0f * v);
        half.closeSubPath();

        g.strokePath (ring, ringStroke, fit (0.6f, 0.2f));
        g.fillPath (half, fit (0.6f, 0.2f));
    }
}

// Loads the skin 0, kind 0 pictures. A click toggles the state, which paintButton reads as on or
// off.
GlassButton::GlassButton (const juce::String& buttonName)
    : juce::TextButton (buttonName),
      onImage (onImageFor (0, 0)),
      offImage (offImageFor (0, 0)),
      caption (buttonName),
      font (boldTypeface())
{
    setBufferedToImage (true);
    setWantsKeyboardFocus (false);
    setClickingTogglesState (true);
}

GlassButton::~GlassButton() = default;

juce::Image GlassButton::onImageFor (int skinIndex, int kindIndex)
{
    return hasPictures (skinIndex, kindIndex) ? getGlassButtonOnImage (skinIndex, kindIndex) : juce::Image();
}

juce::Image GlassButton::offImageFor (int skinIndex, int kindIndex)
{
    return hasPictures (skinIndex, kindIndex) ? getGlassButtonOffImage (skinIndex, kindIndex) : juce::Image();
}

void GlassButton::setSkin (int newSkin)
{
    // An out-of-range skin is still stored but keeps the previous style, and its pictures come
    // back empty.
    skin = newSkin;

    if (juce::isPositiveAndBelow (newSkin, numSkins))
        style = skinStyles[newSkin];

    onImage = onImageFor (skin, kind);
    offImage = offImageFor (skin, kind);
}

void GlassButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    const auto w = getWidth();
    const auto h = getHeight();
    const auto on = getToggleState();
    const auto enabled = isEnabled();

    // All geometry is in units of 1.8% of the height. At H 50, u is 0.9, the inner face starts at
    // 9.9 and is 30.6 high, and kind 0's corner radius is 0.1 * 0.9 * 21 = 1.89, against 18.9 for
    // kind 1. Unknown kinds use kind 0's factor.
    const auto u = 0.018f * H;
    const auto k = (juce::isPositiveAndBelow (kind, numKinds) ? cornerFactors[kind] : cornerFactors[0]) * u * 21.0f;
    const auto k9 = 0.9f * k;

    const juce::Rectangle<float> inner (11.0f * u, 11.0f * u, juce::jmax (0.0f, W - 22.0f * u), juce::jmax (0.0f, 34.0f * u));
    const juce::Rectangle<float> outer (inner.getX() - 3.0f * u, inner.getY() - 3.0f * u,
                                        juce::jmax (0.0f, inner.getWidth() + 6.0f * u),
                                        juce::jmax (0.0f, inner.getHeight() + 6.0f * u));

    const auto face = findColour (juce::TextButton::buttonColourId);

    // Every style except the sunken one first fills the outer rounded rectangle with the face
    // colour.
    if (style != 2)
    {
        g.setColour (face);
        g.fillRoundedRectangle (outer, k9);
    }

    if (style == 0)
    {
        // The picture's destination starts at 2% of the width and 10% of the height, and each side
        // spans 0.982 of the button's.
        const auto& picture = on ? onImage : offImage;

        // The source size comes from the lit picture; without one there is nothing to show.
        if (onImage.isValid() && picture.isValid())
            (on ? scaledOn : scaledOff).draw (g, picture, onImage.getBounds(),
                             { (int) ((double) W * 0.02), (int) ((double) H * 0.1),
                               (int) (W - (W - 0.99f * W) * 1.8f), (int) (H - (H - 0.99f * H) * 1.8f) });
    }
    else
    {
        // The sunken style layers two gradient rims and a black inner edge, and while off it adds
        // a drop shadow under the outer shape.
        if (style == 2)
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff000000), 0.0f, 14.0f * u,
                                                     juce::Colour (0x4cb7b7b7), 0.0f, 31.0f * u, false));
            g.drawRoundedRectangle (8.0f * u, 7.5f * u, W - 16.0f * u, 40.0f * u, k, 2.0f * u);

            g.setGradientFill (juce::ColourGradient (juce::Colour (0x00ffffff), 0.0f, 30.0f * u,
                                                     juce::Colour (0xe2353535), 0.0f, 40.0f * u, false));
            g.drawRoundedRectangle (outer, k, 2.0f * u);

            g.setColour (juce::Colours::black);
            g.drawRoundedRectangle (inner, k9, 3.0f * u);

            if (! on)
                sinkShadow.draw (g, juce::DropShadow (juce::Colours::black, (int) (6.0f * u), { 0, (int) (3.0f * u) }),
                                 roundedPath (outer, k));

            // The face sinks by one unit while off.
            const auto moved = on ? inner : inner.translated (0.0f, u);

            g.setColour (face);
            g.fillRoundedRectangle (moved, k9);

            const auto& noise = getNoiseTileImage();

            // Noise is tiled over the face at 40% opacity only when the tile exists and the button
            // has a size.
            if (noise.isValid() && w > 0 && h > 0)
            {
                g.setTiledImageFill (getNoiseTileScaledTo (w, h), 0, (int) ((double) h * 0.09), 0.4f);
                g.fillRoundedRectangle (moved, k9);
            }
        }
        else
        {
            // The rim is the face colour with each channel scaled down and its alpha kept.
            auto rim = juce::Colour ((juce::uint8) (int) ((float) face.getRed() * 0.714286f),
                                     (juce::uint8) (int) ((float) face.getGreen() * 0.714286f),
                                     (juce::uint8) (int) ((float) face.getBlue() * 0.714286f),
                                     face.getAlpha());
            g.setColour (rim);
            g.drawRoundedRectangle (outer, k, 2.0f * u);

            g.setColour (face);
            g.fillRoundedRectangle (inner, k9);
        }

        // When on, a glow in the on colour spreads a tenth of the width around the inner face, at
        // half alpha when disabled.
        if (on)
        {
            auto glow = findColour (juce::TextButton::buttonOnColourId);

            if (! enabled)
                glow = glow.withAlpha ((juce::uint8) 0x80);

            glowShadow.draw (g, juce::DropShadow (glow, (int) ((double) W * 0.1), {}), roundedPath (inner, k9));
        }
    }

    const auto textColour = findColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
    // Text and icons drop to half alpha when disabled.
    g.setColour (textColour.withAlpha ((juce::uint8) (enabled ? 0xff : 0x80)));

    if (icon == 0)
    {
        if (caption.isNotEmpty() || secondCaption.isNotEmpty())
        {
            // Captions sit inside a margin of 19% on each side. The text top is a fifth of the
            // height, lowered by one unit while the sunken face is down.
            const auto mx = (int) ((double) w * 0.19);
            const auto my = (int) ((double) h * 0.19);
            const auto areaWidth = juce::jmax (0, w - 2 * mx);
            const auto areaHeight = juce::jmax (0, h - 2 * my);
            const auto top = (float) (h / 5) + (style == 2 && ! on ? u : 0.0f);
            // The font height is fontScale times 1.1 times the button height. When both captions
            // appear, the second caption uses half of it and the main caption 0.8 of it.
            const auto height = fontScale * H * 1.1f;

            if (secondCaption.isNotEmpty())
            {
                font.setHeight (0.5f * height);
                g.setFont (font);
                // The second caption is a single line in the left margin, starting at 6% of the
                // width.
                g.drawFittedText (secondCaption, (int) ((double) w * 0.06), (int) top, mx, areaHeight,
                                  juce::Justification::centredLeft, 1, 1.0f);
                font.setHeight (0.8f * height);
            }
            else
            {
                font.setHeight (height);
            }

            g.setFont (font);
            // The main caption may wrap onto two lines and is never squeezed horizontally.
            g.drawFittedText (caption, mx, (int) top, areaWidth, areaHeight, juce::Justification::centred, 2, 1.0f);
        }
    }
    else
    {
        // Saving the state keeps the transform that paintIcon adds from shifting the hover wash
        // drawn afterwards.
        juce::Graphics::ScopedSaveState state (g);
        paintIcon (g, icon, W, H);
    }

    // Only icons 2 and 4 get the faint white wash on hover, with corners rounded to half the
    // height.
    if (highlighted && (icon == 2 || icon == 4))
    {
        g.setColour (juce::Colour (0x1affffff));
        g.fillRoundedRectangle (0.0f, 0.0f, W, H, 0.5f * H);
    }
}
