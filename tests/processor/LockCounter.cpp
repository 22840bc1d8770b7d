#include "tests/processor/LockCounter.h"

#include <atomic>
#include <dlfcn.h>
#include <pthread.h>

namespace
{
    thread_local bool counting = false;
    thread_local std::size_t locks = 0;

    using LockFunction = int (*) (pthread_mutex_t*);

    // The C library's own function, looked up on first use (no static guard: that may lock).
    // glibc's internal locks, dlsym's among them, do not come through here.
    int callNext (std::atomic<LockFunction>& function, const char* name, pthread_mutex_t* mutex)
    {
        auto f = function.load (std::memory_order_relaxed);

        if (f == nullptr)
        {
            f = reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, name));
            function.store (f, std::memory_order_relaxed);
        }

        if (counting)
            ++locks;

        return f (mutex);
    }

    std::atomic<LockFunction> nextLock { nullptr }, nextTryLock { nullptr };
}

LockCounter::LockCounter() noexcept : start (locks), wasCounting (counting)  { counting = true; }
LockCounter::~LockCounter() noexcept                                        { counting = wasCounting; }
std::size_t LockCounter::count() const noexcept                             { return locks - start; }

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)     { return callNext (nextLock, "pthread_mutex_lock", mutex); }
extern "C" int pthread_mutex_trylock (pthread_mutex_t* mutex)  { return callNext (nextTryLock, "pthread_mutex_trylock", mutex); }
