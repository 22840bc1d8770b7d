/*
 * Tests VuTopControlsComponent: its click areas, readouts and clip/peak LED, plus the settings and
 * contrast buttons that only the left side has. The bar reads settings from the test processor and
 * raises reset requests as flags on it. The tests clear those flags, click an area, pump messages
 * so the queued click arrives, and then read the flags back. Visibility and colour follow the
 * processor on each timerCallback. The settings button opens a modal dialog, and destroying the
 * bar also closes any dialog still open.
 */
#include <gtest/gtest.h>

#include "gui/dialogs/MeterSettingsComponent.h"
#include "gui/look/ImageTables.h"
#include "gui/meter/VuTopControlsComponent.h"
#include "processor/MeterColours.h"
#include "tests/gui/meter/MeterTestSupport.h"
#include "tests/support/ProcessorHarness.h"

using namespace MeterTestSupport;
using namespace MeterSettingIndex;

namespace
{
    struct TopBarTest : ProcessorTest
    {

        // Builds a bar for side 0 or 1 at the 560 x 265 design size that the layout test measures
        // against, with the processor's current skin.
        std::unique_ptr<VuTopControlsComponent> makeBar (int side)
        {
            auto bar = std::make_unique<VuTopControlsComponent> (&p, side);
            bar->setSkin (p.skin);
            bar->setBounds (0, 0, 560, 265);
            return bar;
        }

        static void click (juce::Button& button)
        {
            // JUCE delivers triggerClick through the message queue, so the click handler runs only
            // once messages are pumped.
            button.triggerClick();
            ProcessorHarness::pumpMessages();
        }

        // Clears all three request flags so that each click is checked on its own.
        void clearRequests()
        {
            p.resetHoldRequest = false;
            p.resetLedRequest = false;
            p.resetReadoutsRequest = false;
        }

        std::tuple<bool, bool, bool> requests() const
        {
            return { p.resetHoldRequest.get(), p.resetLedRequest.get(), p.resetReadoutsRequest.get() };
        }
    };
}

TEST_F (TopBarTest, LayoutAtDesignSize)
{
    // In the dual view the peak readout sits at x 450; with the view off, it and its reset area
    // move to x 445.
    set (p, ShowDualMeters, 1.0f);
    auto bar = makeBar (0);
    EXPECT_EQ (bar->holdResetButton->getBounds(), juce::Rectangle<int> (60, 10, 440, 195));
    EXPECT_EQ (bar->clipPeakLed->getBounds(), juce::Rectangle<int> (493, 8, 60, 60));
    // The clip reset area lies exactly over the LED.
    EXPECT_EQ (bar->clipResetButton->getBounds(), bar->clipPeakLed->getBounds());
    EXPECT_EQ (bar->needleReadout->getBounds(), juce::Rectangle<int> (14, 208, 106, 52));
    EXPECT_EQ (bar->peakReadout->getBounds(), juce::Rectangle<int> (450, 208, 106, 52));
    EXPECT_EQ (bar->settingsButton->getBounds(), juce::Rectangle<int> (5, 5, 50, 50));
    EXPECT_EQ (bar->contrastButton->getBounds(), juce::Rectangle<int> (5, 55, 50, 50));
    EXPECT_EQ (bar->clipPeakLed->baseLayer->getBounds(), juce::Rectangle<int> (13, 13, 34, 34));

    set (p, ShowDualMeters, 0.0f);
    // resized is called by hand so that the changed setting is applied to the layout before
    // reading positions.
    bar->resized();
    EXPECT_EQ (bar->peakReadout->getX(), 445);
    EXPECT_EQ (bar->peakReadoutResetButton->getX(), 445);
}

TEST_F (TopBarTest, ClickAreasRaiseTheirResetRequests)
{
    // Both sides are checked, since the reset areas exist on either side.
    for (const auto side : { 0, 1 })
    {
        SCOPED_TRACE (side);
        auto bar = makeBar (side);

        struct Case { juce::Button* area; std::tuple<bool, bool, bool> raised; };
        // Each area raises only its own request, and the two readout areas share the readouts
        // request.
        const Case cases[] = {
            { bar->holdResetButton.get(),          { true, false, false } },
            { bar->clipResetButton.get(),          { false, true, false } },
            { bar->needleReadoutResetButton.get(), { false, false, true } },
            { bar->peakReadoutResetButton.get(),   { false, false, true } },
        };

        for (const auto& c : cases)
        {
            clearRequests();
            click (*c.area);
            EXPECT_EQ (requests(), c.raised);
        }
    }
}

TEST_F (TopBarTest, RightBarHasNoSettingsOrContrastArea)
{
    auto bar = makeBar (1);
    EXPECT_EQ (bar->settingsButton, nullptr);
    EXPECT_EQ (bar->contrastButton, nullptr);

    set (p, ShowMetersOnly, 1.0f);
    set (p, HideAll, 1.0f);
    bar->timerCallback();   // no buttons to hide: nothing to trip over
    // The right bar has seven children, and neither a settings nor a contrast button is among
    // them.
    EXPECT_EQ (bar->getNumChildComponents(), 7);
}

TEST_F (TopBarTest, ContrastClickSwitchesTheSettingAsItIsNow)
{
    set (p, VUcontrast, 0.0f);
    auto bar = makeBar (0);

    // The click reads the setting as it is now and writes the opposite value, so a change made
    // elsewhere between clicks is respected.
    click (*bar->contrastButton);
    EXPECT_EQ (get (p, VUcontrast), 1.0f);

    // Switched back elsewhere (a preset, another control): the next click still switches it.
    set (p, VUcontrast, 0.0f);
    click (*bar->contrastButton);
    EXPECT_EQ (get (p, VUcontrast), 1.0f);
    // The button's toggle state follows the new value of 1.
    EXPECT_TRUE (bar->contrastButton->getToggleState());

    click (*bar->contrastButton);
    EXPECT_EQ (get (p, VUcontrast), 0.0f);

    // The bar recolours within one tick.
    p.skin = 3;
    set (p, VUcontrast, 1.0f);
    bar->timerCallback();
    // After a single tick the look-and-feel ink comes from contrast row 1 and skin 3.
    EXPECT_EQ (bar->topLookAndFeel.findColour (juce::Label::textColourId), meterInkColours[1][3]);
}

TEST_F (TopBarTest, VisibilityFollowsValuesHoldTypeAndTheMetersOnlyView)
{
    set (p, ShowHoldNeedle, 0.0f);
    set (p, ShowMeterValues, 1.0f);
    auto bar = makeBar (0);
    bar->timerCallback();
    // With the hold needle off, the hold reset area is hidden for the starting meter type.
    EXPECT_FALSE (bar->holdResetButton->isVisible());

    // The RMS arcs' hold marker is reset from the same area, hold needle or not.
    p.meterType = 5;
    bar->timerCallback();
    EXPECT_TRUE (bar->holdResetButton->isVisible());

    // Turning the values off hides both readouts and their reset areas, but the clip reset area
    // stays visible.
    set (p, ShowMeterValues, 0.0f);
    bar->timerCallback();

    for (auto* c : { static_cast<juce::Component*> (bar->needleReadout.get()), static_cast<juce::Component*> (bar->peakReadout.get()),
                     static_cast<juce::Component*> (bar->needleReadoutResetButton.get()),
                     static_cast<juce::Component*> (bar->peakReadoutResetButton.get()) })
        EXPECT_FALSE (c->isVisible());

    EXPECT_TRUE (bar->clipResetButton->isVisible());

    set (p, ShowMetersOnly, 1.0f);
    set (p, HideAll, 1.0f);
    // The meters-only view with HideAll on hides the settings and contrast buttons, and clearing
    // HideAll brings them back.
    bar->timerCallback();
    EXPECT_FALSE (bar->settingsButton->isVisible());
    EXPECT_FALSE (bar->contrastButton->isVisible());

    set (p, HideAll, 0.0f);
    bar->timerCallback();
    EXPECT_TRUE (bar->settingsButton->isVisible());
    EXPECT_TRUE (bar->contrastButton->isVisible());
}

TEST_F (TopBarTest, SkinPicksLampPicturesAndAlphaAndHoldsOutOfRangeSkins)
{
    auto bar = makeBar (0);
    struct Case { int skin; int row; float alpha; };
    // Skins 0 to 3 use lamp row 0 and skins 4 to 7 use row 1, with skins 2 and 3 dimming the LED
    // to 0.8. Skin 40 is held at 7 and -1 at 0, so they match those skins.
    const Case cases[] = { { 0, 0, 1.0f }, { 2, 0, 0.8f }, { 3, 0, 0.8f }, { 4, 1, 1.0f }, { 7, 1, 1.0f }, { 40, 1, 1.0f }, { -1, 0, 1.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.skin);
        bar->setSkin (c.skin);
        EXPECT_EQ (bar->clipPeakLed->clipLayer->getImage(), getVuTopButtonImage (c.row, 2));
        // The alpha is compared within 0.003 rather than exactly.
        EXPECT_NEAR (bar->clipPeakLed->getAlpha(), c.alpha, 0.003f);
    }

    // The last case left skin -1, held at 0, so the ink is entry [0][0].
    EXPECT_EQ (bar->topLookAndFeel.findColour (juce::Label::textColourId), meterInkColours[0][0]);

    set (p, VUcontrast, 1.0f);
    bar->setSkin (3);
    EXPECT_EQ (bar->peakReadout->overColour.getARGB(), 0xffc03424u);
}

//==============================================================================
namespace
{
    // Collects every desktop component that is a DialogWindow, which is how the tests count open
    // dialogs.
    juce::Array<juce::DialogWindow*> openDialogs()
    {
        juce::Array<juce::DialogWindow*> dialogs;

        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            if (auto* d = dynamic_cast<juce::DialogWindow*> (juce::Desktop::getInstance().getComponent (i)))
                dialogs.add (d);

        return dialogs;
    }
}

TEST_F (TopBarTest, EachSettingsClickOpensACentredMeterSettingsDialog)
{
    auto bar = makeBar (0);
    ASSERT_TRUE (openDialogs().isEmpty());

    // Two clicks open two dialogs, so the button does not reuse one that is already open.
    click (*bar->settingsButton);
    click (*bar->settingsButton);

    const auto dialogs = openDialogs();
    ASSERT_EQ (dialogs.size(), 2);
    const auto centre = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getCentre();

    for (auto* dialog : dialogs)
    {
        EXPECT_EQ (dialog->getName(), "Meter Settings");
        EXPECT_EQ (dialog->getWidth(), 450);
        EXPECT_EQ (dialog->getHeight(), 330);
        // The dialog must be centred on the primary display's user area to within one pixel.
        EXPECT_LE (dialog->getBounds().getCentre().getDistanceFrom (centre), 1.0f);
        EXPECT_TRUE (dialog->isCurrentlyModal (false));
        EXPECT_NE (dynamic_cast<MeterSettingsComponent*> (dialog->getContentComponent()), nullptr);
    }

    // A dialog dismissed on its own is gone, page and all.
    dialogs[0]->exitModalState (0);
    ProcessorHarness::pumpMessages();
    EXPECT_EQ (openDialogs().size(), 1);

    // The window going away takes the other dialog with it.
    bar.reset();
    EXPECT_TRUE (openDialogs().isEmpty());
    // Messages are pumped at the end so that any work queued by the closed dialogs runs before the
    // next test.
    ProcessorHarness::pumpMessages();
}
