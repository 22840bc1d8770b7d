#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/look/FilmstripSliderComposed.h"

/**
    A FilmstripSliderComposed bound to a float host parameter.

    Drags and wheel steps write the parameter inside a change gesture; a reset writes the
    float behind defaultValuePointer. A 100 ms poll brings the parameter's value back into the
    slider without notification, so nothing is ever echoed to the host.
*/
class FilmstripSliderComposed_Param : public FilmstripSliderComposed,
                                      public juce::Timer
{
public:
    /** Binds the knob to parameter; defaultValue is read at each reset, in natural units. */
    FilmstripSliderComposed_Param (juce::AudioParameterFloat* parameter, float* defaultValue);

    /** Destructor. */
    ~FilmstripSliderComposed_Param() override;

    /** Opens the parameter's change gesture. */
    void startedDragging() override;

    /** Closes the parameter's change gesture. */
    void stoppedDragging() override;

    /** Writes the slider's value to the parameter when the two differ. */
    void valueChanged() override;

    /** Follows the parameter. */
    void timerCallback() override;

    /** The bound parameter; not owned. */
    juce::AudioParameterFloat* const parameter;

    /** Where the reset value is read; not owned. */
    const float* const defaultValuePointer;

protected:
    /** The float behind defaultValuePointer, read now. */
    double getResetValue() const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmstripSliderComposed_Param)
};
