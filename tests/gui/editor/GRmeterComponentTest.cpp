// The gain-reduction display: LED opacities from the band's gain, its skins, and a fresh
// processor showing no reduction.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gui/look/ImageTables.h"
#include "tests/support/WindowTestHarness.h"

namespace
{
    /** 8-bit opacity of a lit LED, as the component holds it. */
    int litByte (const GRmeterComponent& meter, int led)
    {
        // The alpha, from 0 to 1, is scaled to 255 and rounded, so half-lit gives 127.5, which
        // rounds to 128.
        return juce::roundToInt (meter.ledsLit[(size_t) led]->getAlpha() * 255.0f);
    }

    std::array<int, GRmeterComponent::numLeds> litBytes (const GRmeterComponent& meter)
    {
        std::array<int, GRmeterComponent::numLeds> bytes {};
        for (int k = 0; k < GRmeterComponent::numLeds; ++k)
            bytes[(size_t) k] = litByte (meter, k);
        return bytes;
    }

    // Converts a reduction in dB to linear gain. For example, 1.5 dB gives 10^-0.075, about 0.841.
    double gainForReduction (double db)     { return std::pow (10.0, -db / 20.0); }

    using Bytes = std::array<int, GRmeterComponent::numLeds>;
}

// The cases show LED bands of 0-1.5, 1.5-3, 3-6, 6-12 and 12-24 dB. An LED's opacity is the
// fraction of its band covered: 2.25 dB half-lights the second LED. A negative gain counts by its
// size, so -0.5 is 6.02 dB, which lights the fourth LED to 0.02/6 x 255, about 1. A gain of 1 or
// above lights nothing, and a gain of 0 lights everything.
TEST (GRmeterComponentTest, LedsLightAcrossTheirBands)
{
    struct Case
    {
        const char* name;
        double gain;
        Bytes expected;
    };

    const Case cases[] =
    {
        { "no cut",                1.0,                     { 0, 0, 0, 0, 0 } },
        { "gain above 1",          1.5,                     { 0, 0, 0, 0, 0 } },
        { "zero gain: 24 dB",      0.0,                     { 255, 255, 255, 255, 255 } },
        { "negative: by size",     -0.5,                    { 255, 255, 255, 1, 0 } },      // 6.02 dB
        { "1.5 dB: first LED",     gainForReduction (1.5),  { 255, 0, 0, 0, 0 } },
        { "2.25 dB: second half",  gainForReduction (2.25), { 255, 128, 0, 0, 0 } },
        { "4.5 dB",                gainForReduction (4.5),  { 255, 255, 128, 0, 0 } },
        { "12 dB",                 gainForReduction (12.0), { 255, 255, 255, 255, 0 } },
        { "30 dB: all",            gainForReduction (30.0), { 255, 255, 255, 255, 255 } },
    };

    RelaxedAtomic<double> gain { 1.0 };
    // The meter reads the gain through this pointer each time timerCallback is called directly.
    // One meter runs through all the cases.
    GRmeterComponent meter (&gain);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        gain = c.gain;
        meter.timerCallback();
        EXPECT_EQ (litBytes (meter), c.expected);

        // The unlit LEDs stay fully opaque whatever the gain; only the lit layer changes.
        for (const auto& unlit : meter.ledsUnlit)
            EXPECT_FLOAT_EQ (unlit->getAlpha(), 1.0f);
    }
}

TEST (GRmeterComponentTest, NotANumberLeavesTheLedsAndDisablingDarkensThem)
{
    RelaxedAtomic<double> gain { gainForReduction (2.25) };
    juce::Component section;
    GRmeterComponent meter (&gain);
    // The meter sits in a parent so that disabling the parent disables the meter through JUCE's
    // parent-aware isEnabled.
    section.addAndMakeVisible (meter);
    meter.timerCallback();
    const Bytes shown { 255, 128, 0, 0, 0 };
    ASSERT_EQ (litBytes (meter), shown);

    gain = std::numeric_limits<double>::quiet_NaN();
    // A NaN gain leaves the previous opacities in place.
    meter.timerCallback();
    EXPECT_EQ (litBytes (meter), shown);

    // Switched off with a cut still in the gain: dark LEDs, the unlit ones stay.
    gain = gainForReduction (12.0);
    section.setEnabled (false);
    meter.timerCallback();
    EXPECT_EQ (litBytes (meter), (Bytes { 0, 0, 0, 0, 0 }));
    EXPECT_FLOAT_EQ (meter.ledsUnlit[0]->getAlpha(), 1.0f);

    section.setEnabled (true);
    // After re-enabling, the current 12 dB gain lights four LEDs again.
    meter.timerCallback();
    EXPECT_EQ (litBytes (meter), (Bytes { 255, 255, 255, 255, 0 }));
}

TEST (GRmeterComponentTest, FreshProcessorShowsNoReductionBeforeAnyAudio)
{
    WindowTestHarness h;
    EXPECT_DOUBLE_EQ (h.processor.dynEqGain.get(), 1.0);

    // Turning on dynEqOn is what enables the meter. A fresh processor's gain of 1.0 must light
    // nothing.
    WindowTestHarness::hostSetsNormalised (*h.processor.dynEqOn, 1.0f);
    auto& panel = *h.open().mainComponent->panel;

    auto& meter = *panel.dynEqSection->grMeter;
    ASSERT_TRUE (meter.isEnabled());
    meter.timerCallback();
    EXPECT_EQ (litBytes (meter), (Bytes { 0, 0, 0, 0, 0 }));
}

// Image skins use the glass button pictures. Vector skins draw a 20-pixel disc in the panel's
// button colours with transparent corners. One image is shared by all five LEDs and kept when the
// same skin is set again. Another vector skin builds a new image in its own colours.
TEST (GRmeterComponentTest, PicturesInImageSkinsDiscsInPanelColoursOtherwise)
{
    WindowTestHarness h;
    auto& window = *h.open().mainComponent;
    auto& panel = *window.panel;
    auto& meter = *panel.dynEqSection->grMeter;

    window.setSkin (1);
    EXPECT_EQ (meter.ledsLit[0]->getImage(), getGlassButtonOnImage (1, 1));
    EXPECT_EQ (meter.ledsUnlit[4]->getImage(), getGlassButtonOffImage (1, 1));

    window.setSkin (5);
    const auto lit = meter.ledsLit[0]->getImage();
    const auto unlit = meter.ledsUnlit[0]->getImage();
    auto& panelLook = panel.getLookAndFeel();

    ASSERT_EQ (lit.getWidth(), 20);
    EXPECT_EQ (lit.getPixelAt (10, 10), panelLook.findColour (juce::TextButton::buttonOnColourId));
    EXPECT_EQ (unlit.getPixelAt (10, 10), panelLook.findColour (juce::TextButton::buttonColourId));
    EXPECT_EQ (lit.getPixelAt (0, 0).getAlpha(), 0);

    // One image shared by the five LEDs, and kept when the same skin comes again.
    for (size_t k = 1; k < (size_t) GRmeterComponent::numLeds; ++k)
        EXPECT_EQ (meter.ledsLit[k]->getImage(), lit);

    window.setSkin (5);
    EXPECT_EQ (meter.ledsLit[0]->getImage(), lit);
    EXPECT_EQ (meter.ledsUnlit[0]->getImage(), unlit);

    // Another vector skin brings its own colours.
    window.setSkin (7);
    EXPECT_EQ (meter.ledsLit[0]->getImage().getPixelAt (10, 10),
               panel.getLookAndFeel().findColour (juce::TextButton::buttonOnColourId));
    EXPECT_NE (meter.ledsLit[0]->getImage(), lit);
}
