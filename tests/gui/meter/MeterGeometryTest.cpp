/*
 * Checks the geometry and state functions behind the meter displays by calling them directly with
 * fixed inputs, without rendering anything. It covers the needle angle and pivot, how the RMS
 * scale splits ticks and numbers into ink and red, label boxes, band angles, peak-arc segments,
 * readout text and LED states. Most tests walk a table of cases under SCOPED_TRACE, so a failure
 * names the input that caused it. The anonymous-namespace helpers collect scale partitions into
 * plain lists. They also build KPeakMeter instances with scale offset 2 and fixed colours, so
 * every arc test shares one setup.
 */
#include <gtest/gtest.h>

#include "gui/meter/ClipPeakLED.h"
#include "gui/meter/KPeakMeter.h"
#include "gui/meter/MeterReadoutLabelComponent.h"
#include "gui/meter/RmsScale.h"
#include "gui/meter/VUneedleComponent.h"
#include "tests/gui/meter/MeterTestSupport.h"

using MeterTestSupport::level;

TEST (NeedleGeometry, PositionIsHeldToTheScaleEndsAndThePivotSlidesWithIt)
{
    // Positions of -0.3, 0 and 0.056 all expect the same angle and pivot, as do 0.958, 1 and 1.7,
    // so the needle is held at those two ends rather than swinging past them.
    struct Case { float position, angle, pivotShare; };
    const Case cases[] = {
        { -0.3f,  -1.09668f, 0.9112f },
        { 0.0f,   -1.09668f, 0.9112f },
        { 0.056f, -1.09668f, 0.9112f },
        { 0.5f,    0.0f,     1.0f },
        { 0.958f,  1.13126f, 1.0916f },
        { 1.0f,    1.13126f, 1.0916f },
        { 1.7f,    1.13126f, 1.0916f },
    };

    const float W = 460.0f;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.position);
        EXPECT_NEAR (VUneedleComponent::angleFor (c.position), c.angle, 1.0e-5f);
        const auto pivot = VUneedleComponent::pivotFor (c.position, W);
        // The pivot's x moves with the needle: at the right end it is 1.0916 × 230 = 251.068,
        // while y stays at half the width, 230.
        EXPECT_NEAR (pivot.x, c.pivotShare * W / 2.0f, 1.0e-3f);
        EXPECT_FLOAT_EQ (pivot.y, W / 2.0f);
    }
}

//==============================================================================
namespace
{
    struct Partition
    {
        // Tick indices sorted by major or minor and by colour, plus the label texts in ink and in
        // red, each kept in scale order.
        juce::Array<int> inkMajor, redMajor, inkMinor, redMinor;
        juce::StringArray inkLabels, redLabels;
    };

    // Sorts every tick position and label slot of one scale offset into the ink or red lists for a
    // red threshold given in dB.
    Partition partitionOf (int offsetIndex, int redThreshold)
    {
        const auto top = RmsScale::scaleTops[offsetIndex];
        Partition p;

        for (int m = 0; m < RmsScale::numTickPositions; ++m)
        {
            // The threshold is passed relative to the scale's top, so one dB threshold lands on
            // different ticks as the offset changes the top.
            const auto ink = RmsScale::tickIsInk (m, redThreshold - top);
            auto& list = RmsScale::isMajorTick (m) ? (ink ? p.inkMajor : p.redMajor) : (ink ? p.inkMinor : p.redMinor);
            list.add (m);
        }

        for (const auto& slot : RmsScale::labelSlots)
        {
            // A slot's number is its distance below the top subtracted from the top, so the same
            // slot reads differently under each offset.
            const auto text = RmsScale::numberText (top - slot.belowTop);

            // Each slot is asked separately whether the ink layer and the red layer draw it, and
            // it is added to every list that says yes.
            if (RmsScale::slotIsDrawnBy (slot, true, offsetIndex, redThreshold, top))
                p.inkLabels.add (text);

            if (RmsScale::slotIsDrawnBy (slot, false, offsetIndex, redThreshold, top))
                p.redLabels.add (text);
        }

        return p;
    }

    // Majors or minors only, inclusive of both ends, so a range reads the same way as the scale's
    // own tick indices.
    juce::Array<int> range (int from, int to, bool majors)
    {
        juce::Array<int> a;

        for (int m = from; m <= to; ++m)
            if (RmsScale::isMajorTick (m) == majors)
                a.add (m);

        return a;
    }

    // Turns literals into a StringArray so EXPECT_EQ compares the label lists in order.
    juce::StringArray texts (std::initializer_list<const char*> items)
    {
        juce::StringArray a;
        for (auto* s : items)
            a.add (s);
        return a;
    }
}

TEST (RmsScaleGeometry, ThresholdSplitsTicksAndNumbersBetweenInkAndRed)
{
    {
        SCOPED_TRACE ("threshold 0, +3dB (AES-17)");
        // At threshold 0 on the offset-1 scale, majors up to 24 and minors up to 27 stay ink, and
        // red starts at minor 29 and major 28.
        const auto p = partitionOf (1, 0);
        EXPECT_EQ (p.inkMajor, range (0, 24, true));
        EXPECT_EQ (p.redMajor, range (28, 32, true));
        EXPECT_EQ (p.inkMinor, range (1, 27, false));
        EXPECT_EQ (p.redMinor, range (29, 31, false));
        EXPECT_EQ (p.inkLabels, texts ({ "-40", "-28", "-20", "-16", "-12", "-8", "-4" }));
        EXPECT_EQ (p.redLabels, texts ({ "0", "+4" }));
    }
    {
        SCOPED_TRACE ("threshold 4, plain");
        const auto p = partitionOf (0, 4);
        EXPECT_EQ (p.redMajor, juce::Array<int> { 32 });
        EXPECT_TRUE (p.redMinor.isEmpty());
        EXPECT_EQ (p.redLabels, texts ({ "+4" }));
    }
    {
        SCOPED_TRACE ("threshold 4, K-12");
        const auto p = partitionOf (2, 4);
        EXPECT_EQ (p.redMajor, range (24, 32, true));
        EXPECT_EQ (p.redMinor, range (25, 31, false));
        EXPECT_EQ (p.redLabels, texts ({ "+4", "+8", "+12" }));
    }
    {
        // K-14's minor ticks turn red from 22, two ticks before its majors at 24.
        SCOPED_TRACE ("threshold 4, K-14: its extra 0 is ink, its extra +4 red");
        const auto p = partitionOf (3, 4);
        EXPECT_EQ (p.redMajor, range (24, 32, true));
        EXPECT_EQ (p.redMinor, range (22, 31, false));
        EXPECT_TRUE (p.inkLabels.contains ("0"));
        EXPECT_EQ (p.redLabels, texts ({ "+4", "+6", "+10", "+14" }));
    }
    {
        SCOPED_TRACE ("threshold -21, K-20: only the first major tick and number stay ink");
        const auto p = partitionOf (4, -21);
        EXPECT_EQ (p.inkMajor, juce::Array<int> { 0 });
        EXPECT_TRUE (p.inkMinor.isEmpty());
        EXPECT_EQ (p.inkLabels, texts ({ "-24" }));
    }
}

TEST (RmsScaleGeometry, NumberingFollowsTheOffset)
{
    // With the threshold at its lowest the ink numbers all come first, so together they read in scale order.
    const std::initializer_list<const char*> expected[] = {
        { "-40", "-28", "-20", "-16", "-12", "-8", "-4", "0", "+4" },
        { "-40", "-28", "-20", "-16", "-12", "-8", "-4", "0", "+4" },
        { "-32", "-20", "-12", "-8", "-4", "0", "+4", "+8", "+12" },
        { "-30", "-18", "-10", "-6", "-2", "0", "+2", "+4", "+6", "+10", "+14" },
        { "-24", "-12", "-4", "0", "+4", "+8", "+12", "+16", "+20" },
    };

    // Ink numbers followed by red numbers reproduce the whole scale. Offsets 0 and 1 share one
    // numbering.
    for (int offset = 0; offset < RmsScale::numOffsets; ++offset)
    {
        SCOPED_TRACE (offset);
        const auto p = partitionOf (offset, -21);
        auto all = p.inkLabels;
        all.addArray (p.redLabels);
        EXPECT_EQ (all, texts (expected[offset]));
    }

    EXPECT_STREQ (RmsScale::captions[0], "");
    EXPECT_STREQ (RmsScale::captions[3], "K-14");
}

TEST (RmsScaleGeometry, LeftMostNumberStaysInsideItsLayer)
{
    // Its box starts left of the layer: "-40" would lose its minus and read as 40.
    for (const auto s : { 0.2f, 0.29f, 0.661f })
    {
        SCOPED_TRACE (s);
        // Each side is scaled and truncated to whole units, so at 0.661 the width is (int) 39.66 =
        // 39, and the first box's x is held at 0.
        const auto first = RmsScale::labelBox (RmsScale::labelSlots[0], s);
        EXPECT_EQ (first.getX(), 0.0f);
        EXPECT_EQ (first.getWidth(), (float) (int) (60.0f * s));

        const auto second = RmsScale::labelBox (RmsScale::labelSlots[1], s);
        // At 0.661 the second box comes out as x 34 (from 34.372), y 84 (from 84.608), width 39
        // and height 29 (from 29.084).
        EXPECT_EQ (second, juce::Rectangle<float> ((float) (int) (52.0f * s), (float) (int) (128.0f * s),
                                                   (float) (int) (60.0f * s), (float) (int) (44.0f * s)));
    }
}

TEST (RmsScaleGeometry, BandAnglesOfThresholdAndComfortZone)
{
    // comfortAngle takes the threshold, the comfort-zone size and the scale offset. The zero-zone
    // check below equates it with thresholdAngle when given the same threshold and offset.
    EXPECT_NEAR (RmsScale::thresholdAngle (0.0f, 2.0f), 0.7182f, 1.0e-4f);
    EXPECT_NEAR (RmsScale::comfortAngle (0.0f, 12.0f, 2.0f), 0.0018f, 1.0e-4f);
    EXPECT_NEAR (RmsScale::thresholdAngle (4.0f, 12.0f), 0.3600f, 1.0e-4f);
    EXPECT_NEAR (RmsScale::comfortAngle (4.0f, 4.0f, 12.0f), 0.1212f, 1.0e-4f);

    // Comfort zone 0: no thick band.
    EXPECT_FLOAT_EQ (RmsScale::comfortAngle (-3.0f, 0.0f, 2.0f), RmsScale::thresholdAngle (-3.0f, 2.0f));
    // A comfort zone reaching below the scale is held at its start.
    EXPECT_FLOAT_EQ (RmsScale::comfortAngle (-21.0f, 21.0f, 18.0f), RmsScale::startAngle);
}

//==============================================================================
namespace
{
    // Builds an arc at scale offset 2 with two distinct colours. The dB value is stored as a
    // linear level, because that is what segments() reads.
    std::unique_ptr<KPeakMeter> arcAt (double dB, bool hold, float comfortZone = 12.0f)
    {
        auto arc = std::make_unique<KPeakMeter>();
        arc->holdMode = hold;
        arc->scaleOffset = 2.0f;
        arc->comfortZone = comfortZone;
        arc->colourA = juce::Colour (0xff203040);
        arc->colourB = juce::Colour (0xffe02010);
        arc->level = (float) level (dB);
        return arc;
    }
}

TEST (PeakArc, BandGrowsThroughTheThreeZones)
{
    // The bands are checked against the comfort and threshold angles for threshold 0, comfort zone
    // 12 and offset 2. The levels -20, -8 and +20 dB fall below, inside and above that range.
    const auto tC = RmsScale::comfortAngle (0.0f, 12.0f, 2.0f);
    const auto tR = RmsScale::thresholdAngle (0.0f, 2.0f);

    {
        SCOPED_TRACE ("below the comfort zone: one faint band");
        const auto arc = arcAt (-20.0, false);
        const auto s = arc->segments();
        ASSERT_EQ (s.count, 1);
        EXPECT_FLOAT_EQ (s.items[0].from, RmsScale::startAngle);
        // The faint band ends where the level itself maps on the scale, not at a zone boundary.
        EXPECT_FLOAT_EQ (s.items[0].to, KPeakMeter::levelAngle (arc->level, 2.0f));
        EXPECT_EQ (s.items[0].colour, arc->colourA.withAlpha ((juce::uint8) 0x59));
    }
    {
        SCOPED_TRACE ("inside the comfort zone: faint band, then a strong one up to the level");
        const auto arc = arcAt (-8.0, false);
        const auto s = arc->segments();
        ASSERT_EQ (s.count, 2);
        EXPECT_FLOAT_EQ (s.items[0].to, tC);
        EXPECT_FLOAT_EQ (s.items[1].from, tC);
        EXPECT_EQ (s.items[1].colour, arc->colourA.withAlpha ((juce::uint8) 0xb2));
    }
    {
        SCOPED_TRACE ("far above the threshold: the red band ends at the scale's end");
        const auto arc = arcAt (20.0, false);
        const auto s = arc->segments();
        ASSERT_EQ (s.count, 3);
        EXPECT_FLOAT_EQ (s.items[1].to, tR);
        EXPECT_FLOAT_EQ (s.items[2].from, tR);
        // A level far past the scale is held at endAngle rather than drawn beyond it.
        EXPECT_FLOAT_EQ (s.items[2].to, RmsScale::endAngle);
        EXPECT_EQ (s.items[2].colour, arc->colourB.withAlpha ((juce::uint8) 0xb2));
    }
    {
        SCOPED_TRACE ("comfort zone 0: no middle band");
        const auto s = arcAt (-1.0, false, 0.0f)->segments();
        ASSERT_EQ (s.count, 2);
        // With no comfort zone the second band is already colourB; masking off alpha checks only
        // its RGB.
        EXPECT_EQ (s.items[1].colour.getARGB() & 0x00ffffff, 0x00e02010u);
    }
}

// In hold mode the arc is a single marker 0.025 wide whose colour marks the zone the level is in.
TEST (PeakArc, HoldMarkerTakesTheColourOfItsZone)
{
    struct Case { double dB; juce::uint32 argb; };
    const Case cases[] = {
        { -1.0,  0xffe02010 },    // above the threshold: red
        { -8.0,  0xff203040 },    // inside the comfort zone: ink
        { -20.0, 0x80203040 },    // below it: half-transparent ink
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.dB);
        const auto arc = arcAt (c.dB, true);
        const auto s = arc->segments();
        ASSERT_EQ (s.count, 1);
        EXPECT_EQ (s.items[0].colour.getARGB(), c.argb);
        EXPECT_NEAR (s.items[0].to - s.items[0].from, 0.025f, 1.0e-5f);
    }

    // At +30 dB the marker stops at 0.96–0.985 instead of following the level past the scale's
    // end.
    const auto full = arcAt (30.0, true)->segments();
    ASSERT_EQ (full.count, 1);
    EXPECT_FLOAT_EQ (full.items[0].from, 0.96f);
    EXPECT_FLOAT_EQ (full.items[0].to, 0.985f);
}

TEST (PeakArc, SilenceAndNaNDrawNothing)
{
    for (const auto hold : { false, true })
    {
        // One arc is reused, and only its level changes, so the two values are checked under
        // identical settings.
        auto arc = arcAt (0.0, hold);

        for (const auto value : { 0.0f, std::numeric_limits<float>::quiet_NaN() })
        {
            arc->level = value;
            EXPECT_EQ (arc->segments().count, 0);
        }
    }
}

// The gain is the linear level of scaleOffset minus gainOffset: 2 − 4 gives level(−2), and 18 − 0
// gives level(18).
TEST (PeakArc, GainTakesTheOffsetsDifference)
{
    KPeakMeter arc;
    arc.scaleOffset = 2.0f;
    arc.gainOffset = 4.0f;
    EXPECT_NEAR (arc.arcGain(), (float) level (-2.0), 1.0e-6f);
    arc.scaleOffset = 18.0f;
    arc.gainOffset = 0.0f;
    EXPECT_NEAR (arc.arcGain(), (float) level (18.0), 1.0e-4f);
}

//==============================================================================
TEST (ReadoutText, ValueAndColourByTypeAndReadout)
{
    // readingFor takes a linear level, the meter type index, whether the peak is read, and the
    // threshold. It returns the text and whether the value counts as over.
    struct Case { const char* name; double level; int type; bool peak; double threshold; const char* text; bool over; };
    // Needle full scale reads 3.9 and over, and silence reads -inf. BBC needle readings give the
    // mark with two decimals, while a BBC peak reading falls back to dB.
    const Case cases[] = {
        { "VU needle full scale",   1.0,                       0, false,   0.0, "3.9",   true },
        { "EBU needle full scale",  1.0,                       3, false,   0.0, "3.9",   true },
        { "peak full scale",        1.0,                       1, true,    0.0, "0.0",   false },
        { "needle silent",          0.0,                       4, false,   0.0, "-inf",  false },
        { "needle below -120 dB",   level (-125.0),            0, false,   0.0, "-inf",  false },
        { "BBC needle silent",      0.0,                       2, false,   0.0, "0.00",  false },
        { "BBC mark 0",             level (-10.7 - 3.9225),    2, false,   0.0, "0.89",  false },
        { "BBC mark 1",             level (-6.7 - 3.9225),     2, false,   0.0, "1.00",  false },
        { "BBC above mark 4",       level (6.3 - 3.9225),      2, false,   0.0, "4.25",  true },
        { "BBC peak shows dB",      0.5,                       2, true,    0.0, "-6.0",  false },
        { "RMS above threshold",    level (-9.9),              5, false, -10.0, "-9.9",  true },
        { "RMS at threshold",       level (-10.0),             5, true,  -10.0, "-10.0", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto reading = MeterReadoutLabelComponent::readingFor (c.level, c.type, c.peak, c.threshold);
        EXPECT_EQ (reading.text, c.text);
        EXPECT_EQ (reading.over, c.over);
    }
}

//==============================================================================
TEST (LedState, PeakLightAndClipFade)
{
    // stateFor takes the level, the peak and clip levels in dB, and the latch flag. With the peak
    // at -6 and the clip at 0, the fade is linear in dB: -4.5 dB gives (−4.5 + 6) / 6 = 0.25.
    const auto peakOnly = ClipPeakLED::stateFor (level (-4.5), -6.0f, 0.0f, false);
    EXPECT_TRUE (peakOnly.peakOn);
    EXPECT_NEAR (peakOnly.clipAlpha, 0.25f, 1.0e-5f);
    EXPECT_FALSE (peakOnly.latchOn);

    // At or above full scale the clip light is fully on; one dB below the peak level it is fully
    // off.
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (1.0, -6.0f, 0.0f, false).clipAlpha, 1.0f);
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (2.0, -6.0f, 0.0f, false).clipAlpha, 1.0f);
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (level (-7.0), -6.0f, 0.0f, false).clipAlpha, 0.0f);

    // Exactly at the peak level the light stays off; the next value up lights it.
    const auto atPeak = (double) std::pow (10.0f, 0.05f * -6.0f);
    // The light needs a level strictly greater than the peak level, so equality leaves it off.
    EXPECT_FALSE (ClipPeakLED::stateFor (atPeak, -6.0f, 0.0f, false).peakOn);
    EXPECT_TRUE (ClipPeakLED::stateFor (std::nextafter (atPeak, 1.0), -6.0f, 0.0f, false).peakOn);

    // Silence: nothing lit unless latched; the latch follows its flag alone.
    const auto silent = ClipPeakLED::stateFor (0.0, -6.0f, 0.0f, false);
    // Silence leaves both the peak light and the clip light off whenever the clip level is above
    // the peak level.
    EXPECT_FALSE (silent.peakOn);
    EXPECT_FLOAT_EQ (silent.clipAlpha, 0.0f);
    EXPECT_TRUE (ClipPeakLED::stateFor (0.0, -6.0f, 0.0f, true).latchOn);
}

TEST (LedState, ClipLevelAtOrBelowThePeakLevel)
{
    // Equal levels: a step at that level.
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (level (-5.0), -6.0f, -6.0f, false).clipAlpha, 1.0f);
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (level (-7.0), -6.0f, -6.0f, false).clipAlpha, 0.0f);

    // Clip below peak: the fade runs the other way, silence fully lit.
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (0.0, -6.0f, -12.0f, false).clipAlpha, 1.0f);
    // With the clip at -12 below the peak at -6, the fade reverses: -9 dB gives (−6 + 9) / 6 =
    // 0.5, and levels at or above -6 give 0.
    EXPECT_NEAR (ClipPeakLED::stateFor (level (-9.0), -6.0f, -12.0f, false).clipAlpha, 0.5f, 1.0e-5f);
    EXPECT_FLOAT_EQ (ClipPeakLED::stateFor (level (-3.0), -6.0f, -12.0f, false).clipAlpha, 0.0f);
}
