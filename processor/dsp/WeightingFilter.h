#pragma once

#include <juce_core/juce_core.h>

#include "processor/dsp/BiquadSection.h"
#include "processor/dsp/OnePoleSection.h"

#include <cmath>

/**
    One channel of the weighting curve in front of the RMS detector.

    Curves by index: 0 "Z (FLAT)", 1 "A", 2 "B", 3 "C", 4 "D", 5 "K". A design
    sets only the coefficients of the slots its chain uses; states are never
    cleared, so slots shared by two curves carry their state across a switch.
*/
struct WeightingFilter
{
    /** Number of curves. */
    static constexpr int numCurves = 6;

    /** Weighting index of the last design. */
    int type = 1;
    /** Normalisation gain applied to every output sample. */
    double gain = 1.0;
    /** First-order low-pass slots. */
    OnePoleSection lowPass[2];
    /** First-order high-pass slots. */
    OnePoleSection highPass[4];
    /** Peaking sections of curve "D": 3150 Hz, 900 Hz, 1600 Hz. */
    BiquadSection peak[3];
    /** Second-order high-pass of curve "K". */
    BiquadSection highPassK;
    /** High shelf of curve "K". */
    BiquadSection shelfK;

    /** Designs the chain of a curve for a sample rate. An index outside 0..5 is
        stored but designs nothing. */
    void design (int weighting, double sampleRate) noexcept;

    /** Runs one sample through the chain of the current curve and applies the gain.
        A non-finite input is taken as silence so the states stay finite. */
    double process (double x) noexcept;

    /** Per-curve constants: normalisation gains in single precision, widened. */
    static double curveGain (int weighting) noexcept;

    /** The chain of one curve on a finite sample, before the gain, on anything with the
        filter's sections: a filter, or several side by side in lanes (T SamplePair). */
    template <int Curve, typename Filter, typename T>
    static T runChain (Filter& f, T x) noexcept;

    JUCE_LEAK_DETECTOR (WeightingFilter)
};

template <int Curve, typename Filter, typename T>
inline T WeightingFilter::runChain (Filter& f, T x) noexcept
{
    if constexpr (Curve >= 1 && Curve <= 3)
    {
        // A, B and C share one chain and differ only in how many high-pass sections lead it (4, 3, 2)
        for (int i = 4 - Curve; i >= 0; --i)
            x = f.highPass[i].processHighPass (x);

        x = f.lowPass[1].process (x);
        x = f.lowPass[0].process (x);
    }
    else if constexpr (Curve == 4)
    {
        x = f.peak[1].process (x);
        x = f.peak[0].process (x);
        x = f.highPass[0].processHighPass (x);
        x = f.peak[2].process (x);
    }
    else if constexpr (Curve == 5)
    {
        x = f.shelfK.process (x);
        x = f.highPassK.process (x);
    }

    return x;
}

inline double WeightingFilter::process (double x) noexcept
{
    if (! std::isfinite (x))
        x = 0.0;

    switch (type)
    {
        case 1:  x = runChain<1> (*this, x); break;
        case 2:  x = runChain<2> (*this, x); break;
        case 3:  x = runChain<3> (*this, x); break;
        case 4:  x = runChain<4> (*this, x); break;
        case 5:  x = runChain<5> (*this, x); break;
        default: break;
    }

    return x * gain;
}
