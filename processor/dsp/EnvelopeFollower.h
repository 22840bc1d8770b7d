#pragma once

#include <juce_core/juce_core.h>

#include "processor/dsp/SamplePair.h"

#include <cmath>
#include <cstdint>

/** The follower update shared by every envelope, needle level and RMS level: moves the
    state towards v with attack when v is above it, else with release. T is double or
    SamplePair. */
template <typename T>
inline T followEnvelope (T& state, T v, T attack, T release) noexcept
{
    state = v + (state - v) * whenGreater (v, state, attack, release);
    return state;
}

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
        return followEnvelope (state, finiteOrZero (v), attack, release);
    }

    /** The state that numSamples calls of process() with the same input would leave, without
        changing anything: exactly that for one sample, up to rounding for more. */
    double valueAfter (double v, std::int64_t numSamples) const noexcept
    {
        if (numSamples <= 0)
            return state;

        // with a steady input the state stays on its side of it, so one coefficient serves every step
        v = finiteOrZero (v);
        const double coefficient = v > state ? attack : release;
        const double power = numSamples == 1 ? coefficient : std::pow (coefficient, (double) numSamples);
        auto after = state;
        return followEnvelope (after, v, power, power);
    }

    /** Coefficient with which a step is 99 % covered after t milliseconds. */
    static double coefficientForTime (double milliseconds, double sampleRate) noexcept;

    /** Coefficient of a time constant tau seconds. */
    static double coefficientForTimeConstant (double seconds, double sampleRate) noexcept;

    JUCE_LEAK_DETECTOR (EnvelopeFollower)
};
