#include "processor/Typefaces.h"
#include "gui/meter/FixedScale.h"
#include "gui/meter/RmsScale.h"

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
    struct Label { juce::String text; float height, boxWidth, boxHeight; };
    std::vector<Label> labels;

    // The fixed labels of the VU, DIN, BBC, EBU and Nordic scales (design units).
    for (int type = 0; type < 5; ++type)
        for (auto* routine : { FixedScale::secondaryFor (type), FixedScale::mainFor (type) })
            if (routine != nullptr)
                for (const auto& label : routine->labels)
                    labels.push_back ({ label.text, label.fontHeight, label.width, label.height });

    // The RMS numbers of every scale offset, its title and its captions.
    for (int offset = 0; offset < RmsScale::numOffsets; ++offset)
    {
        for (const auto& slot : RmsScale::labelSlots)
            if (RmsScale::slotIsDrawnBy (slot, false, offset, -21, RmsScale::scaleTops[offset])
                || RmsScale::slotIsDrawnBy (slot, true, offset, -21, RmsScale::scaleTops[offset]))
                labels.push_back ({ RmsScale::numberText (RmsScale::scaleTops[offset] - slot.belowTop),
                                    RmsScale::labelFontHeight, RmsScale::labelWidth, RmsScale::labelHeight });

        if (juce::String (RmsScale::captions[offset]).isNotEmpty())
            labels.push_back ({ RmsScale::captions[offset], RmsScale::labelFontHeight, RmsScale::captionBox[2], RmsScale::captionBox[3] });
    }

    labels.push_back ({ "RMS", RmsScale::titleFontHeight, RmsScale::titleBox[2], RmsScale::titleBox[3] });
    ASSERT_GT (labels.size(), 100u);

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
