#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/look/CachedPathShadow.h"
#include "gui/look/ScaledPicture.h"

/**
    The kit's switch: a toggling text button that paints its whole face itself.

    Style 0 shows the lit or unlit glass picture of its skin and kind; style 1 draws a flat
    face with a darker rim and style 2 a bevelled glass face, both from the button colours,
    glowing in the button-on colour while on. On the face it writes its caption or draws an
    icon (1 power, 2 spanner, 4 contrast). Owners write the public fields and repaint.
*/
class GlassButton : public juce::TextButton
{
public:
    /** Creates the button; the name is also its caption. */
    explicit GlassButton (const juce::String& buttonName);

    /** Destructor. */
    ~GlassButton() override;

    /** Draws face, glow and caption or icon. */
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    /** Takes the look of a skin: sets skin, the skin's style and the pictures for skin and kind. */
    void setSkin (int newSkin);

    /** The lit picture of a skin and kind, or an empty image when the tables hold none there. */
    static juce::Image onImageFor (int skin, int kind);

    /** The unlit picture of a skin and kind, or an empty image when the tables hold none there. */
    static juce::Image offImageFor (int skin, int kind);

    /** Picture shown in style 0 while on. */
    juce::Image onImage;

    /** Picture shown in style 0 while off. */
    juce::Image offImage;

    /** Text written on the face when icon is 0. */
    juce::String caption;

    /** A second, smaller text written at the left of the face; empty for none. */
    juce::String secondCaption;

    /** 0 image face, 1 flat vector face, 2 glass vector face. */
    juce::int64 style = 0;

    /** Face shape: 0 square, 1 circle, 2 pill; any other value has no pictures. */
    int kind = 0;

    /** 0 caption, 1 power symbol, 2 spanner, 4 contrast symbol. */
    int icon = 0;

    /** Skin whose pictures onImage and offImage hold. */
    int skin = 0;

    /** Caption height as a fraction of the button height (times 1.1). */
    float fontScale = 0.2f;

    /** Caption font. */
    juce::Font font;

private:
    CachedPathShadow sinkShadow, glowShadow;
    ScaledPicture scaledOn, scaledOff;   // both pictures at the face's size, so a toggle scales nothing

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlassButton)
};
