#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/look/ChickenheadDome.h"
#include "gui/look/FilmstripSliderComposed_Param.h"
#include "gui/look/Label_Morvandel.h"

/**
    The complete knob for a float host parameter, design size 175 x 189.

    From back to front it holds a caption, a soft shadow (shown only with a filmstrip),
    the vector cap, the bound knob and an editable value label. The value label shows the
    parameter's value text without its unit; a number typed into it (a decimal comma is
    accepted) is written to the parameter at once.
*/
class SuperKnobComposed_Param : public juce::Component,
                                public juce::Label::Listener,
                                public juce::Timer
{
public:
    /** Builds the knob for parameter; defaultValue is the knob's reset value source. */
    SuperKnobComposed_Param (juce::AudioParameterFloat* parameter, float* defaultValue);

    /** Destructor. */
    ~SuperKnobComposed_Param() override;

    /** Installs one skin's knob images; any of them may be empty. */
    void setImages (const juce::Image& filmstrip, const juce::Image& cap, const juce::Image& layerFilmstrip);

    /** Lays the children out in proportion to the width. */
    void resized() override;

    /** Shows the parameter's value text, without its unit, when it changed. */
    void timerCallback() override;

    /** Writes a number typed into the value label to the parameter. */
    void labelTextChanged (juce::Label* label) override;

    /** The bound parameter; not owned. */
    juce::AudioParameterFloat* const parameter;

    /** The knob proper. */
    std::unique_ptr<FilmstripSliderComposed_Param> slider;

    /** The caption; the parameter's name until the owner sets another text. */
    std::unique_ptr<Label_Morvandel> captionLabel;

    /** The editable value text. */
    std::unique_ptr<Label_Morvandel> valueLabel;

    /** The soft shadow under the knob. */
    std::unique_ptr<juce::ImageComponent> shadowImage;

    /** The same shadow, under the name the window uses. */
    juce::ImageComponent& halo;

    /** The vector knob cap. */
    std::unique_ptr<ChickenheadDome> dome;

    /** Width / 175, set by each layout. */
    float scale = 1.0f;

    /** Caption height at scale 1, before the factor 1.106. */
    float captionHeight = 34.0f;

    /** Value label height at scale 1. */
    float valueLabelHeight = 32.0f;

private:
    static juce::String trimUnit (const juce::String& valueText);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SuperKnobComposed_Param)
};
