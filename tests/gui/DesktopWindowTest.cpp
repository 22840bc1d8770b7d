/*
 * Checks that a bare component can go onto the desktop and come back, gaining and then losing a
 * peer. Also checks that each WindowIndex function clamps raw indices into its own range.
 */
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/WindowIndex.h"

// A window on the virtual display must survive its first trip to the desktop.
TEST (DesktopWindow, AComponentGoesOnTheDesktopAndComesBack)
{
    juce::Component window;
    window.setSize (120, 80);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setVisible (true);
    // The desktop trip is only meaningful with a peer, so a missing peer stops the test here.
    ASSERT_NE (window.getPeer(), nullptr);
    window.removeFromDesktop();
    EXPECT_EQ (window.getPeer(), nullptr);
}

TEST (WindowIndex, ClampsToTheNearestEntry)
{
    struct Case { int raw, skin, size, type, rate; };
    // Each function clamps to its own top: skin to 7, guiSize and meterType to 5, refreshIndex to
    // 3; negatives go to 0. For example, a raw 99 gives 7, 5, 5 and 3.
    const Case cases[] = { { -5, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0 }, { 3, 3, 3, 3, 3 }, { 5, 5, 5, 5, 3 },
                           { 7, 7, 5, 5, 3 }, { 99, 7, 5, 5, 3 } };

    for (const auto& c : cases)
    {
        EXPECT_EQ (WindowIndex::skin (c.raw), c.skin) << c.raw;
        EXPECT_EQ (WindowIndex::guiSize (c.raw), c.size) << c.raw;
        EXPECT_EQ (WindowIndex::meterType (c.raw), c.type) << c.raw;
        EXPECT_EQ (WindowIndex::refreshIndex (c.raw), c.rate) << c.raw;
    }
}
