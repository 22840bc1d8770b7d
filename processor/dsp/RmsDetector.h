#pragma once

#include <juce_core/juce_core.h>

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

    double q = w * w;

    if (! std::isfinite (q))
        q = 0.0;

    const auto readIndex = writeIndex >= windowSamples ? writeIndex - windowSamples
                                                       : writeIndex + length - windowSamples;
    const double leaving = history[readIndex];
    history[writeIndex] = q;

    if (++writeIndex == length)
        writeIndex = 0;

    sum = (q + sum) - leaving;

    double mean = sum / (double) windowSamples;

    if (! (mean > 0.0))
        mean = 0.0;

    const double r = std::sqrt (mean);
    level = r + (level - r) * (r > level ? riseCoef : fallCoef);
    return level;
}
