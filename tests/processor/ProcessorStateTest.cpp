/*
 * Checks how a Processor turns its state into XML and back over four paths. The first is
 * writeStateXml into an element. The second is preset files and text through loadStateXml and
 * loadStateXmlText, and the third is host chunks through getStateInformation and
 * setStateInformation. The fourth is applyInstanceAttributes for defaults. Each test puts the
 * processor in a known state, writes or loads a document and compares whole snapshots from
 * StateTestSupport, so a change to any value a case does not name shows up as a difference.
 * Listeners attached around a load count what the host is told, which shows that reloading an
 * unchanged state is silent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"
#include "tests/processor/StateTestSupport.h"
#include "tests/support/TempHome.h"

using namespace StateTestSupport;

namespace
{
    // Gives every test its own TempHome and a fresh Processor; members are built in declaration
    // order, so home exists before processor is constructed and is destroyed after it.
    class ProcessorStateTest : public testing::Test
    {
    protected:
        TempHome home;
        Processor processor;

        // Returns the bytes the host would store for p; tests compare two such blocks byte for
        // byte to show that a restore reproduces a chunk exactly.
        juce::MemoryBlock chunkOf (Processor& p)
        {
            juce::MemoryBlock block;
            p.getStateInformation (block);
            return block;
        }

        // Lists attribute names in document order, which is what the order tests compare against
        // documentOrder.
        static juce::StringArray attributeNames (const juce::XmlElement& xml)
        {
            juce::StringArray names;
            for (int i = 0; i < xml.getNumAttributes(); ++i)
                names.add (xml.getAttributeName (i));
            return names;
        }

        // A state unlike the defaults, so that "unchanged" and "reset" can be told apart.
        void setPriorState()
        {
            // Values are chosen inside the ranges the restore cases clamp to (Skin up to 7,
            // GUIsize and MeterType up to 5, DisplaySolo up to 2), so a load that does not touch
            // them leaves them exactly as set here.
            processor.presetName = "Before";
            processor.instanceLabel = "before";
            processor.lastPresetNumber = 5;
            processor.guiSize = 4;
            processor.skin = 3;
            processor.meterType = 2;
            processor.weighting = 1;
            processor.displayDuo = 1;
            processor.displaySolo = 1;
            processor.inPlaceButtonState = false;
            // Trims and monitor are set in natural units through convertTo0to1 and the
            // host-notifying path; the two meter settings below use setValue, one converted from
            // natural units with toNormalised, one given a raw normalised 0.75.
            processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (3.0f));
            processor.monitor->setValueNotifyingHost (processor.monitor->convertTo0to1 (4.0f));
            processor.meterParams[MeterSettingIndex::RiseVU]->setValue (processor.meterParams[MeterSettingIndex::RiseVU]->toNormalised (600.0f));
            processor.meterParams[MeterSettingIndex::RmsOffset]->setValue (0.75f);
        }
    };

    // Attributes a preset document writes first, in this order; GUIsize, at index 1, is present
    // only when the preset is named exactly DEFAULT.
    const char* const instanceNames[] = { "presetname", "GUIsize", "InstanceLabel", "Skin", "MeterType",
                                          "InPlaceButtonState", "Weighting", "DisplayDuo", "DisplaySolo" };
    // The 23 host parameter IDs in written order; the last test asserts exactly 23 parameters, and
    // floatParamDefaults indices follow this order (TrimL 0, TrimR 1, FilterHPF 4, MonoMakerFreq
    // 8).
    const char* const hostNames[] = { "TrimL", "TrimR", "TrimMid", "TrimSide", "FilterHPF", "FilterLPF", "DynEqFreq",
                                      "DynEqDepth", "MonoMakerFreq", "MonoMakerAmountPct", "Monitor", "FilterHPFtype",
                                      "FilterLPFtype", "DynEqType", "Link", "PolarityL", "PolarityR", "MuteL", "MuteR",
                                      "FilterOn", "DynEqOn", "DynEqListen", "MonoMakerOn" };
    // The 40 meter settings that close the document: 9 + 23 + 40 gives the 72 attributes of a
    // DEFAULT document, and 71 for any other name.
    const char* const settingNames[] = { "ForceMono", "ShowMeterValues", "ShowHoldNeedle", "ShowChannelTools",
                                         "ShowInstanceLabel", "ShowPanel", "VUcontrast", "HideAll", "ShowDualMeters",
                                         "ShowMetersOnly", "RiseVU", "FallVU", "RiseDIN", "FallDIN", "RiseBBC", "FallBBC",
                                         "RiseEBU", "FallEBU", "RiseNordic", "FallNordic", "RMSanalog", "RmsWindow",
                                         "RmsRedThreshold", "RmsComfortZone", "RmsOffset", "VUmode", "Overshoot",
                                         "LEDpeakLevel", "LEDclipLevel", "LEDclipHoldTime", "LEDclipHoldInf", "VUholdTime",
                                         "VUholdTimeInf", "ReadoutHoldTime", "ReadoutHoldTimeInf", "CalVU", "CalDIN",
                                         "CalBBC", "CalEBU", "CalNordic" };

    // Builds the order writeStateXml must produce; remove (1) drops GUIsize, so documentOrder
    // (false) has 71 names and documentOrder (true) has 72.
    juce::StringArray documentOrder (bool withGuiSize)
    {
        juce::StringArray names (instanceNames, (int) std::size (instanceNames));
        if (! withGuiSize)
            names.remove (1);
        names.addArray (juce::StringArray (hostNames, (int) std::size (hostNames)));
        names.addArray (juce::StringArray (settingNames, (int) std::size (settingNames)));
        return names;
    }
}

//==============================================================================
TEST_F (ProcessorStateTest, DocumentAttributeOrderDependsOnTheExactNameDEFAULT)
{
    // The match is case-sensitive: only the first of these four names brings GUIsize into the
    // document, while "Default" and "default" are written like any user name.
    for (const auto* name : { "DEFAULT", "Default", "default", "Mine" })
    {
        processor.presetName = name;
        // A fresh element for each name, because writing into an existing element keeps attributes
        // where they already stand and would hide the order being checked.
        juce::XmlElement xml ("MorvandelDAXOvelmar");
        processor.writeStateXml (xml);

        const bool exact = juce::String (name) == "DEFAULT";
        EXPECT_EQ (attributeNames (xml), documentOrder (exact)) << name;
        EXPECT_EQ (xml.getNumAttributes(), exact ? 72 : 71);
    }

    // After the loop the name is Mine and everything else is still the fixture's default state,
    // whose written text forms are checked below.
    juce::XmlElement xml ("MorvandelDAXOvelmar");
    processor.writeStateXml (xml);
    // Preset documents hold natural values with a fixed text form per attribute: switches and
    // choices as bare integers, RiseVU with no decimals, Overshoot and the calibrations with one,
    // LEDclipLevel with two.
    const std::pair<const char*, const char*> forms[] =
    {
        { "InPlaceButtonState", "1" }, { "RiseVU", "300" }, { "Overshoot", "1.0" }, { "LEDpeakLevel", "-6.0" },
        { "LEDclipLevel", "0.00" }, { "CalVU", "-18.0" }, { "FilterHPFtype", "1" }, { "Link", "0" },
    };
    for (const auto& [attribute, text] : forms)
        EXPECT_EQ (xml.getStringAttribute (attribute), text) << attribute;
}

// writeStateXml updates attributes that already exist in their current places, leaves foreign ones
// alone and appends its own after them.
TEST_F (ProcessorStateTest, WritingIntoAnElementKeepsExistingPlaces)
{
    juce::XmlElement xml ("MorvandelDAXOvelmar");
    xml.setAttribute ("Skin", 7);
    xml.setAttribute ("Other", "kept");
    processor.skin = 2;
    processor.presetName = "Mine";
    processor.writeStateXml (xml);

    const auto names = attributeNames (xml);
    EXPECT_EQ (names[0], "Skin");
    EXPECT_EQ (names[1], "Other");
    EXPECT_EQ (names[2], "presetname");
    EXPECT_EQ (xml.getStringAttribute ("Skin"), "2");
    EXPECT_EQ (xml.getStringAttribute ("Other"), "kept");
    // 71 attributes for a non-DEFAULT name plus the foreign Other make 72, so Skin was overwritten
    // in place rather than added a second time.
    EXPECT_EQ (xml.getNumAttributes(), 72);
}

TEST_F (ProcessorStateTest, PresetFileRoundTripRestoresEveryAttribute)
{
    setDistinctiveState (processor);
    const auto file = home.home().getChildFile ("roundtrip.xml");
    ASSERT_TRUE (processor.writePresetFile (file));

    const auto text = file.loadFileAsString();
    // The file must begin with the XML declaration followed by a CR LF line ending, compared
    // literally.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));

    Processor other;
    other.guiSize = processor.guiSize.get();   // a named preset does not carry the window size
    // lastPresetNumber is copied too, since a preset load leaves it untouched (see the preset
    // cases in restoreCases); without these two lines the snapshots would differ for reasons
    // outside the file.
    other.lastPresetNumber = processor.lastPresetNumber;
    other.loadStateXmlText (text);
    EXPECT_EQ (snapshotOf (other), snapshotOf (processor)) << differences (snapshotOf (processor), snapshotOf (other));

    // Loading what the instance just wrote changes nothing and tells the host nothing.
    ChangeCounter counter;
    // The counter is attached only around the reload, so the writes made while building the state
    // are not counted.
    processor.addListener (&counter);
    const auto before = snapshotOf (processor);
    processor.loadStateXmlText (text);
    processor.removeListener (&counter);
    EXPECT_EQ (counter.changes, 0);
    EXPECT_EQ (snapshotOf (processor), before) << differences (before, snapshotOf (processor));
}

TEST_F (ProcessorStateTest, ChunkRoundTripGivesTheSameBytes)
{
    // One pass with the name that puts GUIsize inside the document and one with a user name,
    // because the chunk places GUIsize differently for the two.
    for (const auto* name : { "DEFAULT", "My Mix" })
    {
        setDistinctiveState (processor);
        processor.presetName = name;
        const auto chunk = chunkOf (processor);

        // Layout: magic, length = size - 9, single-line text, trailing zero.
        const auto* bytes = static_cast<const juce::uint8*> (chunk.getData());
        ASSERT_GT (chunk.getSize(), 9u);
        // Header words are read little-endian, so the expected layout does not depend on the
        // machine's byte order.
        EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
        // Example: a 500-byte text gives a 509-byte chunk (8 header bytes, the text and the
        // trailing zero) whose stored length is 500.
        EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) chunk.getSize() - 9);
        EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

        // JUCE's getXmlFromBinary must accept the chunk, so the layout checked above is the one
        // that library helper reads.
        const auto xml = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
        ASSERT_NE (xml, nullptr);
        const auto names = attributeNames (*xml);
        // 73 names: the 72 document attributes plus lastpresetnumber for DEFAULT, or the 71 plus
        // lastpresetnumber and an appended GUIsize for any other name, so a chunk carries the
        // window size either way.
        EXPECT_EQ (names.size(), 73);
        if (juce::String (name) == "DEFAULT")
        {
            // For DEFAULT the document already holds GUIsize at index 1, so only lastpresetnumber
            // is appended, at index 72.
            EXPECT_EQ (names[1], "GUIsize");
            EXPECT_EQ (names[72], "lastpresetnumber");
        }
        else
        {
            EXPECT_EQ (names[71], "lastpresetnumber");
            EXPECT_EQ (names[72], "GUIsize");
        }

        Processor restored;
        ChangeCounter counter;
        restored.setStateInformation (chunk.getData(), (int) chunk.getSize());
        EXPECT_EQ (snapshotOf (restored), snapshotOf (processor)) << differences (snapshotOf (processor), snapshotOf (restored));
        // Writing the restored state again must give identical bytes, which also shows no value is
        // rounded differently on the way back.
        EXPECT_EQ (chunkOf (restored), chunk) << name;

        // Restoring an instance's own chunk announces nothing to the host.
        restored.addListener (&counter);
        // The second restore of the same chunk runs with the listener attached, so only a restore
        // onto an equal state is counted.
        restored.setStateInformation (chunk.getData(), (int) chunk.getSize());
        restored.removeListener (&counter);
        EXPECT_EQ (counter.changes, 0);
    }

    // A long label (a pasted text) still comes back: the reader's size limit is far above it.
    processor.instanceLabel = juce::String::repeatedString ("label ", 50000);
    const auto chunk = chunkOf (processor);
    Processor restored;
    restored.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (restored.instanceLabel, processor.instanceLabel);
}

TEST_F (ProcessorStateTest, ChunkStoresNormalisedValues)
{
    // Monitor at 4 in natural units must appear as 0.5 in the chunk; the restore cases show 0.5
    // reading back as 4.
    processor.monitor->setValueNotifyingHost (processor.monitor->convertTo0to1 (4.0f));
    // CalNordic gets a normalised 0.25 directly and must be stored as exactly that number.
    processor.meterParams[MeterSettingIndex::CalNordic]->setValue (0.25f);
    processor.filterOn->setValueNotifyingHost (1.0f);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (chunkOf (processor).getData(), (int) chunkOf (processor).getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_DOUBLE_EQ (xml->getDoubleAttribute ("Monitor"), 0.5);
    EXPECT_DOUBLE_EQ (xml->getDoubleAttribute ("CalNordic"), 0.25);
    EXPECT_DOUBLE_EQ (xml->getDoubleAttribute ("FilterOn"), 1.0);
    // RiseVU is untouched and compared with whatever normalised value it holds, so this check does
    // not rest on its default.
    EXPECT_DOUBLE_EQ (xml->getDoubleAttribute ("RiseVU"), (double) processor.meterParams[MeterSettingIndex::RiseVU]->getValue());
}

//==============================================================================
namespace
{
    // Chooses the entry point: chunk wraps the document with makeChunk and calls
    // setStateInformation, preset passes the text to loadStateXmlText.
    enum class Source { chunk, preset };

    // One restore case: a label, the path, the document text, and the snapshot values the load
    // must change.
    struct RestoreCase
    {
        const char* what;
        Source source;
        const char* document;
        Snapshot expectedChanges;   // every other value must stay as it was
    };

    // What a chunk without instance attributes sets (InPlaceButtonState stays).
    Snapshot chunkFixedValues()
    {
        // A chunk that does not name an instance value leaves it at the value listed here rather
        // than its prior one; presetname becomes PRESETS, and a case's own expectedChanges overlay
        // these.
        return { { "InstanceLabel", "" }, { "lastpresetnumber", "0" }, { "Weighting", "0" }, { "GUIsize", "0" },
                 { "DisplayDuo", "0" }, { "DisplaySolo", "0" }, { "Skin", "0" }, { "presetname", "PRESETS" },
                 { "MeterType", "0" } };
    }

    // Each case starts from setPriorState, and expectedChanges lists only what differs from it
    // (and, for a chunk, from chunkFixedValues). Numbers beyond a range clamp to its end instead
    // of wrapping: Skin 4294967297 is 2^32 + 1, which a 32-bit conversion would make 1, yet it
    // gives 7. Non-finite numbers count as absent. A chunk reads normalised values, so Monitor 0.5
    // gives 4 and RiseVU 1.7 clamps to 1500. The older root maps MeterType 2 to 5, and the root
    // tag matches in any letter case.
    const RestoreCase restoreCases[] =
    {
        // Absent attributes.
        { "chunk without attributes", Source::chunk, "<MorvandelDAXOvelmar/>", {} },
        { "chunk with an empty name", Source::chunk, "<MorvandelDAXOvelmar presetname=\"\" InstanceLabel=\"L\"/>",
          { { "InstanceLabel", "L" } } },
        { "preset without a name", Source::preset, "<MorvandelDAXOvelmar/>", { { "presetname", "" } } },
        { "DEFAULT without GUIsize", Source::preset, "<MorvandelDAXOvelmar presetname=\"DEFAULT\"/>",
          { { "presetname", "DEFAULT" }, { "GUIsize", "0" } } },
        { "named preset ignores GUIsize", Source::preset, "<MorvandelDAXOvelmar presetname=\"Mine\" GUIsize=\"1\"/>",
          { { "presetname", "Mine" } } },
        { "chunk takes GUIsize whatever the name", Source::chunk, "<MorvandelDAXOvelmar presetname=\"Mine\" GUIsize=\"2\"/>",
          { { "presetname", "Mine" }, { "GUIsize", "2" } } },
        { "word true is not a positive integer", Source::preset, "<MorvandelDAXOvelmar presetname=\"P\" InPlaceButtonState=\"true\"/>",
          { { "presetname", "P" } } },
        { "chunk reads the word true as true", Source::chunk, "<MorvandelDAXOvelmar InPlaceButtonState=\"true\"/>",
          { { "InPlaceButtonState", "1" } } },

        // Integers kept inside their ranges, from both ends, including numbers that would wrap.
        { "chunk upper limits", Source::chunk,
          "<MorvandelDAXOvelmar GUIsize=\"7\" Weighting=\"9\" DisplayDuo=\"3\" DisplaySolo=\"4\" Skin=\"12\" MeterType=\"9\" lastpresetnumber=\"999\"/>",
          { { "GUIsize", "5" }, { "Weighting", "5" }, { "DisplayDuo", "1" }, { "DisplaySolo", "2" }, { "Skin", "7" },
            { "MeterType", "5" }, { "lastpresetnumber", "16" } } },
        { "chunk lower limits", Source::chunk,
          "<MorvandelDAXOvelmar GUIsize=\"-1\" Weighting=\"-9\" DisplayDuo=\"-3\" DisplaySolo=\"-4\" Skin=\"-12\" MeterType=\"-9\" lastpresetnumber=\"-7\"/>",
          { { "lastpresetnumber", "-1" } } },
        { "chunk numbers that wrap", Source::chunk,
          "<MorvandelDAXOvelmar Skin=\"4294967297\" GUIsize=\"4294967296\" MeterType=\"-4294967294\" lastpresetnumber=\"4294967296\" DisplaySolo=\"99999999999999999999\"/>",
          { { "Skin", "7" }, { "GUIsize", "5" }, { "lastpresetnumber", "16" }, { "DisplaySolo", "2" } } },
        { "preset limits", Source::preset,
          "<MorvandelDAXOvelmar presetname=\"DEFAULT\" GUIsize=\"8\" Skin=\"4294967297\" Weighting=\"-2\" DisplayDuo=\"2\" DisplaySolo=\"3\" MeterType=\"4294967298\"/>",
          { { "presetname", "DEFAULT" }, { "GUIsize", "5" }, { "Skin", "7" }, { "Weighting", "0" }, { "DisplayDuo", "1" },
            { "DisplaySolo", "2" }, { "MeterType", "5" } } },

        // Non-finite numbers count as absent.
        { "preset non-finite", Source::preset,
          "<MorvandelDAXOvelmar presetname=\"P\" Skin=\"nan\" MeterType=\"inf\" TrimL=\"nan\" Monitor=\"inf\" RiseVU=\"-inf\" FilterLPF=\"1e999\" InPlaceButtonState=\"nan\"/>",
          { { "presetname", "P" } } },
        { "chunk non-finite", Source::chunk,
          "<MorvandelDAXOvelmar Skin=\"nan\" TrimL=\"nan\" Monitor=\"inf\" RiseVU=\"NaN\" RmsOffset=\"inf\" lastpresetnumber=\"inf\"/>", {} },

        // The older edition and its meter types.
        { "older root, RMS", Source::preset, "<MorvandelDAXO presetname=\"P\" MeterType=\"2\"/>", { { "presetname", "P" }, { "MeterType", "5" } } },
        { "older root, DIN", Source::preset, "<MORVANDELDAXO presetname=\"P\" MeterType=\"1\"/>", { { "presetname", "P" }, { "MeterType", "1" } } },
        { "older root, Nordic", Source::preset, "<MorvandelDAXO presetname=\"P\" MeterType=\"4\"/>", { { "presetname", "P" }, { "MeterType", "4" } } },
        { "current root, BBC", Source::preset, "<morvandeldaxovelmar presetname=\"P\" MeterType=\"2\"/>", { { "presetname", "P" }, { "MeterType", "2" } } },
        { "older root in a chunk", Source::chunk, "<MorvandelDAXO MeterType=\"2\"/>", { { "MeterType", "5" } } },

        // Values of parameters and settings.
        { "RMSplus3 wins over RmsOffset", Source::preset, "<MorvandelDAXOvelmar presetname=\"P\" RmsOffset=\"3\" RMSplus3=\"1\"/>",
          { { "presetname", "P" }, { "RmsOffset", "1.000000" } } },
        { "RMSplus3 off", Source::preset, "<MorvandelDAXOvelmar presetname=\"P\" RmsOffset=\"3\" RMSplus3=\"0\"/>",
          { { "presetname", "P" }, { "RmsOffset", "0.000000" } } },
        { "chunk RMSplus3", Source::chunk, "<MorvandelDAXOvelmar RmsOffset=\"0.25\" RMSplus3=\"yes\"/>", { { "RmsOffset", "1.000000" } } },
        { "settings limited to their range", Source::preset, "<MorvandelDAXOvelmar presetname=\"P\" RiseVU=\"5000\" CalVU=\"-99\"/>",
          { { "presetname", "P" }, { "RiseVU", "1500.000000" }, { "CalVU", "-24.000000" } } },
        { "chunk settings limited to 0..1", Source::chunk, "<MorvandelDAXOvelmar RiseVU=\"1.7\" CalVU=\"-0.2\"/>",
          { { "RiseVU", "1500.000000" }, { "CalVU", "-24.000000" } } },
        // The link comes on: the right trim follows the left one before the load returns.
        { "host values limited to their range", Source::preset,
          "<MorvandelDAXOvelmar presetname=\"P\" TrimL=\"99\" Monitor=\"4294967300\" FilterHPFtype=\"-1\" Link=\"yes\"/>",
          { { "presetname", "P" }, { "TrimL", "24.000000" }, { "TrimR", "24.000000" }, { "Monitor", "8" }, { "FilterHPFtype", "0" },
            { "Link", "1" } } },
        { "chunk host values", Source::chunk, "<MorvandelDAXOvelmar Monitor=\"0.5\" TrimL=\"1.5\" Link=\"0.7\" FilterOn=\"0.2\"/>",
          { { "Monitor", "4" }, { "TrimL", "24.000000" }, { "TrimR", "24.000000" }, { "Link", "1" } } },
    };
}

TEST_F (ProcessorStateTest, RestoreRules)
{
    for (const auto& c : restoreCases)
    {
        // Each case begins from the same prior state, so no case depends on the ones before it in
        // the table.
        setPriorState();
        auto expected = snapshotOf (processor);

        // Fixed chunk values go in first and the case's own values second, so a case such as
        // GUIsize 2 overrides the fixed GUIsize 0.
        if (c.source == Source::chunk)
            for (const auto& [name, value] : chunkFixedValues())
                expected[name] = value;

        for (const auto& [name, value] : c.expectedChanges)
            expected[name] = value;

        if (c.source == Source::chunk)
        {
            const auto chunk = makeChunk (c.document);
            processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        }
        else
        {
            processor.loadStateXmlText (c.document);
        }

        const auto actual = snapshotOf (processor);
        EXPECT_EQ (actual, expected) << c.what << ": " << differences (expected, actual);
    }
}

TEST_F (ProcessorStateTest, BadInputChangesNothing)
{
    setDistinctiveState (processor);
    const auto good = chunkOf (processor);
    // A well-formed document reused by the header cases, so the broken header is the only thing
    // that can make each of them fail to load.
    const juce::String doc ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar Skin=\"1\" TrimL=\"0.9\"/>");

    // Seed 42 gives the same random bytes on every run, so a failure can be reproduced.
    juce::MemoryBlock garbage (4096);
    juce::Random random (42);
    random.fillBitsRandomly (garbage.getData(), garbage.getSize());

    juce::MemoryBlock garbageWithMagic (garbage);
    // swapIfBigEndian stores the magic and a 4000-byte length in little-endian order, so the
    // header matches the chunk layout and only the bytes after it are random.
    static_cast<juce::uint32*> (garbageWithMagic.getData())[0] = juce::ByteOrder::swapIfBigEndian (0x21324356u);
    static_cast<juce::uint32*> (garbageWithMagic.getData())[1] = juce::ByteOrder::swapIfBigEndian (4000u);

    // 50 * 1024 * 1024 is 52428800 characters of x inside an otherwise well-formed chunk.
    const auto huge = makeChunk ("<MorvandelDAXOvelmar Skin=\"1\" InstanceLabel=\""
                                 + juce::String::repeatedString ("x", 50 * 1024 * 1024) + "\"/>");

    // The first half of a valid chunk, so its stored length points past the end of the block.
    juce::MemoryBlock truncated (good.getData(), good.getSize() / 2);

    struct Case { const char* what; juce::MemoryBlock chunk; };
    // The wrong magic is one less than the right one; 0x80000000 has its top bit set, so it is
    // negative as a signed 32-bit length; 20 ends inside the text; the entity bomb defines an
    // entity in terms of itself.
    const Case cases[] =
    {
        { "empty chunk",            {} },
        { "eight bytes",            juce::MemoryBlock (good.getData(), 8) },
        { "wrong magic",            makeChunk (doc, {}, 0x21324355) },
        { "length zero",            makeChunk (doc, 0u) },
        { "negative length",        makeChunk (doc, 0x80000000u) },
        { "length past the end",    makeChunk (doc, (juce::uint32) doc.length() + 100) },
        { "length inside the text", makeChunk (doc, 20u) },
        { "truncated chunk",        truncated },
        { "truncated XML",          makeChunk (doc.dropLastCharacters (3)) },
        { "foreign root",           makeChunk ("<MorvandelDAXOvelmarX Skin=\"1\" TrimL=\"0.9\"/>") },
        { "settings root",          makeChunk ("<MorvandelDAXOvelmarSettings Skin=\"1\"/>") },
        { "binary garbage",         garbage },
        { "garbage after magic",    garbageWithMagic },
        { "entity bomb",            makeChunk ("<!DOCTYPE a [<!ENTITY x \"&x;\">]><MorvandelDAXOvelmar Skin=\"&x;\"/>") },
        { "50 MB chunk",            huge },
    };

    // Taken once: every case, read both as a chunk and as text, must leave exactly this snapshot.
    const auto before = snapshotOf (processor);

    for (const auto& c : cases)
    {
        processor.setStateInformation (c.chunk.getData(), (int) c.chunk.getSize());
        EXPECT_EQ (snapshotOf (processor), before) << c.what << ": " << differences (before, snapshotOf (processor));

        // The same bytes as preset text (clipboard) must be just as harmless.
        processor.loadStateXmlText (juce::String::fromUTF8 (static_cast<const char*> (c.chunk.getData()), (int) c.chunk.getSize()));
        EXPECT_EQ (snapshotOf (processor), before) << c.what << " as text";
    }

    // A null pointer with zero size and a negative size must also leave the state as it was.
    processor.setStateInformation (nullptr, 0);
    processor.setStateInformation (good.getData(), -5);
    EXPECT_EQ (snapshotOf (processor), before);
}

TEST_F (ProcessorStateTest, PresetLoadTellsTheHostOnlyAboutChanges)
{
    juce::XmlElement xml ("MorvandelDAXOvelmar");
    processor.writeStateXml (xml);

    ChangeCounter counter;
    processor.addListener (&counter);
    // Loading the document the processor itself just wrote must report nothing.
    processor.loadStateXml (xml);
    EXPECT_EQ (counter.changes, 0);

    xml.setAttribute ("TrimL", 4.5);
    processor.loadStateXml (xml);
    EXPECT_EQ (counter.changes, 1);
    EXPECT_FLOAT_EQ (processor.trimL->get(), 4.5f);

    // A hand-edited value that the parameter already holds once snapped onto its steps or into
    // its range is no change either.
    struct Case { const char* text; float holds; int changes; };
    // Each row gives the text written for TrimL, the value held afterwards and the running
    // notification total. 4.52 and 4.48 snap to the 4.5 already held, so the count stays 1. 99
    // clamps to 24 and adds one. 1e6 and 24.04 land on the 24 already held and add none.
    const Case cases[] = { { "4.52", 4.5f, 1 }, { "4.48", 4.5f, 1 }, { "99", 24.0f, 2 }, { "1e6", 24.0f, 2 }, { "24.04", 24.0f, 2 } };

    for (const auto& c : cases)
    {
        xml.setAttribute ("TrimL", c.text);
        processor.loadStateXml (xml);
        EXPECT_EQ (counter.changes, c.changes) << c.text;
        EXPECT_FLOAT_EQ (processor.trimL->get(), c.holds) << c.text;
    }

    processor.removeListener (&counter);
}

TEST_F (ProcessorStateTest, ApplyInstanceAttributesKeepsDefaultsInRange)
{
    // The element's tag name plays no part here: "anything" is read like a preset root.
    juce::XmlElement defaults ("anything");
    defaults.setAttribute ("TrimL", "99");
    defaults.setAttribute ("FilterHPF", "nan");
    defaults.setAttribute ("MonoMakerFreq", "120");
    defaults.setAttribute ("CalVU", "-30");
    defaults.setAttribute ("CalDIN", "-20");
    defaults.setAttribute ("RiseVU", "inf");
    defaults.setAttribute ("Skin", "4294967297");
    defaults.setAttribute ("GUIsize", "-3");
    defaults.setAttribute ("InPlaceButtonState", "false");

    // Sets default values, not current ones, so the checks read floatParamDefaults and
    // meterSettingDefs rather than the parameters.
    processor.applyInstanceAttributes (defaults);

    EXPECT_EQ (processor.floatParamDefaults[0], 24.0f);    // TrimL
    EXPECT_EQ (processor.floatParamDefaults[4], 5.0f);     // FilterHPF: absent reads 0, kept in 5..3600
    EXPECT_EQ (processor.floatParamDefaults[8], 120.0f);   // MonoMakerFreq
    EXPECT_EQ (processor.floatParamDefaults[1], 0.0f);     // TrimR absent
    // CalVU -30 leaves the default at -18 while CalDIN -20 is taken, and RiseVU inf keeps 300, so
    // an out-of-range or non-finite meter default is not taken here, unlike the clamping in a
    // preset load.
    EXPECT_EQ (processor.meterSettingDefs[MeterSettingIndex::CalVU].defaultValue, -18.0f);
    EXPECT_EQ (processor.meterSettingDefs[MeterSettingIndex::CalDIN].defaultValue, -20.0f);
    EXPECT_EQ (processor.meterSettingDefs[MeterSettingIndex::RiseVU].defaultValue, 300.0f);
    // 4294967297 clamps to 7 and -3 to 0, as in a chunk; the word false reads as false.
    EXPECT_EQ (processor.skin.get(), 7);
    EXPECT_EQ (processor.guiSize.get(), 0);
    EXPECT_FALSE (processor.inPlaceButtonState.get());
}

TEST_F (ProcessorStateTest, HostThreadChunkCallsApplyWithoutWaitingForTheMessageThread)
{
    // A host may call from a worker thread while its GUI thread, which runs the open window's
    // timers, waits for that worker: a call that waited for the message thread would never return.
    // A listener runs inside the restore, on the restoring thread, and sees what it holds.
    struct LockProbe : juce::AudioProcessorListener
    {
        // Runs on whichever thread performs the restore, which here is not the test's thread;
        // hence both counters are atomics.
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override
        {
            ++calls;
            // A nonzero locked count would show the restore had taken the message manager lock
            // around its notifications.
            if (juce::MessageManager::getInstance()->currentThreadHasLockedMessageManager())
                ++locked;
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        std::atomic<int> calls { 0 }, locked { 0 };
    };

    // The chunk comes from a second processor in a distinctive state, so the restore changes
    // parameters and the probe is called.
    Processor source;
    setDistinctiveState (source);
    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);

    LockProbe probe;
    processor.addListener (&probe);

    // true makes the event manual-reset, so once signalled it stays signalled and the wait (0)
    // loop below ends.
    juce::WaitableEvent done { true };
    juce::MemoryBlock saved;
    // Acts as the host's worker thread: restore, save, then signal.
    std::thread host ([&]
    {
        processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        processor.getStateInformation (saved);
        done.signal();
    });

    // The message thread dispatches nothing while it waits.
    const bool returned = done.wait (5000);

    // Pumping the message loop lets a thread that did wait finish, so join returns and the failure
    // shows in the expectations instead of a hang.
    while (! done.wait (0))   // a call that did wait gets through before the test ends
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    host.join();
    processor.removeListener (&probe);

    EXPECT_TRUE (returned) << "a chunk call waited for the message thread";
    EXPECT_GT (probe.calls.load(), 0);
    EXPECT_EQ (probe.locked.load(), 0);
    // Saving right after restoring must give back the restored chunk byte for byte.
    EXPECT_EQ (saved, chunk);
}

namespace
{
    /** One way a state reaches an instance: it loads the state of source into target and returns
        the document it loaded, whose values are in normalised or natural units. */
    struct StateArrival
    {
        // Label shown in SCOPED_TRACE.
        const char* what;
        // True when the returned document holds 0..1 values (the chunk), false when it holds
        // natural units.
        bool normalised;
        // Loads source's state into target and returns the parsed document that was loaded, which
        // valueAfterLoading then reads.
        std::function<std::unique_ptr<juce::XmlElement> (Processor& source, Processor& target)> load;
    };

    // Lists every way a state arrives: host chunk, user preset through the preset list, default
    // file, pasted text, a text naming two switches, and one entry per factory preset.
    std::vector<StateArrival> stateArrivals()
    {
        std::vector<StateArrival> ways =
        {
            { "host chunk", true, [] (Processor& source, Processor& target)
              {
                  juce::MemoryBlock chunk;
                  source.getStateInformation (chunk);
                  target.setStateInformation (chunk.getData(), (int) chunk.getSize());
                  // unwrapChunk reads the same bytes the target received, so expectations come
                  // from exactly what was loaded.
                  return PresetDocument::unwrapChunk (chunk.getData(), (int) chunk.getSize());
              } },
            { "user preset from the browser", false, [] (Processor& source, Processor& target)
              {
                  source.saveUserPreset ("Seeded");
                  target.rebuildPresetList();
                  // The saved preset reaches target only after rebuildPresetList, and user presets
                  // follow the factory ones in presetTexts, hence the numFactoryPresets offset.
                  const auto text = target.presetTexts[numFactoryPresets + target.userPresetNames.indexOf ("Seeded")];
                  target.loadStateXmlText (text);
                  return PresetDocument::parse (text);
              } },
            { "default file", false, [] (Processor& source, Processor& target)
              {
                  // saveAsDefault writes the source state as the default file; mergeDefaultFile
                  // reads it into defaultStateXml, which is then loaded.
                  source.saveAsDefault();
                  target.mergeDefaultFile();
                  target.loadStateXml (target.defaultStateXml);
                  return std::make_unique<juce::XmlElement> (target.defaultStateXml);
              } },
            { "pasted text", false, [] (Processor& source, Processor& target)
              {
                  const auto text = source.createPresetDocumentText();
                  target.loadStateXmlText (text);
                  return PresetDocument::parse (text);
              } },
            { "text naming two switches only", false, [] (Processor& source, Processor& target)
              {
                  // Naming only two switches checks that every parameter the document leaves out
                  // keeps its prior raw value.
                  juce::XmlElement xml (PresetDocument::rootTag);
                  xml.setAttribute ("MuteL", source.muteL->get() ? 1 : 0);
                  xml.setAttribute ("DynEqListen", source.dynEqListen->get() ? 1 : 0);
                  target.loadStateXmlText (xml.toString());
                  return std::make_unique<juce::XmlElement> (xml);
              } },
        };

        // k is captured by value, so each lambda loads its own preset after the loop has moved on.
        for (int k = 0; k < numFactoryPresets; ++k)
            ways.push_back ({ "factory preset", false, [k] (Processor&, Processor& target)
                              {
                                  target.loadStateXmlText (target.factoryPresetTexts[k]);
                                  return PresetDocument::parse (target.factoryPresetTexts[k]);
                              } });

        return ways;
    }

    /** What a parameter must read after loading a document: the value the document holds, as the
        parameter can hold it, or the value it had when the document does not name it. */
    float valueAfterLoading (const juce::RangedAudioParameter& p, const juce::XmlElement& xml, bool normalised,
                             float before)
    {
        const auto& id = p.getParameterID();

        // An absent attribute leaves the parameter as it was, raw host value included.
        if (! xml.hasAttribute (id))
            return before;

        const auto text = xml.getStringAttribute (id);

        // Chunk text is already normalised and is expected back exactly.
        if (normalised)
            return text.getFloatValue();

        // For a switch any nonzero integer reads as on.
        if (dynamic_cast<const juce::AudioParameterBool*> (&p) != nullptr)
            return text.getIntValue() != 0 ? 1.0f : 0.0f;

        // A choice's text is its index, normalised through the choice range.
        if (dynamic_cast<const juce::AudioParameterChoice*> (&p) != nullptr)
            return p.convertTo0to1 ((float) text.getIntValue());

        // Example: TrimL "99" snaps to 24, the top of its range, and normalises to 1.0.
        return p.convertTo0to1 (p.getNormalisableRange().snapToLegalValue (text.getFloatValue()));
    }
}

// As a validator checks state restoration: random raw values to every host parameter, a state
// load, and every parameter read back. A switch keeps a host's raw value (0.61, say) until the
// plug-in writes it, so a load must write every switch the state names that does not hold the
// state's exact 0 or 1.
TEST_F (ProcessorStateTest, EveryParameterReadsTheLoadedStateWhateverTheHostWroteBefore)
{
    // The floats adjacent to 0.5 on each side, probing where a switch's raw value turns from off
    // to on.
    const auto justBelowHalf = std::nextafter (0.5f, 0.0f), justAboveHalf = std::nextafter (0.5f, 1.0f);

    // switchesBefore, when set, is the raw value written to every switch before the load;
    // otherwise switches get random raw values like the rest.
    struct Row { const char* what; juce::int64 seed; std::optional<float> switchesBefore; };
    const Row rows[] =
    {
        { "seed 1", 1, {} }, { "seed 2", 2, {} }, { "seed 3", 3, {} }, { "seed 4", 4, {} },
        { "seed 5", 5, {} }, { "seed 6", 6, {} }, { "seed 7", 7, {} }, { "seed 8", 8, {} },
        { "switches just below one half", 11, justBelowHalf },
        { "switches just below one half, other states", 12, justBelowHalf },
        { "switches at one half", 13, 0.5f },
        { "switches just above one half", 14, justAboveHalf },
        { "switches just above one half, other states", 15, justAboveHalf },
    };

    Processor source;
    const auto& sourceParams = source.getParameters();
    const auto& params = processor.getParameters();
    // 23 matches the hostNames list above.
    ASSERT_EQ (params.size(), 23);

    for (const auto& way : stateArrivals())
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE (juce::String (way.what) + ", " + row.what);
            // One generator per row feeds the source state and then the raw host writes, so each
            // row gives the same numbers on every run.
            juce::Random random (row.seed);

            // The state: every parameter somewhere new, written as the window would.
            for (auto* p : sourceParams)
                p->setValueNotifyingHost (dynamic_cast<juce::AudioParameterBool*> (p) != nullptr
                                              ? (random.nextBool() ? 1.0f : 0.0f) : random.nextFloat());

            // Raw host writes, which tell nobody.
            for (auto* p : params)
                p->setValue (row.switchesBefore.has_value() && dynamic_cast<juce::AudioParameterBool*> (p) != nullptr
                                 ? *row.switchesBefore : random.nextFloat());

            std::vector<float> before;
            for (auto* p : params)
                before.push_back (p->getValue());

            ChangeCounter recorder;
            processor.addListener (&recorder);
            // The listener is attached only around the load, so the raw writes above are never
            // counted.
            const auto xml = way.load (source, processor);
            processor.removeListener (&recorder);
            ASSERT_NE (xml, nullptr);

            std::vector<std::pair<int, float>> expectedNotifications;
            // Every host parameter is taken to be a RangedAudioParameter, since valueAfterLoading
            // needs its range.
            const auto ranged = [&] (int i) -> juce::RangedAudioParameter& { return *static_cast<juce::RangedAudioParameter*> (params[i]); };
            const auto afterLoading = [&] (int i) { return valueAfterLoading (ranged (i), *xml, way.normalised, before[(size_t) i]); };

            // Walking the document's attributes rather than the parameter list builds
            // expectedNotifications in the document's order.
            for (int a = 0; a < xml->getNumAttributes(); ++a)
            {
                for (int i = 0; i < params.size(); ++i)
                {
                    auto& p = ranged (i);

                    if (p.getParameterID() != xml->getAttributeName (a))
                        continue;

                    // Under the link the right trim loads as the left one (factory preset 14 has them differ).
                    const auto linkedRight = &p == processor.trimR && afterLoading (processor.link->getParameterIndex()) >= 0.5f;
                    // When the link loads as on (normalised value at least 0.5), TrimR is expected
                    // to read TrimL's loaded value.
                    const auto expected = afterLoading (linkedRight ? processor.trimL->getParameterIndex() : i);
                    EXPECT_EQ (p.getValue(), expected) << p.getParameterID() << " was " << before[(size_t) i];

                    // Exact float comparison: a switch at 0.61 loading 1, or one held at 0.5
                    // loading 0, counts as a change and must notify once.
                    if (expected != before[(size_t) i])
                        expectedNotifications.push_back ({ i, expected });
                }
            }

            // A parameter the state does not name keeps even a raw value.
            for (int i = 0; i < params.size(); ++i)
            {
                if (! xml->hasAttribute (static_cast<juce::RangedAudioParameter*> (params[i])->getParameterID()))
                {
                    EXPECT_EQ (params[i]->getValue(), before[(size_t) i]) << params[i]->getName (64);
                }
            }

            // The host hears of each change once, in the document's order, and of nothing else.
            EXPECT_EQ (recorder.notifications, expectedNotifications);

            // The same state again changes nothing and tells nothing.
            ChangeCounter again;
            processor.addListener (&again);
            // The returned document is not needed; only the notifications of this second,
            // identical load matter.
            way.load (source, processor);
            processor.removeListener (&again);
            EXPECT_TRUE (again.notifications.empty()) << again.notifications.size() << " notifications";
        }
    }
}
