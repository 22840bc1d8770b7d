#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/RelaxedAtomic.h"

class cParam;

/**
    The peak/clip lamp of a meter: four stacked picture layers of equal size.

    The unlit lamp always shows; the yellow peak light is on while the level is above
    "LEDpeakLevel"; the orange clip light fades in as the level rises from "LEDpeakLevel"
    to "LEDclipLevel"; the red latch light follows the processor's clip latch. A 62 ms
    timer polls; a layer repaints only when its visibility or 8-bit transparency changes.
    The owner gives the layers their pictures.
*/
class ClipPeakLED : public juce::Component,
                    private juce::Timer
{
public:
    /** Binds the lamp to a level, the two LED settings and a clip latch, all outliving it. */
    ClipPeakLED (const RelaxedAtomic<double>* level, cParam* peakLevelSetting,
                 cParam* clipLevelSetting, const RelaxedAtomic<bool>* clipLatch);

    /** Deletes the layers bottom to top. */
    ~ClipPeakLED() override;

    /** Insets every layer by trunc(0.23 x height) on each side. */
    void resized() override;

    /** Shows the lights for the current level, settings and latch. */
    void timerCallback() override;

    /** What the lamp shows. */
    struct State
    {
        bool peakOn;        ///< peak light visible
        float clipAlpha;    ///< clip light opacity 0..1
        bool latchOn;       ///< latch light visible
    };

    /** The lamp for a linear level, the two LED levels in dB and the latch. */
    static State stateFor (double level, float peakLevelDb, float clipLevelDb, bool latch) noexcept;

    //==============================================================================
    const RelaxedAtomic<double>* level;             ///< not owned
    cParam* peakLevelSetting;                       ///< "LEDpeakLevel", not owned
    cParam* clipLevelSetting;                       ///< "LEDclipLevel", not owned
    const RelaxedAtomic<bool>* clipLatch;           ///< not owned
    std::unique_ptr<juce::ImageComponent> baseLayer;   ///< unlit lamp
    std::unique_ptr<juce::ImageComponent> peakLayer;   ///< peak light
    std::unique_ptr<juce::ImageComponent> clipLayer;   ///< clip light
    std::unique_ptr<juce::ImageComponent> latchLayer;  ///< latch light

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClipPeakLED)
};
