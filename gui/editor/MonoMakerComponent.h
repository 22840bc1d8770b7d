#pragma once

#include "gui/editor/PanelSection.h"

/**
    The panel's mono maker section: the frequency below which the stereo image narrows and
    the amount, switched by "MonoMakerOn".
*/
class MonoMakerComponent : public PanelSection
{
public:
    /** Builds the section on the processor's mono maker parameters; scale is the window's GUI scale. */
    MonoMakerComponent (Processor* processor, const float* scale);

    /** Destructor. */
    ~MonoMakerComponent() override;

    /** Split frequency. */
    std::unique_ptr<SuperKnobComposed_Param> knobFreq;

    /** Amount, 0 = stereo, 100 = mono. */
    std::unique_ptr<SuperKnobComposed_Param> knobAmount;

    /** Caption "FREQ" over the left knob. */
    std::unique_ptr<Label_Morvandel> labelFreq;

    /** Caption "AMOUNT" over the right knob. */
    std::unique_ptr<Label_Morvandel> labelAmount;

protected:
    /** Places the two captions. */
    void layoutChildren (View view, int width, int height) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonoMakerComponent)
};
