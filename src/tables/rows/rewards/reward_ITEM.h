#pragma once

#include "base/NullableString.h"
#include "records/reward/RewardSet.h"
#include "tables/Table.h"

namespace game {

/// One slot of a reward row.
struct RewardTemplate : Object {
    static void Describe(Class<RewardTemplate>& c);

    int type = 0;
    int id = 0;
    int count = 0;
    int quality = 0;
    NullableString effect;
};

/// A reward box. The reward feature owns the table, whose InitItem turns the slots into `rewards`.
struct reward_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    static void Describe(Class<reward_ITEM>& c);

    int id = 0;
    NullableString iconset;
    NullableString iconimg;
    NullableString iconimgRecived; // empty keeps iconimg
    NullableString frameset;
    NullableString frameimg;
    int showtype = 0; // 0: one box; 1: each reward; otherwise the first
    int system = 0;
    List<Ref<RewardTemplate>> rewardTemplates;

    Ref<RewardSet> rewards = New<RewardSet>();
};

template <>
inline constexpr bool IsProtoRow<reward_ITEM> = true;

} // namespace game
