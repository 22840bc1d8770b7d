#pragma once

#include "gui/look/LookAndFeelMorvandel.h"
#include "gui/look/WindowIndex.h"

/**
    Eight look-and-feels held by value, one per skin, built in skin order and destroyed in
    reverse; indexing goes through the window's skin clamp.
*/
template <typename L0, typename L1, typename L2, typename L3,
          typename L4, typename L5, typename L6, typename L7>
class SkinLookAndFeelSet
{
public:
    /** Builds the eight look-and-feels, skin 0 first. */
    SkinLookAndFeelSet() = default;

    /** The look-and-feel of a skin; an index outside 0..7 gives the nearest skin. */
    LookAndFeelMorvandel& operator[] (int skin) noexcept
    {
        LookAndFeelMorvandel* const all[WindowIndex::numSkins] = { &l0, &l1, &l2, &l3, &l4, &l5, &l6, &l7 };
        return *all[WindowIndex::skin (skin)];
    }

private:
    L0 l0;
    L1 l1;
    L2 l2;
    L3 l3;
    L4 l4;
    L5 l5;
    L6 l6;
    L7 l7;

    JUCE_DECLARE_NON_COPYABLE (SkinLookAndFeelSet)
};
