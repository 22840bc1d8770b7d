/*
 * Paints a glowing dot that is turned about the component's centre to the angle for value.
 */
#include "gui/look/RotaryIndicatorComponent.h"

RotaryIndicatorComponent::RotaryIndicatorComponent()
    : juce::Component (juce::String())
{
    setBufferedToImage (true);
}

RotaryIndicatorComponent::~RotaryIndicatorComponent() = default;

void RotaryIndicatorComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    juce::Path dot;
    dot.addEllipse (0.32f * w, 0.0f, 0.06f * w, 0.06f * w);

    // Value 0 gives -3.73 rad, 0.5 gives -1.67 rad and 1 gives 0.39 rad.
    const auto angle = value * 4.12f - 2.06f - 1.67f;
    g.addTransform (juce::AffineTransform::rotation (angle).translated (0.5f * w, 0.5f * h));

    juce::DropShadow (colour, 1, {}).drawForPath (g, dot);
}
