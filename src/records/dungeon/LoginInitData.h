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

    Dict<int, Dict<int, bool>> achievementDic;
};

/// The dungeon's state at login.
class LoginInitData : public Object {
public:
    static void Describe(Class<LoginInitData>& c);

    List<Guid> myUsedHeros;
    Ref<AchievementData> achievementData;
};

} // namespace game::dungeon
