/*
 * Clamps a design frequency to 0.49 of the sample rate and computes the bandwidth-form alpha with
 * a capped sinh argument.
 */
#include "processor/dsp/DesignFrequency.h"

#include <algorithm>
#include <cmath>

double DesignFrequency::limit (double frequency, double sampleRate) noexcept
{
    return std::min (frequency, maxFractionOfRate * sampleRate);
}

double DesignFrequency::bandwidthAlpha (double k, double w0, double sn) noexcept
{
    return sn * std::sinh (std::min (k * w0 / sn, maxBandwidthArgument));
}
