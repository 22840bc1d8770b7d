/*
 * Builds the modal meter-settings page and ties its controls to the processor's meterParams and
 * meterType in both directions. Edits go straight to the processor: sliderValueChanged,
 * buttonClicked and comboBoxChanged find the touched control in sliderBindings or switchRows and
 * write the matching setting. A 100 ms timer works the other way, refreshing polled sliders, the
 * on/off switches and the VU-mode box from the processor. updateControlsForMeterType picks which
 * of the overlapping controls are visible for the current type and VU mode. The destructor puts
 * meterType back to its value at opening.
 */
#include "gui/dialogs/MeterSettingsComponent.h"

#include <cmath>

#include "gui/dialogs/DialogSupport.h"
#include "gui/look/ComboBox_Morvandel.h"
#include "gui/look/SelectorTexts.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/ToggleButton_Morvandel.h"
#include "processor/NumberText.h"
#include "processor/Processor.h"

namespace
{
    using Index = MeterSettingIndex::Index;

    // Shared only by the meter-type buttons, so turning one on turns the others off.
    constexpr int meterTypeRadioGroup = 1234;

    // Entry k is the setting that slidersRise[k] and slidersFall[k] edit: 0 is VU, and 1 to 4 are
    // the types updateControlsForMeterType treats as PPM.
    constexpr Index riseSettings[] = { MeterSettingIndex::RiseVU, MeterSettingIndex::RiseDIN, MeterSettingIndex::RiseBBC,
                                       MeterSettingIndex::RiseEBU, MeterSettingIndex::RiseNordic };
    constexpr Index fallSettings[] = { MeterSettingIndex::FallVU, MeterSettingIndex::FallDIN, MeterSettingIndex::FallBBC,
                                       MeterSettingIndex::FallEBU, MeterSettingIndex::FallNordic };

    constexpr juce::uint32 frameColour   = 0xffd5d5d5;
    constexpr juce::uint32 captionOrange = 0xffff9700;
    // Index of "ideal", the third item added to comboboxVUmode.
    constexpr int idealMode = 2;

    /** A caption the page paints itself. */
    struct PaintedCaption
    {
        const char* text;
        juce::uint32 colour;
        int x, y, w, h;
        bool centred;
    };

    // Each entry carries its own colour, so paintCaptions sets the colour for each caption; the
    // centred ones head the LED sliders below them.
    constexpr PaintedCaption groupCaptions[] =
    {
        { "METER TYPE",   captionOrange, 27, 21, 109, 30, false },
        { "LED",          captionOrange, 27, 182, 109, 30, false },
        { "HOLD NEEDLE",  captionOrange, 319, 21, 109, 30, false },
        { "TIME s",       frameColour,   319, 45, 53, 30, false },
        { "PEAK dBFS",    frameColour,   17, 214, 85, 30, true },
        { "CLIP dBFS",    frameColour,   116, 214, 75, 30, true },
        { "CLIP HOLD s",  frameColour,   200, 214, 85, 30, true },
    };

    constexpr PaintedCaption readoutCaptions[] =
    {
        { "METER VALUES -", captionOrange, 317, 127, 109, 30, false },
        { "DISPLAY HOLD",   captionOrange, 317, 145, 109, 30, false },
        { "TIME s",         frameColour,   319, 170, 53, 30, false },
    };

    // Captions are translated at every paint and drawn in a 15-point font; text too wide for its
    // box gets an ellipsis.
    void paintCaptions (juce::Graphics& g, const PaintedCaption* captions, size_t count)
    {
        g.setFont (juce::Font (15.0f));

        for (size_t i = 0; i < count; ++i)
        {
            const auto& c = captions[i];
            g.setColour (juce::Colour (c.colour));
            g.drawText (juce::translate (c.text), c.x, c.y, c.w, c.h,
                        c.centred ? juce::Justification::centred : juce::Justification::centredLeft, true);
        }
    }

    void frame (juce::Graphics& g, float x, float y, float w, float h)
    {
        // Outline only, with corner radius 10 and line width 2, in whatever colour is set.
        g.drawRoundedRectangle (x, y, w, h, 10.0f, 2.0f);
    }
}

//==============================================================================
MeterSettingsComponent::MeterSettingsComponent (Processor* p)
    : processor (p)
{
    // Every method except the destructor dereferences processor without a check.
    jassert (processor != nullptr);
    // Set before any child is made; children without a look-and-feel of their own draw with the
    // page's.
    setLookAndFeel (&settingsLookAndFeel);

    // Remembered so the destructor can put it back: a type picked here lasts only while the page
    // is open.
    meterTypeAtOpen = processor->meterType.get();

    for (auto& button : buttonsMeterType)
    {
        // The text comes in the next loop from Selectors::meterType.items, which must hold at
        // least as many items as there are buttons.
        button = std::make_unique<juce::TextButton> (juce::String());
        addAndMakeVisible (*button);
        button->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        button->setRadioGroupId (meterTypeRadioGroup);
        // In a radio group JUCE keeps a clicked button on, so clicking the active type leaves it
        // selected.
        button->setClickingTogglesState (true);
        button->addListener (this);
    }

    for (size_t k = 0; k < buttonsMeterType.size(); ++k)
        buttonsMeterType[k]->setButtonText (juce::translate (Selectors::meterType.items[k]));

    // A type the page has no button for (a restored chunk may hold one) leaves all off.
    if (juce::isPositiveAndBelow (meterTypeAtOpen, (int) buttonsMeterType.size()))
        buttonsMeterType[(size_t) meterTypeAtOpen]->setToggleState (true, juce::dontSendNotification);

    labelIntegration = makeCaption ("INTEGRATION ms", juce::Justification::centred);
    labelRise = makeCaption ("RISE ms", juce::Justification::centred);
    labelFallback = makeCaption ("FALLBACK ms", juce::Justification::centred);
    labelMinus24dB = makeCaption ("(-24dB)", juce::Justification::centredLeft);

    for (size_t k = 0; k < slidersRise.size(); ++k)
    {
        // Index 0 is the VU pair, both 150 to 1500 ms; each PPM pair rises over 0 to 300 ms and
        // falls over 200 to 3600 ms.
        const bool vu = k == 0;
        // Not polled: a rise or fall time changed elsewhere shows when the page opens again.
        slidersRise[k] = makeSlider (vu ? 150.0 : 0.0, vu ? 1500.0 : 300.0, 1.0, riseSettings[k], false);
        slidersFall[k] = makeSlider (vu ? 150.0 : 200.0, vu ? 1500.0 : 3600.0, 1.0, fallSettings[k], false);
        slidersRise[k]->setColour (juce::Slider::thumbColourId, barColour);
        slidersFall[k]->setColour (juce::Slider::thumbColourId, barColour);
    }

    for (size_t k = 0; k < slidersRise.size(); ++k)
    {
        // setValue clamps to the slider's range. When the result differs from what the slider
        // holds, the queued notification runs sliderValueChanged, which writes the possibly
        // clamped value back to the setting.
        slidersRise[k]->setValue (settingValue (riseSettings[k]), juce::sendNotificationAsync);
        slidersFall[k]->setValue (settingValue (fallSettings[k]), juce::sendNotificationAsync);
    }

    labelOvershoot = makeCaption ("OVERSHOOT %", juce::Justification::centred);
    sliderOvershoot = makeSlider (1.0, 10.0, 0.1, MeterSettingIndex::Overshoot);
    sliderOvershoot->setColour (juce::Slider::thumbColourId, barColour);
    sliderOvershoot->setColour (juce::Slider::textBoxTextColourId, textColour);
    sliderOvershoot->setValue (settingValue (MeterSettingIndex::Overshoot), juce::sendNotificationAsync);

    // Item IDs are index + 1. The box starts with nothing selected, and the first timer tick
    // selects the processor's VU mode.
    comboboxVUmode = std::make_unique<ComboBox_Morvandel> (juce::String());
    addAndMakeVisible (*comboboxVUmode);
    comboboxVUmode->setEditableText (false);
    comboboxVUmode->addItem (juce::translate ("DAXO 1"), 1);
    comboboxVUmode->addItem (juce::translate ("DAXO 2"), 2);
    comboboxVUmode->addItem (juce::translate ("ideal"), 3);
    comboboxVUmode->setColour (juce::ComboBox::textColourId, juce::Colours::black);
    comboboxVUmode->setColour (juce::ComboBox::backgroundColourId, textColour);
    comboboxVUmode->setJustificationType (juce::Justification::centred);
    comboboxVUmode->addListener (this);

    labelVUmode = makeCaption ("VU-mode:", juce::Justification::centredLeft);

    // These two settings give their sliders their own minValue and maxValue; every other slider
    // here uses fixed limits.
    const auto& redThreshold = *processor->meterParams[MeterSettingIndex::RmsRedThreshold];
    const auto& comfortZone = *processor->meterParams[MeterSettingIndex::RmsComfortZone];

    labelRmsWindow = makeCaption ("RMS WINDOW", juce::Justification::centred);
    sliderRmsWindow = makeSlider (150.0, 3000.0, 1.0, MeterSettingIndex::RmsWindow);
    sliderRmsWindow->setValue (settingValue (MeterSettingIndex::RmsWindow), juce::sendNotificationAsync);
    labelRmsRedThreshold = makeCaption ("RED THRESH.", juce::Justification::centred);
    sliderRmsRedThreshold = makeSlider (redThreshold.minValue, redThreshold.maxValue, 1.0, MeterSettingIndex::RmsRedThreshold);
    sliderRmsRedThreshold->setValue (settingValue (MeterSettingIndex::RmsRedThreshold), juce::sendNotificationAsync);
    labelRmsComfortZone = makeCaption ("COMFORT (dB)", juce::Justification::centred);
    sliderRmsComfortZone = makeSlider (comfortZone.minValue, comfortZone.maxValue, 1.0, MeterSettingIndex::RmsComfortZone);
    sliderRmsComfortZone->setValue (settingValue (MeterSettingIndex::RmsComfortZone), juce::sendNotificationAsync);

    // Like the other switches it starts off; the timer shows the stored state on its first tick.
    toggleButtonRMSanalog = std::make_unique<ToggleButton_Morvandel> (juce::translate ("analog behavior"));
    toggleButtonRMSanalog->setColour (juce::ToggleButton::textColourId, textColour);
    toggleButtonRMSanalog->addListener (this);
    addAndMakeVisible (*toggleButtonRMSanalog);

    sliderLEDpeakLevel = makeSlider (-24.0, 0.0, 0.1, MeterSettingIndex::LEDpeakLevel);
    // Steps differ: 0.1 dB for peak, 0.01 dB for clip, 0.1 s for hold.
    sliderLEDclipLevel = makeSlider (-12.0, 0.0, 0.01, MeterSettingIndex::LEDclipLevel);
    sliderLEDclipHoldTime = makeSlider (0.1, 10.0, 0.1, MeterSettingIndex::LEDclipHoldTime);

    for (auto* s : { sliderLEDpeakLevel.get(), sliderLEDclipLevel.get(), sliderLEDclipHoldTime.get() })
    {
        s->setColour (juce::Slider::thumbColourId, barColour);
        s->setColour (juce::Slider::textBoxTextColourId, textColour);
    }

    sliderLEDpeakLevel->setValue (settingValue (MeterSettingIndex::LEDpeakLevel), juce::sendNotificationAsync);
    sliderLEDclipLevel->setValue (settingValue (MeterSettingIndex::LEDclipLevel), juce::sendNotificationAsync);
    sliderLEDclipHoldTime->setValue (settingValue (MeterSettingIndex::LEDclipHoldTime), juce::sendNotificationAsync);

    buttonClose = std::make_unique<juce::TextButton> (juce::translate ("close"));
    buttonClose->setColour (juce::TextButton::buttonColourId, textColour);
    buttonClose->setColour (juce::TextButton::buttonOnColourId, accentColour);
    buttonClose->addListener (this);
    addAndMakeVisible (*buttonClose);

    sliderVUholdTime = makeSlider (0.1, 10.0, 0.1, MeterSettingIndex::VUholdTime);
    sliderVUholdTime->setColour (juce::Slider::thumbColourId, barColour);
    sliderVUholdTime->setColour (juce::Slider::textBoxTextColourId, textColour);
    sliderVUholdTime->setValue (settingValue (MeterSettingIndex::VUholdTime), juce::sendNotificationAsync);

    toggleButtonVUholdTimeInf = std::make_unique<ToggleButton_Morvandel> (juce::translate ("inf"));
    toggleButtonVUholdTimeInf->setColour (juce::ToggleButton::textColourId, textColour);
    toggleButtonVUholdTimeInf->addListener (this);
    addAndMakeVisible (*toggleButtonVUholdTimeInf);

    sliderReadoutHoldTime = makeSlider (0.1, 10.0, 0.1, MeterSettingIndex::ReadoutHoldTime);
    sliderReadoutHoldTime->setColour (juce::Slider::textBoxTextColourId, juce::Colour (frameColour));
    sliderReadoutHoldTime->setValue (settingValue (MeterSettingIndex::ReadoutHoldTime), juce::sendNotificationAsync);

    toggleButtonLEDclipHoldInf = std::make_unique<ToggleButton_Morvandel> (juce::translate ("inf"));
    toggleButtonLEDclipHoldInf->setColour (juce::ToggleButton::textColourId, textColour);
    toggleButtonLEDclipHoldInf->addListener (this);
    addAndMakeVisible (*toggleButtonLEDclipHoldInf);

    toggleButtonReadoutHoldTimeInf = std::make_unique<juce::ToggleButton> (juce::translate ("inf"));
    toggleButtonReadoutHoldTimeInf->setColour (juce::ToggleButton::textColourId, juce::Colour (frameColour));
    toggleButtonReadoutHoldTimeInf->addListener (this);
    addAndMakeVisible (*toggleButtonReadoutHoldTimeInf);

    // Each row links a switch to its setting and to the time slider that is disabled while the
    // switch is on; RMSanalog has no slider.
    switchRows = {
        { toggleButtonVUholdTimeInf.get(),      MeterSettingIndex::VUholdTimeInf,      sliderVUholdTime.get() },
        { toggleButtonLEDclipHoldInf.get(),     MeterSettingIndex::LEDclipHoldInf,     sliderLEDclipHoldTime.get() },
        { toggleButtonRMSanalog.get(),          MeterSettingIndex::RMSanalog,          nullptr },
        { toggleButtonReadoutHoldTimeInf.get(), MeterSettingIndex::ReadoutHoldTimeInf, sliderReadoutHoldTime.get() },
    };

    // Runs before the page is shown, so only the current type's controls appear; setSize then lays
    // them out through resized.
    updateControlsForMeterType();
    setSize (pageWidth, pageHeight);
    // Polls the processor ten times a second.
    startTimer (100);
}

MeterSettingsComponent::~MeterSettingsComponent()
{
    // Polling stops before any member is torn down.
    stopTimer();

    // Undoes any meter-type change made through the buttons.
    if (processor != nullptr)
        processor->meterType = meterTypeAtOpen;

    // Both lists hold raw pointers to children, so they are emptied before the children go.
    switchRows.clear();
    sliderBindings.clear();

    for (auto& b : buttonsMeterType) b.reset();
    labelVUmode.reset();
    comboboxVUmode.reset();
    for (auto& s : slidersRise) s.reset();
    for (auto& s : slidersFall) s.reset();
    labelIntegration.reset();
    labelRise.reset();
    labelFallback.reset();
    labelMinus24dB.reset();
    labelOvershoot.reset();
    sliderOvershoot.reset();
    labelRmsWindow.reset();
    sliderRmsWindow.reset();
    labelRmsRedThreshold.reset();
    sliderRmsRedThreshold.reset();
    labelRmsComfortZone.reset();
    sliderRmsComfortZone.reset();
    toggleButtonRMSanalog.reset();
    sliderLEDpeakLevel.reset();
    sliderLEDclipLevel.reset();
    sliderLEDclipHoldTime.reset();
    toggleButtonLEDclipHoldInf.reset();
    sliderVUholdTime.reset();
    toggleButtonVUholdTimeInf.reset();
    sliderReadoutHoldTime.reset();
    toggleButtonReadoutHoldTimeInf.reset();
    buttonClose.reset();

    // Detached last, so no child still refers to settingsLookAndFeel when that member is destroyed
    // after this body.
    setLookAndFeel (nullptr);
}

juce::DialogWindow* MeterSettingsComponent::launch (Processor* p)
{
    // The page is handed to DialogSupport::launch; the caller gets only the window.
    return DialogSupport::launch (std::make_unique<MeterSettingsComponent> (p), "Meter Settings");
}

//==============================================================================
std::unique_ptr<juce::Label> MeterSettingsComponent::makeCaption (const char* text, juce::Justification justification)
{
    // Translated once here, while painted captions translate on every paint.
    auto label = std::make_unique<juce::Label> (juce::String(), juce::translate (text));
    label->setJustificationType (justification);
    label->setColour (juce::Label::textColourId, textColour);
    label->setEditable (false, false, false);
    addAndMakeVisible (*label);
    return label;
}

std::unique_ptr<juce::Slider> MeterSettingsComponent::makeSlider (double min, double max, double step, int setting, bool polled)
{
    auto slider = std::make_unique<juce::Slider> (juce::String());
    // LinearBar makes createSliderTextBox give the value box a transparent background, so the bar
    // shows through.
    slider->setSliderStyle (juce::Slider::LinearBar);
    slider->setRange (min, max, step);

    // A typed "nan" or "inf" is no value: the box falls back to what the slider holds.
    auto* s = slider.get();
    // The function is stored in the slider it captures, so s is the slider whose text is being
    // parsed.
    slider->valueFromTextFunction = [s] (const juce::String& text)
    {
        const auto v = NumberText::toDouble (text);
        return std::isfinite (v) ? v : s->getValue();
    };

    slider->addListener (this);
    addAndMakeVisible (*slider);
    // sliderValueChanged and timerCallback find bindings by a linear scan; the timer refreshes
    // only the polled ones.
    sliderBindings.push_back ({ slider.get(), setting, polled });
    return slider;
}

float MeterSettingsComponent::settingValue (int index) const
{
    // Reads the plain value, not the normalised one; writers convert through toNormalised. index
    // must be valid for meterParams.
    return processor->meterParams[index]->value.get();
}

int MeterSettingsComponent::vuMode() const
{
    // Rounds to nearest: a stored 1.6 gives 2, the ideal mode.
    return (int) std::lround (settingValue (MeterSettingIndex::VUmode));
}

//==============================================================================
void MeterSettingsComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    g.setColour (juce::Colour (frameColour));
    // In order: the LED group, the meter-type group and the hold-needle group; the readout group
    // follows below.
    frame (g, 13.0f, 181.0f, 278.0f, 134.0f);
    frame (g, 13.0f, 15.0f, 278.0f, 158.0f);
    frame (g, 305.0f, 15.0f, 131.0f, 95.0f);
    paintCaptions (g, groupCaptions, std::size (groupCaptions));

    // paintCaptions leaves its last entry's colour set, so the frame colour is set again before
    // the readout frame.
    g.setColour (juce::Colour (frameColour));
    frame (g, 305.0f, 122.0f, 131.0f, 116.0f);
    paintCaptions (g, readoutCaptions, std::size (readoutCaptions));
}

void MeterSettingsComponent::resized()
{
    for (size_t k = 0; k < buttonsMeterType.size(); ++k)
        buttonsMeterType[k]->setBounds (17 + 45 * (int) k, 48, 44, 24);

    labelVUmode->setBounds (22, 81, 95, 24);
    comboboxVUmode->setBounds (110, 82, 80, 24);
    labelIntegration->setBounds (16, 112, 110, 24);
    labelRise->setBounds (16, 112, 90, 24);
    labelFallback->setBounds (107, 112, 90, 24);
    labelMinus24dB->setBounds (193, 115, 60, 20);

    for (size_t k = 0; k < slidersRise.size(); ++k)
    {
        // All five pairs share one rectangle; updateControlsForMeterType keeps at most one rise
        // and one fall slider visible.
        slidersRise[k]->setBounds (29, 136, 64, 24);
        slidersFall[k]->setBounds (121, 136, 64, 24);
    }

    labelOvershoot->setBounds (198, 112, 90, 24);
    sliderOvershoot->setBounds (210, 136, 64, 24);
    // The RMS controls sit on the rise, fall and overshoot positions; only one set is visible for
    // a given type.
    labelRmsWindow->setBounds (16, 112, 90, 24);
    sliderRmsWindow->setBounds (29, 136, 64, 24);
    labelRmsRedThreshold->setBounds (107, 112, 90, 24);
    sliderRmsRedThreshold->setBounds (121, 136, 64, 24);
    labelRmsComfortZone->setBounds (198, 112, 90, 24);
    sliderRmsComfortZone->setBounds (210, 136, 64, 24);
    // Shares the VU-mode row and shows only for RMS types, when the VU-mode controls are hidden.
    toggleButtonRMSanalog->setBounds (24, 82, 124, 24);
    sliderLEDpeakLevel->setBounds (29, 248, 64, 24);
    sliderLEDclipLevel->setBounds (121, 248, 64, 24);
    sliderLEDclipHoldTime->setBounds (210, 249, 64, 24);
    toggleButtonLEDclipHoldInf->setBounds (222, 280, 48, 24);
    sliderVUholdTime->setBounds (314, 76, 64, 24);
    toggleButtonVUholdTimeInf->setBounds (381, 76, 48, 24);
    sliderReadoutHoldTime->setBounds (313, 200, 64, 24);
    toggleButtonReadoutHoldTimeInf->setBounds (383, 203, 48, 24);
    buttonClose->setBounds (306, 252, 130, 60);
}

//==============================================================================
void MeterSettingsComponent::timerCallback()
{
    // Skips work while hidden; the first visible tick catches up.
    if (! isVisible())
        return;

    for (const auto& b : sliderBindings)
    {
        // Rise and fall sliders are not refreshed here.
        if (! b.polled)
            continue;

        const auto v = settingValue (b.setting);

        // Exact comparison. A changed value is pushed with an async notification, so
        // sliderValueChanged later writes it back to the same setting.
        if (b.slider->getValue() != (double) v)
            b.slider->setValue (v, juce::sendNotificationAsync);
    }

    for (const auto& b : switchRows)
    {
        const auto on = SwitchBinding::isOn (*processor->meterParams[b.setting]);

        // Only a mismatch touches the switch and its slider's enabled state.
        if (b.toggle->getToggleState() != on)
        {
            SwitchBinding::show (*b.toggle, on);

            if (b.timeSlider != nullptr)
                b.timeSlider->setEnabled (! on);
        }
    }

    const auto mode = vuMode();

    // This also fills an empty selection after opening, since index -1 differs from modes 0 to 2.
    if (comboboxVUmode->getSelectedItemIndex() != mode)
    {
        // The async notification later runs comboBoxChanged, which writes the same index back and
        // updates visibility again.
        comboboxVUmode->setSelectedId (comboboxVUmode->getItemId (mode), juce::sendNotificationAsync);
        updateControlsForMeterType();
    }
}

void MeterSettingsComponent::buttonClicked (juce::Button* button)
{
    // A meter-type button writes its index straight to the processor.
    for (size_t k = 0; k < buttonsMeterType.size(); ++k)
        if (button == buttonsMeterType[k].get())
            processor->meterType = (int) k;

    // Runs for every button, so visibility and hold-slider enablement follow any click.
    updateControlsForMeterType();

    for (const auto& b : switchRows)
    {
        if (button != b.toggle)
            continue;

        const bool on = button->getToggleState();
        // The switch's new state is written, and its time slider is disabled while the switch is
        // on.
        SwitchBinding::write (*processor->meterParams[b.setting], on);

        if (b.timeSlider != nullptr)
            b.timeSlider->setEnabled (! on);
    }

    // Closing needs no save step, because every change was written as it was made.
    if (button == buttonClose.get())
        DialogSupport::closeEnclosingDialog (*this);
}

void MeterSettingsComponent::sliderValueChanged (juce::Slider* slider)
{
    for (const auto& b : sliderBindings)
    {
        if (b.slider != slider)
            continue;

        auto& setting = *processor->meterParams[b.setting];
        // The slider's plain value goes through the setting's own toNormalised before setValue; a
        // fall slider at 1500 ms is stored as that setting's normalised form of 1500.
        setting.setValue (setting.toNormalised ((float) slider->getValue()));
    }
}

void MeterSettingsComponent::comboBoxChanged (juce::ComboBox* box)
{
    if (box != comboboxVUmode.get())
        return;

    auto& setting = *processor->meterParams[MeterSettingIndex::VUmode];
    // Item index 0 to 2 is the VU-mode value: picking "ideal" stores 2.
    setting.setValue (setting.toNormalised ((float) box->getSelectedItemIndex()));
    updateControlsForMeterType();
}

void MeterSettingsComponent::updateControlsForMeterType()
{
    const auto type = processor->meterType.get();
    // Negative types count as VU, 5 and up as RMS, and 1 to 4 as PPM. Type 3, for example, shows
    // slidersRise[3] and slidersFall[3], bound to RiseEBU and FallEBU.
    const bool vu = type < 1;
    const bool rms = type >= 5;
    const bool ppm = ! vu && ! rms;
    const auto mode = vuMode();

    labelOvershoot->setVisible (vu);
    sliderOvershoot->setVisible (vu);

    for (size_t k = 0; k < slidersRise.size(); ++k)
    {
        // All pairs are hidden first, so switching types never leaves an old pair showing.
        slidersRise[k]->setVisible (false);
        slidersFall[k]->setVisible (false);
    }

    // Rise and fallback captions show for PPM and for the two DAXO modes; ideal mode shows the
    // integration caption over the rise slider alone.
    labelRise->setVisible (ppm || (vu && mode < idealMode));
    labelFallback->setVisible (ppm || (vu && mode < idealMode));
    labelMinus24dB->setVisible (ppm);
    labelIntegration->setVisible (vu && mode == idealMode);

    for (auto* c : std::initializer_list<juce::Component*> { labelRmsWindow.get(), sliderRmsWindow.get(),
                                                             labelRmsRedThreshold.get(), sliderRmsRedThreshold.get(),
                                                             labelRmsComfortZone.get(), sliderRmsComfortZone.get() })
        c->setVisible (rms);

    toggleButtonRMSanalog->setVisible (rms);

    if (vu)
    {
        slidersRise[0]->setVisible (true);
        slidersFall[0]->setVisible (mode < idealMode);
    }
    else if (ppm)
    {
        // type is 1 to 4 here, within the range of riseSettings.
        slidersRise[(size_t) type]->setVisible (true);
        slidersFall[(size_t) type]->setVisible (true);
    }

    labelVUmode->setVisible (vu);
    comboboxVUmode->setVisible (vu);

    // The hold sliders follow their switches as shown; the readout slider is handled only through
    // switchRows.
    sliderVUholdTime->setEnabled (! toggleButtonVUholdTimeInf->getToggleState());
    sliderLEDclipHoldTime->setEnabled (! toggleButtonLEDclipHoldInf->getToggleState());
}
