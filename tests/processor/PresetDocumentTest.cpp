/*
 * Checks the preset reader's number helpers, root-tag rules, parser and chunk unwrapper against
 * tables of text cases, tagging each failure with its input. readInt, readNumber and readFloat are
 * fed one-attribute elements built by withAttribute, so every call reads attribute 'v'. The parser
 * tests turn elements into strings with contentOf and run most inputs through both
 * PresetDocument::parse and earlierReader, a plain JUCE XmlDocument behind an ends-with-'>' check,
 * recording whether the earlier result was the same, different or never produced. The last test
 * has a Processor write its chunk, clipboard text, a preset file and the default file inside a
 * TempHome, and requires parse to read each back as JUCE would.
 */
#include <gtest/gtest.h>

#include "processor/FactoryPresets.h"
#include "processor/PresetDocument.h"
#include "tests/processor/StateTestSupport.h"
#include "tests/support/TempHome.h"

namespace
{
    // Builds an element with the current root tag and puts the text under test in attribute 'v',
    // the name every reader call below asks for.
    juce::XmlElement withAttribute (const juce::String& value)
    {
        juce::XmlElement xml ("MorvandelDAXOvelmar");
        xml.setAttribute ("v", value);
        return xml;
    }

    // One readInt case: the attribute text, the inclusive range passed to readInt, and the
    // expected result, where nullopt means the value counts as absent.
    struct IntCase
    {
        const char* text;
        int minValue, maxValue;
        std::optional<int> expected;
    };

    // Worked example: 4294967297 is 2^32 + 1, which JUCE's int reader wraps to 1, a value inside
    // 0..7; readInt instead saturates it to the largest int and clamps that to 7. The
    // twenty-three-digit values saturate the same way in either direction and give the range's
    // end. Non-finite text and 1e999, which overflows a double, give nullopt rather than a clamped
    // end.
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
    // A missing attribute gives nullopt, whereas text without a number ('abc' above) gives 0, so
    // callers can tell the two apart.
    EXPECT_EQ (PresetDocument::readInt (juce::XmlElement ("x"), "v", 0, 7), std::nullopt);
}

TEST (PresetDocument, NonFiniteNumbersCountAsAbsent)
{
    // Each case gives the expected double and float; nullopt in either column means that reader
    // treats the text as absent.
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

    // Both readers run on the same element so the table shows where they part: 1e39 is a finite
    // double but lies above float's largest value of about 3.4e38, so only readFloat refuses it.
    for (const auto& c : cases)
    {
        const auto xml = withAttribute (c.text);
        EXPECT_EQ (PresetDocument::readNumber (xml, "v"), c.number) << c.text;
        EXPECT_EQ (PresetDocument::readFloat (xml, "v"), c.asFloat) << c.text;
    }
}

TEST (PresetDocument, RootTagsAndOlderMeterTypes)
{
    // accepted: the tag is taken as a preset root; older: it is the previous edition's tag.
    // Matching ignores letter case but not length, so a longer or different name fails both
    // checks.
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

    // Pairs of older meter type and its current number: only 2 changes, to 5, while 0, 1, 3, 4 and
    // 5 keep their numbers.
    const int translated[][2] = { { 0, 0 }, { 1, 1 }, { 2, 5 }, { 3, 3 }, { 4, 4 }, { 5, 5 } };
    for (const auto& t : translated)
        EXPECT_EQ (PresetDocument::translateOlderMeterType (t[0]), t[1]);
}

TEST (PresetDocument, HostileTextIsRefused)
{
    // 200000 nested elements, far beyond the 65 elements that readCases shows are already refused.
    const auto deep = juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000);

    // Each text must give nullptr: a self-referencing entity, entities nesting tenfold three times
    // (c expands to 1000 letters), the deep nesting above, a label alone of maxDocumentBytes
    // characters so the whole text exceeds that limit, and an instruction inside element text.
    const juce::String cases[] =
    {
        "<!DOCTYPE a [<!ENTITY x \"&x;\">]><MorvandelDAXOvelmar Skin=\"&x;\"/>",
        "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><MorvandelDAXOvelmar InstanceLabel=\"&c;\"/>",
        deep,
        "<MorvandelDAXOvelmar InstanceLabel=\"" + juce::String::repeatedString ("x", PresetDocument::maxDocumentBytes) + "\"/>",
        "<MorvandelDAXOvelmar Skin=\"2\">text<?pi?>more</MorvandelDAXOvelmar>",   // JUCE's parser never returns
    };

    // Only the first 60 characters are printed on failure, since some inputs run to hundreds of
    // thousands of characters.
    for (const auto& text : cases)
        EXPECT_EQ (PresetDocument::parse (text), nullptr) << text.substring (0, 60);

    // A well-formed text with a declaration, a comment and CRLF line ends around the element must
    // still parse.
    EXPECT_NE (PresetDocument::parse ("<?xml version=\"1.0\"?>\r\n<!-- kept -->\r\n<MorvandelDAXOvelmar Skin=\"2\"/>\r\n"), nullptr);

    // JUCE alone would make elements of these cut-off documents.
    for (const auto* cut : { "<MorvandelDAXOvelmar Skin=", "<MorvandelDAXOvelmar Skin=\"5\"", "<MorvandelDAXOvelmar Skin=\"5\" TrimL=\"1" })
        EXPECT_EQ (PresetDocument::parse (cut), nullptr) << cut;
}

TEST (PresetDocument, ChunkUnwrapAcceptsOnlyCompleteWellFormedChunks)
{
    using StateTestSupport::makeChunk;
    // The document laid out as the chunk stores it: declaration and element on one line, separated
    // by a single blank.
    const juce::String doc ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar Skin=\"2\"/>");
    const auto good = makeChunk (doc);

    // ASSERT stops the test if the whole chunk fails, since every refusal below would then prove
    // nothing.
    ASSERT_NE (PresetDocument::unwrapChunk (good.getData(), (int) good.getSize()), nullptr);
    // A chunk without its trailing zero byte is still whole.
    EXPECT_NE (PresetDocument::unwrapChunk (good.getData(), (int) good.getSize() - 1), nullptr);

    juce::MemoryBlock invalidUtf8 (makeChunk ("<MorvandelDAXOvelmar InstanceLabel=\"ab\"/>"));
    // 36 is the length of the text up to and including the label's opening quote, so with the 8
    // bytes ahead of the text index 44 is the label's 'a'; writing 0xc3 there leaves a UTF-8 lead
    // byte followed by 'b', which is no continuation byte.
    static_cast<char*> (invalidUtf8.getData())[8 + 36] = (char) 0xc3;

    // Chunks that must all be refused: nothing at all, a header with no text, a changed magic
    // number, a stored length of zero, of 0xffffffff (negative as a signed int), two bytes past
    // the text or four bytes short of it, and the broken UTF-8 above.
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

    // A null pointer is refused even when the size claims 100 bytes, and so is a size of 8, which
    // keeps only the bytes ahead of the text.
    EXPECT_EQ (PresetDocument::unwrapChunk (nullptr, 100), nullptr);
    EXPECT_EQ (PresetDocument::unwrapChunk (good.getData(), 8), nullptr);
}

//==============================================================================
namespace
{
    /** The tag, then every attribute name with its first value, in document order. */
    juce::String contentOf (const juce::XmlElement* xml)
    {
        // A null element prints as 'nothing', which is how the tables spell a refused text.
        if (xml == nullptr)
            return "nothing";

        // Values go inside brackets so an empty value shows as '[]' and blanks at a value's ends
        // stay visible.
        juce::String content (xml->getTagName());
        juce::StringArray names;

        for (int i = 0; i < xml->getNumAttributes(); ++i)
        {
            const auto& name = xml->getAttributeName (i);

            // addIfNotAlreadyThere compares case-sensitively and returns false for a repeat, so a
            // name held twice prints once with getStringAttribute's first value; this lets a
            // reader that keeps both copies be compared with one that keeps only the first.
            if (names.addIfNotAlreadyThere (name))
                content << " " << name << "=[" << xml->getStringAttribute (name) << "]";
        }

        return content;
    }

    /** The reader this program had before, on text that its own checks let through. */
    std::unique_ptr<juce::XmlElement> earlierReader (const juce::String& text)
    {
        // Texts whose last non-blank character is not '>' are turned away before JUCE sees them;
        // JUCE alone would build elements from such cut-off texts.
        if (! text.trimEnd().endsWithChar ('>'))
            return nullptr;

        // getDocumentElement gives nullptr when JUCE cannot parse the text, which contentOf prints
        // as 'nothing'.
        return juce::XmlDocument (text).getDocumentElement();
    }

    // How earlierReader's result relates to the case's expected content; refused cases are never
    // run through earlierReader, because the checks that refused them are not part of that
    // function.
    enum class Before
    {
        same,       // the earlier reader gave the same (checked)
        differed,   // the earlier reader gave something else (checked; the comment says what)
        refused     // the earlier reader's checks refused the text before parsing it
    };

    struct ReadCase
    {
        const char* what;
        juce::String text;
        juce::String expected;   // as contentOf writes it
        Before before;
    };

    juce::String withAttributes (int count)
    {
        juce::String text ("<MorvandelDAXOvelmar Skin=\"4\"");

        // Gives count attributes in all, Skin plus a1 to a(count-1); for count 3 the text is
        // Skin="4" a1="1" a2="2".
        for (int i = 1; i < count; ++i)
            text << " a" << i << "=\"" << i << "\"";

        return text + "/>";
    }

    // Built at run time because several texts and expected contents come from repeatedString,
    // fromUTF8 and withAttributes.
    std::vector<ReadCase> readCases()
    {
        const juce::String D ("MorvandelDAXOvelmar");
        // Expected content for withAttributes (1024): Skin and a1..a1023, 1024 attributes, which
        // parse accepts while the 1025 case below is refused.
        auto a1023 = D + " Skin=[4]";
        for (int i = 1; i < 1024; ++i)
            a1023 << " a" << i << "=[" << i << "]";

        return {
            // Every form the program writes (the chunk and the written files are read back from
            // the program itself below).
            { "JUCE's text format: declaration, CRLF, wrapped lines",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<MorvandelDAXOvelmar presetname=\"DEFAULT\" GUIsize=\"3\" InstanceLabel=\"\"\r\n"
              "                     Skin=\"0\" TrimL=\"-0.30000001192092896\"/>\r\n",
              D + " presetname=[DEFAULT] GUIsize=[3] InstanceLabel=[] Skin=[0] TrimL=[-0.30000001192092896]", Before::same },
            { "the chunk's single line",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXOvelmar presetname=\"PRESETS\" Skin=\"2\" CalVU=\"0.5\" lastpresetnumber=\"-1\" GUIsize=\"3\"/>",
              D + " presetname=[PRESETS] Skin=[2] CalVU=[0.5] lastpresetnumber=[-1] GUIsize=[3]", Before::same },
            { "the settings file the page writes untouched",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
              "<MorvandelDAXOvelmarSettings setKnobMode=\"0\" setKnobSensitivity=\"1.0\" needleRefreshRate=\"1\"\r\n"
              "                             disableParamsIfHiddenOnGUI=\"0\" setTooltips=\"0\" instanceLabelUsesStandardFont=\"0\"\r\n"
              "                             useOpenGL=\"0\"/>\r\n",
              "MorvandelDAXOvelmarSettings setKnobMode=[0] setKnobSensitivity=[1.0] needleRefreshRate=[1] disableParamsIfHiddenOnGUI=[0]"
              " setTooltips=[0] instanceLabelUsesStandardFont=[0] useOpenGL=[0]", Before::same },
            { "the older edition's tag, as its presets were saved",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <MorvandelDAXO presetname=\"Standard VU\" presetcategory=\"0\" MeterType=\"2\" TrimL=\"0.0\"/>",
              "MorvandelDAXO presetname=[Standard VU] presetcategory=[0] MeterType=[2] TrimL=[0.0]", Before::same },
            { "numbers as juce::String writes them",
              "<MorvandelDAXOvelmar TrimL=\"-0.30000001192092896\" CalVU=\"-18.0\" LEDclipLevel=\"0.00\" FilterLPF=\"20000.0\" RiseVU=\"300\" Monitor=\"0.5\"/>",
              D + " TrimL=[-0.30000001192092896] CalVU=[-18.0] LEDclipLevel=[0.00] FilterLPF=[20000.0] RiseVU=[300] Monitor=[0.5]", Before::same },
            { "attributes in an odd order",
              "<MorvandelDAXOvelmar Skin=\"3\" presetname=\"Z\" CalNordic=\"-1.0\" TrimL=\"-1.5\" MeterType=\"1\" GUIsize=\"2\"/>",
              D + " Skin=[3] presetname=[Z] CalNordic=[-1.0] TrimL=[-1.5] MeterType=[1] GUIsize=[2]", Before::same },
            { "the five named entities in names and labels",
              "<MorvandelDAXOvelmar presetname=\"Rock &amp; Roll\" InstanceLabel=\"Bus &lt;A&gt; &amp; &quot;B&quot; &apos;c&apos;\"/>",
              D + " presetname=[Rock & Roll] InstanceLabel=[Bus <A> & \"B\" 'c']", Before::same },
            { "character references as JUCE writes them, and in hexadecimal",
              "<MorvandelDAXOvelmar InstanceLabel=\"a&#13;&#10;b&#9;c\" presetname=\"&#233;t&#xe9; &#x263A;\"/>",
              D + " InstanceLabel=[a\r\nb\tc] presetname=[" + juce::String::fromUTF8 ("\xc3\xa9t\xc3\xa9 \xe2\x98\xba") + "]", Before::same },
            { "line ends and tabs inside a value stay as written",
              "<MorvandelDAXOvelmar InstanceLabel=\"line1\r\nline2\tend\n\"/>",
              D + " InstanceLabel=[line1\r\nline2\tend\n]", Before::same },
            { "single quotes, blanks around '=', line ends between attributes",
              "<MorvandelDAXOvelmar\tpresetname = 'Say \"hi\"'\r\n  Skin\t=\t\"1\"\r\n/>",
              D + " presetname=[Say \"hi\"] Skin=[1]", Before::same },
            { "UTF-8 text",
              juce::String::fromUTF8 ("<MorvandelDAXOvelmar presetname=\"Gr\xc3\xb6\xc3\x9f" "e \xe2\x98\xba \xe9\x9f\xb3\"/>"),
              D + " presetname=[" + juce::String::fromUTF8 ("Gr\xc3\xb6\xc3\x9f" "e \xe2\x98\xba \xe9\x9f\xb3") + "]", Before::same },
            { "'<' and '>' written into a value",
              "<MorvandelDAXOvelmar InstanceLabel=\"a < b > c\"/>", D + " InstanceLabel=[a < b > c]", Before::same },
            { "comments, a declaration and an instruction before, comments after",
              "<!-- by hand -->\r\n<?xml version=\"1.0\"?><?editor keep?>\r\n<MorvandelDAXOvelmar Skin=\"2\"/>\r\n<!-- end -->\r\n",
              D + " Skin=[2]", Before::same },
            { "the tag in other letters", "<morvandeldaxovelmar Skin=\"1\"/>", "morvandeldaxovelmar Skin=[1]", Before::same },
            { "a foreign tag is read; the callers refuse it", "<SomethingElse Skin=\"1\"/>", "SomethingElse Skin=[1]", Before::same },
            { "no attributes, open and closed over lines",
              "<MorvandelDAXOvelmar\r\n>\r\n</MorvandelDAXOvelmar\r\n>", D, Before::same },
            { "text, CDATA, comments and child elements inside are not kept",
              "<MorvandelDAXOvelmar Skin=\"1\">note &amp; more<!-- c --><![CDATA[<x>]]><a><b/></a></MorvandelDAXOvelmar>",
              D + " Skin=[1]", Before::same },
            { "64 elements", "<MorvandelDAXOvelmar Skin=\"1\">" + juce::String::repeatedString ("<a/>", 63) + "</MorvandelDAXOvelmar>",
              D + " Skin=[1]", Before::same },
            { "1024 attributes", withAttributes (1024), a1023, Before::same },
            // Readers find the first value of a name; the earlier reader kept both, the new one the first.
            { "a repeated name keeps its first value", "<MorvandelDAXOvelmar Skin=\"3\" MeterType=\"1\" Skin=\"5\"/>",
              D + " Skin=[3] MeterType=[1]", Before::same },

            // Refused by both.
            { "empty", "", "nothing", Before::same },
            { "blanks", " \r\n\t", "nothing", Before::same },
            { "not XML", "preset please", "nothing", Before::same },
            { "a declaration alone", "<?xml version=\"1.0\"?>", "nothing", Before::same },
            { "cut inside the tag", "<MorvandelDAXOvelmar Skin=\"5\"", "nothing", Before::same },
            { "cut inside a value", "<MorvandelDAXOvelmar Skin=\"5\" TrimL=\"1", "nothing", Before::same },
            { "a start tag without its end", "<MorvandelDAXOvelmar Skin=\"5\">", "nothing", Before::same },
            { "cut inside the end tag", "<MorvandelDAXOvelmar Skin=\"5\"></MorvandelDAX", "nothing", Before::same },
            { "a comment cut inside the element", "<MorvandelDAXOvelmar Skin=\"5\"><!-- c </MorvandelDAXOvelmar>", "nothing", Before::same },
            { "text before the element", "preset: <MorvandelDAXOvelmar Skin=\"5\"/>", "nothing", Before::same },
            { "text after the element", "<MorvandelDAXOvelmar Skin=\"5\"/> and more", "nothing", Before::same },
            { "CDATA before the element", "<![CDATA[x]]><MorvandelDAXOvelmar Skin=\"5\"/>", "nothing", Before::same },
            { "a name without a value", "<MorvandelDAXOvelmar Skin=\"5\" TrimL/>", "nothing", Before::same },
            { "'<' in text inside", "<MorvandelDAXOvelmar Skin=\"5\">a < b</MorvandelDAXOvelmar>", "nothing", Before::same },
            { "a declaration inside", "<MorvandelDAXOvelmar Skin=\"5\"><?xml version=\"1.0\"?></MorvandelDAXOvelmar>", "nothing", Before::refused },
            { "a document type", "<!DOCTYPE a><MorvandelDAXOvelmar Skin=\"5\"/>", "nothing", Before::refused },
            { "an instruction inside", "<MorvandelDAXOvelmar Skin=\"5\"><?pi?></MorvandelDAXOvelmar>", "nothing", Before::refused },
            { "an instruction after", "<MorvandelDAXOvelmar Skin=\"5\"/>\r\n<?pi?>", "nothing", Before::refused },
            { "65 elements", "<MorvandelDAXOvelmar Skin=\"1\">" + juce::String::repeatedString ("<a/>", 64) + "</MorvandelDAXOvelmar>",
              "nothing", Before::refused },

            // Refused now, read before: malformed text that the earlier reader made sense of.
            { "a second element (was: the first)", "<MorvandelDAXOvelmar Skin=\"5\"/><MorvandelDAXOvelmar Skin=\"6\"/>", "nothing", Before::differed },
            { "text after the element that ends in '>' (was: the element)", "<MorvandelDAXOvelmar Skin=\"5\"/> junk>", "nothing", Before::differed },
            { "']]>' after the element (was: the element)", "<MorvandelDAXOvelmar Skin=\"5\"/>]]>", "nothing", Before::differed },
            { "a comment cut after the element (was: the element)", "<MorvandelDAXOvelmar Skin=\"5\"/><!-- x>", "nothing", Before::differed },
            { "an end tag of another name (was: the element)", "<MorvandelDAXOvelmar Skin=\"5\"></Other>", "nothing", Before::differed },
            { "an end tag in other letters (was: the element)", "<MorvandelDAXOvelmar Skin=\"5\"></morvandeldaxovelmar>", "nothing", Before::differed },
            { "mismatched tags inside (was: the element)", "<MorvandelDAXOvelmar Skin=\"5\"><x></y></MorvandelDAXOvelmar>", "nothing", Before::differed },
            { "a value without quotes (was: the attributes before it)", "<MorvandelDAXOvelmar Skin=5 TrimL=\"1\"/>", "nothing", Before::differed },
            { "attributes without a blank between (was: both)", "<MorvandelDAXOvelmar Skin=\"5\"TrimL=\"1\"/>", "nothing", Before::differed },
            { "a blank after '<' (was: the element)", "< MorvandelDAXOvelmar Skin=\"5\"/>", "nothing", Before::differed },
            { "a tag that starts with a dot (was: the element)", "<.xn Skin=\"5\"/>", "nothing", Before::differed },
            { "a name that starts with a digit (was: the element)", "<MorvandelDAXOvelmar 1x=\"5\" Skin=\"5\"/>", "nothing", Before::differed },
            { "an instruction without a name (was: skipped)", "<?  ?><MorvandelDAXOvelmar Skin=\"5\"/>", "nothing", Before::differed },
            { "a reference beyond Unicode (was: a broken character)", "<MorvandelDAXOvelmar InstanceLabel=\"&#x110000;\"/>", "nothing", Before::differed },
            { "1025 attributes (was: all of them)", withAttributes (1025), "nothing", Before::differed },

            // Read now, and differently before: entities that this program never writes.
            { "a bare '&' (was: nothing)", "<MorvandelDAXOvelmar InstanceLabel=\"a & b\"/>", D + " InstanceLabel=[a & b]", Before::differed },
            { "named entities in capitals (was: decoded)", "<MorvandelDAXOvelmar InstanceLabel=\"&AMP;&Quot;\"/>",
              D + " InstanceLabel=[&AMP;&Quot;]", Before::differed },
            { "a reference with a capital X (was: decoded)", "<MorvandelDAXOvelmar InstanceLabel=\"&#X41;\"/>", D + " InstanceLabel=[&#X41;]", Before::differed },
            { "an unknown entity (was: its name)", "<MorvandelDAXOvelmar InstanceLabel=\"&foo;\"/>", D + " InstanceLabel=[&foo;]", Before::differed },
            { "a reference without digits (was: '&;')", "<MorvandelDAXOvelmar InstanceLabel=\"&#;\"/>", D + " InstanceLabel=[&#;]", Before::differed },
            { "a reference to character 0 (was: skipped)", "<MorvandelDAXOvelmar InstanceLabel=\"a&#0;b\"/>", D + " InstanceLabel=[a]", Before::differed },
            { "a byte-order mark before the element (was: nothing)", juce::String::fromUTF8 ("\xef\xbb\xbf<MorvandelDAXOvelmar Skin=\"5\"/>"),
              D + " Skin=[5]", Before::differed },
            { "letters beyond ASCII in a tag (was: nothing)", juce::String::fromUTF8 ("<\xc3\x84rger Skin=\"5\"/>"),
              juce::String::fromUTF8 ("\xc3\x84rger Skin=[5]"), Before::differed },

            // Read now, refused before by the checks in front of the earlier reader.
            { "'<!ENTITY' in a comment", "<!-- <!ENTITY --><MorvandelDAXOvelmar Skin=\"5\"/>", D + " Skin=[5]", Before::refused },
            { "'<!DOCTYPE' written into a value", "<MorvandelDAXOvelmar InstanceLabel=\"<!DOCTYPE\"/>", D + " InstanceLabel=[<!DOCTYPE]", Before::refused },
            { "'<?' written into a value", "<MorvandelDAXOvelmar InstanceLabel=\"<?x\"/>", D + " InstanceLabel=[<?x]", Before::refused },
            { "'<?' in a comment after the element", "<MorvandelDAXOvelmar Skin=\"5\"/><!-- <? -->", D + " Skin=[5]", Before::refused },
            { "70 '<a' written into a value", "<MorvandelDAXOvelmar InstanceLabel=\"" + juce::String::repeatedString ("<a", 70) + "\"/>",
              D + " InstanceLabel=[" + juce::String::repeatedString ("<a", 70) + "]", Before::refused },
        };
    }
}

TEST (PresetDocument, ReadsWhatTheEarlierReaderReadAndRefusesMalformedText)
{
    for (const auto& c : readCases())
    {
        SCOPED_TRACE (c.what);
        // Each case is checked against its expected content, then for repeated names, then against
        // the earlier reader unless that reader never saw the text.
        const auto read = PresetDocument::parse (c.text);
        EXPECT_EQ (contentOf (read.get()), c.expected);

        // Only elements that were read can be checked for names held twice.
        if (read != nullptr)
        {
            juce::StringArray names;
            for (int i = 0; i < read->getNumAttributes(); ++i)
                names.add (read->getAttributeName (i));

            // removeDuplicates (false) compares case-sensitively; if the count drops, parse stored
            // one attribute name twice.
            names.removeDuplicates (false);
            EXPECT_EQ (names.size(), read->getNumAttributes()) << "a name held twice";
        }

        if (c.before != Before::refused)
        {
            // The earlier reader must match exactly when the case says same and must differ when
            // it says differed; the failure message prints what it gave.
            EXPECT_EQ (contentOf (earlierReader (c.text).get()) == c.expected, c.before == Before::same)
                << "earlier reader: " << contentOf (earlierReader (c.text).get());
        }
    }
}

TEST (PresetDocument, EveryFormTheProgramWritesReadsBackAsWritten)
{
    TempHome home;
    Processor processor;
    StateTestSupport::setDistinctiveState (processor);
    // Name and label mix quotes, '&', '<', '>', a line break, a tab and non-ASCII letters, all
    // characters that need escaping or references when written.
    processor.presetName = juce::String::fromUTF8 ("Rock 'n' Roll & \"Pop\" <\xc3\xa9t\xc3\xa9>");
    processor.instanceLabel = juce::String::fromUTF8 ("Bus <A> & \"B\"\r\nline two\tend \xe2\x98\xba");

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    // The chunk the processor wrote must unwrap to the same content as JUCE's getXmlFromBinary
    // gives for it.
    EXPECT_EQ (contentOf (PresetDocument::unwrapChunk (chunk.getData(), (int) chunk.getSize()).get()),
               contentOf (juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize()).get()));

    const auto presetFile = home.home().getChildFile ("preset.xml");
    ASSERT_TRUE (processor.writePresetFile (presetFile));
    ASSERT_TRUE (processor.saveAsDefault());

    // The three text forms: the clipboard text, then a preset file and the default file, each read
    // back with readDocumentFile.
    const juce::String written[] =
    {
        processor.createPresetDocumentText(),   // the clipboard's text
        *PresetDocument::readDocumentFile (presetFile),
        *PresetDocument::readDocumentFile (Processor::getDefaultFile()),
    };

    for (const auto& text : written)
    {
        const auto read = PresetDocument::parse (text);
        ASSERT_NE (read, nullptr) << text;
        // The label, with its line break and tab, must survive the round trip unchanged.
        EXPECT_TRUE (read->getStringAttribute ("InstanceLabel") == processor.instanceLabel);
        // The whole element must also read as JUCE's own XmlDocument reads the same text.
        EXPECT_EQ (contentOf (read.get()), contentOf (juce::XmlDocument (text).getDocumentElement().get()));
    }

    // The factory presets, and the texts the preset list keeps of them, are the same as ever.
    for (int i = 0; i < numFactoryPresets; ++i)
    {
        // For each factory preset, parse and JUCE must agree on content and on toString, and the
        // processor's stored factory text must equal JUCE's toString of the source.
        const auto read = PresetDocument::parse (factoryPresetSources[i]);
        const auto before = juce::XmlDocument (factoryPresetSources[i]).getDocumentElement();
        ASSERT_NE (read, nullptr) << i;
        EXPECT_EQ (contentOf (read.get()), contentOf (before.get())) << i;
        EXPECT_EQ (read->toString(), before->toString()) << i;
        EXPECT_EQ (processor.factoryPresetTexts[i], before->toString()) << i;
    }
}
