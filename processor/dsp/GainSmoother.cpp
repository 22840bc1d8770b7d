#include "processor/dsp/GainSmoother.h"

#include <cmath>

void GainSmoother::setTime (double seconds, double sampleRate) noexcept
{
    // ln 100: 99 % of a step after the given time
    coefficient = std::exp (-4.605170185988091 / (sampleRate * seconds));
}
