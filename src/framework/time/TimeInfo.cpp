/*
 * Converts a date into its distance from the epoch in several units, and subtracts two such points
 * to get a frame's step.
 */
#include "framework/time/TimeInfo.h"

namespace game {

TimeInfo::TimeInfo(DateTime time) : Now(time) {
    const TimeSpan span = time - Epoch;
    totalTicks = span.ticks();
    totalMillisecond = totalTicks / TimeSpan::TicksPerMillisecond;
    totalSecondD = span.totalSeconds();
    // 2.7 seconds after the epoch gives 2, and 2.7 before it gives -2.
    totalSecondL = static_cast<int64_t>(totalSecondD);
    totalSecond = static_cast<int>(totalSecondL);
}

TimeInfo TimeInfo::FromSecond(int64_t second) {
    return TimeInfo(Epoch.AddSeconds(static_cast<double>(second)));
}

FrameTimer::FrameTimer(const TimeInfo& earlier, const TimeInfo& later) : t(later), Elapse(later.Now - earlier.Now) {
    // Going from 10.6 to 11.4 to 12.2 ms gives steps of 1 and 1.
    lElapse = later.totalMillisecond - earlier.totalMillisecond;
    iElapse = static_cast<int>(lElapse);
    deltaTimeD = later.totalSecondD - earlier.totalSecondD;
    deltaTime = static_cast<float>(deltaTimeD);
    daltaTicks = later.totalTicks - earlier.totalTicks;
}

} // namespace game
