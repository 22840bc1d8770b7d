#pragma once

/**
    Guards shared by the filter designs of the channel tools.

    A design whose corner reaches the Nyquist frequency (possible at low sample
    rates, or through derived stage frequencies such as 1.5 * f) yields NaN or
    poles on the unit circle, and a recursive filter never recovers from either.
    Every design therefore passes its frequency through limit(), and the
    bandwidth-form designs take their alpha from bandwidthAlpha().
*/
class DesignFrequency
{
public:
    /** Highest design frequency as a fraction of the sample rate. */
    static constexpr double maxFractionOfRate = 0.49;

    /** Largest argument of the bandwidth form's sinh. Normal settings stay far below it;
        only band edges pushed past Nyquist reach it, where it keeps alpha finite so the
        poles stay inside the unit circle. */
    static constexpr double maxBandwidthArgument = 8.0;

    /** Returns the frequency, pulled down to below Nyquist when it lies above maxFractionOfRate * sampleRate. */
    static double limit (double frequency, double sampleRate) noexcept;

    /** Audio EQ Cookbook bandwidth-form alpha: sn * sinh (k * w0 / sn), with k = ln 2 / 2 * BW. */
    static double bandwidthAlpha (double k, double w0, double sn) noexcept;
};
