#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Gives a component's private look-and-feel the colours of the skin it sits in.

    Reads six colours from the look-and-feel that browser currently uses (the skin it inherits
    from its parent; black where that look-and-feel has none) and sets them in target: the
    button text colour, the popup menu body in the skin's button colours, and the highlighted
    menu item in the skin's popup colours swapped. Call it after installing a new skin.
*/
void copyLookAndFeelColours (juce::Component& browser, juce::LookAndFeel& target);
