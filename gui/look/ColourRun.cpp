/*
 * Turns one skin's column of colour rules into setColour calls on a look-and-feel, resolving each
 * rule from a constant or from the colour the look-and-feel currently holds.
 */
#include "gui/look/ColourRun.h"

juce::Colour ColourRun::resolve (const Rule& rule, const juce::LookAndFeel& lookAndFeel)
{
    auto colour = rule.source == Rule::Source::readBack ? lookAndFeel.findColour ((int) rule.value)
                                                        : juce::Colour (rule.value);

    // Darkening repeats, and each step works on the previous result, so darkerOf (id, 2) darkens
    // twice.
    for (int i = 0; i < rule.darkerTimes; ++i)
        colour = colour.darker (rule.darkerAmount);

    if (rule.brighterAmount > 0.0f)
        colour = colour.brighter (rule.brighterAmount);

    return colour;
}

void ColourRun::apply (juce::LookAndFeel& lookAndFeel, int skin) const
{
    const auto column = clampSkin (skin);

    for (int i = 0; i < numRows; ++i)
    {
        const auto& rule = rows[i].perSkin[column];

        if (rule.isStep())
            lookAndFeel.setColour (rows[i].colourId, resolve (rule, lookAndFeel));
    }
}

int ColourRun::countSteps (int skin) const noexcept
{
    const auto column = clampSkin (skin);
    int steps = 0;

    // Counts exactly the rows that apply would set for that skin.
    for (int i = 0; i < numRows; ++i)
        if (rows[i].perSkin[column].isStep())
            ++steps;

    return steps;
}
