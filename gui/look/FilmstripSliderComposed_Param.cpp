/*
 * Keeps the knob and a float parameter in step in both directions. User changes reach the host
 * only when they differ from the parameter, and drags are wrapped in a begin and end gesture. A
 * 100 ms timer copies host changes back without notification.
 */
#include "gui/look/FilmstripSliderComposed_Param.h"

FilmstripSliderComposed_Param::FilmstripSliderComposed_Param (juce::AudioParameterFloat* parameterToUse,
                                                              float* defaultValueSource)
    : FilmstripSliderComposed (parameterToUse->getName (256)),
      parameter (parameterToUse),
      defaultValuePointer (defaultValueSource)
{
    const auto& range = parameter->getNormalisableRange();
    // The slider takes the parameter's range, interval and skew, so getProportion and the frame
    // selection match the host's value.
    setNormalisableRange (juce::NormalisableRange<double> ((double) range.start, (double) range.end,
                                                           (double) range.interval, (double) range.skew, false));

    // Syncing here shows the right value before the first timer tick.
    if ((float) getValue() != parameter->get())
        setValue ((double) parameter->get(), juce::dontSendNotification);

    startTimer (100);
}

FilmstripSliderComposed_Param::~FilmstripSliderComposed_Param() = default;

double FilmstripSliderComposed_Param::getResetValue() const
{
    return (double) *defaultValuePointer;
}

void FilmstripSliderComposed_Param::startedDragging()
{
    parameter->beginChangeGesture();
}

void FilmstripSliderComposed_Param::stoppedDragging()
{
    parameter->endChangeGesture();
}

void FilmstripSliderComposed_Param::valueChanged()
{
    const auto v = (float) getValue();

    if (v != parameter->get())
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (v));
}

void FilmstripSliderComposed_Param::timerCallback()
{
    const auto current = parameter->get();

    if (current != (float) getValue())
        setValue ((double) current, juce::dontSendNotification);
}
