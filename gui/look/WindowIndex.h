#pragma once

/**
    The window's table indices, each read through one clamp to the nearest valid value.

    The processor keeps skin, GUI size and meter type as plain integers that a restored host
    chunk may leave out of range, and the refresh index comes from a hand-editable file; every
    site in the window that indexes a table by one of them reads it through here.
*/
struct WindowIndex
{
    static constexpr int numSkins        = 8;
    static constexpr int numGuiSizes     = 6;
    static constexpr int numMeterTypes   = 6;
    static constexpr int numRefreshRates = 4;

    /** v clamped to 0..count - 1. */
    static constexpr int clamp (int v, int count) noexcept   { return v < 0 ? 0 : (v >= count ? count - 1 : v); }

    /** A skin 0..7. */
    static constexpr int skin (int v) noexcept               { return clamp (v, numSkins); }
    /** A GUI size 0..5. */
    static constexpr int guiSize (int v) noexcept            { return clamp (v, numGuiSizes); }
    /** A meter type 0..5 (VU, DIN, BBC, EBU, Nordic, RMS). */
    static constexpr int meterType (int v) noexcept          { return clamp (v, numMeterTypes); }
    /** A "needleRefreshRate" index 0..3. */
    static constexpr int refreshIndex (int v) noexcept       { return clamp (v, numRefreshRates); }
};
