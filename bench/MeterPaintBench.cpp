#include <benchmark/benchmark.h>

#include "bench/BenchProcessor.h"
#include "tests/support/MeterAssembly.h"

// Painting the meter pair (dual view, GUI size 5) with JUCE's software renderer. Arguments:
// meter type 0..5 and skin 0 or 4.
//   MeterSkinChangePaint  the skin is applied and every part is drawn again from scratch
//   MeterRefreshTick      one refresh tick (needles and arcs move, every poll runs), then what the
//                         moving parts cover is composed again from the parts' cached images

namespace
{
    constexpr float guiScaleSize5 = 0.70f;

    struct MeterPair
    {
        explicit MeterPair (benchmark::State& state)
        {
            auto& p = bench.processor;
            p.meterType = (int) state.range (0);
            p.skin = (int) state.range (1);
            p.meterParams[MeterSettingIndex::ShowDualMeters]->value = 1.0f;
            p.meterParams[MeterSettingIndex::ShowHoldNeedle]->value = 1.0f;
            p.meterParams[MeterSettingIndex::ShowMeterValues]->value = 1.0f;
            setSignal (0);

            meters = std::make_unique<MeterAssembly> (p);
            meters->setGuiScale (guiScaleSize5);
            // The window's ground and background are not the meters' cost.
            meters->windowFace->setVisible (false);
            meters->paintsGround = false;
            meters->pollTimers();
            meters->pollTimers();
            meters->refreshTick();
            frame = juce::Image (juce::Image::ARGB, meters->getWidth(), meters->getHeight(), true, juce::SoftwareImageType());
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
            meters->paintEntireComponent (g, false);
        }

        /** Paints only where the moving parts are, as the window's peer does after a tick. */
        void paintMovingParts()
        {
            juce::RectangleList<int> dirty;

            const std::array<juce::Component*, 9> parts { meters->mainNeedles[0].get(), meters->mainNeedles[1].get(),
                                                          meters->holdNeedles[0].get(), meters->holdNeedles[1].get(), meters->secondNeedle.get(),
                                                          meters->peakArcs[0].get(), meters->peakArcs[1].get(),
                                                          meters->holdArcs[0].get(), meters->holdArcs[1].get() };

            for (auto* part : parts)
                if (part->isVisible())
                    dirty.add (part->getBounds());

            juce::Graphics g (frame);
            g.reduceClipRegion (dirty);
            meters->paintEntireComponent (g, false);
        }

        static void invalidate (juce::Component& c)
        {
            c.repaint();

            for (auto* child : c.getChildren())
                invalidate (*child);
        }

        BenchProcessor bench;
        std::unique_ptr<MeterAssembly> meters;
        juce::Image frame;
    };
}

static void MeterSkinChangePaint (benchmark::State& state)
{
    MeterPair pair (state);
    const auto skin = (int) state.range (1);

    for (auto _ : state)
    {
        pair.meters->setSkin (skin);
        MeterPair::invalidate (*pair.meters);
        pair.paint();
        benchmark::DoNotOptimize (pair.frame.getPixelAt (10, 10));
    }
}

static void MeterRefreshTick (benchmark::State& state)
{
    MeterPair pair (state);
    int phase = 0;

    for (auto _ : state)
    {
        pair.setSignal (++phase);
        pair.meters->refreshTick();
        pair.meters->pollTimers();
        pair.paintMovingParts();
        benchmark::DoNotOptimize (pair.frame.getPixelAt (10, 10));
    }
}

BENCHMARK (MeterSkinChangePaint)->ArgNames ({ "type", "skin" })->ArgsProduct ({ { 0, 1, 2, 3, 4, 5 }, { 0, 4 } })
    ->Unit (benchmark::kMillisecond);
BENCHMARK (MeterRefreshTick)->ArgNames ({ "type", "skin" })->ArgsProduct ({ { 0, 1, 2, 3, 4, 5 }, { 0, 4 } })
    ->Unit (benchmark::kMillisecond);
