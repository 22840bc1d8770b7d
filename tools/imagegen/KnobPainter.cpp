/*
 * Draws the knob pictures into software images. The filmstrip layers are the aluminium strip, the
 * skirt strip and the pointer layer. paintStrip stacks numFrames square frames vertically, and for
 * each one it clips, moves the origin and hands the frame lambda its frameAngle, so every frame is
 * drawn in frame-local coordinates around one shared centre. polar and disc place points and
 * circles relative to that centre, and softShadow and knurl are shared by both knob bodies. The
 * cap is a single still frame whose stray pixels keepInside trims afterwards.
 */
#include "tools/imagegen/KnobPainter.h"
#include "tools/imagegen/PaintKit.h"
#include "tools/imagegen/SkinLook.h"

#include <functional>

namespace
{
    // Frame centre, 62.5 for a 125-pixel frame; every layer measures from this point, so strip,
    // cap and pointer layer share one pivot.
    constexpr float centre = KnobPainter::frameSize * 0.5f;

    // Angle is in radians, clockwise from straight up with y growing downward: angle 0 gives
    // (centre, centre - radius) above the pivot, angle pi/2 gives (centre + radius, centre) to its
    // right.
    juce::Point<float> polar (float radius, float angle) noexcept
    {
        return { centre + radius * std::sin (angle), centre - radius * std::cos (angle) };
    }

    // Bounds of a circle around the frame centre, e.g. radius 53 gives a 106 x 106 square from 9.5
    // to 115.5 on both axes.
    juce::Rectangle<float> disc (float radius) noexcept
    {
        return juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre ({ centre, centre });
    }

    /** Paints every frame by calling drawFrame with a context whose origin is the frame's corner. */
    juce::Image paintStrip (const std::function<void (juce::Graphics&, float angle)>& drawFrame)
    {
        // One column of frames: 125 wide and 125 * 144 = 18000 tall, cleared to transparent.
        auto strip = PaintKit::blank (KnobPainter::frameSize, KnobPainter::frameSize * KnobPainter::numFrames);
        juce::Graphics g (strip);

        for (int i = 0; i < KnobPainter::numFrames; ++i)
        {
            g.saveState();
            // The clip is set before setOrigin, so the area is given in strip coordinates; it
            // keeps shadows and strokes from spilling into neighbouring frames.
            g.reduceClipRegion (PaintKit::frameArea (i, KnobPainter::frameSize));
            // Shifting the origin down by i frames lets drawFrame use the same coordinates for
            // every frame.
            g.setOrigin (0, i * KnobPainter::frameSize);
            drawFrame (g, KnobPainter::frameAngle (i));
            // Restoring here undoes both the clip and the origin; without it the origins would add
            // up and each clip would narrow the previous one.
            g.restoreState();
        }

        return strip;
    }

    void softShadow (juce::Graphics& g, float radius)
    {
        juce::Path p;
        // The shadow shape is the knob disc moved 3 px down, plus the shadow's own 2 px offset, so
        // the shadow falls below the knob.
        p.addEllipse (disc (radius).translated (0.0f, 3.0f));
        juce::DropShadow (juce::Colours::black.withAlpha (0.75f), 7, { 0, 2 }).drawForPath (g, p);
    }

    void knurl (juce::Graphics& g, float inner, float outer, float angle, juce::Colour base, int ridges)
    {
        for (int k = 0; k < ridges; ++k)
        {
            // Ridges are evenly spaced starting at the knob angle, so the pattern turns with the
            // knob; 60 ridges are 6 degrees apart.
            auto a = angle + juce::MathConstants<float>::twoPi * (float) k / (float) ridges;
            // The cosine peaks at a = -0.8 rad, which is counter-clockwise from up, so ridges
            // facing the upper left are brightest; lightness spans 0..1.
            auto lightness = 0.5f + 0.5f * std::cos (a + 0.8f);   // lit from the upper left
            juce::Path ridge;
            auto p1 = polar (inner, a), p2 = polar (outer - 0.6f, a);
            ridge.startNewSubPath (p1);
            ridge.lineTo (p2);
            g.setColour (base.brighter (0.9f * lightness).withAlpha (0.75f));
            g.strokePath (ridge, juce::PathStrokeType (1.1f));

            // Each groove sits halfway between two ridges, offset by half the spacing, pi /
            // ridges.
            auto b = a + juce::MathConstants<float>::pi / (float) ridges;
            juce::Path groove;
            groove.startNewSubPath (polar (inner, b));
            groove.lineTo (polar (outer - 0.6f, b));
            g.setColour (juce::Colours::black.withAlpha (0.55f));
            g.strokePath (groove, juce::PathStrokeType (1.0f));
        }
    }
}

// Spreads 270 degrees evenly over the frames: frame 0 gives -0.75 pi, frame 143 gives +0.75 pi,
// and frame 71 gives about -0.0165 rad, just left of straight up. numFrames must be above 1.
float KnobPainter::frameAngle (int frame) noexcept
{
    const auto range = juce::MathConstants<float>::pi * 1.5f;
    return -range * 0.5f + range * (float) frame / (float) (numFrames - 1);
}

juce::Image KnobPainter::paintAluminiumStrip()
{
    const auto& look = SkinLook::get (0);
    const auto metal = juce::Colour (0xffc9ccce);
    // The spun texture is made once and reused by every frame without rotation, so the face's
    // light stays fixed while only the knurl, pointer and dot turn.
    const auto spun = PaintKit::spunMetal (frameSize, metal, 1.0f, look.seed + 101u);

    return paintStrip ([&] (juce::Graphics& g, float angle)
    {
        // The knurl fills the band between radius 45 and the rim at 53; the face covers everything
        // inside 44.
        const float rimRadius = 53.0f, faceRadius = 44.0f;

        softShadow (g, rimRadius);

        // Knurled rim turns with the knob.
        g.setGradientFill (juce::ColourGradient (metal.brighter (0.3f), centre - 40.0f, centre - 50.0f,
                                                 metal.darker (0.9f), centre + 40.0f, centre + 50.0f, false));
        g.fillEllipse (disc (rimRadius));
        knurl (g, faceRadius + 1.0f, rimRadius, angle, metal.darker (0.4f), 60);

        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawEllipse (disc (rimRadius - 0.5f), 1.0f);

        // Spun face with a fixed light.
        juce::Path face;
        face.addEllipse (disc (faceRadius));
        PaintKit::fillWithImage (g, face, spun);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.35f), centre - 30.0f, centre - 38.0f,
                                                 juce::Colours::black.withAlpha (0.3f), centre + 30.0f, centre + 40.0f, false));
        g.fillPath (face);
        PaintKit::bevel (g, face, 1.5f, 0.8f, true);

        // Engraved pointer line and a filled index dot on the rim edge.
        juce::Path pointer;
        pointer.startNewSubPath (polar (12.0f, angle));
        pointer.lineTo (polar (faceRadius - 5.0f, angle));
        g.setColour (juce::Colours::white.withAlpha (0.7f));
        // A light stroke offset by (0.6, 1) goes down first, then the dark stroke lies on top,
        // leaving a light edge below and right of the line for an engraved look.
        g.strokePath (pointer, juce::PathStrokeType (3.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                      juce::AffineTransform::translation (0.6f, 1.0f));
        g.setColour (juce::Colour (0xff1a1b1d));
        g.strokePath (pointer, juce::PathStrokeType (3.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // The index dot sits 4 px inside the rim edge and turns with the pointer.
        auto dot = polar (rimRadius - 4.0f, angle);
        g.setColour (juce::Colour (0xffd8312a));
        g.fillEllipse (juce::Rectangle<float> (4.6f, 4.6f).withCentre (dot));
    });
}

juce::Image KnobPainter::paintSkirtStrip()
{
    const auto skirt = juce::Colour (0xff18191b);

    return paintStrip ([&] (juce::Graphics& g, float angle)
    {
        // The 72 knurl ridges occupy the outer 6 px, radius 49 to 55.
        const float skirtRadius = 55.0f;

        softShadow (g, skirtRadius);

        g.setGradientFill (juce::ColourGradient (skirt.brighter (0.5f), centre - 35.0f, centre - 50.0f,
                                                 juce::Colours::black, centre + 35.0f, centre + 50.0f, false));
        g.fillEllipse (disc (skirtRadius));
        knurl (g, skirtRadius - 6.0f, skirtRadius, angle, skirt.brighter (0.6f), 72);

        // Satin ring of the skirt with a sheen from the upper left.
        juce::ColourGradient satin (juce::Colour (0xff3a3d41), centre - 30.0f, centre - 30.0f,
                                    juce::Colour (0xff0c0d0e), centre + 35.0f, centre + 40.0f, true);
        g.setGradientFill (satin);
        // The satin disc at radius 48.5 covers the inner ends of the ridges, so only the knurl
        // band stays visible.
        g.fillEllipse (disc (skirtRadius - 6.5f));
        g.setColour (juce::Colours::white.withAlpha (0.18f));
        g.drawEllipse (disc (skirtRadius - 6.5f), 0.8f);

        // White index line across the skirt.
        juce::Path index;
        // The index runs from radius 40 to 53. Radius 40 is the cap's outer edge, so the line
        // stays visible when the cap is drawn over the strip.
        index.startNewSubPath (polar (skirtRadius - 15.0f, angle));
        index.lineTo (polar (skirtRadius - 2.0f, angle));
        g.setColour (juce::Colour (0xfff4f2ea));
        g.strokePath (index, juce::PathStrokeType (3.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}

// A single frame with no angle, because the cap does not turn; it lies over the skirt strip.
juce::Image KnobPainter::paintCap (int skin)
{
    const auto& look = SkinLook::get (skin);
    const float radius = 40.0f;
    auto image = PaintKit::blank (frameSize, frameSize);
    juce::Graphics g (image);

    juce::Path cap;
    cap.addEllipse (disc (radius));
    juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 5, { 0, 2 }).drawForPath (g, cap);

    // Rim ring, then the spun or lacquered top.
    g.setGradientFill (juce::ColourGradient (look.capRim.brighter (0.7f), centre - 25.0f, centre - 35.0f,
                                             look.capRim.darker (0.8f), centre + 25.0f, centre + 35.0f, false));
    g.fillPath (cap);

    juce::Path top;
    top.addEllipse (disc (radius - 3.5f));
    // Skin 1 gets a weaker turning texture (0.45) and a dimmer highlight at the next gradient; the
    // other skins use full strength.
    PaintKit::fillWithImage (g, top, PaintKit::spunMetal (frameSize, look.capBody, skin == 1 ? 0.45f : 1.0f, look.seed + 201u));
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (skin == 1 ? 0.22f : 0.3f), centre - 22.0f, centre - 30.0f,
                                             juce::Colours::black.withAlpha (0.35f), centre + 22.0f, centre + 34.0f, false));
    g.fillPath (top);
    PaintKit::bevel (g, top, 1.2f, 0.7f, false);

    // A soft specular spot of the light above left.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.3f), centre - 14.0f, centre - 18.0f,
                                             juce::Colours::white.withAlpha (0.0f), centre - 14.0f + 18.0f, centre - 18.0f, true));
    g.fillEllipse (juce::Rectangle<float> (36.0f, 36.0f).withCentre ({ centre - 14.0f, centre - 18.0f }));

    // Clears everything outside radius 46, trimming the outer tail of the drop shadow so the cap
    // leaves no stray pixels over the strip.
    PaintKit::keepInside (image, [&] { juce::Path p; p.addEllipse (disc (radius + 6.0f)); return p; }());
    return image;
}

juce::Image KnobPainter::paintPointerLayer (int skin)
{
    const auto& look = SkinLook::get (skin);

    // The pointer turns, so it is a strip like the knob bodies, frame for frame.
    return paintStrip ([&] (juce::Graphics& g, float angle)
    {
        juce::Path pointer;
        pointer.startNewSubPath (polar (14.0f, angle));
        pointer.lineTo (polar (33.0f, angle));

        const juce::PathStrokeType stroke (4.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
        juce::Path outline;
        // Turning the stroke into an outline lets the shadow, the fill and the thin light edge all
        // follow the same shape.
        stroke.createStrokedPath (outline, pointer);

        juce::DropShadow (juce::Colours::black.withAlpha (0.7f), 3, { 1, 1 }).drawForPath (g, outline);
        g.setColour (look.pointer);
        g.fillPath (outline);
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.strokePath (outline, juce::PathStrokeType (0.7f));
    });
}
