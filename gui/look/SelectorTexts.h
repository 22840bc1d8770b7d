#pragma once

#include <cstddef>

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/WindowIndex.h"

/**
    The item names, in index order, and the tooltip of one of the window's selectors.

    The table below holds the selectors of the main view and the meters-only strip and the
    meter-type names of the meter settings page, so that each name and tooltip is written once.
*/
struct SelectorTexts
{
    /** Takes an array of item names and a tooltip. */
    template <std::size_t N>
    constexpr SelectorTexts (const char* const (&names)[N], const char* tip) noexcept
        : items (names), numItems ((int) N), tooltip (tip) {}

    /** The item names, each through juce::translate when translated. */
    juce::StringArray itemList (bool translated) const
    {
        juce::StringArray list;

        for (int i = 0; i < numItems; ++i)
            list.add (translated ? juce::translate (items[i]) : juce::String (items[i]));

        return list;
    }

    /** Adds the items to a combo box with ids from 1, so that the selected index is the bound value. */
    void addItemsTo (juce::ComboBox& box, bool translated) const
    {
        const auto list = itemList (translated);

        for (int i = 0; i < list.size(); ++i)
            box.addItem (list[i], i + 1);
    }

    const char* const* items;   ///< the item names, in index order
    int numItems;               ///< how many there are
    const char* tooltip;        ///< the selector's tooltip
};

/** The window's selectors. */
namespace Selectors
{
    inline constexpr const char* meterTypeNames[] = { "VU", "DIN", "BBC", "EBU", "Nordic", "RMS" };
    inline constexpr const char* weightingNames[] = { "Z (FLAT)", "A", "B", "C", "D", "K" };
    /** The main view spells the flat curve in lower case. */
    inline constexpr const char* mainViewWeightingNames[] = { "Z (flat)", "A", "B", "C", "D", "K" };
    inline constexpr const char* skinNames[] = { "creme", "blue", "woody", "neon", "brown", "beige", "green", "sky" };
    inline constexpr const char* guiSizeNames[] = { "50%", "75%", "100%", "125%", "150%", "200%" };
    inline constexpr const char* monitorNames[] = { "L-R", "R-L", "L", "R", "L (c)", "R (c)", "Mid", "Side", "Side (c)" };
    inline constexpr const char* displaySoloNames[] = { "MonoSum", "Stereo", "MidSide" };
    inline constexpr const char* displayDuoNames[] = { "Stereo", "MidSide" };
    inline constexpr const char* displaySoloButtonNames[] = { "M", "LR", "MS" };
    inline constexpr const char* displayDuoButtonNames[] = { "LR", "MS" };

    inline constexpr const char* meterTypeTooltip = "left click to select meter type from the dropdown menu, "
                                                    "use right-click to switch through the different options";
    inline constexpr const char* weightingTooltip = "select the frequency weighting curve for the RMS meter type";
    inline constexpr const char* skinTooltip = "left click to select the skin for the GUI from the dropdown menu, "
                                               "use right-click to switch through the different options";
    inline constexpr const char* guiSizeTooltip = "left click to select the size of the plugin window from the drop down "
                                                  "list. Alternatively you can right click to cycle through the available "
                                                  "sizes. Right click while holding down the Alt-key cycles through modes "
                                                  "in the opposite direction.";
    inline constexpr const char* monitorTooltip = "monitor either stereo signal (LR), reverse stereo (RL), left channel "
                                                  "only (L), right channel only (R), left channel only - centered(L (c)), "
                                                  "right channel only - centered (R (c)), mid(mono-sum) (M), "
                                                  "side(difference) (S) or side(difference) - centered (S (c)) signal";
    inline constexpr const char* displayTooltip = "left click to select channel display mode from the dropdown menu, "
                                                  "use right-click to switch through the different options";
    inline constexpr const char* displaySoloButtonTooltip = "selects, if the needles represent the stereo-sum (mono), "
                                                            "stereo (left/right) or mid-side";
    inline constexpr const char* displayDuoButtonTooltip = "selects, if the needles represent stereo (left/right) or mid-side";

    inline constexpr SelectorTexts meterType { meterTypeNames, meterTypeTooltip };
    inline constexpr SelectorTexts weighting { weightingNames, weightingTooltip };
    inline constexpr SelectorTexts mainViewWeighting { mainViewWeightingNames, weightingTooltip };
    inline constexpr SelectorTexts skin { skinNames, skinTooltip };
    inline constexpr SelectorTexts guiSize { guiSizeNames, guiSizeTooltip };
    inline constexpr SelectorTexts monitor { monitorNames, monitorTooltip };
    /** The meters-only strip's display boxes. */
    inline constexpr SelectorTexts displaySolo { displaySoloNames, displayTooltip };
    inline constexpr SelectorTexts displayDuo { displayDuoNames, displayTooltip };
    /** The main view's display buttons. */
    inline constexpr SelectorTexts displaySoloButtons { displaySoloButtonNames, displaySoloButtonTooltip };
    inline constexpr SelectorTexts displayDuoButtons { displayDuoButtonNames, displayDuoButtonTooltip };

    static_assert (meterType.numItems == WindowIndex::numMeterTypes && skin.numItems == WindowIndex::numSkins
                   && guiSize.numItems == WindowIndex::numGuiSizes);
}
