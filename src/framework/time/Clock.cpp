/*
 * Answers for time, sleep and processors from the system, through one process-wide atomic pointer
 * that a Scope swaps.
 */
#include "framework/time/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace game {

namespace {

// Outlives static destruction, so threads still running then can read it.
[[clang::no_destroy]] Clock device;
std::atomic<Clock*> current = &device;

} // namespace

Clock::Scope::Scope(Clock& clock) : previous(current.exchange(&clock)) {}

// Puts back the clock found at construction, so nested scopes must end in reverse order.
Clock::Scope::~Scope() {
    current = previous;
}

Clock& Clock::Current() {
    return *current;
}

DateTime Clock::LocalNow() const {
    return DateTime::SystemNow();
}

TimeSpan Clock::Elapsed() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void Clock::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int Clock::processorCount() const {
    // The library may report 0 for an unknown count.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace game
