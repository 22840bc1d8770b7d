/*
 * Paints one meter overlay in layers, each drawn over the previous one. First comes the bezel:
 * textured metal, a horizontal glint, an outer bevel, a lip around the opening and four screws.
 * Then come the shadow cast into the opening, the pivot dome and faint glass reflections. The
 * bezel is an even-odd path with the opening as a hole, and the dome and glass are clipped to the
 * opening inside saveState/restoreState pairs, so nothing opaque lands on the window outside the
 * dome. The skin picks the SkinLook colours, and the row picks the bezel metal and glass tint.
 */
#include "tools/imagegen/MeterFacePainter.h"
#include "tools/imagegen/PaintKit.h"
#include "tools/imagegen/SkinLook.h"

juce::Image MeterFacePainter::paint (int skin, int row)
{
    const auto& look = SkinLook::get (skin);
    const auto metal = look.bezel[row];
    const auto tint = look.glassTint[row];

    auto image = PaintKit::blank (width, height);
    juce::Graphics g (image);

    const auto outer = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height);
    // The opening is inset 12 px left and right, 11 px at the top and 9 px at the bottom: 426 x
    // 202 on a 450 x 222 face.
    const auto opening = juce::Rectangle<float> (12.0f, 11.0f, (float) width - 24.0f, (float) height - 20.0f);

    juce::Path openingPath;
    openingPath.addRoundedRectangle (opening, 7.0f);

    juce::Path frame;
    frame.addRoundedRectangle (outer.reduced (0.5f), 11.0f);
    frame.addPath (openingPath);
    // Even-odd filling turns the inner rounded rectangle into a hole, so the bezel fills never
    // reach the window.
    frame.setUsingNonZeroWinding (false);

    // Bezel: metal with a vertical light fall, then a raised outer and a sunken inner edge.
    auto bezelSurface = PaintKit::surface (width, height, metal.brighter (0.25f), metal.darker (0.45f),
                                           0.8f, 0.025f, look.seed + 11u + (uint32_t) row);
    // The seed includes the row, so normal and contrast bezels get different grain.
    PaintKit::fillWithImage (g, frame, bezelSurface);

    {
        // Transparent at both ends, a 0.28 peak at 30 % of the width fading out by 42 %, and a
        // weaker 0.12 glint at 75 %.
        juce::ColourGradient glint (juce::Colours::white.withAlpha (0.0f), 0.0f, 0.0f,
                                   juce::Colours::white.withAlpha (0.0f), (float) width, 0.0f, false);
        glint.addColour (0.3, juce::Colours::white.withAlpha (0.28f));
        glint.addColour (0.42, juce::Colours::white.withAlpha (0.0f));
        glint.addColour (0.75, juce::Colours::white.withAlpha (0.12f));
        g.setGradientFill (glint);
        g.fillPath (frame);
    }

    juce::Path outerPath;
    outerPath.addRoundedRectangle (outer.reduced (0.5f), 11.0f);
    PaintKit::bevel (g, outerPath, 1.6f, 0.9f, true);

    juce::Path lip;
    // The lip lies 3 px outside the opening: a dark stroke, then a light one 1.2 px lower, like a
    // sunken edge.
    lip.addRoundedRectangle (opening.expanded (3.0f), 9.0f);
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.strokePath (lip, juce::PathStrokeType (1.2f));
    g.setColour (juce::Colours::white.withAlpha (0.35f));
    g.strokePath (lip, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, 1.2f));

    // Four small screws in the corners of the bezel.
    for (auto p : { juce::Point<float> (7.0f, 6.5f), juce::Point<float> ((float) width - 7.0f, 6.5f),
                    juce::Point<float> (7.0f, (float) height - 6.0f), juce::Point<float> ((float) width - 7.0f, (float) height - 6.0f) })
        PaintKit::screw (g, p, 3.4f, metal, 0.6f + p.x * 0.01f);

    // Shadow of the bezel falling onto the face, strongest from the top.
    PaintKit::innerShadow (g, openingPath, 9.0f, 0.55f, { 0, 4 });

    // Pivot cover: a dark dome rising from the bottom edge over the needle pivot, low enough to leave the
    // captions printed just above it clear.
    {
        // With the pivot 14 px below the bottom, the 124 x 70 dome spans y 201..271; clipped to
        // the opening, which ends at 213, only a 12 px cap shows.
        const juce::Point<float> pivot ((float) width * 0.5f, (float) height + 14.0f);
        auto dome = juce::Rectangle<float> (124.0f, 70.0f).withCentre (pivot);

        g.saveState();
        // The clip keeps the dome and its shadow, which reaches up to y 194, inside the window.
        g.reduceClipRegion (openingPath);

        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.fillEllipse (dome.expanded (5.0f).translated (0.0f, -2.0f));

        juce::ColourGradient body (metal.darker (0.2f).interpolatedWith (juce::Colours::black, 0.55f), pivot.x, dome.getY(),
                                   juce::Colours::black, pivot.x, pivot.y, false);
        g.setGradientFill (body);
        g.fillEllipse (dome);

        juce::ColourGradient shine (juce::Colours::white.withAlpha (0.45f), pivot.x - 18.0f, dome.getY() + 4.0f,
                                    juce::Colours::white.withAlpha (0.0f), pivot.x - 18.0f, dome.getY() + 22.0f, false);
        g.setGradientFill (shine);
        // The shine is the dome shrunk to 96 x 64, cut to its top 34 px and moved 6 px left, under
        // a gradient that fades within 18 px.
        g.fillEllipse (dome.reduced (14.0f, 3.0f).withTrimmedBottom (30.0f).translated (-6.0f, 0.0f));

        g.setColour (metal.withAlpha (0.8f));
        g.drawEllipse (dome, 1.4f);
        g.restoreState();
    }

    // Glass: a broad faint sheen over the upper left, a sharp edge highlight, nothing opaque.
    {
        g.saveState();
        g.reduceClipRegion (openingPath);

        juce::Path sheen;
        sheen.startNewSubPath (opening.getX(), opening.getY());
        sheen.lineTo (opening.getRight() * 0.78f, opening.getY());
        // The sheen is a curved wedge covering the upper-left part of the glass.
        sheen.quadraticTo (opening.getCentreX() - 20.0f, opening.getY() + 40.0f,
                           opening.getX(), opening.getY() + opening.getHeight() * 0.62f);
        sheen.closeSubPath();

        g.setGradientFill (juce::ColourGradient (tint.withAlpha (0.2f), opening.getX(), opening.getY(),
                                                 tint.withAlpha (0.03f), opening.getX() + 160.0f, opening.getY() + 90.0f, false));
        g.fillPath (sheen);

        juce::Path streak;
        // A faint quadrilateral streak across the lower-right corner of the glass.
        streak.startNewSubPath (opening.getRight() - 70.0f, opening.getBottom());
        streak.lineTo (opening.getRight() - 40.0f, opening.getBottom());
        streak.lineTo (opening.getRight(), opening.getBottom() - 70.0f);
        streak.lineTo (opening.getRight(), opening.getBottom() - 110.0f);
        streak.closeSubPath();
        g.setColour (tint.withAlpha (0.07f));
        g.fillPath (streak);

        g.setColour (tint.withAlpha (0.45f));
        juce::Path edge;
        edge.addRoundedRectangle (opening.reduced (1.5f), 6.0f);
        // A thin highlight 1.5 px inside the opening's edge.
        g.strokePath (edge, juce::PathStrokeType (0.8f), {});
        g.restoreState();
    }

    return image;
}
