/*
 * Checks that biquad and one-pole designs stay finite and stable at edge inputs: corners at or
 * above Nyquist, zero frequency, zero sample rate, a redesign mid-stream, and one-pole corners up
 * to far above the rate. Stability is judged from a1 and a2. Decay is checked by feeding 100 ones,
 * then zeros, and expecting the output to fall below 1e-6 by sample 20000.
 */
#include <gtest/gtest.h>

#include "processor/dsp/BiquadSection.h"
#include "processor/dsp/OnePoleSection.h"
#include "tests/processor/TestCaseNames.h"

#include <cmath>

namespace
{
    // both poles inside the unit circle
    bool isStable (const BiquadSection& s)
    {
        // This is the stability triangle for the denominator 1 + a1 z^-1 + a2 z^-2: |a2| < 1 and
        // |a1| < 1 + a2.
        return std::isfinite (s.a1) && std::isfinite (s.a2) && std::abs (s.a2) < 1.0 && std::abs (s.a1) < 1.0 + s.a2;
    }

    bool isFinite (const BiquadSection& s)
    {
        return std::isfinite (s.b0) && std::isfinite (s.b1) && std::isfinite (s.b2);
    }
}

struct DesignCase
{
    const char* kind;
    double cornerOverRate;   // design frequency as a fraction of the sample rate
};

class BiquadDesignTest : public testing::TestWithParam<DesignCase> {};

TEST_P (BiquadDesignTest, DesignsAtOrAboveNyquistStayStable)
{
    const auto p = GetParam();
    const double fs = 8000.0;
    // For example, 1.5 × 8000 = 12000 Hz, well above the 4000 Hz Nyquist. omegaFor must still
    // return a value below pi, which is checked below.
    const double w0 = BiquadSection::omegaFor (p.cornerOverRate * fs, fs);
    BiquadSection s;
    const std::string kind (p.kind);

    if (kind == "lowpass")        s.setLowPass (w0, 0.7);
    else if (kind == "highpass")  s.setHighPass (w0, 0.88);
    else if (kind == "peak")      s.setPeak (w0, 2.25, 1.095);
    else                          s.setHighShelf (w0, 1.26, 1.58);

    EXPECT_TRUE (isFinite (s)) << p.kind << " " << p.cornerOverRate;
    EXPECT_TRUE (isStable (s)) << p.kind << " " << p.cornerOverRate;
    EXPECT_LT (w0, 3.141592653589793);

    double y = 0.0;
    for (int n = 0; n < 20000; ++n)
        y = s.process (n < 100 ? 1.0 : 0.0);

    EXPECT_LT (std::abs (y), 1e-6) << p.kind << " " << p.cornerOverRate;
}

INSTANTIATE_TEST_SUITE_P (Sections, BiquadDesignTest, testing::Values (
    DesignCase { "lowpass", 0.5 }, DesignCase { "lowpass", 1.5 },
    DesignCase { "highpass", 0.5 }, DesignCase { "highpass", 0.75 },
    DesignCase { "peak", 0.5 }, DesignCase { "peak", 0.9 },
    DesignCase { "shelf", 0.5 }, DesignCase { "shelf", 2.0 }),
    [] (const testing::TestParamInfo<DesignCase>& c)
    {
        // Names each case from its kind and its corner-to-rate ratio.
        return std::string (c.param.kind) + "_" + TestCaseNames::number (c.param.cornerOverRate) + "OfTheRate";
    });

TEST (BiquadSection, ZeroFrequencyDesignsStayFinite)
{
    BiquadSection s;
    s.setHighPass (BiquadSection::omegaFor (0.0, 8000.0), 0.88);
    EXPECT_TRUE (isFinite (s));
    s.setPeak (BiquadSection::omegaFor (0.0, 8000.0), 2.0, 1.0);
    EXPECT_TRUE (isFinite (s));

    for (int n = 0; n < 1000; ++n)
        EXPECT_TRUE (std::isfinite (s.process (1.0)));
}

TEST (BiquadSection, MissingSampleRateStillGivesAStableDesign)
{
    BiquadSection s;
    // The sample rate here is zero.
    s.setLowPass (BiquadSection::omegaFor (200.0, 0.0), 0.6);
    EXPECT_TRUE (isFinite (s));
    EXPECT_TRUE (isStable (s));
}

TEST (BiquadSection, RedesignKeepsTheHistory)
{
    BiquadSection s;
    s.setLowPass (BiquadSection::omegaFor (200.0, 48000.0), 0.6);

    for (int n = 0; n < 100; ++n)
        s.process (1.0);

    // A redesign may change only the coefficients. The stored input and output history must stay
    // bit-for-bit the same.
    const double y1 = s.y1, x1 = s.x1;
    s.setLowPass (BiquadSection::omegaFor (400.0, 48000.0), 0.6);
    EXPECT_EQ (s.y1, y1);
    EXPECT_EQ (s.x1, x1);
}

TEST (OnePoleSection, CoefficientStaysBelowTanOneAtAnyCorner)
{
    for (double fs : { 2000.0, 22050.0, 192000.0 })
    {
        for (double fc : { 20.6, 12200.0, 1.0e6 })
        {
            OnePoleSection s;
            s.setCorner (fc, fs);
            // g must stay positive and below tan(1) even for a 1 MHz corner at a 2000 Hz rate.
            EXPECT_LT (s.g, std::tan (1.0));
            EXPECT_GT (s.g, 0.0);

            double y = 0.0;
            for (int n = 0; n < 200000; ++n)
                y = s.process (1.0);

            // After 200000 samples of 1.0, the low-pass output must have reached 1. The high-pass
            // output for the same input must be near 0.
            EXPECT_NEAR (y, 1.0, 1e-9) << fc << " at " << fs;
            EXPECT_NEAR (s.processHighPass (1.0), 0.0, 1e-9);
        }
    }
}
