#pragma once

// Which days of the month a fill may mark: the window offers a fill only on such a day, and the server refuses any
// other. A day before the character was made was not missed, so it is never filled.

#include "base/DateTime.h"

#include <tuple>

namespace game::sign_in {

/// Whether `day` of the month of `today` falls on or after the day that the character was made (`created`).
inline bool LivedOn(int day, DateTime today, DateTime created) {
    return std::tuple(today.year(), today.month(), day) >= std::tuple(created.year(), created.month(), created.day());
}

} // namespace game::sign_in
