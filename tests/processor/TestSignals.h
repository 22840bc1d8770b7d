#pragma once

#include <juce_core/juce_core.h>

#include <cmath>
#include <functional>

/** Test signals by sample index, at the rate of the fixture that uses them. */
class TestSignals
{
public:
    using Signal = std::function<double (int)>;

    int samples (double seconds) const  { return (int) std::lround (seconds * rate_); }

    static Signal constant (double v)  { return [v] (int) { return v; }; }

    Signal sine (double amplitude, double hz) const
    {
        const double w = 2.0 * juce::MathConstants<double>::pi * hz / rate_;
        return [amplitude, w] (int n) { return amplitude * std::sin (w * n); };
    }

    static double fromDb (double db)  { return std::pow (10.0, db / 20.0); }

    double rate_ = 48000.0;
};
