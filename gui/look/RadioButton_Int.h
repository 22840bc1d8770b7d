#pragma once

#include "gui/look/GlassButton.h"
#include "gui/look/Label_Morvandel.h"
#include "processor/RelaxedAtomic.h"

/**
    A captioned row of glass buttons in one radio group, bound to an integer: the index of the
    button that is on.

    A click writes the clicked button's index; a 100 ms poll turns on the button at the
    integer's index without notification. An integer that names no button leaves every
    button off.
*/
class RadioButton_Int : public juce::Component,
                        public juce::Button::Listener,
                        public juce::Timer
{
public:
    /** Builds numberOfButtons buttons captioned with items (empty texts where items runs short). */
    RadioButton_Int (RelaxedAtomic<int>* boundValue, int numberOfButtons, const juce::StringArray& items);

    /** Destructor. */
    ~RadioButton_Int() override;

    /** Lays out the caption and the square buttons below it. */
    void resized() override;

    /** Writes the index of the clicked button. */
    void buttonClicked (juce::Button* button) override;

    /** Follows the bound integer; a value with no button leaves the buttons as they are. */
    void timerCallback() override;

    /** Gives every button the look of a skin. Does not repaint. */
    void setSkin (int skin);

    /** The number of buttons. */
    int getNumOptions() const noexcept { return buttons.size(); }

    /** The bound integer; not owned. */
    RelaxedAtomic<int>* const boundValue;

    /** The buttons, left to right. */
    juce::OwnedArray<GlassButton> buttons;

    /** The caption above the row, "DISPLAY". */
    std::unique_ptr<Label_Morvandel> captionLabel;

    /** Layout scale, rewritten by every layout. */
    float scale = 1.0f;

    /** Caption height in design units. */
    float captionHeight = 30.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RadioButton_Int)
};
