/*
 * Turns RMS scale values in dB into angles with a linear map whose low end is pulled up twice, and
 * uses the same kind of pull-up to split ticks into ink and red around the threshold. Tick lines,
 * label boxes and the band ellipse come from design units multiplied by the scale factor s.
 */
#include "gui/meter/RmsScale.h"

#include "gui/meter/FixedScale.h"

#include <cmath>

const char* const RmsScale::captions[numOffsets] = { "", "+3dB (AES-17)", "K-12", "K-14", "K-20" };

const RmsScale::LabelSlot RmsScale::labelSlots[11] = {
    {  0, 42,  -15.0f, 195.0f, false, false },
    {  4, 30,   52.0f, 128.0f, false, false },
    {  8, 22,  148.0f,  70.0f, false, false },
    { 12, 18,  250.0f,  38.0f, false, false },
    { 16, 14,  366.0f,  24.0f, false, false },
    { 18, 12,  424.0f,  28.0f, false, true  },
    { 20, 10,  478.0f,  38.0f, false, false },
    { 22,  8,  533.0f,  50.0f, true,  true  },
    { 24,  6,  582.0f,  70.0f, false, false },
    { 28,  2,  676.0f, 128.0f, false, false },
    { 32, -2,  746.0f, 195.0f, false, false },
};

namespace
{
    constexpr int k14Index = 3;

    // Moves x towards a knee by the given share of the distance, only below the knee.
    constexpr float pullUp (float x, float knee, float share) noexcept
    {
        return x < knee ? x + (knee - x) * share : x;
    }
}

float RmsScale::compressedAngle (float d) noexcept
{
    // Example: d = 0 gives 0.838 rad, above both knees; d = -33 gives -1.133, which the first
    // pull-up moves to -0.816 and the second to -0.794.
    auto angle = ((d + 33.0f) - 2.47f) / 33.0f * 1.97f - 0.985f;
    angle = pullUp (angle, -0.5f, 0.5f);
    return pullUp (angle, -0.75f, 0.333f);
}

float RmsScale::thresholdAngle (float redThreshold, float scaleTop) noexcept
{
    return compressedAngle (redThreshold - scaleTop);
}

float RmsScale::comfortAngle (float redThreshold, float comfortZone, float scaleTop) noexcept
{
    // A comfort zone reaching below the scale's start begins at -0.985 rad.
    return juce::jmax (startAngle, compressedAngle (redThreshold - scaleTop - comfortZone));
}

bool RmsScale::tickIsInk (int m, int D) noexcept
{
    // Two counts of ink ticks, each compressed at the low end like the angles.
    if (isMajorTick (m))
    {
        // Example with D = 0: n = 7.45, so major ticks up to m = 28 are ink and m = 32 is red.
        auto n = (float) (D + 33) * 0.25f - 0.8f;
        n = pullUp (pullUp (n, 2.0f, 0.5f), 1.0f, 0.333f);
        return n > (float) (m / 4);
    }

    // For minor ticks with D = 0, l = 29, so positions up to m = 29 are ink.
    auto l = (float) (D + 29);
    l = pullUp (pullUp (l, 7.0f, 0.5f), 3.0f, 0.333f);
    return (float) (m - 1) < l;
}

juce::Line<float> RmsScale::tickLine (int m, float s) noexcept
{
    const auto t = (float) m / 32.0f;
    const auto a = 1.7584074f * t - 2.45f;
    // With R = 450 s, the outer end lies at 1.04 R around (400 s, 540 s) and the inner end at
    // 0.943 R around (400 s, 531 s); m = 0 sits at -2.45 rad and m = 32 at about -0.69 rad.
    const auto R = 0.5f * 900.0f * s;
    const auto c = std::cos (a), sn = std::sin (a);

    return { R - 50.0f * s + 1.04f * R * c, R + 90.0f * s + 1.04f * R * sn,
             400.0f * s + 0.943f * R * c,   531.0f * s + 0.943f * R * sn };
}

bool RmsScale::slotIsDrawnBy (const LabelSlot& slot, bool inkPart, int offsetIndex, int redThreshold, int scaleTop) noexcept
{
    if (slot.k14Only && offsetIndex != k14Index)
        return false;

    // Numbers below the threshold are ink, the rest red.
    const auto inkNumber = redThreshold > scaleTop - slot.belowTop;
    return inkPart ? (inkNumber && ! slot.redPartOnly) : ! inkNumber;
}

juce::Rectangle<float> RmsScale::labelBox (const LabelSlot& slot, float s) noexcept
{
    const auto box = FixedScale::scaledBox (slot.x, slot.y, labelWidth, labelHeight, s);
    return box.withX (juce::jmax (0.0f, box.getX()));
}

juce::String RmsScale::numberText (int value)
{
    return value > 0 ? "+" + juce::String (value) : juce::String (value);
}

juce::Rectangle<float> RmsScale::bandEllipse (float s) noexcept
{
    const auto width = 0.86f * 900.0f * s;
    return { 13.0f * s, 111.0f * s, width, 0.89f * width };
}
