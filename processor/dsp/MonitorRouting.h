#pragma once

#include <cstdint>

/**
    Write-back of one processed sample pair to a stereo output: the nine monitor
    modes of "Monitor" and the mono sum of "ForceMono". Mid and side are computed
    in the buffer's precision (single-precision outputs round L and R first and
    halve the rounded sum and difference in single precision).
*/
class MonitorRouting
{
public:
    /** The "Monitor" choices, by index. */
    enum Mode : int { lr = 0, rl, leftOnly, rightOnly, leftBoth, rightBoth, mid, side, sideBoth, numModes };

    /** Writes sample index of both channels by the monitor mode (out-of-range modes write L and R). */
    template <typename SampleType>
    static void write (SampleType* const* channels, int index, double left, double right, int mode) noexcept;

    /** Writes the mid signal (L + R) / 2 to both channels. */
    template <typename SampleType>
    static void writeMono (SampleType* const* channels, int index, double left, double right) noexcept;
};
