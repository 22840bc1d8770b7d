#pragma once

/** Number of preset documents compiled into the program; they head the preset list. */
constexpr int numFactoryPresets = 17;

/**
    The factory presets as complete XML documents in plain ASCII, in list order.

    Plain character data, so the texts exist before any static constructor runs. Each one
    carries "presetname" and "presetcategory" (0 Metering, 1 Mixing) for the preset menu
    and a subset of the preset-document attributes; what a preset leaves out keeps its
    current value when it is loaded.
*/
extern const char* const factoryPresetSources[numFactoryPresets];
