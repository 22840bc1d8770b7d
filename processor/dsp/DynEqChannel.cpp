#include "processor/dsp/DynEqChannel.h"

double DynEqChannel::processPeaking (double x, double amp, double cosW0, double alpha) noexcept
{
    const double a0 = 1.0 + alpha / amp;
    peaking.b0 = (1.0 + alpha * amp) / a0;
    peaking.b1 = -2.0 * cosW0 / a0;
    peaking.b2 = (1.0 - alpha * amp) / a0;
    peaking.a1 = -2.0 * cosW0 / a0;
    peaking.a2 = (1.0 - alpha / amp) / a0;
    return peaking.process (x);
}
