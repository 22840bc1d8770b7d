#pragma once

#include "processor/dsp/BiquadSection.h"
#include "processor/dsp/EnvelopeFollower.h"
#include "processor/dsp/NeedleBallistics.h"
#include "processor/dsp/OnePoleSection.h"
#include "processor/dsp/SamplePair.h"
#include "processor/dsp/WeightingFilter.h"

/**
    Working copies of the meters' filters, followers and needle models with both meters
    side by side in the lanes of a SamplePair. They carry the same field names as the
    one-meter structures, so the shared steps (OnePoleSection::step, BiquadSection::step,
    followEnvelope, NeedleBallistics::advanceModel, WeightingFilter::runChain) run on them
    unchanged; gather() fills one from two meters' structures and scatter() writes the lanes back.
*/
namespace MeterLanes
{
    /** OnePoleSection, in lanes; it takes the section's own step. */
    struct OnePole
    {
        SamplePair s, g;

        SamplePair process (SamplePair x) noexcept          { return OnePoleSection::step (*this, x); }
        SamplePair processHighPass (SamplePair x) noexcept  { return x - OnePoleSection::step (*this, x); }
    };

    /** BiquadSection, in lanes; it takes the section's own step. */
    struct Biquad
    {
        SamplePair b0, b1, b2, a1, a2, x1, x2, y1, y2;

        SamplePair process (SamplePair in) noexcept  { return BiquadSection::step (*this, in); }
    };

    /** EnvelopeFollower, in lanes. */
    struct Follower
    {
        SamplePair state, attack, release;

        SamplePair process (SamplePair v) noexcept        { return followEnvelope (state, finiteOrZero (v), attack, release); }
        /** process() for an input known to be finite. */
        SamplePair processFinite (SamplePair v) noexcept  { return followEnvelope (state, v, attack, release); }
    };

    /** NeedleBallistics, in lanes (the fields its step uses). */
    struct Needle
    {
        Biquad vuSection1, vuSection2, ppmSection;
        SamplePair ppmAttack, ppmRelease, level, blendWeight, directWeight;
        Follower vuEnvelope[2];
    };

    /** WeightingFilter, in lanes. */
    struct Weighting
    {
        SamplePair gain;
        OnePole lowPass[2], highPass[4];
        Biquad peak[3], highPassK, shelfK;
    };

    //==============================================================================
    inline OnePole gather (const OnePoleSection& a, const OnePoleSection& b) noexcept
    {
        return { { a.s, b.s }, { a.g, b.g } };
    }

    inline void scatter (const OnePole& p, OnePoleSection& a, OnePoleSection& b) noexcept
    {
        a.s = p.s[0];
        b.s = p.s[1];
    }

    inline Biquad gather (const BiquadSection& a, const BiquadSection& b) noexcept
    {
        return { { a.b0, b.b0 }, { a.b1, b.b1 }, { a.b2, b.b2 }, { a.a1, b.a1 }, { a.a2, b.a2 },
                 { a.x1, b.x1 }, { a.x2, b.x2 }, { a.y1, b.y1 }, { a.y2, b.y2 } };
    }

    /** Writes back the histories of the lanes that ran ([0] always, [1] when `both`). */
    inline void scatter (const Biquad& p, BiquadSection& a, BiquadSection& b, bool both = true) noexcept
    {
        // after a step the current input and output are the newest history entries
        a.x = a.x1 = p.x1[0];
        a.x2 = p.x2[0];
        a.y = a.y1 = p.y1[0];
        a.y2 = p.y2[0];

        if (both)
        {
            b.x = b.x1 = p.x1[1];
            b.x2 = p.x2[1];
            b.y = b.y1 = p.y1[1];
            b.y2 = p.y2[1];
        }
    }

    inline Follower gather (const EnvelopeFollower& a, const EnvelopeFollower& b) noexcept
    {
        return { { a.state, b.state }, { a.attack, b.attack }, { a.release, b.release } };
    }

    inline void scatter (const Follower& p, EnvelopeFollower& a, EnvelopeFollower& b, bool both = true) noexcept
    {
        a.state = p.state[0];

        if (both)
            b.state = p.state[1];
    }

    inline Needle gather (const NeedleBallistics& a, const NeedleBallistics& b) noexcept
    {
        return { gather (a.vuSection1, b.vuSection1), gather (a.vuSection2, b.vuSection2), gather (a.ppmSection, b.ppmSection),
                 { a.ppmAttack, b.ppmAttack }, { a.ppmRelease, b.ppmRelease }, { a.level, b.level },
                 { a.blendWeight, b.blendWeight }, { a.directWeight, b.directWeight },
                 { gather (a.vuEnvelope[0], b.vuEnvelope[0]), gather (a.vuEnvelope[1], b.vuEnvelope[1]) } };
    }

    inline void scatter (const Needle& p, NeedleBallistics& a, NeedleBallistics& b, bool both) noexcept
    {
        scatter (p.vuSection1, a.vuSection1, b.vuSection1, both);
        scatter (p.vuSection2, a.vuSection2, b.vuSection2, both);
        scatter (p.ppmSection, a.ppmSection, b.ppmSection, both);
        scatter (p.vuEnvelope[0], a.vuEnvelope[0], b.vuEnvelope[0], both);
        scatter (p.vuEnvelope[1], a.vuEnvelope[1], b.vuEnvelope[1], both);
        a.level = p.level[0];

        if (both)
            b.level = p.level[1];
    }

    inline Weighting gather (const WeightingFilter& a, const WeightingFilter& b) noexcept
    {
        Weighting w;
        w.gain = { a.gain, b.gain };

        for (int i = 0; i < 2; ++i)
            w.lowPass[i] = gather (a.lowPass[i], b.lowPass[i]);

        for (int i = 0; i < 4; ++i)
            w.highPass[i] = gather (a.highPass[i], b.highPass[i]);

        for (int i = 0; i < 3; ++i)
            w.peak[i] = gather (a.peak[i], b.peak[i]);

        w.highPassK = gather (a.highPassK, b.highPassK);
        w.shelfK = gather (a.shelfK, b.shelfK);
        return w;
    }

    inline void scatter (const Weighting& w, WeightingFilter& a, WeightingFilter& b) noexcept
    {
        for (int i = 0; i < 2; ++i)
            scatter (w.lowPass[i], a.lowPass[i], b.lowPass[i]);

        for (int i = 0; i < 4; ++i)
            scatter (w.highPass[i], a.highPass[i], b.highPass[i]);

        for (int i = 0; i < 3; ++i)
            scatter (w.peak[i], a.peak[i], b.peak[i]);

        scatter (w.highPassK, a.highPassK, b.highPassK);
        scatter (w.shelfK, a.shelfK, b.shelfK);
    }
}
