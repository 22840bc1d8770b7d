#pragma once

#include "processor/RelaxedAtomic.h"

/**
    Options that apply to every instance of the plug-in at once, read from "settings.xml".

    One object exists per loaded program, shared by all processors through a
    juce::SharedResourcePointer. The fields are written on the message thread and read by
    the window and (for disableParamsIfHiddenOnGUI) by the audio thread, so each is a
    relaxed atomic.
*/
struct GlobalSettings
{
    /** The editor shows tooltips. */
    RelaxedAtomic<bool> tooltips { false };
    /** The editor renders through OpenGL. */
    RelaxedAtomic<bool> useOpenGL { false };
    /** Channel tools whose controls are hidden stop acting on the audio. */
    RelaxedAtomic<bool> disableParamsIfHiddenOnGUI { false };
    /** The instance label uses the bold house face instead of its own face. */
    RelaxedAtomic<bool> instanceLabelUsesStandardFont { false };
    /** Drag mode of the trim knobs: 0 vertical, 1 horizontal, 2 both. */
    RelaxedAtomic<int> knobMode { 0 };
    /** Index into the editor's refresh rates {26, 22, 19, 16} Hz. */
    RelaxedAtomic<int> needleRefreshRate { 0 };
    /** Drag sensitivity of the trim knobs, 0.3 to 1.8. */
    RelaxedAtomic<float> knobSensitivity { 0.0f };
};
