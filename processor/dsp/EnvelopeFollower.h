#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

/**
    Peak-style envelope: moves towards its input with the attack coefficient when
    the input is above the state, else with the release coefficient.
*/
struct EnvelopeFollower
{
    /** Current envelope value. */
    double state = 0.0;
    /** Coefficient while rising (0 = instant). */
    double attack = 0.0;
    /** Coefficient while falling. */
    double release = 0.0;

    /** Sets both coefficients. */
    void setCoefficients (double attackCoef, double releaseCoef) noexcept  { attack = attackCoef; release = releaseCoef; }

    /** Takes one input value and returns the new state. A non-finite input is taken
        as 0 so that the state stays finite. */
    double process (double v) noexcept
    {
        if (! std::isfinite (v))
            v = 0.0;

        state = v + (state - v) * (v > state ? attack : release);
        return state;
    }

    /** Coefficient with which a step is 99 % covered after t milliseconds. */
    static double coefficientForTime (double milliseconds, double sampleRate) noexcept;

    /** Coefficient of a time constant tau seconds. */
    static double coefficientForTimeConstant (double seconds, double sampleRate) noexcept;

    JUCE_LEAK_DETECTOR (EnvelopeFollower)
};
