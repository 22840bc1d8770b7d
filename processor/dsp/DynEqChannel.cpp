/*
 * Runs one dynamic EQ channel's peaking filter and checks its state. processPeaking rebuilds the
 * cookbook peaking coefficients from the amplitude and the band's shared cos w0 and alpha, then
 * filters one sample.
 */
#include "processor/dsp/DynEqChannel.h"

#include <cmath>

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

bool DynEqChannel::isFinite() const noexcept
{
    const auto& p = peaking;
    // The coefficients are not checked, since processPeaking rewrites them before every sample.
    return std::isfinite (envelope) && std::isfinite (smoothedGain)
        && std::isfinite (p.x1) && std::isfinite (p.x2) && std::isfinite (p.y1) && std::isfinite (p.y2);
}
