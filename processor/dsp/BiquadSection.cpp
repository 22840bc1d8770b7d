/*
 * Computes Audio EQ Cookbook coefficients for one direct-form-I section. Each design first limits
 * its angle to the cookbook maximum through DesignAngle and takes sin and cos of it. It then
 * builds alpha: the Q form for the low-pass, the bandwidth form for the high-pass and the peak,
 * and the slope term for the shelf. Every coefficient is stored already divided by a0. Only b0..a2
 * are written, so x1, x2, y1 and y2 run on unchanged across a redesign.
 */
#include "processor/dsp/BiquadSection.h"
#include "processor/dsp/DesignAngle.h"

#include <cmath>

double BiquadSection::limitOmega (double w0) noexcept
{
    return DesignAngle::limit (w0, DesignAngle::cookbookMaximum);
}

double BiquadSection::omegaFor (double f0, double sampleRate) noexcept
{
    return DesignAngle::of (f0, sampleRate, DesignAngle::cookbookMaximum);
}

void BiquadSection::setLowPass (double w0, double q) noexcept
{
    // Limiting first keeps w0 in [1e-9, 0.98 pi], so sin w0 is positive and the cosine never
    // reaches -1.
    w0 = limitOmega (w0);
    const double sw = std::sin (w0), cw = std::cos (w0);
    // Q-form alpha. Example: w0 = pi/2 and q = 0.7071 give sw 1, cw 0, alpha 0.7071 and a0 1.7071,
    // so b0 = 0.5 / 1.7071 = 0.2929.
    const double alpha = sw / (2.0 * q);
    const double a0 = 1.0 + alpha;

    b0 = (1.0 - cw) / 2.0 / a0;
    b1 = (1.0 - cw) / a0;
    b2 = b0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
}

void BiquadSection::setHighPass (double w0, double k) noexcept
{
    w0 = limitOmega (w0);
    const double sw = std::sin (w0), cw = std::cos (w0);
    const double alpha = DesignAngle::bandwidthAlpha (k, w0, sw);
    const double a0 = 1.0 + alpha;

    b0 = (1.0 + cw) / 2.0 / a0;
    b1 = -(1.0 + cw) / a0;
    b2 = b0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
}

void BiquadSection::setPeak (double w0, double amp, double k) noexcept
{
    w0 = limitOmega (w0);
    const double sw = std::sin (w0), cw = std::cos (w0);
    const double alpha = DesignAngle::bandwidthAlpha (k, w0, sw);
    // The denominator scales alpha by 1 / amp and the numerator by amp. At amp 1 the two are
    // equal, so the section passes the signal unchanged.
    const double a0 = 1.0 + alpha / amp;

    b0 = (1.0 + alpha * amp) / a0;
    b1 = -2.0 * cw / a0;
    b2 = (1.0 - alpha * amp) / a0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha / amp) / a0;
}

void BiquadSection::setHighShelf (double w0, double amp, double slope) noexcept
{
    w0 = limitOmega (w0);
    const double sw = std::sin (w0), cw = std::cos (w0);
    // t is 2 sqrt(A) alpha, passed in already combined as slope * sin w0.
    const double t = slope * sw;
    const double a0 = (amp + 1.0) - (amp - 1.0) * cw + t;

    b0 = amp * ((amp + 1.0) + (amp - 1.0) * cw + t) / a0;
    b1 = -2.0 * amp * ((amp - 1.0) + (amp + 1.0) * cw) / a0;
    b2 = amp * ((amp + 1.0) + (amp - 1.0) * cw - t) / a0;
    a1 = 2.0 * ((amp - 1.0) - (amp + 1.0) * cw) / a0;
    a2 = ((amp + 1.0) - (amp - 1.0) * cw - t) / a0;
}
