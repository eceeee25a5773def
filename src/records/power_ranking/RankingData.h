#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/common/AsyncValue.h"
#include "records/player/Enums.h"
#include "records/player/PlayerInfo.h"
#include "records/player/PlayerLogicDataBase.h"

#include <cstdint>

namespace game::power_ranking {

/// A ranked player.
class RankingPlayer : public Object {
public:
    static void Describe(Class<RankingPlayer>& c);

    Ref<PlayerInfo> info;
};

/// A ranked player as the server stores it.
class RankingPlayerDataBase : public Object {
public:
    static void Describe(Class<RankingPlayerDataBase>& c);

    Guid guid;
    Ref<PlayerInfo> info;
};

/// The player's own entry and place.
class RankingPlayerTemp : public Object {
public:
    static void Describe(Class<RankingPlayerTemp>& c);

    Ref<RankingPlayer> rPlay;
    int pos = 0;
};

/// A change of a ranked player's summary.
class RankingPlayerInfoChange : public AsyncValueBase {
public:
    static void Describe(Class<RankingPlayerInfoChange>& c);

    Guid plyGuid;
    Ref<AsyncValueBase> changeV;
    int newTime = 0;
    eAsyncPlayerStateType stateType = eAsyncPlayerStateType::Non;
};

/// The ranking: whole, or as the changes since the version that the client holds.
class RankingDataResult : public Object {
public:
    static void Describe(Class<RankingDataResult>& c);

    uint64_t version = 0;
    bool isChange = false;
    List<Ref<RankingPlayer>> rankingList;
    List<Ref<AsyncValueBase>> changeList;
};

/// The saved block of the ranking, which saves nothing.
class BattleValueRankingPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<BattleValueRankingPublicDatas>& c);
};

} // namespace game::power_ranking
