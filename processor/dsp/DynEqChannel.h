#pragma once

#include "processor/dsp/BiquadSection.h"

/**
    Detector and gain state of one channel of the dynamic EQ band, with the
    peaking filter that type "BPF narrow" applies to the full signal.
*/
struct DynEqChannel
{
    /** Detector level, linear. */
    double envelope = 0.0;

    /** Smoothed band gain, linear. Starts at unity so switching the band on never starts with a full cut. */
    double smoothedGain = 1.0;

    /** Peaking filter of type 0; its coefficients are rewritten every sample. */
    BiquadSection peaking;

    /** Sets the peaking coefficients for amplitude amp from the band's cos w0 and alpha, then filters x. */
    double processPeaking (double x, double amp, double cosW0, double alpha) noexcept;

    /** True while the detector, the gain and the peaking history are finite. */
    bool isFinite() const noexcept;

    JUCE_LEAK_DETECTOR (DynEqChannel)
};
