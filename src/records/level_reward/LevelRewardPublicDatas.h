#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::level_reward {

/// The saved list of the level gifts that were fetched.
class LevelRewardPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<LevelRewardPublicDatas>& c);

    Dict<int, bool> fatchRewardDic;
};

} // namespace game::level_reward
