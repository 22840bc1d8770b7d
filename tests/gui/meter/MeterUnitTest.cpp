/*
 * Checks the VU meter unit, a VuComponent built on a test processor: how it clamps and applies
 * skins and contrast, which side gets face buttons, how the meters-only view shows the logo and
 * hides the buttons, how RMS settings pass from the unit to its scale holder and on to the
 * holder's two layers, and how layout and face rendering scale with the unit. The tests change
 * processor settings and call timerCallback by hand. A value therefore reaches the unit on its own
 * tick and reaches the layers only on the holder's tick.
 */
#include <gtest/gtest.h>

#include "gui/meter/VuComponent.h"
#include "processor/MeterColours.h"
#include "tests/gui/meter/MeterTestSupport.h"
#include "tests/support/ProcessorHarness.h"

using namespace MeterTestSupport;
using namespace MeterSettingIndex;

namespace
{
    struct MeterUnitTest : ProcessorTest
    {

        // Builds a unit for one side (0 has the face buttons, 1 has none) and applies the
        // processor's skin. It sizes the unit from the 594 x 296 design size times guiScale: at
        // the default 0.44 that is 261.36 x 130.24, rounded to 261 x 130.
        std::unique_ptr<VuComponent> makeUnit (int side, float guiScale = 0.44f)
        {
            auto unit = std::make_unique<VuComponent> (&p, side);
            unit->setSkin (p.skin);
            unit->setSize (juce::roundToInt (594.0f * guiScale), juce::roundToInt (296.0f * guiScale));
            return unit;
        }

        // Reads the label text colour from the unit's look-and-feel, which the skin and contrast
        // tables set.
        static juce::Colour ink (VuComponent& unit)   { return unit.lookAndFeelVU.findColour (juce::Label::textColourId); }
    };
}

TEST_F (MeterUnitTest, SkinOutsideTheTablesTakesTheNearestSkin)
{
    auto unit = makeUnit (0);

    // Skins above the table end are held at 7 and skins below it at 0, while an in-range 5 passes
    // through. Both the ink and the outer face colour follow the held index.
    for (const auto& [given, used] : { std::pair { 12, 7 }, { -3, 0 }, { 5, 5 } })
    {
        SCOPED_TRACE (given);
        unit->setSkin (given);
        EXPECT_EQ (ink (*unit), meterInkColours[0][used]);
        EXPECT_EQ (unit->lookAndFeelVU.findColour (juce::ProgressBar::foregroundColourId), meterFaceOuterColours[0][used]);
    }
}

TEST_F (MeterUnitTest, ContrastChangeRecoloursWithinOneTick)
{
    p.skin = 1;
    auto unit = makeUnit (0);
    EXPECT_EQ (ink (*unit), meterInkColours[0][1]);

    // Contrast picks the first table index and skin the second, so contrast 1 with skin 6 gives
    // entry [1][6] after one tick, for the logo label as well.
    set (p, VUcontrast, 1.0f);
    p.skin = 6;   // the tick uses the skin the processor holds now
    unit->timerCallback();
    EXPECT_EQ (ink (*unit), meterInkColours[1][6]);
    EXPECT_EQ (unit->logoLabel->findColour (juce::Label::textColourId), meterInkColours[1][6]);
}

TEST_F (MeterUnitTest, OnlyTheLeftUnitHasFaceButtons)
{
    auto left = makeUnit (0);
    auto right = makeUnit (1);
    EXPECT_NE (left->settingsButton, nullptr);
    EXPECT_NE (left->contrastButton, nullptr);
    EXPECT_EQ (right->settingsButton, nullptr);
    EXPECT_EQ (right->contrastButton, nullptr);

    // Faces only: a click changes no setting.
    set (p, VUcontrast, 0.0f);
    // JUCE delivers triggerClick through the message queue, so messages are pumped before checking
    // that the setting is still 0.
    left->contrastButton->triggerClick();
    ProcessorHarness::pumpMessages();
    EXPECT_EQ (get (p, VUcontrast), 0.0f);

    // Laid out from the width: 50 design pixels square, stacked.
    EXPECT_EQ (left->settingsButton->getBounds(), juce::Rectangle<int> (7, 11, 22, 22));
    // At scale 0.44, 50 design pixels become 22, so the second button starts at 11 + 22 = 33.
    EXPECT_EQ (left->contrastButton->getBounds(), juce::Rectangle<int> (7, 33, 22, 22));
}

TEST_F (MeterUnitTest, LogoAndButtonsFollowTheMetersOnlyView)
{
    auto unit = makeUnit (0);
    // Outside the meters-only view the logo is hidden.
    EXPECT_FALSE (unit->logoLabel->isVisible());

    // The logo shows only with both ShowMetersOnly and HideAll on, and then both face buttons
    // hide.
    set (p, ShowMetersOnly, 1.0f);
    set (p, HideAll, 1.0f);
    unit->timerCallback();
    EXPECT_TRUE (unit->logoLabel->isVisible());
    EXPECT_FALSE (unit->settingsButton->isVisible());
    EXPECT_FALSE (unit->contrastButton->isVisible());

    set (p, HideAll, 0.0f);
    unit->timerCallback();
    EXPECT_FALSE (unit->logoLabel->isVisible());
    EXPECT_TRUE (unit->settingsButton->isVisible());

    // Leaving the view with everything hidden keeps the buttons as they were.
    set (p, HideAll, 1.0f);
    unit->timerCallback();
    set (p, ShowMetersOnly, 0.0f);
    unit->timerCallback();
    EXPECT_FALSE (unit->settingsButton->isVisible());
}

TEST_F (MeterUnitTest, RmsSettingsReachTheLayersOnlyWhenTheirRoundedValueChanges)
{
    auto unit = makeUnit (0);
    auto& holder = *unit->scaleHolder;

    // The threshold is rounded before use: -0.4 rounds to 0 and -0.6 to -1, and the holder takes
    // the value when the rounded result changes.
    set (p, RmsRedThreshold, -0.4f);
    unit->timerCallback();
    EXPECT_EQ (holder.redThreshold, 0);

    set (p, RmsRedThreshold, -0.6f);
    set (p, RmsOffset, 3.0f);
    unit->timerCallback();
    EXPECT_EQ (holder.redThreshold, -1);

    // The holder passes its stored values to both layers on its own tick, not on the unit's tick.
    holder.timerCallback();

    for (auto* layer : { holder.mainLayer.get(), holder.secondaryLayer.get() })
    {
        EXPECT_EQ (layer->redThreshold, -1);
        EXPECT_EQ (layer->offsetIndex, 3);
        EXPECT_EQ (layer->scaleTop, 12);
    }

    // A meter-type change reaches both layers at the holder's next tick.
    p.meterType = 4;
    holder.timerCallback();
    EXPECT_EQ (holder.mainLayer->meterType, 4);
    EXPECT_EQ (holder.secondaryLayer->meterType, 4);
}

TEST_F (MeterUnitTest, LayoutScalesTheLayersWithTheUnit)
{
    auto unit = makeUnit (0, 0.70f);   // 416 x 207
    // unitScale is the width over the 594 design width: 416 / 594 ≈ 0.7003.
    const auto u = 416.0f / 594.0f;
    EXPECT_FLOAT_EQ (unit->unitScale, u);
    EXPECT_EQ (unit->scaleHolder->getBounds(), juce::Rectangle<int> (20, 18, 374, 198));
    // The layers scale by 0.661 times the unit scale.
    EXPECT_FLOAT_EQ (unit->scaleHolder->mainLayer->scaleFactor, 0.661f * u);
    // The layers are trunc(286 u) high, a little more than the holder: their bottom edge is clipped.
    EXPECT_EQ (unit->scaleHolder->mainLayer->getBounds(), juce::Rectangle<int> (0, 0, 373, 200));
}

//==============================================================================
TEST_F (MeterUnitTest, FaceIsARadialGradientOnlyForSkinTwoWithoutContrast)
{
    // Every skin from 0 to 7 is rendered at full design size under both contrast values.
    for (const auto contrast : { 0, 1 })
    {
        for (int skin = 0; skin < 8; ++skin)
        {
            SCOPED_TRACE ("skin " + std::to_string (skin) + " contrast " + std::to_string (contrast));
            set (p, VUcontrast, (float) contrast);
            auto unit = makeUnit (0, 1.0f);
            unit->setSkin (skin);
            // In every case the bottom centre must be within 2 per channel of the face's centre
            // colour.
            const auto face = render (*unit->background);

            const auto corner = face.getPixelAt (0, 0);
            const auto bottomCentre = face.getPixelAt (297, 295);
            const auto expectedCentre = meterFaceColours[contrast][skin];
            EXPECT_NEAR (bottomCentre.getRed(), expectedCentre.getRed(), 2);
            EXPECT_NEAR (bottomCentre.getGreen(), expectedCentre.getGreen(), 2);
            EXPECT_NEAR (bottomCentre.getBlue(), expectedCentre.getBlue(), 2);

            // Only skin 2 without contrast leaves the corner outside the gradient; in every other
            // case the corner matches the centre colour.
            if (skin == 2 && contrast == 0)
                EXPECT_EQ (corner.getARGB(), 0xff150c02u);   // beyond the gradient's radius
            else
                EXPECT_EQ (corner.getARGB(), expectedCentre.getARGB());
        }
    }
}

TEST_F (MeterUnitTest, OnlyTheNeonSkinWithoutContrastMakesTheScalesGlow)
{
    // Counts the inked pixels of the rendered scale holder for one skin and contrast setting.
    auto inkedScale = [this] (int skin, bool contrast)
    {
        set (p, VUcontrast, contrast ? 1.0f : 0.0f);
        auto unit = makeUnit (0, 1.0f);
        unit->setSkin (skin);   // after the layout: the glow is sized for this scale
        return countInked (render (*unit->scaleHolder));
    };

    const auto neonGlow = inkedScale (3, false);
    const auto neonPlain = inkedScale (3, true);
    const auto creme = inkedScale (0, false);

    // The neon glow must add more than half again to the plain neon ink, while skin 0 must stay
    // within 5 percent (neonPlain / 20) of plain neon.
    EXPECT_GT (neonGlow, neonPlain * 3 / 2);
    EXPECT_NEAR (creme, neonPlain, neonPlain / 20);
}
