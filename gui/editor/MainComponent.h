#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/dialogs/PresetBrowserComponent.h"
#include "gui/editor/Background.h"
#include "gui/editor/MetersOnlyControlsComponent.h"
#include "gui/editor/MonitorSectionComponent.h"
#include "gui/editor/Panel.h"
#include "gui/editor/SkinLookAndFeelSet.h"
#include "gui/look/ArrowButton_Param.h"
#include "gui/look/GlassButton_Param.h"
#include "gui/look/Label_Instance.h"
#include "gui/look/Label_Morvandel.h"
#include "gui/look/LookAndFeelSkin.h"
#include "gui/look/RadioButton_Int.h"
#include "gui/look/RotaryIndicatorComponent.h"
#include "gui/look/SuperComboBox_Int.h"
#include "gui/look/SuperComboBox_Param.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "gui/look/TextButton_Morvandel.h"
#include "gui/look/TextButton_TwoStates_Morvandel.h"
#include "gui/look/ToggleButton_Param.h"
#include "gui/meter/CalibrationBarSliderComponentBig.h"
#include "gui/meter/VuTopControlsComponent.h"

class Processor;

/** The eight skin look-and-feels, one per skin. */
using SkinLookAndFeels = SkinLookAndFeelSet<LookAndFeelSkin0, LookAndFeelSkin1, LookAndFeelSkin2, LookAndFeelSkin3,
                                            LookAndFeelSkin4, LookAndFeelSkin5, LookAndFeelSkin6, LookAndFeelSkin7>;

/**
    Everything of the window but the meters, lying over the whole window above the meter
    section: the background, the fold-out panel, trims, channel tools, selectors, view
    switches, option toggles, the control bars over the meters, the meters-only strip, the
    preset browser and the instance label.

    A 100 ms poll keeps the children in step with the processor and the global settings;
    syncViewState holds every rule of which child shows in which view. The layout is written
    in design pixels times the window's GUI scale, each term rounded on its own.
*/
class MainComponent : public juce::Component,
                      public juce::Button::Listener,
                      public juce::Timer
{
public:
    /** Builds every child for a processor; scale points at the window's GUI scale factor. */
    MainComponent (Processor* processor, float* scale);

    /** Closes the dialogs and menus it opened, deletes the children, then lets the look-and-feels go. */
    ~MainComponent() override;

    /** Draws nothing: the background child paints the window. */
    void paint (juce::Graphics&) override;

    /** Places every child for the window size, the scale and the view. */
    void resized() override;

    /** Follows the processor and the global settings. */
    void timerCallback() override;

    /** The settings button, the HideAll button and the RMS button. */
    void buttonClicked (juce::Button* button) override;

    /** Applies one of the eight skins (an index outside takes the nearest) to every child. */
    void setSkin (int skin);

    /** Takes the knob drag mode and sensitivity into the ten knobs and the label font into the instance label. */
    void applyGlobalSettings();

    /** Shows and hides the children for the view, the signal, the meter type and the global settings. */
    void syncViewState();

    /** Acts on a choice of the RMS compensation menu: ids 1..5 choose an offset, anything else nothing. */
    void handleRmsMenuResult (int result);

    /** The ten knobs the global knob settings apply to: four trims, then the panel's six. */
    std::vector<SuperKnobComposed_Param*> allKnobs() const;

    //==============================================================================
    Processor* const processor;                           ///< not owned
    SkinLookAndFeels lookAndFeelSkins;                    ///< one per skin; outlives the children

    std::unique_ptr<Background> background;
    std::unique_ptr<TextButton_Morvandel> settingsButton;
    std::unique_ptr<CalibrationBarSliderComponentBig> calibrationBar;
    std::unique_ptr<Label_Instance> labelInstance;
    juce::DropShadowEffect indicatorShadow;               ///< shared by the three in-use labels
    std::unique_ptr<Label_Morvandel> labelTrimInUse, labelFxInUse, labelChInUse;
    std::unique_ptr<ArrowButton_Param> arrowDualMeters, arrowMetersOnly, arrowPanel;
    std::unique_ptr<ToggleButton_Param> toggleMeterValues, toggleHoldNeedle, toggleChannelTools,
                                        toggleInstanceLabel, toggleForceMono;
    std::unique_ptr<SuperKnobComposed_Param> knobTrimL, knobTrimR, knobTrimMid, knobTrimSide;
    std::unique_ptr<RotaryIndicatorComponent> trimIndicatorA, trimIndicatorB;
    std::unique_ptr<GlassButton_Param> buttonLink, buttonPolarityL, buttonPolarityR, buttonMuteL, buttonMuteR;
    std::unique_ptr<SuperComboBox_Param> comboMonitor;
    std::unique_ptr<SuperComboBox_Int> comboSkin, comboSize, comboMeterType, comboWeighting;
    std::unique_ptr<MonitorSectionComponent> monitorSection;
    std::unique_ptr<RadioButton_Int> radioDisplaySolo, radioDisplayDuo;
    std::unique_ptr<VuTopControlsComponent> vuTopLeft, vuTopRight;
    std::unique_ptr<TextButton_TwoStates_Morvandel> buttonHideAll;
    std::unique_ptr<MetersOnlyControlsComponent> metersOnlyControls;
    std::unique_ptr<PresetBrowserComponent> presetBrowser;
    std::unique_ptr<juce::TextButton> buttonRmsCompensation;
    juce::PopupMenu menuRmsCompensation;                  ///< filled at every click
    std::unique_ptr<Panel> panel;

    int knobModeCache = 0;
    float knobSensitivityCache = 0.0f;
    int standardFontCache = 0;
    bool monoCache = false, dualCache = false, metersOnlyCache = false, panelCache = false,
         channelToolsCache = false, instanceLabelCache = false, forceMonoCache = false, hideAllCache = false;
    int skinCache = 0;                                    ///< as the processor holds it, unclamped
    juce::Colour indicatorTextColour;                     ///< text colour of the in-use labels
    juce::Colour skinComboBackground[8];                  ///< each skin's combo-box background
    float* const scale;                                   ///< the window's GUI scale; not owned

    /** The "Global Settings" dialogs opened here; an entry turns null when its dialog closes. */
    juce::Array<juce::Component::SafePointer<juce::DialogWindow>> settingsDialogs;

private:
    bool isOn (int settingIndex) const;
    bool monoSignal() const;
    bool isRms() const;
    void showRmsMenu();
    void updateTrimIndicators();
    void updateInUseLabels (bool mono);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
