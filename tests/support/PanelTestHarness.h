#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/editor/Background.h"
#include "gui/editor/Editor.h"
#include "gui/editor/MetersOnlyControlsComponent.h"
#include "gui/editor/MonitorSectionComponent.h"
#include "gui/editor/Panel.h"
#include "gui/editor/SkinLookAndFeelSet.h"
#include "gui/look/LookAndFeelSkin.h"
#include "processor/Processor.h"
#include "tests/support/ProcessorHarness.h"

/** The eight skin look-and-feels, as the main component holds them. */
using SkinLookAndFeels = SkinLookAndFeelSet<LookAndFeelSkin0, LookAndFeelSkin1, LookAndFeelSkin2, LookAndFeelSkin3,
                                            LookAndFeelSkin4, LookAndFeelSkin5, LookAndFeelSkin6, LookAndFeelSkin7>;

/**
    A stand-in for the main component around the main panel's children.

    It holds the skin look-and-feels, places the children it was given where the main
    component's layout puts them (window size from the editor's rule), and applies a skin
    in the main component's order: background repaint, monitor section, panel, the skin's
    look-and-feel, then the strip's colours from it.
*/
class MainPanelStandIn : public juce::Component
{
public:
    MainPanelStandIn (Processor& p, float& s) : processor (p), scale (s) {}

    ~MainPanelStandIn() override
    {
        removeAllChildren();
        background.reset();
        panel.reset();
        monitorSection.reset();
        metersOnlyControls.reset();
        setLookAndFeel (nullptr);
    }

    /** Adds the window face (below everything else). */
    Background& addBackground()
    {
        background = std::make_unique<Background> (&processor, &scale);
        addAndMakeVisible (*background);
        background->toBack();
        return *background;
    }

    /** Adds the fold-out panel. */
    Panel& addPanel()
    {
        panel = std::make_unique<Panel> (&processor, &scale);
        addAndMakeVisible (*panel);
        return *panel;
    }

    /** Adds the monitor section on the processor's "Monitor" parameter and in-place flag. */
    MonitorSectionComponent& addMonitorSection()
    {
        monitorSection = std::make_unique<MonitorSectionComponent> (processor.monitor, &processor.inPlaceButtonState);
        addAndMakeVisible (*monitorSection);
        return *monitorSection;
    }

    /** Adds the meters-only strip. */
    MetersOnlyControlsComponent& addStrip()
    {
        metersOnlyControls = std::make_unique<MetersOnlyControlsComponent> (&processor);
        addAndMakeVisible (*metersOnlyControls);
        return *metersOnlyControls;
    }

    /** Makes a skin the processor's and applies it in the main component's order. */
    void setSkin (int skin)
    {
        processor.skin = skin;

        if (background != nullptr)
            background->repaint();

        if (monitorSection != nullptr)
            monitorSection->setSkin (skin);

        if (panel != nullptr)
            panel->setSkin (skin);

        setLookAndFeel (&skinLookAndFeels[skin]);

        if (metersOnlyControls != nullptr)
        {
            auto& lf = getLookAndFeel();
            metersOnlyControls->setSkinColours (lf.findColour (juce::ComboBox::textColourId),
                                                lf.findColour (juce::ComboBox::backgroundColourId));
        }
    }

    /** The window's size by the editor's rule, and the children where the main component puts them. */
    void layOut()
    {
        setBounds (Editor::windowBoundsFor (processor));

        const auto r = [this] (float k) { return juce::roundToInt (k * scale); };
        const auto isOn = [this] (int index) { return processor.meterParams[index]->value.get() > 0.5f; };
        const auto W = getWidth(), H = getHeight();
        const auto dual = isOn (MeterSettingIndex::ShowDualMeters);
        const auto mono = processor.monoInput.get() || isOn (MeterSettingIndex::ForceMono);
        const auto labelHeight = isOn (MeterSettingIndex::ShowInstanceLabel) ? r (40) : 0;

        if (background != nullptr)
            background->setBounds (0, 0, W, H);

        if (panel != nullptr)
            panel->setBounds (0, r (655), W, dual ? r (278) : r (232));

        if (monitorSection != nullptr)
            monitorSection->setBounds (r (1065), mono ? r (37) + r (446) : r (446), r (212), r (200));

        if (metersOnlyControls != nullptr)
            metersOnlyControls->setBounds (r (22), H - labelHeight - (int) (0.8 * r (30)), r (570), r (30));
    }

    /** Runs one poll of every timer in the stand-in, children first reached from the top:
        what the first idle call after opening would do. Then delivers async messages. */
    void pollAll()
    {
        pollTree (*this);
        ProcessorHarness::pumpMessages (10);
    }

    /** One poll of a component and everything inside it. */
    static void pollTree (juce::Component& c)
    {
        // The main panel's components keep their timer base private but poll in public.
        if (auto* t = dynamic_cast<juce::Timer*> (&c))           t->timerCallback();
        else if (auto* s = dynamic_cast<PanelSection*> (&c))     s->timerCallback();
        else if (auto* m = dynamic_cast<MonitorSectionComponent*> (&c)) m->timerCallback();
        else if (auto* o = dynamic_cast<MetersOnlyControlsComponent*> (&c)) o->timerCallback();
        else if (auto* r = dynamic_cast<GRmeterComponent*> (&c)) r->timerCallback();

        for (auto* child : juce::Array<juce::Component*> (c.getChildren()))
            pollTree (*child);
    }

    /** The whole stand-in rendered as the window shows it. */
    juce::Image snapshot()
    {
        return createComponentSnapshot (getLocalBounds(), true, 1.0f);
    }

    Processor& processor;
    float& scale;
    SkinLookAndFeels skinLookAndFeels;
    std::unique_ptr<Background> background;
    std::unique_ptr<Panel> panel;
    std::unique_ptr<MonitorSectionComponent> monitorSection;
    std::unique_ptr<MetersOnlyControlsComponent> metersOnlyControls;
};

/**
    A processor in a temporary home with a GUI scale and a main-component stand-in.

    Timers are never awaited: tests poll a component by calling its timerCallback().
*/
struct PanelTestHarness
{
    ProcessorHarness processorHarness;
    Processor& processor { processorHarness.get() };
    float scale = Editor::guiScales[3];
    MainPanelStandIn window { processor, scale };

    /** Sets a meter setting in natural units. */
    void setSetting (int index, float value)
    {
        processor.meterParams[index]->value = value;
    }

    /** Sets a host parameter's plain value as host automation does: nobody is told. */
    static void hostSets (juce::RangedAudioParameter& parameter, float plainValue)
    {
        parameter.setValue (parameter.convertTo0to1 (plainValue));
    }

    /** Sets a parameter's normalised value as host automation does: nobody is told. */
    static void hostSetsNormalised (juce::AudioProcessorParameter& parameter, float normalised)
    {
        parameter.setValue (normalised);
    }

    /** Clicks a button through JUCE, as a mouse click does (radio groups switch off the lit button
        first). Messages are delivered only until the click has been handled, so the components'
        own timers have no time to run in between. */
    static void click (juce::Button& button)
    {
        struct Arrival : juce::Button::Listener
        {
            void buttonClicked (juce::Button*) override   { arrived = true; }
            bool arrived = false;
        } arrival;

        button.addListener (&arrival);
        button.triggerClick();

        for (int i = 0; i < 1000 && ! arrival.arrived; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (0);

        button.removeListener (&arrival);
    }

    /** The colour of a snapshot pixel with the alpha dropped. */
    static juce::Colour opaque (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).withAlpha (1.0f);
    }
};
