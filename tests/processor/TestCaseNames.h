#pragma once

#include <sstream>
#include <string>

/** Parts of the names of parameterised metering tests, so that a failure names its case. */
namespace TestCaseNames
{
    /** A number as it may stand in a test name: -6 gives "minus6", 0.5011873 gives "0p5011873". */
    inline std::string number (double v)
    {
        std::ostringstream text;
        text.precision (10);
        text << v;
        std::string name;

        for (char c : text.str())
            name += c == '-' ? std::string ("minus") : (c == '.' ? std::string ("p") : (c == '+' ? std::string() : std::string (1, c)));

        return name;
    }

    /** The meter type's short name: VU, DIN, BBC, EBU, Nordic, RMS, or Type<n> for any other. */
    inline std::string meterType (int type)
    {
        static const char* const names[] = { "VU", "DIN", "BBC", "EBU", "Nordic", "RMS" };
        return type >= 0 && type < 6 ? std::string (names[type]) : "Type" + number (type);
    }

    /** The weighting curve's name: Z, A, B, C, D, K. */
    inline std::string weighting (int curve)
    {
        static const char* const names[] = { "Z", "A", "B", "C", "D", "K" };
        return curve >= 0 && curve < 6 ? std::string (names[curve]) : "Curve" + number (curve);
    }
}
