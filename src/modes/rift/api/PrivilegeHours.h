#pragma once

// The rift privilege's share of a held seat's hourly income. The room shows it beside each income it shows while the
// privilege lasts ("+4/H"), and the server pays it by the hour; both go by these rules.
//
// The privilege lasts so many seconds a day (the values' minutes a day). A seat taken while the player holds the
// privilege carries what is left of them today (`remainPrivilegeTime`); each hour held uses the privilege seconds
// that fall in it, which count to the day's (`toDayPrivilegeTime`). An hour pays the share only when the privilege
// covers the whole of it: an hour that it covers in part uses those seconds and pays no share, since by that hour's
// end the room shows no bonus any more.

#include <algorithm>
#include <cmath>

namespace game::rift {

inline constexpr int PrivilegeHourSeconds = 3600;

/// The share of an income of that count, at the privilege's rate: the room shows it for the lowest and the highest
/// count, and the server pays it for the count of the hour.
inline int PrivilegeShareOf(float rate, int count) {
    return std::max(static_cast<int>(std::floor(rate * static_cast<float>(count))), 0);
}

/// The privilege seconds that an hour held uses, of so many left, and whether it pays the share.
struct PrivilegeHour {
    int secondsUsed = 0;
    bool paysShare = false;
};
inline PrivilegeHour HourUnderPrivilege(int secondsLeft) {
    const int used = std::clamp(secondsLeft, 0, PrivilegeHourSeconds);
    return {.secondsUsed = used, .paysShare = used == PrivilegeHourSeconds};
}

/// The privilege seconds that a seat taken now carries: what is left of the day's, or none without the privilege.
inline int PrivilegeSecondsForASeat(bool holdsPrivilege, int secondsADay, int usedToday) {
    return holdsPrivilege ? std::max(secondsADay - std::max(usedToday, 0), 0) : 0;
}

} // namespace game::rift
