/*
 * Tests the meter readout labels and the clip/peak LED against a test processor. A readout reads a
 * level and the meter type through pointers into the processor, then formats and colours its text
 * on each timerCallback. VuTopControlsComponent recolours both readouts when its skin changes. The
 * LED shows the level and the latch through separate child layers, whose visibility and alpha its
 * tick sets from the two LED settings.
 */
#include <gtest/gtest.h>

#include "gui/meter/ClipPeakLED.h"
#include "gui/meter/MeterReadoutLabelComponent.h"
#include "gui/meter/VuTopControlsComponent.h"
#include "processor/MeterColours.h"
#include "tests/gui/meter/MeterTestSupport.h"
#include "tests/support/ProcessorHarness.h"

using namespace MeterTestSupport;
using namespace MeterSettingIndex;

namespace
{
    struct ReadoutTest : ProcessorTest
    {

        static juce::Colour textColour (const MeterReadoutLabelComponent& r)
        {
            return r.label->findColour (juce::Label::textColourId);
        }
    };
}

TEST_F (ReadoutTest, TypeChangeReformatsAHeldOrSilentValue)
{
    p.needleReadoutLevel[0] = 0.0;
    // The readout holds pointers to the level and the type, so writing to p between ticks changes
    // what it formats. A zero level reads -inf in type 0 and 0.00 in type 2.
    MeterReadoutLabelComponent readout (&p.needleReadoutLevel[0], &p.meterType, false);
    readout.timerCallback();
    EXPECT_EQ (readout.label->getText(), "-inf");

    p.meterType = 2;
    readout.timerCallback();
    EXPECT_EQ (readout.label->getText(), "0.00");

    p.needleReadoutLevel[0] = 1.0;
    readout.timerCallback();
    // Changing only the type reformats the held level of 1.0 as 3.9, which counts as over and
    // takes overColour.
    p.meterType = 0;
    readout.timerCallback();
    EXPECT_EQ (readout.label->getText(), "3.9");
    EXPECT_EQ (textColour (readout), readout.overColour);
}

TEST_F (ReadoutTest, ThresholdAloneRecoloursAnRmsReading)
{
    p.meterType = 5;
    p.peakReadoutLevel[0] = level (-9.9);
    MeterReadoutLabelComponent readout (&p.peakReadoutLevel[0], &p.meterType, true);
    // An RMS reading of -9.9 is over a -10 threshold and under a -9 one, so changing the threshold
    // alone flips the colour at the next tick.
    readout.redThreshold = -10.0;
    readout.timerCallback();
    EXPECT_EQ (textColour (readout), readout.overColour);

    readout.redThreshold = -9.0;
    readout.timerCallback();
    EXPECT_EQ (textColour (readout), readout.normalColour);
}

TEST_F (ReadoutTest, SkinChangeColoursEachReadoutByItsOwnRule)
{
    // A BBC needle reading of 3.50 marks and a peak of exactly full scale are both in range.
    p.meterType = 2;
    p.needleReadoutLevel[0] = level (3.3 - 3.9225);
    p.peakReadoutLevel[0] = 1.0;

    // Both readouts are ticked before the skin change, so the skin change recolours values already
    // on show.
    VuTopControlsComponent bar (&p, 0);
    bar.setSkin (0);
    bar.needleReadout->timerCallback();
    bar.peakReadout->timerCallback();
    ASSERT_EQ (bar.needleReadout->label->getText(), "3.50");
    ASSERT_EQ (bar.peakReadout->label->getText(), "0.0");

    bar.setSkin (5);

    // Both in-range readings take skin 5's ink colour from the contrast-0 row.
    for (auto* readout : { bar.needleReadout.get(), bar.peakReadout.get() })
        EXPECT_EQ (textColour (*readout), meterInkColours[0][5]);

    // And an over reading (4.54 marks) takes the new skin's over colour at once.
    p.needleReadoutLevel[0] = 2.0;
    // The readout is ticked before the skin change, so it already holds the over state.
    bar.needleReadout->timerCallback();
    bar.setSkin (1);
    EXPECT_EQ (textColour (*bar.needleReadout), meterRedColours[0][1]);
}

//==============================================================================
namespace
{
    struct LedTest : ProcessorTest
    {
        // The LED reads its level and clip flag through pointers into the processor and takes the
        // two LED settings.
        ClipPeakLED led { &p.ledLevel[0], p.meterParams[LEDpeakLevel], p.meterParams[LEDclipLevel], &p.clipFlag[0] };

        // Converts component alpha to a 0..255 transparency: alpha 0.25 gives (1 - 0.25) * 255 =
        // 191.25, rounded to 191, and 255 means fully transparent.
        static int transparencyByte (const juce::Component& c)   { return juce::roundToInt ((1.0f - c.getAlpha()) * 255.0f); }
    };
}

TEST_F (LedTest, LayersShowTheLevelAndTheLatch)
{
    set (p, LEDpeakLevel, -6.0f);
    set (p, LEDclipLevel, 0.0f);
    led.setSize (60, 60);
    // In a 60 x 60 LED the clip layer is a centred 34 x 34 square, inset 13 on each side.
    EXPECT_EQ (led.clipLayer->getBounds(), juce::Rectangle<int> (13, 13, 34, 34));

    // A level of -4.5 is above the -6 peak setting and below the 0 clip setting, so the peak layer
    // shows and the clip layer sits at alpha 0.25.
    p.ledLevel[0] = level (-4.5);
    led.timerCallback();
    EXPECT_TRUE (led.peakLayer->isVisible());
    EXPECT_EQ (transparencyByte (*led.clipLayer), 191);
    EXPECT_FALSE (led.latchLayer->isVisible());

    // The latch alone: quiet signal, latch set.
    p.ledLevel[0] = 0.0;
    p.clipFlag[0] = true;
    led.timerCallback();
    EXPECT_FALSE (led.peakLayer->isVisible());
    // With a silent level the clip layer is fully transparent, and only the latch flag lights the
    // latch layer over the base layer.
    EXPECT_EQ (transparencyByte (*led.clipLayer), 255);
    EXPECT_TRUE (led.latchLayer->isVisible());
    EXPECT_TRUE (led.baseLayer->isVisible());
}
