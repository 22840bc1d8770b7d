/*
 * Checks fixed-scale label boxes and the colour split between MeterScales layers. renderLayer
 * draws a single layer of one meter type with ink and red replaced by probe colours. strayPixels
 * then counts visible pixels of any other colour. A main layer must contain ink only, and a
 * secondary layer red only, except for BBC and EBU, whose secondary layer must be empty.
 */
#include <gtest/gtest.h>

#include "gui/meter/FixedScale.h"
#include "gui/meter/LookAndFeelVU.h"
#include "gui/meter/MeterScales.h"
#include "tests/gui/meter/MeterTestSupport.h"

using namespace MeterTestSupport;

namespace
{
    // Matches on text and font height together; it throws rather than returning a wrong label, so
    // the test fails.
    const FixedScale::Label& findLabel (const FixedScale& routine, const char* text, float fontHeight)
    {
        for (const auto& label : routine.labels)
            if (juce::String (label.text) == text && label.fontHeight == fontHeight)
                return label;

        throw std::runtime_error ("no such label");
    }
}

TEST (FixedScaleBoxes, EachSideIsScaledAndTruncatedOnItsOwn)
{
    EXPECT_EQ (FixedScale::boxOf (findLabel (*FixedScale::mainFor (0), "0", 48.0f), 0.661f),
               juce::Rectangle<float> (331.0f, 35.0f, 46.0f, 28.0f));
    EXPECT_EQ (FixedScale::boxOf (findLabel (*FixedScale::mainFor (3), "TEST", 44.0f), 0.661f),
               juce::Rectangle<float> (233.0f, 3.0f, 66.0f, 39.0f));
}

//==============================================================================
namespace
{
    const juce::Colour probeInk (0xff0000ff), probeRed (0xffff0000);

    /** A scale layer of one type in the probe colours, rendered alone. */
    juce::Image renderLayer (int type, bool secondary)
    {
        LookAndFeelVU lookAndFeel;
        // The other two skin colours are transparent, so any visible pixel comes from ink or red.
        lookAndFeel.setSkinColours ({ probeInk, probeRed, juce::Colours::transparentBlack, juce::Colours::transparentBlack });
        Host host (lookAndFeel);
        const RelaxedAtomic<int> meterType { type };
        MeterScales layer (&meterType);
        // As a unit of scale 1 sizes it: the whole scale fits.
        host.setSize (534, 286);
        layer.setSize (534, 286);
        host.addAndMakeVisible (layer);
        // The two hide flags are always set opposite, so exactly one layer draws.
        layer.hideMain = secondary;
        layer.hideSecondary = ! secondary;
        return render (layer);
    }

    /** Visible pixels of a colour other than the expected one (antialiased edges included). */
    int strayPixels (const juce::Image& image, juce::Colour expected)
    {
        return countPixels (image, [expected] (juce::Colour c)
        {
            // Only pixels above alpha 32 count, and each channel may differ by up to 40, so
            // antialiased edges pass.
            return c.getAlpha() > 32 && (std::abs (c.getRed() - expected.getRed()) > 40
                                         || std::abs (c.getGreen() - expected.getGreen()) > 40
                                         || std::abs (c.getBlue() - expected.getBlue()) > 40);
        });
    }
}

TEST (MeterScalesProbe, SecondaryLayerDrawsOnlyRedZoneAndMainLayerOnlyInk)
{
    const char* const names[] = { "VU", "DIN", "BBC", "EBU", "Nordic", "RMS" };

    for (int type = 0; type < 6; ++type)
    {
        SCOPED_TRACE (names[type]);
        const auto main = renderLayer (type, false);
        const auto secondary = renderLayer (type, true);

        EXPECT_GT (countInked (main), 1500);
        EXPECT_EQ (strayPixels (main, probeInk), 0);

        // Types 2 and 3 draw nothing in their secondary layer.
        if (type == 2 || type == 3)
        {
            EXPECT_EQ (countInked (secondary), 0);
        }
        else
        {
            EXPECT_GT (countInked (secondary), 300);
            EXPECT_EQ (strayPixels (secondary, probeRed), 0);
        }
    }
}
