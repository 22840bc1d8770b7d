/*
 * Builds the panel's filter section on the PanelSection base: two cutoff knobs and two slope
 * selectors bound to the processor's filter parameters, with the filter-on parameter handed to the
 * base as the section's switch. The constructor creates every control, then gives them to
 * completeSection; this file lays out only the two selectors, per view.
 */
#include "gui/editor/FiltersComponent.h"

#include "processor/Processor.h"

namespace
{
    // One list for both selectors: "OFF" comes first, then the slopes in 6 dB steps.
    const juce::StringArray slopes { "OFF", "6 dB", "12 dB", "18 dB", "24 dB" };

    // The section's caption and the tooltip of its click; the remaining fields are read only by
    // PanelSection.
    constexpr PanelSection::Description filtersDescription
    {
        "FILTERS", "Click to activate/deactivate the filters", 3, false, false
    };
}

FiltersComponent::FiltersComponent (Processor* p, const float* s)
    : PanelSection (p, s, p->filterOn, filtersDescription)
{
    knobHpf = makeKnob (p->filterHPF, 4, "Cutoff frequency of the HPF");
    knobLpf = makeKnob (p->filterLPF, 5, "Cutoff frequency of the LPF");
    comboHpfType = makeSelector (p->filterHPFtype, true, false, "HPF", slopes, "sets the steepness of the HPF");
    comboLpfType = makeSelector (p->filterLPFtype, true, false, "LPF", slopes, "sets the steepness of the LPF");

    // completeSection receives the knobs and selectors by pointer and by reference, so every make
    // call above must already have run.
    completeSection ({ buttonTitle.get(), buttonOn.get(), knobHpf.get(), knobLpf.get(), comboHpfType.get(), comboLpfType.get() },
                     *knobHpf, *knobLpf,
                     { comboHpfType.get(), knobHpf.get(), comboLpfType.get(), knobLpf.get() },
                     *comboHpfType);
}

FiltersComponent::~FiltersComponent() = default;

void FiltersComponent::layoutChildren (View view, int W, int)
{
    // In the dual view each selector gets half the width. For example, with W = 400 the HPF box
    // starts at -R (18) and the LPF box at 200 - R (18), each 200 wide.
    const auto half = W / 2;

    if (view == View::dual)
    {
        comboHpfType->setBounds (-R (18.0f), R (46.0f) - R (9.0f), half, R (58.0f));
        comboLpfType->setBounds (half - R (18.0f), R (46.0f) - R (9.0f), half, R (58.0f));
    }
    else if (view == View::mono)
    {
        comboHpfType->setBounds (R (23.0f), R (34.0f), R (144.0f), R (46.0f));
        comboLpfType->setBounds (R (170.0f), R (34.0f), R (144.0f), R (46.0f));
    }
    else
    {
        comboHpfType->setBounds (R (-12.0f), R (45.0f), R (120.0f), R (38.0f));
        comboLpfType->setBounds (R (90.0f), R (45.0f), R (120.0f), R (38.0f));
    }
}
