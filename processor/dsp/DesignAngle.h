#pragma once

/**
    The one guard of the filter designs: keeps a design's angle w0 = 2 pi f / fs
    where that design is stable, and leaves it alone everywhere else.

    - The Audio EQ Cookbook designs (Q, bandwidth and shelf forms) put their poles
      on the unit circle at Nyquist; their angle stays at most cookbookMaximum. The
      bandwidth forms' sinh grows without bound on the way there, so their alpha
      comes from bandwidthAlpha().
    - The analog-matched low-pass follows its prototype up to Nyquist even for
      corners far above it, but about 1.06 fs its prototype's gain at Nyquist reaches
      1 and its formulas divide zero by zero, and at 1.5 fs its poles reach the unit
      circle; its angle stays at most matchedMaximum (the sample rate itself).
    - A first-order stage is stable at any corner and needs no guard.
*/
struct DesignAngle
{
    /** Largest angle of the cookbook designs: 0.49 of the sample rate. */
    static constexpr double cookbookMaximum = 0.98 * 3.141592653589793;

    /** Largest angle of the analog-matched low-pass: a corner at the sample rate. */
    static constexpr double matchedMaximum = 2.0 * 3.141592653589793;

    /** Smallest angle; also taken when there is no usable sample rate. */
    static constexpr double minimum = 1.0e-9;

    /** Largest argument of the bandwidth forms' sinh. Designs inside cookbookMaximum
        reach it only with bands that run far past Nyquist. */
    static constexpr double maxBandwidthArgument = 8.0;

    /** Limits an angle to [minimum, maximum]; a NaN becomes minimum. */
    static double limit (double w0, double maximum) noexcept;

    /** The angle 2 pi f / fs, limited to [minimum, maximum]. */
    static double of (double frequency, double sampleRate, double maximum) noexcept;

    /** Cookbook bandwidth-form alpha, sn * sinh (k * w0 / sn) with k = ln 2 / 2 * BW,
        its argument limited to maxBandwidthArgument. */
    static double bandwidthAlpha (double k, double w0, double sn) noexcept;
};
