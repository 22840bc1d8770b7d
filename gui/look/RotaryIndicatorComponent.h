#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A soft glowing dot that marks a proportion 0..1 on an arc of 4.12 radians.

    The owner writes value and colour directly and repaints.
*/
class RotaryIndicatorComponent : public juce::Component
{
public:
    /** Creates the indicator at value 0 in opaque red, buffered to an image. */
    RotaryIndicatorComponent();

    /** Destructor. */
    ~RotaryIndicatorComponent() override;

    /** Draws the glow of the dot at the current value. */
    void paint (juce::Graphics& g) override;

    /** The proportion marked, 0..1. */
    float value = 0.0f;

    /** Colour of the dot's glow. */
    juce::Colour colour { 0xffff0000 };

    /** The same proportion, under the name some owners use. */
    float& position { value };

    /** The same colour, under the name some owners use. */
    juce::Colour& arcColour { colour };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RotaryIndicatorComponent)
};
