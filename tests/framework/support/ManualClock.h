#pragma once

#include "framework/time/Clock.h"

#include <atomic>

namespace game {

/// The current clock for as long as it lives. It moves only when told to, and sleeping moves it at once.
class ManualClock : public Clock {
public:
    /// Sunday 2024-03-10 at noon.
    static DateTime DefaultStart() { return DateTime(2024, 3, 10, 12, 0, 0); }

    ManualClock() = default;
    explicit ManualClock(DateTime start) : now(start.ticks()) {}

    /// Moves the wall clock alone, as a user might.
    void Set(DateTime time) { now = time.ticks(); }
    void Advance(double seconds) {
        const int64_t ticks = TimeSpan::FromSeconds(seconds).ticks();
        now += ticks;
        elapsed += ticks;
    }

    DateTime LocalNow() const override { return DateTime(now, DateTimeKind::Local); }
    TimeSpan Elapsed() const override { return TimeSpan(elapsed); }
    void Sleep(int milliseconds) override { Advance(milliseconds / 1000.0); }
    /// Two, unless a test sets another count before it makes the pools that read it.
    int processorCount() const override { return processors; }
    void SetProcessorCount(int count) { processors = count; }

private:
    std::atomic<int> processors = 2;
    std::atomic<int64_t> now = DefaultStart().ticks();
    std::atomic<int64_t> elapsed = 0;
    Scope installed{*this};
};

} // namespace game
