#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/CachedPathShadow.h"

/**
    The vector knob cap drawn under the knob in the colour skins: a shaded, grained disc
    coloured from the look-and-feel's rotary slider outline colour. It keeps its blurred shadow.
*/
class ChickenheadDome : public juce::Component
{
public:
    /** Creates the cap, buffered to an image. */
    ChickenheadDome();

    /** Destructor. */
    ~ChickenheadDome() override;

    /** Draws shadow, rim, grain and body of the cap. */
    void paint (juce::Graphics& g) override;

private:
    CachedPathShadow shadow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChickenheadDome)
};
