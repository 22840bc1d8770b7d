/*
 * Picks one needle style from a constant table with a row per skin and a column per contrast
 * setting, and passes its six fields on to a needle.
 */
#include "gui/meter/NeedleStyle.h"

#include "gui/look/WindowIndex.h"
#include "gui/meter/VUneedleComponent.h"

namespace
{
    // [skin][contrast]
    constexpr NeedleStyle styles[WindowIndex::numSkins][2] = {
        { { 2, 1, 1, false, 1.5f, 0.2f },  { 3, 1, 2, false, 1.5f, 0.2f } },
        { { 4, 1, 2, false, 0.9f, 0.45f }, { 5, 1, 2, false, 0.9f, 0.45f } },
        { { 1, 1, 1, true,  1.0f, 0.35f }, { 4, 1, 1, false, 1.0f, 0.35f } },
        { { 2, 0, 3, false, 1.5f, 0.0f },  { 0, 0, 0, false, 1.8f, 0.0f } },
        { { 3, 1, 1, false, 1.8f, 0.25f }, { 3, 1, 2, false, 1.8f, 0.25f } },
        { { 0, 0, 0, false, 1.7f, 0.0f },  { 0, 0, 0, false, 1.7f, 0.0f } },
        { { 2, 0, 0, false, 1.8f, 0.0f },  { 2, 0, 0, false, 1.8f, 0.0f } },
        { { 4, 0, 0, false, 1.2f, 0.0f },  { 4, 0, 0, false, 1.2f, 0.0f } },
    };
}

const NeedleStyle& NeedleStyle::forSkin (int skin, bool contrast) noexcept
{
    // Column 0 holds the plain style and column 1 the contrast one; the row is whatever
    // WindowIndex::skin returns for the argument.
    return styles[WindowIndex::skin (skin)][contrast ? 1 : 0];
}

void NeedleStyle::applyTo (VUneedleComponent& needle) const
{
    // The needle rebuilds its outline from its current size, so apply the style after setting its
    // bounds.
    needle.setNeedleStyle (shape, drawMode, imageIndex, highlight, thickness, outlineWidthFactor);
}
