#pragma once

// The rows of the value table that hold the first top-up's gift, which the server gives, by key, with the value that
// serves while the table has none. The client reads it into its Values, the server reads the same row.

namespace game::pay_shop::rows {

/// The reward row of the first top-up's gift.
inline constexpr int FirstPayRewardID = 4601;
inline constexpr int FirstPayRewardOtherwise = 906001;

} // namespace game::pay_shop::rows
