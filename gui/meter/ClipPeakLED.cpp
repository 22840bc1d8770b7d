/*
 * Drives a peak/clip lamp from four stacked image layers, reading a shared level, two dB settings
 * and a clip latch every 62 ms. stateFor turns those inputs into the three light states without
 * touching the component. timerCallback applies them to the layers.
 */
#include "gui/meter/ClipPeakLED.h"

#include "processor/cParam.h"

#include <cmath>

ClipPeakLED::ClipPeakLED (const RelaxedAtomic<double>* levelSource, cParam* peakSetting,
                          cParam* clipSetting, const RelaxedAtomic<bool>* latchSource)
    : level (levelSource), peakLevelSetting (peakSetting), clipLevelSetting (clipSetting), clipLatch (latchSource)
{
    setBufferedToImage (true);

    // Layers are added in this order, so later ones paint over earlier ones.
    for (auto* layer : { &baseLayer, &peakLayer, &clipLayer, &latchLayer })
    {
        *layer = std::make_unique<juce::ImageComponent> (juce::String());
        addAndMakeVisible (**layer);
    }

    peakLayer->setVisible (false);
    latchLayer->setVisible (false);
    startTimer (62);
}

ClipPeakLED::~ClipPeakLED()
{
    stopTimer();
    baseLayer.reset();
    peakLayer.reset();
    clipLayer.reset();
    latchLayer.reset();
}

void ClipPeakLED::resized()
{
    // At height 30 the inset is 6, leaving an 18 px high layer; jmax keeps tiny sizes at zero.
    const auto inset = (int) (0.23 * getHeight());
    const auto w = juce::jmax (0, getWidth() - 2 * inset);
    const auto h = juce::jmax (0, getHeight() - 2 * inset);

    for (auto* layer : { baseLayer.get(), peakLayer.get(), clipLayer.get(), latchLayer.get() })
        layer->setBounds (inset, inset, w, h);
}

ClipPeakLED::State ClipPeakLED::stateFor (double levelValue, float p, float q, bool latch) noexcept
{
    // A peak level of -6 dB gives a linear threshold near 0.501. A peak level at or below -100 dB
    // makes the threshold 0, so any positive level lights the peak.
    const auto threshold = p > -100.0f ? std::pow (10.0f, 0.05f * p) : 0.0f;

    const auto x = (float) levelValue;
    const auto dB = x > 0.0f ? juce::jmax (20.0f * std::log10 (x), -100.0f) : -100.0f;
    // With peak -6 and clip 0, a level of -3 dB gives f = 0.5, a half-opaque clip light.
    const auto f = (dB - p) / (q - p);

    // A fade with no width (q == p at p) or an undefined one shows nothing.
    const auto alpha = (f < 0.0f || std::isnan (f)) ? 0.0f : juce::jmin (f, 1.0f);

    return { levelValue > (double) threshold, alpha, latch };
}

void ClipPeakLED::timerCallback()
{
    const auto state = stateFor (level->get(), peakLevelSetting->value.get(), clipLevelSetting->value.get(), clipLatch->get());

    peakLayer->setVisible (state.peakOn);
    clipLayer->setAlpha (state.clipAlpha);
    latchLayer->setVisible (state.latchOn);
}
