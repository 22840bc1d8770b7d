#include <gtest/gtest.h>

#include "tests/gui/meter/MeterTestSupport.h"
#include "tests/support/MeterAssembly.h"
#include "tests/support/ProcessorHarness.h"

using namespace MeterTestSupport;
using namespace MeterSettingIndex;

namespace
{
    /** A window on the desktop that counts how often it is painted. */
    struct CountingWindow : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            ++paints;
            g.fillAll (juce::Colours::black);
        }

        /** Paints what is pending; a paint waits for the display to take the one before, so let events through. */
        void flush()
        {
            ProcessorHarness::pumpMessages (40);

            if (auto* peer = getPeer())
                peer->performAnyPendingRepaintsNow();

            ProcessorHarness::pumpMessages (40);
        }

        int paints = 0;
    };
}

TEST (MeterRepaint, TicksWithUnchangedValuesPaintNothing)
{
    ProcessorHarness harness;
    auto& p = harness.get();
    set (p, ShowDualMeters, 1.0f);
    set (p, ShowHoldNeedle, 1.0f);
    p.meterType = 5;
    p.needlePosition[0] = 0.4;
    p.peakLevel[0] = 0.3;
    p.needleReadoutLevel[0] = 0.5;
    p.ledLevel[0] = 0.9;

    MeterAssembly meters (p);
    CountingWindow window;
    window.setSize (meters.getWidth(), meters.getHeight());
    window.addAndMakeVisible (meters);
    window.setTopLeftPosition (1920 - window.getWidth(), 1080 - window.getHeight());
    window.addToDesktop (0);
    window.setVisible (true);

    // Settle: the first polls and tick bring every part up to the processor's state.
    for (int i = 0; i < 3; ++i)
    {
        meters.pollTimers();
        meters.refreshTick();
    }

    window.repaint();
    window.flush();
    ASSERT_GT (window.paints, 0);

    // Showing a window brings its own repaints (exposure, hover under the pointer): wait until they stop.
    for (int last = -1, i = 0; last != window.paints && i < 10; ++i)
    {
        last = window.paints;
        window.flush();
    }

    const auto settled = window.paints;

    for (int i = 0; i < 5; ++i)
    {
        meters.pollTimers();
        meters.refreshTick();
        window.flush();
    }

    EXPECT_EQ (window.paints, settled);

    // A moving needle does paint.
    p.needlePosition[1] = 0.7;
    meters.refreshTick();
    window.flush();
    EXPECT_GT (window.paints, settled);

    window.removeFromDesktop();
}
