#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/common/AsyncValue.h"
#include "records/player/Enums.h"
#include "records/player/PlayerInfo.h"

#include <cstdint>

namespace game::tower {

/// A ranked player.
class RankingPlayer : public Object {
public:
    static void Describe(Class<RankingPlayer>& c);

    Ref<PlayerInfo> player;
    int levelCount = 0; // the levels climbed
    int Score = 0;
    int cureCount = 0;
};

/// One change of the ranking.
class RankingPlayerChangeBase : public Object {
public:
    static void Describe(Class<RankingPlayerChangeBase>& c);
};

/// A change of a ranked player's summary.
class RankingPlayerInfoChangeValue : public RankingPlayerChangeBase {
public:
    static void Describe(Class<RankingPlayerInfoChangeValue>& c);

    Guid plyGuid;
    eAsyncPlayerStateType type = eAsyncPlayerStateType::Non;
    Ref<AsyncValueBase> v;
};

/// A ranked player's new results.
class RankingPlayerChangeValue : public RankingPlayerChangeBase {
public:
    static void Describe(Class<RankingPlayerChangeValue>& c);

    Guid plyGuid;
    int levelCount = 0;
    int Score = 0;
    int cureCount = 0;
};

/// An entry that is added, or replaces that of the same player.
class RankingPlayerChangeAddPlayer : public RankingPlayerChangeBase {
public:
    static void Describe(Class<RankingPlayerChangeAddPlayer>& c);

    Ref<RankingPlayer> ply;
};

/// The ranking: whole, or as the changes since the version that the client holds.
class RankingDataResult : public Object {
public:
    static void Describe(Class<RankingDataResult>& c);

    uint64_t version = 0;
    bool isChange = false;
    List<Ref<RankingPlayer>> rankingList;
    List<Ref<RankingPlayerChangeBase>> changeList;
};

} // namespace game::tower
