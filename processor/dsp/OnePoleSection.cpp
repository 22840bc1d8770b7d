#include "processor/dsp/OnePoleSection.h"

#include <cmath>

void OnePoleSection::setCorner (double cornerHz, double sampleRate) noexcept
{
    // RC smoothing factor of a 1/(2 pi fc) time constant; its tangent is the coefficient
    g = std::tan (1.0 / (1.0 + sampleRate / (2.0 * 3.141592653589793 * cornerHz)));
}
