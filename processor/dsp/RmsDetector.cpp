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
