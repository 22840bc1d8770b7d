#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/Label_Morvandel.h"
#include "processor/RelaxedAtomic.h"

/**
    One numeric readout of a meter in a small translucent box: the held needle level
    (dB plus the needle's 3.9225 dB calibration, or BBC scale marks) or the held sample peak
    (dB), coloured with the over colour above the type's threshold.

    A 100 ms timer polls the processor's level. Text and colour are worked out again
    whenever the level, the meter type, the red threshold or either colour has changed, and
    only then; the owner writes redThreshold, normalColour and overColour directly.
*/
class MeterReadoutLabelComponent : public juce::Component,
                                   private juce::Timer
{
public:
    /** Binds the readout to a linear level and the meter type, both outliving it. */
    MeterReadoutLabelComponent (const RelaxedAtomic<double>* source, const RelaxedAtomic<int>* meterType, bool isPeak);

    /** Deletes the label. */
    ~MeterReadoutLabelComponent() override;

    /** The label fills the component. */
    void resized() override;

    /** Polls the level: update(). */
    void timerCallback() override;

    /** Shows text and colour for the current level, type, threshold and colours, when any changed. */
    void update();

    /** What a readout shows. */
    struct Reading
    {
        juce::String text;  ///< "-inf", "3.9", "0.89", ...
        bool over;          ///< above the threshold: the over colour
    };

    /** The reading of a linear level for a meter type (0 VU .. 5 RMS). */
    static Reading readingFor (double level, int meterType, bool isPeak, double redThreshold);

    //==============================================================================
    const RelaxedAtomic<double>* source;    ///< not owned
    const RelaxedAtomic<int>* meterType;    ///< not owned
    std::unique_ptr<Label_Morvandel> label;
    bool isPeak;                            ///< a peak readout (dB only, no needle calibration)
    double shownValue = 0.0;                ///< level at the last evaluation
    double redThreshold = 0.0;              ///< "RmsRedThreshold", dB; written by the owner
    double shownThreshold = 0.0;            ///< threshold at the last evaluation
    juce::Colour normalColour { 0xff000000 }; ///< at or below the threshold; written by the owner
    juce::Colour overColour { 0xffff0000 };   ///< above the threshold; written by the owner

private:
    bool evaluated = false;
    int shownType = 0;
    juce::Colour shownNormal, shownOver;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterReadoutLabelComponent)
};
