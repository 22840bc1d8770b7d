#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The RMS meter's peak display on the scale arc: a band growing with the level (peak arc)
    or a short marker at the level (hold arc), in three zones that match the RMS scale:
    faint below the comfort zone, stronger through it, red above the red threshold.

    It has no timer: the owner writes the members directly and repaints. The geometry comes
    from scale alone, not from the component's size.
*/
class KPeakMeter : public juce::Component
{
public:
    /** Creates a peak arc at level 0. */
    KPeakMeter();

    /** Destructor. */
    ~KPeakMeter() override;

    /** Draws the band or the marker. */
    void paint (juce::Graphics& g) override;

    /** The linear gain the owner applies to a level: 10^((scaleOffset - gainOffset) / 20). */
    float arcGain() const noexcept;

    //==============================================================================
    /** One filled ring segment between two angles. */
    struct Segment
    {
        float from, to;
        juce::Colour colour;
    };

    /** The segments of one paint, at most three. */
    struct Segments
    {
        Segment items[3];
        int count = 0;

        const Segment* begin() const noexcept   { return items; }
        const Segment* end() const noexcept     { return items + count; }
    };

    /** Angle of a linear level on the arc; far below the start of the scale for silence or NaN. */
    static float levelAngle (float level, float scaleOffset) noexcept;

    /** What the arc draws for the current members; empty segments are left out. */
    Segments segments() const noexcept;

    //==============================================================================
    float level = 0.0f;                     ///< linear level, already times arcGain()
    float scale = 0.661f;                   ///< design units to pixels
    float redThreshold = 0.0f;              ///< dB
    float comfortZone = 12.0f;              ///< dB
    float scaleOffset = 6.0f;               ///< dB, the RMS scale top of the offset index
    float gainOffset = 0.0f;                ///< dB, only for arcGain()
    bool holdMode = false;                  ///< false band, true marker
    juce::Colour colourA { 0xff000000 };    ///< below the red threshold
    juce::Colour colourB { 0xffff0000 };    ///< above the red threshold

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KPeakMeter)
};
