/*
 * Builds and runs the control layer above the meters: trims, channel tools, selectors, view
 * switches, preset browser and the panel, all bound to processor parameters. A 100 ms timer
 * compares the skin, the global settings and the view switches with cached copies and reapplies
 * what changed. syncViewState decides every visibility from those switches, and resized places the
 * controls by the shared scale after refreshing the caches and running syncViewState. setSkin
 * moves the component among its own per-skin look-and-feels. The destructor removes dialogs, menus
 * and children before those look-and-feels go.
 */
#include "gui/editor/MainComponent.h"

#include <cmath>
#include <iterator>

#include "gui/dialogs/GlobalSettingsComponent.h"
#include "gui/editor/PanelSection.h"
#include "gui/editor/SkinStyle.h"
#include "gui/editor/TakeChange.h"
#include "gui/look/CopyLookAndFeelColours.h"
#include "gui/look/LookAndFeelRelease.h"
#include "gui/look/SelectorTexts.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"
#include "processor/Typefaces.h"

namespace
{
    // Compared with the meter type after WindowIndex::meterType maps it. It chooses between the
    // calibration bar and the weighting selector, and shows the compensation button.
    constexpr int rmsType = 5;

    // The menu gives item i the id i + 1, and i is also the value written to "RmsOffset".
    const char* const rmsCompensationItems[] = { "no compensation", "+3dB (AES-17)", "K-12", "K-14", "K-20" };

    // The member owns the child; the parent only lists it. Because addAndMakeVisible puts each new
    // child on top, the order of the addTo calls is the stacking order.
    template <typename ComponentType>
    ComponentType& addTo (juce::Component& parent, std::unique_ptr<ComponentType>& member, std::unique_ptr<ComponentType> child)
    {
        member = std::move (child);
        parent.addAndMakeVisible (*member);
        return *member;
    }

    /** The polarity sign, as the buttons show it. */
    juce::String polaritySign()
    {
        // The sign goes through juce::translate, so a translation file can replace it.
        return juce::translate (juce::String (juce::CharPointer_UTF8 ("\xc3\x98")));
    }

    /** Writes a glass button's two texts; repaints only when they changed. */
    void setButtonTexts (GlassButton& button, const juce::String& main, const juce::String& second = {})
    {
        // resized calls this on every layout, so unchanged texts cause no repaint.
        if (button.caption == main && button.secondCaption == second)
            return;

        button.caption = main;
        button.secondCaption = second;
        button.repaint();
    }

    /** True when a trim parameter is away from 0 dB. */
    bool trimUsed (const juce::AudioParameterFloat& trim)
    {
        // An exact comparison: any value other than 0 dB counts as used.
        return trim.get() != 0.0f;
    }
}

//==============================================================================
MainComponent::MainComponent (Processor* p, float* s)
    : processor (p), scale (s)
{
    using namespace MeterSettingIndex;

    setBufferedToImage (true);

    // The caches start from the current settings, so the first timer tick finds no change.
    // dualCache is false for a mono input, whatever the switch says.
    monoCache = processor->monoInput.get();
    dualCache = ! monoCache && isOn (ShowDualMeters);
    metersOnlyCache = isOn (ShowMetersOnly);
    panelCache = isOn (ShowPanel);
    channelToolsCache = isOn (ShowChannelTools);
    instanceLabelCache = isOn (ShowInstanceLabel);
    forceMonoCache = isOn (ForceMono);
    hideAllCache = isOn (HideAll);
    skinCache = processor->skin.get();

    const auto& settings = *processor->globalSettings;
    knobModeCache = settings.knobMode.get();
    knobSensitivityCache = settings.knobSensitivity.get();
    standardFontCache = settings.instanceLabelUsesStandardFont.get() ? 1 : 0;

    // A snapshot of each skin's combo background at construction. The timer reapplies the skin
    // whenever the instance label's background stops matching the snapshot for the current skin.
    for (int skin = 0; skin < WindowIndex::numSkins; ++skin)
        skinComboBackground[skin] = lookAndFeelSkins[skin].findColour (juce::ComboBox::backgroundColourId);

    // Added first, so the background lies under every other child.
    addTo (*this, background, std::make_unique<Background> (processor, scale));

    struct InUse { std::unique_ptr<Label_Morvandel>& label; const char* text; const char* tooltip; };

    for (const auto& indicator : { InUse { labelTrimInUse, "Trim", "indicates, that one of the trim controls is used" },
                                   InUse { labelFxInUse, "FX", "indicates, that the filters, dyn eq and/or monomaker is in use" },
                                   InUse { labelChInUse, "CH", "indicates, that at least one of the channel tools (monitor, mute, polarity reverse) is in use" } })
    {
        auto& label = addTo (*this, indicator.label, std::make_unique<Label_Morvandel> (indicator.text));
        label.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
        label.setColour (juce::Label::textColourId, juce::Colour (0xff008000));
        label.setEditable (false, false, false);
        // All three labels share one shadow effect, which is a member; the destructor detaches it
        // before the labels are deleted.
        label.setComponentEffect (&indicatorShadow);
        label.setTooltip (indicator.tooltip);
    }

    addTo (*this, panel, std::make_unique<Panel> (processor, scale));
    addTo (*this, calibrationBar, std::make_unique<CalibrationBarSliderComponentBig> (processor));

    addTo (*this, labelInstance, std::make_unique<Label_Instance> (&processor->instanceLabel));
    labelInstance->setFont (juce::Font (embeddedTypeface2()));
    labelInstance->setColour (juce::Label::backgroundColourId, juce::Colour (0xff000000));

    addTo (*this, settingsButton, std::make_unique<TextButton_Morvandel> (juce::String()));
    settingsButton->setTooltip ("click to enter the global settings menu");
    settingsButton->addListener (this);

    trimIndicatorA = std::make_unique<RotaryIndicatorComponent>();
    trimIndicatorB = std::make_unique<RotaryIndicatorComponent>();
    addAndMakeVisible (*trimIndicatorA);
    addAndMakeVisible (*trimIndicatorB);

    struct Trim
    {
        std::unique_ptr<SuperKnobComposed_Param>& knob;
        juce::AudioParameterFloat* parameter;
        int defaultIndex;
        const char* caption;
        const char* tooltip;
    };

    // The third field indexes floatParamDefaults and sets each knob's default value.
    const Trim trims[] = { { knobTrimL, processor->trimL, 0, "TRIM LEFT", "Gain in dB" },
                           { knobTrimR, processor->trimR, 1, "TRIM RIGHT", "Right Gain in dB" },
                           { knobTrimMid, processor->trimMid, 2, "TRIM MID", "Mid Gain in dB" },
                           { knobTrimSide, processor->trimSide, 3, "TRIM SIDE", "Side Gain in dB" } };

    for (const auto& trim : trims)
        trim.knob = std::make_unique<SuperKnobComposed_Param> (trim.parameter, &processor->floatParamDefaults[trim.defaultIndex]);

    for (const auto& trim : trims)
        addAndMakeVisible (*trim.knob);

    for (const auto& trim : trims)
        trim.knob->captionLabel->setText (trim.caption, juce::dontSendNotification);

    for (const auto& trim : trims)
        trim.knob->slider->setTooltip (trim.tooltip);

    addTo (*this, monitorSection, std::make_unique<MonitorSectionComponent> (processor->monitor, &processor->inPlaceButtonState));

    for (auto& button : monitorSection->modeButtons)
        button->setTooltip ("monitor either stereo signal (LR), reverse stereo (RL), left channel only (L), right channel only (R), "
                            "mid(mono-sum) (M) or side(difference) signal (S)");

    addTo (*this, buttonLink, std::make_unique<GlassButton_Param> (processor->link));
    addTo (*this, buttonMuteL, std::make_unique<GlassButton_Param> (processor->muteL));
    addTo (*this, buttonMuteR, std::make_unique<GlassButton_Param> (processor->muteR));
    addTo (*this, buttonPolarityL, std::make_unique<GlassButton_Param> (processor->polarityL));
    addTo (*this, buttonPolarityR, std::make_unique<GlassButton_Param> (processor->polarityR));

    buttonPolarityL->setTooltip ("polarity reverse for the left channel");
    buttonPolarityR->setTooltip ("polarity reverse for the right channel");
    buttonMuteL->setTooltip ("mutes the left channel");
    buttonMuteR->setTooltip ("mutes the right channel");
    // These are the stereo texts; resized rewrites the left mute and polarity texts for mono and
    // single views.
    setButtonTexts (*buttonPolarityL, polaritySign() + " L");
    setButtonTexts (*buttonPolarityR, polaritySign() + " R");
    setButtonTexts (*buttonMuteL, "MUTE L");
    setButtonTexts (*buttonMuteR, "MUTE R");
    setButtonTexts (*buttonLink, "LINK");
    buttonLink->setTooltip ("link left and right volume control, only works if DISPLAY mode is set to STEREO");

    for (auto* button : { buttonLink.get(), buttonMuteL.get(), buttonMuteR.get(), buttonPolarityL.get(), buttonPolarityR.get() })
        button->fontScale = 0.24f;

    // Adds a selector with its caption, items and tooltip; only the meter-type names pass true for
    // translated.
    auto addSelector = [this] (std::unique_ptr<SuperComboBox_Int>& member, RelaxedAtomic<int>& value, bool beside,
                               const char* caption, const SelectorTexts& texts, bool translated)
    {
        auto& selector = addTo (*this, member, std::make_unique<SuperComboBox_Int> (&value, beside));
        selector.captionLabel->setText (caption, juce::dontSendNotification);
        texts.addItemsTo (*selector.combo, translated);
        selector.combo->setTooltip (texts.tooltip);
    };

    // only the meter-type names pass through juce::translate here
    addSelector (comboSkin, processor->skin, true, "SKIN:", Selectors::skin, false);
    addSelector (comboSize, processor->guiSize, true, "SIZE:", Selectors::guiSize, false);
    addSelector (comboMeterType, processor->meterType, false, "TYPE", Selectors::meterType, true);
    addSelector (comboWeighting, processor->weighting, false, "WEIGHT", Selectors::mainViewWeighting, false);

    addTo (*this, comboMonitor, std::make_unique<SuperComboBox_Param> (processor->monitor, false, false));
    comboMonitor->captionLabel->setText ("MONITOR", juce::dontSendNotification);
    Selectors::monitor.addItemsTo (*comboMonitor->combo, false);
    comboMonitor->combo->setTooltip (Selectors::monitor.tooltip);

    // Makes one radio button per item of the texts, and gives every button the same tooltip.
    auto addButtons = [this] (std::unique_ptr<RadioButton_Int>& member, RelaxedAtomic<int>& value, const SelectorTexts& texts)
    {
        auto& group = addTo (*this, member, std::make_unique<RadioButton_Int> (&value, texts.numItems, texts.itemList (false)));

        for (auto* button : group.buttons)
            button->setTooltip (texts.tooltip);
    };

    addButtons (radioDisplaySolo, processor->displaySolo, Selectors::displaySoloButtons);
    addButtons (radioDisplayDuo, processor->displayDuo, Selectors::displayDuoButtons);

    addTo (*this, metersOnlyControls, std::make_unique<MetersOnlyControlsComponent> (processor));
    addTo (*this, presetBrowser, std::make_unique<PresetBrowserComponent> (processor));

    addTo (*this, arrowDualMeters, std::make_unique<ArrowButton_Param> (processor->meterParams[ShowDualMeters], 0.0f));
    arrowDualMeters->setTooltip ("switch between dual and single meter view");
    addTo (*this, arrowMetersOnly, std::make_unique<ArrowButton_Param> (processor->meterParams[ShowMetersOnly], 0.75f));
    arrowMetersOnly->setTooltip ("switch between meters only view and regular DAXO view");
    addTo (*this, arrowPanel, std::make_unique<ArrowButton_Param> (processor->meterParams[ShowPanel], 0.25f));
    arrowPanel->setTooltip ("show/hide the panel with filters, dynamic EQ and mono maker");

    struct Option { std::unique_ptr<ToggleButton_Param>& toggle; const char* text; int setting; const char* tooltip; };

    for (const auto& option : { Option { toggleForceMono, "FORCE MONO", ForceMono,
                                         "Force mono operation. Useful for hosts that don't distinguish stereo and mono channels" },
                                Option { toggleMeterValues, "VALUES", ShowMeterValues,
                                         "enables readouts for the current max. needle value (VU or PPM) in the lower left corner "
                                         "and current max. peak value (dBFS) in the lower right corner of the meter." },
                                Option { toggleHoldNeedle, "HOLD", ShowHoldNeedle, "enables a secondary orange hold needle" },
                                Option { toggleChannelTools, "CH TOOLS", ShowChannelTools,
                                         "show controls for monitor (on stereo channels only), mute and polarity reverse" },
                                Option { toggleInstanceLabel, "LABEL", ShowInstanceLabel,
                                         "show an editable instance label at the bottom of the plugin GUI" } })
    {
        addTo (*this, option.toggle, std::make_unique<ToggleButton_Param> (option.text, processor->meterParams[option.setting]));
        option.toggle->setTooltip (option.tooltip);
    }

    addTo (*this, vuTopLeft, std::make_unique<VuTopControlsComponent> (processor, 0));
    addTo (*this, vuTopRight, std::make_unique<VuTopControlsComponent> (processor, 1));

    addTo (*this, buttonHideAll, std::make_unique<TextButton_TwoStates_Morvandel>());
    buttonHideAll->onText = "+";
    buttonHideAll->offText = "-";
    buttonHideAll->setTooltip ("show/hide all labels/comboboxes from the meter frame");
    buttonHideAll->addListener (this);

    addTo (*this, buttonRmsCompensation, std::make_unique<juce::TextButton> (juce::String()));
    buttonRmsCompensation->addListener (this);
    // The click only opens the compensation menu; the button never latches.
    buttonRmsCompensation->setClickingTogglesState (false);
    buttonRmsCompensation->setTooltip ("click to set the RMS meter compensation to either 'no compensation', '+3dB (AES-17)', "
                                       "'K-12', 'K-14' or 'K-20'");

    // This is the visibility before the first syncViewState, which setSkin runs just below.
    calibrationBar->setVisible (! metersOnlyCache && ! isRms());
    comboWeighting->setVisible (! metersOnlyCache && isRms());

    // applyGlobalSettings reaches into the panel's knobs through allKnobs, so it must come after
    // the panel is built.
    setSkin (skinCache);
    applyGlobalSettings();
    startTimer (100);
}

MainComponent::~MainComponent()
{
    // Stopping the timer first keeps a tick from touching children that are being deleted.
    stopTimer();

    // The dialogs edit this processor: none may outlive the window.
    for (auto& dialog : settingsDialogs)
        delete dialog.getComponent();

    // An open menu or list of this window must not keep drawing with a look-and-feel that goes with it.
    juce::Array<const juce::LookAndFeel*> skins;

    for (int skin = 0; skin < WindowIndex::numSkins; ++skin)
        skins.add (&lookAndFeelSkins[skin]);

    // Open menus and lists drawn with any of this window's skins are closed before those
    // look-and-feels are destroyed with the members.
    releaseDesktopWindowsUsing (skins);
    menuRmsCompensation.setLookAndFeel (nullptr);

    for (auto* label : { labelTrimInUse.get(), labelFxInUse.get(), labelChInUse.get() })
        label->setComponentEffect (nullptr);

    // Children first, in reverse order of creation; then no look-and-feel; the look-and-feels go last.
    buttonRmsCompensation.reset();
    buttonHideAll.reset();
    vuTopRight.reset();
    vuTopLeft.reset();
    toggleInstanceLabel.reset();
    toggleChannelTools.reset();
    toggleHoldNeedle.reset();
    toggleMeterValues.reset();
    toggleForceMono.reset();
    arrowPanel.reset();
    arrowMetersOnly.reset();
    arrowDualMeters.reset();
    presetBrowser.reset();
    metersOnlyControls.reset();
    radioDisplayDuo.reset();
    radioDisplaySolo.reset();
    comboMonitor.reset();
    comboWeighting.reset();
    comboMeterType.reset();
    comboSize.reset();
    comboSkin.reset();
    buttonPolarityR.reset();
    buttonPolarityL.reset();
    buttonMuteR.reset();
    buttonMuteL.reset();
    buttonLink.reset();
    monitorSection.reset();
    knobTrimSide.reset();
    knobTrimMid.reset();
    knobTrimR.reset();
    knobTrimL.reset();
    trimIndicatorB.reset();
    trimIndicatorA.reset();
    settingsButton.reset();
    labelInstance.reset();
    calibrationBar.reset();
    panel.reset();
    labelChInUse.reset();
    labelFxInUse.reset();
    labelTrimInUse.reset();
    background.reset();

    // Detaches this component from the skin it points to, before the member look-and-feels are
    // destroyed after this body.
    setLookAndFeel (nullptr);
}

//==============================================================================
bool MainComponent::isOn (int settingIndex) const
{
    return SwitchBinding::isOn (*processor->meterParams[settingIndex]);
}

bool MainComponent::monoSignal() const
{
    // This is the section rule for a mono signal, which can differ from monoCache; monoCache
    // follows only the mono-input flag.
    return PanelSection::isMonoSignal (*processor);
}

bool MainComponent::isRms() const
{
    return WindowIndex::meterType (processor->meterType.get()) == rmsType;
}

std::vector<SuperKnobComposed_Param*> MainComponent::allKnobs() const
{
    // Returns ten knobs: four trims plus the panel's filter, dynamic EQ and mono-maker knobs. The
    // panel must exist before this is called.
    return { knobTrimL.get(), knobTrimR.get(), knobTrimMid.get(), knobTrimSide.get(),
             panel->filtersSection->knobHpf.get(), panel->filtersSection->knobLpf.get(),
             panel->dynEqSection->knobFreq.get(), panel->dynEqSection->knobDepth.get(),
             panel->monoMakerSection->knobFreq.get(), panel->monoMakerSection->knobAmount.get() };
}

// Paints nothing itself; the background child fills the area.
void MainComponent::paint (juce::Graphics&) {}

//==============================================================================
void MainComponent::timerCallback()
{
    using namespace MeterSettingIndex;

    const auto skin = processor->skin.get();

    // The skin is reapplied when the skin parameter changes, or when the instance label's
    // background has drifted from the skin's snapshot.
    if (skin != skinCache
        || labelInstance->findColour (juce::Label::backgroundColourId) != skinComboBackground[WindowIndex::skin (skin)])
    {
        skinCache = skin;
        setSkin (skin);
    }

    const auto& settings = *processor->globalSettings;

    // Any of the three global values differing from its cache reapplies all of them.
    if (settings.knobMode.get() != knobModeCache || settings.knobSensitivity.get() != knobSensitivityCache
        || (settings.instanceLabelUsesStandardFont.get() ? 1 : 0) != standardFontCache)
        applyGlobalSettings();

    auto changed = false;

    const auto hideAll = isOn (HideAll);

    // The toggle is updated without notification, so buttonClicked does not run and write the
    // parameter back.
    if (buttonHideAll->getToggleState() != hideAll)
    {
        buttonHideAll->setToggleState (hideAll, juce::dontSendNotification);
        hideAllCache = hideAll;
        changed = true;
    }

    // takeChange stands before "|| changed", so every cache is compared and updated on every tick,
    // even after an earlier change.
    changed = takeChange (panelCache, isOn (ShowPanel)) || changed;
    changed = takeChange (channelToolsCache, isOn (ShowChannelTools)) || changed;
    changed = takeChange (monoCache, processor->monoInput.get()) || changed;
    changed = takeChange (forceMonoCache, isOn (ForceMono)) || changed;

    // "ShowMetersOnly" and "ShowInstanceLabel" change the window's size: the window lays this out then.
    if (takeChange (dualCache, isOn (ShowDualMeters)) || changed)
        resized();

    // With the link on the right trim cannot be turned itself; the processor makes it follow the
    // left one, so the host hears of each change once, from one writer.
    const auto linked = buttonLink->getToggleState();
    const auto linkOff = processor->link->get() == false;

    // This runs only when the button and the right knob disagree: linked with the knob enabled, or
    // unlinked with it disabled. The new enabled state comes from the link parameter itself.
    if (linked == knobTrimR->slider->isEnabled())
        knobTrimR->setEnabled (linkOff);

    // Visibility is recomputed on every tick, whether or not anything changed.
    syncViewState();
}

void MainComponent::applyGlobalSettings()
{
    const auto& settings = *processor->globalSettings;
    // Refreshing the caches first stops the timer from calling this again on the next tick.
    knobModeCache = settings.knobMode.get();
    knobSensitivityCache = settings.knobSensitivity.get();
    standardFontCache = settings.instanceLabelUsesStandardFont.get() ? 1 : 0;

    const juce::Slider::SliderStyle styles[] = { juce::Slider::RotaryVerticalDrag, juce::Slider::RotaryHorizontalDrag,
                                                  juce::Slider::RotaryHorizontalVerticalDrag };
    // Sensitivities below 0.3 give 150 pixels, which matches 0.3 · 500, so the curve has no jump
    // there. For example, 1.0 gives 500 and anything from 1.8 up gives 900.
    const auto dragDistance = knobSensitivityCache < 0.3f ? 150 : (int) (juce::jmin (knobSensitivityCache, 1.8f) * 500.0f);

    // The panel's knobs follow the same settings as the trims, from the first opening on.
    for (auto* knob : allKnobs())
    {
        // A knob mode outside 0..2 leaves each knob's style unchanged.
        if (juce::isPositiveAndBelow (knobModeCache, 3))
            knob->slider->setSliderStyle (styles[knobModeCache]);

        // The drag distance is set only in knob mode 0, the vertical-drag style.
        if (knobModeCache == 0)
            knob->slider->setMouseDragSensitivity (dragDistance);
    }

    labelInstance->setFont (juce::Font (standardFontCache != 0 ? standardTypeface() : labelTypeface()));
}

//==============================================================================
void MainComponent::buttonClicked (juce::Button* button)
{
    if (button == buttonHideAll.get())
    {
        // The button has already changed its own state by the time this runs. That state goes to
        // the parameter, then visibility and layout follow.
        hideAllCache = buttonHideAll->getToggleState();
        SwitchBinding::write (*processor->meterParams[MeterSettingIndex::HideAll], hideAllCache);
        syncViewState();
        resized();
    }
    else if (button == settingsButton.get())
    {
        // Dialogs closed since the last click are dropped before the new one is kept, so several
        // dialogs can be open at once.
        settingsDialogs.removeIf ([] (const auto& dialog) { return dialog == nullptr; });
        settingsDialogs.add (GlobalSettingsComponent::launch (processor));
    }
    else if (button == buttonRmsCompensation.get())
    {
        showRmsMenu();
    }
}

void MainComponent::showRmsMenu()
{
    // Ticks the entry whose index equals the rounded compensation value.
    const auto current = juce::roundToInt (processor->meterParams[MeterSettingIndex::RmsOffset]->value.get());

    menuRmsCompensation.clear();

    for (int i = 0; i < (int) std::size (rmsCompensationItems); ++i)
        menuRmsCompensation.addItem (i + 1, rmsCompensationItems[i], true, i == current);

    // The callback holds a safe pointer, so closing the window while the menu is open discards the
    // choice.
    menuRmsCompensation.showMenuAsync (juce::PopupMenu::Options(),
                                       [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                                       {
                                           if (safeThis != nullptr)
                                               safeThis->handleRmsMenuResult (result);
                                       });
}

void MainComponent::handleRmsMenuResult (int result)
{
    // A dismissed menu returns 0, which becomes -1 and fails the range check.
    if (! juce::isPositiveAndBelow (result - 1, (int) std::size (rmsCompensationItems)))
        return;

    auto& offset = *processor->meterParams[MeterSettingIndex::RmsOffset];
    const auto k = (float) (result - 1);
    // Turns index k into a 0..1 position by inverting the skew. For example, with min 0, max 4 and
    // skew 1, k = 2 gives 0.5; with skew 0.5, k = 1 gives 0.25² = 0.0625.
    offset.setValue (std::pow ((k - offset.minValue) / (offset.maxValue - offset.minValue), 1.0f / offset.skew));

    // Raises the processor's hold, LED and readout reset requests together with the new
    // compensation.
    processor->resetHoldRequest = true;
    processor->resetLedRequest = true;
    processor->resetReadoutsRequest = true;
}

//==============================================================================
void MainComponent::syncViewState()
{
    using namespace MeterSettingIndex;

    const auto mono = monoSignal();
    metersOnlyCache = isOn (ShowMetersOnly);
    dualCache = isOn (ShowDualMeters);
    hideAllCache = isOn (HideAll);

    const auto M = metersOnlyCache, D = dualCache, H = hideAllCache;
    const auto tools = isOn (ShowChannelTools);
    const auto duo = processor->displayDuo.get();
    // "Hide all" counts only in the meters-only view.
    const auto allHidden = M && H;

    // Captions show only in the dual view. showCaption also sets the selector width in resized,
    // which therefore runs this first.
    for (auto* selector : { comboSkin.get(), comboSize.get() })
    {
        selector->captionLabel->setVisible (D);
        selector->showCaption = D;
    }

    // The browser shows its caption and arrows by its own rule: in the regular dual view.
    presetBrowser->resized();

    vuTopRight->setVisible (D);
    buttonHideAll->setVisible (M);
    panel->setVisible (isOn (ShowPanel) && ! M);
    settingsButton->setVisible (! allHidden);
    labelInstance->setVisible (isOn (ShowInstanceLabel));

    for (auto* toggle : { toggleMeterValues.get(), toggleHoldNeedle.get(), toggleChannelTools.get(),
                          toggleInstanceLabel.get(), toggleForceMono.get() })
        toggle->setVisible (! allHidden);

    arrowDualMeters->setVisible (! mono && ! allHidden);
    arrowMetersOnly->setVisible (! allHidden);

    for (auto* selector : { comboMeterType.get(), comboSkin.get(), comboSize.get() })
        selector->setVisible (! M);

    metersOnlyControls->setVisible (M && ! H);
    presetBrowser->setVisible (! allHidden);
    // The monitor selector belongs only to the single stereo view with tools on; the dual view
    // uses monitorSection instead.
    comboMonitor->setVisible (! M && ! mono && ! D && tools);
    radioDisplayDuo->setVisible (! M && ! mono && D);
    radioDisplaySolo->setVisible (! M && ! mono && ! D);

    // In the dual view, displayDuo 1 shows the mid and side trims in place of left and right, and
    // any other value shows left and right. The single view shows only the left trim.
    const auto midSide = duo == 1 && D;
    knobTrimL->setVisible (! M && ! (midSide && ! mono));
    knobTrimMid->setVisible (midSide && ! M);
    knobTrimR->setVisible (duo != 1 && D && ! M);
    knobTrimSide->setVisible (midSide && ! M);
    // Link appears only with the left and right pair of the stereo dual view.
    buttonLink->setVisible (! M && D && ! mono && duo != 1);
    buttonPolarityL->setVisible (! M && tools);
    buttonPolarityR->setVisible (! M && ! mono && tools);
    buttonMuteL->setVisible (! M && tools);
    buttonMuteR->setVisible (! M && D && ! mono && tools);
    monitorSection->setVisible (! M && ! mono && D && tools);

    updateInUseLabels (mono);

    calibrationBar->setVisible (! M && ! isRms());
    comboWeighting->setVisible (! M && isRms());
    buttonRmsCompensation->setVisible (isRms());

    updateTrimIndicators();
}

void MainComponent::updateInUseLabels (bool mono)
{
    // Shown only in the meters-only view, where the tools themselves are hidden, and not when the
    // audio path switches hidden tools off anyway.
    const auto M = metersOnlyCache, D = dualCache, H = hideAllCache;
    // The indicators show only in the meters-only view with "hide all" off, and only while the
    // global setting that disables hidden parameters is off.
    const auto shown = M && ! H && ! processor->globalSettings->disableParamsIfHiddenOnGUI.get();
    const auto& p = *processor;
    auto on = [] (const juce::AudioProcessorParameter* parameter) { return SwitchBinding::isOn (*parameter); };

    labelFxInUse->setVisible (shown && (on (p.filterOn) || on (p.dynEqOn) || on (p.monoMakerOn)));

    // A mono signal never shows "CH". The right mute counts only in the dual view, and any monitor
    // index other than 0 counts.
    labelChInUse->setVisible (shown && ! mono
                              && (on (p.muteL) || (on (p.muteR) && D) || on (p.polarityL) || on (p.polarityR)
                                  || p.monitor->getIndex() != 0));

    // The left trim always counts. The right trim counts only unlinked in the stereo dual view,
    // and mid and side count in that view whatever displayDuo is.
    const auto stereoDual = D && ! mono;
    labelTrimInUse->setVisible (shown
                                && (trimUsed (*p.trimL)
                                    || (stereoDual && ! on (p.link) && trimUsed (*p.trimR))
                                    || (stereoDual && (trimUsed (*p.trimMid) || trimUsed (*p.trimSide)))));
}

void MainComponent::updateTrimIndicators()
{
    // In the dual view the indicators show the trims whose knobs are not showing.
    if (! dualCache)
    {
        trimIndicatorA->setVisible (false);
        trimIndicatorB->setVisible (false);
        return;
    }

    // displayDuo 0 makes the indicators follow mid and side, and any other value follows left and
    // right.
    const auto leftRight = processor->displayDuo.get() != 0;

    auto follow = [] (RotaryIndicatorComponent& indicator, const juce::AudioParameterFloat& trim)
    {
        // An indicator shows only while its trim is away from 0 dB, and it takes the trim's 0..1
        // position.
        indicator.setVisible (trimUsed (trim));
        const auto value = trim.convertTo0to1 (trim.get());

        // Only a change repaints.
        if (indicator.value != value)
        {
            indicator.value = value;
            indicator.repaint();
        }
    };

    follow (*trimIndicatorA, leftRight ? *processor->trimL : *processor->trimMid);
    follow (*trimIndicatorB, leftRight ? *processor->trimR : *processor->trimSide);
}

//==============================================================================
void MainComponent::resized()
{
    using namespace MeterSettingIndex;

    const auto s = *scale;
    // For example, at scale 0.54, r (446) = 240.84, which rounds to 241.
    auto r = [s] (float k) { return juce::roundToInt (k * s); };
    const auto W = getWidth(), H = getHeight();
    const auto mono = monoSignal();

    // Menu text follows the scale in every skin, not only the current one.
    for (int skin = 0; skin < WindowIndex::numSkins; ++skin)
        lookAndFeelSkins[skin].menuFontHeight = 30.0f * s;

    const auto dualSetting = isOn (ShowDualMeters);
    knobTrimL->captionLabel->setText (! mono && dualSetting ? "TRIM LEFT" : "TRIM", juce::dontSendNotification);
    setButtonTexts (*buttonMuteL, ! mono && dualSetting ? "MUTE L" : "MUTE");
    setButtonTexts (*buttonPolarityL, mono ? polaritySign() : polaritySign() + " L");

    indicatorShadow.setShadowProperties (juce::DropShadow (indicatorTextColour.withAlpha ((juce::uint8) 0x80), (int) (5.0f * s), {}));

    // The caches are refreshed and syncViewState runs before any bounds, because the bounds below
    // read the caches and showCaption.
    metersOnlyCache = isOn (ShowMetersOnly);
    panelCache = isOn (ShowPanel);
    channelToolsCache = isOn (ShowChannelTools);
    instanceLabelCache = isOn (ShowInstanceLabel);
    monoCache = processor->monoInput.get();
    dualCache = ! mono && dualSetting;
    hideAllCache = isOn (HideAll);
    skinCache = processor->skin.get();
    syncViewState();

    const auto MO = metersOnlyCache, D = dualCache, HA = hideAllCache, P = panelCache, CT = channelToolsCache;
    const auto LH = instanceLabelCache ? r (40) : 0;
    // The meters-only view shifts controls left and up, and "hide all" doubles the upward shift.
    // For example, at scale 0.54, DX is 17 and DY is 29, or 57 with "hide all".
    const auto DX = MO ? r (32) : 0;
    const auto DY = MO ? (HA ? r (106) : r (53)) : 0;
    // At scale 0.54, Y2 = 20 + 241 = 261, Y1 = 52 + 241 = 293 and Y3 = 241 for stereo; a mono
    // signal puts all three rows at 261.
    const auto Y1 = mono ? r (37) + r (446) : r (96) + r (446);
    const auto Y2 = r (37) + r (446);
    const auto Y3 = mono ? r (37) + r (446) : r (446);
    const auto B = r (101);
    // At scale 0.54, r (28) = 15, so the arrows are 22 pixels square.
    const auto AS = (int) ((float) r (28) * 1.5f);

    // The label spans the full width at the bottom, r (2) taller than the space kept for it.
    if (instanceLabelCache)
        labelInstance->setBounds (0, H - (r (2) + LH), W, r (2) + LH);

    buttonRmsCompensation->setBounds (r (266) - DX, r (292) - DY, r (150), r (120));

    int column = 0;

    for (auto* toggle : { toggleForceMono.get(), toggleMeterValues.get(), toggleHoldNeedle.get(),
                          toggleChannelTools.get(), toggleInstanceLabel.get() })
        toggle->setBounds (r (32) - DX + (column++) * r (130), r (76) - DY, r (130), r (42));

    background->setBounds (0, 0, W, H);
    background->repaint();

    vuTopLeft->setBounds (r (60) - DX, r (138) - DY, r (560), r (265));
    vuTopRight->setBounds (r (683) - DX, r (138) - DY, r (560), r (265));
    // setBounds calls resized only when a size changes, so these calls lay the children out again
    // when only the view changed.
    vuTopLeft->resized();
    vuTopRight->resized();

    buttonHideAll->setBounds (r (-5), H - LH - r (40), r (40), r (40));

    // The arrow column depends on the view. F moves only the dual-view arrow: 5 in dual, 23
    // meters-only single, 20 regular single.
    const auto X1 = MO ? (D ? r (632) : r (610)) : (D ? r (636) : r (632));
    const auto F = D ? 5.0f : (MO ? 23.0f : 20.0f);
    arrowDualMeters->setBounds (X1 + r (F) - DX, r (248) - DY, MO && ! D ? r (19) : r (28), 2 * r (28));
    arrowPanel->setBounds (X1 - DX, r (613), AS, AS);
    // In the meters-only view the arrow's top sits 0.75 of its height above the label area, so its
    // last quarter reaches into that area.
    arrowMetersOnly->setBounds (X1 - DX, MO ? (int) ((float) (H - LH) - 0.75f * (float) AS) : r (428), AS, AS);

    // Without the panel its old bounds are kept; syncViewState has already hidden it.
    if (P)
        panel->setBounds (0, r (655), W, D ? r (278) : r (232));

    const auto selectorY = CT ? Y3 : Y2;
    const auto narrow = mono && ! CT;
    comboMeterType->setBounds (narrow ? r (105) : r (37), selectorY, r (112), r (94));
    comboWeighting->setBounds (narrow ? r (485) : r (160), selectorY, r (112), r (94));
    // A side-by-side calibration bar is wider and lower than the weighting selector it shares a
    // place with.
    calibrationBar->setBounds (narrow ? r (485) : r (160), selectorY,
                               calibrationBar->sideBySide ? r (180) : r (112), calibrationBar->sideBySide ? r (52) : r (94));

    // The meters-only view places only its own controls and returns; the rest stay hidden by
    // syncViewState.
    if (MO)
    {
        settingsButton->setBounds (0, 0, r (100), r (26));
        presetBrowser->setBounds (r (217), r (-9), r (200), r (45));
        labelFxInUse->setBounds (r (466), 0, r (59), r (25));
        labelChInUse->setBounds (r (503), 0, r (59), r (25));
        labelTrimInUse->setBounds (r (545), 0, r (59), r (25));
        // The strip's top sits 0.8 of its height above the label area, so a fifth of it reaches
        // below that line.
        metersOnlyControls->setBounds (r (22), H - LH - (int) (0.8f * (float) r (30)), r (570), r (30));
        return;
    }

    settingsButton->setBounds (r (6), r (3), r (180), r (60));

    if (D)
        presetBrowser->setBounds (r (320), r (8), r (612), r (62));
    else
        presetBrowser->setBounds (r (189), r (8), r (257), r (62));

    // Skin and size selectors sit right-aligned, side by side, and are wider when their captions
    // show.
    const auto CW = comboSkin->showCaption ? r (166) : r (110);
    const auto CH = r (62);
    comboSkin->setBounds (W - 2 * CW, r (8), CW, CH);
    comboSize->setBounds (W - CW, r (8), CW, CH);

    if (D)
    {
        // Each radio option takes r (72) of width; with tools on, the group moves to the left
        // column on row Y1.
        radioDisplayDuo->setBounds (CT ? r (75) : r (1088), CT ? Y1 : Y2, r (72.0f * (float) radioDisplayDuo->getNumOptions()), r (105));
        trimIndicatorA->setBounds (r (1) + r (254), r (12) + r (446), r (175), r (175));
        knobTrimL->setBounds (r (254), r (446), r (175), r (198));
        // Mid and side share the left and right knobs' bounds; syncViewState shows one pair.
        knobTrimMid->setBounds (r (254), r (446), r (175), r (198));
        trimIndicatorB->setBounds (r (1) + r (878), r (12) + r (446), r (175), r (175));
        knobTrimR->setBounds (r (878), r (446), r (175), r (198));
        knobTrimSide->setBounds (r (878), r (446), r (175), r (198));
        monitorSection->setBounds (r (1065), Y3, r (212), r (200));
        buttonLink->setBounds (r (606), Y2, B, B);
        buttonPolarityL->setBounds (r (459), Y3, B, B);
        buttonMuteL->setBounds (r (459), Y1, B, B);
        buttonPolarityR->setBounds (r (754), Y3, B, B);
        buttonMuteR->setBounds (r (754), Y1, B, B);
        return;
    }

    // In the single view the radio group starts at r (42) with tools on, or at r (430) otherwise.
    radioDisplaySolo->setBounds (CT ? r (42) : r (430), CT ? Y1 : Y2, r (72.0f * (float) radioDisplaySolo->getNumOptions()), r (105));
    knobTrimL->setBounds (r (254), r (446), r (175), r (198));
    comboMonitor->setBounds (r (419), Y3, r (112), r (94));
    buttonMuteL->setBounds (r (427), Y1, B, B);
    buttonPolarityL->setBounds (r (539), Y3, B, B);
    buttonPolarityR->setBounds (r (539), Y1, B, B);
}

//==============================================================================
void MainComponent::setSkin (int skin)
{
    // The skin index passes through WindowIndex::skin before it indexes the per-skin tables.
    const auto index = WindowIndex::skin (skin);
    const auto& style = SkinStyle::of (index);

    background->repaint();

    radioDisplayDuo->setSkin (index);
    radioDisplaySolo->setSkin (index);
    monitorSection->setSkin (index);
    panel->setSkin (index);

    trimIndicatorA->colour = juce::Colour (style.arcColour);
    trimIndicatorB->colour = juce::Colour (style.arcColour);
    trimIndicatorA->repaint();
    trimIndicatorB->repaint();

    indicatorTextColour = juce::Colour (style.indicatorColour);
    indicatorShadow.setShadowProperties (juce::DropShadow (indicatorTextColour.withAlpha ((juce::uint8) 0x80), (int) (5.0f * *scale), {}));

    for (auto* label : { labelTrimInUse.get(), labelFxInUse.get(), labelChInUse.get() })
        label->setColour (juce::Label::textColourId, indicatorTextColour);

    // Children without a look-and-feel of their own inherit this one, so the calls below see the
    // new skin's colours.
    setLookAndFeel (&lookAndFeelSkins[index]);
    menuRmsCompensation.setLookAndFeel (&lookAndFeelSkins[index]);

    // This must follow setLookAndFeel so the browser copies the new skin's colours.
    copyLookAndFeelColours (*presetBrowser, presetBrowser->presetLookAndFeel);

    vuTopLeft->setSkin (index);
    vuTopRight->setSkin (index);

    auto& skinLook = getLookAndFeel();
    metersOnlyControls->setSkinColours (skinLook.findColour (juce::ComboBox::textColourId),
                                        skinLook.findColour (juce::ComboBox::backgroundColourId));

    for (auto* knob : { knobTrimL.get(), knobTrimR.get(), knobTrimMid.get(), knobTrimSide.get() })
        SkinStyle::applyToTrimKnob (*knob, index);

    for (auto* button : { buttonLink.get(), buttonPolarityL.get(), buttonPolarityR.get(), buttonMuteL.get(), buttonMuteR.get() })
        SkinStyle::applyToGlassButton (*button, index);

    // This background is what the timer compares with skinComboBackground to decide whether to
    // reapply the skin.
    labelInstance->setColour (juce::Label::backgroundColourId, findColour (juce::ComboBox::backgroundColourId));
    labelInstance->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xffffffff));
    labelInstance->setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xff000000));

    // Visibility is resynced last, once every child carries the new skin.
    syncViewState();
}
