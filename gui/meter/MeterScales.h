#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/RelaxedAtomic.h"

/**
    One layer of a meter's printed scale.

    The scale of each meter type is drawn by two routines, a secondary one (for most types the
    red zone, in the red-zone colour) and a main one (in the ink colour); a layer skips the
    routine its hide flag names, so a meter unit stacks two layers, one for each. Colours come
    from the look-and-feel the layer inherits: 0x1000281 ink, 0x1000284 red zone.
*/
class MeterScales : public juce::Component
{
public:
    /** Creates a 400 x 214 layer showing the meter type the pointer holds now. */
    explicit MeterScales (const RelaxedAtomic<int>* meterType);

    /** Destructor. */
    ~MeterScales() override;

    /** Takes the colours from the look-and-feel and draws the routines of the meter type. */
    void paint (juce::Graphics& g) override;

    /** Does nothing: every routine draws from scaleFactor alone. */
    void resized() override;

    //==============================================================================
    /** VU red zone: red arc, "+1" to "+3" and the red "VU". */
    void drawVuRedZone (juce::Graphics& g);
    /** VU scale: arc, ticks, dots, decibel and percentage rows. */
    void drawVuScale (juce::Graphics& g);
    /** DIN red zone: short arc, three ticks, "50", "100", "dB" and "%". */
    void drawDinRedZone (juce::Graphics& g);
    /** DIN scale: arc, ticks, decibel and percentage rows. */
    void drawDinScale (juce::Graphics& g);
    /** BBC scale: nine ticks and the marks "1" to "7". */
    void drawBbcScale (juce::Graphics& g);
    /** EBU scale: labels around "TEST", fifteen ticks. */
    void drawEbuScale (juce::Graphics& g);
    /** Nordic red zone: the filled triangle and band. */
    void drawNordicRedZone (juce::Graphics& g);
    /** Nordic scale: labels, ticks, outlines of the triangle and band. */
    void drawNordicScale (juce::Graphics& g);
    /** RMS red part: everything at or above the red threshold. */
    void drawRmsRedZone (juce::Graphics& g);
    /** RMS main part: everything below the threshold, the title and the offset caption. */
    void drawRmsScale (juce::Graphics& g);

    //==============================================================================
    bool hideMain = false;                  ///< skip the main routine
    bool hideSecondary = false;             ///< skip the secondary routine
    juce::Colour inkColour { 0xff000000 };  ///< refreshed at every paint
    juce::Colour redZoneColour { 0xffff0000 }; ///< refreshed at every paint
    juce::Font scaleFont;                   ///< the bold house face; routines set its height
    int meterType = 0;                      ///< meter type drawn, 0..5
    int redThreshold = 0;                   ///< RMS red threshold, dB
    int comfortZone = 12;                   ///< RMS comfort zone, dB
    int scaleTop = 2;                       ///< RMS scale top of the offset index
    int offsetIndex = 0;                    ///< RMS offset index 0..4
    float lineWidthFactor = 1.0f;           ///< multiplies every stroke width
    float scaleFactor = 0.661f;             ///< design units to pixels

private:
    void drawRmsPart (juce::Graphics& g, bool ink);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterScales)
};
