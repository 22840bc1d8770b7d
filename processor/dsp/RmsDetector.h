#pragma once

#include <juce_core/juce_core.h>

#include "processor/dsp/EnvelopeFollower.h"

#include <cmath>
#include <cstddef>
#include <vector>

/**
    One channel of the windowed RMS detector with optional analogue-style smoothing.

    Squared samples go into a preallocated ring buffer; a running sum over the
    last N entries gives the mean square in constant time per sample. The buffer
    is sized by prepare() (off the audio thread); step() never allocates.
*/
struct RmsDetector
{
    /** Allocates a zeroed history of the given length (four seconds of samples).
        Keeps the existing history when the length is unchanged. */
    void prepare (std::size_t historyLength);

    /** Sets the window length N, limited to the history length. */
    void setWindow (std::size_t windowSamples) noexcept;

    /** Empties the window: zeroes the sum and every history entry that the window
        can still read back (the newest N), which is the same as zeroing them all. */
    void clearWindow() noexcept;

    /** Sets the smoothing coefficients (0 and 0 for no smoothing). */
    void setCoefficients (double rise, double fall) noexcept  { riseCoef = rise; fallCoef = fall; }

    /** Takes one weighted sample and returns the smoothed RMS level.
        Non-finite squares are taken as silence so the running sum stays finite. */
    double step (double weighted) noexcept;

    /**
        Two detectors of the same geometry stepping side by side, lane 0 the first and lane 1
        the second, with the results of calling step() on each. It works on copies of the
        sums, levels and positions; store() writes them back.
    */
    class Pair
    {
    public:
        /** True when the two can step as a pair: histories and windows alike and not empty. */
        static bool canPair (const RmsDetector& first, const RmsDetector& second) noexcept;

        Pair (RmsDetector& first, RmsDetector& second) noexcept;

        /** Takes one weighted sample per detector and returns both smoothed RMS levels. */
        SamplePair step (SamplePair weighted) noexcept;

        /** Writes the sums, levels and positions back to the detectors. */
        void store() noexcept;

    private:
        RmsDetector& first;
        RmsDetector& second;
        double* const a;
        double* const b;
        const std::size_t length, window;
        std::size_t write, read;
        SamplePair sum, level;
        const SamplePair rise, fall;
    };

    /** Number of entries in the history. */
    std::size_t getHistoryLength() const noexcept  { return history.size(); }

    /** Window length in samples. */
    std::size_t getWindowSamples() const noexcept  { return windowSamples; }

    /** Smoothed RMS level (the detector output). */
    double level = 0.0;
    /** Smoothing coefficient while the RMS value rises. */
    double riseCoef = 0.0;
    /** Smoothing coefficient while the RMS value falls. */
    double fallCoef = 0.0;
    /** Running sum of the last N squared samples. */
    double sum = 0.0;

private:
    /** Squares a weighted sample, taking a non-finite square as silence. */
    template <typename T>
    static T square (T w) noexcept                  { return finiteOrZero (w * w); }

    /** The RMS value of a running sum over a window; a sum that rounding took to 0 or below reads 0. */
    template <typename T>
    static T rootMean (T sum, std::size_t window) noexcept
    {
        using std::sqrt;
        const T mean = sum / T ((double) window);
        return sqrt (whenGreater (mean, T (0.0), mean, T (0.0)));
    }

    std::vector<double> history;
    std::size_t writeIndex = 0;
    std::size_t windowSamples = 0;

    JUCE_LEAK_DETECTOR (RmsDetector)
};

inline double RmsDetector::step (double w) noexcept
{
    const auto length = history.size();

    if (length == 0 || windowSamples == 0)
        return level;

    const double q = square (w);
    const auto readIndex = writeIndex >= windowSamples ? writeIndex - windowSamples
                                                       : writeIndex + length - windowSamples;
    const double leaving = history[readIndex];
    history[writeIndex] = q;

    if (++writeIndex == length)
        writeIndex = 0;

    sum = (q + sum) - leaving;
    return followEnvelope (level, rootMean (sum, windowSamples), riseCoef, fallCoef);
}

inline bool RmsDetector::Pair::canPair (const RmsDetector& first, const RmsDetector& second) noexcept
{
    return first.history.size() == second.history.size() && first.windowSamples == second.windowSamples
        && first.writeIndex == second.writeIndex && ! first.history.empty() && first.windowSamples > 0;
}

// inline, so that the working copies never leave registers while the histories are written
inline RmsDetector::Pair::Pair (RmsDetector& d0, RmsDetector& d1) noexcept
    : first (d0), second (d1), a (d0.history.data()), b (d1.history.data()),
      length (d0.history.size()), window (d0.windowSamples), write (d0.writeIndex),
      read (write >= window ? write - window : write + length - window),
      sum (d0.sum, d1.sum), level (d0.level, d1.level),
      rise (d0.riseCoef, d1.riseCoef), fall (d0.fallCoef, d1.fallCoef)
{
}

inline void RmsDetector::Pair::store() noexcept
{
    first.sum = sum[0];
    second.sum = sum[1];
    first.level = level[0];
    second.level = level[1];
    first.writeIndex = second.writeIndex = write;
}

inline SamplePair RmsDetector::Pair::step (SamplePair w) noexcept
{
    const auto q = square (w);
    const SamplePair leaving (a[read], b[read]);
    a[write] = q[0];
    b[write] = q[1];

    if (++write == length)
        write = 0;

    if (++read == length)
        read = 0;

    sum = (q + sum) - leaving;
    return followEnvelope (level, rootMean (sum, window), rise, fall);
}
