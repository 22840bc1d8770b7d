#pragma once

#include "gui/look/Label_String.h"

/**
    The editable instance-name label: a Label_String that draws itself, with its own
    background, text and one-pixel frame colours, instead of through the look-and-feel.
*/
class Label_Instance : public Label_String
{
public:
    /** Binds the label to boundString and sets the instance-label face. */
    explicit Label_Instance (SharedString* boundString);

    /** Destructor. */
    ~Label_Instance() override;

    /** Draws background, text and frame; halves their alphas while disabled. */
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label_Instance)
};
