/*
 * Draws a rotary knob either from a vertical filmstrip or, without one, as a vector shape, and
 * turns Alt-click and double-click into a reset. paint derives a 0..1 proportion from the value,
 * range and skew. getFrameIndex turns that proportion into a strip frame, while the vector
 * painters turn it into a rotation angle. The colour helpers derive darker and lighter shades from
 * the slider colours, and the cached picture and shadow members keep the scaled drawings between
 * paints.
 */
#include "gui/look/FilmstripSliderComposed.h"
#include "gui/look/ImageTables.h"

namespace
{
    // Both channel helpers truncate. Scaling 200 by 0.5 gives 100, while lightening moves toward
    // 255: 100 lightened by 0.5 gives 255 - 155 * 0.5 = 177.5, stored as 177.
    juce::uint8 channelScaled (juce::uint8 c, float k) noexcept    { return (juce::uint8) (int) ((float) c * k); }
    juce::uint8 channelLightened (juce::uint8 c, float k) noexcept { return (juce::uint8) (int) (255.0f - (255.0f - (float) c) * k); }

    juce::Colour scaled (juce::Colour c, float k, juce::uint8 alpha) noexcept
    {
        return juce::Colour (channelScaled (c.getRed(), k), channelScaled (c.getGreen(), k),
                             channelScaled (c.getBlue(), k), alpha);
    }

    juce::Colour lightened (juce::Colour c, float k, juce::uint8 alpha) noexcept
    {
        return juce::Colour (channelLightened (c.getRed(), k), channelLightened (c.getGreen(), k),
                             channelLightened (c.getBlue(), k), alpha);
    }

    void fillLinear (juce::Graphics& g, const juce::Path& p, juce::Colour c1, juce::Point<float> p1,
                     juce::Colour c2, juce::Point<float> p2)
    {
        g.setGradientFill (juce::ColourGradient (c1, p1, c2, p2, false));
        g.fillPath (p);
    }
}

FilmstripSliderComposed::FilmstripSliderComposed (const juce::String& name)
    : juce::Slider (name)
{
    // The knob is cached as an image and never takes keyboard focus. It is dragged vertically, and
    // a click does not jump the value to the mouse.
    setBufferedToImage (true);
    setWantsKeyboardFocus (false);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 40, 20);
    setSliderStyle (juce::Slider::RotaryVerticalDrag);
    setSliderSnapsToMousePosition (false);
}

FilmstripSliderComposed::~FilmstripSliderComposed() = default;

double FilmstripSliderComposed::getResetValue() const
{
    return defaultValue;
}

void FilmstripSliderComposed::mouseDown (const juce::MouseEvent& e)
{
    // A reset replaces the drag, so no change gesture is opened for it.
    if (e.mods.isAltDown() || e.getNumberOfClicks() >= 2)
    {
        setValue (getResetValue(), juce::sendNotificationAsync);
        return;
    }

    juce::Slider::mouseDown (e);
}

void FilmstripSliderComposed::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Shift shrinks both wheel deltas to a hundredth before the slider applies them, so the
    // slider's own step handling still runs.
    const auto factor = e.mods.isShiftDown() ? 0.01f : 1.0f;
    auto fine = wheel;
    fine.deltaX *= factor;
    fine.deltaY *= factor;
    juce::Slider::mouseWheelMove (e, fine);
}

double FilmstripSliderComposed::getProportion() const
{
    const auto minimum = getMinimum();
    const auto maximum = getMaximum();

    // An empty or inverted range gives 0 instead of dividing by a zero or negative span.
    if (maximum <= minimum)
        return 0.0;

    // The value is clamped to 0..1 before the skew. With range 0..10 and value 5, p is 0.5, and a
    // skew of 2 makes it 0.25.
    auto p = juce::jlimit (0.0, 1.0, (getValue() - minimum) / (maximum - minimum));
    const auto skew = getSkewFactor();

    if (skew != 1.0)
        p = std::pow (p, skew);

    return p;
}

int FilmstripSliderComposed::getFrameIndex() const
{
    // With 64 frames and proportion 0.25, 63 * 0.25 = 15.75 rounds to frame 16; proportion 1 gives
    // the last frame, 63.
    return juce::roundToInt ((double) (numFrames - 1) * getProportion());
}

void FilmstripSliderComposed::paint (juce::Graphics& g)
{
    const auto p = getProportion();

    // A strip of fewer than two frames falls through to vector drawing.
    if (filmstrip.isValid() && numFrames >= 2)
    {
        const auto frame = getFrameIndex();

        if (! isEnabled())
            g.setOpacity (0.333f);

        // Frames are stacked vertically, so frame 16 of 40-pixel frames starts at y 640. The
        // overlay is a single frame and is therefore read from y 0.
        const juce::Rectangle<int> source (0, frame * frameHeight, frameWidth, frameHeight);

        scaledFrame.draw (g, filmstrip, source, getLocalBounds());

        if (overlayImage.isValid())
            scaledOverlay.draw (g, overlayImage, source.withY (0), getLocalBounds());

        if (layerFilmstrip.isValid())
            scaledLayer.draw (g, layerFilmstrip, source, getLocalBounds());

        return;
    }

    switch (vectorStyle)
    {
        case 0:  paintDisc (g, (float) p); break;
        case 1:  paintArc (g, (float) p); break;
        case 3:  paintChickenHead (g, (float) p); break;
        default: break;
    }
}

void FilmstripSliderComposed::paintDisc (juce::Graphics& g, float p)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The proportion maps to -2.14..2.14 radians around straight up, so proportion 0.5 points
    // straight up.
    const auto angle = p * 4.28f - 2.14f;
    const auto cx = 0.5f * w;
    const auto cy = 0.5f * h;
    // The radius comes from the smaller half-side, less two pixels. A 60 by 40 knob gives m 20, r
    // 18 and d 30.24, and the line pointer is stroked at 6% of d.
    const auto m = juce::jmin (getWidth() / 2, getHeight() / 2);
    const auto r = (float) (m - 2);
    const auto d = 2.0f * r * 0.84f;

    auto& lf = getLookAndFeel();
    auto outline = lf.findColour (juce::Slider::rotarySliderOutlineColourId);
    const auto fill = lf.findColour (juce::Slider::rotarySliderFillColourId);
    auto track = lf.findColour (juce::Slider::trackColourId);
    auto body = fill;
    const auto enabled = isEnabled();

    // When disabled, the outline, body and pointer are darkened by one factor with their alpha
    // kept. The grip bar then uses the undarkened fill.
    if (! enabled)
    {
        outline = scaled (outline, 0.7142857f, outline.getAlpha());
        body = scaled (fill, 0.7142857f, fill.getAlpha());
        track = scaled (track, 0.7142857f, track.getAlpha());
    }

    g.setColour (outline);
    g.drawEllipse (0.15f * w, 0.15f * w, w - 0.3f * w, h - 0.3f * w, 0.1f * h);

    g.setColour (body);
    g.fillEllipse (0.16f * w, 0.16f * w, 0.68f * w, 0.68f * w);

    // Grip bar and pointer are built around the origin, with negative y pointing up, then rotated
    // by the angle and moved to the centre.
    const auto turn = juce::AffineTransform::rotation (angle).translated (cx, cy);

    if (showGripBar)
    {
        juce::Path bar;
        bar.addRoundedRectangle (-0.125f * w, -0.34f * h, 0.25f * w, 0.68f * h, 0.1f * w);
        g.setColour (enabled ? lightened (fill, 0.7142857f, fill.getAlpha()) : fill);
        g.fillPath (bar, turn);
    }

    juce::Path pointer;

    // Pointer styles other than 0 and 1 leave the path empty, so filling it draws nothing.
    if (pointerStyle == 0)
        pointer.addLineSegment ({ 0.0f, 0.0f, 0.0f, -0.84f * r }, 0.06f * d);
    else if (pointerStyle == 1)
        pointer.addEllipse (-0.05f * w, -0.31f * h, 0.1f * w, 0.1f * w);

    g.setColour (track);
    g.fillPath (pointer, turn);
}

void FilmstripSliderComposed::paintArc (juce::Graphics& g, float p)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The arc sweeps -2.4..2.4 radians. The filled segment runs from the start to the value's
    // angle, so proportion 0 gives an empty segment and proportion 1 the whole track. The centre
    // sits at 55% of the height.
    const auto angle = p * 4.8f - 2.4f;
    const auto m = juce::jmin (getWidth() / 2, getHeight() / 2);
    const auto radius = (float) (m - 2) * 0.85f;
    const auto cx = 0.5f * w;
    const auto cy = 0.55f * h;
    const juce::Rectangle<float> square (cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);

    auto fill = findColour (juce::Slider::rotarySliderFillColourId);
    auto outline = findColour (juce::Slider::rotarySliderOutlineColourId);

    // When disabled, both colours are set to half-opaque alpha instead of being darkened.
    if (! isEnabled())
    {
        fill = fill.withAlpha ((juce::uint8) 0x80);
        outline = outline.withAlpha ((juce::uint8) 0x80);
    }

    juce::Path value;
    value.addPieSegment (square, -2.4f, angle, 0.4f);
    g.setColour (fill);
    g.fillPath (value);

    const juce::Rectangle<float> dot (cx - 0.3f * radius, cy - 0.3f * radius, 0.6f * radius, 0.6f * radius);
    g.fillEllipse (dot);

    g.setColour (outline);
    g.drawEllipse (dot, 0.02f * h);

    juce::Path track;
    // The full track is stroked in the outline colour over the filled value; both pie segments
    // have an inner hole of 0.4 of the radius.
    track.addPieSegment (square, -2.4f, 2.4f, 0.4f);
    g.strokePath (track, juce::PathStrokeType (0.02f * h));
}

void FilmstripSliderComposed::paintChickenHead (juce::Graphics& g, float p)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // A zero-sized component draws nothing, since the unit u and the texture box both derive from
    // the size.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    const auto angle = p * 4.28f - 2.14f;
    const auto cx = w / 2.0f;
    const auto cy = h / 2.0f;
    // The head is designed on a grid of unit u, which is 0.9% of the width, centred on the
    // component, and reaches about 50 units above and below the centre.
    const auto u = 0.009f * w;
    const auto enabled = isEnabled();

    const auto outline = findColour (juce::Slider::rotarySliderOutlineColourId);
    const auto fill = getLookAndFeel().findColour (juce::Slider::rotarySliderFillColourId);
    const auto aO = enabled ? outline.getAlpha() : (juce::uint8) 0x80;
    const auto aF = enabled ? fill.getAlpha() : (juce::uint8) 0x80;

    juce::Path body;
    body.startNewSubPath (cx + 2.0f * u, cy - 46.0f * u);
    body.quadraticTo (cx + 15.0f * u, cy - 25.0f * u, cx + 15.0f * u, cy + 45.0f * u);
    body.quadraticTo (cx, cy + 50.0f * u, cx - 15.0f * u, cy + 45.0f * u);
    body.quadraticTo (cx - 15.0f * u, cy - 25.0f * u, cx - 2.0f * u, cy - 46.0f * u);
    body.quadraticTo (cx, cy - 50.0f * u, cx + 2.0f * u, cy - 46.0f * u);
    body.closeSubPath();

    // The texture copy is fitted into a central box 21% wide and 82% high before both paths
    // receive the same rotation about the centre.
    auto texture = body;
    texture.scaleToFit (0.395f * w, 0.1f * h, 0.21f * w, 0.82f * h, false);

    const auto turn = juce::AffineTransform::rotation (angle, cx, cy);
    body.applyTransform (turn);
    texture.applyTransform (turn);

    const auto left = cx - 50.0f * u;

    // headShadow caches a black drop shadow whose radius and downward offset are a tenth of the
    // width.
    headShadow.draw (g, juce::DropShadow (juce::Colours::black, getWidth() / 10, { 0, getWidth() / 10 }), body);

    // The head is filled in layers: a lighter band above the centre, a darkening toward the bottom
    // that starts transparent, a rim stroke, and a faint highlight fading up from the base.
    fillLinear (g, body, lightened (outline, 0.5555556f, aO), { left, cy - 30.0f * u },
                lightened (outline, 0.9615385f, aO), { left, cy - 5.0f * u });
    fillLinear (g, body, scaled (outline, 0.5f, 0), { left, cy + 5.0f * u },
                scaled (outline, 0.5f, outline.getAlpha()), { left, cy + 15.0f * u });

    g.setGradientFill (juce::ColourGradient (lightened (outline, 0.6666667f, aO), { left, cx - 50.0f * u },
                                             scaled (outline, 0.5f, outline.getAlpha()), { left, cy }, false));
    g.strokePath (body, juce::PathStrokeType (1.2f * u));

    fillLinear (g, body, lightened (outline, 0.5f, 0x66), { left, cy + 45.0f * u },
                outline.withAlpha ((juce::uint8) 0), { left, cy + 35.0f * u });

    const auto& noise = getNoiseTileImage();

    if (noise.isValid())
    {
        // The noise tile is laid over the texture path at half opacity, offset down by 9% of the
        // height.
        g.setTiledImageFill (getNoiseTileScaledTo (getWidth(), getHeight()), 0, (int) (h * 0.09), 0.5f);
        g.fillPath (texture);
    }

    juce::Path pointer;
    // The pointer is a slim bar running from 47 units above the centre to 7 units above it, and it
    // rotates with the head.
    pointer.addRoundedRectangle (cx - u, cy - 47.0f * u, 2.0f * u, 40.0f * u, 0.2f * u);
    pointer.applyTransform (turn);

    g.setColour (fill.withAlpha (aF));
    g.fillPath (pointer);

    g.setGradientFill (juce::ColourGradient (scaled (fill, 0.7142857f, aF), { cx + 50.0f * u, cy - 25.0f * u },
                                             fill.withAlpha (aF), { cx + 50.0f * u, cy - 5.0f * u }, false));
    g.strokePath (pointer, juce::PathStrokeType (0.6f * u));
}
