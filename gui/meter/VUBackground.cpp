#include "gui/meter/VUBackground.h"

VUBackground::VUBackground() = default;

VUBackground::~VUBackground() = default;

void VUBackground::paint (juce::Graphics& g)
{
    const auto inner = getLookAndFeel().findColour (juce::ProgressBar::backgroundColourId);
    const auto outer = getLookAndFeel().findColour (juce::ProgressBar::foregroundColourId);

    if (inner == outer)
    {
        g.fillAll (inner);
        return;
    }

    const auto halfWidth = (float) (getWidth() / 2);
    const auto h = (float) getHeight();
    g.setGradientFill (juce::ColourGradient (inner, halfWidth, h, outer, halfWidth, 2.0f * h, true));
    g.fillRect (getLocalBounds());
}
