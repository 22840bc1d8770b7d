/*
 * Drives a Processor's preset handling on real files: each test creates a TempHome, under which
 * the data folder, default file and user preset folder then lie, writes files there, and only then
 * constructs the Processor. The tests show that construction lists the user preset folder's files
 * after the factory presets and overlays default.xml onto the built-in defaults, so the files must
 * exist before the Processor does. Further tests cover rebuilding the list, clamping and snapping
 * hand-edited defaults, saving a new default, a save that cannot write, and which names a user
 * preset may take.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"
#include "tests/processor/StateTestSupport.h"
#include "tests/support/TempHome.h"

namespace
{
    // A minimal preset of the current edition; the scan test also compares it character for
    // character with the text the list keeps.
    const char* const validPreset = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MorvandelDAXOvelmar presetname=\"x\" Skin=\"2\"/>\n";

    // lstat reports the entry itself, so for a link its own bits rather than its target's; a
    // failed lstat leaves the zero-initialised struct and gives 0.
    mode_t modeOf (const juce::File& f)
    {
        struct stat info {};
        ::lstat (f.getFullPathName().toRawUTF8(), &info);
        return info.st_mode & 07777;
    }

    // Writes default.xml into the data folder, creating the folder first so the write can succeed.
    void writeDefaultFile (const TempHome& home, const juce::String& text)
    {
        ASSERT_TRUE (home.dataFolder().createDirectory());
        ASSERT_TRUE (home.dataFolder().getChildFile ("default.xml").replaceWithText (text));
    }

    // Sorts case-sensitively so two lists can be compared whatever order the scan produced.
    juce::StringArray sorted (juce::StringArray a)
    {
        a.sort (false);
        return a;
    }
}

//==============================================================================
TEST (ProcessorPresets, DataFolderFollowsHome)
{
    TempHome home;
    // Every path follows the home that TempHome sets, so these tests' files land in the temporary
    // home.
    EXPECT_EQ (Processor::getDataFolder(), home.dataFolder());
    EXPECT_EQ (Processor::getDefaultFile(), home.dataFolder().getChildFile ("default.xml"));
    EXPECT_EQ (Processor::getUserPresetFolder(), home.dataFolder().getChildFile ("UserPresets"));
}

TEST (ProcessorPresets, WithoutAPresetFolderOnlyTheFactoryPresetsAreListed)
{
    TempHome home;
    Processor processor;
    EXPECT_EQ (processor.numPresets, numFactoryPresets);
    EXPECT_TRUE (processor.userPresetNames.isEmpty());
    EXPECT_TRUE (processor.userPresetTexts.isEmpty());
    // Constructing the Processor does not create the preset folder.
    EXPECT_FALSE (Processor::getUserPresetFolder().exists());
}

TEST (ProcessorPresets, ScanListsOnlyReadablePresetFilesOfTheCurrentEdition)
{
    TempHome home;
    // The subfolder is made first so 'sub/inner.xml' can be written inside it; 'outside.xml' lies
    // outside the folder and is the target of the link that is listed.
    const auto folder = home.dataFolder().getChildFile ("UserPresets");
    ASSERT_TRUE (folder.getChildFile ("sub").createDirectory());
    const auto outside = home.home().getChildFile ("outside.xml");
    ASSERT_TRUE (outside.replaceWithText (validPreset));

    enum class Kind { text, directory, fifo, link };
    struct Entry { const char* name; Kind kind; juce::String content; bool listed; };
    // An entry is expected in the list when its name ends in .xml in any letter case, it is a
    // plain file or a link to one, and its text has the current tag in any letter case; an
    // older-edition or foreign tag, a hidden name, a file in a subfolder, cut or empty text, text
    // over maxDocumentBytes, a directory, a pipe and a dangling link are all left out.
    const Entry entries[] =
    {
        { "b.xml",          Kind::text,   validPreset, true },
        { "a.XML",          Kind::text,   validPreset, true },
        { "My.Preset.xml",  Kind::text,   validPreset, true },
        { "lower.xml",      Kind::text,   "<morvandeldaxovelmar Skin=\"1\"/>", true },
        { "linked.xml",     Kind::link,   outside.getFullPathName(), true },
        { "c.txt",          Kind::text,   validPreset, false },
        { "older.xml",      Kind::text,   "<MorvandelDAXO Skin=\"1\"/>", false },
        { "foreign.xml",    Kind::text,   "<Something Skin=\"1\"/>", false },
        { ".hidden.xml",    Kind::text,   validPreset, false },
        { "sub/inner.xml",  Kind::text,   validPreset, false },
        { "garbage.xml",    Kind::text,   "<MorvandelDAXOvelmar Skin=", false },
        { "empty.xml",      Kind::text,   "", false },
        { "huge.xml",       Kind::text,   "<MorvandelDAXOvelmar InstanceLabel=\"" + juce::String::repeatedString ("x", PresetDocument::maxDocumentBytes) + "\"/>", false },
        { "dir.xml",        Kind::directory, {}, false },
        { "pipe.xml",       Kind::fifo,   {}, false },
        { "dangling.xml",   Kind::link,   home.home().getChildFile ("missing.xml").getFullPathName(), false },
    };

    juce::StringArray expected;

    for (const auto& e : entries)
    {
        const auto file = folder.getChildFile (e.name);

        switch (e.kind)
        {
            // asUnicode false and no byte-order mark, with null lineEndings leaving line ends
            // untouched, so the file holds exactly the text given.
            case Kind::text:   ASSERT_TRUE (file.replaceWithText (e.content, false, false, nullptr)); break;
            case Kind::directory: ASSERT_TRUE (file.createDirectory()); break;
            case Kind::fifo:   ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0); break;
            // For links, content holds the target's path.
            case Kind::link:   ASSERT_EQ (::symlink (e.content.toRawUTF8(), file.getFullPathName().toRawUTF8()), 0); break;
        }

        // The listed name drops only the last extension: 'My.Preset.xml' is expected as
        // 'My.Preset'.
        if (e.listed)
            expected.add (file.getFileNameWithoutExtension());
    }

    Processor processor;
    // Compared sorted since the order of the scan is not under test; the text list must run
    // parallel to the names.
    EXPECT_EQ (sorted (processor.userPresetNames), sorted (expected));
    ASSERT_EQ (processor.userPresetTexts.size(), processor.userPresetNames.size());
    EXPECT_EQ (processor.numPresets, numFactoryPresets + expected.size());

    // The list keeps each file's text as read, next to its name.
    for (int j = 0; j < processor.userPresetNames.size(); ++j)
    {
        // User presets follow the factory presets in presetTexts, so user entry j sits at
        // numFactoryPresets + j.
        EXPECT_EQ (processor.presetTexts[numFactoryPresets + j], processor.userPresetTexts[j]);
        // b.xml's kept text must equal validPreset exactly.
        if (processor.userPresetNames[j] == "b")
        {
            EXPECT_EQ (processor.userPresetTexts[j], validPreset);
        }
    }
}

TEST (ProcessorPresets, ScanGivesOwnerWriteOnlyAndNeverThroughALink)
{
    TempHome home;
    const auto folder = home.dataFolder().getChildFile ("UserPresets");
    ASSERT_TRUE (folder.createDirectory());

    const auto readOnlyPreset = folder.getChildFile ("ro.xml");
    const auto readOnlyText = folder.getChildFile ("ro.txt");
    const auto target = home.home().getChildFile ("target.xml");
    // Three files made read-only (0444): a preset and a text file inside the folder, and the
    // link's target outside it.
    for (const auto& f : { readOnlyPreset, readOnlyText, target })
    {
        ASSERT_TRUE (f.replaceWithText (validPreset));
        ASSERT_EQ (::chmod (f.getFullPathName().toRawUTF8(), 0444), 0);
    }
    ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), folder.getChildFile ("link.xml").getFullPathName().toRawUTF8()), 0);

    Processor processor;
    // After the scan both read-only files in the folder, the .txt as well as the .xml, have gained
    // owner write, while the target reached through link.xml keeps 0444 even though the link is
    // listed.
    EXPECT_EQ (modeOf (readOnlyPreset), 0644u);
    EXPECT_EQ (modeOf (readOnlyText), 0644u);
    EXPECT_EQ (modeOf (target), 0444u);
    EXPECT_TRUE (processor.userPresetNames.contains ("link"));
}

TEST (ProcessorPresets, RebuildKeepsThePresetNumberInsideTheList)
{
    TempHome home;
    const auto folder = home.dataFolder().getChildFile ("UserPresets");
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (folder.getChildFile ("one.xml").replaceWithText (validPreset));
    ASSERT_TRUE (folder.getChildFile ("two.xml").replaceWithText (validPreset));

    Processor processor;
    // 19 is the factory presets plus one.xml and two.xml, so numFactoryPresets is 17 here.
    ASSERT_EQ (processor.numPresets, 19);
    // 18 is the last index of the 19 entries.
    processor.lastPresetNumber = 18;

    ASSERT_TRUE (folder.getChildFile ("two.xml").deleteFile());
    processor.rebuildPresetList();
    EXPECT_EQ (processor.numPresets, 18);
    // With two.xml gone 18 entries remain, indices 0..17, so the number moves down to the last
    // one, 17.
    EXPECT_EQ (processor.lastPresetNumber, 17);

    // -1 lies outside the list but the rebuild leaves it as it is.
    processor.lastPresetNumber = -1;
    processor.rebuildPresetList();
    EXPECT_EQ (processor.lastPresetNumber, -1);
}

//==============================================================================
TEST (ProcessorPresets, DefaultFileOverlaysTheBuiltInDefaults)
{
    TempHome home;
    // The tag is neither the current nor the older one, yet the values are applied,
    // defaultStateXml carries the current tag, and an unknown attribute is kept in it.
    writeDefaultFile (home, "<Whatever Skin=\"5\" GUIsize=\"1\" DisplaySolo=\"2\" Unknown=\"kept\" FilterHPFtype=\"3\" MonoMakerFreq=\"120\"/>");

    Processor processor;
    EXPECT_EQ (processor.skin.get(), 5);
    EXPECT_EQ (processor.guiSize.get(), 1);
    EXPECT_EQ (processor.displaySolo.get(), 2);
    EXPECT_EQ (processor.filterHPFtype->getIndex(), 3);
    EXPECT_FLOAT_EQ (processor.monoMakerFreq->get(), 120.0f);
    // Index 8 of floatParamDefaults belongs to monoMakerFreq, so the file's value also becomes
    // that parameter's default.
    EXPECT_FLOAT_EQ (processor.floatParamDefaults[8], 120.0f);

    const auto& d = processor.defaultStateXml;
    EXPECT_EQ (d.getTagName(), "MorvandelDAXOvelmar");
    EXPECT_EQ (d.getStringAttribute ("Skin"), "5");
    EXPECT_EQ (d.getStringAttribute ("Unknown"), "kept");

    // Merging the same file a second time must leave defaultStateXml's text unchanged.
    const auto once = d.toString();
    processor.mergeDefaultFile();
    EXPECT_EQ (d.toString(), once);
}

TEST (ProcessorPresets, HandEditedDefaultFileIsKeptInRange)
{
    TempHome home;
    // Values out of range, non-finite or past an int: Skin 12 must end at 7, and GUIsize
    // 4294967297 at 5 rather than wrapping to 1, since readInt saturates before clamping;
    // MeterType -1 ends at 0.
    writeDefaultFile (home,
        "<MorvandelDAXOvelmar Skin=\"12\" GUIsize=\"4294967297\" MeterType=\"-1\" Weighting=\"inf\" DisplayDuo=\"5\""
        " DisplaySolo=\"nan\" TrimL=\"99\" FilterHPF=\"nan\" FilterLPF=\"1e999\" MonoMakerFreq=\"-inf\""
        " Monitor=\"-3\" FilterHPFtype=\"9\" DynEqType=\"4294967297\" CalVU=\"-30\" RiseVU=\"nan\"/>");

    Processor processor;
    EXPECT_EQ (processor.skin.get(), 7);
    EXPECT_EQ (processor.guiSize.get(), 5);
    EXPECT_EQ (processor.meterType.get(), 0);
    EXPECT_EQ (processor.weighting.get(), 0);
    EXPECT_EQ (processor.displayDuo.get(), 1);
    EXPECT_EQ (processor.displaySolo.get(), 0);

    struct FloatCase { juce::AudioParameterFloat* p; int index; float expected; };
    // Index is the parameter's slot in floatParamDefaults; FilterLPF's 1e999 and MonoMakerFreq's
    // -inf read as absent like FilterHPF's nan and end at 600 and 20.
    const FloatCase floats[] =
    {
        { processor.trimL,         0, 24.0f },
        { processor.filterHPF,     4, 5.0f },      // non-finite reads as absent: 0, kept inside 5..3600
        { processor.filterLPF,     5, 600.0f },
        { processor.monoMakerFreq, 8, 20.0f },
    };
    for (const auto& c : floats)
    {
        EXPECT_FLOAT_EQ (c.p->get(), c.expected) << c.p->getParameterID();
        EXPECT_FLOAT_EQ (processor.floatParamDefaults[c.index], c.expected) << c.p->getParameterID();
    }

    // Monitor -3 gives index 0, FilterHPFtype 9 gives 4, and DynEqType's 4294967297 gives 3
    // without wrapping.
    EXPECT_EQ (processor.monitor->getIndex(), 0);
    EXPECT_EQ (processor.filterHPFtype->getIndex(), 4);
    EXPECT_EQ (processor.dynEqType->getIndex(), 3);
    // CalVU -30 ends at -18 both as value and as the meter setting's default, and RiseVU nan ends
    // at 300.
    EXPECT_FLOAT_EQ (processor.meterParams[MeterSettingIndex::CalVU]->value.get(), -18.0f);
    EXPECT_FLOAT_EQ (processor.meterSettingDefs[MeterSettingIndex::CalVU].defaultValue, -18.0f);
    EXPECT_FLOAT_EQ (processor.meterParams[MeterSettingIndex::RiseVU]->value.get(), 300.0f);
}

TEST (ProcessorPresets, OffStepDefaultsAreSnappedSoTheLinkSettlesAtOnce)
{
    TempHome home;
    // With Link on, TrimR -6 differs from TrimL; every other value here sits between two steps.
    writeDefaultFile (home, "<MorvandelDAXOvelmar TrimL=\"0.05\" TrimR=\"-6\" Link=\"1\" TrimMid=\"2.96\" FilterHPF=\"20.4\""
                            " DynEqDepth=\"33.5\" MonoMakerFreq=\"80.49\"/>");
    Processor processor;

    struct FloatCase { juce::AudioParameterFloat* p; int index; float expected; };
    // Worked: TrimL 0.05 snaps to 0, TrimMid 2.96 to 3, FilterHPF 20.4 to 20, DynEqDepth 33.5 to
    // 34 and MonoMakerFreq 80.49 to 80, and each default must equal the snapped value exactly.
    const FloatCase floats[] =
    {
        { processor.trimL,         0, 0.0f },
        { processor.trimMid,       2, 3.0f },
        { processor.filterHPF,     4, 20.0f },
        { processor.dynEqDepth,    7, 34.0f },
        { processor.monoMakerFreq, 8, 80.0f },
    };
    for (const auto& c : floats)
    {
        EXPECT_NEAR (c.p->get(), c.expected, 1e-5f) << c.p->getParameterID();
        EXPECT_EQ (processor.floatParamDefaults[c.index], c.p->get()) << c.p->getParameterID();
    }

    // Every value is one of its parameter's steps, as after a host's write.
    for (auto* p : processor.floatParams())
        EXPECT_EQ (p->get(), p->convertFrom0to1 (p->convertTo0to1 (p->get()))) << p->getParameterID();

    // Counts each value change that trimR reports to its listeners, as a host would be told.
    struct Counter : juce::AudioProcessorParameter::Listener
    {
        int changes = 0;
        void parameterValueChanged (int, float) override  { ++changes; }
        void parameterGestureChanged (int, bool) override {}
    } host;

    processor.trimR->addListener (&host);
    // The rate and block size are set before prepareToPlay, so processBlock runs on a prepared
    // processor.
    processor.setRateAndBufferSizeDetails (48000.0, 64);
    processor.prepareToPlay (48000.0, 64);
    juce::AudioBuffer<float> buffer (2, 64);
    juce::MidiBuffer midi;

    // Twenty blocks, each followed by one tick of the link's timer, give the link time to act.
    for (int tick = 0; tick < 20; ++tick)
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        processor.trimLink->timerCallback();
    }

    processor.trimR->removeListener (&host);
    EXPECT_EQ (processor.trimR->get(), processor.trimL->get());
    // TrimR must end equal to TrimL after exactly one notified change.
    EXPECT_EQ (host.changes, 1);
}

TEST (ProcessorPresets, UnusableDefaultFilesLeaveTheBuiltInDefaults)
{
    // Empty text, non-XML, a cut element and a self-referencing entity: each must leave Skin at
    // its built-in 0, both in the parameter and in defaultStateXml.
    const char* const unusable[] = { "", "not xml", "<MorvandelDAXOvelmar Skin=\"5\"",
                                     "<!DOCTYPE a [<!ENTITY x \"&x;\">]><MorvandelDAXOvelmar Skin=\"&x;\"/>" };

    for (const juce::String text : unusable)
    {
        // A fresh TempHome per text, so each Processor sees only its own default file.
        TempHome home;
        writeDefaultFile (home, text);
        Processor processor;
        EXPECT_EQ (processor.skin.get(), 0) << text;
        EXPECT_EQ (processor.defaultStateXml.getStringAttribute ("Skin"), "0") << text;
    }

    TempHome home;
    ASSERT_TRUE (home.dataFolder().createDirectory());
    ASSERT_EQ (::mkfifo (home.dataFolder().getChildFile ("default.xml").getFullPathName().toRawUTF8(), 0644), 0);
    Processor processor;   // must not wait for a writer on the pipe
    EXPECT_EQ (processor.skin.get(), 0);
}

//==============================================================================
TEST (ProcessorPresets, SaveAsDefaultBecomesTheNextInstancesDefault)
{
    TempHome home;
    Processor processor;
    processor.presetName = "Something";
    // Settings that differ from the built-ins, so the saved file and the next instance can be
    // checked for them.
    processor.skin = 4;
    processor.guiSize = 1;
    processor.trimR->setValueNotifyingHost (processor.trimR->convertTo0to1 (-6.0f));

    ASSERT_TRUE (processor.saveAsDefault());
    // Saving renames the current preset to DEFAULT and refreshes defaultStateXml and
    // floatParamDefaults, where index 1 receives trimR's -6.
    EXPECT_EQ (processor.presetName, "DEFAULT");
    EXPECT_EQ (processor.defaultStateXml.getStringAttribute ("Skin"), "4");
    EXPECT_FLOAT_EQ (processor.floatParamDefaults[1], -6.0f);

    const auto file = Processor::getDefaultFile();
    const auto text = file.loadFileAsString();
    // The file is in JUCE's text format: the declaration, CRLF, then the element on a later line.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << text;
    EXPECT_TRUE (text.contains ("\r\n<MorvandelDAXOvelmar presetname=\"DEFAULT\" GUIsize=\"1\"")) << text;
    // Neither group nor others may write the saved file.
    EXPECT_EQ (modeOf (file) & 0022, 0u);

    // A new Processor in the same home picks up the saved default.
    Processor next;
    EXPECT_EQ (next.skin.get(), 4);
    EXPECT_EQ (next.guiSize.get(), 1);
    EXPECT_FLOAT_EQ (next.trimR->get(), -6.0f);
}

TEST (ProcessorPresets, SaveAsDefaultThatCannotWriteChangesNothing)
{
    TempHome home;
    Processor processor;
    // A directory at the default file's path makes the write fail.
    Processor::getDefaultFile().createDirectory();   // nothing can be written there
    processor.presetName = "Mine";
    processor.skin = 6;
    processor.instanceLabel = "Bass DI";
    // Defaults set by hand so the test can show that defaultStateXml was not rewritten.
    processor.defaultStateXml.setAttribute ("Skin", 2);
    processor.defaultStateXml.setAttribute ("InstanceLabel", "old");
    const auto defaults = processor.defaultStateXml.toString();

    // A failed save returns false and leaves the preset name, parameters, label and defaults as
    // they were.
    EXPECT_FALSE (processor.saveAsDefault());
    EXPECT_EQ (processor.presetName, "Mine");
    EXPECT_EQ (processor.skin.get(), 6);                 // the old default was not applied again
    EXPECT_EQ (processor.instanceLabel, "Bass DI");
    EXPECT_EQ (processor.defaultStateXml.toString(), defaults);
}

TEST (ProcessorPresets, UserPresetNamesMustStayInsideThePresetFolder)
{
    TempHome home;
    Processor processor;

    struct Case { juce::String name; bool accepted; };
    // Accepted names are plain text with blanks, parentheses and '+'; refused are the empty name,
    // a leading dot, '..', any slash or backslash, a line break and a 300-character name.
    const Case cases[] =
    {
        { "My Preset",                         true },
        { "Vocal (bright) + 2dB",              true },
        { "",                                  false },
        { ".hidden",                           false },
        { "..",                                false },
        { "../escape",                         false },
        { "a/b",                               false },
        { "back\\slash",                       false },
        { "line\nbreak",                       false },
        { juce::String::repeatedString ("n", 300), false },
    };

    for (const auto& c : cases)
    {
        const auto file = Processor::getUserPresetFile (c.name);
        // getUserPresetFile returns a default-constructed File for a refused name, and
        // saveUserPreset returns false for it.
        EXPECT_EQ (file != juce::File(), c.accepted) << c.name;
        EXPECT_EQ (processor.saveUserPreset (c.name), c.accepted) << c.name;

        if (c.accepted)
        {
            // An accepted name's file lies directly in the preset folder, and the name is listed
            // and becomes the current preset name.
            EXPECT_EQ (file.getParentDirectory(), Processor::getUserPresetFolder());
            EXPECT_TRUE (processor.userPresetNames.contains (c.name));
            EXPECT_EQ (processor.presetName, c.name);
        }
    }

    // '../escape' must not have created escape.xml one level up, in the data folder.
    EXPECT_FALSE (home.dataFolder().getChildFile ("escape.xml").exists());
    // Only the two accepted names were saved, so two user presets follow the factory ones.
    EXPECT_EQ (processor.userPresetNames.size(), 2);
    EXPECT_EQ (processor.numPresets, numFactoryPresets + 2);
}
