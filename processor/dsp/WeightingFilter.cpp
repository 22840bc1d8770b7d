/*
 * Designs one weighting curve. design sets the coefficients of only the sections that runChain in
 * the header reads for that curve, then stores the curve's gain, which process multiplies into
 * every output sample.
 */
#include "processor/dsp/WeightingFilter.h"

#include <cmath>

namespace
{
    constexpr double f32 (float v) noexcept  { return (double) v; }

    constexpr double gains[WeightingFilter::numCurves] = { f32 (1.0011519f), f32 (1.3031667f), f32 (1.0327615f),
                                                          f32 (1.0091367f), f32 (0.80537844f), f32 (0.9332543f) };

    const double corner20_6 = f32 (20.6f), corner107_7 = f32 (107.7f), corner737_9 = f32 (737.9f);

    constexpr double lowPassCorner = 12200.0;
}

double WeightingFilter::curveGain (int weighting) noexcept
{
    // An index outside 0..5 reads a gain of 1.
    return (weighting >= 0 && weighting < numCurves) ? gains[weighting] : 1.0;
}

void WeightingFilter::design (int weighting, double fs) noexcept
{
    // Stored before the switch, so an unknown index still changes type; process then runs no chain
    // and keeps the gain of the last valid design.
    type = weighting;

    switch (weighting)
    {
        // Z has no sections but still takes its gain below.
        case 0:
            break;

        case 1:
            // Slot numbers match runChain's loop, which runs the high-pass slots from 4 - Curve
            // down to 0: A uses slots 3..0, B uses 2..0 and C uses 1..0.
            highPass[3].setCorner (corner20_6, fs);
            highPass[2].setCorner (corner20_6, fs);
            highPass[1].setCorner (corner107_7, fs);
            highPass[0].setCorner (corner737_9, fs);
            lowPass[1].setCorner (lowPassCorner, fs);
            lowPass[0].setCorner (lowPassCorner, fs);
            break;

        case 2:
            highPass[2].setCorner (corner20_6, fs);
            highPass[1].setCorner (corner20_6, fs);
            highPass[0].setCorner (158.5, fs);
            lowPass[1].setCorner (lowPassCorner, fs);
            lowPass[0].setCorner (lowPassCorner, fs);
            break;

        case 3:
            highPass[1].setCorner (corner20_6, fs);
            highPass[0].setCorner (corner20_6, fs);
            lowPass[1].setCorner (lowPassCorner, fs);
            lowPass[0].setCorner (lowPassCorner, fs);
            break;

        case 4:
            // These slots are listed in design order here; runChain runs them as peak[1], peak[0],
            // highPass[0], peak[2].
            peak[0].setPeak (BiquadSection::omegaFor (3150.0, fs), 2.25164546618883, 1.0951725452847136);
            peak[1].setPeak (BiquadSection::omegaFor (900.0, fs), 0.7943282347242852, 0.34657359027997264);
            peak[2].setPeak (BiquadSection::omegaFor (1600.0, fs), 0.8531001144859262, 0.30498475944637593);
            highPass[0].setCorner (110.0, fs);
            break;

        case 5:
            shelfK.setHighShelf (BiquadSection::omegaFor (1500.0, fs), 1.2589254117941615, 1.580307729875614);
            highPassK.setHighPass (BiquadSection::omegaFor (38.0, fs), 0.8802969193111305);
            break;

        default:
            return;
    }

    gain = gains[weighting];
}
