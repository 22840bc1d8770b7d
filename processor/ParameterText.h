#pragma once

#include <juce_core/juce_core.h>

/**
    Value texts of the float host parameters.

    The number is cut to the maximum length (when it is 1 or more) before the unit is
    appended, so the result may exceed that length by the unit's size.
*/
namespace ParameterText
{
    /** A level with one decimal and " dB", e.g. "-3.5 dB". */
    juce::String decibelValueText (float value, int maximumStringLength);

    /** A whole-number-style percentage with " %", e.g. "55 %". */
    juce::String percentValueText (float value, int maximumStringLength);

    /** A frequency with " Hz", e.g. "2400 Hz". */
    juce::String hertzValueText (float value, int maximumStringLength);
}
