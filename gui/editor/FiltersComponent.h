#pragma once

#include "gui/editor/PanelSection.h"

/**
    The panel's filter section: high-pass and low-pass cutoff knobs with their slope
    selectors, switched by "FilterOn".
*/
class FiltersComponent : public PanelSection
{
public:
    /** Builds the section on the processor's filter parameters; scale is the window's GUI scale. */
    FiltersComponent (Processor* processor, const float* scale);

    /** Destructor. */
    ~FiltersComponent() override;

    /** Slope of the high-pass ("HPF"), caption left of the box. */
    std::unique_ptr<SuperComboBox_Param> comboHpfType;

    /** Slope of the low-pass ("LPF"), caption left of the box. */
    std::unique_ptr<SuperComboBox_Param> comboLpfType;

    /** High-pass cutoff. */
    std::unique_ptr<SuperKnobComposed_Param> knobHpf;

    /** Low-pass cutoff. */
    std::unique_ptr<SuperKnobComposed_Param> knobLpf;

protected:
    /** Places the two slope selectors. */
    void layoutChildren (View view, int width, int height) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FiltersComponent)
};
