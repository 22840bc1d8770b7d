/*
 * Stacks two MeterScales layers over one meter-type source, each hiding the other's routine and
 * carrying its own drop shadow. A timer polls every 100 ms, so the layers repaint only when a
 * value changes.
 */
#include "gui/meter/VUmeterComponentScaleOnly.h"

#include "gui/meter/RmsScale.h"

VUmeterComponentScaleOnly::VUmeterComponentScaleOnly (const RelaxedAtomic<int>* source)
    : meterTypeSource (source)
{
    // Not buffered itself: the meter unit around it is, and holds the rendered scales.

    secondaryLayer = std::make_unique<MeterScales> (meterTypeSource);
    addAndMakeVisible (*secondaryLayer);
    mainLayer = std::make_unique<MeterScales> (meterTypeSource);
    addAndMakeVisible (*mainLayer);

    mainLayer->hideSecondary = true;
    secondaryLayer->hideMain = true;

    // The shadows start fully transparent until the meter unit sets their properties.
    const juce::DropShadow invisible (juce::Colour (0x00000000), 2, { 2, 5 });
    mainShadow = std::make_unique<CachedDropShadowEffect>();
    mainLayer->setComponentEffect (mainShadow.get());
    mainShadow->setShadowProperties (invisible);
    secondaryShadow = std::make_unique<CachedDropShadowEffect>();
    secondaryLayer->setComponentEffect (secondaryShadow.get());
    secondaryShadow->setShadowProperties (invisible);

    setSize (534, 286);
    startTimer (100);
}

VUmeterComponentScaleOnly::~VUmeterComponentScaleOnly()
{
    // The timer stops first because its callback dereferences both layers; the layers go before
    // the shadows they hold as effects.
    stopTimer();
    secondaryLayer.reset();
    mainLayer.reset();
    secondaryShadow.reset();
    mainShadow.reset();
}

void VUmeterComponentScaleOnly::resized()
{
    // Example: scale 0.5 gives 267 x 143.
    const auto w = (int) (534.0f * scale);
    const auto h = (int) (286.0f * scale);
    mainLayer->setBounds (0, 0, w, h);
    secondaryLayer->setBounds (0, 0, w, h);
}

void VUmeterComponentScaleOnly::timerCallback()
{
    // Both layers always carry the same values; either one differing means both take the new value.
    auto follow = [this] (int MeterScales::* field, int value, bool takeScaleTop)
    {
        // Comparing both layers resyncs them even if only one was changed from outside.
        if (mainLayer.get()->*field == value && secondaryLayer.get()->*field == mainLayer.get()->*field)
            return;

        for (auto* layer : { mainLayer.get(), secondaryLayer.get() })
        {
            layer->*field = value;

            // An offset index outside 0..4 is stored but leaves scaleTop unchanged.
            if (takeScaleTop && RmsScale::isOffsetIndex (value))
                layer->scaleTop = RmsScale::scaleTops[value];

            layer->repaint();
        }
    };

    // A null source shows meter type 0.
    follow (&MeterScales::meterType, meterTypeSource != nullptr ? meterTypeSource->get() : 0, false);
    follow (&MeterScales::redThreshold, redThreshold, false);
    follow (&MeterScales::comfortZone, comfortZone, false);
    follow (&MeterScales::offsetIndex, offsetIndex, true);
}
