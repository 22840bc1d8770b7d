#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/look/GlassButton_Param.h"
#include "gui/look/Label_Morvandel.h"
#include "gui/look/SuperComboBox_Param.h"
#include "gui/look/SuperKnobComposed_Param.h"
#include "gui/look/TextButton_Param.h"

class Processor;

/**
    What the three sections of the fold-out panel share: a title button and an LED button
    that both switch the section's on/off parameter, two knobs, a rounded frame with six
    scale dots around the knobs, the layout of those four children, and the enable rule.

    The section's other controls are enabled exactly while its on/off parameter is at 0.5
    or above: a 100 ms poll follows the parameter, and a click on either switch applies the
    new state at once. Each derived section adds its own children and places them.
*/
class PanelSection : public juce::Component,
                     public juce::Button::Listener,
                     private juce::Timer
{
public:
    /** The panel's view: dual meters (D), single meter on a mono signal (M) or on stereo (S). */
    enum class View { dual, mono, stereo };

    /** Destructor. */
    ~PanelSection() override;

    /** Frame, skin-4 outline and the six scale dots. */
    void paint (juce::Graphics& g) override;

    /** Places the title, the LED button, the section's own children and the two knobs. */
    void resized() override;

    /** The 100 ms enable poll. */
    void timerCallback() override;

    /** Applies the state of the title or LED button to the dependent controls at once. */
    void buttonClicked (juce::Button* button) override;

    /** Gives the knobs and the LED button the looks of a skin. */
    virtual void setSkin (int skin);

    /** How one section differs from the others in its shared parts. */
    struct Description
    {
        const char* title;             ///< text of the title button
        const char* onOffTooltip;      ///< tooltip of both switches
        int onButtonDualOffset;        ///< design pixels the LED button stands right of W - b in view D
        bool onButtonShiftsWhenMono;   ///< the LED button moves 10 design pixels left on a mono signal
        bool wholePixelCorners;        ///< the frame's corner radius is cut to whole pixels
    };

    /** The view of a processor's settings, read afresh: D while "ShowDualMeters" is on, else M
        on a mono signal and S on stereo. The panel lays its sections out by the same rule. */
    static View viewOf (const Processor& processor);

    /** A mono signal: mono input, or "ForceMono" on. */
    static bool isMonoSignal (const Processor& processor);

    /** True while the on/off parameter is at 0.5 or above. */
    bool isOn() const;

    /** The processor; not owned. */
    Processor* const processor;

    /** The window's GUI scale factor; not owned, read at every use. */
    const float* const scale;

    /** The section's title, a switch of the on/off parameter. */
    std::unique_ptr<TextButton_Param> buttonTitle;

    /** The LED-style switch of the on/off parameter, showing the power symbol. */
    std::unique_ptr<GlassButton_Param> buttonOn;

protected:
    /** Builds the two switches (not yet added) for the on/off parameter. */
    PanelSection (Processor* processor, const float* scale, juce::AudioParameterBool* onOff, const Description& description);

    /** Ends construction once the derived children exist: adds the children bottom to top,
        records the knobs and the controls that follow the on/off parameter (switched in the
        given order, probed through probe), sets their state and starts the poll. */
    void completeSection (std::initializer_list<juce::Component*> childrenBottomToTop,
                          SuperKnobComposed_Param& firstKnob, SuperKnobComposed_Param& secondKnob,
                          std::initializer_list<juce::Component*> dependentControls,
                          juce::Component& probe);

    /** Places the section's own children for a view (before the knobs are placed). */
    virtual void layoutChildren (View view, int width, int height) = 0;

    /** A design length times the scale, rounded to the nearest integer (halves to even). */
    int R (float designPixels) const;

    /** The row of the captions above the knobs for a view: y and height. */
    juce::Range<int> captionRow (View view) const;

    /** A knob on a float parameter, resetting to its entry of the processor's defaults, without caption. */
    std::unique_ptr<SuperKnobComposed_Param> makeKnob (juce::AudioParameterFloat* parameter, int defaultIndex,
                                                       const char* tooltip) const;

    /** A selector on a choice parameter with a caption and translated items, ids from 1. */
    static std::unique_ptr<SuperComboBox_Param> makeSelector (juce::AudioParameterChoice* parameter,
                                                              bool captionBeside, bool captionAfterCombo,
                                                              const char* caption, const juce::StringArray& items,
                                                              const char* tooltip);

    /** A caption that cannot be edited. */
    static std::unique_ptr<Label_Morvandel> makeCaption (const char* text);

private:
    void setDependentsEnabled (bool shouldBeEnabled);

    juce::AudioParameterBool* const onOffParameter;
    const Description description;
    SuperKnobComposed_Param* knobs[2] = {};
    std::vector<juce::Component*> dependents;
    juce::Component* probeChild = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanelSection)
};
