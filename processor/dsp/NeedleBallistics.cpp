/*
 * Computes the coefficients that the header's per-sample needle model reads. design picks a model
 * from the meter type and VU mode, and writes only filter and envelope coefficients and the two
 * blend weights. restart zeroes the sections, envelopes and level. Types 1 to 4 get a low-pass
 * plus rise/fall coefficients, type 0 gets one of three VU setups, and any other type only stores
 * its type and mode.
 */
#include "processor/dsp/NeedleBallistics.h"

#include "processor/dsp/MeterScale.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Widens a float literal, so these constants keep single-precision rounding while the
    // arithmetic runs in double.
    constexpr double f32 (float v) noexcept  { return (double) v; }

    double timeCoef (double ms, double fs) noexcept
    {
        return EnvelopeFollower::coefficientForTime (ms, fs);
    }

    constexpr double twoPi = 2.0 * 3.141592653589793;
}

double NeedleBallistics::blendWeightFor (double o) noexcept
{
    const double p = -6.079406e-5 * std::pow (o, 6.0) + 0.0019938159 * std::pow (o, 5.0)
                     - 0.02625091 * std::pow (o, 4.0) + 0.17826197 * std::pow (o, 3.0)
                     - 0.66276246 * o * o + 2.2696505 * o - 0.76062715;
    // Maps p through (p - 1) / 9, the same mapping design applies to the overshoot itself to get
    // damping.
    return (p - 1.0) * 0.111111111;
}

double NeedleBallistics::riseFactorFor (double o) noexcept
{
    // The first term divides by o, so the overshoot must not be zero.
    const double num = f32 (9.318083f) / o + f32 (2.9794307f) * o * o - f32 (38.870872f) * o;
    const double den = f32 (167.16776f) * o
                       - f32 (0.81040746f) * o * std::sin (f32 (0.81040746f) * o * o + f32 (0.06278024f) * o)
                       - f32 (11.42223f) * o * o;
    return num / den + 1.1713036;
}

double NeedleBallistics::fallFactorFor (double o) noexcept
{
    const double g = std::cos (f32 (-0.49918872f) * o);
    return f32 (0.9521442f) + f32 (0.017145483f) * o * g
           + f32 (0.04625013f) * g * std::cos (f32 (-0.403293f) * o - f32 (0.34775376f))
           + f32 (0.017145483f) * g * std::cos (f32 (-0.36296836f) - o * o);
}

void NeedleBallistics::design (int type, int mode, double rise, double fall, double fs, double overshoot) noexcept
{
    meterType = type;
    vuMode = mode;
    const double damping = (overshoot - 1.0) * 0.111111111;

    if (type >= 1 && type <= 4)
    {
        // long falls are lengthened by up to 22 % so that the 99 % point lands on the scale's fall time
        const double stretch = std::sqrt (std::max (0.0, (fall - 200.0) / 3400.0));
        ppmAttack = timeCoef (rise, fs);
        // Worked: a fall of 1050 ms gives stretch sqrt (850 / 3400) = 0.5, so the release is timed
        // for 1050 * 1.11 = 1165.5 ms; a fall of 200 ms or less gets no stretch.
        ppmRelease = timeCoef (fall * (1.0 + (1.22 - 1.0) * stretch), fs);
        ppmSection.setLowPass (BiquadSection::limitOmega (twoPi * 200.0 / fs), 0.6);
        return;
    }

    if (type != 0)
        return;

    // Overshoot 1 gives damping 0 and q 0.6; overshoot 10 gives damping 1 and q about 0.9.
    const double q = damping * 0.9 * 0.333333 + 0.6;

    if (mode == 2)
    {
        vuSection1.setLowPass (twoPi * (0.99 / (0.0014 * rise)) / fs, q);
    }
    else if (mode == 1)
    {
        const double r = std::min (rise, fall);
        vuSection1.setLowPass (twoPi * (0.99 / (0.001 * r)) / fs, q);
        // Worked: rise 300 and fall 500 give r 300, a 3.3 Hz corner, an attack of 150 ms and a
        // release of 150 + 200 = 350 ms.
        vuEnvelope[0].setCoefficients (timeCoef (r / 2.0 + std::max (rise - fall, 0.0), fs),
                                       timeCoef (r / 2.0 + std::max (fall - rise, 0.0), fs));
    }
    else if (mode == 0)
    {
        blendWeight = blendWeightFor (overshoot);
        directWeight = 1.0 - blendWeight;

        const double riseFactor = riseFactorFor (overshoot);
        const double fallFactor = fallFactorFor (overshoot);
        const double attack = timeCoef (riseFactor * rise * f32 (1.0533333f), fs);

        vuEnvelope[0].setCoefficients (attack, timeCoef (fallFactor * fall * f32 (1.25f), fs));
        vuEnvelope[1].setCoefficients (attack, timeCoef (fallFactor * fall * f32 (1.11f), fs));

        vuSection1.setLowPass (16.755160819145562 / fs, 0.75);
        vuSection2.setLowPass (9.926043139304245 / fs, 1.0);
    }
}

void NeedleBallistics::restart() noexcept
{
    vuSection1.clear();
    vuSection2.clear();
    ppmSection.clear();
    level = 0.0;
    // meterType and lastMeterType are kept, so a restart alone does not make process zero its next
    // sample.
    vuEnvelope[0].state = 0.0;
    vuEnvelope[1].state = 0.0;
}
