/*
 * Maps an integer index to a newly allocated look-and-feel, returned through an owning pointer to
 * the common base LookAndFeelMorvandel so callers hold either family the same way. The skin and
 * panel factories each cover 0..7 and return nullptr for anything else. The gallery factory chains
 * the two into one row range, 0..15.
 */
#pragma once

#include <memory>

#include "gui/look/LookAndFeelPanel.h"

/** A new skin look-and-feel by skin index 0..7, or nullptr outside. */
inline std::unique_ptr<LookAndFeelMorvandel> makeSkinLookAndFeel (int skin)
{
    switch (skin)
    {
        case 0: return std::make_unique<LookAndFeelSkin0>();
        case 1: return std::make_unique<LookAndFeelSkin1>();
        case 2: return std::make_unique<LookAndFeelSkin2>();
        case 3: return std::make_unique<LookAndFeelSkin3>();
        case 4: return std::make_unique<LookAndFeelSkin4>();
        case 5: return std::make_unique<LookAndFeelSkin5>();
        case 6: return std::make_unique<LookAndFeelSkin6>();
        case 7: return std::make_unique<LookAndFeelSkin7>();
        default: return nullptr;
    }
}

/** A new panel look-and-feel by skin index 0..7, or nullptr outside. */
inline std::unique_ptr<LookAndFeelMorvandel> makePanelLookAndFeel (int skin)
{
    switch (skin)
    {
        case 0: return std::make_unique<LookAndFeelPanel0>();
        case 1: return std::make_unique<LookAndFeelPanel1>();
        case 2: return std::make_unique<LookAndFeelPanel2>();
        case 3: return std::make_unique<LookAndFeelPanel3>();
        case 4: return std::make_unique<LookAndFeelPanel4>();
        case 5: return std::make_unique<LookAndFeelPanel5>();
        case 6: return std::make_unique<LookAndFeelPanel6>();
        case 7: return std::make_unique<LookAndFeelPanel7>();
        default: return nullptr;
    }
}

/** Gallery rows: the eight skins, then the eight panels. */
inline std::unique_ptr<LookAndFeelMorvandel> makeGalleryLookAndFeel (int row)
{
    /* Rows below 8, negative ones included, go to the skin factory, so a negative row gives
       nullptr. Row 11 becomes panel 3, and rows from 16 up reach the panel default and also give
       nullptr. */
    return row < 8 ? makeSkinLookAndFeel (row) : makePanelLookAndFeel (row - 8);
}
