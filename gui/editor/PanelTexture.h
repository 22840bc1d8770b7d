#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The skin-4 panel texture as the window background and the fold-out panel tile it: scaled
    to 1000 x 500 design pixels times the GUI scale, truncated.

    Scaling the 600 x 600 picture is the costliest step of painting either of them, so the
    scaled copy is kept and made again only when the scale changes. An empty image means there
    is nothing to tile (no texture, or a tile smaller than a pixel). Message thread only.
*/
const juce::Image& getScaledPanelTexture (float scale);

/**
    Fills an area with the scaled panel texture, tiled from (0, 0), at an opacity: what a tiled
    image fill of the path paints, drawn tile by tile at a display scale of 1 (the renderer's tiled
    fill divides once per pixel), and by that fill itself at any other scale. Nothing is drawn
    when there is no texture.
*/
void fillWithPanelTexture (juce::Graphics& g, const juce::Path& area, float scale, float opacity);
