#pragma once

#include "records/backpack/IItem.h"
#include "records/drop/DropNetData.h"
#include "records/money/IMoney.h"
#include "records/reward/RewardSet.h"

namespace game::drop {

/// What a drop can yield according to the tables, or what a battle's own result holds.
struct DropData : Object {
    Ref<DropNetData> GetNetData() const;
    /// Equal goods merged, and without the heroes.
    Ref<RewardSet> GetRewardSet() const;

    List<Ref<money::IMoney>> moneys;
    List<Ref<backpack::IItem>> items;
    List<int> heros;
    List<Reward> rewards;
};

} // namespace game::drop
