#pragma once

#include <juce_core/juce_core.h>

/**
    Scale laws: map the level of a needle model to a needle position 0..1 for each
    meter type (0 VU, 1 DIN, 2 BBC, 3 EBU, 4 Nordic, 5 RMS), including the BBC and
    EBU interpolation tables.
*/
struct MeterScale
{
    /** Number of meter types. */
    static constexpr int numMeterTypes = 6;

    /** Needle position 0..1 for a level. rmsTop is the dB the RMS law subtracts. */
    static double needlePositionForLevel (int meterType, double level, int rmsTop) noexcept;

    /** Entries of the BBC table. */
    static constexpr int bbcTableSize = 18;
    /** Entries of the EBU table. */
    static constexpr int ebuTableSize = 37;

    /** Position table of the BBC scale, one entry per 4.0137 dB. */
    static const double bbcTable[bbcTableSize];
    /** Position table of the EBU scale, one entry per 2.0069 dB. */
    static const double ebuTable[ebuTableSize];

    /** Linear interpolation in a table at a fractional index within 0..size-1. */
    static double interpolate (const double* table, int size, double index) noexcept;

    JUCE_LEAK_DETECTOR (MeterScale)
};
