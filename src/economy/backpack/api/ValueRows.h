#pragma once

// The rows of the value table that hold the exchange of awakening crystals, which the server makes, by key, with the
// values that serve while the table has none. The client reads them into its Values, the server reads the same rows.

#include <array>

namespace game::backpack::rows {

/// For the low crystals and the high ones: what they become, how many are paid, and how many that gives.
inline constexpr std::array<int, 2> CrystalMaterial{1602, 1603};
inline constexpr std::array<int, 2> CrystalsPaid{1604, 1606};
inline constexpr std::array<int, 2> MaterialGained{1605, 1607};
inline constexpr int ExchangeOtherwise = 0;

} // namespace game::backpack::rows
