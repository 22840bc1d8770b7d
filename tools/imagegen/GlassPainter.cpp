#include "tools/imagegen/GlassPainter.h"
#include "tools/imagegen/PaintKit.h"
#include "tools/imagegen/SkinLook.h"

juce::Point<int> GlassPainter::sizeOf (Shape shape) noexcept
{
    switch (shape)
    {
        case Shape::square: return { 110, 110 };
        case Shape::round:  return { 40, 40 };
        case Shape::pill:   return { 110, 62 };
    }

    return {};
}

juce::Image GlassPainter::paint (int skin, Shape shape, bool lit)
{
    const auto size = sizeOf (shape);

    // The glass button draws its picture a tenth of its height lower than its top, so the
    // picture's bottom twelfth falls outside the button: the key sits at the top, centred,
    // with that margin below it, in the shape's proportions.
    const auto keyWidth = juce::roundToInt ((float) size.x * 0.91f);
    const auto keyHeight = juce::roundToInt ((float) size.y * 0.91f);
    const auto corner = shape == Shape::square ? 16.0f * (float) keyHeight / (float) size.y : (float) keyHeight * 0.5f;

    auto picture = PaintKit::blank (size.x, size.y);
    juce::Graphics g (picture);
    g.drawImageAt (paintFace (skin, keyWidth, keyHeight, corner, lit), (size.x - keyWidth) / 2, 0);
    return picture;
}

juce::Image GlassPainter::paintCombo (int skin, int width, int height)
{
    return paintFace (skin, width, height, (float) height * 0.5f, false);
}

juce::Image GlassPainter::paintFace (int skin, int width, int height, float corner, bool lit)
{
    const auto& look = SkinLook::get (skin);
    auto image = PaintKit::blank (width, height);
    juce::Graphics g (image);

    const auto scale = (float) juce::jmin (width, height) / 110.0f;
    const auto ring = juce::jmax (2.0f, 5.0f * scale);
    const auto bounds = image.getBounds().toFloat().reduced (juce::jmax (1.0f, 2.5f * scale));
    const auto glass = bounds.reduced (ring);
    const auto glassCorner = juce::jmax (1.0f, corner - ring - 2.5f * scale);

    juce::Path outer, inner;
    outer.addRoundedRectangle (bounds, juce::jmax (1.0f, corner - 2.5f * scale));
    inner.addRoundedRectangle (glass, glassCorner);

    // Seat of the button: a dark metal ring with a lit upper edge.
    juce::DropShadow (juce::Colours::black.withAlpha (0.6f), juce::jmax (1, (int) (4.0f * scale)), { 0, juce::jmax (1, (int) (1.5f * scale)) })
        .drawForPath (g, outer);
    g.setGradientFill (juce::ColourGradient (look.bezel[0].brighter (0.2f), 0.0f, bounds.getY(),
                                             look.bezel[0].darker (1.2f), 0.0f, bounds.getBottom(), false));
    g.fillPath (outer);
    PaintKit::bevel (g, outer, juce::jmax (0.8f, 1.2f * scale), 0.7f, true);

    // The glass body.
    if (lit)
    {
        juce::ColourGradient glow (look.lit.brighter (0.9f), glass.getCentreX(), glass.getCentreY() + glass.getHeight() * 0.1f,
                                   look.lit.darker (0.6f), glass.getCentreX(), glass.getBottom() + glass.getHeight() * 0.2f, true);
        glow.addColour (0.45, look.lit);
        g.setGradientFill (glow);
    }
    else
    {
        // A dark lens still shows a trace of its lamp colour.
        auto lens = look.unlitGlass.interpolatedWith (look.lit.darker (1.5f), 0.18f);
        g.setGradientFill (juce::ColourGradient (lens.brighter (0.35f), 0.0f, glass.getY(),
                                                 lens.darker (0.8f), 0.0f, glass.getBottom(), false));
    }

    g.fillPath (inner);

    if (lit)
    {
        // Hot spot of the lamp behind the diffuser.
        g.saveState();
        g.reduceClipRegion (inner);
        auto spot = glass.withSizeKeepingCentre (glass.getWidth() * 0.8f, glass.getHeight() * 0.7f).translated (0.0f, glass.getHeight() * 0.08f);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.45f), spot.getCentreX(), spot.getCentreY(),
                                                 juce::Colours::white.withAlpha (0.0f), spot.getRight(), spot.getCentreY(), true));
        g.fillEllipse (spot);
        g.restoreState();
    }
    PaintKit::innerShadow (g, inner, juce::jmax (1.0f, 5.0f * scale), lit ? 0.45f : 0.7f, { 0, juce::jmax (1, (int) (2.0f * scale)) });

    if (lit)
    {
        // Light spilling through the glass edge.
        g.setColour (look.lit.brighter (1.2f).withAlpha (0.5f));
        g.strokePath (inner, juce::PathStrokeType (juce::jmax (0.8f, 1.2f * scale)));
    }

    // Reflection of a window above: a bright band in the upper half with a soft lower edge.
    {
        auto band = glass.reduced (glass.getWidth() * 0.06f, 0.0f).withTrimmedTop (glass.getHeight() * 0.04f);
        band = band.withHeight (glass.getHeight() * 0.46f);
        juce::Path reflection;
        reflection.addRoundedRectangle (band, juce::jmax (1.0f, glassCorner * 0.85f));

        g.saveState();
        g.reduceClipRegion (inner);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (lit ? 0.55f : 0.38f), 0.0f, band.getY(),
                                                 juce::Colours::white.withAlpha (0.02f), 0.0f, band.getBottom(), false));
        g.fillPath (reflection);

        // A faint rim of light at the bottom of the glass.
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.0f), 0.0f, glass.getBottom() - glass.getHeight() * 0.25f,
                                                 juce::Colours::white.withAlpha (lit ? 0.25f : 0.12f), 0.0f, glass.getBottom(), false));
        g.fillPath (inner);
        g.restoreState();
    }

    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.strokePath (inner, juce::PathStrokeType (juce::jmax (0.6f, 0.8f * scale)));
    return image;
}
