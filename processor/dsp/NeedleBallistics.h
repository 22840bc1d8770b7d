#pragma once

#include <juce_core/juce_core.h>

#include "processor/dsp/BiquadSection.h"
#include "processor/dsp/EnvelopeFollower.h"
#include "processor/dsp/MeterScale.h"

#include <cmath>

/**
    Needle model of one meter: turns the meter-gained input into the level that
    the scale law maps to a needle position.

    VU modes: 0 "DAXO 1" (two blended low-pass/envelope paths), 1 "DAXO 2"
    (low-pass plus asymmetric envelope), 2 "ideal" (one low-pass). The four peak
    meters share one model: a 200 Hz low-pass and a rise/fall follower. The RMS
    meter passes its (already smoothed) input straight through.
*/
struct NeedleBallistics
{
    /** VU low-pass (all VU modes). */
    BiquadSection vuSection1;
    /** Second VU low-pass ("DAXO 1" only). */
    BiquadSection vuSection2;
    /** 200 Hz low-pass of the peak meters. */
    BiquadSection ppmSection;

    /** Meter type of the last design. */
    int meterType = 0;
    /** VU mode of the last design. */
    int vuMode = 2;
    /** dB subtracted by the RMS scale law. */
    int rmsTop = 0;

    /** Peak-meter attack coefficient. */
    double ppmAttack = 0.0;
    /** Peak-meter release coefficient. */
    double ppmRelease = 0.0;
    /** Output level of the model (linear, after the meter gain). */
    double level = 0.0;
    /** Meter type of the previous sample. */
    int lastMeterType = 0;

    /** Weight of the second VU path ("DAXO 1"). */
    double blendWeight = 0.0;
    /** Weight of the first VU path. */
    double directWeight = 1.0;
    /** Envelopes of the two VU paths. */
    EnvelopeFollower vuEnvelope[2];

    /** Writes the coefficients for a meter type; never touches histories, envelope
        states or the level. rise and fall are in ms, overshoot in percent (1..10). */
    void design (int type, int mode, double riseMs, double fallMs, double sampleRate, double overshoot) noexcept;

    /** Runs one sample and returns the needle position 0..1. The first sample after
        a change of meter type returns 0 and restarts the level from 0. A non-finite
        input is taken as silence. */
    double process (double x) noexcept;

    /** Zeroes the level, both VU envelope states and the three sections (coefficients
        and histories); the next design restores the coefficients. */
    void restart() noexcept;

    /** Weight of the second "DAXO 1" path for an overshoot in percent. */
    static double blendWeightFor (double overshoot) noexcept;
    /** Rise-time factor of "DAXO 1" for an overshoot in percent. */
    static double riseFactorFor (double overshoot) noexcept;
    /** Fall-time factor of "DAXO 1" for an overshoot in percent. */
    static double fallFactorFor (double overshoot) noexcept;

    JUCE_LEAK_DETECTOR (NeedleBallistics)
};

inline double NeedleBallistics::process (double x) noexcept
{
    const double a = std::isfinite (x) ? std::abs (x) : 0.0;

    if (meterType == 0)
    {
        if (vuMode == 1)
        {
            level = vuEnvelope[0].process (vuSection1.process (a));
        }
        else if (vuMode == 0)
        {
            const double e0 = vuEnvelope[0].process (vuSection1.process (a));
            const double e1 = vuEnvelope[1].process (vuSection2.process (a));
            level = directWeight * e0 + blendWeight * e1;
        }
        else
        {
            level = vuSection1.process (a);
        }
    }
    else if (meterType >= 1 && meterType <= 4)
    {
        const double y = ppmSection.process (a);
        level = y + (level - y) * (y > level ? ppmAttack : ppmRelease);
    }
    else
    {
        level = a;
    }

    double position = MeterScale::needlePositionForLevel (meterType, level, rmsTop);

    if (lastMeterType != meterType)
    {
        level = 0.0;
        position = 0.0;
    }

    lastMeterType = meterType;
    return position;
}
