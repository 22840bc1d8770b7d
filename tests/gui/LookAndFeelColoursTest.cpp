/*
 * Checks the colours, fonts and images of the base look-and-feel, the skins built on it, and the
 * panel variants that apply a colour run on top of each skin. Expected colours sit in two tables,
 * with one row per colour identifier and one column per skin. expectColours checks a whole table
 * for one column, and a cell holding the v3Default marker stands for whatever juce::LookAndFeel_V3
 * gives that identifier. Skin objects come from makeSkinLookAndFeel and panel objects from
 * makePanelLookAndFeel. The tests also confirm that a panel keeps its skin's combo-box style and
 * shared images, and that indices outside 0..7 go to the nearest skin.
 */
#include "tests/support/SkinLookAndFeels.h"
#include <gtest/gtest.h>

#include "gui/look/ImageTables.h"
#include "gui/look/LookAndFeelPanel.h"
#include "processor/Typefaces.h"

#include <memory>

namespace
{
    using juce::Label;
    using juce::TextEditor;
    using juce::Slider;
    using juce::TextButton;
    using juce::ComboBox;
    using juce::PopupMenu;
    using juce::ProgressBar;

    // Marks an identifier that keeps the juce::LookAndFeel_V3 default.
    constexpr juce::uint32 v3Default = 0x5eed0000;

    // One table row: the colour identifier, a name printed on failure, and the expected ARGB for
    // each skin, indexed by skin number. Any cell may hold the marker instead of a literal colour.
    struct ExpectedRow
    {
        int colourId;
        const char* name;
        // There are exactly numSkins entries, and every row in both tables fills all eight.
        // Callers must pass a skin number from 0 to 7, or expectColours reads past the row.
        juce::uint32 perSkin[8];
    };

    // Returns the literal unless it equals the marker, in which case it returns the LookAndFeel_V3
    // colour for the identifier. A real expected colour equal to the marker would be misread, so
    // the marker must differ from every literal in the tables.
    juce::uint32 expectedValue (juce::uint32 value, int colourId)
    {
        if (value != v3Default)
            return value;

        // A fresh reference per call keeps the comparison independent of any look-and-feel a test
        // has built or changed.
        juce::LookAndFeel_V3 reference;
        return reference.findColour (colourId).getARGB();
    }

    // Compares every row of one table against a single skin column. The checks are non-fatal, so
    // one run lists every wrong colour, tagged with the label, skin number and row name.
    // Identifiers without a row go unchecked: panelColours has no Label::outline and no
    // ComboBox::outline row.
    void expectColours (const juce::LookAndFeel& lookAndFeel, const ExpectedRow* rows, size_t numRows, int skin, const char* what)
    {
        for (size_t i = 0; i < numRows; ++i)
        {
            const auto& row = rows[i];
            // The cell is resolved per row, so the marker can appear in any column without a
            // separate default table.
            EXPECT_EQ (lookAndFeel.findColour (row.colourId).getARGB(), expectedValue (row.perSkin[skin], row.colourId))
                << what << " " << skin << ", " << row.name;
        }
    }

    // The colours each skin ends with, derived ones included.
    const ExpectedRow skinColours[] =
    {
        { ProgressBar::backgroundColourId,  "ProgressBar::background",        { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff27251c, 0xffeee2c1, 0xff4a5434, 0xff4a5f6c } },
        { ProgressBar::foregroundColourId,  "ProgressBar::foreground",        { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { Label::textColourId,              "Label::text",                   { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Label::backgroundColourId,        "Label::background",             { 0x11000000, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { Label::backgroundWhenEditingColourId, "Label::backgroundWhenEditing", { 0xffffffff, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Label::textWhenEditingColourId,   "Label::textWhenEditing",        { 0xff000000, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { Label::outlineWhenEditingColourId, "Label::outlineWhenEditing",    { 0xffffffff, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Label::outlineColourId,           "Label::outline",                { v3Default, v3Default, v3Default, v3Default, v3Default, v3Default, v3Default, v3Default } },
        { TextEditor::highlightColourId,    "TextEditor::highlight",         { 0xff000000, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { TextEditor::highlightedTextColourId, "TextEditor::highlightedText", { 0xffffffff, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { TextEditor::textColourId,         "TextEditor::text",              { 0xff000000, v3Default, v3Default, v3Default, v3Default, v3Default, v3Default, v3Default } },
        { TextEditor::backgroundColourId,   "TextEditor::background",        { 0xffffffff, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000 } },
        { Slider::trackColourId,            "Slider::track",                 { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff20190d, 0xff4e4c44, 0xff252a1a, 0xff252f37 } },
        { Slider::rotarySliderFillColourId, "Slider::rotarySliderFill",      { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xffe8e3cf, 0xffd1bc8c, 0xffd1bc8c, 0xffa1a9ad } },
        { Slider::rotarySliderOutlineColourId, "Slider::rotarySliderOutline", { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff20190d, 0xff4e4c44, 0xff252a1a, 0xff252f37 } },
        { Slider::textBoxTextColourId,      "Slider::textBoxText",           { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Slider::textBoxHighlightColourId, "Slider::textBoxHighlight",      { 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000 } },
        { TextButton::textColourOffId,      "TextButton::textColourOff",     { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { TextButton::textColourOnId,       "TextButton::textColourOn",      { 0xff484848, 0xff000000, 0xff000000, 0xff000000, 0xff5c5a52, 0xff000000, 0xff000000, 0xff000000 } },
        { TextButton::buttonColourId,       "TextButton::button",            { 0xffb7a287, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1d1d16, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { TextButton::buttonOnColourId,     "TextButton::buttonOn",          { 0xffffff00, 0xffffff00, 0xff0e0a04, 0xff7bb9e0, 0xffecd9bd, 0xfffec338, 0xffffa500, 0xff6495ed } },
        { ComboBox::backgroundColourId,     "ComboBox::background",          { 0xffb7a287, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1d1d16, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { ComboBox::textColourId,           "ComboBox::text",                { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { ComboBox::outlineColourId,        "ComboBox::outline",             { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000 } },
        { PopupMenu::backgroundColourId,    "PopupMenu::background",         { 0xffb7a287, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1d1d16, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { PopupMenu::textColourId,          "PopupMenu::text",               { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { PopupMenu::highlightedBackgroundColourId, "PopupMenu::highlightedBackground", { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { PopupMenu::highlightedTextColourId, "PopupMenu::highlightedText",  { 0xffb7a287, 0xff2c3b3d, 0xff0e0a04, 0xff000000, 0xff1d1d16, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { PopupMenu::headerTextColourId,    "PopupMenu::headerText",         { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
    };

    // The colours each panel look-and-feel ends with: its skin's, overlaid by the panel run.
    const ExpectedRow panelColours[] =
    {
        { ProgressBar::backgroundColourId,  "ProgressBar::background",        { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff27251c, 0xffeee2c1, 0xff4a5434, 0xff4a5f6c } },
        { ProgressBar::foregroundColourId,  "ProgressBar::foreground",        { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { Label::textColourId,              "Label::text",                   { 0xfff4eee1, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Label::backgroundColourId,        "Label::background",             { 0xff43443f, 0xff000000, 0xff0e0a04, 0xff000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { Label::backgroundWhenEditingColourId, "Label::backgroundWhenEditing", { 0xffffffff, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Label::textWhenEditingColourId,   "Label::textWhenEditing",        { 0xff000000, 0xff000000, 0xff0e0a04, 0xff000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { Label::outlineWhenEditingColourId, "Label::outlineWhenEditing",    { 0xffffffff, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { TextEditor::highlightColourId,    "TextEditor::highlight",         { 0xff000000, 0xff000000, 0xff0e0a04, 0xff000000, 0xff1b1a14, 0xffd1bc8c, 0xff343c25, 0xff34434d } },
        { TextEditor::highlightedTextColourId, "TextEditor::highlightedText", { 0xffffffff, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { TextEditor::textColourId,         "TextEditor::text",              { 0xff000000, v3Default, v3Default, v3Default, v3Default, v3Default, v3Default, v3Default } },
        { TextEditor::backgroundColourId,   "TextEditor::background",        { 0xffffffff, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000 } },
        { Slider::trackColourId,            "Slider::track",                 { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff20190d, 0xff4e4c44, 0xff252a1a, 0xff252f37 } },
        { Slider::rotarySliderFillColourId, "Slider::rotarySliderFill",      { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xffe8e3cf, 0xffe6cc8e, 0xffd1bc8c, 0xffa1a9ad } },
        { Slider::rotarySliderOutlineColourId, "Slider::rotarySliderOutline", { 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xff20190d, 0xff4e4c44, 0xff252a1a, 0xff252f37 } },
        { Slider::textBoxTextColourId,      "Slider::textBoxText",           { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { Slider::textBoxHighlightColourId, "Slider::textBoxHighlight",      { 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xff000000 } },
        { TextButton::textColourOffId,      "TextButton::textColourOff",     { 0xfff4eee1, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { TextButton::textColourOnId,       "TextButton::textColourOn",      { 0xff000000, 0xff000000, 0xff000000, 0xff000000, 0xffa5a293, 0xff000000, 0xff000000, 0xff000000 } },
        { TextButton::buttonColourId,       "TextButton::button",            { 0xff2f302d, 0xff333333, 0xff0e0a04, 0xff000000, 0xff27251c, 0xffe6cc8e, 0xff252a1a, 0xff4a5f6c } },
        { TextButton::buttonOnColourId,     "TextButton::buttonOn",          { 0xffffff00, 0xffffff00, 0xff0e0a04, 0xff7bb9e0, 0xffffebcd, 0xffffa500, 0xffffa500, 0xff6495ed } },
        { ComboBox::backgroundColourId,     "ComboBox::background",          { 0xff2f302d, 0xff333333, 0xff0e0a04, 0xff000000, 0xff27251c, 0xffe6cc8e, 0xff252a1a, 0xff4a5f6c } },
        { ComboBox::textColourId,           "ComboBox::text",                { 0xfff4eee1, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { PopupMenu::backgroundColourId,    "PopupMenu::background",         { 0xff2f302d, 0xff333333, 0xff0e0a04, 0xff000000, 0xff27251c, 0xffe6cc8e, 0xff252a1a, 0xff4a5f6c } },
        { PopupMenu::textColourId,          "PopupMenu::text",               { 0xfff4eee1, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { PopupMenu::highlightedBackgroundColourId, "PopupMenu::highlightedBackground", { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
        { PopupMenu::highlightedTextColourId, "PopupMenu::highlightedText",  { 0xffb7a287, 0xff333333, 0xff0e0a04, 0xff000000, 0xff27251c, 0xffe6cc8e, 0xff252a1a, 0xff4a5f6c } },
        { PopupMenu::headerTextColourId,    "PopupMenu::headerText",         { 0xff000000, 0xffdcdcd6, 0xffc6b569, 0xff7bb9e0, 0xffe8e3cf, 0xff000000, 0xfffcf6d3, 0xffe2e7e8 } },
    };

    // Sets the column count used by the skin and panel loops and by the per-skin case arrays. It
    // must match the eight entries in every ExpectedRow.
    constexpr int numSkins = 8;
}

//==============================================================================
TEST (LookAndFeelMorvandelBase, SetsTheTwentyBaseColoursAndLeavesTheRestAtTheJuceDefault)
{
    // The first twenty cases are colours the base sets itself. The last four hold the marker, so
    // those identifiers must still match LookAndFeel_V3.
    struct Case { int colourId; juce::uint32 argb; };
    const Case cases[] =
    {
        { ComboBox::backgroundColourId, 0x00000000 },  { ComboBox::outlineColourId, 0x00000000 },
        { ComboBox::buttonColourId, 0x00000000 },      { ComboBox::arrowColourId, 0x00000000 },
        { PopupMenu::backgroundColourId, 0xff555555 }, { PopupMenu::textColourId, 0xffffffff },
        { PopupMenu::highlightedBackgroundColourId, 0xffffffff }, { PopupMenu::headerTextColourId, 0xffffffff },
        { PopupMenu::highlightedTextColourId, 0xff555555 },
        { TextButton::buttonColourId, 0xff555555 },    { TextButton::textColourOffId, 0xffffffff },
        { TextButton::buttonOnColourId, 0xffffffff },  { TextButton::textColourOnId, 0xff555555 },
        { TextEditor::backgroundColourId, 0x00000000 },
        { Slider::thumbColourId, 0x00000000 },         { Slider::textBoxTextColourId, 0xffffffff },
        { Slider::textBoxOutlineColourId, 0x00000000 }, { Slider::textBoxHighlightColourId, 0xff000000 },
        { ProgressBar::backgroundColourId, 0x00000000 }, { ProgressBar::foregroundColourId, 0x00000000 },
        { Label::outlineColourId, v3Default },         { Label::textColourId, v3Default },
        { Slider::rotarySliderOutlineColourId, v3Default }, { TextEditor::textColourId, v3Default },
    };

    // The base is constructed on its own, with no skin index involved.
    LookAndFeelMorvandel base;

    for (const auto& c : cases)
        EXPECT_EQ (base.findColour (c.colourId).getARGB(), expectedValue (c.argb, c.colourId)) << std::hex << c.colourId;
}

TEST (LookAndFeelMorvandelBase, FontsAreTheBoldHouseTypefaceWithTheirHeights)
{
    LookAndFeelMorvandel base;
    juce::TextButton button;
    juce::Label label;
    juce::ComboBox box;

    // Each font is taken once, when the cases are built, from the defaults. Label, combo box and
    // popup menu start at 14. Button fonts depend on the button: 12 for a 20-pixel button, 16 for
    // both 30 and 100.
    struct Case { const char* what; juce::Font font; float height; };
    const Case cases[] =
    {
        { "label",             base.getLabelFont (label),           14.0f },
        { "combo box",         base.getComboBoxFont (box),          14.0f },
        { "popup menu",        base.getPopupMenuFont(),             14.0f },
        { "button 20 high",    base.getTextButtonFont (button, 20), 12.0f },
        { "button 30 high",    base.getTextButtonFont (button, 30), 16.0f },
        { "button 100 high",   base.getTextButtonFont (button, 100), 16.0f },
    };

    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ (c.font.getHeight(), c.height) << c.what;
        // Comparison is by pointer, so each font must use the shared boldTypeface object itself,
        // not just an equal face.
        EXPECT_EQ (c.font.getTypefacePtr().get(), boldTypeface.get()) << c.what;
    }

    // After the tuning fields change, the fonts are fetched again. The popup menu and the combo
    // box both follow menuFontHeight to 18. A 100-pixel button goes from 16 to 22, each time two
    // above buttonFontHeight (14, then 20).
    base.menuFontHeight = 18.0f;
    base.buttonFontHeight = 20.0f;
    EXPECT_FLOAT_EQ (base.getPopupMenuFont().getHeight(), 18.0f);
    EXPECT_FLOAT_EQ (base.getComboBoxFont (box).getHeight(), 18.0f);
    EXPECT_FLOAT_EQ (base.getTextButtonFont (button, 100).getHeight(), 22.0f);
}

TEST (LookAndFeelMorvandelBase, StartsWithDefinedTuningNumbersAndThePillStyle)
{
    LookAndFeelMorvandel base;

    // These are the public tuning fields a new base starts with. Both images start invalid and
    // stay so until a skin supplies them.
    EXPECT_EQ (base.comboBoxStyle, 0);
    EXPECT_FLOAT_EQ (base.buttonFontHeight, 14.0f);
    EXPECT_FLOAT_EQ (base.menuFontHeight, 14.0f);
    EXPECT_FLOAT_EQ (base.textHeightFactor, 0.8f);
    EXPECT_FLOAT_EQ (base.labelCornerFactor, 0.5f);
    EXPECT_FALSE (base.comboBoxImage.isValid());
    EXPECT_FALSE (base.skinWideImage.isValid());
}

//==============================================================================
TEST (LookAndFeelSkins, EverySkinEndsWithItsColourTable)
{
    for (int skin = 0; skin < numSkins; ++skin)
    {
        // Each skin gets a new look-and-feel, so no state carries from one column to the next.
        auto lookAndFeel = makeSkinLookAndFeel (skin);
        expectColours (*lookAndFeel, skinColours, std::size (skinColours), skin, "skin");
    }
}

TEST (LookAndFeelSkins, ImagesAndStylePerSkin)
{
    struct Case { int imageIndex; int style; };
    // For each skin, the shared image index and the combo-box style. Skins 0 to 3 use images 0, 1,
    // 2 and 1, all with style 0. Skins 4 to 7 use no image and style 2, 1, 1, 1.
    const Case cases[numSkins] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 1, 0 }, { -1, 2 }, { -1, 1 }, { -1, 1 }, { -1, 1 } };

    for (int skin = 0; skin < numSkins; ++skin)
    {
        auto lookAndFeel = makeSkinLookAndFeel (skin);
        const auto& c = cases[skin];
        EXPECT_EQ (lookAndFeel->comboBoxStyle, c.style) << "skin " << skin;

        // A negative index means no image: both the combo-box image and the wide image must be
        // invalid.
        if (c.imageIndex < 0)
        {
            EXPECT_FALSE (lookAndFeel->comboBoxImage.isValid()) << "skin " << skin;
            EXPECT_FALSE (lookAndFeel->skinWideImage.isValid()) << "skin " << skin;
        }
        else
        {
            // A shared handle onto the table's pixels, not a copy.
            EXPECT_EQ (lookAndFeel->comboBoxImage.getPixelData(), getComboBoxImage (c.imageIndex).getPixelData()) << "skin " << skin;
            EXPECT_EQ (lookAndFeel->skinWideImage.getPixelData(), getSkinWideImage (c.imageIndex).getPixelData()) << "skin " << skin;
            // Validity is checked too, so two empty images with equal pixel-data pointers cannot
            // pass by themselves.
            EXPECT_TRUE (lookAndFeel->comboBoxImage.isValid()) << "skin " << skin;
            EXPECT_TRUE (lookAndFeel->skinWideImage.isValid()) << "skin " << skin;
        }
    }

    // Skins 1 and 3 are built here as their own classes rather than through makeSkinLookAndFeel.
    // Both use image index 1, so they must share the same pixel data.
    LookAndFeelSkin1 skin1;
    LookAndFeelSkin3 skin3;
    EXPECT_EQ (skin1.comboBoxImage.getPixelData(), skin3.comboBoxImage.getPixelData());
    EXPECT_EQ (skin1.skinWideImage.getPixelData(), skin3.skinWideImage.getPixelData());
}

TEST (LookAndFeelSkins, AnOutOfRangeSkinIndexGivesTheNearestSkin)
{
    struct Case { int index; int nearest; };
    // Anything below 0 goes to skin 0 and anything above 7 to skin 7. 1 << 30 tests a very large
    // index, not just one past the end.
    const Case cases[] = { { -1, 0 }, { -1000, 0 }, { 8, 7 }, { 1 << 30, 7 } };

    for (const auto& c : cases)
    {
        // The constructor, comboBoxStyleFor and comboBoxImageIndexFor each take the raw index. All
        // three must give the nearest skin's result, including its full colour column.
        LookAndFeelSkin lookAndFeel (c.index);
        expectColours (lookAndFeel, skinColours, std::size (skinColours), c.nearest, "clamped skin");
        EXPECT_EQ (lookAndFeel.comboBoxStyle, LookAndFeelSkin::comboBoxStyleFor (c.nearest)) << c.index;
        EXPECT_EQ (LookAndFeelSkin::comboBoxStyleFor (c.index), LookAndFeelSkin::comboBoxStyleFor (c.nearest));
        EXPECT_EQ (LookAndFeelSkin::comboBoxImageIndexFor (c.index), LookAndFeelSkin::comboBoxImageIndexFor (c.nearest));
    }
}

//==============================================================================
TEST (LookAndFeelPanels, EveryPanelEndsWithItsSkinOverlaidByItsRun)
{
    for (int skin = 0; skin < numSkins; ++skin)
    {
        // Where panelColours differs from skinColours, the run has changed a colour. In columns 2
        // and 3 the two tables agree on every row panelColours holds.
        auto lookAndFeel = makePanelLookAndFeel (skin);
        expectColours (*lookAndFeel, panelColours, std::size (panelColours), skin, "panel");
    }
}

TEST (LookAndFeelPanels, RunsPerformTheirNumberOfStepsAndKeepTheSkinLook)
{
    // The expected step count per skin. countSteps is asked for a column directly, without any
    // look-and-feel.
    const int steps[numSkins] = { 22, 21, 21, 21, 16, 23, 23, 23 };

    for (int skin = 0; skin < numSkins; ++skin)
    {
        EXPECT_EQ (LookAndFeelPanel::colourRun().countSteps (skin), steps[skin]) << "skin " << skin;

        auto panel = makePanelLookAndFeel (skin);
        auto plain = makeSkinLookAndFeel (skin);
        // Applying the run must keep the plain skin's combo-box style and share the same image
        // pixels.
        EXPECT_EQ (panel->comboBoxStyle, plain->comboBoxStyle) << "skin " << skin;
        EXPECT_EQ (panel->comboBoxImage.getPixelData(), plain->comboBoxImage.getPixelData()) << "skin " << skin;
        EXPECT_EQ (panel->skinWideImage.getPixelData(), plain->skinWideImage.getPixelData()) << "skin " << skin;
    }
}

TEST (LookAndFeelPanels, AnOutOfRangeSkinIndexRunsTheNearestColumn)
{
    struct Case { int index; int nearest; };
    const Case cases[] = { { -7, 0 }, { 99, 7 } };

    for (const auto& c : cases)
    {
        // The skin constructor and applyPanelColours both get the raw out-of-range index and must
        // clamp it to the same column: -7 to 0 and 99 to 7. The result is checked against that
        // column of panelColours.
        LookAndFeelSkin lookAndFeel (c.index);
        LookAndFeelPanel::applyPanelColours (lookAndFeel, c.index);
        expectColours (lookAndFeel, panelColours, std::size (panelColours), c.nearest, "clamped panel");
    }
}
