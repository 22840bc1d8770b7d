#pragma once

#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/Processor.h"
#include "tests/support/ProcessorHarness.h"

/** Helpers shared by the meter display tests. */
namespace MeterTestSupport
{
    /** A linear level of a dB value. */
    inline double level (double dB)   { return std::pow (10.0, dB / 20.0); }

    /** Writes a meter setting's natural value. */
    inline void set (Processor& p, int settingIndex, float value)   { p.meterParams[settingIndex]->value = value; }

    /** A meter setting's natural value. */
    inline float get (const Processor& p, int settingIndex)          { return p.meterParams[settingIndex]->value.get(); }

    /** A component rendered on its own into a transparent ARGB image. */
    inline juce::Image render (juce::Component& c)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    }

    /** Number of pixels of an image for which a test holds. */
    inline int countPixels (const juce::Image& image, const std::function<bool (juce::Colour)>& test)
    {
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        int n = 0;

        for (int y = 0; y < data.height; ++y)
            for (int x = 0; x < data.width; ++x)
                n += test (data.getPixelColour (x, y)) ? 1 : 0;

        return n;
    }

    /** Pixels that are not fully transparent. */
    inline int countInked (const juce::Image& image)
    {
        return countPixels (image, [] (juce::Colour c) { return c.getAlpha() > 0; });
    }

    /** A test with a processor in a temporary home. */
    struct ProcessorTest : ::testing::Test
    {
        ProcessorHarness harness;
        Processor& p = harness.get();
    };

    /** A component with a look-and-feel of its own and a child filling it; renders the child in that look. */
    struct Host : juce::Component
    {
        explicit Host (juce::LookAndFeel& look)   { setLookAndFeel (&look); }
        ~Host() override                                 { setLookAndFeel (nullptr); }
    };
}
