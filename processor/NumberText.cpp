/*
 * Caps every over-long exponent digit run in a copy of the text, then reads it with JUCE.
 */
#include "processor/NumberText.h"

#include <string>

double NumberText::toDouble (const juce::String& text)
{
    constexpr size_t longestExponent = 6;
    std::string s (text.toRawUTF8());
    bool cut = false;

    for (size_t i = 0; i < s.size(); ++i)
    {
        if (s[i] != 'e' && s[i] != 'E')
            continue;

        auto start = i + 1;

        if (start < s.size() && (s[start] == '+' || s[start] == '-'))
            ++start;

        while (start < s.size() && s[start] == '0')   // leading zeros do not count
            ++start;

        auto end = start;

        while (end < s.size() && s[end] >= '0' && s[end] <= '9')
            ++end;

        if (end - start > longestExponent)
        {
            // E.g. "1e12345678" becomes "1e999999", still infinite once read.
            s.replace (start, end - start, std::string (longestExponent, '9'));
            cut = true;
        }
    }

    // Uncut text goes to JUCE as it stands, so ordinary numbers read exactly as getDoubleValue
    // reads them.
    return cut ? juce::String::fromUTF8 (s.data(), (int) s.size()).getDoubleValue() : text.getDoubleValue();
}
