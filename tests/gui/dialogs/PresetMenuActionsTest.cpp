/*
 * Checks the preset menu and the actions it leads to, through handleMenuResult, handleSaveResult
 * and handleLoadResult. Covered are menu contents, loading list entries by id, copy and paste over
 * the recorded clipboard, saving with extension handling and the replace question, failed saves,
 * saving and resetting the default, and loads that find no preset. describe flattens a PopupMenu
 * into strings so a whole menu compares in one EXPECT_EQ. Snapshot captures what an action may
 * change, so "changes nothing" becomes a single equality check after setDistinctState.
 */
#include "tests/gui/dialogs/PresetBrowserTestSupport.h"

#include "processor/PresetDocument.h"

using namespace DialogTestSupport;
using Id = PresetBrowserComponent::MenuId;

namespace
{
    /** The items of a menu, one line each: "id text", "[text] {...}" for submenus, "-" and "#header"; "!" marks a greyed item. */
    juce::StringArray describe (const juce::PopupMenu& menu)
    {
        juce::StringArray lines;

        // Submenus recurse, so each top-level item becomes exactly one line; for example an empty
        // greyed submenu named USER gives "![USER] {}".
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            // The greyed mark comes first, whatever kind of item follows.
            juce::String line = item.isEnabled ? "" : "!";

            if (item.isSeparator)
                line << "-";
            else if (item.isSectionHeader)
                line << "#" << item.text;
            else if (item.subMenu != nullptr)
                line << "[" << item.text << "] {" << describe (*item.subMenu).joinIntoString (", ") << "}";
            else
                line << item.itemID << " " << item.text;

            lines.add (line);
        }

        return lines;
    }

    /** What an action may change. */
    struct Snapshot
    {
        juce::String name;
        int lastNumber, skin, meterType;
        float trimL, riseVU;
        juce::String label;

        bool operator== (const Snapshot& o) const
        {
            return name == o.name && lastNumber == o.lastNumber && skin == o.skin && meterType == o.meterType
                && trimL == o.trimL && riseVU == o.riseVU && label == o.label;
        }
    };

    Snapshot snapshotOf (Processor& p)
    {
        // RiseVU is read through setting(); the other fields come straight from the processor.
        return { p.presetName, p.lastPresetNumber, p.skin.get(), p.meterType.get(), p.trimL->get(),
                 setting (p, MeterSettingIndex::RiseVU), p.instanceLabel };
    }

    // Gives every Snapshot field a set value, so a reset or load that touches any of them shows up
    // as a difference.
    void setDistinctState (Processor& p)
    {
        p.presetName = "Mine";
        p.lastPresetNumber = 3;
        p.skin = 6;
        p.meterType = 2;
        p.instanceLabel = "Bass DI";
        // The trim parameter takes a normalised value, so -3.5 is converted first and the host is
        // notified.
        p.trimL->setValueNotifyingHost (p.trimL->convertTo0to1 (-3.5f));
        setSetting (p, MeterSettingIndex::RiseVU, 450.0f);
    }
}

TEST_F (PresetBrowserTest, MenuListsActionsFactoryCategoriesAndUserFiles)
{
    const auto factoryPart = [this] (juce::StringArray userLine)
    {
        juce::StringArray metering, mixing;

        // The first 17 entries are the factory list: ids 1 to 10 go under Metering and 11 to 17
        // under Mixing, each id being the entry's index plus one.
        for (int i = 0; i < 17; ++i)
            (i < 10 ? metering : mixing).add (juce::String (i + 1) + " " + entryName (i));

        // Action ids are negative and skip -12 and -17, which the id test uses as ids that do
        // nothing.
        juce::StringArray lines { "[load] {-10 from file..., -11 reset to default}",
                                  "[save] {-13 save to file, -14 save as default}",
                                  "-", "-15 copy to clipboard", "-16 paste from clipboard", "-", "#Presets",
                                  "[Metering] {" + metering.joinIntoString (", ") + "}",
                                  "[Mixing] {" + mixing.joinIntoString (", ") + "}" };
        lines.addArray (userLine);
        return lines;
    };

    browser->updatePresetMenu();
    // With no user files, the USER submenu is present but greyed and empty.
    EXPECT_EQ (describe (browser->presetMenu), factoryPart ({ "![USER] {}" }));
    EXPECT_FALSE (Processor::getUserPresetFolder().exists());   // looking never creates it

    addUserPreset ("Bass");
    addUserPreset ("Vocals");
    browser->updatePresetMenu();

    ASSERT_EQ (processor.userPresetNames.size(), 2);
    // User files continue the numbering after the factory list, as 18 and 19, in the order of
    // processor.userPresetNames.
    const auto user = "[USER] {18 " + processor.userPresetNames[0] + ", 19 " + processor.userPresetNames[1] + "}";
    EXPECT_EQ (describe (browser->presetMenu), factoryPart ({ user }));
}

TEST_F (PresetBrowserTest, ListEntriesLoadByIdAndOtherIdsDoNothing)
{
    addUserPreset ("Bass", 5);
    browser->updatePresetMenu();
    const int n = processor.presetTexts.size();
    // That is 17 factory entries plus the one user file.
    ASSERT_EQ (n, 18);

    // These are the first Metering entry, the first Mixing entry and the user entry; each id loads
    // index id - 1, and the name button follows.
    for (const int id : { 1, 11, n })
    {
        SCOPED_TRACE (id);
        browser->handleMenuResult (id);
        EXPECT_EQ (processor.lastPresetNumber, id - 1);
        EXPECT_EQ (processor.presetName, entryName (id - 1));
        EXPECT_EQ (browser->nameButton->getButtonText(), processor.presetName);
    }

    // The last load was the user file written with skin 5, so its skin now applies.
    EXPECT_EQ (processor.skin.get(), 5);

    setDistinctState (processor);
    const auto before = snapshotOf (processor);

    // These ids are absent from the menu: zero, unused negative ids, one past the list, a large id
    // and the smallest int. Each must leave the snapshot unchanged.
    for (const int id : { 0, -12, -17, -9, n + 1, 1000, std::numeric_limits<int>::min() })
    {
        SCOPED_TRACE (id);
        browser->handleMenuResult (id);
        EXPECT_TRUE (snapshotOf (processor) == before);
    }

    // None of these ids opened a chooser or wrote the clipboard.
    EXPECT_TRUE (fileRequests.empty());
    EXPECT_TRUE (clipboard.isEmpty());
}

TEST_F (PresetBrowserTest, CopyThenPasteRestoresTheStateAndHostilePastesChangeNothing)
{
    setDistinctState (processor);
    const auto copied = snapshotOf (processor);

    browser->handleMenuResult (Id::copyId);
    // The copy is an XML document that starts with its declaration and a CRLF line end, and
    // copying changes nothing in the processor.
    EXPECT_TRUE (clipboard.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << clipboard;
    EXPECT_TRUE (snapshotOf (processor) == copied);

    // Reset must change the state, or the paste below would prove nothing.
    browser->handleMenuResult (Id::resetToDefaultId);
    ASSERT_FALSE (snapshotOf (processor) == copied);

    // A list position unlike the copied one, to show that pasting leaves it alone.
    processor.lastPresetNumber = 7;
    browser->handleMenuResult (Id::pasteId);
    auto expected = copied;
    expected.lastNumber = 7;   // pasting is no choice from the list
    EXPECT_TRUE (snapshotOf (processor) == expected);
    EXPECT_EQ (browser->nameButton->getButtonText(), "Mine");

    juce::MemoryBlock binary;
    // 4096 copies of a five-byte chunk make 20480 bytes of binary.
    for (int i = 0; i < 4096; ++i)
        binary.append ("\x00\xff\xfe<\x01", 5);

    // Each hostile paste must leave state and name as they were after the good paste. This
    // includes a 9 << 20 character label inside a preset whose root element matches.
    const std::pair<const char*, juce::String> hostile[] =
    {
        { "empty", {} },
        { "not XML", "preset please" },
        { "foreign root", "<SomethingElse presetname=\"X\" Skin=\"1\" MeterType=\"4\"/>" },
        { "nine megabytes", "<MorvandelDAXOvelmar presetname=\"Huge\" Skin=\"1\" InstanceLabel=\""
                            + juce::String::repeatedString ("x", 9 << 20) + "\"/>" },
        { "binary", juce::String::createStringFromData (binary.getData(), (int) binary.getSize()) },
    };

    for (const auto& [name, text] : hostile)
    {
        SCOPED_TRACE (name);
        clipboard = text;
        browser->handleMenuResult (Id::pasteId);
        EXPECT_TRUE (snapshotOf (processor) == expected);
        EXPECT_EQ (browser->nameButton->getButtonText(), "Mine");
    }
}

TEST_F (PresetBrowserTest, SaveToFileNamesAsChosenAndNeverReplacesAFileUnasked)
{
    const auto folder = Processor::getUserPresetFolder();

    struct Case
    {
        const char* name;
        const char* chosen;          // in the preset folder; nullptr: cancelled
        const char* existing;        // a file already there, or nullptr
        bool answer;                 // to the replace question
        const char* written;         // the file that must now hold the preset, or nullptr
        bool asked;
        const char* presetName;      // afterwards
    };

    // The part after the last dot is replaced by .xml, so "Live 2.0" writes "Live 2.xml" named
    // "Live 2", and "Bass.XML" writes "Bass.xml". The replace question comes only when the
    // rewritten name hits an existing file other than the one picked, so picking "Keys.xml" itself
    // is not asked. Declining or cancelling writes nothing and keeps the name "before".
    const Case cases[] =
    {
        { "version-like name",           "Live 2.0", nullptr, true,  "Live 2.xml", false, "Live 2" },
        { "other extension",             "foo.txt",  nullptr, true,  "foo.xml",    false, "foo" },
        { "other extension over a file", "foo.txt",  "foo.xml", true, "foo.xml",   true,  "foo" },
        { "replace declined",            "foo.txt",  "foo.xml", false, nullptr,    true,  "before" },
        { "upper-case extension",        "Bass.XML", nullptr, true,  "Bass.xml",   false, "Bass" },
        { "no extension",                "Drums",    nullptr, true,  "Drums.xml",  false, "Drums" },
        { "chosen file itself",          "Keys.xml", "Keys.xml", true, "Keys.xml", false, "Keys" },
        { "cancelled",                   nullptr,    nullptr, true,  nullptr,      false, "before" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The folder is emptied for every case, so file counts and replace questions refer to that
        // case alone.
        folder.deleteRecursively();
        folder.createDirectory();
        replaceQuestions.clear();
        replaceAnswer = c.answer;
        processor.presetName = "before";
        processor.lastPresetNumber = 2;
        // A poll brings the name button to "before", so the name check afterwards means something.
        browser->timerCallback();

        if (c.existing != nullptr)
            writeFile (folder.getChildFile (c.existing), "old");

        browser->handleSaveResult (c.chosen != nullptr ? folder.getChildFile (c.chosen) : juce::File());

        EXPECT_EQ (replaceQuestions.size(), c.asked ? 1u : 0u);
        EXPECT_EQ (processor.presetName, c.presetName);
        EXPECT_EQ (browser->nameButton->getButtonText(), c.presetName);

        if (c.existing != nullptr && c.written == nullptr)
        {
            // A declined replace keeps the old file's content.
            EXPECT_EQ (folder.getChildFile (c.existing).loadFileAsString(), "old");
        }

        if (c.written == nullptr)
        {
            EXPECT_EQ (processor.lastPresetNumber, 2);
            // When nothing is written, the list position stays at 2 and only the pre-existing
            // file, if any, remains.
            EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), c.existing != nullptr ? 1 : 0);
            continue;
        }

        const auto file = folder.getChildFile (c.written);
        const auto xml = juce::parseXML (file.loadFileAsString());
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getStringAttribute ("presetname"), c.presetName);
        // The written file must have neither the group nor the other write bit set.
        EXPECT_EQ (modeOf (file) & 0022, 0u);

        // The list is scanned again and points at the new entry.
        ASSERT_TRUE (juce::isPositiveAndBelow (processor.lastPresetNumber, processor.presetTexts.size()));
        EXPECT_EQ (entryName (processor.lastPresetNumber), c.presetName);
        // At least 17, so the index lies past the factory entries.
        EXPECT_GE (processor.lastPresetNumber, 17);
    }

    // No case reports a failure, the declined and cancelled ones included.
    EXPECT_TRUE (failures.messages.empty());
}

TEST_F (PresetBrowserTest, AFailedSaveIsReportedAndChangesNothing)
{
    const auto folder = Processor::getUserPresetFolder();
    folder.getChildFile ("Taken.xml").createDirectory();            // a folder where the file would go
    const auto outside = harness.home.home().getChildFile ("outside.xml");
    writeFile (outside, "precious");
    // A link in the preset folder points at a file outside it. A save through the link must fail
    // and leave both the outside file and the link as they were.
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile ("Link.xml"), true));

    for (const auto* chosen : { "Taken.xml", "Link.xml" })
    {
        SCOPED_TRACE (chosen);
        failures.messages.clear();
        processor.presetName = "before";
        processor.lastPresetNumber = 4;

        browser->handleSaveResult (folder.getChildFile (chosen));

        // Each failed save reports exactly one message and keeps both the name and the list
        // position.
        EXPECT_EQ (failures.messages.size(), 1u);
        EXPECT_EQ (processor.presetName, "before");
        EXPECT_EQ (processor.lastPresetNumber, 4);
    }

    EXPECT_EQ (outside.loadFileAsString(), "precious");
    EXPECT_TRUE (folder.getChildFile ("Link.xml").isSymbolicLink());
}

TEST_F (PresetBrowserTest, AUserPresetNamedLikeAFactoryOneIsTheOneChosen)
{
    const auto factoryName = entryName (0);
    browser->handleSaveResult (Processor::getUserPresetFolder().getChildFile (factoryName + ".xml"));

    ASSERT_EQ (processor.presetTexts.size(), 18);
    // Index 17 is the user file, not factory entry 0 with the same name.
    EXPECT_EQ (processor.lastPresetNumber, 17);
    // The user submenu holds only this entry, with id 18.
    EXPECT_EQ (describe (browser->userMenu), juce::StringArray ("18 " + factoryName));

    // Stepping goes on from the user entry: there is nothing after it.
    click (*browser->nextButton);
    EXPECT_EQ (processor.lastPresetNumber, 17);
}

TEST_F (PresetBrowserTest, SaveAsDefaultWritesTheDefaultOrSaysItCouldNot)
{
    setDistinctState (processor);
    const auto state = snapshotOf (processor);

    browser->handleMenuResult (Id::saveAsDefaultId);

    EXPECT_TRUE (failures.messages.empty());
    EXPECT_EQ (processor.presetName, "DEFAULT");
    EXPECT_EQ (browser->nameButton->getButtonText(), "DEFAULT");
    const auto written = juce::parseXML (Processor::getDefaultFile().loadFileAsString());
    ASSERT_NE (written, nullptr);
    // Skin 6 comes from setDistinctState.
    EXPECT_EQ (written->getStringAttribute ("Skin"), "6");
    auto expected = state;
    expected.name = "DEFAULT";
    // Only the name changes, to "DEFAULT".
    EXPECT_TRUE (snapshotOf (processor) == expected);

    // A default file that cannot be written leaves name, state and defaults as they were.
    Processor::getDefaultFile().deleteFile();
    // A directory where the default file goes makes the write fail.
    Processor::getDefaultFile().createDirectory();
    processor.presetName = "Mine";
    processor.skin = 2;
    processor.instanceLabel = "changed";
    // Kept to show that a failed save also leaves the in-memory defaults unchanged.
    const auto defaults = processor.defaultStateXml.toString();

    browser->handleMenuResult (Id::saveAsDefaultId);

    EXPECT_EQ (failures.messages.size(), 1u);
    EXPECT_EQ (processor.presetName, "Mine");
    EXPECT_EQ (processor.skin.get(), 2);
    EXPECT_EQ (processor.instanceLabel, "changed");
    EXPECT_EQ (processor.defaultStateXml.toString(), defaults);
}

TEST_F (PresetBrowserTest, ResetToDefaultLoadsTheDefaultsAndForgetsTheListPosition)
{
    writeFile (Processor::getDefaultFile(), "<MorvandelDAXOvelmar presetname=\"DEFAULT\" Skin=\"7\" RiseVU=\"600\"/>");
    setDistinctState (processor);

    browser->handleMenuResult (Id::resetToDefaultId);

    // Reset forgets the list position by setting it to -1, and applies the file's skin and rise
    // time.
    EXPECT_EQ (processor.lastPresetNumber, -1);
    EXPECT_EQ (processor.skin.get(), 7);
    EXPECT_FLOAT_EQ (setting (processor, MeterSettingIndex::RiseVU), 600.0f);
    EXPECT_EQ (browser->nameButton->getButtonText(), "DEFAULT");

    click (*browser->nextButton);
    // From -1, next loads entry 0, as in the arrow table.
    EXPECT_EQ (processor.lastPresetNumber, 0);
}

TEST_F (PresetBrowserTest, FileActionsAskForTheRightFilesAndFinishThroughTheirHandlers)
{
    const auto folder = Processor::getUserPresetFolder();
    folder.createDirectory();
    // The preset folder is made read-only before the save is requested.
    ASSERT_EQ (::chmod (folder.getFullPathName().toRawUTF8(), 0555), 0);

    browser->handleMenuResult (Id::saveToFileId);

    ASSERT_EQ (fileRequests.size(), 1u);
    EXPECT_EQ (fileRequests[0].title, "Save Preset:");
    EXPECT_EQ (fileRequests[0].start, folder);
    EXPECT_EQ (fileRequests[0].patterns, "*.xml");
    // Save asks for files only, warns about overwriting and keeps the typed name when the root
    // changes.
    EXPECT_EQ (fileRequests[0].flags, juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                          | juce::FileBrowserComponent::warnAboutOverwriting
                                          | juce::FileBrowserComponent::doNotClearFileNameOnRootChange);
    EXPECT_EQ (modeOf (folder), 0755u);   // writable again, for its owner only

    // Runs the stored completion as if the user had picked this file; the preset is written there
    // and named after it.
    pendingChoice (folder.getChildFile ("Chosen.xml"));
    EXPECT_EQ (processor.presetName, "Chosen");
    EXPECT_TRUE (folder.getChildFile ("Chosen.xml").existsAsFile());

    // The load chooser starts at home; the chosen file is loaded as it is.
    writeFile (harness.home.home().getChildFile ("Bass.XML"), "<MorvandelDAXOvelmar presetname=\"Upper\" Skin=\"3\"/>");
    // The two names differ only by case, and the load must read exactly the chosen upper-case
    // file, whose preset name is "Upper" and skin 3.
    writeFile (harness.home.home().getChildFile ("Bass.xml"), "<MorvandelDAXOvelmar presetname=\"Lower\" Skin=\"4\"/>");
    processor.lastPresetNumber = 5;

    browser->handleMenuResult (Id::loadFromFileId);

    ASSERT_EQ (fileRequests.size(), 2u);
    EXPECT_EQ (fileRequests[1].title, "Load Preset:");
    EXPECT_EQ (fileRequests[1].start, harness.home.home());
    EXPECT_EQ (fileRequests[1].flags, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles);

    pendingChoice (harness.home.home().getChildFile ("Bass.XML"));
    EXPECT_EQ (processor.presetName, "Upper");
    EXPECT_EQ (processor.skin.get(), 3);
    EXPECT_EQ (browser->nameButton->getButtonText(), "Upper");
    // Loading from a file keeps the list position.
    EXPECT_EQ (processor.lastPresetNumber, 5);
}

TEST_F (PresetBrowserTest, LoadsThatFindNoPresetChangeNothing)
{
    setDistinctState (processor);
    const auto before = snapshotOf (processor);
    const auto home = harness.home.home();
    writeFile (home.getChildFile ("notes.xml"), "shopping list");
    writeFile (home.getChildFile ("other.xml"), "<Other presetname=\"Other\" Skin=\"1\"/>");
    home.getChildFile ("folder.xml").createDirectory();

    // No file, a nonexistent file, a file that is not XML, XML with a foreign root, and a folder;
    // each must leave the snapshot unchanged.
    for (const auto& file : { juce::File(), home.getChildFile ("missing.xml"), home.getChildFile ("notes.xml"),
                              home.getChildFile ("other.xml"), home.getChildFile ("folder.xml") })
    {
        SCOPED_TRACE (file.getFileName());
        browser->handleLoadResult (file);
        EXPECT_TRUE (snapshotOf (processor) == before);
    }
}
