/*
 * Checks the global settings page against the settings file in the harness's home and against
 * other instances. The first test writes, omits, protects or links the file for each case and
 * opens a page. It compares what the controls show, clicks save, and then checks the attributes
 * written, their order, the line endings and the permission bits. The second test shows that edits
 * stay in the page until save and then reach a second Processor. The third probes painted pixels.
 * Each page comes from openPage, which wires failures into a FailureLog and pumps messages.
 */
#include "tests/gui/dialogs/DialogTestSupport.h"

#include "gui/dialogs/GlobalSettingsComponent.h"

using namespace DialogTestSupport;

namespace
{
    // What "save" writes when no file was there and nothing was touched.
    const char* const defaultSettingsText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<MorvandelDAXOvelmarSettings setKnobMode=\"0\" setKnobSensitivity=\"1.0\" needleRefreshRate=\"1\"\r\n"
        "                             disableParamsIfHiddenOnGUI=\"0\" setTooltips=\"0\" instanceLabelUsesStandardFont=\"0\"\r\n"
        "                             useOpenGL=\"0\"/>\r\n";

    // expectedContent pairs these names with its values by index, so this order is the attribute
    // order a save must write.
    const char* const attributeOrder[] = { "setKnobMode", "setKnobSensitivity", "needleRefreshRate",
                                           "disableParamsIfHiddenOnGUI", "setTooltips",
                                           "instanceLabelUsesStandardFont", "useOpenGL" };

    /** The controls of the options half, as the user sees them. */
    struct Shown
    {
        // The combo boxes are compared by the text they show, not by index, so the labels
        // themselves are checked.
        juce::String knobMode;
        double sensitivity;
        juce::String refreshRate;
        bool disable, tooltips, standardFont, openGL;
    };

    Shown shownBy (const GlobalSettingsComponent& page)
    {
        return { page.comboboxKnobMode->getText(), page.sliderSetKnobSensitivity->getValue(),
                 page.comboboxNeedleRefreshRate->getText(), page.toggleButtonDisableParams->getToggleState(),
                 page.toggleButtonTooltips->getToggleState(), page.toggleButtonInstanceLabelUsesStandardFont->getToggleState(),
                 page.toggleButtonUseOpenGL->getToggleState() };
    }

    /** The attribute values of a settings file, in file order, with the root's name first. */
    juce::StringArray contentOf (const juce::String& text)
    {
        // Text that does not parse gives an empty array. Otherwise the root's name comes first,
        // then each name=value in file order, so a comparison catches wrong order, names and value
        // spellings such as "1" versus "1.0".
        juce::StringArray result;

        if (auto xml = juce::parseXML (text))
        {
            result.add (xml->getTagName());

            for (int i = 0; i < xml->getNumAttributes(); ++i)
                result.add (xml->getAttributeName (i) + "=" + xml->getAttributeValue (i));
        }

        return result;
    }

    juce::StringArray expectedContent (const char* knob, const char* sensitivity, const char* rate, const char* switches)
    {
        // switches needs at least four characters, one per switch in attributeOrder's last four:
        // "0100" turns only setTooltips on.
        juce::StringArray values { knob, sensitivity, rate,
                                   juce::String::charToString (switches[0]), juce::String::charToString (switches[1]),
                                   juce::String::charToString (switches[2]), juce::String::charToString (switches[3]) };
        juce::StringArray result { "MorvandelDAXOvelmarSettings" };

        for (int i = 0; i < 7; ++i)
            result.add (juce::String (attributeOrder[i]) + "=" + values[i]);

        return result;
    }

    struct GlobalSettingsPageTest : testing::Test
    {
        ProcessorHarness harness;
        Processor& processor = harness.get();
        // file is initialised after harness, so the settings path is read once the harness exists.
        juce::File file = Processor::getSettingsFile();
        FailureLog failures;

        std::unique_ptr<GlobalSettingsComponent> openPage()
        {
            auto page = std::make_unique<GlobalSettingsComponent> (&processor);
            page->reportFailure = failures.hook();
            pump();   // the boxes and the slider report their first values asynchronously
            return page;
        }
    };
}

TEST_F (GlobalSettingsPageTest, FileShowsInTheControlsAndSaveWritesThemBack)
{
    struct Case
    {
        const char* name;
        const char* text;          // nullptr: no file
        unsigned mode;             // permission bits of the file; 0 leaves the default
        bool link;                 // settings.xml is a link to the text
        Shown shown;
        const char* knob; const char* sensitivity; const char* rate; const char* switches;   // written; knob nullptr: not written
    };

    // The cases run in order on the same harness and processor. The settings folder is removed
    // before each case, but nothing else is reset, so a case may see state left by the cases
    // before it. A sensitivity written as a float shows its double widening, so 1.8f saves as
    // "1.799999952316284".
    const Case cases[] =
    {
        { "no file", nullptr, 0, false,
          { "vertical", 1.0, "fast", false, false, false, false }, "0", "1.0", "1", "0000" },
        { "sensitivity above its range",
          "<MorvandelDAXOvelmarSettings setKnobMode=\"1\" setKnobSensitivity=\"2.5\" needleRefreshRate=\"3\"/>", 0, false,
          { "horizontal", (double) 1.8f, "slow", false, false, false, false }, "1", "1.799999952316284", "3", "0000" },
        { "switches spelled on, keys missing",
          "<MorvandelDAXOvelmarSettings setKnobSensitivity=\"1.25\" setTooltips=\"true\" useOpenGL=\" 1\""
          " disableParamsIfHiddenOnGUI=\"yes\" instanceLabelUsesStandardFont=\"Y\"/>", 0, false,
          { "vertical", 1.25, "lightning", true, true, true, true }, "0", "1.25", "0", "1111" },
        { "switches spelled off, sensitivity missing",
          "<MorvandelDAXOvelmarSettings setKnobMode=\"2\" needleRefreshRate=\"2\" setTooltips=\"on\" useOpenGL=\"2\""
          " disableParamsIfHiddenOnGUI=\"\" instanceLabelUsesStandardFont=\"false\"/>", 0, false,
          { "vert. & hor.", (double) 0.3f, "normal", false, false, false, false }, "2", "0.300000011920929", "2", "0000" },
        { "indices out of range keep options in use",
          "<MorvandelDAXOvelmarSettings setKnobMode=\"5\" setKnobSensitivity=\"0.1\" needleRefreshRate=\"-3\"/>", 0, false,
          { "vert. & hor.", (double) 0.3f, "lightning", false, false, false, false }, "2", "0.300000011920929", "0", "0000" },
        { "foreign root",
          "<Whatever setKnobMode=\"1\" setKnobSensitivity=\"1.5\" needleRefreshRate=\"2\" setTooltips=\"1\"/>", 0, false,
          { "horizontal", 1.5, "normal", false, true, false, false }, "1", "1.5", "2", "0100" },
        { "read-only file",
          "<MorvandelDAXOvelmarSettings setKnobMode=\"1\" setKnobSensitivity=\"1.0\" needleRefreshRate=\"1\"/>", 0444, false,
          { "horizontal", 1.0, "fast", false, false, false, false }, "1", "1.0", "1", "0000" },
        { "a link is read but never written through",
          "<MorvandelDAXOvelmarSettings setKnobMode=\"1\" setKnobSensitivity=\"1.0\" needleRefreshRate=\"1\"/>", 0, true,
          { "horizontal", 1.0, "fast", false, false, false, false }, nullptr, nullptr, nullptr, nullptr },
    };

    // elsewhere lies outside the settings folder, so removing that folder leaves it alone, and it
    // is deleted on its own line.
    const auto elsewhere = harness.home.home().getChildFile ("elsewhere.xml");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Removing the whole folder clears the file and any link left at its path by an earlier
        // case.
        file.getParentDirectory().deleteRecursively();
        elsewhere.deleteFile();
        failures.messages.clear();

        if (c.text != nullptr)
        {
            writeFile (c.link ? elsewhere : file, c.text);

            if (c.link)
            {
                file.getParentDirectory().createDirectory();
                // Creates a link at the settings path that points to elsewhere, overwriting
                // whatever is there.
                ASSERT_TRUE (elsewhere.createSymbolicLink (file, true));
            }

            if (c.mode != 0)
            {
                // Only cases with a mode change the bits. The link case has 0, so chmod never runs
                // on a link.
                ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), c.mode), 0);
            }
        }

        auto page = openPage();
        const auto shown = shownBy (*page);
        EXPECT_EQ (shown.knobMode, c.shown.knobMode);
        EXPECT_EQ (shown.sensitivity, c.shown.sensitivity);
        EXPECT_EQ (shown.refreshRate, c.shown.refreshRate);
        EXPECT_EQ (shown.disable, c.shown.disable);
        EXPECT_EQ (shown.tooltips, c.shown.tooltips);
        EXPECT_EQ (shown.standardFont, c.shown.standardFont);
        EXPECT_EQ (shown.openGL, c.shown.openGL);

        click (*page->buttonSetSave);

        if (c.knob == nullptr)
        {
            // For the link case, save reports exactly one failure, the settings path is still a
            // link, and the text it points to is unchanged.
            EXPECT_EQ (failures.messages.size(), 1u);
            EXPECT_TRUE (file.isSymbolicLink());
            EXPECT_EQ (elsewhere.loadFileAsString(), c.text);
            continue;
        }

        EXPECT_TRUE (failures.messages.empty());
        const auto written = file.loadFileAsString();
        EXPECT_EQ (contentOf (written), expectedContent (c.knob, c.sensitivity, c.rate, c.switches)) << written;
        EXPECT_TRUE (written.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << written;
        // Removing every "\r\n" must leave no bare "\n", so every line ends with CRLF.
        EXPECT_FALSE (written.replace ("\r\n", "").containsChar ('\n')) << written;
        // Owner write on and group and other write off after every save. This includes the case
        // that began at 0444.
        EXPECT_EQ (modeOf (file) & 0222, 0200u);

        if (c.text == nullptr)
        {
            // Only the no-file case is compared byte for byte with defaultSettingsText.
            EXPECT_EQ (written, defaultSettingsText);
        }

        // What was written opens again as it was saved.
        EXPECT_EQ (shownBy (*openPage()).knobMode, shown.knobMode);
    }
}

TEST_F (GlobalSettingsPageTest, SaveTakesTheControlsNotTheSharedObjectAndReachesEveryInstance)
{
    // second shares the process and home with the harness's processor, so it stands in for another
    // open instance.
    Processor second;   // another instance in the same process and home
    auto page = openPage();

    // Synchronous notification updates the page's fields at once, with no pump needed.
    page->comboboxKnobMode->setSelectedItemIndex (1, juce::sendNotificationSync);
    page->comboboxNeedleRefreshRate->setSelectedItemIndex (3, juce::sendNotificationSync);
    page->sliderSetKnobSensitivity->setValue (0.75, juce::sendNotificationSync);
    click (*page->toggleButtonTooltips);

    EXPECT_EQ (page->knobMode, 1);
    EXPECT_EQ (page->needleRefreshRate, 3);
    EXPECT_FLOAT_EQ (page->knobSensitivity, 0.75f);
    EXPECT_TRUE (page->tooltips);
    // Nothing is applied before "save".
    EXPECT_FALSE (second.globalSettings->tooltips.get());
    EXPECT_FALSE (file.exists());

    click (*page->buttonSetSave);

    // After save, the second instance holds every value that was edited in the page.
    EXPECT_EQ (second.globalSettings->knobMode.get(), 1);
    EXPECT_EQ (second.globalSettings->needleRefreshRate.get(), 3);
    EXPECT_FLOAT_EQ (second.globalSettings->knobSensitivity.get(), 0.75f);
    EXPECT_TRUE (second.globalSettings->tooltips.get());
}

TEST_F (GlobalSettingsPageTest, PaintsDividersTitleBarAndSeparators)
{
    auto page = openPage();
    const auto image = page->createComponentSnapshot (page->getLocalBounds(), true, 1.0f);

    // The snapshot is taken at scale 1, so x and y are page pixels. The black pixels at x 193 and
    // 196 bound the divider to two columns, and the black pixel at y 91 makes the separator at y
    // 90 one row tall.
    struct Probe { int x, y; juce::uint32 argb; };
    const Probe probes[] =
    {
        { 194, 300, 0xffcfcfcf }, { 195, 589, 0xffcfcfcf }, { 193, 300, 0xff000000 }, { 196, 300, 0xff000000 },
        { 194, 10, 0xff2e2e2e }, { 195, 27, 0xff2e2e2e }, { 499, 2, 0xffcfcfcf },     // title bar up to the edge
        { 300, 90, 0xffe6e6e6 }, { 300, 340, 0xffe6e6e6 }, { 300, 91, 0xff000000 },
    };

    for (const auto& p : probes)
        EXPECT_EQ (image.getPixelAt (p.x, p.y).getARGB(), p.argb) << p.x << "," << p.y;
}
