#pragma once

#include "economy/money/api/MoneyTemplates.h"
#include "records/reward/RewardSet.h"

#include <optional>

namespace game::money {

namespace MoneyRewardCreator {

/// Nothing, and an error line, for a currency without a row.
std::optional<Reward> TryMake(int id, int count);

} // namespace MoneyRewardCreator

namespace MoneyRewardSetExt {

/// Joins the first entry of that currency, if there is one.
void AddMoney(RewardSet& rs, Currency t, int count);
/// Removes only the first.
void ClearMoney(RewardSet& rs, Currency t);

} // namespace MoneyRewardSetExt

} // namespace game::money
