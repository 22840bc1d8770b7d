/*
 * Defines the plug-in window: two meter units with their RMS peak and hold arcs, needles, meter
 * faces, and the MainComponent on top. A timer drives everything. Each tick moves the needles and
 * arcs from the processor's levels, and every third tick synchroniseSettings compares cached
 * "last" values with the processor. A changed setting leads to setSkin, updateMeterVisibility or
 * resized. resized derives the window size from designSize and guiScale. If the size differs, it
 * calls setSize and returns, and the layout happens in the resized call that follows.
 */
#include "gui/editor/Editor.h"

#include <cmath>

#include "gui/editor/TakeChange.h"
#include "gui/look/ImageTables.h"
#include "gui/look/ScaledImageComponent.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "gui/meter/MeterColourSet.h"
#include "gui/meter/NeedleStyle.h"
#include "gui/meter/RmsScale.h"
#include "processor/Processor.h"

namespace
{
    // Meter type index, after WindowIndex, that shows the RMS arcs.
    constexpr int rmsType = 5;

    // Adds the child to the parent and gives the unique_ptr back, so creating, adding and storing
    // stay in one expression; the caller keeps ownership.
    template <typename ComponentType>
    std::unique_ptr<ComponentType> addTo (juce::Component& parent, std::unique_ptr<ComponentType> child)
    {
        parent.addAndMakeVisible (*child);
        return child;
    }

    /** A needle position as the needles show it: single precision, NaN as 0, held to 0..1. */
    float needleValue (double v) noexcept
    {
        // Converted first, so a double that overflows float becomes infinity and is clamped. For
        // example, 1.3 gives 1 and NaN gives 0.
        const auto f = (float) v;
        return std::isnan (f) ? 0.0f : juce::jlimit (0.0f, 1.0f, f);
    }

    /** An arc level as an arc shows it: single precision, NaN as 0, times the arc's gain. */
    float arcValue (double v, const KPeakMeter& arc) noexcept
    {
        // Not clamped: the arc's own gain sets the range.
        const auto f = (float) v;
        return (std::isnan (f) ? 0.0f : f) * arc.arcGain();
    }

    // Repaints only when the value changes, so a still needle costs nothing per tick.
    void setNeedle (VUneedleComponent& needle, float position)
    {
        if (needle.position != position)
        {
            needle.position = position;
            needle.repaint();
        }
    }

    void setArc (KPeakMeter& arc, float level)
    {
        if (arc.level != level)
        {
            arc.level = level;
            arc.repaint();
        }
    }
}

//==============================================================================
float Editor::guiScaleFor (int guiSize) noexcept
{
    // WindowIndex maps the stored setting to an index into guiScaleTable.
    return guiScaleTable[WindowIndex::guiSize (guiSize)];
}

int Editor::refreshRateFor (int index) noexcept
{
    return refreshRatesHz[WindowIndex::refreshIndex (index)];
}

// Window size in design pixels. For example, dual with panel is 1312 x 933, single without panel
// is 682 x 654, and single meters-only with HideAll is 619 x 325.
juce::Point<int> Editor::designSize (bool dual, bool metersOnly, bool panel, bool hideAll) noexcept
{
    if (metersOnly)
        return { dual ? 1248 : 619, hideAll ? 325 : 408 };

    return { dual ? 1312 : 682, 654 + (panel ? (dual ? 279 : 232) : 0) };
}

//==============================================================================
Editor::Editor (Processor& p)
    : juce::AudioProcessorEditor (p), processorRef (p)
{
    using namespace MeterSettingIndex;

    // Opaque because paint fills every pixel with black.
    setBufferedToImage (true);
    setOpaque (true);

    // Every cached value starts equal to the processor's, so the first synchronisation finds no
    // change.
    lastShowMetersOnly = isOn (ShowMetersOnly);
    lastShowHoldNeedle = isOn (ShowHoldNeedle);
    lastShowPanel = isOn (ShowPanel);
    lastShowChannelTools = isOn (ShowChannelTools);
    lastShowInstanceLabel = isOn (ShowInstanceLabel);
    lastMonoInput = processorRef.monoInput.get();
    lastForceMono = isOn (ForceMono);
    lastDisplayDuo = processorRef.displayDuo.get();
    lastDisplaySolo = processorRef.displaySolo.get();
    // A mono input never starts in the dual view, whatever ShowDualMeters says.
    dualView = ! lastMonoInput && isOn (ShowDualMeters);
    lastHideAll = isOn (HideAll);
    lastMeterType = processorRef.meterType.get();
    lastSkin = processorRef.skin.get();
    lastRmsOffset = roundedSetting (RmsOffset);
    lastContrast = isOn (VUcontrast);
    lastRmsRedThreshold = roundedSetting (RmsRedThreshold);
    lastRmsComfortZone = roundedSetting (RmsComfortZone);
    lastRefreshRate = processorRef.globalSettings->needleRefreshRate.get();
    lastGuiSize = processorRef.guiSize.get();

    // Set before any child is created, so the children find this look-and-feel through their
    // parent from the start.
    setLookAndFeel (&lookAndFeelSkin0);

    for (int side = 0; side < 2; ++side)
    {
        meterUnits[side] = addTo (*this, std::make_unique<VuComponent> (&processorRef, side));
        peakArcs[side] = addTo (*this, std::make_unique<KPeakMeter>());
        holdArcs[side] = addTo (*this, std::make_unique<KPeakMeter>());
        holdArcs[side]->holdMode = true;

        for (auto* arc : { peakArcs[side].get(), holdArcs[side].get() })
        {
            // The arcs start with the cached settings; synchroniseSettings keeps them current
            // afterwards.
            arc->redThreshold = (float) lastRmsRedThreshold;
            arc->comfortZone = (float) lastRmsComfortZone;
            applyRmsOffset (*arc);
            arc->repaint();
        }
    }

    // Initial needle colour; setSkin sets it again below.
    const auto ink = MeterColourSet::forSkin (lastSkin, lastContrast).ink;

    auto makeNeedle = [this] (juce::Colour colour)
    {
        auto needle = addTo (*this, std::make_unique<VUneedleComponent>());
        needle->colour = colour;
        return needle;
    };

    // Both faces show the same picture at the same size: one scaled copy serves them.
    auto makeFace = [this, faceCopy = std::make_shared<ScaledPicture>()]
    {
        auto face = addTo (*this, std::make_unique<ScaledImageComponent> (faceCopy));
        face->setImage (getMeterFaceImage (0, 0));
        face->setInterceptsMouseClicks (false, false);
        return face;
    };

    // Creation order is z-order: each face lies above the needles made before it, and
    // mainComponent, added last, lies above everything.
    secondNeedle = makeNeedle (juce::Colours::red);
    holdNeedles[0] = makeNeedle (juce::Colours::orange);
    mainNeedles[0] = makeNeedle (ink);
    faceImages[0] = makeFace();
    holdNeedles[1] = makeNeedle (juce::Colours::orange);
    mainNeedles[1] = makeNeedle (ink);
    faceImages[1] = makeFace();

    mainComponent = addTo (*this, std::make_unique<MainComponent> (&processorRef, &guiScale));

    // The units have no size yet, so unitWidthAtSkin is 0 here. The first layout with a real width
    // therefore passes the skin to the units again.
    setSkin (lastSkin);
    guiScale = guiScaleFor (processorRef.guiSize.get());
    processorRef.rebuildPresetList();

    // The first size ignores the meters-only view and the label; the layout it starts applies the full rule.
    const auto first = designSize (dualView, false, lastShowPanel, false);
    // This first setSize leads into resized, which applies designSize with every setting.
    setSize (juce::roundToInt ((float) first.x * guiScale), juce::roundToInt ((float) first.y * guiScale));

    // The context is attached to the top-level component, which the destructor detaches before
    // taking the tree apart.
    if (processorRef.globalSettings->useOpenGL.get())
        openGLContext.attachTo (*getTopLevelComponent());

    startTimerHz (refreshRateFor (lastRefreshRate));
}

Editor::~Editor()
{
    // Stopped first, so no tick reaches children that are being destroyed.
    stopTimer();

    // No frame may be rendered from a tree that is being taken apart.
    if (openGLContext.getTargetComponent() != nullptr)
        openGLContext.detach();

    // Every child is released explicitly before setLookAndFeel (nullptr).
    mainComponent.reset();

    for (int side = 0; side < 2; ++side)
    {
        peakArcs[side].reset();
        holdArcs[side].reset();
        meterUnits[side].reset();
        faceImages[side].reset();
        holdNeedles[side].reset();
        mainNeedles[side].reset();
    }

    secondNeedle.reset();
    tooltipWindow.reset();
    setLookAndFeel (nullptr);
}

//==============================================================================
bool Editor::isOn (int settingIndex) const
{
    return SwitchBinding::isOn (*processorRef.meterParams[settingIndex]);
}

int Editor::roundedSetting (int settingIndex) const
{
    // The parameter value rounded to the nearest whole number.
    return juce::roundToInt (processorRef.meterParams[settingIndex]->value.get());
}

bool Editor::isRms() const
{
    return WindowIndex::meterType (processorRef.meterType.get()) == rmsType;
}

// The offset index is read from lastRmsOffset, so callers update that value first.
void Editor::applyRmsOffset (KPeakMeter& arc) const
{
    // An index outside the table leaves the offsets as they are.
    if (RmsScale::isOffsetIndex (lastRmsOffset))
    {
        arc.scaleOffset = (float) RmsScale::scaleTops[lastRmsOffset];
        arc.gainOffset = RmsScale::gainOffsets[lastRmsOffset];
    }
}

//==============================================================================
void Editor::paint (juce::Graphics& g)
{
    // Fills the whole area black behind the children.
    g.fillAll (juce::Colours::black);
}

void Editor::resized()
{
    using namespace MeterSettingIndex;

    setTopLeftPosition (0, 0);

    // Read again here, so the layout follows the current input, mono setting, HideAll and label
    // state.
    lastMonoInput = processorRef.monoInput.get();
    lastForceMono = isOn (ForceMono);
    lastHideAll = isOn (HideAll);
    lastShowInstanceLabel = isOn (ShowInstanceLabel);

    if (lastMonoInput || lastForceMono)
    {
        dualView = false;
        // The parameter is written back as well, so the setting stays off while the input is mono
        // or forced mono.
        processorRef.meterParams[ShowDualMeters]->setValue (0.0f);
    }

    updateMeterVisibility();

    const auto s = guiScale;
    auto r = [s] (float v) { return juce::roundToInt (v * s); };

    const auto design = designSize (dualView, lastShowMetersOnly, lastShowPanel, lastHideAll);
    const auto width = r ((float) design.x);
    // The instance label adds 40 design pixels below the window.
    const auto height = r ((float) design.y) + (lastShowInstanceLabel ? r (40.0f) : 0);

    // For example, at scale 1.5, single with panel needs 1023 x 1329. Until the window has that
    // size, setSize triggers a new resized, which finds the sizes equal and goes on to the layout.
    if (width != getWidth() || height != getHeight())
    {
        // The new size comes back here and lays everything out.
        setSize (width, height);
        return;
    }

    // The same view shift Background::paint uses, in rounded pixels.
    const auto dx = lastShowMetersOnly ? r (32.0f) : 0;
    const auto dy = lastShowMetersOnly ? (lastHideAll ? r (106.0f) : r (53.0f)) : 0;

    // Both arc sets use the same fixed fraction of the GUI scale.
    for (auto& arc : peakArcs)  arc->scale = 0.985f * s * 0.661f;
    for (auto& arc : holdArcs)  arc->scale = 0.985f * s * 0.661f;

    // The right unit is 624 design pixels right of the left one.
    const auto XL = r (50.0f) - dx, XR = r (674.0f) - dx, Y = r (118.0f) - dy;
    const auto NX = r (113.0f) - dx, NY = r (192.0f) - dy, FX = r (52.0f) - dx, FY = r (128.0f) - dy;
    const auto FW = r (dualView ? 584.0f : 578.0f);
    const auto unitW = r (594.0f), unitH = r (296.0f);

    auto placeNeedle = [&] (VUneedleComponent& needle, int x)
    {
        needle.setBounds (x, NY, r (460.0f), r (229.0f));
        // The needle path depends on the bounds, so it is rebuilt after each placement.
        needle.rebuildNeedlePath();
    };

    peakArcs[0]->setBounds (r (33.0f) + XL, r (30.0f) + Y, unitW, unitH);
    holdArcs[0]->setBounds (r (33.0f) + XL, r (30.0f) + Y, unitW, unitH);
    meterUnits[0]->setBounds (XL, Y, unitW, unitH);
    meterUnits[1]->setBounds (XR, Y, unitW, unitH);
    peakArcs[1]->setBounds (r (33.0f) + XR, r (30.0f) + Y, unitW, unitH);
    holdArcs[1]->setBounds (r (33.0f) + XR, r (30.0f) + Y, unitW, unitH);
    placeNeedle (*secondNeedle, NX);
    placeNeedle (*mainNeedles[0], NX);
    placeNeedle (*holdNeedles[0], NX);
    placeNeedle (*mainNeedles[1], r (624.0f) + NX);
    placeNeedle (*holdNeedles[1], r (624.0f) + NX);
    faceImages[0]->setBounds (FX, FY, FW, r (287.0f));
    faceImages[1]->setBounds (r (625.0f) + FX, FY, FW, r (287.0f));

    // Units are given the skin again whenever their width differs from the width they last got a
    // skin at.
    if (unitW != unitWidthAtSkin)
    {
        unitWidthAtSkin = unitW;

        for (auto& unit : meterUnits)
            unit->setSkin (WindowIndex::skin (lastSkin));
    }

    // The main component covers the whole window, above the meters.
    mainComponent->setBounds (getLocalBounds());
}

//==============================================================================
void Editor::setSkin (int skin)
{
    // The raw setting is mapped once; the contrast switch chooses between colour sets.
    const auto index = WindowIndex::skin (skin);
    const auto contrast = isOn (MeterSettingIndex::VUcontrast);
    const auto colours = MeterColourSet::forSkin (index, contrast);
    const auto& needleStyle = NeedleStyle::forSkin (index, contrast);

    meterUnits[0]->setSkin (index);
    meterUnits[1]->setSkin (index);
    // Records the width the units got the skin at, so resized re-skins them only when it changes.
    unitWidthAtSkin = meterUnits[0]->getWidth();

    // The needles under the faces repaint them many times a second: the faces keep the picture
    // scaled to the size they are drawn at.
    for (auto& face : faceImages)
        face->setImage (getMeterFaceImage (contrast ? 1 : 0, index), juce::RectanglePlacement::stretchToFit);

    for (int side = 0; side < 2; ++side)
    {
        needleStyle.applyTo (*mainNeedles[side]);
        mainNeedles[side]->colour = colours.ink;
        mainNeedles[side]->repaint();

        for (auto* arc : { peakArcs[side].get(), holdArcs[side].get() })
        {
            arc->colourA = colours.ink;
            arc->colourB = colours.redZone;
            arc->repaint();
        }
    }

    // Visibility depends on the meter type, which the skin change may accompany.
    updateMeterVisibility();
}

void Editor::updateMeterVisibility()
{
    // The arcs exist in both sides but show only for the RMS type; the second side's arcs also
    // need the dual view.
    const auto rms = isRms();

    meterUnits[1]->setVisible (dualView);
    peakArcs[0]->setVisible (rms);
    holdArcs[0]->setVisible (rms);
    peakArcs[1]->setVisible (dualView && rms);
    holdArcs[1]->setVisible (dualView && rms);

    // The timer restarts at the cached refresh rate, so a new rate set by synchroniseSettings
    // takes effect through resized and this call.
    stopTimer();

    holdNeedles[0]->setVisible (lastShowHoldNeedle);
    holdNeedles[1]->setVisible (lastShowHoldNeedle && dualView);
    // The red needle shows channel 1 only in the single view with displaySolo on.
    secondNeedle->setVisible (processorRef.displaySolo.get() != 0 && ! dualView);

    startTimerHz (refreshRateFor (lastRefreshRate));
}

//==============================================================================
void Editor::timerCallback()
{
    // The counter runs 0, 1, 2, so settings are checked on every third tick; at 60 Hz that is 20
    // times a second.
    if (tickCounter < 2)
    {
        ++tickCounter;
    }
    else
    {
        tickCounter = 0;
        synchroniseSettings();
    }

    // Needles and arcs move on every tick.
    moveNeedlesAndArcs();
}

void Editor::synchroniseSettings()
{
    using namespace MeterSettingIndex;

    auto& p = processorRef;
    auto layoutNeeded = false;

    if (takeChange (lastRefreshRate, p.globalSettings->needleRefreshRate.get()))
        layoutNeeded = true;

    // Sets one float member, through a member pointer, on all four arcs and repaints each.
    auto followArcs = [this] (float KPeakMeter::* field, int value)
    {
        for (auto* arc : { peakArcs[0].get(), holdArcs[0].get(), peakArcs[1].get(), holdArcs[1].get() })
        {
            arc->*field = (float) value;
            arc->repaint();
        }
    };

    if (takeChange (lastRmsRedThreshold, roundedSetting (RmsRedThreshold)))
        followArcs (&KPeakMeter::redThreshold, lastRmsRedThreshold);

    if (takeChange (lastRmsComfortZone, roundedSetting (RmsComfortZone)))
        followArcs (&KPeakMeter::comfortZone, lastRmsComfortZone);

    if (takeChange (lastRmsOffset, roundedSetting (RmsOffset)))
    {
        for (auto* arc : { peakArcs[0].get(), holdArcs[0].get(), peakArcs[1].get(), holdArcs[1].get() })
        {
            applyRmsOffset (*arc);
            arc->repaint();
        }

        // A new numbering makes the held values meaningless.
        p.resetReadoutsRequest = true;
        p.resetHoldRequest = true;
        p.resetLedRequest = true;
    }

    // Compared as the processor holds them, so a value outside the table is applied once, not every pass.
    if (takeChange (lastSkin, p.skin.get()))
        setSkin (lastSkin);

    // Contrast changes colours and the face picture, so the whole skin is applied again.
    if (takeChange (lastContrast, isOn (VUcontrast)))
        setSkin (lastSkin);

    if (takeChange (lastGuiSize, p.guiSize.get()))
    {
        guiScale = guiScaleFor (lastGuiSize);
        layoutNeeded = true;
    }

    // Set on every pass, so the red needle hides as soon as the dual view is on.
    if (isOn (ShowDualMeters))
        secondNeedle->setVisible (false);
    else
        secondNeedle->setVisible (p.displaySolo.get() != 0);

    if (takeChange (lastShowHoldNeedle, isOn (ShowHoldNeedle)))
        updateMeterVisibility();

    if (takeChange (lastTooltips, p.globalSettings->tooltips.get()))
    {
        if (lastTooltips && tooltipWindow == nullptr)
        {
            // A child of this window: unparented tooltip windows of two open editors would show the same tips twice.
            tooltipWindow = std::make_unique<juce::TooltipWindow> (this, 700);
            tooltipWindow->setMillisecondsBeforeTipAppears (200);
        }
        else if (! lastTooltips)
        {
            tooltipWindow.reset();
        }
    }

    // takeChange stands left of ||, so it runs even when a layout is already due; put on the
    // right, short-circuiting would skip it.
    layoutNeeded = takeChange (lastMeterType, p.meterType.get()) || layoutNeeded;
    layoutNeeded = takeChange (lastMonoInput, p.monoInput.get()) || layoutNeeded;
    layoutNeeded = takeChange (lastForceMono, isOn (ForceMono)) || layoutNeeded;
    layoutNeeded = takeChange (lastShowMetersOnly, isOn (ShowMetersOnly)) || layoutNeeded;
    layoutNeeded = takeChange (lastShowPanel, isOn (ShowPanel)) || layoutNeeded;
    layoutNeeded = takeChange (lastShowChannelTools, isOn (ShowChannelTools)) || layoutNeeded;
    layoutNeeded = takeChange (lastShowInstanceLabel, isOn (ShowInstanceLabel)) || layoutNeeded;

    // Skipped for mono input, where resized has already forced the dual view off.
    if (! p.monoInput.get() && takeChange (dualView, isOn (ShowDualMeters)))
    {
        updateMeterVisibility();
        layoutNeeded = true;
    }

    if (takeChange (lastDisplayDuo, p.displayDuo.get()))
    {
        updateMeterVisibility();
        layoutNeeded = true;
    }

    if (takeChange (lastDisplaySolo, p.displaySolo.get()))
    {
        updateMeterVisibility();
        layoutNeeded = true;
    }

    // HideAll is checked first for the same reason, and any change lays the window out once.
    if (takeChange (lastHideAll, isOn (HideAll)) || layoutNeeded)
        resized();
}

void Editor::moveNeedlesAndArcs()
{
    const auto& p = processorRef;

    setNeedle (*mainNeedles[0], needleValue (p.needlePosition[0]));

    if (holdNeedles[0]->isVisible())
        setNeedle (*holdNeedles[0], needleValue (p.holdNeedlePosition[0]));

    // With a stereo signal in the single view, the arcs show the larger of the two channels; the
    // held arc never shows less than the current peak.
    if (! dualView && ! p.monoInput.get())
    {
        // The single meter of a stereo signal shows the larger channel.
        const auto peak = juce::jmax (p.peakLevel[0].get(), p.peakLevel[1].get());
        const auto held = juce::jmax (peak, p.peakHoldLevel[0].get(), p.peakHoldLevel[1].get());
        setArc (*peakArcs[0], arcValue (peak, *peakArcs[0]));
        setArc (*holdArcs[0], arcValue (held, *holdArcs[0]));
    }
    else
    {
        setArc (*peakArcs[0], arcValue (p.peakLevel[0], *peakArcs[0]));
        // The hold arc takes at least the current peak.
        setArc (*holdArcs[0], arcValue (juce::jmax (p.peakHoldLevel[0].get(), p.peakLevel[0].get()), *holdArcs[0]));
    }

    if (dualView)
    {
        setNeedle (*mainNeedles[1], needleValue (p.needlePosition[1]));
        setArc (*peakArcs[1], arcValue (p.peakLevel[1], *peakArcs[1]));
        setArc (*holdArcs[1], arcValue (juce::jmax (p.peakHoldLevel[1].get(), p.peakLevel[1].get()), *holdArcs[1]));

        if (holdNeedles[1]->isVisible())
            setNeedle (*holdNeedles[1], needleValue (p.holdNeedlePosition[1]));
    }
    else if (secondNeedle->isVisible())
    {
        // In the single view, the red needle carries channel 1.
        setNeedle (*secondNeedle, needleValue (p.needlePosition[1]));
    }
}
