#pragma once

// The rules of the level gifts, which the server shares: whether a gift may be claimed, and what a confirmed claim
// changes. A claimed gift stays claimed.

#include "economy/level_reward/api/ILevelRewardClientLogic.h"
#include "records/level_reward/LevelRewardPublicDatas.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::level_reward {

class LevelRewardPublicLogic : public PlayerLogicPublic, public ILevelRewardPublicLogic {
public:
    bool IsFatchReward(int levelRewardID) const;
    ECheckFatchLevelReward CheckFatchLevelReward(int levelRewardID) const;
    void FatchLevelReward(int levelRewardID);
    /// The player's level, as the level-up push last set it.
    int PlayerLevel() const;

protected:
    /// Given by the server; an empty one when it gave none.
    SavedData<LevelRewardPublicDatas> db{this, New<LevelRewardPublicDatas>()};
};

} // namespace game::level_reward
