#pragma once

#include <cstddef>

/**
    Counts the mutex locks the current thread takes while an instance exists.

    The test binary replaces pthread_mutex_lock and pthread_mutex_trylock, which JUCE's
    CriticalSection and the standard mutexes go through, so that a lock taken anywhere below
    the code under test can be seen.
*/
class LockCounter
{
public:
    LockCounter() noexcept;
    ~LockCounter() noexcept;

    /** Locks counted since construction. */
    std::size_t count() const noexcept;

private:
    std::size_t start = 0;
    bool wasCounting = false;
};
