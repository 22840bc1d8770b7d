#include "processor/TrimLink.h"

TrimLink::TrimLink (juce::AudioParameterBool& linkToUse, juce::AudioParameterFloat& leftToUse,
                    juce::AudioParameterFloat& rightToUse)
    : link (linkToUse), left (leftToUse), right (rightToUse)
{
    startTimer (intervalMs);
}

TrimLink::~TrimLink()
{
    stopTimer();
}

void TrimLink::timerCallback()
{
    if (! link.get())
        return;

    // The value the right trim would hold after the write: a left value off the right trim's
    // grid must not cause a write on every tick.
    const float target = right.convertFrom0to1 (right.convertTo0to1 (left.get()));

    if (right.get() == target)
        return;

    right.beginChangeGesture();
    right.setValueNotifyingHost (right.convertTo0to1 (target));
    right.endChangeGesture();
}
