#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The value box of a slider: a plain label on which the mouse wheel does nothing. */
class SliderLabelComp1 : public juce::Label
{
public:
    /** Creates an empty label. */
    SliderLabelComp1();

    /** Destructor. */
    ~SliderLabelComp1() override;

    /** Swallows the wheel, so scrolling over a value box neither moves the slider nor the parent. */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLabelComp1)
};
