#include <gtest/gtest.h>

#include "processor/PresetDocument.h"
#include "tests/processor/StateTestSupport.h"

namespace
{
    juce::XmlElement withAttribute (const juce::String& value)
    {
        juce::XmlElement xml ("MorvandelDAXOvelmar");
        xml.setAttribute ("v", value);
        return xml;
    }

    struct IntCase
    {
        const char* text;
        int minValue, maxValue;
        std::optional<int> expected;
    };

    const IntCase intCases[] =
    {
        { "3",                      0, 7, 3 },
        { "12",                     0, 7, 7 },
        { "-2",                     0, 7, 0 },
        { " 5 dB",                  0, 7, 5 },
        { "abc",                    0, 7, 0 },      // text without a number reads 0, as before
        { "4294967297",             0, 7, 7 },      // wraps to 1 in getIntAttribute
        { "4294967296",             0, 5, 5 },      // wraps to 0
        { "-4294967294",            0, 5, 0 },      // wraps to 2
        { "2147483648",            -1, 16, 16 },    // wraps to INT_MIN
        { "99999999999999999999999", 0, 2, 2 },
        { "-99999999999999999999999", -1, 16, -1 },
        { "nan",                    0, 7, std::nullopt },
        { "inf",                    0, 7, std::nullopt },
        { "-Inf",                   0, 7, std::nullopt },
        { "1e999",                  0, 7, std::nullopt },
    };
}

TEST (PresetDocument, IntegersSaturateAndAreClampedWhereJuceWouldWrap)
{
    for (const auto& c : intCases)
    {
        const auto xml = withAttribute (c.text);
        EXPECT_EQ (PresetDocument::readInt (xml, "v", c.minValue, c.maxValue), c.expected) << c.text;
    }

    // The reason for all this: the plain reader turns a huge skin index into a plausible one.
    EXPECT_EQ (withAttribute ("4294967297").getIntAttribute ("v"), 1);
    EXPECT_EQ (PresetDocument::readInt (juce::XmlElement ("x"), "v", 0, 7), std::nullopt);
}

TEST (PresetDocument, NonFiniteNumbersCountAsAbsent)
{
    struct Case { const char* text; std::optional<double> number; std::optional<float> asFloat; };
    const Case cases[] =
    {
        { "1.5",    1.5,          1.5f },
        { "-18.0", -18.0,       -18.0f },
        { "x",      0.0,          0.0f },
        { "nan",    std::nullopt, std::nullopt },
        { "-NaN",   std::nullopt, std::nullopt },
        { "inf",    std::nullopt, std::nullopt },
        { "-inf",   std::nullopt, std::nullopt },
        { "1e999",  std::nullopt, std::nullopt },
        { "1e4294967301", std::nullopt, std::nullopt },   // an exponent past an int's digits
        { "1e39",   1e39,         std::nullopt },   // finite, but not as a float
    };

    for (const auto& c : cases)
    {
        const auto xml = withAttribute (c.text);
        EXPECT_EQ (PresetDocument::readNumber (xml, "v"), c.number) << c.text;
        EXPECT_EQ (PresetDocument::readFloat (xml, "v"), c.asFloat) << c.text;
    }
}

TEST (PresetDocument, RootTagsAndOlderMeterTypes)
{
    struct Case { const char* tag; bool accepted; bool older; };
    const Case cases[] =
    {
        { "MorvandelDAXOvelmar",  true,  false },
        { "morvandeldaxovelmar",  true,  false },
        { "MorvandelDAXO",        true,  true },
        { "MORVANDELDAXO",        true,  true },
        { "MorvandelDAXOvelmarX", false, false },
        { "MorvandelSettings",    false, false },
    };

    for (const auto& c : cases)
    {
        const juce::XmlElement xml (c.tag);
        EXPECT_EQ (PresetDocument::isAcceptedRoot (xml), c.accepted) << c.tag;
        EXPECT_EQ (PresetDocument::isOlderEdition (xml), c.older) << c.tag;
    }

    const int translated[][2] = { { 0, 0 }, { 1, 1 }, { 2, 5 }, { 3, 3 }, { 4, 4 }, { 5, 5 } };
    for (const auto& t : translated)
        EXPECT_EQ (PresetDocument::translateOlderMeterType (t[0]), t[1]);
}

TEST (PresetDocument, HostileTextIsRefusedBeforeTheParserSeesIt)
{
    const auto deep = juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000);

    const juce::String cases[] =
    {
        "<!DOCTYPE a [<!ENTITY x \"&x;\">]><MorvandelDAXOvelmar Skin=\"&x;\"/>",
        "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><MorvandelDAXOvelmar InstanceLabel=\"&c;\"/>",
        deep,
        "<MorvandelDAXOvelmar InstanceLabel=\"" + juce::String::repeatedString ("x", PresetDocument::maxDocumentBytes) + "\"/>",
        "<MorvandelDAXOvelmar Skin=\"2\">text<?pi?>more</MorvandelDAXOvelmar>",   // JUCE's parser never returns
    };

    for (const auto& text : cases)
        EXPECT_EQ (PresetDocument::parse (text), nullptr) << text.substring (0, 60);

    EXPECT_NE (PresetDocument::parse ("<?xml version=\"1.0\"?>\r\n<!-- kept -->\r\n<MorvandelDAXOvelmar Skin=\"2\"/>\r\n"), nullptr);

    // JUCE alone would make elements of these cut-off documents.
    for (const auto* cut : { "<MorvandelDAXOvelmar Skin=", "<MorvandelDAXOvelmar Skin=\"5\"", "<MorvandelDAXOvelmar Skin=\"5\" TrimL=\"1" })
        EXPECT_EQ (PresetDocument::parse (cut), nullptr) << cut;
}

TEST (PresetDocument, ChunkUnwrapAcceptsOnlyCompleteWellFormedChunks)
{
    using StateTestSupport::makeChunk;
    const juce::String doc ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar Skin=\"2\"/>");
    const auto good = makeChunk (doc);

    ASSERT_NE (PresetDocument::unwrapChunk (good.getData(), (int) good.getSize()), nullptr);
    // A chunk without its trailing zero byte is still whole.
    EXPECT_NE (PresetDocument::unwrapChunk (good.getData(), (int) good.getSize() - 1), nullptr);

    juce::MemoryBlock invalidUtf8 (makeChunk ("<MorvandelDAXOvelmar InstanceLabel=\"ab\"/>"));
    static_cast<char*> (invalidUtf8.getData())[8 + 36] = (char) 0xc3;

    struct Case { const char* what; juce::MemoryBlock chunk; };
    const Case cases[] =
    {
        { "empty",                 {} },
        { "header only",           makeChunk ({}, 0u) },
        { "wrong magic",           makeChunk (doc, {}, 0x21324357) },
        { "length zero",           makeChunk (doc, 0u) },
        { "negative length",       makeChunk (doc, 0xffffffffu) },
        { "length past the end",   makeChunk (doc, (juce::uint32) doc.length() + 2) },
        { "length cuts the text",  makeChunk (doc, (juce::uint32) doc.length() - 4) },
        { "invalid UTF-8",         invalidUtf8 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PresetDocument::unwrapChunk (c.chunk.getData(), (int) c.chunk.getSize()), nullptr) << c.what;

    EXPECT_EQ (PresetDocument::unwrapChunk (nullptr, 100), nullptr);
    EXPECT_EQ (PresetDocument::unwrapChunk (good.getData(), 8), nullptr);
}
