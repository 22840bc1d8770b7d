/*
 * Paints one meter type's printed scale. Types 0..4 go through the FixedScale records, red zone
 * first and main on top, and type 5 goes through drawRmsPart, which builds the RMS arc from
 * RmsScale geometry. Colours are read from the look-and-feel on each paint, and each label it
 * draws resizes the shared scale font. hideSecondary and hideMain drop either layer.
 */
#include "gui/meter/MeterScales.h"

#include "gui/meter/FixedScale.h"
#include "gui/meter/RmsScale.h"
#include "processor/Typefaces.h"

namespace
{
    constexpr int rmsType = 5;
}

// The meter type is copied once here, or 0 when no source is given; the constructor keeps no
// pointer to the source.
MeterScales::MeterScales (const RelaxedAtomic<int>* type)
    : scaleFont (boldTypeface),
      meterType (type != nullptr ? type->get() : 0)
{
    setSize (400, 214);
}

MeterScales::~MeterScales() = default;

void MeterScales::resized() {}

void MeterScales::paint (juce::Graphics& g)
{
    // A default height that the routines override per label.
    scaleFont.setHeight (16.0f * scaleFactor);
    inkColour = getLookAndFeel().findColour (juce::Label::textColourId);
    redZoneColour = getLookAndFeel().findColour (juce::Label::textWhenEditingColourId);

    // RMS has no FixedScale records, so it returns before the lookups, which would give nullptr
    // for it.
    if (meterType == rmsType)
    {
        if (! hideSecondary) drawRmsRedZone (g);
        if (! hideMain)      drawRmsScale (g);
        return;
    }

    // secondaryFor is null for types 2 and 3, so those types draw only their main record.
    if (! hideSecondary)
        if (auto* routine = FixedScale::secondaryFor (meterType))
            routine->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour);

    if (! hideMain)
        if (auto* routine = FixedScale::mainFor (meterType))
            routine->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour);
}

// The fixed indices match the order of the secondaries and mains arrays in FixedScale.cpp. Indices
// 2 and 3 have no secondary, which is why there is no BBC or EBU red-zone method.
void MeterScales::drawVuRedZone (juce::Graphics& g)      { FixedScale::secondaryFor (0)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawVuScale (juce::Graphics& g)        { FixedScale::mainFor (0)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawDinRedZone (juce::Graphics& g)     { FixedScale::secondaryFor (1)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawDinScale (juce::Graphics& g)       { FixedScale::mainFor (1)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawBbcScale (juce::Graphics& g)       { FixedScale::mainFor (2)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawEbuScale (juce::Graphics& g)       { FixedScale::mainFor (3)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawNordicRedZone (juce::Graphics& g)  { FixedScale::secondaryFor (4)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawNordicScale (juce::Graphics& g)    { FixedScale::mainFor (4)->draw (g, scaleFactor, lineWidthFactor, scaleFont, inkColour, redZoneColour); }
void MeterScales::drawRmsRedZone (juce::Graphics& g)     { drawRmsPart (g, false); }
void MeterScales::drawRmsScale (juce::Graphics& g)       { drawRmsPart (g, true); }

void MeterScales::drawRmsPart (juce::Graphics& g, bool ink)
{
    const auto s = scaleFactor;
    const auto colour = ink ? inkColour : redZoneColour;
    const auto ellipse = RmsScale::bandEllipse (s);
    // D is the threshold's distance from the scale top. It tells tickIsInk whether a tick belongs
    // to the ink pass or the red pass, so when both passes run each tick is drawn by exactly one
    // of them.
    const auto D = redThreshold - scaleTop;
    const auto alphaT = RmsScale::thresholdAngle ((float) redThreshold, (float) scaleTop);

    g.setColour (colour);

    // Bands: the ink part is thin up to the comfort zone and thicker through it; the red part thickest.
    juce::Path path;

    if (ink)
    {
        const auto alphaC = RmsScale::comfortAngle ((float) redThreshold, (float) comfortZone, (float) scaleTop);
        // The pie proportions 1.01, 1.04 and 1.06 set the three band thicknesses. The ink bands
        // meet at alphaC, and the red band starts at alphaT, where the ink bands end.
        path.addPieSegment (ellipse, RmsScale::startAngle, alphaC, 1.01f);
        path.addPieSegment (ellipse, alphaC, alphaT, 1.04f);
    }
    else
    {
        path.addPieSegment (ellipse, alphaT, RmsScale::endAngle, 1.06f);
    }

    g.fillPath (path);

    // Major ticks, then minor ticks, each set in one stroke.
    for (const auto major : { true, false })
    {
        path.clear();

        // Two passes let major and minor ticks each get their own width, 7 or 2.5 times the line
        // factor and s.
        for (int m = 0; m < RmsScale::numTickPositions; ++m)
            if (RmsScale::isMajorTick (m) == major && RmsScale::tickIsInk (m, D) == ink)
                path.addLineSegment (RmsScale::tickLine (m, s), 0.0f);

        g.setColour (colour);
        g.strokePath (path, juce::PathStrokeType ((major ? 7.0f : 2.5f) * lineWidthFactor * s,
                                                  juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
    }

    g.setColour (colour);
    scaleFont.setHeight (RmsScale::labelFontHeight * s);
    g.setFont (scaleFont);

    for (const auto& slot : RmsScale::labelSlots)
    {
        if (! RmsScale::slotIsDrawnBy (slot, ink, offsetIndex, redThreshold, scaleTop))
            continue;

        // Each number is the scale top minus the slot's distance below it; with scaleTop 6 and
        // belowTop 12 the slot shows numberText(-6).
        g.drawText (RmsScale::numberText (scaleTop - slot.belowTop), RmsScale::labelBox (slot, s),
                    juce::Justification::centred, true);
    }

    // Title and caption belong to the ink pass only, so they are not drawn twice.
    if (! ink)
        return;

    const auto& t = RmsScale::titleBox;
    scaleFont.setHeight (RmsScale::titleFontHeight * s);
    g.setFont (scaleFont);
    g.drawText (juce::translate ("RMS"), FixedScale::scaledBox (t[0], t[1], t[2], t[3], s), juce::Justification::centred, true);

    const auto& c = RmsScale::captionBox;
    scaleFont.setHeight (RmsScale::labelFontHeight * s);
    g.setFont (scaleFont);
    // The captions array is read only for a valid offset index; otherwise the box is left empty.
    g.drawText (RmsScale::isOffsetIndex (offsetIndex) ? juce::translate (RmsScale::captions[offsetIndex]) : juce::String(),
                FixedScale::scaledBox (c[0], c[1], c[2], c[3], s), juce::Justification::centred, true);
}
