#pragma once

#include "standin/statistics/StatisticsAnswers.h"

namespace game::mission {

/// What the player did before a test's login, as the server counted it: three battles won today, which were the first
/// of all and of the server's first week, and ten summons this week, the first of all, four of them in the server's
/// first week. So daily mission 101 and weekly mission 202 are done and not yet collected.
inline void PlayedBefore(standin::StatisticsAnswers& counters) {
    counters.Count(1) = counters.Count(12) = counters.Count(10) = 3;
    counters.Count(8) = counters.Count(16) = 10;
    counters.Count(11) = 4;
}

} // namespace game::mission
