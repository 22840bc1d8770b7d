#pragma once

#include <juce_core/juce_core.h>

/**
    One channel of a first-order RC-style section.

    The same state serves as a low-pass (the state itself) or a high-pass
    (input minus state). Double precision throughout.
*/
struct OnePoleSection
{
    /** Integrator state. */
    double s = 0.0;
    /** Per-sample smoothing coefficient. */
    double g = 0.0;

    /** Sets the coefficient for a corner frequency at a sample rate.
        The coefficient stays below tan(1), so the section is stable even when
        the corner lies above half the sample rate. */
    void setCorner (double cornerHz, double sampleRate) noexcept;

    /** Runs one sample and returns the low-pass output. */
    double process (double x) noexcept          { return step (*this, x); }

    /** Runs one sample and returns the high-pass output. */
    double processHighPass (double x) noexcept  { return x - step (*this, x); }

    /** The step on anything with the section's fields: a section, or several side by side in
        lanes (T SamplePair). Returns the new state, the low-pass output. */
    template <typename Section, typename T>
    static T step (Section& section, T x) noexcept
    {
        section.s = section.s + (x - section.s) * section.g;
        return section.s;
    }

    JUCE_LEAK_DETECTOR (OnePoleSection)
};
