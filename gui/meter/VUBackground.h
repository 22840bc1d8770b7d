#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The face of a meter unit: one flat colour, or a radial gradient from the middle of the
    bottom edge when the look-and-feel's two face colours (0x1001900 inner, 0x1001a00 outer)
    differ.
*/
class VUBackground : public juce::Component
{
public:
    /** Creates the face. */
    VUBackground();

    /** Destructor. */
    ~VUBackground() override;

    /** Fills the face. */
    void paint (juce::Graphics& g) override;

private:
    // The gradient as last drawn (at the device size), with what it was drawn from: filling it is the
    // costliest step.
    juce::Image gradient;
    juce::Colour gradientInner, gradientOuter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VUBackground)
};
