#include "processor/TrimLink.h"

#include <cmath>
#include <thread>

namespace
{
    // A host may write NaN; it must compare equal to itself here, or a follower would never settle.
    bool sameValue (float a, float b) noexcept
    {
        return a == b || (std::isnan (a) && std::isnan (b));
    }

    // JUCE makes these private in the derived parameter classes.
    float normalisedValue (const juce::AudioProcessorParameter& p) noexcept   { return p.getValue(); }
    void store (juce::AudioProcessorParameter& p, float normalised) noexcept  { p.setValue (normalised); }
}

TrimLink::TrimLink (juce::AudioParameterBool& linkToUse, juce::AudioParameterFloat& leftToUse,
                    juce::AudioParameterFloat& rightToUse)
    : link (linkToUse), left (leftToUse), right (rightToUse)
{
    // A default file may hold the link on with trims that differ.
    follow();

    for (auto* p : watched())
        p->addListener (this);

    startTimer (intervalMs);
}

TrimLink::~TrimLink()
{
    stopTimer();

    for (auto* p : watched())
        p->removeListener (this);
}

std::array<juce::AudioProcessorParameter*, 3> TrimLink::watched() noexcept
{
    return { &link, &left, &right };
}

void TrimLink::follow() noexcept
{
    followersUnderWay.fetch_add (1);

    for (;;)
    {
        if (loadsUnderWay.load() > 0)
        {
            // The load follows at its end; flagged before this follower stops counting, so the
            // load cannot miss it.
            followPutOff.store (true);
            break;
        }

        if (! link.get())
            break;

        // The right trim takes the left one's normalised value: both have the same range, so it
        // holds the left value as a step of its own, and a value already there writes nothing.
        const auto normalised = normalisedValue (left);

        if (! sameValue (right.get(), right.convertFrom0to1 (normalised)))
        {
            store (right, normalised);
            hostNeedsTelling.store (true);
        }

        // Another thread may have moved the left trim since it was read: follow again.
        if (sameValue (normalisedValue (left), normalised))
            break;
    }

    followersUnderWay.fetch_sub (1);
}

void TrimLink::waitForFollowers() const noexcept
{
    // A follower under way only runs a few atomic operations; it never waits for anything.
    while (followersUnderWay.load() > 0)
        std::this_thread::yield();
}

void TrimLink::timerCallback()
{
    if (! hostNeedsTelling.exchange (false))
        return;

    right.beginChangeGesture();
    const auto told = normalisedValue (right);
    right.sendValueChangedMessageToListeners (told);
    right.endChangeGesture();

    // A load may have written the trim, and told the host, while it was being told the older
    // value: the host's last word must be the value the trim holds.
    if (! sameValue (normalisedValue (right), told))
        hostNeedsTelling.store (true);
}

//==============================================================================
TrimLink::ScopedLoad::ScopedLoad (TrimLink& linkToHold) : owner (linkToHold)
{
    owner.loadsUnderWay.fetch_add (1);
    owner.waitForFollowers();
}

TrimLink::ScopedLoad::~ScopedLoad()
{
    // With loads overlapping, the last one to finish follows.
    if (owner.loadsUnderWay.fetch_sub (1) != 1)
        return;

    owner.waitForFollowers();

    if (owner.followPutOff.exchange (false))
        owner.follow();
}
