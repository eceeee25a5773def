#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/arena/ArenaPlayerData.h"
#include "records/arena/Enums.h"
#include "records/common/AsyncValue.h"
#include "records/player/Enums.h"

#include <cstdint>

namespace game::arena {

/// One change of the ranking list.
class AsyncArenaChangeBaseValue : public Object {
public:
    static void Describe(Class<AsyncArenaChangeBaseValue>& c);
};

/// A change of a ranked player's summary.
class AsyncRankingPlayerSimpleValue : public AsyncArenaChangeBaseValue {
public:
    static void Describe(Class<AsyncRankingPlayerSimpleValue>& c);

    Guid plyGuid;
    eAsyncPlayerStateType stateType = eAsyncPlayerStateType::Non;
    Ref<AsyncValueBase> changeV;
};

/// A player who joins the end of the list.
class AsyncArenaAddPlayer : public AsyncArenaChangeBaseValue {
public:
    static void Describe(Class<AsyncArenaAddPlayer>& c);

    ArenaPlayerData player;
};

/// A change of a ranked player's arena values.
class AsyncArenaChangeValue : public AsyncArenaChangeBaseValue {
public:
    static void Describe(Class<AsyncArenaChangeValue>& c);

    Guid plyGuid;
    eArenaValue type = eArenaValue::Ranking;
    Ref<AsyncValueBase> changeV;
};

/// The ranking list: whole, or as the changes since the version that the client holds.
class RequestRankingListResult : public Object {
public:
    static void Describe(Class<RequestRankingListResult>& c);

    uint64_t version = 0;
    bool change = false; // true: `changes` holds the answer, otherwise `players`
    List<ArenaPlayerData> players;
    List<Ref<AsyncArenaChangeBaseValue>> changes;
};

} // namespace game::arena
