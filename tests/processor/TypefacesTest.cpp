#include "processor/Typefaces.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
    struct FaceCase
    {
        const char* name;
        EmbeddedTypeface face;
        const char* mustDraw;   // UTF-8
    };

    juce::String printableAscii()
    {
        juce::String s;
        for (juce::juce_wchar c = 0x21; c < 0x7f; ++c)
            s << juce::String::charToString (c);
        return s;
    }

    juce::String latin1Letters()
    {
        juce::String s;
        for (juce::juce_wchar c = 0xc0; c <= 0xff; ++c)
            s << juce::String::charToString (c);
        return s;
    }

    juce::String outlineOf (juce::Typeface& face, juce::juce_wchar c)
    {
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        face.getGlyphPositions (juce::String::charToString (c), glyphs, offsets);

        juce::Path path;
        if (glyphs.size() == 1)
            face.getOutlineForGlyph (glyphs[0], path);

        return path.toString();
    }

    const FaceCase faceCases[] = {
        { "bold", boldTypeface, "DAXO Ø ÄÖÜäöüß °±µ" },
        { "instance label", instanceLabelTypeface, "Äéñøß×÷" },
        { "logo", logoTypeface, "Morvandel" },
        // the names other parts of the window use: the same three faces
        { "standard", standardTypeface, "DAXO" },
        { "embedded 1", embeddedTypeface1, "DAXO" },
        { "label", labelTypeface, "Äéñøß×÷" },
        { "embedded 2", embeddedTypeface2, "Äéñøß×÷" },
        { "script", scriptTypeface, "Morvandel" },
        { "embedded 3", embeddedTypeface3, "Morvandel" },
    };
}

TEST (Typefaces, EachLoadsOnceAndDrawsTheCharactersTheProductUses)
{
    std::set<juce::Typeface*> distinct;

    for (auto& c : faceCases)
    {
        SCOPED_TRACE (c.name);
        auto face = c.face();
        ASSERT_NE (face, nullptr);
        EXPECT_EQ (c.face.get(), face.get()) << "a second use must return the same typeface";
        distinct.insert (face.get());

        // A missing character is drawn as the font's empty-box glyph; compare against it.
        const auto missing = outlineOf (*face, (juce::juce_wchar) 0x10fffd);
        auto text = printableAscii() + juce::String::fromUTF8 (c.mustDraw);

        if (c.face.get() != logoTypeface.get())
            text << latin1Letters();

        for (auto ch : juce::Array<juce::juce_wchar> (text.toUTF32().getAddress(), text.length()))
        {
            if (ch == ' ')
                continue;

            auto outline = outlineOf (*face, ch);
            EXPECT_FALSE (outline.isEmpty()) << "no outline for U+" << juce::String::toHexString ((int) ch);
            EXPECT_NE (outline, missing) << "missing glyph U+" << juce::String::toHexString ((int) ch);
        }
    }

    EXPECT_EQ (distinct.size(), 3u);

    juce::Font font (boldTypeface);
    EXPECT_EQ (font.getTypefacePtr().get(), boldTypeface.get());
}

// Every printed scale label must fit its text box without being cut or ellipsised, at every
// window size; the boxes are tight, so this decides how narrow the bold face has to be.
TEST (Typefaces, BoldFaceFitsEveryScaleLabelAtEveryWindowSize)
{
    struct Label { const char* text; float height, boxWidth, boxHeight; };

    // Fixed labels of the VU, DIN, BBC, EBU and Nordic scales (design units).
    static const Label fixedLabels[] = {
        { "VU", 32, 42, 36 },
        { "+1", 48, 70, 43 },
        { "+2", 48, 70, 43 },
        { "+3", 48, 70, 43 },
        { "VU", 32, 52, 36 },
        { "-20", 48, 70, 43 },
        { "-10", 48, 70, 43 },
        { "-7", 48, 70, 43 },
        { "-5", 48, 70, 43 },
        { "-3", 48, 70, 43 },
        { "-2", 48, 70, 43 },
        { "-1", 48, 70, 43 },
        { "0", 48, 70, 43 },
        { "0", 30, 52, 36 },
        { "20", 30, 52, 36 },
        { "40", 30, 52, 36 },
        { "60", 30, 52, 36 },
        { "80", 30, 52, 36 },
        { "100", 30, 52, 36 },
        { "dB", 50, 60, 44 },
        { "%", 50, 60, 44 },
        { "50", 30, 60, 44 },
        { "100", 30, 60, 44 },
        { "-50", 50, 70, 44 },
        { "-30", 50, 70, 44 },
        { "-20", 50, 70, 44 },
        { "-10", 50, 70, 44 },
        { "-5", 50, 70, 44 },
        { "0", 50, 70, 44 },
        { "+5", 50, 70, 44 },
        { "0", 30, 70, 44 },
        { "1", 30, 70, 44 },
        { "2", 30, 70, 44 },
        { "3", 30, 70, 44 },
        { "5", 30, 70, 44 },
        { "10", 30, 70, 44 },
        { "20", 30, 70, 44 },
        { "30", 30, 70, 44 },
        { "-9", 30, 70, 44 },
        { "200", 30, 70, 44 },
        { "1", 48, 60, 44 },
        { "2", 48, 60, 44 },
        { "3", 48, 60, 44 },
        { "4", 48, 60, 44 },
        { "5", 48, 60, 44 },
        { "6", 48, 60, 44 },
        { "7", 48, 60, 44 },
        { "-12", 44, 70, 60 },
        { "-8", 44, 70, 60 },
        { "-4", 44, 70, 60 },
        { "TEST", 44, 100, 60 },
        { "+4", 44, 70, 60 },
        { "+8", 44, 70, 60 },
        { "+12", 44, 70, 60 },
        { "dB", 52, 70, 60 },
        { "-36", 44, 60, 44 },
        { "-30", 44, 60, 44 },
        { "-24", 44, 60, 44 },
        { "-18", 44, 60, 44 },
        { "TEST", 44, 114, 44 },
        { "-12", 44, 60, 44 },
        { "-6", 44, 60, 44 },
        { "+6", 44, 60, 44 },
        { "+9", 44, 60, 44 },
        { "dB", 64, 84, 64 },
        // RMS title and captions.
        { "RMS", 62, 122, 50 },
        { "+3dB (AES-17)", 40, 260, 30 },
        { "K-12", 40, 260, 30 },
        { "K-14", 40, 260, 30 },
        { "K-20", 40, 260, 30 },
    };

    // RMS numbers of every scale offset, all drawn 40 high in 60-wide boxes.
    static const char* const rmsNumbers[] = { "-40", "-32", "-30", "-28", "-24", "-20", "-18", "-16", "-12", "-10",
                                              "-8", "-6", "-4", "-2", "0", "+2", "+4", "+6", "+8", "+10",
                                              "+12", "+14", "+16", "+20" };

    std::vector<Label> labels (std::begin (fixedLabels), std::end (fixedLabels));
    for (auto* n : rmsNumbers)
        labels.push_back ({ n, 40, 60, 44 });

    const float guiScales[] = { 0.31f, 0.38f, 0.44f, 0.54f, 0.64f, 0.70f, 1.25f };
    int checked = 0;

    for (auto gui : guiScales)
    {
        // The meter unit is 594 design pixels wide; its scales are drawn at 0.661 of it.
        auto unitScale = (float) juce::roundToInt (594.0f * gui) / 594.0f;
        auto s = 0.661f * unitScale;

        for (auto& label : labels)
        {
            juce::Font font (boldTypeface);
            font.setHeight (label.height * s);

            auto text = juce::translate (label.text);
            auto box = juce::Rectangle<float> (0.0f, 0.0f, (float) (int) (label.boxWidth * s), (float) (int) (label.boxHeight * s));

            // The same call juce::Graphics::drawText makes for a line with ellipsis.
            juce::GlyphArrangement arrangement;
            arrangement.addCurtailedLineOfText (font, text, 0.0f, 0.0f, box.getWidth(), true);

            juce::String drawn;
            for (auto& glyph : arrangement)
                drawn << juce::String::charToString (glyph.getCharacter());

            EXPECT_EQ (drawn, text) << "\"" << text << "\" at GUI scale " << gui << " in a box " << box.getWidth() << " wide";
            ++checked;
        }
    }

    EXPECT_GT (checked, 500);
}
