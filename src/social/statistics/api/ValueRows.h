#pragma once

// The rows of the value table that the statistics read on both ends, by key, with the values that serve while the
// table has none. The client reads them into its Values, the server reads the same rows.

namespace game::statistics::rows {

/// The kinds of condition that the client counts and reports itself, "#" between them; the server counts the others.
/// Without the row the client reports none.
inline constexpr int clientConditionTypes = 3000;
inline constexpr const char* ClientConditionTypesOtherwise = "";

} // namespace game::statistics::rows
