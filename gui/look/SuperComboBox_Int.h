#pragma once

#include "gui/look/ComboBox_Int.h"
#include "gui/look/Label_Morvandel.h"

/**
    A caption with a ComboBox_Int beside it or above it, laid out in the proportions of the
    110 x 62 combo-box face. The owner sets the caption text and adds the items.
*/
class SuperComboBox_Int : public juce::Component
{
public:
    /** Binds the box to boundValue; captionBeside puts the caption left of the box, else above. */
    SuperComboBox_Int (RelaxedAtomic<int>* boundValue, bool captionBeside);

    /** Destructor. */
    ~SuperComboBox_Int() override;

    /** Draws nothing. */
    void paint (juce::Graphics&) override;

    /** Lays out caption and box. */
    void resized() override;

    /** The integer handed to the box; not owned. */
    RelaxedAtomic<int>* const boundValue;

    /** The selector. */
    std::unique_ptr<ComboBox_Int> combo;

    /** True: caption left of the box; false: caption above it. */
    bool captionBeside;

    /** With captionBeside: whether the layout keeps room for the caption. */
    bool showCaption = true;

    /** Height divided by the design height. */
    float scale = 1.0f;

    /** The caption. */
    std::unique_ptr<Label_Morvandel> captionLabel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SuperComboBox_Int)
};
