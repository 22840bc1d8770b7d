/*
 * Runs a strip of combo boxes and a vertical calibration slider, each bound to a processor
 * setting. The constructor builds the boxes through addBox and starts a 100 ms poll. timerCallback
 * picks which box of each shared slot shows, then loads the current meter type's calibration level
 * into the slider. sliderValueChanged writes the slider back, but only while the meter type still
 * matches loadedMeterType, the state these two methods share.
 */
#include "gui/editor/MetersOnlyControlsComponent.h"

#include "gui/editor/PanelSection.h"
#include "gui/look/SelectorTexts.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"

namespace
{
    // The meter type with no calibration setting; calibrationSettingFor maps it to -1.
    constexpr int rmsMeterType = 5;

    // Calls setVisible only on a change, so the 100 ms poll does not set visibility again on every
    // tick.
    void showIfDifferent (juce::Component& c, bool shouldBeVisible)
    {
        if (c.isVisible() != shouldBeVisible)
            c.setVisible (shouldBeVisible);
    }
}

MetersOnlyControlsComponent::MetersOnlyControlsComponent (Processor* p)
    : processor (p)
{
    setBufferedToImage (true);
    // Children draw with the strip's own look-and-feel; the destructor clears it again.
    setLookAndFeel (&stripLookAndFeel);

    addBox (comboMeterType, processor->meterType, Selectors::meterType, true, false);

    sliderCalibration = std::make_unique<juce::Slider>();
    addAndMakeVisible (*sliderCalibration);
    sliderCalibration->setSliderStyle (juce::Slider::LinearBarVertical);
    // Steps of 0.1, so a stored level of -12.34 shows as -12.3.
    sliderCalibration->setRange (-24.0, 0.0, 0.1);
    sliderCalibration->setVelocityBasedMode (true);
    sliderCalibration->setVelocityModeParameters (1.0, 1, 0.05, false, juce::ModifierKeys::ctrlAltCommandModifiers);
    sliderCalibration->addListener (this);
    sliderCalibration->setTooltip ("click or click/drag to set the refererence level for the selected meter type");

    addBox (comboWeighting, processor->weighting, Selectors::weighting, true, true);
    addBox (comboDisplaySolo, processor->displaySolo, Selectors::displaySolo, true, true);
    addBox (comboDisplayDuo, processor->displayDuo, Selectors::displayDuo, true, true);
    addBox (comboSkin, processor->skin, Selectors::skin, false, false);
    addBox (comboSize, processor->guiSize, Selectors::guiSize, true, false);

    startTimer (100);
}

MetersOnlyControlsComponent::~MetersOnlyControlsComponent()
{
    // The timer stops first so that no callback reaches a child being reset; the look-and-feel is
    // cleared while stripLookAndFeel still exists.
    stopTimer();
    setLookAndFeel (nullptr);
    sliderCalibration.reset();
    comboMeterType.reset();
    comboSkin.reset();
    comboSize.reset();
    comboDisplaySolo.reset();
    comboDisplayDuo.reset();
    comboWeighting.reset();
}

// Binds a new box to value and fills it with the selector's items and tooltip; listen decides
// whether this component registers as its listener.
void MetersOnlyControlsComponent::addBox (std::unique_ptr<ComboBox_Int>& box, RelaxedAtomic<int>& value,
                                          const SelectorTexts& texts, bool translated, bool listen)
{
    box = std::make_unique<ComboBox_Int> (&value);
    addAndMakeVisible (*box);
    texts.addItemsTo (*box, translated);
    box->setTooltip (texts.tooltip);

    if (listen)
        box->addListener (this);
}

// Gives -1 for the RMS type, otherwise CalVU offset by the type, e.g. type 2 gives CalVU + 2.
int MetersOnlyControlsComponent::calibrationSettingFor (int meterType) noexcept
{
    const auto type = WindowIndex::meterType (meterType);
    return type == rmsMeterType ? -1 : MeterSettingIndex::CalVU + type;
}

// Five columns of W / 5 whose boxes start H / 5 above the top and are 1.2 H tall. For example, W =
// 500 and H = 30 give y0 = -6, cw = 100, bh = 36, inset = 5 and dw = 10. The slider and the
// weighting box share column 1, and the solo and duo boxes share column 2 shifted by dw; only one
// of each pair shows.
void MetersOnlyControlsComponent::resized()
{
    const auto W = getWidth();
    const auto H = getHeight();

    stripLookAndFeel.menuFontHeight = (float) H * 28.0f / 30.0f;

    const auto y0 = H / -5;
    const auto cw = W / 5;
    const auto bh = (int) ((double) H * 1.2);
    const auto inset = (int) ((double) H * 0.18);
    const auto dw = W / 50;

    comboMeterType->setBounds (0, y0, cw, bh);
    sliderCalibration->setBounds (cw, y0 + inset, cw, bh - 2 * inset);
    comboWeighting->setBounds (cw, y0, cw, bh);
    comboDisplaySolo->setBounds (2 * cw + dw, y0, cw, bh);
    comboDisplayDuo->setBounds (2 * cw + dw, y0, cw, bh);
    comboSkin->setBounds (3 * cw + dw, y0, cw, bh);
    comboSize->setBounds (4 * cw, y0, cw, bh);
}

void MetersOnlyControlsComponent::timerCallback()
{
    const auto& settings = processor->meterParams;

    // A mono signal hides both display boxes; otherwise the dual-meter switch picks the duo box or
    // the solo box.
    if (PanelSection::isMonoSignal (*processor))
    {
        showIfDifferent (*comboDisplayDuo, false);
        showIfDifferent (*comboDisplaySolo, false);
    }
    else if (SwitchBinding::isOn (*settings[MeterSettingIndex::ShowDualMeters]))
    {
        showIfDifferent (*comboDisplayDuo, true);
        showIfDifferent (*comboDisplaySolo, false);
    }
    else
    {
        showIfDifferent (*comboDisplayDuo, false);
        showIfDifferent (*comboDisplaySolo, true);
    }

    const auto type = WindowIndex::meterType (processor->meterType.get());
    const auto setting = calibrationSettingFor (type);

    // The RMS type shows the weighting box in place of the slider.
    showIfDifferent (*sliderCalibration, setting >= 0);
    showIfDifferent (*comboWeighting, setting < 0);

    if (setting < 0)
        return;

    // The slider now stands for this type: a write-back still pending for another type is dropped.
    loadedMeterType = type;
    const auto level = settings[setting]->value.get();

    // Compared in the setting's precision; the slider snaps the level to its grid, and the
    // notification stores the snapped value back.
    if ((float) sliderCalibration->getValue() != level)
        sliderCalibration->setValue ((double) level, juce::sendNotificationAsync);
}

void MetersOnlyControlsComponent::sliderValueChanged (juce::Slider* slider)
{
    if (slider != sliderCalibration.get())
        return;

    const auto type = WindowIndex::meterType (processor->meterType.get());
    const auto setting = calibrationSettingFor (type);

    // After a meter-type change the slider may still hold the old type's level until the next poll
    // reloads it.
    if (setting < 0 || type != loadedMeterType)
        return;

    auto& level = *processor->meterParams[setting];
    // The slider's plain level is converted to the parameter's normalised range before it is
    // stored.
    level.setValue (level.toNormalised ((float) slider->getValue()));
}

void MetersOnlyControlsComponent::comboBoxChanged (juce::ComboBox*) {}

// Text colour goes to all six boxes, and both colours go to the slider's text box and to this
// strip's popup menus.
void MetersOnlyControlsComponent::setSkinColours (juce::Colour text, juce::Colour background)
{
    for (auto* box : { comboMeterType.get(), comboSkin.get(), comboSize.get(),
                       comboDisplaySolo.get(), comboDisplayDuo.get(), comboWeighting.get() })
        box->setColour (juce::ComboBox::textColourId, text);

    sliderCalibration->setColour (juce::Slider::textBoxTextColourId, text);
    sliderCalibration->setColour (juce::Slider::textBoxBackgroundColourId, background);
    sliderCalibration->setColour (juce::Slider::textBoxHighlightColourId, text);

    stripLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, background);
    stripLookAndFeel.setColour (juce::PopupMenu::textColourId, text);
}
