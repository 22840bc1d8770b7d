/*
 * Writes one processed sample pair to the two output channels. The mode indexes a table that names
 * one source per channel, and Signals forms left, right, mid and side once, in the buffer's
 * precision, so each channel is a lookup. A mode outside 0..numModes−1 falls back to plain
 * left/right. The explicit instantiations at the end give callers the float and double versions.
 */
#include "processor/dsp/MonitorRouting.h"

namespace
{
    enum Source : std::uint8_t { srcLeft, srcRight, srcZero, srcMid, srcSide, srcLeftMinusMid, srcRightMinusMid };

    struct Route
    {
        Source channel0, channel1;
    };

    constexpr Route routes[MonitorRouting::numModes] =
    {
        { srcLeft,          srcRight },          // "LR"
        { srcRight,         srcLeft },           // "RL"
        { srcLeft,          srcZero },           // "L"
        { srcZero,          srcRight },          // "R"
        { srcLeft,          srcLeft },           // "Lc"
        { srcRight,         srcRight },          // "Rc"
        { srcMid,           srcMid },            // "M"
        { srcLeftMinusMid,  srcRightMinusMid },  // "S": side on the left, inverted side on the right
        { srcSide,          srcSide },           // "Sc"
    };

    template <typename SampleType>
    struct Signals
    {
        SampleType l, r, m, s;

        // L and R are rounded to SampleType first; their sum and difference are taken in double,
        // rounded again and halved in SampleType. For example, l = 0.8 and r = 0.2 give m = 0.5
        // and s = 0.3.
        Signals (double left, double right) noexcept
            : l (static_cast<SampleType> (left)),
              r (static_cast<SampleType> (right)),
              m (static_cast<SampleType> (static_cast<double> (l) + static_cast<double> (r)) * SampleType (0.5)),
              s (static_cast<SampleType> (static_cast<double> (l) - static_cast<double> (r)) * SampleType (0.5))
        {}

        SampleType get (Source src) const noexcept
        {
            switch (src)
            {
                case srcLeft:           return l;
                case srcRight:          return r;
                case srcMid:            return m;
                case srcSide:           return s;
                // l − m equals (l − r) / 2, the side, and r − m is its negation; both follow m's
                // rounding rather than s's.
                case srcLeftMinusMid:   return l - m;
                case srcRightMinusMid:  return r - m;
                case srcZero:
                // srcZero and any unlisted source write silence.
                default:                return SampleType (0);
            }
        }
    };
}

template <typename SampleType>
void MonitorRouting::write (SampleType* const* channels, int index, double left, double right, int mode) noexcept
{
    const Signals<SampleType> sig (left, right);
    const auto& route = routes[(mode >= 0 && mode < numModes) ? mode : lr];
    channels[0][index] = sig.get (route.channel0);
    channels[1][index] = sig.get (route.channel1);
}

template <typename SampleType>
void MonitorRouting::writeMono (SampleType* const* channels, int index, double left, double right) noexcept
{
    const Signals<SampleType> sig (left, right);
    // Both channels take the same mid, rounded as in write's "M" mode.
    channels[0][index] = sig.m;
    channels[1][index] = sig.m;
}

// The templates are defined in this file, so callers link against these float and double
// instances.
template void MonitorRouting::write<float> (float* const*, int, double, double, int) noexcept;
template void MonitorRouting::write<double> (double* const*, int, double, double, int) noexcept;
template void MonitorRouting::writeMono<float> (float* const*, int, double, double) noexcept;
template void MonitorRouting::writeMono<double> (double* const*, int, double, double) noexcept;
