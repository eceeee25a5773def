#pragma once

// An item as a reward has its kind in the sub type and its template in the id.

#include "economy/backpack/api/Enums.h"
#include "records/backpack/IItem.h"
#include "records/reward/RewardSet.h"

#include <optional>

namespace game::backpack {

namespace BackpackRewardCreator {

/// Nothing, and an error line, for an item without a template.
std::optional<Reward> TryMake(ItemType itemType, int id, int count);
// These check nothing.
Reward Make(ItemType itemType, int id, int count);
Reward Make(const IItem& item);

} // namespace BackpackRewardCreator

namespace BackpackRewardSetExt {

/// An item that stacks joins its first entry; any other gets an entry of its own, with `uuid`.
void AddItem(RewardSet& rs, ItemType itemtype, int itemid, int count, Guid uuid = {});
/// Without its GUID.
void AddItem(RewardSet& rs, const IItem& idata);

// All experience is pooled in the first experience card of a set, whichever card that is.
void AddExp(RewardSet& rs, int count, int expItemID);
void ClearExp(RewardSet& rs);
int GetExp(const RewardSet& rs);

} // namespace BackpackRewardSetExt

} // namespace game::backpack
