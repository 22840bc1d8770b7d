#pragma once

#include <array>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/look/GlassButton.h"
#include "gui/look/Label_Morvandel.h"
#include "gui/look/TextButton_Morvandel.h"
#include "processor/RelaxedAtomic.h"

/**
    The monitor block of the main panel: nine glass buttons choosing the "Monitor" mode,
    the caption "MONITOR" and an "IN PLACE" switch (a text button and an LED button).

    The switch decides whether the grid offers the in-place modes "L", "R", "S" (2, 3, 7)
    or their centred variants (4, 5, 8), which share the same places and texts. Clicking
    the lit mode button that was also clicked last returns to "LR". A 100 ms poll lights
    the button of the parameter's mode and brings both switches in line with the flag.
*/
class MonitorSectionComponent : public juce::Component,
                                public juce::Button::Listener,
                                private juce::Timer
{
public:
    /** Number of monitor modes. */
    static constexpr int numModes = 9;

    /** Builds the section on the "Monitor" parameter and the processor's in-place flag. */
    MonitorSectionComponent (juce::AudioParameterChoice* monitorParameter, RelaxedAtomic<bool>* inPlaceState);

    /** Destructor. */
    ~MonitorSectionComponent() override;

    /** Places caption, switches and the square grid from the height. */
    void resized() override;

    /** Mode clicks and switch clicks. */
    void buttonClicked (juce::Button* button) override;

    /** Follows the parameter and the in-place flag. */
    void timerCallback() override;

    /** Gives the mode buttons and the LED switch the looks of a skin; in skin 5 the LED
        switch takes the glass face. An index outside 0..7 gives the nearest skin. */
    void setSkin (int skin);

    /** Mode button i selects monitor mode i. */
    std::array<std::unique_ptr<GlassButton>, numModes> modeButtons;

    /** The "Monitor" parameter; not owned. */
    juce::AudioParameterChoice* const monitorParameter;

    /** The in-place flag; not owned. */
    RelaxedAtomic<bool>* const inPlaceState;

    /** The caption "MONITOR". */
    std::unique_ptr<Label_Morvandel> labelMonitor;

    /** LED-style in-place switch. */
    std::unique_ptr<GlassButton> buttonInPlaceLed;

    /** Text in-place switch "IN PLACE". */
    std::unique_ptr<TextButton_Morvandel> buttonInPlace;

    /** Height / 200, written by each layout. */
    float layoutScale = 1.0f;

    /** The mode of the mode button last clicked; the parameter's mode at construction. */
    int lastClickedMode = 0;

private:
    int currentMode() const;
    void setMode (int mode);
    void showInPlaceLayout (bool inPlace);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonitorSectionComponent)
};
