#pragma once

// The rift's request rules: whether a map is open, whether a seat may be challenged, whether time cards may lengthen
// the protection of the seat held, and whether a player may still help. Each is a function of the state it reads, the
// time and the values, so that the room's window asks it to offer or refuse, the rift's logic before it sends, and the
// server with the state it keeps:
//
//     const SeatChallenge asked{.open = ..., .hoursLeft = HoursLeft(values.EverydayMaxTime, used), ...};
//     if (const ChallengeRefusal refusal = RefusalOf(asked); refusal != ChallengeRefusal::None)
//         ...                                      // the window's tip, or the server's answer
//
// What only the server can tell (who holds a seat now, its protection, the cards in the purse, the helps another player
// gave) it checks beside them.

#include "base/Guid.h"

#include <algorithm>
#include <cstdint>

namespace game::rift {

inline constexpr int HourSeconds = 3600;

/// Whole hours of the day's on-hook time left: the day's cap in whole hours less the whole hours used; negative past
/// the cap.
inline int HoursLeft(int everydayMaxMinutes, int usedSeconds) {
    return everydayMaxMinutes / 60 - usedSeconds / HourSeconds;
}

/// The end of a held seat's protection as it is counted: while it lasts, as it is; once it has passed, rounded up to
/// whole hours after the seat was taken, at most to the first whole hour past the hold's end.
inline int CountedSafeTime(int safeTime, int startTime, int endTime, int now) {
    if (safeTime >= now)
        return safeTime;
    return startTime + (std::min(endTime, now) - startTime + HourSeconds - 1) / HourSeconds * HourSeconds;
}

// The drops of a held seat.

/// Seconds from a held seat's monster drop to the next one: a fallen monster drops once that much has passed since the
/// last drop (or since the seat was taken), and nothing before.
inline constexpr int DropSeconds = 60;

/// Whether a held seat's next monster drop has fallen due, its last at `lastDrop`. A last drop later than now (a clock
/// set back) brings none until the clock passes it again.
inline bool DropDue(int lastDrop, int now) {
    return int64_t{now} - lastDrop >= DropSeconds;
}

// The maps.

/// Whether a map may be entered and its seats challenged: one without a condition (`menuCondition` below 1), or one
/// whose system is open to the player.
inline bool MapOpen(int menuCondition, bool systemOpen) {
    return menuCondition < 1 || systemOpen;
}

// The challenge of a seat.

struct SeatChallenge {
    /// The rift's period runs.
    bool open = false;
    /// HoursLeft of the day.
    int hoursLeft = 0;
    /// The player holds a seat.
    bool holding = false;
    /// The seat's holder, empty for an empty seat; the player himself, the friend who helps him.
    Guid holder;
    Guid me;
    Guid helper;
};

enum class ChallengeRefusal {
    None,
    /// The rift is closed.
    Closed,
    /// No whole hour of on-hook time is left today.
    NoTime,
    /// The seat is the player's own.
    OwnSeat,
    /// The player holds a seat already.
    Holding,
    /// The friend who helps holds the seat.
    HelperHolds,
};

/// Why such a challenge may not start, in the order in which the seat asks; None when it may.
inline ChallengeRefusal RefusalOf(const SeatChallenge& c) {
    if (!c.open)
        return ChallengeRefusal::Closed;
    if (c.hoursLeft < 1)
        return ChallengeRefusal::NoTime;
    if (!c.holder.IsEmpty() && c.holder == c.me)
        return ChallengeRefusal::OwnSeat;
    if (c.holding)
        return ChallengeRefusal::Holding;
    if (!c.helper.IsEmpty() && c.helper == c.holder)
        return ChallengeRefusal::HelperHolds;
    return ChallengeRefusal::None;
}

// Time cards on the seat held.

struct TimeCardUse {
    /// The rift's period runs.
    bool open = false;
    /// Another player took the seat.
    bool attacked = false;
    /// The seat's protection as CountedSafeTime counts it, when it was taken and when the hold ends.
    int safeTime = 0;
    int startTime = 0;
    int endTime = 0;
    /// Seconds of on-hook time used today, and the time.
    int usedSeconds = 0;
    int now = 0;
    /// The values: the minutes of protection a use adds, the day's on-hook minutes, and the minutes that must remain
    /// before the hold's end.
    int addMinutes = 0;
    int everydayMaxMinutes = 0;
    int leastMinutes = 0;
};

enum class TimeCardRefusal {
    None,
    /// The rift is closed.
    Closed,
    /// Another player took the seat.
    Attacked,
    /// The protection would pass the day's on-hook time.
    OverDailyCap,
    /// Too little of the hold is left, or the protection would pass its end.
    PastEnd,
};

/// The end of the protection that a use gives.
inline int SafeTimeAfterCards(const TimeCardUse& c) {
    return c.safeTime + c.addMinutes * 60;
}

/// Why time cards may not be used so, in the order in which the room asks; None when they may.
inline TimeCardRefusal RefusalOf(const TimeCardUse& c) {
    const int after = SafeTimeAfterCards(c);
    if (!c.open)
        return TimeCardRefusal::Closed;
    if (c.attacked)
        return TimeCardRefusal::Attacked;
    if (after > c.everydayMaxMinutes * 60 + c.startTime - c.usedSeconds)
        return TimeCardRefusal::OverDailyCap;
    if (c.endTime - c.now < c.leastMinutes * 60 || after > c.endTime)
        return TimeCardRefusal::PastEnd;
    return TimeCardRefusal::None;
}

// Helps.

/// Helps a player may still give today, of the day's `helpMaxCount`, having given `helpCount`.
inline int HelpsLeft(int helpMaxCount, int helpCount) {
    return helpMaxCount - helpCount;
}

/// Whether a player with so many helps left may give one more: be invited, or agree to an invitation.
inline bool MayHelp(int helpsLeft) {
    return helpsLeft > 0;
}

} // namespace game::rift
