#pragma once

#include <juce_core/juce_core.h>

/**
    Reads the number at the start of a text the way juce::String::getDoubleValue does
    (blanks, sign, digits, point, exponent; no number reads as 0; "inf" and "nan" as such),
    for text that comes from files, chunks and typing.

    JUCE's reader gathers an exponent's digits in an int, which overflows (undefined
    behaviour) past nine digits; "1e4294967301" then reads as 1e5. Every exponent of more
    than six significant digits already means infinity or zero, so longer ones are cut to
    999999 before JUCE reads the text.
*/
struct NumberText
{
    /** The leading number of text; infinite or zero for exponents beyond any double. */
    static double toDouble (const juce::String& text);
};
