/*
 * Loads hero profiles with their keepsakes and works out what the relation stages unlock and
 * reward. CollectCustomFields fills the raw columns, and Init turns them into dictionaries keyed
 * by stage and a flat list of keepsake ids. The accessors and CheckImp read those derived members,
 * so they are meaningful only after Init.
 */
#include "tables/rows/heroes/hero_keepsake_Table.h"

#include "base/Format.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tables/rows/rewards/reward_ITEM.h"

namespace game {

constexpr int HeartLevels = 4;
constexpr int GeneralKeepsakeCount = 2;
constexpr int HOBBY_ID_COUNT = 2;
constexpr int FOOD_ID_COUNT = 2;

void hero_keepsake_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(gift_type, "gift_type");
    c.FieldTitle(day_weight, "day_weight");
    c.FieldTitle(night_weight, "night_weight");
    c.FieldTitle(probability_keepsake, "probability");
    c.FieldTitle(height, "height");
    c.FieldTitle(weight, "weight");
    c.FieldTitle(story_unlock, "story_unlock");
    c.FieldTitle(head_unlock, "head_unlock");
    c.FieldTitle(body_unlock, "body_unlock");
    c.FieldTitle(effect_unlock, "effect_unlock");
    c.ClassTitles(keepsakes, HeartLevels, [&](KeepsakeGroup& group, int n) {
        c.FieldTitle(group.keepsakeID, {"keepsake{0}_id", n});
        c.FieldTitle(group.weight, {"weight{0}", n});
    });
    // General keepsakes have no weight column, so their weight is not read from the table.
    c.ClassTitles(gemeralKeepsakes, GeneralKeepsakeCount,
                  [&](KeepsakeGroup& group, int n) { c.FieldTitle(group.keepsakeID, {"general_keepsake{0}", n}); });
    c.ArrayTitles(hobbyIdArr, "hobby{0}_id", HOBBY_ID_COUNT);
    c.ArrayTitles(foodIdArr, "food{0}_id", FOOD_ID_COUNT);
    c.FieldTitle(age, "age");
    c.FieldTitle(_relation_unlock1, "unlock1");
    c.FieldTitle(_relation_unlock2, "unlock2");
    c.FieldTitle(_relation_unlock3, "unlock3");
    c.FieldTitle(_relation_unlock4, "unlock4");
    c.FieldTitle(relation_reward2, "reward2");
    c.FieldTitle(relation_reward3, "reward3");
    c.FieldTitle(relation_reward4, "reward4");
}

void hero_keepsake_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);

    int stage = 0;
    List<int> unlocked;
    // Stages count from 1 in the order of this list. The unlocked list is not reset between them,
    // so it grows: if stage 1 unlocks 5 and stage 2 unlocks 7 and 8, stage 2 has 7, 8 in
    // curRelationUnlock and 5, 7, 8 in relationUnlock.
    for (const std::string& text : {_relation_unlock1, _relation_unlock2, _relation_unlock3, _relation_unlock4}) {
        const List<int> ids = SplitToInts(text, -1);
        unlocked.AddRange(ids);
        ++stage;
        curRelationUnlock.Set(stage, ids);
        relationUnlock.Set(stage, unlocked);
    }
    // Stage 1 has no reward column and therefore no entry.
    relationReward = {{2, relation_reward2}, {3, relation_reward3}, {4, relation_reward4}};

    // Both kinds of keepsake go into one list, so IsContainItem does not tell them apart.
    for (const KeepsakeGroup& group : keepsakes)
        itemsList.Add(group.keepsakeID);
    for (const KeepsakeGroup& group : gemeralKeepsakes)
        itemsList.Add(group.keepsakeID);
}

// A stage's reward can be claimed once the stage is reached, so it must give something to show and to get.
void hero_keepsake_ITEM::CheckImp(AssertContont& check) {
    for (const auto& [stage, rewardId] : relationReward) {
        if (rewardId <= 0) // the stage has no reward
            continue;
        const Ref<TableBase> rewards = TableMgr::singleton()->Item("reward");
        // Without the reward table no stage can be checked, so the whole check ends here.
        if (!rewards)
            return;
        const Ref<reward_ITEM> reward = As<reward_ITEM>(rewards->GetBaseItem(rewardId));
        check.True(reward && !reward->rewardTemplates.IsEmpty(),
                   Format("the reward {0} of relation stage {1} gives nothing", rewardId, stage));
    }
}

// The result says whether the stage has an entry, not whether it has a reward: stage 3 with reward
// 0 returns true and sets rewardId to 0. The output is written even when the result is false.
bool hero_keepsake_ITEM::GetRewardByRelation(int relation, int& rewardId) const {
    rewardId = relationReward.Get(relation);
    return relationReward.ContainsKey(relation);
}

} // namespace game
