#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/ScaledPicture.h"

class Processor;

/**
    The window's face: everything of the window that is neither a control nor a meter.

    Skins with a face picture draw it scaled to the window (plus a header strip in the
    meters-only view); the other skins draw the face from rounded shapes in the colours of
    the inherited look-and-feel, skin 4 with a texture and bevels. Scale dots and the names
    go on top. It reads skin, view and scale at every paint and keeps no state.
*/
class Background : public juce::Component
{
public:
    /** Creates the face for a processor; scale points at the window's GUI scale factor. */
    Background (Processor* processor, float* scale);

    /** Destructor. */
    ~Background() override;

    /** Draws the face. */
    void paint (juce::Graphics& g) override;

    /** The maker's and the product name, laid out in component pixels. */
    struct Names
    {
        juce::GlyphArrangement maker, product;
    };

    /** The names as paint draws them for a scale and view. A name too wide for its box is drawn
        smaller rather than cut, and names that would touch are moved apart. */
    static Names layOutNames (float scale, bool dual, bool metersOnly);

    /** The processor; not owned. */
    Processor* const processor;

    /** The window's GUI scale factor; not owned, read at every paint. */
    float* const scale;

private:
    ScaledPicture scaledFace, scaledStrip;   // the pictures shown, at the window's size

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Background)
};
