#pragma once

#include "base/DateTime.h"

namespace game {

/// A point on the client's clock, with its distance from the epoch in every unit. The counts are truncated toward zero
/// and negative before the epoch. Treat it as read-only: make a new one rather than changing a member.
struct TimeInfo {
    /// 2018-01-01 00:00:00, in whatever zone the clock is read in.
    static constexpr DateTime Epoch{636'503'616'000'000'000};

    /// The epoch itself.
    constexpr TimeInfo() = default;
    explicit TimeInfo(DateTime time);
    static TimeInfo FromSecond(int64_t second);

    /// Drops the fraction of a second of this point.
    TimeInfo AddSeconds(int64_t seconds) const { return FromSecond(totalSecondL + seconds); }
    TimeInfo AddDays(double days) const { return TimeInfo(Now.AddDays(days)); }

    int CompareTo(const TimeInfo& other) const { return (*this > other) - (*this < other); }
    bool operator==(const TimeInfo& other) const { return totalTicks == other.totalTicks; }
    std::strong_ordering operator<=>(const TimeInfo& other) const { return totalTicks <=> other.totalTicks; }
    std::string ToString() const { return Now.ToString(); }

    DateTime Now = Epoch;
    int totalSecond = 0;
    int64_t totalSecondL = 0;
    double totalSecondD = 0;
    int64_t totalMillisecond = 0;
    int64_t totalTicks = 0;
};

/// The step between two points in time; for a frame, from the previous frame to this one. The steps are negative when
/// the clock was set back.
struct FrameTimer {
    FrameTimer() = default;
    FrameTimer(const TimeInfo& earlier, const TimeInfo& later);

    /// The later point.
    TimeInfo t;
    TimeSpan Elapse;
    // Milliseconds. They are differences of truncated counts, so that they add up over frames.
    int iElapse = 0;
    int64_t lElapse = 0;
    // Seconds.
    float deltaTime = 0;
    double deltaTimeD = 0;
    int64_t daltaTicks = 0;
};

} // namespace game
