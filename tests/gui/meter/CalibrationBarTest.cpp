/*
 * Tests the bar that shows and edits one of five calibration levels, the one chosen by the meter
 * type. The fixture builds the large frame on its processor and seeds five distinct levels, so a
 * value read or written at the wrong index shows at once. A poll runs the bar's timer and then
 * pumps messages, delivering the slider change the timer sent. The tests cover following the type,
 * RMS leaving the bar inert, an off-grid level stored at its step, a type change between loading
 * and delivery, and the frame's layout.
 */
#include <gtest/gtest.h>

#include "gui/meter/CalibrationBarSliderComponentBig.h"
#include "tests/gui/meter/MeterTestSupport.h"
#include "tests/support/ProcessorHarness.h"

using namespace MeterTestSupport;
using namespace MeterSettingIndex;

namespace
{
    struct CalibrationBarTest : ProcessorTest
    {
        CalibrationBarSliderComponentBig frame { &p };
        CalibrationBarSliderComponent& bar = *frame.bar;

        CalibrationBarTest()
        {
            const float levels[] = { -10.0f, -12.0f, -14.0f, -16.0f, -20.0f };

            for (int i = 0; i < 5; ++i)
                set (p, CalVU + i, levels[i]);
        }

        /** One poll of the bar and the delivery of what it sent. */
        void poll()
        {
            bar.timerCallback();
            ProcessorHarness::pumpMessages();
        }

        std::array<float, 5> levels() const
        {
            return { get (p, CalVU), get (p, CalDIN), get (p, CalBBC), get (p, CalEBU), get (p, CalNordic) };
        }
    };
}

TEST_F (CalibrationBarTest, FollowsTheLevelOfTheCurrentTypeAndWritesOnlyThere)
{
    const auto before = levels();

    for (int type = 0; type < 5; ++type)
    {
        SCOPED_TRACE (type);
        p.meterType = type;
        poll();
        // Types 0 to 4 index the levels in the order VU, DIN, BBC, EBU, Nordic, so type 3 must
        // show -16.
        EXPECT_DOUBLE_EQ (bar.slider->getValue(), (double) before[(size_t) type]);
        EXPECT_EQ (levels(), before);
    }

    p.meterType = 1;
    poll();
    bar.slider->setValue (-3.0, juce::sendNotificationSync);
    auto expected = before;
    expected[1] = -3.0f;
    EXPECT_EQ (levels(), expected);
}

TEST_F (CalibrationBarTest, RmsLeavesTheBarInert)
{
    poll();
    const auto before = levels();

    p.meterType = 5;
    poll();
    // Under RMS the slider keeps the last level loaded, VU's -10, and edits to it write nowhere.
    EXPECT_DOUBLE_EQ (bar.slider->getValue(), -10.0);

    bar.slider->setValue (-2.0, juce::sendNotificationSync);
    EXPECT_EQ (levels(), before);
}

TEST_F (CalibrationBarTest, OffGridLevelIsStoredAtItsStep)
{
    set (p, CalEBU, -12.34f);
    p.meterType = 3;
    poll();
    EXPECT_NEAR (get (p, CalEBU), -12.3f, 1.0e-5f);
    EXPECT_NEAR (get (p, CalVU), -10.0f, 1.0e-5f);
}

TEST_F (CalibrationBarTest, TypeChangeBeforeDeliveryCarriesNoLevelAcross)
{
    const auto before = levels();

    // The VU level is loaded; the type changes before the slider's message arrives.
    bar.timerCallback();
    p.meterType = 4;
    ProcessorHarness::pumpMessages();
    EXPECT_EQ (levels(), before);

    poll();
    EXPECT_DOUBLE_EQ (bar.slider->getValue(), -20.0);
    EXPECT_EQ (levels(), before);
}

TEST_F (CalibrationBarTest, FrameLayout)
{
    frame.setSize (78, 66);   // 112 x 94 at GUI size 5
    EXPECT_EQ (frame.caption->getBounds(), juce::Rectangle<int> (0, 0, 78, 26));
    // The bar starts at y = 23, 3 px inside the 26 px caption.
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 23, 78, 43));
    EXPECT_EQ (bar.slider->getBounds(), juce::Rectangle<int> (0, 9, 78, 20));
    EXPECT_FALSE (frame.sideBySide);
    EXPECT_EQ (frame.caption->getText(), "CAL");
    EXPECT_FALSE (frame.caption->isEditableOnSingleClick());
}
