#include <gtest/gtest.h>

#include "processor/NumberText.h"

#include <cmath>
#include <limits>

// Hand-edited files and typed values: an exponent too long for JUCE's int must not wrap into
// a plausible number ("1e4294967301" is not 1e5).
TEST (NumberText, ReadsLikeJuceAndSaturatesLongExponents)
{
    constexpr double inf = std::numeric_limits<double>::infinity();

    struct Case { const char* text; double expected; };
    const Case cases[] =
    {
        { "1.5",                        1.5 },
        { "  -2e3 dB",                  -2000.0 },
        { "12abc",                      12.0 },
        { "x",                          0.0 },
        { "",                           0.0 },
        { "1e0000000000005",            1.0e5 },   // leading zeros of an exponent are not digits that count
        { "1e4294967301",               inf },
        { "-1e4294967301",              -inf },
        { "2.5E+99999999999999999999",  inf },
        { "1e-4294967301",              0.0 },
        { "7e-99999999999",             0.0 },
        { "1e308",                      1.0e308 },
        { "x1e4294967301",              0.0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (NumberText::toDouble (c.text), c.expected) << c.text;

    EXPECT_TRUE (std::isnan (NumberText::toDouble ("nan")));
}
