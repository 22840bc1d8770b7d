#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    A toggling button drawn as a filled triangle that points in a fixed direction.

    The arrow is drawn in the button's label text colour; its text is never drawn.
*/
class ArrowButton_Morvandel : public juce::Button
{
public:
    /** Creates the button; direction is a fraction of a full turn clockwise from pointing right
        (0 right, 0.25 down, 0.5 left, 0.75 up). */
    ArrowButton_Morvandel (const juce::String& buttonName, float direction);

    /** Destructor. */
    ~ArrowButton_Morvandel() override;

    /** Draws the triangle, turned by half a turn while on when flipWhenOn is set. */
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    /** Where the arrow points, in full turns clockwise from pointing right. */
    float direction;

    /** While set, the arrow turns by half a turn when the button is on. */
    bool flipWhenOn = true;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArrowButton_Morvandel)
};
