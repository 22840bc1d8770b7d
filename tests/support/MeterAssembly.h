#pragma once

#include <array>
#include <cmath>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/ImageTables.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "gui/meter/KPeakMeter.h"
#include "gui/meter/MeterColourSet.h"
#include "gui/meter/NeedleStyle.h"
#include "gui/meter/RmsScale.h"
#include "gui/meter/VUneedleComponent.h"
#include "gui/meter/VuComponent.h"
#include "gui/meter/VuTopControlsComponent.h"
#include "processor/Processor.h"

/**
    The meter section of the window, built, placed, skinned and driven the way the window
    does it: per side a meter unit, a peak and a hold arc, the needles, the face picture
    above them, and the top bar above everything. Tests, galleries and benchmarks use it in
    place of the window, which is built elsewhere.
*/
class MeterAssembly : public juce::Component
{
public:
    explicit MeterAssembly (Processor& p) : processor (p)
    {
        for (int side = 0; side < 2; ++side)
        {
            units[side] = add (std::make_unique<VuComponent> (&processor, side));
            peakArcs[side] = add (std::make_unique<KPeakMeter>());
            holdArcs[side] = add (std::make_unique<KPeakMeter>());
            holdArcs[side]->holdMode = true;
        }

        secondNeedle = add (std::make_unique<VUneedleComponent>());
        secondNeedle->colour = juce::Colours::red;

        for (int side = 0; side < 2; ++side)
        {
            holdNeedles[side] = add (std::make_unique<VUneedleComponent>());
            holdNeedles[side]->colour = juce::Colours::orange;
            mainNeedles[side] = add (std::make_unique<VUneedleComponent>());
            faces[side] = add (std::make_unique<juce::ImageComponent>());
            faces[side]->setBufferedToImage (true);   // scaled once, not on every needle move
        }

        windowFace = add (std::make_unique<WindowFace> (*this));

        for (int side = 0; side < 2; ++side)
            topBars[side] = add (std::make_unique<VuTopControlsComponent> (&processor, side));

        syncRmsSettings();
        setSkin (processor.skin);
        setGuiScale (0.44f);
    }

    ~MeterAssembly() override
    {
        // The top bars first, as the window deletes its main component before the meter section.
        for (auto& bar : topBars)
            bar.reset();
    }

    /** A meter setting switch of the processor. */
    bool isOn (int settingIndex) const   { return SwitchBinding::isOn (*processor.meterParams[settingIndex]); }

    /** True while both meters show. */
    bool isDual() const                  { return ! processor.monoInput.get() && isOn (MeterSettingIndex::ShowDualMeters); }

    /** Skins the meter section and both top bars. */
    void setSkin (int skin)
    {
        const auto contrast = isOn (MeterSettingIndex::VUcontrast);
        const auto colours = MeterColourSet::forSkin (skin, contrast);

        for (int side = 0; side < 2; ++side)
        {
            units[side]->setSkin (skin);
            faces[side]->setImage (getMeterFaceImage (contrast ? 1 : 0, WindowIndex::skin (skin)),
                                   juce::RectanglePlacement::stretchToFit);
            NeedleStyle::forSkin (skin, contrast).applyTo (*mainNeedles[side]);
            mainNeedles[side]->colour = colours.ink;
            mainNeedles[side]->repaint();

            for (auto* arc : { peakArcs[side].get(), holdArcs[side].get() })
            {
                arc->colourA = colours.ink;
                arc->colourB = colours.redZone;
            }

            topBars[side]->setSkin (skin);
        }

        windowFace->repaint();
        updateVisibility();
    }

    /** Places everything for a GUI scale in the normal (not meters-only) view. */
    void setGuiScale (float newScale)
    {
        guiScale = newScale;
        auto r = [this] (float v) { return juce::roundToInt (v * guiScale); };
        const auto dual = isDual();

        setSize (r (dual ? 1312.0f : 682.0f), r (654.0f));
        windowFace->setBounds (getLocalBounds());
        updateVisibility();

        const int XL = r (50), XR = r (674), Y = r (118), NX = r (113), NY = r (192), FX = r (52), FY = r (128);
        const int FW = r (dual ? 584.0f : 578.0f);

        for (int side = 0; side < 2; ++side)
        {
            const auto x = side == 0 ? XL : XR;
            units[side]->setBounds (x, Y, r (594), r (296));

            for (auto* arc : { peakArcs[side].get(), holdArcs[side].get() })
            {
                arc->scale = 0.985f * guiScale * 0.661f;
                arc->setBounds (r (33) + x, r (30) + Y, r (594), r (296));
            }

            const auto nx = side == 0 ? NX : r (624) + NX;
            auto needles = side == 0 ? std::array<VUneedleComponent*, 3> { secondNeedle.get(), mainNeedles[0].get(), holdNeedles[0].get() }
                                     : std::array<VUneedleComponent*, 3> { mainNeedles[1].get(), holdNeedles[1].get(), nullptr };

            for (auto* needle : needles)
            {
                if (needle == nullptr)
                    continue;

                needle->setBounds (nx, NY, r (460), r (229));
                needle->rebuildNeedlePath();
            }

            faces[side]->setBounds (side == 0 ? FX : r (625) + FX, FY, FW, r (287));
            topBars[side]->setBounds (side == 0 ? r (60) : r (683), r (138), r (560), r (265));
            topBars[side]->resized();
        }
    }

    /** Shows the right meter in the dual view, the arcs for RMS, the hold and second needles as asked. */
    void updateVisibility()
    {
        const auto dual = isDual();
        const auto rms = processor.meterType.get() == 5;
        const auto hold = isOn (MeterSettingIndex::ShowHoldNeedle);

        units[1]->setVisible (dual);
        peakArcs[0]->setVisible (rms);
        holdArcs[0]->setVisible (rms);
        peakArcs[1]->setVisible (dual && rms);
        holdArcs[1]->setVisible (dual && rms);
        holdNeedles[0]->setVisible (hold);
        holdNeedles[1]->setVisible (hold && dual);
        secondNeedle->setVisible (processor.displaySolo.get() != 0 && ! dual);
        topBars[1]->setVisible (dual);
    }

    /** Hands the RMS settings to the arcs, as the window's settings pass does. */
    void syncRmsSettings()
    {
        using namespace MeterSettingIndex;
        auto rounded = [this] (int index) { return juce::roundToInt (processor.meterParams[index]->value.get()); };
        const auto offset = rounded (RmsOffset);

        for (int side = 0; side < 2; ++side)
        {
            for (auto* arc : { peakArcs[side].get(), holdArcs[side].get() })
            {
                arc->redThreshold = (float) rounded (RmsRedThreshold);
                arc->comfortZone = (float) rounded (RmsComfortZone);

                if (RmsScale::isOffsetIndex (offset))
                {
                    arc->scaleOffset = (float) RmsScale::scaleTops[offset];
                    arc->gainOffset = RmsScale::gainOffsets[offset];
                }

                arc->repaint();
            }
        }
    }

    /** One refresh tick of the window: needle positions and arc levels, each repainted only on a change. */
    void refreshTick()
    {
        auto needleValue = [] (double v) { const auto f = (float) v; return std::isnan (f) ? 0.0f : juce::jlimit (0.0f, 1.0f, f); };
        auto arcValue = [] (double v, const KPeakMeter& arc) { const auto f = (float) v; return (std::isnan (f) ? 0.0f : f) * arc.arcGain(); };
        auto setNeedle = [] (VUneedleComponent& n, float v) { if (n.position != v) { n.position = v; n.repaint(); } };
        auto setArc = [] (KPeakMeter& a, float v) { if (a.level != v) { a.level = v; a.repaint(); } };

        const auto& p = processor;
        const auto dual = isDual();
        setNeedle (*mainNeedles[0], needleValue (p.needlePosition[0]));

        if (holdNeedles[0]->isVisible())
            setNeedle (*holdNeedles[0], needleValue (p.holdNeedlePosition[0]));

        if (! dual && ! p.monoInput.get())
        {
            const auto peak = juce::jmax (p.peakLevel[0].get(), p.peakLevel[1].get());
            setArc (*peakArcs[0], arcValue (peak, *peakArcs[0]));
            setArc (*holdArcs[0], arcValue (juce::jmax (peak, p.peakHoldLevel[0].get(), p.peakHoldLevel[1].get()), *holdArcs[0]));
        }
        else
        {
            setArc (*peakArcs[0], arcValue (p.peakLevel[0], *peakArcs[0]));
            setArc (*holdArcs[0], arcValue (juce::jmax (p.peakHoldLevel[0].get(), p.peakLevel[0].get()), *holdArcs[0]));
        }

        if (dual)
        {
            setNeedle (*mainNeedles[1], needleValue (p.needlePosition[1]));
            setArc (*peakArcs[1], arcValue (p.peakLevel[1], *peakArcs[1]));
            setArc (*holdArcs[1], arcValue (juce::jmax (p.peakHoldLevel[1].get(), p.peakLevel[1].get()), *holdArcs[1]));

            if (holdNeedles[1]->isVisible())
                setNeedle (*holdNeedles[1], needleValue (p.holdNeedlePosition[1]));
        }
        else if (secondNeedle->isVisible())
        {
            setNeedle (*secondNeedle, needleValue (p.needlePosition[1]));
        }
    }

    /** One poll of every meter timer (units, scale holders, top bars, readouts, lamps), in that order. */
    void pollTimers()
    {
        for (int side = 0; side < 2; ++side)
        {
            units[side]->timerCallback();
            units[side]->scaleHolder->timerCallback();
            topBars[side]->timerCallback();
            topBars[side]->needleReadout->timerCallback();
            topBars[side]->peakReadout->timerCallback();
            topBars[side]->clipPeakLed->timerCallback();
        }
    }

    /** A dark ground under everything (off: the area stays as it is, for measuring the meters alone). */
    void paint (juce::Graphics& g) override
    {
        if (paintsGround)
            g.fillAll (juce::Colour (0xff2a2a28));
    }

    bool paintsGround = true;

    /** Stands in for the window background, which lies over the meter section and leaves the faces open:
        the skin's window picture, or a plain plate with a hole over each face. */
    struct WindowFace : juce::Component
    {
        explicit WindowFace (MeterAssembly& a) : assembly (a)
        {
            setBufferedToImage (true);
            setInterceptsMouseClicks (false, false);
        }

        void paint (juce::Graphics& g) override
        {
            const auto skin = WindowIndex::skin (assembly.processor.skin);
            const auto& picture = assembly.isDual() ? getDualBackgroundImage (skin) : getSingleBackgroundImage (skin);

            if (picture.isValid())
            {
                // The picture covers the whole window with its panel; only its top part lies over this area.
                const auto w = (float) getWidth();
                g.drawImage (picture, { 0.0f, 0.0f, w, w * (float) picture.getHeight() / (float) picture.getWidth() });
                return;
            }

            juce::Path plate;
            plate.addRectangle (getLocalBounds());
            plate.setUsingNonZeroWinding (false);

            for (auto& face : assembly.faces)
                if (face->isVisible() && (&face == &assembly.faces[0] || assembly.isDual()))
                    plate.addRoundedRectangle (face->getBounds().toFloat(), 4.0f * assembly.guiScale);

            g.setColour (juce::Colour (0xff3b3a36));
            g.fillPath (plate);
        }

        MeterAssembly& assembly;
    };

    /** The area the meters (dual: both) take, in this component's pixels, with a small margin. */
    juce::Rectangle<int> meterArea() const
    {
        auto area = units[0]->getBounds().getUnion (topBars[0]->getBounds());

        if (isDual())
            area = area.getUnion (units[1]->getBounds());

        return area.expanded (juce::roundToInt (12.0f * guiScale)).getIntersection (getLocalBounds());
    }

    Processor& processor;
    float guiScale = 0.44f;
    std::unique_ptr<VuComponent> units[2];
    std::unique_ptr<KPeakMeter> peakArcs[2], holdArcs[2];
    std::unique_ptr<VUneedleComponent> mainNeedles[2], holdNeedles[2], secondNeedle;
    std::unique_ptr<juce::ImageComponent> faces[2];
    std::unique_ptr<WindowFace> windowFace;
    std::unique_ptr<VuTopControlsComponent> topBars[2];

private:
    template <typename ComponentType>
    std::unique_ptr<ComponentType> add (std::unique_ptr<ComponentType> c)
    {
        addAndMakeVisible (*c);
        return c;
    }

    JUCE_DECLARE_NON_COPYABLE (MeterAssembly)
};
