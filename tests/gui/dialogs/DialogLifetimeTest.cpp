/*
 * Opens the meter-settings and global-settings pages through their launch functions on a harnessed
 * processor and checks how each dialog lives and dies. It must open modal, centred and sized to
 * its page, and close from the page's button. Escape must discard changes, a failed save must keep
 * the page open, and deletion by the opener must leave nothing behind. The launchers table lets
 * one test body cover both pages, and pump after each action delivers the asynchronous messages
 * that close or apply. The preset-browser tests delete the browser while its menu, file chooser or
 * replace question is still on the desktop, and check that nothing is written or renamed.
 */
#include "tests/gui/dialogs/PresetBrowserTestSupport.h"

#include "gui/dialogs/DialogSupport.h"
#include "gui/dialogs/GlobalSettingsComponent.h"
#include "gui/dialogs/MeterSettingsComponent.h"

using namespace DialogTestSupport;
using WindowPtr = juce::Component::SafePointer<juce::DialogWindow>;

namespace
{
    // title is the expected window name. width and height are the page size the window must match.
    // closeButton finds the button that closes the page, which for the global page is its save
    // button.
    struct Launcher
    {
        const char* title;
        juce::DialogWindow* (*launch) (Processor*);
        int width, height;
        juce::Button* (*closeButton) (juce::Component&);
    };

    const Launcher launchers[] =
    {
        { "Meter Settings", MeterSettingsComponent::launch, 450, 330,
          [] (juce::Component& page) -> juce::Button* { return dynamic_cast<MeterSettingsComponent&> (page).buttonClose.get(); } },
        { "Global Settings", GlobalSettingsComponent::launch, 500, 590,
          [] (juce::Component& page) -> juce::Button* { return dynamic_cast<GlobalSettingsComponent&> (page).buttonSetSave.get(); } },
    };

    // harness is declared before processor because processor is initialised from it. The
    // destructor dismisses menus and pumps so that no popup or pending message outlives the test.
    struct DialogLifetimeTest : testing::Test
    {
        ProcessorHarness harness;
        Processor& processor = harness.get();

        ~DialogLifetimeTest() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            pump();
        }
    };
}

TEST_F (DialogLifetimeTest, LaunchOpensAModalCentredDialogThatItsPageCloses)
{
    for (const auto& l : launchers)
    {
        SCOPED_TRACE (l.title);
        // A SafePointer becomes null when the window is deleted, which is how the tests see the
        // dialog close.
        WindowPtr window = l.launch (&processor);
        pump();

        ASSERT_NE (window.getComponent(), nullptr);
        EXPECT_EQ (window->getName(), l.title);
        EXPECT_TRUE (window->isCurrentlyModal());
        EXPECT_TRUE (window->isUsingNativeTitleBar());
        EXPECT_FALSE (window->isResizable());
        EXPECT_EQ (window->getBackgroundColour(), juce::Colour (0xff0e345a));
        ASSERT_NE (window->getContentComponent(), nullptr);
        EXPECT_EQ (window->getContentComponent()->getWidth(), l.width);
        EXPECT_EQ (window->getContentComponent()->getHeight(), l.height);
        EXPECT_EQ (window->getWidth(), l.width);
        EXPECT_EQ (window->getHeight(), l.height);

        // Only the horizontal centre is compared against the primary display's user area, with 1
        // px of slack for rounding.
        const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
        EXPECT_LE (std::abs (window->getBounds().getCentreX() - screen.getCentreX()), 1);

        click (*l.closeButton (*window->getContentComponent()));
        pump();
        EXPECT_EQ (window.getComponent(), nullptr);
    }

    // The global page's save button, clicked in the loop, has written the settings file by now.
    EXPECT_TRUE (Processor::getSettingsFile().existsAsFile());
}

TEST_F (DialogLifetimeTest, EscapeClosesWithoutWritingOrApplying)
{
    for (const auto& l : launchers)
    {
        SCOPED_TRACE (l.title);
        // Each page then gets one click that would change a setting. Escape must leave both values
        // as recorded here and must not create the settings file.
        processor.meterType = 2;
        const auto tooltips = processor.globalSettings->tooltips.get();

        WindowPtr window = l.launch (&processor);
        pump();
        ASSERT_NE (window.getComponent(), nullptr);

        if (auto* global = dynamic_cast<GlobalSettingsComponent*> (window->getContentComponent()))
            click (*global->toggleButtonTooltips);
        else if (auto* meter = dynamic_cast<MeterSettingsComponent*> (window->getContentComponent()))
            click (*meter->buttonsMeterType[5]);

        // Called through juce::Component, whose keyPressed is public. The return value shows the
        // window handled the key.
        EXPECT_TRUE (static_cast<juce::Component*> (window.getComponent())->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        pump();

        EXPECT_EQ (window.getComponent(), nullptr);
        EXPECT_FALSE (Processor::getSettingsFile().exists());
        EXPECT_EQ (processor.globalSettings->tooltips.get(), tooltips);
        EXPECT_EQ (processor.meterType.get(), 2);
    }
}

TEST_F (DialogLifetimeTest, AFailedSaveKeepsTheGlobalPageOpen)
{
    // A directory at the settings file's path makes the save fail. The hook records exactly one
    // report, the window stays modal, and the test deletes the window itself.
    Processor::getSettingsFile().createDirectory();   // nothing can be written there
    WindowPtr window = GlobalSettingsComponent::launch (&processor);
    pump();
    auto* page = dynamic_cast<GlobalSettingsComponent*> (window->getContentComponent());
    ASSERT_NE (page, nullptr);
    FailureLog failures;
    page->reportFailure = failures.hook();

    click (*page->buttonSetSave);
    pump();

    EXPECT_EQ (failures.messages.size(), 1u);
    ASSERT_NE (window.getComponent(), nullptr);
    EXPECT_TRUE (window->isCurrentlyModal());
    delete window.getComponent();
}

TEST_F (DialogLifetimeTest, OpenerDeletingTheDialogFirstLeavesNothingBehind)
{
    // Selecting meter type 0 and then deleting the window must leave 4, so the page applies
    // nothing unless it closes normally.
    processor.meterType = 4;

    for (const auto& l : launchers)
    {
        SCOPED_TRACE (l.title);
        WindowPtr window = l.launch (&processor);
        pump();

        if (auto* meter = dynamic_cast<MeterSettingsComponent*> (window->getContentComponent()))
            click (*meter->buttonsMeterType[0]);

        // As the plug-in window does when it closes with the dialog still open.
        delete window.getComponent();
        pump();

        EXPECT_EQ (processor.meterType.get(), 4);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    }
}

TEST_F (DialogLifetimeTest, PagesOutsideADialogIgnoreClose)
{
    // Outside a DialogWindow, the close button leaves the page in its parent, while the save
    // button still writes the settings file.
    MeterSettingsComponent meter (&processor);
    GlobalSettingsComponent global (&processor);
    juce::Component parent;
    parent.addAndMakeVisible (meter);

    click (*meter.buttonClose);
    click (*global.buttonSetSave);

    EXPECT_EQ (meter.getParentComponent(), &parent);
    EXPECT_TRUE (Processor::getSettingsFile().existsAsFile());
}

TEST_F (PresetBrowserTest, BrowserDeletedWithItsMenuOrChooserOpenHearsNothing)
{
    // Popups and choosers count as desktop components, so comparing against before shows when one
    // has opened or gone.
    const auto desktopWindows = [] { return juce::Desktop::getInstance().getNumComponents(); };
    const auto before = desktopWindows();
    processor.presetName = "kept";

    // The real menu, on the virtual display; it answers 0 when dismissed.
    const auto opened = [&] { return desktopWindows() > before; };
    const auto closed = [&] { return desktopWindows() == before; };

    click (*browser->nameButton);
    EXPECT_TRUE (ProcessorHarness::pumpUntil (opened));
    browser.reset();   // closes its menu too
    EXPECT_TRUE (ProcessorHarness::pumpUntil (closed));

    // The real chooser: it goes with the browser and never calls back.
    browser = std::make_unique<PresetBrowserComponent> (&processor);
    browser->stopTimer();
    // Drives the save-to-file menu choice directly to open the chooser. presetName staying "kept"
    // shows that no callback ran after the reset.
    browser->handleMenuResult (PresetBrowserComponent::saveToFileId);
    EXPECT_TRUE (ProcessorHarness::pumpUntil (opened));
    browser.reset();
    EXPECT_TRUE (ProcessorHarness::pumpUntil (closed));
    EXPECT_EQ (processor.presetName, "kept");
}

TEST_F (PresetBrowserTest, BrowserDeletedWithAReplaceQuestionOpenWritesNothing)
{
    const auto before = juce::Desktop::getInstance().getNumComponents();
    // The real question is used, so an AlertWindow appears on the desktop. Giving a .txt name for
    // the existing Song.xml still brings the question up, as the assertion below requires.
    browser->confirmReplace = DialogSupport::askToReplace;
    const auto existing = Processor::getUserPresetFolder().getChildFile ("Song.xml");
    writeFile (existing, "old");

    browser->handleSaveResult (existing.withFileExtension ("txt"));
    pump();

    juce::AlertWindow* question = nullptr;
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* a = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)))
            question = a;

    ASSERT_NE (question, nullptr);
    // The browser is deleted before the question is answered. Answering Replace afterwards must
    // leave the old file content and no extra desktop window.
    browser.reset();
    question->exitModalState (1);   // "Replace"
    pump();

    EXPECT_EQ (existing.loadFileAsString(), "old");
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), before);
}
