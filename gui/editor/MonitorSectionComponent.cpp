/*
 * Drives the "Monitor" choice parameter from nine radio-grouped glass buttons and keeps an
 * in-place flag in step with two switches. The modes table gives each button its caption and grid
 * cell; modes 2, 3, 7 and 4, 5, 8 share cells, and showInPlaceLayout shows one button per shared
 * cell. Mode clicks write the parameter through setMode. Switch clicks write the flag and move a
 * single-channel mode to its variant for the new layout. A 100 ms poll lights the parameter's
 * button when its mode changed elsewhere and redraws both switches from the flag.
 */
#include "gui/editor/MonitorSectionComponent.h"

#include <algorithm>

#include "gui/editor/SkinStyle.h"
#include "gui/look/SwitchBinding.h"
#include "gui/look/WindowIndex.h"

namespace
{
    // One group id for all nine mode buttons, so JUCE's radio grouping keeps a single one lit.
    constexpr int radioGroup = 4444;
    constexpr int ledPictureKind = 1;
    constexpr int ledGlassStyleSkin = 5;
    constexpr juce::int64 glassFaceStyle = 2;

    struct ModeButton
    {
        const char* text;
        int column, row;
    };

    // Index = "Monitor" choice: LR, RL, L, R, Lc, Rc, M, S, Sc.
    constexpr ModeButton modes[MonitorSectionComponent::numModes] =
    {
        { "LR", 0, 0 }, { "RL", 0, 1 }, { "L", 1, 0 }, { "R", 1, 1 }, { "L", 1, 0 },
        { "R", 1, 1 }, { "M", 2, 0 }, { "S", 2, 1 }, { "S", 2, 1 },
    };

    // The two sets pair up by shared cell (2 with 4, 3 with 5, 7 with 8), so showing one set and
    // hiding the other leaves each cell with one visible button.
    constexpr int inPlaceModes[] = { 2, 3, 7 };
    constexpr int centredModes[] = { 4, 5, 8 };

    // A switch click that leaves the monitor at mode `from`, with the switch now at `inPlace`,
    // moves it to mode `to`.
    struct Remap
    {
        int from;
        bool inPlace;
        int to;
    };

    // A switch click moves a single-channel mode to its variant of the new layout.
    constexpr Remap remaps[] = { { 4, true, 2 }, { 5, true, 3 }, { 8, true, 7 },
                                 { 2, false, 4 }, { 3, false, 5 }, { 7, false, 8 } };

    bool isAmong (const int (&modeSet)[3], int mode) noexcept
    {
        return std::find (std::begin (modeSet), std::end (modeSet), mode) != std::end (modeSet);
    }
}

MonitorSectionComponent::MonitorSectionComponent (juce::AudioParameterChoice* monitor, RelaxedAtomic<bool>* inPlace)
    : monitorParameter (monitor), inPlaceState (inPlace)
{
    // Seeding with the parameter's mode makes a first click on the button lit at start count as a
    // repeat click.
    lastClickedMode = currentMode();
    setBufferedToImage (true);

    labelMonitor = std::make_unique<Label_Morvandel> (juce::String());
    addAndMakeVisible (*labelMonitor);
    labelMonitor->setText ("MONITOR", juce::dontSendNotification);
    labelMonitor->setEditable (false, false, false);
    labelMonitor->setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    labelMonitor->setJustificationType (juce::Justification::centredTop);

    buttonInPlace = std::make_unique<TextButton_Morvandel> (juce::String());
    addAndMakeVisible (*buttonInPlace);
    buttonInPlace->setButtonText ("IN PLACE");
    // Both switches take the flag without notification, so building the section calls no
    // buttonClicked.
    buttonInPlace->setToggleState (inPlaceState->get(), juce::dontSendNotification);
    buttonInPlace->addListener (this);

    buttonInPlaceLed = std::make_unique<GlassButton> (juce::String());
    addAndMakeVisible (*buttonInPlaceLed);
    buttonInPlaceLed->kind = ledPictureKind;
    buttonInPlaceLed->caption.clear();
    buttonInPlaceLed->secondCaption.clear();
    buttonInPlaceLed->setToggleState (inPlaceState->get(), juce::dontSendNotification);
    buttonInPlaceLed->addListener (this);

    for (auto& button : modeButtons)
    {
        button = std::make_unique<GlassButton> (juce::String());
        addAndMakeVisible (*button);
        button->fontScale = 0.35f;
        button->addListener (this);
        button->setRadioGroupId (radioGroup);
    }

    for (size_t i = 0; i < (size_t) numModes; ++i)
    {
        modeButtons[i]->caption = modes[i].text;
        modeButtons[i]->secondCaption.clear();
    }

    // A mode whose button the layout hides is still lit.
    if (juce::isPositiveAndBelow (currentMode(), numModes))
        modeButtons[(size_t) currentMode()]->setToggleState (true, juce::dontSendNotification);

    // Hides the variant of each shared cell that does not match the flag before the first paint.
    showInPlaceLayout (inPlaceState->get());

    // Default size; resized scales everything by height / 200, so 180 gives a scale of 0.9.
    setSize (250, 180);
    startTimer (100);
}

MonitorSectionComponent::~MonitorSectionComponent()
{
    // The poll is stopped before the buttons it reads are deleted.
    stopTimer();
    labelMonitor.reset();
    buttonInPlace.reset();
    buttonInPlaceLed.reset();

    for (auto& button : modeButtons)
        button.reset();
}

int MonitorSectionComponent::currentMode() const
{
    return monitorParameter->getIndex();
}

void MonitorSectionComponent::setMode (int mode)
{
    // Turns the choice index into the parameter's normalised value; for an index range of 0 to 8,
    // mode 4 gives 0.5.
    monitorParameter->setValueNotifyingHost (monitorParameter->convertTo0to1 ((float) mode));
}

void MonitorSectionComponent::showInPlaceLayout (bool inPlace)
{
    // Only visibility changes here; toggle states and the flag stay as they are.
    for (auto mode : inPlaceModes)
        modeButtons[(size_t) mode]->setVisible (inPlace);

    for (auto mode : centredModes)
        modeButtons[(size_t) mode]->setVisible (! inPlace);
}

void MonitorSectionComponent::resized()
{
    const auto W = getWidth();
    const auto H = getHeight();
    layoutScale = (float) H / 200.0f;

    const auto t = [this] (float x) { return (int) (x * layoutScale); };

    labelMonitor->setBounds (0, 0, W, t (38.0f));
    buttonInPlace->setBounds (t (34.0f), H - t (45.0f) + t (7.0f), W - t (34.0f), t (45.0f));
    buttonInPlaceLed->setBounds (t (34.0f), H - t (35.0f), t (35.0f), t (35.0f));

    // Example at 250 x 180: layoutScale 0.9, m = 2, cw = 83, side = 79, top = 28, so row 0 starts
    // at y 28 and row 1 at 28 + 81 = 109.
    const auto m = t (3.0f);
    const auto cw = W / 3;
    const auto side = cw - 2 * m;
    const auto top = t (32.0f);

    // The row pitch is the column width, so the grid stays square.
    for (size_t i = 0; i < (size_t) numModes; ++i)
        modeButtons[i]->setBounds (modes[i].column * cw + m, top + modes[i].row * (cw - m), side, side);
}

void MonitorSectionComponent::buttonClicked (juce::Button* button)
{
    for (int k = 0; k < numModes; ++k)
    {
        if (button != modeButtons[(size_t) k].get())
            continue;

        // A radio click first switches the lit button off, which reports here too.
        const auto target = (k != 0 && lastClickedMode == k) ? 0 : k;

        // Writes only when the mode changes, so a repeated click sends no extra host notification.
        if (currentMode() != target)
            setMode (target);

        lastClickedMode = k;
        return;
    }

    if (button == buttonInPlaceLed.get() || button == buttonInPlace.get())
    {
        // The clicked switch's own toggle state is the new flag; the poll then shows it on the
        // other switch.
        const auto inPlace = button->getToggleState();
        showInPlaceLayout (inPlace);
        *inPlaceState = inPlace;

        // At most one entry applies: after a remap the new mode is never a `from` with the same
        // switch state, e.g. mode 4 with the switch turned on becomes 2 and the loop stops
        // changing it.
        for (const auto& r : remaps)
            if (currentMode() == r.from && inPlace == r.inPlace)
                setMode (r.to);
    }
}

void MonitorSectionComponent::timerCallback()
{
    const auto mode = currentMode();

    // An unlit button for the current mode means the parameter changed without a click here, e.g.
    // from the host.
    if (juce::isPositiveAndBelow (mode, numModes) && ! modeButtons[(size_t) mode]->getToggleState())
    {
        modeButtons[(size_t) mode]->setToggleState (true, juce::dontSendNotification);

        // Modes 0, 1 and 6 belong to neither set and leave the layout alone; the flag itself is
        // not written here.
        if (isAmong (inPlaceModes, mode))
            showInPlaceLayout (true);
        else if (isAmong (centredModes, mode))
            showInPlaceLayout (false);
    }

    SwitchBinding::show (*buttonInPlace, inPlaceState->get());
    SwitchBinding::show (*buttonInPlaceLed, inPlaceState->get());
}

void MonitorSectionComponent::setSkin (int skin)
{
    // The style for skin 5 is set after the skin's own looks, so it overrides them on the LED
    // switch.
    const auto s = WindowIndex::skin (skin);

    for (auto& button : modeButtons)
        SkinStyle::applyToGlassButton (*button, s);

    SkinStyle::applyToGlassButton (*buttonInPlaceLed, s);

    if (s == ledGlassStyleSkin)
        buttonInPlaceLed->style = glassFaceStyle;
}
