/*
 * Turns a linear level into up to three coloured ring segments on the RMS scale's arc and fills
 * them at paint time. levelAngle maps the level to an angle with the scale's bottom compression.
 * segments compares that angle with the comfort and red-threshold angles from RmsScale. paint
 * fills each segment on RmsScale's band ellipse at scale.
 */
#include "gui/meter/KPeakMeter.h"

#include "gui/meter/RmsScale.h"

#include <cmath>

namespace
{
    constexpr juce::uint8 faintAlpha = 0x59, strongAlpha = 0xb2, quietHoldAlpha = 0x80;
    constexpr float markerWidth = 0.025f, lastMarkerStart = 0.96f, ringProportion = 0.94f;
}

KPeakMeter::KPeakMeter() = default;

KPeakMeter::~KPeakMeter() = default;

float KPeakMeter::arcGain() const noexcept
{
    // exp(x * ln10 / 20) equals 10^(x / 20). For example, scaleOffset 6 and gainOffset 0 give
    // about 1.995.
    return std::exp ((scaleOffset - gainOffset) * 0.115129254758358f);
}

float KPeakMeter::levelAngle (float level, float offset) noexcept
{
    const auto d = std::log (std::abs (level)) * 8.685889f;
    // Example: level 1 and offset 6 give d = 0 and x = 26 / 32 = 0.8125, with no knee, so the
    // angle is 0.8125 * 1.97 - 0.985 ≈ 0.616. Silence gives d = -inf, which is held at x = -20
    // before the knees.
    auto x = juce::jmax ((d + 32.0f - offset) * 0.03125f, -20.0f);

    // The same compression of the scale's bottom as the printed scale, with knees on x.
    if (x < 0.25f)  x += (0.25f - x) * 0.5f;
    // x = 0 becomes 0.125 after the first knee and is left there by the second.
    if (x < 0.125f) x += (0.125f - x) * 0.333f;

    return x * 1.97f - 0.985f;
}

KPeakMeter::Segments KPeakMeter::segments() const noexcept
{
    Segments result;
    const auto tR = juce::jmax (RmsScale::startAngle, RmsScale::thresholdAngle (redThreshold, scaleOffset));
    const auto tC = RmsScale::comfortAngle (redThreshold, comfortZone, scaleOffset);
    const auto theta = levelAngle (level, scaleOffset);

    auto add = [&result] (float from, float to, juce::Colour colour)
    {
        if (to > from)
            result.items[result.count++] = { from, to, colour };
    };

    // The negated test also returns nothing for a NaN angle.
    if (! (theta > RmsScale::startAngle))
        return result;

    if (holdMode)
    {
        // A marker 0.025 wide ends at the level. Its start stops at 0.96, so near the top it still
        // has width.
        const auto colour = theta > tR ? colourB : (theta > tC ? colourA : colourA.withAlpha (quietHoldAlpha));
        add (juce::jmax (RmsScale::startAngle, juce::jmin (lastMarkerStart, theta - markerWidth)),
             juce::jmin (RmsScale::endAngle, theta), colour);
        return result;
    }

    // add drops empty or inverted spans, so when tR lies below tC the middle span vanishes and
    // count stays at most three.
    add (RmsScale::startAngle, juce::jmin (tC, theta), colourA.withAlpha (faintAlpha));

    if (theta > tC)
        add (tC, juce::jmin (juce::jmax (tR, tC), theta), colourA.withAlpha (strongAlpha));

    if (theta > tR)
        add (tR, juce::jmax (tR, juce::jmin (theta, RmsScale::endAngle)), colourB.withAlpha (strongAlpha));

    return result;
}

void KPeakMeter::paint (juce::Graphics& g)
{
    const auto ellipse = RmsScale::bandEllipse (scale);

    for (const auto& segment : segments())
    {
        juce::Path path;
        // The proportion 0.94 leaves a thin ring on the band ellipse.
        path.addPieSegment (ellipse, segment.from, segment.to, ringProportion);
        g.setColour (segment.colour);
        g.fillPath (path);
    }
}
