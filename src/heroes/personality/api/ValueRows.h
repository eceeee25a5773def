#pragma once

// The rows of the value table that hold the personalities' quick-unlock price and their slots, which the server
// applies too, by key, with the values that serve while the table has none. The client reads them into its Values,
// the server reads the same rows.

namespace game::personality::rows {

/// Minutes of countdown per unit of the quick-unlock price.
inline constexpr int PersonalityUnlockCharge = 5600;
inline constexpr float UnlockChargeOtherwise = 10;
/// The slot positions open to a hero of quality 5, 4 and 3, from this row on; none without a row.
inline constexpr int QualityUnlockSlots = 5601;
/// The personality qualities that slot 1, 2 and 3 take, from this row on; none without a row.
inline constexpr int SlotQualities = 5604;

} // namespace game::personality::rows
