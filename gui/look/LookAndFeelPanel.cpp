/*
 * Holds a second colour table, one column per skin, that is applied over a look-and-feel already
 * carrying its skin's colours, and hands it out through LookAndFeelPanel. Each row names a colour
 * id and gives, per skin, a literal through k, a read-back through from, ink or paper, a darkened
 * read-back, or x. Rows are applied top to bottom, so a read-back sees the rows above it in this
 * table and otherwise the value the skin run set. The LookAndFeelPanelN constructors call
 * applyPanelColours, and by then their LookAndFeelSkinN base has already been built.
 */
#include "gui/look/LookAndFeelPanel.h"

namespace
{
    using namespace ColourRunNotation;
    // Used only in the TextButton::buttonOnColourId row; in skin 4 the panel takes blanchedAlmond
    // as it stands, where the skin table passes the same 0xffffebcd through darkerConstant with
    // 0.08f.
    constexpr juce::uint32 yellow = 0xffffff00, orange = 0xffffa500, blanchedAlmond = 0xffffebcd, cornflowerBlue = 0xff6495ed;

    // ink and paper read back the two Label rows, so an ink or paper cell takes the value this
    // table set for Label::textColourId or Label::backgroundColourId in the same skin, or the
    // skin's value where that cell is x. Example: skin 3 sets text to 0xff7bb9e0, so its
    // TextButton::buttonOnColourId, written ink, becomes 0xff7bb9e0; skin 4 has x for text, so its
    // ink cells read the skin table's 0xffe8e3cf.
    constexpr auto ink   = from (Label::textColourId);
    // In skin 1, paper reads the black just set for Label::backgroundColourId, so
    // Label::textWhenEditingColourId and TextEditor::highlightColourId become black there; in
    // skins 4, 6 and 7, paper reads a darkened ProgressBar background instead.
    constexpr auto paper = from (Label::backgroundColourId);

    // Order matters: read-backs see the rows above them, then whatever the skin left.
    constexpr Run::Row panelRows[] =
    {
        //                                          skin 0              skin 1            skin 2            skin 3            skin 4                                     skin 5                          skin 6                                               skin 7
        { ProgressBar::backgroundColourId,        { x,                  x,                x,                x,                x,                                         k (0xffeee2c1),                 k (0xff4a5434),                                      k (0xff4a5f6c) } },
        { ProgressBar::foregroundColourId,        { x,                  x,                x,                x,                x,                                         k (0xffd1bc8c),                 k (0xff343c25),                                      darker (ProgressBar::backgroundColourId) } },
        { Label::textColourId,                    { k (0xfff4eee1),     k (0xffdcdcd6),   k (0xffc6b569),   k (0xff7bb9e0),   x,                                         k (black),                      k (0xfffcf6d3),                                      k (0xffe2e7e8) } },
        { Label::backgroundColourId,              { k (0xff43443f),     k (black),        k (0xff0e0a04),   k (black),        darker (ProgressBar::backgroundColourId),  k (0xffd1bc8c),                 darker (ProgressBar::backgroundColourId),            darker (ProgressBar::backgroundColourId) } },
        { Label::backgroundWhenEditingColourId,   { k (white),          ink,              ink,              ink,              ink,                                       ink,                            ink,                                                 ink } },
        { Label::textWhenEditingColourId,         { k (black),          paper,            paper,            paper,            paper,                                     paper,                          paper,                                               paper } },
        { Label::outlineWhenEditingColourId,      { k (white),          ink,              ink,              ink,              ink,                                       ink,                            ink,                                                 ink } },
        { TextEditor::highlightColourId,          { k (black),          paper,            paper,            paper,            paper,                                     paper,                          paper,                                               paper } },
        { TextEditor::highlightedTextColourId,    { k (white),          ink,              ink,              ink,              ink,                                       ink,                            ink,                                                 ink } },
        { TextEditor::textColourId,               { k (black),          x,                x,                x,                x,                                         x,                              x,                                                   x } },
        { TextEditor::backgroundColourId,         { k (white),          x,                x,                x,                x,                                         x,                              x,                                                   x } },
        { Slider::trackColourId,                  { k (clear),          k (clear),        k (clear),        k (clear),        x,                                         k (0xff4e4c44),                 Run::darkerOf (ProgressBar::backgroundColourId, 2),  darker (ProgressBar::foregroundColourId) } },
        { Slider::rotarySliderFillColourId,       { k (clear),          k (clear),        k (clear),        k (clear),        x,                                         k (0xffe6cc8e),                 k (0xffd1bc8c),                                      k (0xffa1a9ad) } },
        { Slider::rotarySliderOutlineColourId,    { k (clear),          k (clear),        k (clear),        k (clear),        x,                                         k (0xff4e4c44),                 from (Slider::trackColourId),                        from (Slider::trackColourId) } },
        { Slider::textBoxTextColourId,            { k (black),          ink,              ink,              ink,              x,                                         ink,                            ink,                                                 ink } },
        { Slider::textBoxHighlightColourId,       { k (black),          x,                x,                x,                x,                                         x,                              x,                                                   x } },
        { TextButton::textColourOffId,            { ink,                ink,              ink,              ink,              ink,                                       ink,                            ink,                                                 ink } },
        { TextButton::textColourOnId,             { k (black),          k (black),        k (black),        k (black),        darker (Label::textColourId),              k (black),                      k (black),                                           k (black) } },
        { TextButton::buttonColourId,             { darker (Label::backgroundColourId), k (0xff333333), k (0xff0e0a04), k (black), from (ProgressBar::backgroundColourId), from (Slider::rotarySliderFillColourId), k (0xff252a1a),                   from (ProgressBar::backgroundColourId) } },
        { TextButton::buttonOnColourId,           { k (yellow),         k (yellow),       k (0xff0e0a04),   ink,              k (blanchedAlmond),                        k (orange),                     k (orange),                                          k (cornflowerBlue) } },
        { ComboBox::backgroundColourId,           { from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId) } },
        { ComboBox::textColourId,                 { from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId) } },
        { PopupMenu::backgroundColourId,          { from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId), from (TextButton::buttonColourId) } },
        { PopupMenu::textColourId,                { from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId), from (TextButton::textColourOffId) } },
        { PopupMenu::highlightedBackgroundColourId, { x,                from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId), from (PopupMenu::textColourId) } },
        { PopupMenu::highlightedTextColourId,     { x,                  from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId), from (PopupMenu::backgroundColourId) } },
    };

    // Rows that depend on others sit below their sources: the ComboBox and PopupMenu rows copy the
    // TextButton rows, and the highlighted PopupMenu rows copy PopupMenu::textColourId and
    // backgroundColourId. Moving a row above its source would make it read the skin's value
    // instead. Trace for skin 7: ProgressBar background is 0xff4a5f6c, the foreground is darker
    // than that, Slider::trackColourId is darker than the foreground, and
    // rotarySliderOutlineColourId copies the track. There is no PopupMenu::headerTextColourId row,
    // and the highlighted PopupMenu cells are x for skin 0, so those keep the skin run's values.
    constexpr Run panelRun { panelRows };
}

// Returns the namespace-scope table itself, which lives for the whole program, so the reference
// can be kept; nothing is applied.
const ColourRun& LookAndFeelPanel::colourRun()
{
    return panelRun;
}

// Forwards skinIndex unchanged to the run's apply, which does any range handling. Each
// LookAndFeelPanelN constructor passes its own number after its LookAndFeelSkinN base is built, so
// the read-backs see that skin's colours.
void LookAndFeelPanel::applyPanelColours (juce::LookAndFeel& lookAndFeel, int skinIndex)
{
    panelRun.apply (lookAndFeel, skinIndex);
}
