#pragma once

#include <cstddef>

/**
    Counts the heap allocations the current thread makes while an instance exists.

    The test binary replaces the global operator new so that every allocation of the
    thread can be seen, whichever library makes it.
*/
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter() noexcept;

    /** Allocations counted since construction. */
    std::size_t count() const noexcept;

private:
    std::size_t start = 0;
    bool wasCounting = false;
};
