#pragma once

#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_opengl/juce_opengl.h>

#include "gui/editor/MainComponent.h"
#include "gui/look/LookAndFeelSkin.h"
#include "gui/meter/KPeakMeter.h"
#include "gui/meter/VUneedleComponent.h"
#include "gui/meter/VuComponent.h"

class Processor;

/**
    The plug-in window.

    It builds the meter section itself (per side a meter unit with a peak and a hold arc,
    then the needles and the face overlays above them) and the main component above
    everything, sizes the window from the GUI size and the view settings, and runs the
    refresh timer: every tick the needles and arcs take the processor's latest values, every
    third tick the view and meter settings are compared with what was last applied and what
    changed is applied. The processor outlives the window; nothing of the window survives it.
*/
class Editor : public juce::AudioProcessorEditor,
               public juce::Timer
{
public:
    /** Builds the window for a processor that outlives it. */
    explicit Editor (Processor& processor);

    /** Deletes the main component first, then the meter section. */
    ~Editor() override;

    /** Fills the window black; everything else is drawn by the children. */
    void paint (juce::Graphics& g) override;

    /** Sizes the window for the current view and places the meter section and the main component. */
    void resized() override;

    /** One refresh tick: the settings pass on every third tick, then needles and arcs. */
    void timerCallback() override;

    /** Applies a skin (held to 0..7) and the current contrast to the meter section. */
    void setSkin (int skin);

    /** Shows and hides the meter parts for the view, then restarts the refresh timer. */
    void updateMeterVisibility();

    //==============================================================================
    /** GUI scale by GUI size. */
    static constexpr float guiScaleTable[6] = { 0.31f, 0.38f, 0.44f, 0.54f, 0.64f, 0.70f };

    /** Refresh rate in Hz by "needleRefreshRate". */
    static constexpr int refreshRatesHz[4] = { 26, 22, 19, 16 };

    /** The scale of a GUI size; a size outside the table takes the nearest. */
    static float guiScaleFor (int guiSize) noexcept;

    /** The refresh rate of a "needleRefreshRate" index; an index outside the table takes the nearest. */
    static int refreshRateFor (int index) noexcept;

    /** The window size in design pixels for a view, without the instance label. */
    static juce::Point<int> designSize (bool dual, bool metersOnly, bool panel, bool hideAll) noexcept;

    //==============================================================================
    Processor& processorRef;                                  ///< the plug-in; not owned
    juce::OpenGLContext openGLContext;                        ///< attached only when the option asks for it
    LookAndFeelSkin0 lookAndFeelSkin0;                        ///< the window's own look-and-feel
    float guiScale = 1.25f;                                   ///< read by everything laid out by scale

    std::unique_ptr<KPeakMeter> peakArcs[2];                  ///< RMS peak band, left and right
    std::unique_ptr<KPeakMeter> holdArcs[2];                  ///< RMS hold marker, left and right
    std::unique_ptr<VUneedleComponent> mainNeedles[2];
    std::unique_ptr<VUneedleComponent> secondNeedle;          ///< red, single view only
    std::unique_ptr<VUneedleComponent> holdNeedles[2];        ///< orange
    std::unique_ptr<juce::ImageComponent> faceImages[2];      ///< face pictures above the needles, scaled to their bounds
    std::unique_ptr<MainComponent> mainComponent;
    std::unique_ptr<VuComponent> meterUnits[2];
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;       ///< exists while tooltips are on

    bool lastTooltips = false;
    int lastRefreshRate = 0;
    bool dualView = false;                                    ///< two meters show
    bool lastShowMetersOnly = false;
    bool lastShowHoldNeedle = false;
    bool lastShowPanel = false;
    bool lastShowChannelTools = false;
    bool lastShowInstanceLabel = false;
    int lastDisplayDuo = 0;
    int lastDisplaySolo = 0;
    bool lastMonoInput = false;
    bool lastForceMono = false;
    bool lastHideAll = false;
    int lastSkin = 0;                                         ///< as the processor holds it, unclamped
    bool lastContrast = false;
    int lastGuiSize = 3;                                      ///< as the processor holds it, unclamped
    int lastMeterType = 0;                                    ///< as the processor holds it, unclamped
    int lastRmsRedThreshold = 0;
    int lastRmsComfortZone = 0;
    int lastRmsOffset = 0;
    juce::uint8 tickCounter = 0;                              ///< 0..2; the settings pass runs at 2

private:
    bool isOn (int settingIndex) const;
    int roundedSetting (int settingIndex) const;
    bool isRms() const;
    void synchroniseSettings();
    void moveNeedlesAndArcs();
    void applyRmsOffset (KPeakMeter& arc) const;

    // The meter units' scale glow depends on their width: it is applied again when the width changes.
    int unitWidthAtSkin = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Editor)
};
