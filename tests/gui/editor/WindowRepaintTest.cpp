// The window repaints only what changed: polls and ticks with steady values ask for no painting.

#include <gtest/gtest.h>

#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    /** A window at work: dual RMS meters with hold needles, readouts and a lit lamp, trims and tools in use. */
    struct WindowRepaintTest : ::testing::Test
    {
        WindowTestHarness h;
        WindowTestHarness::RepaintCounter* counter = nullptr;

        void openCounting()
        {
            auto& p = h.processor;
            h.setSetting (ShowDualMeters, 1.0f);
            h.setSetting (ShowHoldNeedle, 1.0f);
            h.setSetting (ShowMeterValues, 1.0f);
            p.meterType = 5;
            p.needlePosition[0] = 0.4;
            p.needlePosition[1] = 0.5;
            p.holdNeedlePosition[0] = 0.6;
            p.peakLevel[0] = 0.3;
            p.peakHoldLevel[1] = 0.7;
            p.needleReadoutLevel[0] = 0.5;
            p.ledLevel[0] = 0.9;
            WindowTestHarness::hostSets (*p.trimMid, 2.0f);
            WindowTestHarness::hostSets (*p.trimSide, -1.5f);
            WindowTestHarness::hostSets (*p.muteL, 1.0f);
            WindowTestHarness::hostSets (*p.dynEqOn, 1.0f);
            p.dynEqGain = 0.8;

            h.open();
            h.settle();
            h.settle();
            counter = &h.countRepaints();
        }
    };
}

TEST_F (WindowRepaintTest, SteadyValuesAskForNoPaintingMovingOnesDo)
{
    openCounting();
    ASSERT_TRUE (h.main().trimIndicatorA->isVisible());

    for (int tick = 0; tick < 30; ++tick)
        h.poll();

    EXPECT_EQ (counter->requests, 0);

    // A needle that moves, an arc level and a trim each ask for their own area.
    h.processor.needlePosition[1] = 0.7;
    h.poll();
    EXPECT_GT (counter->requests, 0);

    const auto afterNeedle = counter->requests;
    WindowTestHarness::hostSets (*h.processor.trimMid, 2.5f);
    h.main().timerCallback();
    EXPECT_GT (counter->requests, afterNeedle);
}
