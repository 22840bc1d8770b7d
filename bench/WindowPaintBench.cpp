#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"
#include "gui/editor/Editor.h"
#include "tests/support/WindowTestHarness.h"

// Painting the real window at GUI size 5 in the dual view with JUCE's software renderer.
//   WindowFullRepaint     (skin 0..7) panel and label shown: every component's cached image is
//                         invalidated and the whole window is drawn again; pictures already
//                         scaled to the window's size and shadows already blurred are kept
//   WindowSkinSwitch      (skin 0..7) panel and label shown: the window switches to the skin from
//                         the one before it and draws everything, so nothing drawn before fits
//   MeterSkinChangePaint  (type 0..5, skin 0 or 4) the meter section alone (the main component above
//                         it hidden): the skin is applied and every meter part is drawn again
//   MeterRefreshTick      (type 0..5, skin 0 or 4) one refresh tick of the window (needles and arcs
//                         move, every poll runs), then what the moving parts cover is composed again
//                         from the cached images, the main component above them included

namespace
{
    constexpr int guiSize5 = 5;

    struct Window
    {
        Window (int meterType, int skin, bool panelAndLabel)
        {
            auto& p = bench.processor;
            using namespace MeterSettingIndex;
            p.meterType = meterType;
            p.skin = skin;
            p.guiSize = guiSize5;
            p.meterParams[ShowDualMeters]->value = 1.0f;
            p.meterParams[ShowHoldNeedle]->value = 1.0f;
            p.meterParams[ShowMeterValues]->value = 1.0f;
            p.meterParams[ShowPanel]->value = panelAndLabel ? 1.0f : 0.0f;
            p.meterParams[ShowInstanceLabel]->value = panelAndLabel ? 1.0f : 0.0f;
            setSignal (0);

            editor = std::make_unique<Editor> (p);
            editor->stopTimer();
            editor->mainComponent->stopTimer();

            for (int i = 0; i < 3; ++i)
                WindowTestHarness::pollTree (*editor);

            // Inside a host's window, as a host shows it (a window's own image cache is used only by its parent).
            host.setSize (editor->getWidth(), editor->getHeight());
            host.addAndMakeVisible (*editor);
            frame = juce::Image (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());
            paint();
        }

        /** Two alternating signals, so that every tick moves the needles and arcs. */
        void setSignal (int phase)
        {
            auto& p = bench.processor;
            const auto a = phase % 2 == 0 ? 0.0 : 0.05;

            for (int side = 0; side < 2; ++side)
            {
                p.needlePosition[side] = 0.55 + a - 0.1 * side;
                p.holdNeedlePosition[side] = 0.8 + a;
                p.peakLevel[side] = 0.4 + a;
                p.peakHoldLevel[side] = 0.8 + a;
                p.needleReadoutLevel[side] = 0.7;
                p.peakReadoutLevel[side] = 0.9;
                p.ledLevel[side] = 0.8;
            }
        }

        void paint()
        {
            juce::Graphics g (frame);
            host.paintEntireComponent (g, true);
        }

        /** Paints only where the moving parts are, as the window's peer does after a tick. */
        void paintMovingParts()
        {
            juce::RectangleList<int> dirty;
            auto& e = *editor;

            for (auto* part : { (juce::Component*) e.mainNeedles[0].get(), (juce::Component*) e.mainNeedles[1].get(),
                                (juce::Component*) e.holdNeedles[0].get(), (juce::Component*) e.holdNeedles[1].get(),
                                (juce::Component*) e.secondNeedle.get(), (juce::Component*) e.peakArcs[0].get(),
                                (juce::Component*) e.peakArcs[1].get(), (juce::Component*) e.holdArcs[0].get(),
                                (juce::Component*) e.holdArcs[1].get() })
                if (part->isVisible())
                    dirty.add (part->getBounds());

            juce::Graphics g (frame);
            g.reduceClipRegion (dirty);
            host.paintEntireComponent (g, true);
        }

        /** Everything drawn again from scratch: every cache invalidated, then the whole window painted. */
        [[gnu::noinline]] void repaintEverything()   // named, so that a profiler can count one repaint
        {
            invalidate (*editor);
            paint();
        }

        /** Stores a skin and lets the window take it, as its timers do. */
        void switchSkin (int skin)
        {
            bench.processor.skin = skin;

            for (int i = 0; i < 3; ++i)
                WindowTestHarness::pollTree (*editor);
        }

        /** Throws away every cached image of a component and its children. */
        static void invalidate (juce::Component& c)
        {
            c.repaint();

            for (auto* child : c.getChildren())
                invalidate (*child);
        }

        BenchProcessor bench;
        juce::Component host;
        std::unique_ptr<Editor> editor;
        juce::Image frame;
    };
}

static void WindowFullRepaint (benchmark::State& state)
{
    Window window (0, (int) state.range (0), true);

    for (auto _ : state)
    {
        window.repaintEverything();
        benchmark::DoNotOptimize (window.frame.getPixelAt (10, 10));
    }
}

static void WindowSkinSwitch (benchmark::State& state)
{
    const auto skin = (int) state.range (0);
    const auto previous = (skin + 7) % 8;
    Window window (0, previous, true);

    for (auto _ : state)
    {
        state.PauseTiming();
        window.switchSkin (previous);
        window.repaintEverything();
        state.ResumeTiming();

        window.switchSkin (skin);
        window.repaintEverything();
        benchmark::DoNotOptimize (window.frame.getPixelAt (10, 10));
    }
}

static void MeterSkinChangePaint (benchmark::State& state)
{
    const auto skin = (int) state.range (1);
    Window window ((int) state.range (0), skin, false);
    window.editor->mainComponent->setVisible (false);

    for (auto _ : state)
    {
        window.editor->setSkin (skin);
        Window::invalidate (*window.editor);
        window.paint();
        benchmark::DoNotOptimize (window.frame.getPixelAt (10, 10));
    }
}

static void MeterRefreshTick (benchmark::State& state)
{
    Window window ((int) state.range (0), (int) state.range (1), false);
    int phase = 0;

    for (auto _ : state)
    {
        window.setSignal (++phase);
        WindowTestHarness::pollTree (*window.editor);
        window.paintMovingParts();
        benchmark::DoNotOptimize (window.frame.getPixelAt (10, 10));
    }
}

BENCHMARK (WindowFullRepaint)->ArgName ("skin")->DenseRange (0, 7)->Unit (benchmark::kMillisecond);
BENCHMARK (WindowSkinSwitch)->ArgName ("skin")->DenseRange (0, 7)->Unit (benchmark::kMillisecond);
BENCHMARK (MeterSkinChangePaint)->ArgNames ({ "type", "skin" })->ArgsProduct ({ { 0, 1, 2, 3, 4, 5 }, { 0, 4 } })
    ->Unit (benchmark::kMillisecond);
BENCHMARK (MeterRefreshTick)->ArgNames ({ "type", "skin" })->ArgsProduct ({ { 0, 1, 2, 3, 4, 5 }, { 0, 4 } })
    ->Unit (benchmark::kMillisecond);
