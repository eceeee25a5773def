#pragma once

// The rows of the value table that the systems' opening times count with on both ends, by key, with the values that
// serve while the table has none. The client reads them into its Values, the server reads the same rows.

namespace game::system_open::rows {

/// The period whose runs are the steps of the rotation.
inline constexpr int WeekRoundPeriodID = 5608;
inline constexpr int WeekRoundPeriodOtherwise = 134;

} // namespace game::system_open::rows
