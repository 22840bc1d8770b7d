/*
 * Sets up the mono maker section on the PanelSection frame: two knobs bound to the processor's
 * mono maker frequency and amount, two captions, and the title and LED switches bound to
 * "monoMakerOn". Only the captions are placed here; the base class places the switches and knobs
 * around the layoutChildren call.
 */
#include "gui/editor/MonoMakerComponent.h"

#include "processor/Processor.h"

namespace
{
    constexpr PanelSection::Description monoMakerDescription
    {
        "MONO MAKER", "Click to activate/deactivate the mono maker module", 2, false, true
    };
}

MonoMakerComponent::MonoMakerComponent (Processor* p, const float* s)
    : PanelSection (p, s, p->monoMakerOn, monoMakerDescription)
{
    // The numbers 8 and 9 index the processor's table of float parameter defaults.
    knobFreq = makeKnob (p->monoMakerFreq, 8, "the stereo width gets reduced below the selected frequency");
    knobAmount = makeKnob (p->monoMakerAmountPct, 9,
                           "reduces the width of the signal below the selected frequency, 0=stereo, 100= mono");
    labelFreq = makeCaption ("FREQ");
    labelAmount = makeCaption ("AMOUNT");

    // Children are listed bottom to top; both knobs and both captions follow the on/off switch,
    // and knobFreq is the child whose enabled state the poll checks.
    completeSection ({ labelFreq.get(), labelAmount.get(), buttonTitle.get(), buttonOn.get(), knobFreq.get(), knobAmount.get() },
                     *knobFreq, *knobAmount,
                     { knobFreq.get(), knobAmount.get(), labelFreq.get(), labelAmount.get() },
                     *knobFreq);
}

MonoMakerComponent::~MonoMakerComponent() = default;

void MonoMakerComponent::layoutChildren (View view, int W, int)
{
    // Example: a width of 217 gives half = 108, so the captions take 0..107 and 108..215.
    const auto half = W / 2;
    const auto row = captionRow (view);

    labelFreq->setBounds (0, row.getStart(), half, row.getLength());
    labelAmount->setBounds (half, row.getStart(), half, row.getLength());
}
