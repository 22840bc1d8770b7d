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

    /** The ways a design turns the input into a level. */
    enum class Kind { vuIdeal, vuDaxo2, vuDaxo1, peak, direct };

    /** The kind of the current design. */
    Kind kind() const noexcept;

    /** One sample of a kind on the magnitude a of the input, on anything with the model's
        fields: a model, or several models side by side in lanes (T SamplePair). Updates and
        returns the level, without the scale law and without the type-change restart. */
    template <Kind K, typename Model, typename T>
    static T advanceModel (Model& m, T a) noexcept;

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

inline NeedleBallistics::Kind NeedleBallistics::kind() const noexcept
{
    if (meterType == 0)
        return vuMode == 1 ? Kind::vuDaxo2 : (vuMode == 0 ? Kind::vuDaxo1 : Kind::vuIdeal);

    return (meterType >= 1 && meterType <= 4) ? Kind::peak : Kind::direct;
}

template <NeedleBallistics::Kind K, typename Model, typename T>
inline T NeedleBallistics::advanceModel (Model& m, T a) noexcept
{
    if constexpr (K == Kind::vuIdeal)
    {
        m.level = m.vuSection1.process (a);
    }
    else if constexpr (K == Kind::vuDaxo2)
    {
        m.level = m.vuEnvelope[0].process (m.vuSection1.process (a));
    }
    else if constexpr (K == Kind::vuDaxo1)
    {
        const T e0 = m.vuEnvelope[0].process (m.vuSection1.process (a));
        const T e1 = m.vuEnvelope[1].process (m.vuSection2.process (a));
        m.level = m.directWeight * e0 + m.blendWeight * e1;
    }
    else if constexpr (K == Kind::peak)
    {
        followEnvelope (m.level, m.ppmSection.process (a), m.ppmAttack, m.ppmRelease);
    }
    else
    {
        m.level = a;
    }

    return m.level;
}

inline double NeedleBallistics::process (double x) noexcept
{
    const double a = std::isfinite (x) ? std::abs (x) : 0.0;

    switch (kind())
    {
        case Kind::vuIdeal:  advanceModel<Kind::vuIdeal> (*this, a); break;
        case Kind::vuDaxo2:  advanceModel<Kind::vuDaxo2> (*this, a); break;
        case Kind::vuDaxo1:  advanceModel<Kind::vuDaxo1> (*this, a); break;
        case Kind::peak:     advanceModel<Kind::peak> (*this, a); break;
        case Kind::direct:   advanceModel<Kind::direct> (*this, a); break;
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
