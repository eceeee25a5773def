#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::hero {
class DBHero;
}

namespace game::arena {

/// The player's saved arena state.
class DBArenaData : public PlayerLogicDataBase {
public:
    static void Describe(Class<DBArenaData>& c);

    int DefenseTeamID = 0;
    Dict<Guid, int> DianZanDic; // the likes given, by player
    int leftDianZanCount = 0;
    bool IsBubbleOver = false;
    int challengeLimitSecond = -1;
};

/// The player's own motto and likes.
class ArenaExtraData : public Object {
public:
    static void Describe(Class<ArenaExtraData>& c);

    NullableString talkContent;
    int likeCountSum = 0;
};

/// The reply to liking a player.
class DianZanResult : public Object {
public:
    static void Describe(Class<DianZanResult>& c);

    bool isSuccess = false;
};

/// One hero of a team.
class HeroSlot : public Object {
public:
    static void Describe(Class<HeroSlot>& c);

    Ref<hero::DBHero> hero;
};

} // namespace game::arena
