#pragma once

// The row of the value table that names the trial field's refresh row, which the server counts with, by key, with the
// value that serves while the table has none. The client reads it into its Values, the server reads the same row.

namespace game::trial_field::rows {

/// The row of the refresh table at whose times the trial field starts again.
inline constexpr int RefreshID = 4700;
inline constexpr int RefreshIDOtherwise = 8;

} // namespace game::trial_field::rows
