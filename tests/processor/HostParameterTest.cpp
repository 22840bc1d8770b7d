/*
 * Tests the host-facing side of the processor's 23 parameters. A table checks each parameter's ID,
 * name, range, default, choice list, skew and step, and the typed accessors must list IDs in
 * member order. ParameterText's functions must cut the number to a length before appending the
 * unit. Finally, texts are shown to and parsed from the host.
 */
#include <gtest/gtest.h>

#include "processor/ParameterText.h"
#include "processor/Processor.h"
#include "tests/support/TempHome.h"

namespace
{
    // One row per parameter, in the host's index order. Rows for switches and choices leave atHalf
    // and step at zero, which skips the skew check.
    struct ParamRow
    {
        int index;
        const char* id;
        float start, end;           // natural range (0..1 for switches, 0..n-1 for choices)
        float defaultValue;         // natural
        juce::StringArray choices;  // empty for float and bool
        float atHalf = 0.0f;        // float parameters: natural value at the host's middle position (the skew)
        float step = 0.0f;          // float parameters: the step host values snap to
    };

    // Shared by the high-pass and low-pass type parameters; their default 1 is "6dB".
    const juce::StringArray filterTypes { "OFF", "6dB", "12dB", "18dB", "24dB" };

    // Row indices must equal positions in getParameters(). For example, FilterHPF spans 5 to 3600
    // Hz with default 20, and its middle host position lands near 904 Hz, far below the range's
    // midpoint.
    const ParamRow paramRows[] =
    {
        { 0,  "TrimL",              -24.0f,    24.0f,     0.0f, {}, 0.0f, 0.1f },
        { 1,  "TrimR",              -24.0f,    24.0f,     0.0f, {}, 0.0f, 0.1f },
        { 2,  "TrimMid",            -24.0f,    24.0f,     0.0f, {}, 0.0f, 0.1f },
        { 3,  "TrimSide",           -24.0f,    24.0f,     0.0f, {}, 0.0f, 0.1f },
        { 4,  "Link",                 0.0f,     1.0f,     0.0f, {} },
        { 5,  "Monitor",              0.0f,     8.0f,     0.0f, { "LR", "RL", "L", "R", "Lc", "Rc", "M", "S", "Sc" } },
        { 6,  "PolarityL",            0.0f,     1.0f,     0.0f, {} },
        { 7,  "PolarityR",            0.0f,     1.0f,     0.0f, {} },
        { 8,  "MuteL",                0.0f,     1.0f,     0.0f, {} },
        { 9,  "MuteR",                0.0f,     1.0f,     0.0f, {} },
        { 10, "FilterOn",             0.0f,     1.0f,     0.0f, {} },
        { 11, "FilterHPFtype",        0.0f,     4.0f,     1.0f, filterTypes },
        { 12, "FilterHPF",            5.0f,  3600.0f,    20.0f, {}, 904.0f, 1.0f },
        { 13, "FilterLPFtype",        0.0f,     4.0f,     1.0f, filterTypes },
        { 14, "FilterLPF",          600.0f, 24000.0f, 20000.0f, {}, 6450.0f, 1.0f },
        { 15, "DynEqOn",              0.0f,     1.0f,     0.0f, {} },
        { 16, "DynEqListen",          0.0f,     1.0f,     0.0f, {} },
        { 17, "DynEqType",            0.0f,     3.0f,     0.0f, { "BPF narrow", "BPF wide", "HPF", "LPF" } },
        { 18, "DynEqFreq",           20.0f, 12000.0f,  2400.0f, {}, 3015.0f, 1.0f },
        { 19, "DynEqDepth",           0.0f,   100.0f,     0.0f, {}, 50.0f, 1.0f },
        { 20, "MonoMakerOn",          0.0f,     1.0f,     0.0f, {} },
        { 21, "MonoMakerFreq",       20.0f, 20000.0f,    80.0f, {}, 2518.0f, 1.0f },
        { 22, "MonoMakerAmountPct",   0.0f,   100.0f,     0.0f, {}, 50.0f, 1.0f },
    };

    class HostParameterTest : public testing::Test
    {
    protected:
        TempHome home;
        // Members are initialised in declaration order, so home exists before the processor is
        // constructed.
        Processor processor;
    };
}

TEST_F (HostParameterTest, TableOfIdentityRangesAndDefaults)
{
    const auto& params = processor.getParameters();
    ASSERT_EQ (params.size(), 23);

    for (const auto& row : paramRows)
    {
        SCOPED_TRACE (row.id);
        // A failed ASSERT here returns from the whole test body, so the later rows go unchecked.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (params[row.index]);
        ASSERT_NE (ranged, nullptr);
        EXPECT_EQ (ranged->getParameterID(), row.id);
        // Even with room for 100 characters, the name shown to the host is the ID itself.
        EXPECT_EQ (ranged->getName (100), row.id);
        EXPECT_EQ (ranged->getLabel(), juce::String());
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());
        EXPECT_EQ (ranged->getNormalisableRange().start, row.start);
        EXPECT_EQ (ranged->getNormalisableRange().end, row.end);
        // getValue is normalised; converting it back gives natural units, compared within 1e-3.
        EXPECT_NEAR (ranged->convertFrom0to1 (ranged->getValue()), row.defaultValue, 1.0e-3f);
        EXPECT_NEAR (ranged->convertFrom0to1 (ranged->getDefaultValue()), row.defaultValue, 1.0e-3f);

        // Only choice parameters compare their lists, so the empty lists in the float and switch
        // rows are not checked.
        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (ranged))
            EXPECT_EQ (choice->choices, row.choices);

        if (row.step > 0.0f)
        {
            // 1/3 and 0.5 skews put the middle of a frequency knob far below the middle of its range
            const auto middle = ranged->convertFrom0to1 (0.5f);
            // The 0.51 tolerance allows the middle to snap by up to half a step of 1.0 Hz or
            // percent. For example, FilterLPF's middle must lie within 0.51 of 6450.
            EXPECT_NEAR (middle, row.atHalf, 0.51f);
            // Moving 0.3 of a step away and converting back must snap to the same value. For
            // example, TrimL's middle 0.0 plus 0.03 comes back as 0.0.
            EXPECT_NEAR (ranged->convertFrom0to1 (ranged->convertTo0to1 (middle + 0.3f * row.step)), middle, 1.0e-3f);
        }
    }
}

TEST_F (HostParameterTest, TypedPointersFollowTheirMemberOrder)
{
    const char* floats[] = { "TrimL", "TrimR", "TrimMid", "TrimSide", "FilterHPF", "FilterLPF",
                             "DynEqFreq", "DynEqDepth", "MonoMakerFreq", "MonoMakerAmountPct" };
    const char* choices[] = { "Monitor", "FilterHPFtype", "FilterLPFtype", "DynEqType" };
    const char* bools[] = { "Link", "PolarityL", "PolarityR", "MuteL", "MuteR", "FilterOn", "DynEqOn", "DynEqListen", "MonoMakerOn" };

    // Each entry is checked by position only; the accessors' sizes are not compared.
    for (size_t i = 0; i < std::size (floats); ++i)   EXPECT_EQ (processor.floatParams()[i]->getParameterID(), floats[i]);
    for (size_t i = 0; i < std::size (choices); ++i)  EXPECT_EQ (processor.choiceParams()[i]->getParameterID(), choices[i]);
    for (size_t i = 0; i < std::size (bools); ++i)    EXPECT_EQ (processor.boolParams()[i]->getParameterID(), bools[i]);
}

TEST (ParameterTextTest, CutsTheNumberBeforeAppendingTheUnit)
{
    struct Case { juce::String (*fn) (float, int); float value; int maxLength; const char* expected; };

    // The cases show how length is handled. A positive maxLength cuts the number's text before the
    // unit: -24.0 with 2 gives "-2 dB", and 2400 with 2 gives "24 Hz". Zero or negative keeps the
    // whole number. Decibels show one decimal, while hertz and percent show none, with large hertz
    // in exponent form.
    const Case cases[] =
    {
        { ParameterText::decibelValueText,    3.0f,  8, "3.0 dB" },
        { ParameterText::decibelValueText,  -24.0f,  2, "-2 dB" },
        { ParameterText::decibelValueText,  -24.0f,  0, "-24.0 dB" },
        { ParameterText::decibelValueText,   -3.5f, -1, "-3.5 dB" },
        { ParameterText::decibelValueText,   -0.04f, 0, "-0.0 dB" },
        { ParameterText::hertzValueText,  24000.0f, 100, "24000 Hz" },
        { ParameterText::hertzValueText,   2400.0f,  2, "24 Hz" },
        { ParameterText::hertzValueText,     80.0f, 100, "80 Hz" },
        { ParameterText::hertzValueText, 1234567.0f, 0, "1.23457e+06 Hz" },
        { ParameterText::percentValueText,   55.0f, 100, "55 %" },
        { ParameterText::percentValueText,    0.0f, 100, "0 %" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.fn (c.value, c.maxLength), juce::String (c.expected)) << c.value << " / " << c.maxLength;
}

TEST_F (HostParameterTest, HostTextsAndTextInput)
{
    // 3.0 dB is shown with one decimal as "3.0 dB".
    processor.trimL->setValueNotifyingHost (processor.trimL->convertTo0to1 (3.0f));
    EXPECT_EQ (processor.trimL->getCurrentValueAsText(), "3.0 dB");

    // Normalised 1.0 is the range end, 24000 Hz.
    processor.filterLPF->setValueNotifyingHost (1.0f);
    EXPECT_EQ (processor.filterLPF->getCurrentValueAsText(), "24000 Hz");

    auto fromText = [] (juce::AudioParameterFloat* p, const char* text)
    {
        // The call goes through an AudioProcessorParameter reference, where getValueForText is
        // public. Its result is normalised, so convertFrom0to1 turns it back into natural units.
        const juce::AudioProcessorParameter& base = *p;
        return p->convertFrom0to1 (base.getValueForText (text));
    };

    EXPECT_FLOAT_EQ (fromText (processor.dynEqFreq, "12000 Hz"), 12000.0f);
    // Text without a number gives DynEqFreq's range start, 20 Hz.
    EXPECT_FLOAT_EQ (fromText (processor.dynEqFreq, "no number"), 20.0f);
    EXPECT_FLOAT_EQ (fromText (processor.trimL, "-3.5 dB"), -3.5f);
    EXPECT_FLOAT_EQ (fromText (processor.dynEqFreq, "1e4294967297 Hz"), 12000.0f);   // not 1e1: an exponent past an int's digits

    // Both choice parameters show the text of their default index: 0 is "LR" and 1 is "6dB".
    EXPECT_EQ (processor.monitor->getCurrentValueAsText(), "LR");
    EXPECT_EQ (processor.filterHPFtype->getCurrentValueAsText(), "6dB");
}
