#pragma once

#include <juce_core/juce_core.h>

/**
    One-pole smoother for a linear gain: each step closes a fixed fraction of the
    distance to the target.
*/
struct GainSmoother
{
    /** Per-sample pole. */
    double coefficient = 0.0;
    /** Current smoothed gain. */
    double gain = 0.0;

    /** Sets the pole so that 99 % of a step is covered in the given time. */
    void setTime (double seconds, double sampleRate) noexcept;

    /** Takes one step towards the target gain and returns the new gain. */
    double process (double target) noexcept
    {
        gain = nextGain (target);
        return gain;
    }

    /** Takes a number of steps towards the target gain. A gain that one step leaves
        unchanged stays unchanged, so a settled smoother costs nothing. */
    void skip (double target, int numSteps) noexcept
    {
        for (int i = 0; i < numSteps; ++i)
        {
            const double next = nextGain (target);

            if (next == gain)
                return;

            gain = next;
        }
    }

    /** The gain after one step towards the target. */
    double nextGain (double target) const noexcept  { return (gain - target) * coefficient + target; }

    JUCE_LEAK_DETECTOR (GainSmoother)
};
