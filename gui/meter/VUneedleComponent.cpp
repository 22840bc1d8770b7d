/*
 * Builds needle outlines as paths with the tip at y = 0, then flips them so the pivot end sits at
 * the origin. It paints them rotated about a pivot that slides with the position, over an optional
 * needle picture. The outline depends on the component's size, so setNeedleStyle and every resize
 * must be followed by rebuildNeedlePath before painting; paint itself only reads position, colour,
 * image and path.
 */
#include "gui/meter/VUneedleComponent.h"

#include "gui/look/ImageTables.h"

namespace
{
    constexpr int numShapes = 8, numNeedleImages = 4;

    // Scales each point by unit, starts the subpath at the first point and closes it after the
    // last.
    juce::Path polygon (std::initializer_list<juce::Point<float>> points, float unit)
    {
        juce::Path p;
        auto first = true;

        for (auto pt : points)
        {
            if (first)
                p.startNewSubPath (pt * unit);
            else
                p.lineTo (pt * unit);

            first = false;
        }

        p.closeSubPath();
        return p;
    }

    // Outlines of shapes 1 and 3 to 7 in build coordinates: y = 0 at the tip, growing towards the pivot.
    juce::Path buildOutline (juce::int64 shape, float H)
    {
        using P = juce::Point<float>;
        juce::Path p;

        // Shapes 0 and 2 are bars built by rebuildNeedlePath; any shape not listed here gives an
        // empty path.
        switch (shape)
        {
            case 1:
                // Spans 0.01 H to 0.05 H across at the pivot end and narrows to a rounded tip 0.02
                // H wide.
                p.startNewSubPath (0.02f * H, 0.02f * H);
                p.cubicTo (0.02f * H, 0.0f, 0.04f * H, 0.0f, 0.04f * H, 0.02f * H);
                p.lineTo (0.05f * H, H);
                p.lineTo (0.01f * H, H);
                p.closeSubPath();
                return p;

            case 3:
            {
                // With u = H / 800 the far end is at 1000 u = 1.25 H, so this outline reaches past
                // the pivot.
                const auto u = H / 800.0f;
                p.startNewSubPath (20 * u, 20 * u);
                p.cubicTo (20 * u, -5 * u, 40 * u, -5 * u, 40 * u, 20 * u);
                p.lineTo (40 * u, 60 * u);
                p.quadraticTo (78 * u, 90 * u, 41 * u, 115 * u);
                p.lineTo (50 * u, 1000 * u);
                p.lineTo (10 * u, 1000 * u);
                p.lineTo (19 * u, 115 * u);
                p.quadraticTo (-17 * u, 90 * u, 20 * u, 60 * u);
                p.closeSubPath();
                return p;
            }

            case 4:
            {
                // With v = 1.3 H / 1000 the base is at 1.3 H.
                const auto v = 1.3f * H / 1000.0f;
                p.startNewSubPath (15 * v, 1000 * v);
                p.lineTo (45 * v, 1000 * v);
                p.lineTo (45 * v, 100 * v);
                p.quadraticTo (70 * v, 95 * v, 55 * v, 65 * v);
                p.quadraticTo (35 * v, 29 * v, 30 * v, 0.0f);
                p.quadraticTo (25 * v, 29 * v, 5 * v, 65 * v);
                p.quadraticTo (-10 * v, 95 * v, 20 * v, 100 * v);
                p.closeSubPath();
                return p;
            }

            case 5:
                p = polygon ({ P (30, 0), P (60, 100), P (40, 110), P (40, 520), P (55, 550), P (60, 1000),
                               P (0, 1000), P (5, 550), P (20, 520), P (20, 110), P (0, 100) }, H / 800.0f);
                break;

            case 6:
                p = polygon ({ P (30, 0), P (50, 80), P (45, 1000), P (15, 1000), P (10, 80) }, H / 800.0f);
                p.addPath (polygon ({ P (30, 20), P (45, 80), P (40, 1000), P (30, 1000), P (15, 80) }, H / 800.0f));
                break;

            case 7:
                p = polygon ({ P (30, 0), P (45, 100), P (45, 1000), P (15, 1000), P (15, 100) }, H / 800.0f);
                p.addPath (polygon ({ P (25, 100), P (35, 100), P (35, 1000), P (25, 1000) }, H / 800.0f));
                break;

            default:
                return p;
        }

        // Shapes 5 to 7 have rounded corners.
        return p.createPathWithRoundedCorners (0.0125f * H);
    }
}

VUneedleComponent::VUneedleComponent()
    : juce::Component ("VU Needle Component")
{
    // Not buffered: a needle changes with every repaint, and drawing it costs less than a cache the size of its box.
}

VUneedleComponent::~VUneedleComponent() = default;

float VUneedleComponent::clampedPosition (float p) noexcept
{
    return juce::jlimit (0.056f, 0.958f, p);
}

float VUneedleComponent::angleFor (float p) noexcept
{
    // Example: 0.5 gives 0 rad, and the clamped ends 0.056 and 0.958 give about -1.097 and +1.131
    // rad.
    return 2.47f * clampedPosition (p) - 1.235f;
}

juce::Point<float> VUneedleComponent::pivotFor (float p, float width) noexcept
{
    const auto half = width / 2.0f;
    // The pivot x moves from 0.911 to 1.092 of half the width as the position goes from 0.056 to
    // 0.958; its y is always half the width.
    return { ((clampedPosition (p) - 0.5f) * 0.2f + 1.0f) * half, half };
}

void VUneedleComponent::setNeedleStyle (juce::int64 newShape, juce::int64 newDrawMode, juce::uint64 imageIndex,
                                        bool newHighlight, float thickness, float newOutlineWidthFactor)
{
    shape = newShape;
    drawMode = newDrawMode;
    // Example: thickness 1.5 gives 0.03, so the bars of shapes 0 and 2 are 0.015 W wide.
    thicknessFactor = thickness * 0.02f;
    outlineWidthFactor = newOutlineWidthFactor;
    highlight = newHighlight;
    rebuildNeedlePath();

    // Indices of 4 and up keep the current picture; the type is unsigned, so no value is negative.
    if (imageIndex < (juce::uint64) numNeedleImages)
        image = getNeedleImage ((int) imageIndex);
}

void VUneedleComponent::rebuildNeedlePath()
{
    path.clear();

    // Shapes outside 0..7 leave the outline empty, so only the picture is drawn.
    if (! juce::isPositiveAndBelow (shape, (juce::int64) numShapes))
        return;

    const auto W = (float) getWidth();
    const auto H = (float) getHeight();

    if (shape == 0 || shape == 2)
    {
        const auto barWidth = 0.5f * thicknessFactor * W;

        if (shape == 0)
            path.addRectangle (0.0f, 0.0f, barWidth, H);
        else
            path.addRoundedRectangle (0.0f, 0.0f, barWidth, H, 0.25f * thicknessFactor * W, 0.25f * thicknessFactor * W,
                                      true, true, true, true);

        // Shifts the bar left by half its width so that it is centred on the pivot axis.
        path.applyTransform (juce::AffineTransform::translation (-0.25f * thicknessFactor * W, 0.0f));
        return;
    }

    const auto k = shape == 1 ? 0.015f : 0.02f;
    path = buildOutline (shape, H);
    // Maps (x, y) to (x - k W, H - y), which moves the tip to y = H and the pivot end to the
    // origin.
    path.applyTransform (juce::AffineTransform (1.0f, 0.0f, -k * W, 0.0f, -1.0f, H));
}

void VUneedleComponent::paint (juce::Graphics& g)
{
    g.setColour (colour);

    const auto p = clampedPosition (position);
    const auto pivot = pivotFor (p, (float) getWidth());
    const auto H = getHeight();

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // The outline points along +y, so adding pi turns it upright before the needle angle tilts it;
    // the result is then moved to the pivot.
    g.addTransform (juce::AffineTransform::rotation (angleFor (p) + juce::MathConstants<float>::pi)
                        .translated (pivot.x, pivot.y));

    if (image.isValid())
        g.drawImage (image, (int) (-0.0525 * H), 0, H / 10, H, 0, 0, image.getWidth(), image.getHeight());

    g.fillPath (path);
}
