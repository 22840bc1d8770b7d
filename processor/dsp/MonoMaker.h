#pragma once

#include "processor/dsp/BiquadStage.h"

/**
    Narrows the stereo image below a split frequency: each channel is split by a
    high-pass into a high part and its exact complement, and the low parts are
    pulled towards their common mean by the amount (0 leaves the input, 1 makes
    the lows mono). The high parts pass untouched.
*/
struct MonoMaker
{
    /** High-pass that splits each channel; left and right histories. */
    BiquadStage split;

    /** Amount 0..1 of the last block in which the mono maker ran. */
    double amount = 0.0;

    /** Designs the split (cookbook high-pass, one octave bandwidth) and stores the amount. */
    void prepareBlock (float frequency, float amountPercent, double hostRate) noexcept;

    /** Runs numSamples of a stereo pair in place. */
    template <typename SampleType>
    void process (SampleType* left, SampleType* right, int numSamples) noexcept;

    JUCE_LEAK_DETECTOR (MonoMaker)
};
