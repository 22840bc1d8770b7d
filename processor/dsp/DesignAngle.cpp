/*
 * Keeps a design angle within bounds. limit clamps w0 into [minimum, maximum], of converts a
 * frequency to a limited angle, and bandwidthAlpha caps its sinh argument.
 */
#include "processor/dsp/DesignAngle.h"

#include <algorithm>
#include <cmath>

double DesignAngle::limit (double w0, double maximum) noexcept
{
    // The negated comparison also fails for NaN, so NaN returns minimum.
    if (! (w0 > minimum))
        return minimum;

    return w0 > maximum ? maximum : w0;
}

double DesignAngle::of (double frequency, double sampleRate, double maximum) noexcept
{
    return limit (2.0 * 3.141592653589793 * frequency / sampleRate, maximum);
}

double DesignAngle::bandwidthAlpha (double k, double w0, double sn) noexcept
{
    return sn * std::sinh (std::min (k * w0 / sn, maxBandwidthArgument));
}
