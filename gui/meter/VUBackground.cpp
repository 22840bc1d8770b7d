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

    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    if (gradient.getBounds() != getLocalBounds() || inner != gradientInner || outer != gradientOuter)
    {
        gradientInner = inner;
        gradientOuter = outer;
        gradient = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), true);

        juce::Graphics offscreen (gradient);
        const auto halfWidth = (float) (getWidth() / 2);
        const auto h = (float) getHeight();
        offscreen.setGradientFill (juce::ColourGradient (inner, halfWidth, h, outer, halfWidth, 2.0f * h, true));
        offscreen.fillRect (getLocalBounds());
    }

    g.drawImageAt (gradient, 0, 0);
}
