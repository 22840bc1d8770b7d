/*
 * Maps a needle model's level to a needle position 0..1 for each meter type.
 * needlePositionForLevel dispatches on the type. VU and RMS take the linear level. The four peak
 * types first turn it into single-precision dB and then apply their own law, and BBC and EBU read
 * that position by linear interpolation in the tables below. Each law ends by clamping to its own
 * bottom and top, so a zero level rests the needle on the low stop (0 for RMS).
 */
#include "processor/dsp/MeterScale.h"

#include <cmath>

const double MeterScale::bbcTable[bbcTableSize] = {
    0.1012859, 0.1098646336, 0.1184433669, 0.1270221002, 0.1356008335, 0.1441795668,
    0.1527583001, 0.1613370334, 0.1699157667, 0.1784945, 0.27270584, 0.37639395,
    0.50600401, 0.6328269, 0.73567876, 0.83434974, 0.88786616, 0.92995459
};

const double MeterScale::ebuTable[ebuTableSize] = {
    0.07010786, 0.07510786, 0.08010786, 0.08510786, 0.09010786, 0.09510786, 0.10010786,
    0.10510786, 0.11010786, 0.11510786, 0.12010786, 0.12510786, 0.13010786, 0.13510786,
    0.14010786, 0.14510786, 0.15010786, 0.15510786, 0.16010786,
    0.21027953, 0.25961499, 0.31368889, 0.36887774, 0.43465829, 0.50322631, 0.57151544,
    0.63701742, 0.69081259, 0.7440503, 0.79505811, 0.84439356, 0.89930366,
    0.90930366, 0.91930366, 0.92930366, 0.93930366, 0.94930366
};

namespace
{
    constexpr double f32 (float v) noexcept  { return (double) v; }

    // a NaN lands on the lower limit, so a table index is always valid
    double clampTo (double v, double lo, double hi) noexcept
    {
        return ! (v >= lo) ? lo : (v > hi ? hi : v);
    }

    double atMostOne (double v) noexcept  { return v > 1.0 ? 1.0 : v; }

    double vuLaw (double v) noexcept
    {
        const double w = v < 0.285 ? 0.88 * v + 0.0342 : v;
        const double z = w < 0.211 ? 0.75 * w + 0.05275 : w;
        // Two linear segments lift the low end; v = 0 gives w = 0.0342, then z = 0.0784, and the
        // 0.101 floor takes it.
        return z < 0.101 ? 0.101 : atMostOne (z);
    }

    double dinLaw (float db) noexcept
    {
        float v = std::exp ((db - 4.9f) * 0.2857143f * 0.115129255f);

        if (v > 0.74617821f)
            v = 0.854f * v + 0.10894202f;
        else if (v < 0.63265765f)
            v = 1.193f * v - 0.12210292f;

        if (v < 0.20860161f)
            v = 0.53185f * v + 0.097656846f;

        const double p = v;
        return p < 0.106 ? 0.106 : atMostOne (p);
    }

    double bbcLaw (float db) noexcept
    {
        const double u = clampTo (((double) db + 16.8) * 0.027777778, -0.831904, 1.063467);
        // The limits on u land almost exactly on indexes 0 and 17, since (1.063467 − 0.060034) ×
        // 8.96922 + 8 ≈ 17. The index clamp still catches a NaN or a rounding spill, so
        // interpolate stays inside the table.
        const double i = clampTo ((u - 0.060034) * 8.96922 + 8.0, 0.0, 17.0);
        const double p = MeterScale::interpolate (MeterScale::bbcTable, MeterScale::bbcTableSize, i);
        return clampTo (p, 0.1012859, 0.92995459);
    }

    double ebuLaw (float db) noexcept
    {
        const float uf = (db + 22.0f) * 0.027777778f;
        const double u = clampTo (uf, -0.83468494, 1.17218178);
        // As in bbcLaw, u's limits map to indexes 0 and 36; the float constants are widened as
        // their single-precision values.
        const double i = clampTo ((u - f32 (0.16874845f)) * f32 (17.93845f) + 18.0, 0.0, 36.0);
        const double p = MeterScale::interpolate (MeterScale::ebuTable, MeterScale::ebuTableSize, i);
        return clampTo (p, 0.07010786, 0.94930366);
    }

    double nordicLaw (float db) noexcept
    {
        const double v = (db + 47.2f) * 0.016949153f;
        return v < 0.072 ? 0.072 : (v > 0.995 ? 0.995 : v);
    }

    double rmsLaw (double level, int rmsTop) noexcept
    {
        // 8.6858… is 20 / ln 10, so d is the level in dB plus 0.84, less rmsTop; a zero level
        // gives −inf and so position 0.
        const double d = 8.6858896380650368 * std::log (std::abs (level)) + f32 (0.84f) - (double) rmsTop;

        if (d < -120.0)
            return 0.0;

        double t = (d + f32 (36.2f)) / f32 (36.2f);

        // Below 0.2782 the gap to that point is halved, then below 0.175 a third of the rest is
        // closed; d = −36.2 gives t = 0, then 0.1391, then about 0.1511.
        if (t < f32 (0.2782f))
            t = t + (f32 (0.2782f) - t) * 0.5;

        if (t < f32 (0.175f))
            t = t + (f32 (0.175f) - t) * f32 (0.333f);

        return t < 0.0 ? 0.0 : atMostOne (t);
    }
}

double MeterScale::interpolate (const double* table, int size, double index) noexcept
{
    const int i0 = (int) std::floor (index);
    // The last index has no next entry, so index 17 in the 18-entry BBC table returns table[17]
    // itself.
    const double next = i0 + 1 < size ? table[i0 + 1] : table[i0];
    return table[i0] + (next - table[i0]) * (index - (double) i0);
}

double MeterScale::needlePositionForLevel (int meterType, double level, int rmsTop) noexcept
{
    // At zero level the dB is −inf: for DIN, exp gives 0, the segments end near 0.033, and the
    // 0.106 floor takes it.
    if (meterType >= 1 && meterType <= 4)
    {
        // the peak meters work on the level in dB, in single precision
        const float db = 8.685889f * std::log (std::abs ((float) level));

        switch (meterType)
        {
            case 1:  return dinLaw (db);
            case 2:  return bbcLaw (db);
            case 3:  return ebuLaw (db);
            default: return nordicLaw (db);
        }
    }

    if (meterType == 0)
        return vuLaw (level);

    if (meterType == 5)
        return rmsLaw (level, rmsTop);

    return std::abs (level);
}
