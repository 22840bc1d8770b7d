/*
 * Keeps a reference-level bar slider in step with the calibration setting of the processor's
 * current meter type. The timer pulls the setting into the slider and records which type it
 * loaded. The slider listener pushes user changes back, but only into that loaded type's setting.
 * settingFor maps a meter type to its setting, or to nullptr for RMS, which leaves the bar inert.
 */
#include "gui/meter/CalibrationBarSliderComponent.h"

#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"

namespace
{
    // Clamped meter type 5 is RMS, the one type without a calibration setting.
    constexpr int rmsType = 5;
}

CalibrationBarSliderComponent::CalibrationBarSliderComponent (Processor* p)
    : processor (p)
{
    slider = std::make_unique<juce::Slider>();
    slider->setSliderStyle (juce::Slider::LinearBarVertical);
    slider->setRange (-24.0, 0.0, 0.1);
    slider->setVelocityBasedMode (true);
    slider->setVelocityModeParameters (1.0, 1, 0.05, false, juce::ModifierKeys::noModifiers);
    slider->setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
    slider->addListener (this);
    slider->setTooltip ("click or click/drag to set the refererence level for the selected meter type ");

    backdrop = std::make_unique<ComboBox_Morvandel> (juce::String());
    // A face only: an empty combo box would open an empty menu.
    backdrop->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*backdrop);
    addAndMakeVisible (*slider);

    startTimer (100);
}

CalibrationBarSliderComponent::~CalibrationBarSliderComponent()
{
    stopTimer();
    slider.reset();
    backdrop.reset();
}

cParam* CalibrationBarSliderComponent::settingFor (Processor& p, int meterType)
{
    const auto type = WindowIndex::meterType (meterType);
    // The type is clamped first, so a restored type of 9 reads as 5 (RMS, nullptr) and -2 as 0,
    // the CalVU setting itself.
    return type == rmsType ? nullptr : p.meterParams[MeterSettingIndex::CalVU + type];
}

void CalibrationBarSliderComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    backdrop->setBounds (0, 0, w, h);
    // At h = 100 the slider spans y 21 to 68.
    slider->setBounds (0, (int) (0.216 * h), w, (int) (0.47 * h));
}

void CalibrationBarSliderComponent::timerCallback()
{
    const auto type = processor->meterType.get();
    auto* setting = settingFor (*processor, type);

    if (setting == nullptr)
        return;

    const auto level = (double) setting->value.get();

    // The asynchronous notification writes the value as the slider holds it (on its 0.1 dB grid).
    if (type != loadedType || level != slider->getValue())
    {
        loadedType = type;
        // loadedType is updated before the asynchronous notification. When sliderValueChanged
        // runs, it still matches unless the type has changed again in between.
        slider->setValue (level, juce::sendNotificationAsync);
    }
}

void CalibrationBarSliderComponent::sliderValueChanged (juce::Slider* changed)
{
    if (changed != slider.get())
        return;

    const auto value = (float) slider->getValue();
    const auto type = processor->meterType.get();
    auto* setting = settingFor (*processor, type);

    // A value loaded for another type (the type changed before this arrived) is dropped.
    if (setting == nullptr || type != loadedType)
        return;

    setting->setValue (setting->toNormalised (value));
}
