/*
 * Builds the panel's dynamic EQ section on PanelSection. The constructor creates the depth
 * caption, frequency and depth knobs, type selector, listen switch and gain-reduction display,
 * then hands them all to completeSection. setSkin passes the skin on to the base, the display and
 * the listen switch. layoutChildren places only the parts whose position depends on the view: the
 * depth caption, the listen switch, the selector and the display.
 */
#include "gui/editor/DynEqComponent.h"

#include "gui/editor/SkinStyle.h"
#include "processor/Processor.h"

namespace
{
    // The section's title and tooltip; PanelSection reads the remaining fields.
    constexpr PanelSection::Description dynEqDescription
    {
        "DYN EQ", "Click to activate/deactivate the dynamic EQ", 2, true, false
    };

    constexpr int pillPictureKind = 2;   // the 110 x 62 pictures
}

DynEqComponent::DynEqComponent (Processor* p, const float* s)
    : PanelSection (p, s, p->dynEqOn, dynEqDescription)
{
    labelDepth = makeCaption ("DEPTH");
    knobFreq = makeKnob (p->dynEqFreq, 6, "Dynamic EQ Frequency");
    knobDepth = makeKnob (p->dynEqDepth, 7, "Depth of the dynamic EQ");
    comboType = makeSelector (p->dynEqType, true, true, "FREQ", { "BP n", "BP w", "HP", "LP" },
                              "sets the filter type of the dynamic EQ band (HPF, BPF or LPF");

    buttonListen = std::make_unique<GlassButton_Param> (p->dynEqListen);
    buttonListen->setTooltip ("listen to the cut part of the audio only");
    buttonListen->kind = pillPictureKind;
    buttonListen->fontScale = 0.3f;
    buttonListen->caption = "LISTEN";
    // The second caption is emptied, so the switch shows only "LISTEN".
    buttonListen->secondCaption.clear();

    // The display reads the processor's dynEqGain through this pointer.
    grMeter = std::make_unique<GRmeterComponent> (&p->dynEqGain);

    // In the single stereo view the display's captions "12" and "24" reach into the depth knob's
    // square: the display lies above the knobs, and lets the knob under it take the mouse.
    grMeter->setInterceptsMouseClicks (false, false);

    completeSection ({ labelDepth.get(), buttonTitle.get(), buttonOn.get(),
                       knobFreq.get(), knobDepth.get(), grMeter.get(), comboType.get(), buttonListen.get() },
                     *knobFreq, *knobDepth,
                     { labelDepth.get(), buttonListen.get(), comboType.get(), grMeter.get(), knobFreq.get(), knobDepth.get() },
                     *comboType);
}

DynEqComponent::~DynEqComponent() = default;

void DynEqComponent::setSkin (int skin)
{
    // Base first, then the two children this class adds.
    PanelSection::setSkin (skin);
    grMeter->setSkin (skin);
    SkinStyle::applyToGlassButton (*buttonListen, skin);
}

void DynEqComponent::layoutChildren (View view, int W, int H)
{
    // Set at every layout, because the caption depends on the view.
    comboType->captionLabel->setText (view == View::stereo ? "Hz" : "FREQ", juce::dontSendNotification);

    // The caption covers the right half of the section, over the depth knob.
    const auto half = W / 2;
    const auto row = captionRow (view);
    labelDepth->setBounds (half, row.getStart(), half, row.getLength());

    const auto dual = view == View::dual;
    const auto listenHeight = R (dual ? 70.0f : 40.0f);
    // The switch is 1.8 times as wide as it is tall; for example, 40 high gives 72 wide.
    const auto listenWidth = (int) (1.8 * (double) listenHeight);
    // Centred, and nudged right outside the dual view.
    const auto listenX = (W - listenWidth) / 2 + (dual ? 0 : R (7.0f));
    // In the dual view it sits flush with the bottom. Otherwise it is a quarter of its height
    // higher; for example, 40 high gives y = H - 50.
    const auto listenY = H - (int) ((float) listenHeight * (dual ? 1.0f : 1.25f));
    buttonListen->setBounds (listenX, listenY, listenWidth, listenHeight);

    // Each view has its own fixed bounds for the selector and the display.
    if (dual)
    {
        comboType->setBounds (R (3.0f), R (46.0f) - R (9.0f), R (170.0f), R (58.0f));
        grMeter->setBounds (R (166.0f), R (55.0f), R (100.0f), R (145.0f));
    }
    else if (view == View::mono)
    {
        comboType->setBounds (R (23.0f), R (34.0f), R (144.0f), R (46.0f));
        grMeter->setBounds (R (138.0f), R (32.0f), R (80.0f), R (116.0f));
    }
    else
    {
        comboType->setBounds (R (2.0f), R (45.0f), R (120.0f), R (38.0f));
        grMeter->setBounds (R (76.0f), R (32.0f), R (80.0f), R (116.0f));
    }
}
