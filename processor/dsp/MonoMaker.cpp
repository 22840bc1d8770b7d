#include "processor/dsp/MonoMaker.h"

namespace
{
    // ln 2 / 2: one octave in the cookbook's bandwidth form
    constexpr double oneOctaveK = 0.34657359027997264;
}

void MonoMaker::prepareBlock (float frequency, float amountPercent, double hostRate) noexcept
{
    split.designHighPass (static_cast<double> (frequency), hostRate, oneOctaveK);
    amount = static_cast<double> (amountPercent) * static_cast<double> (0.01f);
}

template <typename SampleType>
void MonoMaker::process (SampleType* left, SampleType* right, int numSamples) noexcept
{
    const double a = amount;
    auto stage = split;   // a local copy keeps coefficients and histories in registers

    for (int i = 0; i < numSamples; ++i)
    {
        const double l = static_cast<double> (left[i]);
        const double r = static_cast<double> (right[i]);
        const double highL = stage.processSample (0, l);
        const double highR = stage.processSample (1, r);
        const double lowL = l - highL;
        const double lowR = r - highR;
        const double m = (lowL + lowR) * 0.5;
        left[i] = static_cast<SampleType> ((m - lowL) * a + lowL + highL);
        right[i] = static_cast<SampleType> ((m - lowR) * a + lowR + highR);
    }

    split.history[0] = stage.history[0];
    split.history[1] = stage.history[1];

    // a bad sample on one side spoils this block of both sides, but only this block
    split.restartIfNotFinite();
}

template void MonoMaker::process<float> (float*, float*, int) noexcept;
template void MonoMaker::process<double> (double*, double*, int) noexcept;
