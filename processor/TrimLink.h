#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/**
    Makes "TrimR" follow "TrimL" while "Link" is on.

    The audio thread only reads the trims: while linked it plays the right channel with the
    left trim's gain. This timer, on the message thread, is the one writer of the right trim:
    when the two differ it sets the right trim to the left one's value inside a change gesture,
    so the host hears of each change once. Hosts run the message thread whether or not a
    window is open, so the trims follow with the window closed too.
*/
class TrimLink : public juce::Timer
{
public:
    /** Binds the three parameters, which must outlive this object, and starts the timer. */
    TrimLink (juce::AudioParameterBool& link, juce::AudioParameterFloat& left, juce::AudioParameterFloat& right);

    /** Stops the timer. */
    ~TrimLink() override;

    /** Interval of the timer in milliseconds. */
    static constexpr int intervalMs = 50;

    /** Sets the right trim to the left one's value when linked and they differ. */
    void timerCallback() override;

private:
    juce::AudioParameterBool& link;
    juce::AudioParameterFloat& left;
    juce::AudioParameterFloat& right;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrimLink)
};
