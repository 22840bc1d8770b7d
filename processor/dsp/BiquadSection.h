#pragma once

#include <juce_core/juce_core.h>

/**
    One channel of a second-order section in direct form I.

    Coefficients are stored already divided by a0. The design functions only
    set coefficients; histories carry on across redesigns. Design angles pass
    through the designs' guard (DesignAngle), so that no design can become
    unstable or produce non-finite coefficients at low sample rates.
*/
struct BiquadSection
{
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x = 0.0, x1 = 0.0, x2 = 0.0, y = 0.0, y1 = 0.0, y2 = 0.0;

    /** Runs one sample and returns the output. */
    double process (double in) noexcept
    {
        x = in;
        y = step (*this, in);
        return y;
    }

    /** The step on anything with the section's coefficients and histories: a section, or
        several side by side in lanes (T SamplePair). */
    template <typename Section, typename T>
    static T step (Section& f, T in) noexcept
    {
        const T out = f.b0 * in + f.b1 * f.x1 + f.b2 * f.x2 - f.a1 * f.y1 - f.a2 * f.y2;
        f.x2 = f.x1;
        f.x1 = in;
        f.y2 = f.y1;
        f.y1 = out;
        return out;
    }

    /** Zeroes coefficients and histories. */
    void clear() noexcept  { *this = BiquadSection(); }

    /** Zeroes the histories only. */
    void clearHistory() noexcept  { x = x1 = x2 = y = y1 = y2 = 0.0; }

    /** Angular frequency 2 pi f0 / fs, limited to the cookbook designs' stable range. */
    static double omegaFor (double f0, double sampleRate) noexcept;

    /** Limits an angular frequency to the cookbook designs' stable range (a NaN becomes the lower limit). */
    static double limitOmega (double w0) noexcept;

    /** Cookbook low-pass from the angle w0 (radians per sample) and Q. */
    void setLowPass (double w0, double q) noexcept;

    /** Cookbook high-pass, bandwidth form; k is (ln 2 / 2) times the bandwidth in octaves. */
    void setHighPass (double w0, double k) noexcept;

    /** Cookbook peaking EQ, bandwidth form; amp is the linear amplitude A. */
    void setPeak (double w0, double amp, double k) noexcept;

    /** Cookbook high shelf; slope is 2 sqrt(A) / (2 Q), so that 2 sqrt(A) alpha = slope * sin w0. */
    void setHighShelf (double w0, double amp, double slope) noexcept;

    JUCE_LEAK_DETECTOR (BiquadSection)
};
