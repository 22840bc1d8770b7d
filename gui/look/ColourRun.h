#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>

#include "gui/look/WindowIndex.h"

/**
    An ordered list of setColour steps, one column per skin, laid over a look-and-feel.

    Each row names a colour identifier and, for every skin, how that skin gets its colour:
    a constant, a read-back of another identifier (as the look-and-feel holds it at that
    moment, so earlier rows feed later ones), optionally darkened or brightened, or nothing.
    The skins differ only in these tables, never in code.
*/
class ColourRun
{
public:
    /** Number of skins, and so of columns in every row. */
    static constexpr int numSkins = WindowIndex::numSkins;

    /** How one skin obtains the colour of one row. */
    struct Rule
    {
        enum class Source { none, constant, readBack };

        Source source = Source::none;   ///< none: the row is skipped for this skin
        juce::uint32 value = 0;         ///< ARGB for a constant, colour identifier for a read-back
        float darkerAmount = 0.0f;      ///< juce::Colour::darker amount, applied darkerTimes times
        int darkerTimes = 0;            ///< how often darkerAmount is applied, truncating each time
        float brighterAmount = 0.0f;    ///< juce::Colour::brighter amount, applied once when > 0

        /** True when this skin performs the row. */
        constexpr bool isStep() const noexcept { return source != Source::none; }
    };

    /** One colour identifier and its rule per skin. */
    struct Row
    {
        int colourId;               ///< the JUCE colour identifier the row sets
        Rule perSkin[numSkins];     ///< how each skin obtains it, skin 0 first
    };

    /** A skipped step. */
    static constexpr Rule skip() noexcept                          { return {}; }
    /** A literal ARGB colour. */
    static constexpr Rule constant (juce::uint32 argb) noexcept    { return { Rule::Source::constant, argb, 0.0f, 0, 0.0f }; }
    /** A literal ARGB colour passed through juce::Colour::darker. */
    static constexpr Rule darkerConstant (juce::uint32 argb, float amount) noexcept
                                                                   { return { Rule::Source::constant, argb, amount, 1, 0.0f }; }
    /** The colour the look-and-feel holds for another identifier at that moment. */
    static constexpr Rule readBack (int colourId) noexcept         { return { Rule::Source::readBack, (juce::uint32) colourId, 0.0f, 0, 0.0f }; }
    /** A read-back darkened by amount, times times over, truncating after each step. */
    static constexpr Rule darkerOf (int colourId, int times = 1, float amount = 0.4f) noexcept
                                                                   { return { Rule::Source::readBack, (juce::uint32) colourId, amount, times, 0.0f }; }
    /** A read-back brightened by amount. */
    static constexpr Rule brighterOf (int colourId, float amount) noexcept
                                                                   { return { Rule::Source::readBack, (juce::uint32) colourId, 0.0f, 0, amount }; }

    /** Wraps a table of rows; the table must outlive the run (use static data). */
    template <std::size_t N>
    constexpr ColourRun (const Row (&table)[N]) noexcept : rows (table), numRows ((int) N) {}

    /** Runs the steps of one skin, in row order, through setColour. An out-of-range skin uses the nearest one. */
    void apply (juce::LookAndFeel& lookAndFeel, int skin) const;

    /** Number of steps that a skin performs. */
    int countSteps (int skin) const noexcept;

    /** Number of rows of the table. */
    int getNumRows() const noexcept                 { return numRows; }

    /** A row of the table, 0 to getNumRows() - 1. */
    const Row& getRow (int index) const noexcept    { return rows[index]; }

    /** Keeps a skin index inside the tables: 0 to numSkins - 1. */
    static constexpr int clampSkin (int skin) noexcept { return WindowIndex::skin (skin); }

    /** The colour that a rule gives on a look-and-feel in its present state. */
    static juce::Colour resolve (const Rule& rule, const juce::LookAndFeel& lookAndFeel);

private:
    const Row* rows;
    int numRows;
};

/** Short names for writing colour-run tables: `x` skips, `k` is a constant, `from` a read-back,
    `darker` a read-back darkened once, and the identifier classes the tables name. */
namespace ColourRunNotation
{
    using Run = ColourRun;
    using juce::Label;
    using juce::TextEditor;
    using juce::Slider;
    using juce::TextButton;
    using juce::ComboBox;
    using juce::PopupMenu;
    using juce::ProgressBar;

    constexpr auto x = Run::skip();
    constexpr auto k (juce::uint32 argb)   { return Run::constant (argb); }
    constexpr auto from (int id)           { return Run::readBack (id); }
    constexpr auto darker (int id)         { return Run::darkerOf (id); }

    constexpr juce::uint32 black = 0xff000000, white = 0xffffffff, clear = 0x00000000;
}
