// The window's life: opened and closed again and again, on hostile state, with dialogs, menus and
// tooltips open, and with OpenGL rendering; the processor is deleted after it.

#include <gtest/gtest.h>

#include <limits>

#include "gui/meter/MeterColourSet.h"
#include "gui/meter/NeedleStyle.h"
#include "tests/support/WindowTestHarness.h"

namespace
{
    using namespace MeterSettingIndex;

    /** The desktop windows (dialogs, menus) that draw with one of the main component's look-and-feels. */
    int windowsUsingSkins (MainComponent& m)
    {
        // Counts desktop components whose look-and-feel is, by address, one of the main
        // component's eight skin look-and-feels; each component counts at most once.
        auto& desktop = juce::Desktop::getInstance();
        int n = 0;

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            for (int skin = 0; skin < 8; ++skin)
                n += &desktop.getComponent (i)->getLookAndFeel() == &m.lookAndFeelSkins[skin] ? 1 : 0;

        return n;
    }
}

// Eight skins times a hundred openings, with three ticks on every 25th round, must leave the data
// folder's entry count and the processor's preset texts as they were.
TEST (WindowLifetimeTest, OpenedAndClosedAHundredTimesInEverySkinWritingNothing)
{
    WindowTestHarness h;
    const auto files = [] { return Processor::getDataFolder().findChildFiles (juce::File::findFilesAndDirectories, true).size(); };
    const auto before = files();
    const auto presets = h.processor.presetTexts;

    for (int skin = 0; skin < 8; ++skin)
    {
        h.processor.skin = skin;

        for (int round = 0; round < 100; ++round)
        {
            auto& e = h.open();

            if (round % 25 == 0)
                ProcessorHarness::tick (e, 3);
        }
    }

    // The editor is released before the checks, so anything written on closing would also be
    // counted.
    h.editor.reset();
    EXPECT_EQ (files(), before);
    EXPECT_EQ (h.processor.presetTexts, presets);
}

// Out-of-range choices, non-finite levels and a 5000-character label: the window must show the
// nearest valid values, then ask for no repaints while nothing changes.
TEST (WindowLifetimeTest, HostileStateShowsTheNearestValuesAndIsAppliedOnce)
{
    WindowTestHarness h;
    auto& p = h.processor;
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    p.skin = 99;
    p.guiSize = 42;
    p.meterType = -3;
    p.displaySolo = 7;
    p.displayDuo = -1;
    p.weighting = 12;
    p.globalSettings->needleRefreshRate = -7;
    p.needlePosition[0] = nan;
    p.holdNeedlePosition[1] = std::numeric_limits<double>::infinity();
    p.peakLevel[0] = nan;
    p.peakHoldLevel[1] = -nan;
    p.instanceLabel = juce::String::repeatedString ("x", 5000);
    h.setSetting (ShowHoldNeedle, 1.0f);

    auto& e = h.open();
    h.settle();
    auto& m = h.main();

    // Width 918 is GUI size 5, the nearest to 42; skin 99 likewise clamps to 7 and meter type -3
    // to VU.
    EXPECT_EQ (e.getWidth(), 918);                                   // size 5
    EXPECT_EQ (e.getTimerInterval(), 38);                            // 26 Hz
    EXPECT_EQ (&m.getLookAndFeel(), &m.lookAndFeelSkins[7]);
    EXPECT_EQ (&m.panel->getLookAndFeel(), &m.panel->lookAndFeelPanels[7]);
    EXPECT_EQ (e.mainNeedles[0]->shape, NeedleStyle::forSkin (7, false).shape);
    EXPECT_EQ (e.mainNeedles[0]->colour, MeterColourSet::forSkin (7, false).ink);
    // The NaN needle position and peak level are both shown as 0.
    EXPECT_EQ (e.mainNeedles[0]->position, 0.0f);
    EXPECT_EQ (e.peakArcs[0]->level, 0.0f);
    EXPECT_TRUE (m.calibrationBar->isVisible());                    // VU
    EXPECT_TRUE (h.snapshot().isValid());

    // Nothing is applied again while nothing changes.
    auto& repaints = h.countRepaints();

    for (int i = 0; i < 6; ++i)
        h.poll();

    // Repaints are counted only from a settled window, so six idle polls must request none.
    EXPECT_EQ (repaints.requests, 0);

    // 17 lies beyond the last meter type and must land on RMS.
    p.meterType = 17;
    h.settle();
    EXPECT_TRUE (m.comboWeighting->isVisible());                     // RMS
    EXPECT_TRUE (e.peakArcs[0]->isVisible());
}

// Both dialogs must be deleted with the editor; a SafePointer turns null when its dialog is
// deleted. The processor goes afterwards, and messages are pumped so anything still queued runs
// without it.
TEST (WindowLifetimeTest, DialogsCloseWithTheWindowBeforeTheProcessorGoes)
{
    WindowTestHarness h;
    auto& m = *h.open().mainComponent;

    WindowTestHarness::click (*m.settingsButton);
    WindowTestHarness::click (*m.vuTopLeft->settingsButton);
    ProcessorHarness::pumpMessages();

    ASSERT_EQ (m.settingsDialogs.size(), 1);
    ASSERT_EQ (m.vuTopLeft->settingsDialogs.size(), 1);
    const juce::Component::SafePointer<juce::DialogWindow> global (m.settingsDialogs[0]);
    const juce::Component::SafePointer<juce::DialogWindow> meter (m.vuTopLeft->settingsDialogs[0]);
    ASSERT_NE (global, nullptr);
    ASSERT_NE (meter, nullptr);

    h.editor.reset();
    EXPECT_EQ (global, nullptr);
    EXPECT_EQ (meter, nullptr);

    h.processorHarness.processor.reset();
    ProcessorHarness::pumpMessages();
}

// Meter type 5 is RMS, whose compensation button is clicked; the skin combo's popup must be
// drawing with a skin look-and-feel, and after the editor closes no menu may be left, since
// dismissAllActiveMenus returns true only when it closed one.
TEST (WindowLifetimeTest, OpenMenusLetGoOfTheWindowsLooksWhenItCloses)
{
    WindowTestHarness h;
    h.processor.meterType = 5;
    auto& m = *h.open().mainComponent;
    h.settle();

    WindowTestHarness::click (*m.buttonRmsCompensation);
    m.comboSkin->combo->showPopup();
    ProcessorHarness::pumpMessages();
    ASSERT_GE (windowsUsingSkins (m), 1);

    h.editor.reset();
    ProcessorHarness::pumpMessages();
    EXPECT_EQ (juce::PopupMenu::dismissAllActiveMenus(), false);

    h.processorHarness.processor.reset();
    ProcessorHarness::pumpMessages();
}

// Each editor must own a tooltip window parented to itself, and closing one leaves the other's in
// place.
TEST (WindowLifetimeTest, TwoWindowsEachWithItsOwnTooltips)
{
    WindowTestHarness first, second;

    for (auto* h : { &first, &second })
    {
        h->processor.globalSettings->tooltips = true;
        h->open();
        h->settle();
        ASSERT_NE (h->editor->tooltipWindow, nullptr);
        EXPECT_EQ (h->editor->tooltipWindow->getParentComponent(), h->editor.get());
    }

    EXPECT_NE (first.editor->tooltipWindow.get(), second.editor->tooltipWindow.get());
    first.editor.reset();
    second.settle();
    EXPECT_NE (second.editor->tooltipWindow, nullptr);
}

// The context targets the editor from opening; switching the option off while open leaves it
// attached, and only the next opening builds an editor without a target.
TEST (WindowLifetimeTest, OpenGLRenderingIsAttachedAtOpeningAndDetachedAtClosing)
{
    WindowTestHarness h;
    h.processor.globalSettings->useOpenGL = true;
    auto& e = h.open();
    EXPECT_EQ (e.openGLContext.getTargetComponent(), &e);

   #if ! defined (__SANITIZE_ADDRESS__)
    // On the desktop the window renders through OpenGL. (Not under the leak checker: the GL driver keeps
    // allocations in a library it unloads at exit, which cannot be told apart from leaks there.)
    e.setTopLeftPosition (0, 0);
    e.addToDesktop (0);
    e.setVisible (true);

    // Waits at most 50 message pumps for the context to attach.
    for (int i = 0; i < 50 && ! e.openGLContext.isAttached(); ++i)
        ProcessorHarness::pumpMessages (20);

    EXPECT_TRUE (e.openGLContext.isAttached());
   #endif

    // Switching the option off takes effect at the next opening.
    h.processor.globalSettings->useOpenGL = false;
    h.settle();
    EXPECT_EQ (e.openGLContext.getTargetComponent(), &e);

    EXPECT_EQ (h.open().openGLContext.getTargetComponent(), nullptr);
}
