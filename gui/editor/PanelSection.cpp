/*
 * Gives each panel section a common frame: a title text button and a power LED button bound to one
 * on/off parameter, two knobs, a list of controls enabled with the switch, and per-view layout and
 * dot tables. A derived constructor builds its children with makeKnob, makeSelector and
 * makeCaption, then must call completeSection, which adds them, stores the knobs, dependents and
 * probe, sets their enabled state and starts a 100 ms poll. resized and setSkin dereference the
 * stored knobs, so they rely on completeSection having run. The view (dual, mono, stereo) comes
 * from the processor each time and picks the row of viewLayouts used for layout and painting.
 */
#include "gui/editor/PanelSection.h"

#include "gui/editor/SkinStyle.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"
#include "processor/Processor.h"

namespace
{
    constexpr int powerIcon = 1;
    constexpr int ledPictureKind = 1;   // the round 40 x 40 pictures
    constexpr int texturedSkin = 4;
    constexpr int skinWithoutDots = 6;
    constexpr int monoOnButtonShift = 10;   // design pixels, for a section whose LED button moves on a mono signal

    // All values are design pixels at scale 1, multiplied by the scale factor where they are used.
    struct ViewLayout
    {
        int titleHeight;
        int onButtonSize, onButtonY;
        int firstKnobX, knobY, secondKnobX, knobShrink;
        int captionSize, captionY;
        float dotSize;
        float dotX, dotY, dotDx, dotDy, dotSpacing;
    };

    // By view: D, M, S. The dots sit at the top, lower left and lower right of each knob.
    constexpr ViewLayout viewLayouts[3] =
    {
        { 50, 50, 0, 18, 46, 226, 0,  27, 45, 8.0f, 102.0f, 82.0f, 52.0f, 90.0f, 208.0f },
        { 40, 40, 0, 18, 32, 165, 32, 22, 43, 5.0f,  88.0f, 70.0f, 44.0f, 66.0f, 146.0f },
        { 40, 40, 3, 0,  56, 104, 59, 18, 51, 5.0f,  54.0f, 86.0f, 34.0f, 58.0f, 104.0f },
    };

    const ViewLayout& layoutOf (PanelSection::View view) noexcept
    {
        // Relies on the View values matching the row order of viewLayouts.
        return viewLayouts[(int) view];
    }
}

PanelSection::PanelSection (Processor* p, const float* s, juce::AudioParameterBool* onOff, const Description& d)
    : processor (p),
      scale (s),
      buttonTitle (std::make_unique<TextButton_Param> (onOff)),
      buttonOn (std::make_unique<GlassButton_Param> (onOff)),
      onOffParameter (onOff),
      description (d)
{
    setBufferedToImage (true);

    // Both switches share the on/off parameter and its tooltip, so either one toggles the section.
    buttonTitle->setTooltip (description.onOffTooltip);
    buttonTitle->setButtonText (description.title);
    buttonTitle->addListener (this);

    buttonOn->setTooltip (description.onOffTooltip);
    buttonOn->caption.clear();
    buttonOn->secondCaption.clear();
    buttonOn->kind = ledPictureKind;
    buttonOn->icon = powerIcon;
    buttonOn->addListener (this);
}

PanelSection::~PanelSection()
{
    stopTimer();
}

void PanelSection::completeSection (std::initializer_list<juce::Component*> childrenBottomToTop,
                                    SuperKnobComposed_Param& firstKnob, SuperKnobComposed_Param& secondKnob,
                                    std::initializer_list<juce::Component*> dependentControls,
                                    juce::Component& probe)
{
    for (auto* child : childrenBottomToTop)
        addAndMakeVisible (child);

    knobs[0] = &firstKnob;
    knobs[1] = &secondKnob;
    dependents.assign (dependentControls.begin(), dependentControls.end());
    probeChild = &probe;

    // Sets the starting enabled state before the first poll.
    setDependentsEnabled (isOn());
    startTimer (100);
}

bool PanelSection::isOn() const
{
    return SwitchBinding::isOn (*onOffParameter);
}

bool PanelSection::isMonoSignal (const Processor& p)
{
    // Either a mono input or the ForceMono meter setting counts as a mono signal.
    return p.monoInput.get() || SwitchBinding::isOn (*p.meterParams[MeterSettingIndex::ForceMono]);
}

PanelSection::View PanelSection::viewOf (const Processor& p)
{
    // The dual view wins over the mono check.
    if (SwitchBinding::isOn (*p.meterParams[MeterSettingIndex::ShowDualMeters]))
        return View::dual;

    return isMonoSignal (p) ? View::mono : View::stereo;
}

int PanelSection::R (float designPixels) const
{
    // Rounds, unlike Panel::px, which truncates: at scale 1.1, 46 design pixels give 51 here and
    // 50 there.
    return juce::roundToInt (designPixels * *scale);
}

juce::Range<int> PanelSection::captionRow (View view) const
{
    const auto& l = layoutOf (view);
    // Example, dual view at scale 1: start 45, length (int) (1.25 * 27) = 33.
    return juce::Range<int>::withStartAndLength (R ((float) l.captionY), (int) (1.25 * (double) R ((float) l.captionSize)));
}

void PanelSection::setDependentsEnabled (bool shouldBeEnabled)
{
    for (auto* c : dependents)
        c->setEnabled (shouldBeEnabled);
}

void PanelSection::timerCallback()
{
    const auto on = isOn();

    // The probe reads the effective state, so a disabled ancestor makes every tick re-enable.
    if (probeChild != nullptr && probeChild->isEnabled() != on)
        setDependentsEnabled (on);
}

void PanelSection::buttonClicked (juce::Button* button)
{
    // The button has written the parameter already; its state is the new one.
    if (button == buttonTitle.get() || button == buttonOn.get())
        setDependentsEnabled (button->getToggleState());
}

void PanelSection::setSkin (int skin)
{
    // The skin index is used as given; Panel::setSkin clamps it before passing it on.
    SkinStyle::applyToKnob (*knobs[0], skin);
    SkinStyle::applyToKnob (*knobs[1], skin);
    SkinStyle::applyToGlassButton (*buttonOn, skin);
}

void PanelSection::resized()
{
    const auto view = viewOf (*processor);
    const auto& l = layoutOf (view);
    const auto W = getWidth();
    const auto H = getHeight();

    const auto titleWidth = R (150.0f);
    buttonTitle->setBounds ((W - titleWidth) / 2, 0, titleWidth, R ((float) l.titleHeight));

    const auto b = R ((float) l.onButtonSize);
    // The shift depends on the signal, not on the view, so it can apply in the dual view too.
    const auto shift = description.onButtonShiftsWhenMono && isMonoSignal (*processor) ? R ((float) monoOnButtonShift) : 0;
    const auto offset = view == View::dual ? R ((float) description.onButtonDualOffset) : 0;
    // Example, mono view at scale 1 with width 323: b is 40, so the button sits at x 283, or 273
    // when shifted.
    buttonOn->setBounds (W - b + offset - shift, R ((float) l.onButtonY), b, b);

    // The derived section places its own children before the knobs are placed.
    layoutChildren (view, W, H);

    // Example, mono view at scale 1: 175 - 32 by 198 - 32, so each knob is 143 x 166.
    const auto knobW = R (175.0f) - R ((float) l.knobShrink);
    const auto knobH = R (198.0f) - R ((float) l.knobShrink);
    knobs[0]->setBounds (R ((float) l.firstKnobX), R ((float) l.knobY), knobW, knobH);
    knobs[1]->setBounds (R ((float) l.secondKnobX), R ((float) l.knobY), knobW, knobH);
}

void PanelSection::paint (juce::Graphics& g)
{
    const auto s = *scale;
    const auto W = (float) getWidth();
    const auto H = (float) getHeight();
    const auto skin = WindowIndex::skin (processor->skin.get());
    auto& skinLook = getLookAndFeel();

    // Whole-pixel corners truncate: at scale 1.5 the radius is 11 instead of 11.25.
    const auto corner = description.wholePixelCorners ? (float) (int) (7.5 * (double) s) : 7.5f * s;

    g.setColour (skin == texturedSkin ? juce::Colour (0x4c000000)
                                      : skinLook.findColour (juce::ProgressBar::foregroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, W, H, corner);

    if (skin == texturedSkin)
    {
        // The outline is inset by one scaled pixel and clamped at zero so a tiny section gives no
        // negative size.
        const juce::Rectangle<float> outline (s, s, juce::jmax (W - 2.0f * s, 0.0f), juce::jmax (H - 2.0f * s, 0.0f));

        // The same outline is stroked twice: darkest at the top and fading over 20 scaled pixels,
        // then lit white at the bottom and fading upward.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff000000), 0.0f, 0.0f,
                                                 juce::Colour (0x33000000), 0.0f, 20.0f * s, false));
        g.drawRoundedRectangle (outline, corner, 2.0f * s);

        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha ((juce::uint8) 0x40), 0.0f, H,
                                                 juce::Colour (0x00ffffff), 0.0f, H - 20.0f * s, false));
        g.drawRoundedRectangle (outline, corner, 2.0f * s);
    }

    if (skin == skinWithoutDots)
        return;

    const auto view = viewOf (*processor);
    const auto& l = layoutOf (view);
    const auto d = l.dotSize * s;
    const auto x0 = l.dotX, y0 = l.dotY, dx = l.dotDx, dy = l.dotDy, o = l.dotSpacing;

    // Dots are drawn at half alpha while the section is off.
    g.setColour (skinLook.findColour (juce::Label::textColourId).withAlpha (isOn() ? 1.0f : 0.5f));

    // Three dots per knob, the second set shifted by dotSpacing; dual view at scale 1 gives (102,
    // 82), (50, 172), (154, 172), then (310, 82) and so on.
    const juce::Point<float> corners[] =
    {
        { x0, y0 }, { x0 - dx, y0 + dy }, { x0 + dx, y0 + dy },
        { x0 + o, y0 }, { x0 + o - dx, y0 + dy }, { x0 + o + dx, y0 + dy },
    };

    for (const auto& c : corners)
        g.fillEllipse (c.x * s, c.y * s, d, d);
}

std::unique_ptr<SuperKnobComposed_Param> PanelSection::makeKnob (juce::AudioParameterFloat* parameter, int defaultIndex,
                                                                 const char* tooltip) const
{
    // The knob keeps a pointer into the processor's default table at defaultIndex, and its own
    // caption is cleared.
    auto knob = std::make_unique<SuperKnobComposed_Param> (parameter, &processor->floatParamDefaults[defaultIndex]);
    knob->captionLabel->setText ({}, juce::dontSendNotification);
    knob->slider->setTooltip (tooltip);
    return knob;
}

std::unique_ptr<SuperComboBox_Param> PanelSection::makeSelector (juce::AudioParameterChoice* parameter,
                                                                 bool captionBeside, bool captionAfterCombo,
                                                                 const char* caption, const juce::StringArray& items,
                                                                 const char* tooltip)
{
    auto selector = std::make_unique<SuperComboBox_Param> (parameter, captionBeside, captionAfterCombo);
    selector->captionLabel->setText (caption, juce::dontSendNotification);

    // Item ids start at 1 because a ComboBox id of 0 means no selection; the texts are translated.
    for (int i = 0; i < items.size(); ++i)
        selector->combo->addItem (juce::translate (items[i]), i + 1);

    selector->combo->setTooltip (tooltip);
    return selector;
}

std::unique_ptr<Label_Morvandel> PanelSection::makeCaption (const char* text)
{
    auto label = std::make_unique<Label_Morvandel> (text);
    label->setEditable (false, false, false);
    return label;
}
