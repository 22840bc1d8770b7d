#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/CachedPathShadow.h"
#include "gui/look/ScaledPicture.h"

/**
    The kit's rotary knob.

    With a filmstrip of at least two frames it draws the frame that matches its value, then
    the overlay image and the frame of the layer filmstrip; without one it draws the vector
    style chosen by vectorStyle in the colours of its look-and-feel. Alt-click and
    double-click reset the value; Shift makes the mouse wheel a hundred times finer.
*/
class FilmstripSliderComposed : public juce::Slider
{
public:
    /** Creates a rotary, vertically dragged knob without a text box. */
    explicit FilmstripSliderComposed (const juce::String& name);

    /** Destructor. */
    ~FilmstripSliderComposed() override;

    /** Resets on Alt-click or double-click; otherwise the slider's own handling. */
    void mouseDown (const juce::MouseEvent& e) override;

    /** Passes the wheel on, scaled by 0.01 while Shift is held. */
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    /** Draws the filmstrip frame or the vector style. */
    void paint (juce::Graphics& g) override;

    /** The value's position in the range, 0..1, with the range's skew applied. */
    double getProportion() const;

    /** The filmstrip frame shown for the current value (meaningful only with a filmstrip). */
    int getFrameIndex() const;

    /** Value restored by Alt-click and double-click. */
    double defaultValue = 0.0;

    /** Vertical filmstrip of numFrames frames; empty for vector drawing. */
    juce::Image filmstrip;

    /** Second filmstrip with the same layout, drawn last at the same frame; may be empty. */
    juce::Image layerFilmstrip;

    /** Single image of one frame's size drawn between the two strips; may be empty. */
    juce::Image overlayImage;

    /** Number of frames in filmstrip. */
    int numFrames = 0;

    /** Width of one frame. */
    int frameWidth = 0;

    /** Height of one frame. */
    int frameHeight = 0;

    /** Pointer of the disc style: 0 line, 1 dot, anything else none. */
    int pointerStyle = 0;

    /** Drawing without filmstrip: 0 disc, 1 arc, 3 chicken head, anything else nothing. */
    int vectorStyle = 0;

    /** The disc style also draws a lighter bar along the pointer. */
    bool showGripBar = false;

protected:
    /** The value a reset restores. */
    virtual double getResetValue() const;

private:
    void paintDisc (juce::Graphics& g, float p);
    void paintArc (juce::Graphics& g, float p);
    void paintChickenHead (juce::Graphics& g, float p);

    CachedPathShadow headShadow;
    ScaledPicture scaledFrame, scaledOverlay, scaledLayer;   // the frames shown, at the knob's size

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmstripSliderComposed)
};
