#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

/**
    Ends the test process when a step has not returned long after it should have, or when
    work that should go on has made no progress for that long.

    A step that never returns would otherwise hold the whole run until CTest's time-out and
    report nothing useful; this names the step and aborts. The limit is a hang guard, far
    above any real duration, not a measure of speed.
*/
class Watchdog
{
public:
    /** Starts watching; the step is over when the watchdog is destroyed. */
    Watchdog (std::string stepName, std::chrono::seconds limit)
        : step (std::move (stepName)),
          thread ([this, limit]
          {
              std::unique_lock<std::mutex> lock (mutex);

              for (;;)
              {
                  const auto progressBefore = progress.load();

                  if (finished.wait_for (lock, limit, [this] { return done; }))
                      return;

                  if (progress.load() == progressBefore)
                  {
                      std::fprintf (stderr, "\n%s made no progress for %lld s\n", step.c_str(), (long long) limit.count());
                      std::fflush (stderr);
                      std::abort();
                  }
              }
          })
    {
    }

    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            done = true;
        }

        finished.notify_all();
        thread.join();
    }

    /** Tells the watchdog that the work goes on: the limit counts from here. */
    void feed() noexcept  { ++progress; }

private:
    const std::string step;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<unsigned long long> progress { 0 };
    std::thread thread;

    Watchdog (const Watchdog&) = delete;
    Watchdog& operator= (const Watchdog&) = delete;
};
