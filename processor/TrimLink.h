#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

/**
    Makes "TrimR" follow "TrimL" while "Link" is on.

    The right trim follows at the moment "TrimL", "TrimR" or "Link" is written, on the thread
    that writes it (the host's, the audio thread under automation, the window's), as a plain
    store: nothing reads a value on one thread and writes it later on another, so no follower
    can carry a value across a state load. The host hears of each such change once, later, from
    the message thread: this timer tells it, inside a change gesture. Hosts run the message
    thread whether or not a window is open, so the trims follow, and the host is told, with the
    window closed too.

    A state load holds the followers off while it writes (a ScopedLoad): it waits for a follower
    already under way to finish, a follower that starts meanwhile leaves the work to the load,
    and the load follows once at its end. A follower never waits, so a host write on the audio
    thread stays lock-free, and nothing is held across a call into the host.
*/
class TrimLink : public juce::Timer,
                 private juce::AudioProcessorParameter::Listener
{
public:
    /** Binds the three parameters, which must outlive this object, follows once and starts the timer. */
    TrimLink (juce::AudioParameterBool& link, juce::AudioParameterFloat& left, juce::AudioParameterFloat& right);

    /** Stops the timer and stops listening. */
    ~TrimLink() override;

    /** Interval of the timer in milliseconds. */
    static constexpr int intervalMs = 50;

    /** Tells the host the right trim's value when the link has set it since the last tick. */
    void timerCallback() override;

    //==============================================================================
    /**
        Keeps the link from writing while a state load writes the parameters.

        Construct it before the load's first write and let it go after the last: the right trim
        then follows the loaded left trim and link once, on the loading thread. A load that has
        the trims differ under the link makes them agree itself, so in the usual case the link
        has nothing to write.
    */
    class ScopedLoad
    {
    public:
        /** Waits for a follower under way on another thread to finish. */
        explicit ScopedLoad (TrimLink& link);
        /** Follows once when any of the three parameters was written meanwhile. */
        ~ScopedLoad();

    private:
        TrimLink& owner;

        JUCE_DECLARE_NON_COPYABLE (ScopedLoad)
    };

private:
    /** Sets the right trim to the left one's value, when linked and they differ; never waits. */
    void follow() noexcept;
    void waitForFollowers() const noexcept;
    /** The parameters whose writes the link follows. */
    std::array<juce::AudioProcessorParameter*, 3> watched() noexcept;

    void parameterValueChanged (int, float) override  { follow(); }
    void parameterGestureChanged (int, bool) override {}

    juce::AudioParameterBool& link;
    juce::AudioParameterFloat& left;
    juce::AudioParameterFloat& right;

    // Sequentially consistent on purpose: a follower announces itself and then looks for a
    // load, a load announces itself and then looks for followers, so one of them sees the other.
    std::atomic<int> followersUnderWay { 0 };
    std::atomic<int> loadsUnderWay { 0 };
    std::atomic<bool> followPutOff { false };
    std::atomic<bool> hostNeedsTelling { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrimLink)
};
