#pragma once

#include <atomic>

/**
    A value shared between the audio thread and the window without locks.

    Every load and store is a relaxed atomic: the latest write wins, nothing is ordered
    against anything else, and on x86 it costs the same as a plain field. It reads and
    writes like the plain value it replaces, so code on both threads stays simple.
*/
template <typename Type>
class RelaxedAtomic
{
public:
    /** Creates the value initialised to the given value. */
    constexpr RelaxedAtomic (Type initial = Type()) noexcept : value (initial) {}

    RelaxedAtomic (const RelaxedAtomic& other) noexcept : value (other.get()) {}
    RelaxedAtomic& operator= (const RelaxedAtomic& other) noexcept { set (other.get()); return *this; }

    /** Returns the latest value. */
    Type get() const noexcept                { return value.load (std::memory_order_relaxed); }

    /** Replaces the value. */
    void set (Type newValue) noexcept        { value.store (newValue, std::memory_order_relaxed); }

    /** Reads like the plain value. */
    operator Type() const noexcept           { return get(); }

    /** Writes like the plain value. */
    RelaxedAtomic& operator= (Type newValue) noexcept { set (newValue); return *this; }

    /** Replaces the value and returns the one it held. */
    Type exchange (Type newValue) noexcept   { return value.exchange (newValue, std::memory_order_relaxed); }

private:
    std::atomic<Type> value;
    static_assert (std::atomic<Type>::is_always_lock_free, "shared values must be lock-free");
};
