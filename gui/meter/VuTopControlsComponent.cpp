/*
 * Builds the transparent control layer over one meter: a clip/peak lamp, two level readouts, and
 * invisible buttons that this component listens to. Clicks on reset areas only set request flags
 * on the processor. The settings area opens a dialog kept as a SafePointer, so the destructor can
 * close any dialog still open; the contrast area writes the "VUcontrast" parameter. A 100 ms timer
 * pulls the red threshold, visibility settings and contrast from the processor, and a contrast
 * change calls setSkin. setSkin recolours the look-and-feel, swaps the lamp pictures and recolours
 * the readouts.
 */
#include "gui/meter/VuTopControlsComponent.h"

#include "gui/dialogs/MeterSettingsComponent.h"
#include "gui/look/ImageTables.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"

namespace
{
    constexpr float designWidth = 560.0f;
    constexpr int rmsType = 5;
    // Replaces the skin's redZone colour for readouts over threshold, only for skin index 3 with
    // contrast on.
    const juce::Colour neonContrastOverColour (0xffc03424);
}

VuTopControlsComponent::VuTopControlsComponent (Processor* p, int side)
    : processor (p)
{
    using namespace MeterSettingIndex;

    // Not buffered: the bar itself paints nothing, its lamp and readouts keep their own caches, and the
    // window caches what lies under it; a cache of the whole transparent bar only adds work.
    contrastOn = isOn (VUcontrast);
    // Installed before any child is created, so each child added below sits under this
    // look-and-feel from the start.
    setLookAndFeel (&topLookAndFeel);

    holdResetButton = makeClickArea ("click to reset the hold needle");
    // Seeded from ShowHoldNeedle alone; the timer's updateControlVisibility also shows it for the
    // RMS meter type.
    holdResetButton->setVisible (isOn (ShowHoldNeedle));

    // The lamp is given the addresses of this side's level and clip flag, plus the peak and clip
    // threshold parameters.
    clipPeakLed = std::make_unique<ClipPeakLED> (&processor->ledLevel[side], processor->meterParams[LEDpeakLevel],
                                                 processor->meterParams[LEDclipLevel], &processor->clipFlag[side]);
    addAndMakeVisible (*clipPeakLed);

    // Added after the lamp, so it lies above it and takes the clicks; the readout areas below are
    // added after their readouts for the same reason.
    clipResetButton = makeClickArea ("click to reset the clip/peak LED");

    needleReadout = std::make_unique<MeterReadoutLabelComponent> (&processor->needleReadoutLevel[side], &processor->meterType, false);
    addAndMakeVisible (*needleReadout);
    peakReadout = std::make_unique<MeterReadoutLabelComponent> (&processor->peakReadoutLevel[side], &processor->meterType, true);
    addAndMakeVisible (*peakReadout);

    const auto showValues = isOn (ShowMeterValues);
    needleReadout->setVisible (showValues);
    peakReadout->setVisible (showValues);
    // Set now rather than waiting for the first tick, and both readouts share one threshold.
    needleReadout->redThreshold = settingValue (RmsRedThreshold);
    peakReadout->redThreshold = needleReadout->redThreshold;

    needleReadoutResetButton = makeClickArea ("click to reset the numerical readouts");
    peakReadoutResetButton = makeClickArea ("click to reset the numerical readouts");

    if (side == 0)
    {
        settingsButton = makeClickArea ("click to enter the advanced meter settings");
        // The settings area never takes a toggle state; the contrast area's state comes from the
        // parameter, here and in buttonClicked.
        settingsButton->setClickingTogglesState (false);
        contrastButton = makeClickArea ("click to set the VU look to contrasting colours");
        contrastButton->setToggleState (contrastOn, juce::dontSendNotification);
    }

    startTimer (100);
}

// Each area is an empty-text button stacked over the children made so far, with this component as
// its listener, so every click ends in buttonClicked.
std::unique_ptr<TextButton_Morvandel> VuTopControlsComponent::makeClickArea (const juce::String& tooltip)
{
    auto button = std::make_unique<TextButton_Morvandel> (juce::String());
    addAndMakeVisible (*button);
    button->setTooltip (tooltip);
    button->addListener (this);
    return button;
}

VuTopControlsComponent::~VuTopControlsComponent()
{
    // Stopping the timer first keeps ticks away from children being deleted.
    stopTimer();

    // A dialog edits this processor's settings: none may outlive the window.
    for (auto& dialog : settingsDialogs)
        delete dialog.getComponent();

    settingsButton.reset();
    contrastButton.reset();
    clipPeakLed.reset();
    clipResetButton.reset();
    holdResetButton.reset();
    needleReadout.reset();
    peakReadout.reset();
    needleReadoutResetButton.reset();
    peakReadoutResetButton.reset();
    setLookAndFeel (nullptr);
}

bool VuTopControlsComponent::isOn (int settingIndex) const
{
    return SwitchBinding::isOn (*processor->meterParams[settingIndex]);
}

float VuTopControlsComponent::settingValue (int settingIndex) const
{
    // Returns the raw float without rounding.
    return processor->meterParams[settingIndex]->value.get();
}

void VuTopControlsComponent::resized()
{
    // Example: a width of 1120 gives s = 2. The lamp and its area are (986, 16, 120, 120), and the
    // needle box is (28, 416, 212, 104). The peak box starts at x = 900 with dual meters or at 890
    // without.
    const auto s = (float) getWidth() / designWidth;
    auto r = [s] (float v) { return juce::roundToInt (v * s); };
    const auto W = getWidth(), H = getHeight();

    const auto a = r (60.0f), b = r (10.0f);
    // At width 1120 and height 530 the hold area is (120, 20, 880, 390). The jmax calls keep width
    // and height at zero or above when the bar is narrower than two margins.
    holdResetButton->setBounds (a, b, juce::jmax (0, W - 2 * a), juce::jmax (0, a - b + juce::jmax (0, H - 2 * a)));

    const juce::Rectangle<int> lamp (r (493.0f), r (8.0f), r (60.0f), r (60.0f));
    clipPeakLed->setBounds (lamp);
    clipResetButton->setBounds (lamp);

    const juce::Rectangle<int> needleBox (r (14.0f), r (208.0f), r (106.0f), r (52.0f));
    needleReadout->setBounds (needleBox);
    needleReadoutResetButton->setBounds (needleBox);

    // ShowDualMeters is read only here, so the peak box moves on the first resize after that
    // setting changes.
    const auto peakX = isOn (MeterSettingIndex::ShowDualMeters) ? 436.0f : 431.0f;
    const juce::Rectangle<int> peakBox (r (peakX) + r (14.0f), r (208.0f), r (106.0f), r (52.0f));
    peakReadout->setBounds (peakBox);
    peakReadoutResetButton->setBounds (peakBox);

    if (settingsButton != nullptr)
    {
        settingsButton->setBounds (r (5.0f), r (5.0f), r (50.0f), r (50.0f));
        contrastButton->setBounds (r (5.0f), r (5.0f) + r (50.0f), r (50.0f), r (50.0f));
    }
}

void VuTopControlsComponent::buttonClicked (juce::Button* clicked)
{
    // Reset clicks only raise flags on the processor. The click then still reaches the checks
    // below, which match only their own areas.
    if (clicked == clipResetButton.get())
        processor->resetLedRequest = true;
    else if (clicked == holdResetButton.get())
        processor->resetHoldRequest = true;
    else if (clicked == needleReadoutResetButton.get() || clicked == peakReadoutResetButton.get())
        processor->resetReadoutsRequest = true;

    // Right bars have no settings or contrast areas, so nothing is left to check.
    if (settingsButton == nullptr)
        return;

    if (clicked == settingsButton.get())
    {
        // Entries nulled by closed dialogs are pruned first, so the array holds only open dialogs
        // plus the new one.
        settingsDialogs.removeIf ([] (const auto& dialog) { return dialog == nullptr; });
        settingsDialogs.add (MeterSettingsComponent::launch (processor));
    }
    else if (clicked == contrastButton.get())
    {
        // The setting may have changed elsewhere since the button last showed it: switch what is set now.
        const auto contrast = ! isOn (MeterSettingIndex::VUcontrast);
        SwitchBinding::write (*processor->meterParams[MeterSettingIndex::VUcontrast], contrast);
        // Set without notification. contrastOn is not updated here, so the next tick sees the new
        // value and calls setSkin.
        contrastButton->setToggleState (contrast, juce::dontSendNotification);
    }
}

void VuTopControlsComponent::timerCallback()
{
    using namespace MeterSettingIndex;

    // The readouts keep the threshold they were given and recolour only on a change.
    const auto threshold = settingValue (RmsRedThreshold);
    needleReadout->redThreshold = threshold;
    peakReadout->redThreshold = threshold;

    // Only a child whose visibility differs changes.
    updateControlVisibility();

    const auto contrast = isOn (VUcontrast);

    if (contrast != contrastOn)
    {
        contrastOn = contrast;
        // Applies the whole skin again, because contrast also picks the over colour.
        setSkin (processor->skin);
    }

    // Outside the meters-only view the areas keep their visibility; inside it, HideAll hides both.
    if (settingsButton != nullptr && isOn (ShowMetersOnly))
    {
        const auto wanted = ! isOn (HideAll);

        if (settingsButton->isVisible() != wanted)
        {
            settingsButton->setVisible (wanted);
            contrastButton->setVisible (wanted);
        }
    }
}

void VuTopControlsComponent::updateControlVisibility()
{
    using namespace MeterSettingIndex;

    const auto showValues = isOn (ShowMeterValues);
    needleReadout->setVisible (showValues);
    peakReadout->setVisible (showValues);
    // The hold area also shows for the RMS meter type whatever ShowHoldNeedle says, and the lamp's
    // reset area is forced visible on every call.
    holdResetButton->setVisible (isOn (ShowHoldNeedle) || processor->meterType == rmsType);
    needleReadoutResetButton->setVisible (showValues);
    peakReadoutResetButton->setVisible (showValues);
    clipResetButton->setVisible (true);
}

void VuTopControlsComponent::setSkin (int skin)
{
    const auto contrast = isOn (MeterSettingIndex::VUcontrast);
    contrastOn = contrast;   // the bar's own poll need not apply it again
    // The skin is mapped through WindowIndex::skin first, and that index picks the colours, the
    // lamp picture row, the lamp alpha and the over colour.
    const auto index = WindowIndex::skin (skin);
    const auto colours = MeterColourSet::forSkin (index, contrast);
    topLookAndFeel.setSkinColours (colours.ink, colours.redZone, colours.face, colours.faceOuter);

    // Glass domes for the picture skins, flat discs for the colour skins; a layer repaints only on a new picture.
    const auto row = index > 3 ? 1 : 0;
    // Index 5 picks row 1 and index 2 picks row 0; the column picks the base, peak, clip or latch
    // picture.
    clipPeakLed->baseLayer->setImage (getVuTopButtonImage (row, 0));
    clipPeakLed->peakLayer->setImage (getVuTopButtonImage (row, 1));
    clipPeakLed->clipLayer->setImage (getVuTopButtonImage (row, 2));
    clipPeakLed->latchLayer->setImage (getVuTopButtonImage (row, 3));

    // Skin indices 2 and 3 show the lamp at 80 % opacity; all others show it fully opaque.
    clipPeakLed->setAlpha (index == 2 || index == 3 ? 0.8f : 1.0f);

    const auto over = index == 3 && contrast ? neonContrastOverColour : colours.redZone;

    // Each readout works out its colour again from its own value and threshold.
    for (auto* readout : { needleReadout.get(), peakReadout.get() })
    {
        readout->normalColour = colours.ink;
        readout->overColour = over;
        // Called after both colours are set, so the colour it works out uses the new pair.
        readout->update();
    }
}
