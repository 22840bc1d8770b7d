#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/editor/Editor.h"
#include "processor/Processor.h"
#include "tests/support/ProcessorHarness.h"

/**
    A processor in a temporary home and the real window on it.

    Set the processor's state, then open() the window, as a host opens it. Timers are never
    awaited: tests poll by calling timerCallback(), the harness's poll() runs every timer of
    the window once, as one idle call of a host would.
*/
struct WindowTestHarness
{
    /** Stands in for the window's image cache and counts every area it is asked to paint again. */
    struct RepaintCounter : juce::CachedComponentImage
    {
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override                          { ++requests; return true; }
        bool invalidate (const juce::Rectangle<int>&) override { ++requests; return true; }
        void releaseResources() override {}

        int requests = 0;
    };

    ProcessorHarness processorHarness;
    Processor& processor { processorHarness.get() };
    std::unique_ptr<Editor> editor;

    ~WindowTestHarness()
    {
        editor.reset();
    }

    /** Opens the window on the processor as it stands; an open one is closed first. */
    Editor& open()
    {
        editor.reset();
        editor = std::make_unique<Editor> (processor);
        return *editor;
    }

    /** The window's main component. */
    MainComponent& main() const        { return *editor->mainComponent; }

    /** The window's GUI scale. */
    float scale() const                { return editor->guiScale; }

    /** Sets a meter setting in natural units. */
    void setSetting (int index, float value)
    {
        processor.meterParams[index]->value = value;
    }

    /** Sets a host parameter's plain value as host automation does: nobody is told. */
    static void hostSets (juce::RangedAudioParameter& parameter, float plainValue)      { ProcessorHarness::hostSets (parameter, plainValue); }

    /** Sets a host parameter's plain value as a VST 2.4 host does: its listeners are told. */
    static void hostWrites (juce::RangedAudioParameter& parameter, float plainValue)    { ProcessorHarness::hostWrites (parameter, plainValue); }

    /** Sets a parameter's normalised value as host automation does: nobody is told. */
    static void hostSetsNormalised (juce::AudioProcessorParameter& parameter, float value) { ProcessorHarness::hostSetsNormalised (parameter, value); }

    /** Clicks a button through JUCE, as a mouse click does. */
    static void click (juce::Button& button)                                             { ProcessorHarness::click (button); }

    /** One poll of every timer in the window, the window's own first. */
    void poll()
    {
        pollTree (*editor);
    }

    /** Polls the window three times (one settings pass of the window) and delivers pending messages. */
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            poll();

        ProcessorHarness::pumpMessages (10);
    }

    /** One poll of a component and everything inside it, parents before children. */
    static void pollTree (juce::Component& c)
    {
        // Some components keep their timer base private but poll in public.
        if (auto* t = dynamic_cast<juce::Timer*> (&c))                       t->timerCallback();
        else if (auto* a = dynamic_cast<PanelSection*> (&c))                 a->timerCallback();
        else if (auto* b = dynamic_cast<MonitorSectionComponent*> (&c))      b->timerCallback();
        else if (auto* d = dynamic_cast<MetersOnlyControlsComponent*> (&c))  d->timerCallback();
        else if (auto* e = dynamic_cast<GRmeterComponent*> (&c))             e->timerCallback();
        else if (auto* f = dynamic_cast<VuTopControlsComponent*> (&c))       f->timerCallback();
        else if (auto* g = dynamic_cast<MeterReadoutLabelComponent*> (&c))   g->timerCallback();
        else if (auto* h = dynamic_cast<ClipPeakLED*> (&c))                  h->timerCallback();

        for (auto* child : juce::Array<juce::Component*> (c.getChildren()))
            pollTree (*child);
    }

    /** From now on counts the window's repaint requests (the window shows, as repaints reach only a
        showing one; it is no longer drawn from a cache). */
    RepaintCounter& countRepaints()
    {
        editor->setVisible (true);
        auto* counter = new RepaintCounter();
        editor->setCachedComponentImage (counter);
        counter->requests = 0;   // taking the cache repaints everything once
        return *counter;
    }

    /** The whole window rendered as it shows. */
    juce::Image snapshot() const
    {
        return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    }

    /** The colour of a snapshot pixel with the alpha dropped. */
    static juce::Colour opaque (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).withAlpha (1.0f);
    }
};
