#pragma once

#include "base/Bytes.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/arena/ArenaPlayerData.h"

#include <optional>

namespace game::battle {
class PlaceFightData;
}

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::arena {

/// The summary of one battle.
class DBBattleRecordSimpleData : public Object {
public:
    static void Describe(Class<DBBattleRecordSimpleData>& c);

    Guid guid;
    ArenaPlayerData Attacker;
    ArenaPlayerData Defenser;
    bool isChallengeSuccess = false;
    int rankingOffset = 0;
    int time = 0;
};

/// The summaries of the player's battles.
class ClientBattleRecordSimpleData : public Object {
public:
    static void Describe(Class<ClientBattleRecordSimpleData>& c);

    List<Ref<DBBattleRecordSimpleData>> simpleDatas; // oldest first
    Dict<Guid, bool> simpleDataStateDic;             // which of them can be replayed
};

/// A stored summary.
class DBRecordData : public Object {
public:
    static void Describe(Class<DBRecordData>& c);

    Guid guid;
    Ref<DBBattleRecordSimpleData> recordData;
};

/// One side of a battle.
class DBBattleRecordPlayer : public Object {
public:
    static void Describe(Class<DBBattleRecordPlayer>& c);

    Guid guid;
    List<Ref<hero::HeroBattleDataExt>> battleHeros;
};

/// A battle in full.
class DBBattleRecordData : public Object {
public:
    static void Describe(Class<DBBattleRecordData>& c);

    Guid guid;
    Ref<DBBattleRecordPlayer> attacker;
    Ref<DBBattleRecordPlayer> defenser;
    Ref<battle::PlaceFightData> fightData;
};

/// The reply to asking for a replay.
class DBBattleRecordVideoData : public Object {
public:
    static void Describe(Class<DBBattleRecordVideoData>& c);

    Guid guid;
    std::optional<Bytes> buffer; // an encoded DBBattleRecordData
    Guid attakerGuid;
    Guid defenserGuid;
};

/// The reply to challenging a player.
struct StartBattleResult {
    static void Describe(Class<StartBattleResult>& c);

    bool isChange = false; // the opponents have changed; changePlayerDatas has the new ones
    List<ArenaPlayerData> changePlayerDatas;
    bool error = false;
    Ref<battle::PlaceFightData> fightData;
    int challengeLimitSecond = 0;
    Ref<DBBattleRecordSimpleData> recordData;
};

/// The reply to confirming a challenge.
struct StartBattleByPosResult {
    static void Describe(Class<StartBattleByPosResult>& c);

    bool error = false;
    Ref<battle::PlaceFightData> fightData;
    int challengeLimitSecond = 0;
    Ref<DBBattleRecordSimpleData> recordData;
};

} // namespace game::arena
