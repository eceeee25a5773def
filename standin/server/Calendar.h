#pragma once

// The stand-in's calendar: whether a row of the period table runs and since when, for the features that open and close
// with one.

#include "base/DateTime.h"

#include <optional>

namespace game::standin {

class GameServer;

/// Whether that row of the period table, and the rows it depends on, are open at `now`: a date, a weekday or a time
/// after the server opened, kept for its seconds (for ever when negative). A chain of dependencies ends at the first
/// row that depends on none; one longer than the table, which must come back to a row already asked, is closed.
bool IsPeriodOpen(GameServer& server, int periodId, DateTime now);
/// When the run of that row that holds `now` began, while it is open: the latest begin of the row and the rows it
/// depends on.
std::optional<DateTime> PeriodBegan(GameServer& server, int periodId, DateTime now);

} // namespace game::standin
