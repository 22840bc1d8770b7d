/*
 * Builds each skin's look-and-feel on top of LookAndFeelMorvandel from three tables indexed by
 * skin number: a colour run, the image set for the combo-box faces and the combo-box drawing
 * style. The constructor passes the index through ColourRun::clampSkin and loads the two face
 * images when the skin has an image set. It then stores the style and applies the colour run to
 * itself. The same lookups are offered as static functions, so other code can learn a skin's style
 * or image set without constructing it. colourRun exposes the table itself.
 */
#include "gui/look/LookAndFeelSkin.h"

#include "gui/look/ImageTables.h"

namespace
{
    using namespace ColourRunNotation;

    // Ink is Label::textColourId, paper Label::backgroundColourId; the rest mostly copies them.
    // Rows run in order, so a read-back sees the rows above it.
    constexpr Run::Row skinRows[] =
    {
        //                                          skin 0            skin 1            skin 2            skin 3            skin 4                                      skin 5            skin 6                                            skin 7
        { ProgressBar::backgroundColourId,        { x,                x,                x,                x,                k (0xff27251c),                             k (0xffeee2c1),   k (0xff4a5434),                                   k (0xff4a5f6c) } },
        { ProgressBar::foregroundColourId,        { x,                x,                x,                x,                darker (ProgressBar::backgroundColourId),   k (0xffd1bc8c),   k (0xff343c25),                                   darker (ProgressBar::backgroundColourId) } },
        { Label::textColourId,                    { k (black),        k (0xffdcdcd6),   k (0xffc6b569),   k (0xff7bb9e0),   k (0xffe8e3cf),                             k (black),        k (0xfffcf6d3),                                   k (0xffe2e7e8) } },
        { Label::backgroundColourId,              { k (0x11000000),   k (0xff2c3b3d),   k (0xff0e0a04),   k (black),        darker (ProgressBar::backgroundColourId),   k (0xffd1bc8c),   darker (ProgressBar::backgroundColourId),         darker (ProgressBar::backgroundColourId) } },
        { Label::backgroundWhenEditingColourId,   { k (white),        from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId) } },
        { Label::textWhenEditingColourId,         { k (black),        from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId) } },
        { Label::outlineWhenEditingColourId,      { k (white),        from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId) } },
        { TextEditor::highlightColourId,          { k (black),        from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId), from (Label::backgroundColourId) } },
        { TextEditor::highlightedTextColourId,    { k (white),        from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId) } },
        { TextEditor::textColourId,               { k (black),        x,                x,                x,                x,                                          x,                x,                                                x } },
        { TextEditor::backgroundColourId,         { k (white),        x,                x,                x,                x,                                          x,                x,                                                x } },
        { Slider::trackColourId,                  { k (clear),        k (clear),        k (clear),        k (clear),        k (0xff20190d),                             k (0xff4e4c44),   Run::darkerOf (ProgressBar::backgroundColourId, 2), darker (ProgressBar::foregroundColourId) } },
        { Slider::rotarySliderFillColourId,       { k (clear),        k (clear),        k (clear),        k (clear),        from (Label::textColourId),                 k (0xffd1bc8c),   k (0xffd1bc8c),                                   k (0xffa1a9ad) } },
        { Slider::rotarySliderOutlineColourId,    { k (clear),        k (clear),        k (clear),        k (clear),        from (Slider::trackColourId),               k (0xff4e4c44),   from (Slider::trackColourId),                     from (Slider::trackColourId) } },
        { Slider::textBoxTextColourId,            { k (black),        from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId) } },
        { Slider::textBoxHighlightColourId,       { k (black),        x,                x,                x,                x,                                          x,                x,                                                x } },
        { TextButton::textColourOffId,            { from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId), from (Label::textColourId) } },
        { TextButton::textColourOnId,             { Run::brighterOf (TextButton::textColourOffId, 0.4f), k (black), k (black), k (black), Run::darkerOf (Label::textColourId, 1, 1.5f), k (black), k (black), k (black) } },
        { TextButton::buttonColourId,             { k (0xffb7a287),   k (0xff2c3b3d),   k (0xff0e0a04),   k (black),        k (0xff1d1d16),                             k (0xffd1bc8c),   k (0xff343c25),                                   k (0xff34434d) } },
        { TextButton::buttonOnColourId,           { k (0xffffff00),   k (0xffffff00),   k (0xff0e0a04),   from (Label::textColourId), Run::darkerConstant (0xffffebcd, 0.08f), k (0xfffec338), k (0xffffa500),                       k (0xff6495ed) } },
        { ComboBox::backgroundColourId,           { from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId) } },
        { ComboBox::textColourId,                 { from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId) } },
        { PopupMenu::backgroundColourId,          { from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId) } },
        { PopupMenu::textColourId,                { from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId) } },
        { PopupMenu::highlightedBackgroundColourId, { from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId) } },
        { PopupMenu::highlightedTextColourId,     { from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId) } },
        { PopupMenu::headerTextColourId,          { from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId) } },
    };

    // The skin colour table as one constant Run. Chains run several rows deep. In skin 4,
    // ProgressBar::backgroundColourId is 0xff27251c, the foreground and Label::backgroundColourId
    // are darker read-backs of it, and rotarySliderOutlineColourId copies Slider::trackColourId,
    // 0xff20190d. In skin 0, TextButton::textColourOnId brightens textColourOffId, which copies
    // Label::textColourId, black. Skin 4's TextButton::buttonOnColourId starts from the literal
    // 0xffffebcd rather than from a read-back.
    constexpr Run skinRun { skinRows };

    // Image skins 1 to 3 share one set of faces; -1 marks a colour skin.
    constexpr int comboImageIndex[ColourRun::numSkins] = { 0, 1, 2, 1, -1, -1, -1, -1 };
    // Style 2 equals LookAndFeelMorvandel::bevelledComboBoxStyle, so only skin 4 gets the bevelled
    // face; skins 0 to 3 keep 0 and skins 5 to 7 take 1, and both values draw the pill. In
    // comboImageIndex above, skins 1 and 3 both use image set 1, while skins 0 and 2 use sets 0
    // and 2.
    constexpr int comboStyle[ColourRun::numSkins]      = { 0, 0, 0, 0, 2, 1, 1, 1 };
}

// The index goes through ColourRun::clampSkin once, and that one value indexes both tables and the
// colour run, so all three refer to the same skin.
LookAndFeelSkin::LookAndFeelSkin (int skinIndex)
{
    const auto skin = ColourRun::clampSkin (skinIndex);

    // Only skins 0 to 3 have a set, so colour skins 4 to 7 leave both images as the base
    // constructor left them, which its declaration documents as empty.
    if (const auto imageIndex = comboImageIndex[skin]; imageIndex >= 0)
    {
        // Both faces come from the same set index: the plain face, and the one used for combo
        // boxes at least three times as wide as they are high.
        comboBoxImage = getComboBoxImage (imageIndex);
        skinWideImage = getSkinWideImage (imageIndex);
    }

    // Replaces the base class's initial 0 with this skin's value from the table.
    comboBoxStyle = comboStyle[skin];
    // Applied last and to this object. Read-back cells therefore see the base look-and-feel's
    // colours for any row not yet written, and constructors of classes built on this one run after
    // it and can lay further colours on top.
    skinRun.apply (*this, skin);
}

LookAndFeelSkin::~LookAndFeelSkin() = default;

// Returns the namespace-scope table, valid for the program's lifetime; reading it applies nothing.
const ColourRun& LookAndFeelSkin::colourRun()
{
    return skinRun;
}

// Uses the same lookup as the constructor, so it reports the style a skin would get without
// building one; for skin 4 it gives 2, for skin 6 it gives 1.
int LookAndFeelSkin::comboBoxStyleFor (int skinIndex) noexcept
{
    return comboStyle[ColourRun::clampSkin (skinIndex)];
}

// Gives -1 for colour skins 4 to 7 and 1 for both skins 1 and 3; the constructor loads images only
// when this value is 0 or more.
int LookAndFeelSkin::comboBoxImageIndexFor (int skinIndex) noexcept
{
    return comboImageIndex[ColourRun::clampSkin (skinIndex)];
}
