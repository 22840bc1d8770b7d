#include "processor/dsp/RmsDetector.h"

#include <algorithm>
#include <cmath>

void RmsDetector::prepare (std::size_t historyLength)
{
    if (historyLength == history.size())
        return;

    // A resized history starts empty; the sum must describe the same entries.
    history.assign (historyLength, 0.0);
    writeIndex = 0;
    sum = 0.0;
    windowSamples = std::min (windowSamples, historyLength);
}

void RmsDetector::setWindow (std::size_t n) noexcept
{
    windowSamples = std::min (n, history.size());
}

void RmsDetector::clearWindow() noexcept
{
    const auto length = history.size();
    sum = 0.0;

    // Only the newest N entries can ever be read back before being overwritten.
    for (std::size_t i = 0, pos = writeIndex; i < windowSamples; ++i)
    {
        pos = (pos == 0 ? length : pos) - 1;
        history[pos] = 0.0;
    }
}

double RmsDetector::step (double w) noexcept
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
