#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/CachedDropShadowEffect.h"
#include "gui/meter/MeterScales.h"

/**
    Holds a meter's two scale layers: the secondary layer (red zone) below the main layer
    (ink), each with a drop shadow of its own so that either can glow in its colour.

    A 100 ms timer hands the meter type and the RMS settings to both layers and repaints
    them only when a value changed. The rendered scales are kept in the meter unit's cache. The meter unit writes redThreshold, comfortZone,
    offsetIndex and scale, and the shadows, directly.
*/
class VUmeterComponentScaleOnly : public juce::Component,
                                  public juce::Timer
{
public:
    /** Builds the holder (534 x 286) and its layers for the processor's meter type. */
    explicit VUmeterComponentScaleOnly (const RelaxedAtomic<int>* meterTypeSource);

    /** Deletes the layers before their shadows. */
    ~VUmeterComponentScaleOnly() override;

    /** Gives both layers trunc(534 scale) x trunc(286 scale). */
    void resized() override;

    /** Copies meter type, threshold, comfort zone and offset index into the layers on a change. */
    void timerCallback() override;

    const RelaxedAtomic<int>* meterTypeSource;  ///< the processor's meter type; not owned
    int redThreshold = 0;                       ///< "RmsRedThreshold" rounded
    int comfortZone = 12;                       ///< "RmsComfortZone" rounded
    int offsetIndex = 0;                        ///< "RmsOffset" rounded
    std::unique_ptr<MeterScales> secondaryLayer;   ///< lower layer: hides the main routine
    std::unique_ptr<MeterScales> mainLayer;        ///< upper layer: hides the secondary routine
    std::unique_ptr<CachedDropShadowEffect> secondaryShadow;  ///< effect of secondaryLayer
    std::unique_ptr<CachedDropShadowEffect> mainShadow;       ///< effect of mainLayer
    float scale = 1.0f;                         ///< the meter unit's width / 594

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VUmeterComponentScaleOnly)
};
