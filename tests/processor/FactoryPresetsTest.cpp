/*
 * Checks the factory presets against a table of expected rows. Each row's attribute set is rebuilt
 * from shared base tool values, the row's tool overrides, its view flags, the standard meter block
 * and its RMS settings. One test compares the parsed XML of every preset to that set, attribute
 * for attribute. Another loads each preset into a new Processor and compares the resulting state.
 * A third loads presets one after another to check that values a preset does not carry survive
 * from the previous load.
 */
#include <gtest/gtest.h>

#include "processor/FactoryPresets.h"
#include "tests/processor/StateTestSupport.h"
#include "tests/support/TempHome.h"

using namespace StateTestSupport;

namespace
{
    // One expected preset; rows are indexed like the processor's presets, so row i is preset
    // number i + 1.
    struct FactoryPreset
    {
        const char* name;
        const char* root;
        int category;
        int meterType;          // -1: not carried
        const char* toolDiffs;  // attribute=value pairs that differ from the base channel tools
        // Eleven space-separated tokens in viewNames order, where "-" means the preset does not
        // carry that flag.
        const char* view;       // ForceMono ShowMeterValues ShowHoldNeedle ShowChannelTools ShowInstanceLabel
                                // ShowPanel HideAll ShowDualMeters ShowMetersOnly DisplaySolo DisplayDuo
        const char* rms;        // RMSanalog RmsRedThreshold RmsComfortZone RmsOffset, or "" when not carried
    };

    // The row order must match the processor's preset order, because expectedAttributes picks the
    // meter block, CalNordic and RMSplus3 by preset number.
    const FactoryPreset presets[numFactoryPresets] =
    {
        { "Standard VU",             "MorvandelDAXO",       0, 0, "", "0 0 0 1 - 0 0 1 0 0 0", "" },
        { "PPM Type I - DIN",        "MorvandelDAXO",       0, 1, "", "0 0 - - - - - - - 0 0", "" },
        { "PPM Type I - Nordic",     "MorvandelDAXOvelmar", 0, 4, "", "0 0 - - - - - - - 0 0", "" },
        { "PPM Type IIa - BBC",      "MorvandelDAXOvelmar", 0, 2, "", "0 0 - - - - - - - 0 0", "" },
        { "PPM Type IIa - EBU",      "MorvandelDAXOvelmar", 0, 3, "", "0 0 - - - - - - - 0 0", "" },
        { "Standard RMS-Meter",      "MorvandelDAXO",       0, 5, "", "- - - - - - - - - 0 0", "1 0 12 0" },
        { "RMS-Meter +3dB (AES-17)", "MorvandelDAXO",       0, 5, "", "- - - - - - - - - 0 0", "0 0 12 1" },
        { "K-12 Meter",              "MorvandelDAXO",       0, 5, "", "- - - - - - - - - 0 0", "0 4 4 2" },
        { "K-14 Meter",              "MorvandelDAXO",       0, 5, "", "- - - - - - - - - 0 0", "0 4 4 3" },
        { "K-20 Meter",              "MorvandelDAXO",       0, 5, "", "- - - - - - - - - 0 0", "0 4 4 4" },
        { "Subtle Widening",         "MorvandelDAXO",       1, 0, "TrimMid=-0.2 TrimSide=0.2", "0 - - - - - - 1 0 - 1", "" },
        { "Basic Tracking",          "MorvandelDAXOvelmar", 1, 0, "", "0 1 1 1 1 1 0 1 0 0 0", "" },
        { "HiPass 80Hz",             "MorvandelDAXOvelmar", 1, 0, "FilterOn=1 FilterHPFtype=2 FilterHPF=80 FilterLPFtype=0",
          "0 0 - - - 1 - - - 0 0", "" },
        { "Faux Guitar-Cab",         "MorvandelDAXOvelmar", 1, -1,
          "TrimL=2 Link=1 FilterOn=1 FilterHPFtype=3 FilterHPF=100 FilterLPFtype=3 FilterLPF=3500 DynEqOn=1 DynEqType=1 DynEqFreq=350 DynEqDepth=20",
          "- - - - - 1 - - - 0 0", "" },
        { "Female De-Ess",           "MorvandelDAXOvelmar", 1, -1, "FilterHPFtype=0 DynEqOn=1 DynEqFreq=7200 DynEqDepth=40",
          "- - - - - 1 - - - 0 0", "" },
        { "Male De-Ess",             "MorvandelDAXOvelmar", 1, -1, "FilterHPFtype=0 DynEqOn=1 DynEqFreq=4000 DynEqDepth=40",
          "- - - - - 1 - - - 0 0", "" },
        { "Mono Maker 80Hz",         "MorvandelDAXOvelmar", 1, -1, "MonoMakerOn=1", "0 - - - - 1 - 1 - 0 0", "" },
    };

    // Every preset carries all of these; a row's toolDiffs replaces the matching entries.
    const char* const baseTools =
        "TrimL=0 TrimR=0 TrimMid=0 TrimSide=0 Link=0 Monitor=0 PolarityL=0 PolarityR=0 MuteL=0 MuteR=0 FilterOn=0 "
        "FilterHPFtype=1 FilterHPF=20 FilterLPFtype=1 FilterLPF=20000 DynEqOn=0 DynEqListen=0 DynEqType=0 "
        "DynEqFreq=2400 DynEqDepth=100 MonoMakerOn=0 MonoMakerFreq=80 MonoMakerAmountPct=100";

    const char* const viewNames[] = { "ForceMono", "ShowMeterValues", "ShowHoldNeedle", "ShowChannelTools", "ShowInstanceLabel",
                                      "ShowPanel", "HideAll", "ShowDualMeters", "ShowMetersOnly", "DisplaySolo", "DisplayDuo" };

    // Carried only by presets 1–10 and 12.
    const char* const standardMeter =
        "RiseVU=300 FallVU=300 RiseDIN=5 FallDIN=1800 RiseBBC=10 FallBBC=2800 RiseEBU=10 FallEBU=2800 RiseNordic=5 "
        "FallNordic=2400 RmsWindow=600 VUmode=1 Overshoot=1 LEDpeakLevel=-6 LEDclipLevel=0 LEDclipHoldTime=5 "
        "LEDclipHoldInf=0 VUholdTime=5 VUholdTimeInf=0 ReadoutHoldTime=5 ReadoutHoldTimeInf=0 CalVU=-18 CalDIN=-18 "
        "CalBBC=-18 CalEBU=-18 CalNordic=-18 Weighting=0";

    // Splits on spaces and maps the text before "=" to the number after it, so a later duplicate
    // overwrites an earlier one. Empty text gives an empty map.
    std::map<juce::String, double> pairsOf (const juce::String& text)
    {
        std::map<juce::String, double> pairs;
        for (const auto& token : juce::StringArray::fromTokens (text, " ", ""))
            if (token.isNotEmpty())
                pairs[token.upToFirstOccurrenceOf ("=", false, false)] = token.fromFirstOccurrenceOf ("=", false, false).getDoubleValue();
        return pairs;
    }

    /** Every attribute the preset should carry (besides name and category), with its value. */
    std::map<juce::String, double> expectedAttributes (int index)
    {
        const auto& p = presets[index];
        // Worked trace for Faux Guitar-Cab (number 14): it gets the base tools with its twelve
        // overrides and the view flags ShowPanel=1, DisplaySolo=0, DisplayDuo=0. Meter type -1 and
        // number 14 add no MeterType, no meter block and no RMSplus3.
        auto expected = pairsOf (baseTools);

        for (const auto& [name, value] : pairsOf (p.toolDiffs))
            expected[name] = value;

        const auto view = juce::StringArray::fromTokens (p.view, " ", "");
        for (int i = 0; i < (int) std::size (viewNames); ++i)
            if (view[i] != "-")
                expected[viewNames[i]] = view[i].getDoubleValue();

        if (p.meterType >= 0)
            expected["MeterType"] = p.meterType;

        // Preset numbers are 1-based, matching the row order.
        const auto number = index + 1;
        if (number <= 10 || number == 12)
        {
            for (const auto& [name, value] : pairsOf (standardMeter))
                expected[name] = value;

            // Presets 6–10 and 12 carry CalNordic as -16.4 instead of the block's -18.
            if (number >= 6)
                expected["CalNordic"] = -16.4;
            if (number == 12)
                expected["ReadoutHoldTimeInf"] = 1;
        }

        // Only presets 1–5 and 12 carry RMSplus3.
        if (number <= 5 || number == 12)
            expected["RMSplus3"] = 1;

        if (juce::String (p.rms).isNotEmpty())
        {
            const auto rms = juce::StringArray::fromTokens (p.rms, " ", "");
            const char* rmsNames[] = { "RMSanalog", "RmsRedThreshold", "RmsComfortZone", "RmsOffset" };
            for (int i = 0; i < 4; ++i)
                expected[rmsNames[i]] = rms[i].getDoubleValue();
        }

        return expected;
    }

    class FactoryPresetsTest : public testing::Test
    {
    protected:
        // Declared before processor, so home is constructed first and destroyed last.
        TempHome home;
        Processor processor;
    };
}

TEST_F (FactoryPresetsTest, EveryPresetCarriesExactlyItsAttributes)
{
    ASSERT_EQ (processor.factoryPresetTexts.size(), numFactoryPresets);
    ASSERT_EQ (processor.numPresets, numFactoryPresets);

    for (int i = 0; i < numFactoryPresets; ++i)
    {
        const auto* xml = processor.factoryPresetXml[i].get();
        ASSERT_NE (xml, nullptr) << i;
        // The stored source must begin with the XML declaration followed by a space and the root
        // tag.
        EXPECT_TRUE (juce::String (factoryPresetSources[i]).startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <"));
        EXPECT_EQ (xml->getTagName(), presets[i].root) << i;
        EXPECT_EQ (xml->getStringAttribute ("presetname"), presets[i].name) << i;
        EXPECT_EQ (xml->getIntAttribute ("presetcategory", -1), presets[i].category) << i;
        // The preset text must equal the parsed XML written back out.
        EXPECT_EQ (processor.presetTexts[i], xml->toString()) << i;

        std::map<juce::String, double> actual;
        // All attributes except name and category are collected, so the map comparison catches
        // both missing and extra attributes.
        for (int a = 0; a < xml->getNumAttributes(); ++a)
            if (xml->getAttributeName (a) != "presetname" && xml->getAttributeName (a) != "presetcategory")
                actual[xml->getAttributeName (a)] = xml->getAttributeValue (a).getDoubleValue();

        EXPECT_EQ (actual, expectedAttributes (i)) << presets[i].name;
    }
}

TEST_F (FactoryPresetsTest, EveryPresetLandsItsValues)
{
    for (int i = 0; i < numFactoryPresets; ++i)
    {
        // A new Processor for each preset, so no value can carry over from the previous one.
        Processor fresh;
        fresh.loadStateXmlText (fresh.presetTexts[i]);
        const auto state = snapshotOf (fresh);

        EXPECT_EQ (fresh.presetName, presets[i].name);
        // A preset that carries no meter type leaves the new processor's meter type at 0.
        EXPECT_EQ (fresh.meterType.get(), presets[i].meterType >= 0 ? presets[i].meterType : 0) << i;

        const auto attributes = expectedAttributes (i);

        for (const auto& [name, value] : attributes)
        {
            // These two have no same-named entry to read here; RMSplus3 is checked through
            // RmsOffset below, and MeterType above.
            if (name == "RMSplus3" || name == "MeterType")
                continue;

            // A preset that links the trims plays the left trim on both sides, and the host reads
            // it there too (preset 14: "TrimL" 2, "TrimR" 0, "Link" on).
            const auto linked = name == "TrimR" && attributes.at ("Link") != 0.0;
            const auto expected = linked ? attributes.at ("TrimL") : value;
            EXPECT_NEAR (state.at (name).getDoubleValue(), expected, 1.0e-4) << presets[i].name << " " << name;
        }

        // RMSplus3 turns the RMS scale to +3 dB.
        if (expectedAttributes (i).count ("RMSplus3") != 0)
        {
            // RMSplus3 must land as an RmsOffset setting of 1.
            EXPECT_EQ (fresh.meterParams[MeterSettingIndex::RmsOffset]->value.get(), 1.0f) << presets[i].name;
        }
    }
}

TEST_F (FactoryPresetsTest, MixingPresetsKeepTheMeterSetUp)
{
    // K-12's RMS field sets RmsRedThreshold 4 and RmsOffset 2. Subtle Widening carries neither, so
    // both must survive, while its own meter type 0, DisplayDuo 1 and TrimMid -0.2 land.
    processor.loadStateXmlText (processor.presetTexts[7]);   // K-12
    processor.loadStateXmlText (processor.presetTexts[10]);  // Subtle Widening
    EXPECT_EQ (processor.meterType.get(), 0);
    EXPECT_EQ (processor.meterParams[MeterSettingIndex::RmsOffset]->value.get(), 2.0f);
    EXPECT_EQ (processor.meterParams[MeterSettingIndex::RmsRedThreshold]->value.get(), 4.0f);
    EXPECT_EQ (processor.displayDuo.get(), 1);
    EXPECT_NEAR (processor.trimMid->get(), -0.2f, 1.0e-5f);

    // Faux Guitar-Cab carries no meter type, so the 3 set here must stay.
    processor.meterType = 3;
    processor.loadStateXmlText (processor.presetTexts[13]);  // Faux Guitar-Cab
    EXPECT_EQ (processor.meterType.get(), 3);
    EXPECT_TRUE (processor.filterOn->get() && processor.dynEqOn->get() && processor.link->get());
    EXPECT_FLOAT_EQ (processor.trimL->get(), 2.0f);

    // After this manual setting and the Standard VU load, RmsOffset must read 1.
    processor.meterParams[MeterSettingIndex::RmsOffset]->setValue (1.0f);
    processor.loadStateXmlText (processor.presetTexts[0]);   // Standard VU
    EXPECT_EQ (processor.meterParams[MeterSettingIndex::RmsOffset]->value.get(), 1.0f);
}
