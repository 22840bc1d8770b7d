#include "processor/dsp/EnvelopeFollower.h"

#include <cmath>

double EnvelopeFollower::coefficientForTime (double ms, double fs) noexcept
{
    // 0 ms (or no sample rate yet) gives an instant response
    return std::pow (0.01, 1.0 / (ms * 0.001 * fs));
}

double EnvelopeFollower::coefficientForTimeConstant (double seconds, double fs) noexcept
{
    return std::exp (-1.0 / (seconds * fs));
}
