#pragma once

#include "gui/editor/GRmeterComponent.h"
#include "gui/editor/PanelSection.h"

/**
    The panel's dynamic EQ section: one band with its type, frequency and depth, a listen
    switch and the gain-reduction display, switched by "DynEqOn".
*/
class DynEqComponent : public PanelSection
{
public:
    /** Builds the section on the processor's dynamic EQ parameters; scale is the window's GUI scale. */
    DynEqComponent (Processor* processor, const float* scale);

    /** Destructor. */
    ~DynEqComponent() override;

    /** Also gives the gain-reduction display and the listen switch the skin. */
    void setSkin (int skin) override;

    /** Caption "DEPTH" over the right knob. */
    std::unique_ptr<Label_Morvandel> labelDepth;

    /** Band frequency. */
    std::unique_ptr<SuperKnobComposed_Param> knobFreq;

    /** Band depth. */
    std::unique_ptr<SuperKnobComposed_Param> knobDepth;

    /** Band type; captioned "FREQ", or "Hz" in the single view of a stereo signal. */
    std::unique_ptr<SuperComboBox_Param> comboType;

    /** Listens to what the band cuts ("DynEqListen"). */
    std::unique_ptr<GlassButton_Param> buttonListen;

    /** The gain-reduction display. */
    std::unique_ptr<GRmeterComponent> grMeter;

protected:
    /** Places the caption, the listen switch, the type selector and the display. */
    void layoutChildren (View view, int width, int height) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DynEqComponent)
};
