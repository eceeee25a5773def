/*
 * Answers from the saved record and the gift table whether a gift can be claimed, and writes a
 * claim into that record.
 */
#include "economy/level_reward/LevelRewardPublicLogic.h"

#include "economy/level_reward/Tables.h"

namespace game::level_reward {

bool LevelRewardPublicLogic::IsFatchReward(int levelRewardID) const {
    return db && db->fatchRewardDic.ContainsKey(levelRewardID);
}

int LevelRewardPublicLogic::PlayerLevel() const {
    const Ref<Player> player = ply();
    return player && player->baseInfo() ? player->baseInfo()->level : 0;
}

// An unknown ID is ruled out first because the row's level is read last. A claimed gift reports
// that even if the level is also too low; a level equal to the row's is enough.
ECheckFatchLevelReward LevelRewardPublicLogic::CheckFatchLevelReward(int levelRewardID) const {
    const Ref<LevelGift_ITEM> row = LevelGift_Table::Find(levelRewardID);
    if (!row)
        return ECheckFatchLevelReward::Error_Unknown_Error;
    if (IsFatchReward(levelRewardID))
        return ECheckFatchLevelReward::Error_Reward_Already_Fatch;
    return PlayerLevel() >= row->level ? ECheckFatchLevelReward::Success
                                       : ECheckFatchLevelReward::Error_Level_Not_Reach;
}

void LevelRewardPublicLogic::FatchLevelReward(int levelRewardID) {
    db->fatchRewardDic.Set(levelRewardID, true);
}

} // namespace game::level_reward
