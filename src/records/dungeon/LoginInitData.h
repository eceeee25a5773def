#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game::dungeon {

/// The player's achievements in the dungeon.
class AchievementData : public Object {
public:
    static void Describe(Class<AchievementData>& c);

    /// Stage to boss index to whether the reward was fetched; a pair that is present is a complete achievement.
    Dict<int, Dict<int, bool>> achievementDic;

    bool IsComplete(int stageID, int bossIndex) const;
    bool IsFatchReward(int stageID, int bossIndex) const;
    /// A pair that is present keeps its value.
    void Complete(int stageID, int bossIndex);
    /// Only a complete pair that is not fetched yet.
    void FatchReward(int stageID, int bossIndex);
    bool IsHaveBossNotFatchReward(int stageID) const;
};

/// The dungeon's state at login.
class LoginInitData : public Object {
public:
    static void Describe(Class<LoginInitData>& c);

    List<Guid> myUsedHeros;
    Ref<AchievementData> achievementData;
};

} // namespace game::dungeon
