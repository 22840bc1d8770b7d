#pragma once

#include "gui/look/ComboBox_Param.h"
#include "gui/look/Label_Morvandel.h"

/**
    A caption with a ComboBox_Param beside it or above it, laid out in the proportions of the
    110 x 62 combo-box face; an empty caption gives the whole area to the box.
*/
class SuperComboBox_Param : public juce::Component
{
public:
    /** Binds the box to parameter. captionBeside puts the caption in the box's row (after the
        box when captionAfterCombo), else above it. */
    SuperComboBox_Param (juce::AudioParameterChoice* parameter, bool captionBeside, bool captionAfterCombo);

    /** Destructor. */
    ~SuperComboBox_Param() override;

    /** Lays out caption and box. */
    void resized() override;

    /** The bound parameter; not owned. */
    juce::AudioParameterChoice* const parameter;

    /** The selector. */
    std::unique_ptr<ComboBox_Param> combo;

    /** The caption; the parameter's ID until the owner sets another text. */
    std::unique_ptr<Label_Morvandel> captionLabel;

    /** True: caption in the box's row; false: caption above the box. */
    bool captionBeside;

    /** With captionBeside: box at the left and caption after it. */
    bool captionAfterCombo;

    /** Height divided by the design height. */
    float scale = 1.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SuperComboBox_Param)
};
