#pragma once

#include <juce_graphics/juce_graphics.h>

/*  Tables of the embedded pictures.

    Each getter fills its table on the first call (thread-safe initialisation of a
    function-local static) and returns a reference to an entry; callers copy the handle.
    An empty image (not valid) means that the skin has no picture for that element and the
    caller draws it itself. Entries that name the same PNG data share one decoded image,
    because JUCE's image cache is keyed by the data address. An index outside a table gives
    the empty image too: never a neighbouring entry's picture, never a read outside the table.
*/

/** Meter-face overlay (450 x 222, transparent where scale and needles show):
    row 0 normal, row 1 contrast; skins 0-3 own pictures, skin 4 skin 0's pair swapped, 5-7 empty. */
const juce::Image& getMeterFaceImage (int row, int skin);

/** Combo-box face (110 x 62) of image skins 0-3 (1-3 share one picture); 4-7 empty. */
const juce::Image& getComboBoxImage (int skin);

/** Wide combo-box face (300 x 56) of image skins 0-3 (1-3 share one picture); 4-7 empty. */
const juce::Image& getSkinWideImage (int skin);

/** Knob filmstrip, 144 frames of 125 x 125 stacked top to bottom (frame 0 = minimum);
    skins 1-3 share one strip, 4-7 empty. */
const juce::Image& getKnobFilmstripImage (int skin);

/** Knob cap (125 x 125) drawn over the filmstrip; only skins 1-3 have one. */
const juce::Image& getKnobCapImage (int skin);

/** Second knob filmstrip (125 x 18000) drawn over the cap at the same frame; only skins 1-3. */
const juce::Image& getKnobLayerFilmstripImage (int skin);

/** Lit glass-button face: kind 0 square 110 x 110, 1 round 40 x 40, 2 pill 110 x 62, 3 none;
    skins 0-3 only. */
const juce::Image& getGlassButtonOnImage (int skin, int kind);

/** Unlit glass-button face, kinds 0-2 as for the lit faces. The round face is one picture for
    skins 0-3, the pill face is the skin's combo-box face; skins 4-7 empty. */
const juce::Image& getGlassButtonOffImage (int skin, int kind);

/** The shared 50 x 50 RGBA light-grey noise tile laid over combo boxes, glass buttons and knobs. */
const juce::Image& getNoiseTileImage();

/** The same noise tile under the name its painters use. */
inline const juce::Image& noiseTileImage()    { return getNoiseTileImage(); }

/** The noise tile scaled to width x height, as the painters lay it over a face of that size. Copies
    of the last sizes asked for are kept, so a face is not scaled again at every paint (message
    thread only). Empty for an empty size. */
const juce::Image& getNoiseTileScaledTo (int width, int height);

/** The 220 x 220 soft black shadow under the composite knob. */
const juce::Image& getKnobShadowImage();

/** Needle image 1-3 (32 x 320 RGBA, row 0 at the pivot end); index 0 (and any other) is empty. */
const juce::Image& getNeedleImage (int index);

/** Meter top-bar LED layer (75 x 75 RGBA): row 0 glass domes for skins 0-3, row 1 flat discs
    for skins 4-7; index 0 base (unlit), 1 peak, 2 clip, 3 latch. */
const juce::Image& getVuTopButtonImage (int row, int index);

/** Whole-window face of the dual view (918 x 653 for skin 0, 918 x 652 for 1-3); 4-7 empty. */
const juce::Image& getDualBackgroundImage (int skin);

/** Whole-window face of the single view (477 x 619); skins 4-7 empty. */
const juce::Image& getSingleBackgroundImage (int skin);

/** Header strip of the meters-only view (918 x 12 for skins 0-1, 918 x 11 for 2-3); 4-7 empty. */
const juce::Image& getMetersOnlyStripImage (int skin);

/** The 11 x 232 vertical separator between the panel sections. */
const juce::Image& getSeparatorImage();

/** The 600 x 600 panel texture (JPEG) of skin 4, fetched through the image cache on each call. */
juce::Image getPanelTextureImage();

/** The embedded panel-texture JPEG bytes (for callers that go to the image cache themselves). */
const void* getPanelTextureJpegData() noexcept;

/** Size in bytes of the panel-texture JPEG. */
int getPanelTextureJpegSize() noexcept;
