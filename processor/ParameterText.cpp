/*
 * Formats parameter values through streams fixed to the classic locale, so the decimal point stays
 * "." under any host locale, then cuts the number and appends the unit.
 */
#include "processor/ParameterText.h"

#include <locale>
#include <sstream>

namespace
{
    juce::String cutAndAppend (juce::String number, int maximumStringLength, const char* unit)
    {
        // A maximum below 1 means no limit; the cut may end mid-number, e.g. "-123.4" at 4 gives
        // "-123".
        if (maximumStringLength >= 1 && number.length() > maximumStringLength)
            number = number.substring (0, maximumStringLength);

        return number + unit;
    }

    /** A stream's default format (six significant digits, no trailing zeros), always with "." */
    juce::String defaultStreamFormat (float value)
    {
        std::ostringstream stream;
        stream.imbue (std::locale::classic());
        stream << value;
        return juce::String (stream.str());
    }
}

juce::String ParameterText::decibelValueText (float value, int maximumStringLength)
{
    std::ostringstream stream;
    stream.imbue (std::locale::classic());
    stream.setf (std::ios::fixed);
    // Fixed notation with one digit of precision, so -3.456 becomes "-3.5" and 0 becomes "0.0".
    stream.precision (1);
    stream << value;
    return cutAndAppend (juce::String (stream.str()), maximumStringLength, " dB");
}

juce::String ParameterText::percentValueText (float value, int maximumStringLength)
{
    return cutAndAppend (defaultStreamFormat (value), maximumStringLength, " %");
}

juce::String ParameterText::hertzValueText (float value, int maximumStringLength)
{
    return cutAndAppend (defaultStreamFormat (value), maximumStringLength, " Hz");
}
