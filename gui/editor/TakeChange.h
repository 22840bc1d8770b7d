#pragma once

/**
    The step of the window's polling: a value read from the processor is taken into the cache
    that holds the last value applied, and the caller acts only when it differed.
    Returns true when the cache changed.
*/
template <typename Type>
bool takeChange (Type& cache, Type value) noexcept
{
    if (cache == value)
        return false;

    cache = value;
    return true;
}
