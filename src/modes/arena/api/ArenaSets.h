#pragma once

// The lists that the arena keeps for its screens: the opponents on offer, the ranking list and the records of past
// battles. The arena's logic owns one of each and fills them from the server; the screens only read them.

#include "records/arena/ArenaPlayerData.h"
#include "records/arena/BattleRecords.h"
#include "records/arena/Ranking.h"
#include "shell/helpers/ranking/VersionedRanking.h"

#include <optional>

namespace game::arena {

/// The opponents of the last adopted fetch, in the server's order.
class ChallengePlayersSet : public Object {
public:
    /// Null keeps the list, with an error.
    void SetAllPlayers(const std::optional<List<ArenaPlayerData>>& players);
    /// Each changed entry replaces the one of the same place; one of another place is ignored.
    void UpdateChangePlayers(const List<ArenaPlayerData>& playerChangeList);
    /// Null when not listed.
    const ArenaPlayerData* Find(Guid plyGuid) const;

    List<ArenaPlayerData> challengePlayers;
};

/// The client's copy of the arena ranking, in the server's order; never re-sorted here.
class RankingListSet : public Object {
public:
    void InitRankingList(List<ArenaPlayerData> players);
    /// Applies changes in order; one naming a player not listed is skipped.
    void ResetRankingList(const List<Ref<AsyncArenaChangeBaseValue>>& changeList);
    /// A copy of the first entry of that player; false, and an empty entry, when there is none.
    bool TryGetArenaPlayer(Guid plyGuid, ArenaPlayerData& player) const;
    /// Counts one like more, today and in all.
    void DianZanPlayer(Guid plyGuid);

    uint64_t Version() const { return held.Version; }

    VersionedRanking held;
    /// Null until a whole list has arrived.
    std::optional<List<ArenaPlayerData>> rankingPlayers;

private:
    int IndexOf(Guid plyGuid) const;
};

/// The summaries of the player's battles and the battles already fetched in full.
class BattleRecordMgr : public Object {
public:
    void SetAllSimpleRecordData(const Ref<ClientBattleRecordSimpleData>& datas);
    void SetSimpleRecordElementDic(Dict<Guid, bool> dic) { SimpleRecordElementDic = std::move(dic); }
    bool IsHaveRecordVideo(Guid guid) const { return SimpleRecordElementDic.Get(guid, false); }
    Ref<DBBattleRecordSimpleData> GetSimpleRecordDta(Guid recordID) const;
    Ref<DBBattleRecordData> GetRecordData(Guid recordId) const;
    /// Keeps the first battle of a GUID.
    void AddRecordData(const Ref<DBBattleRecordData>& record);

    /// In the server's order.
    List<Ref<DBBattleRecordSimpleData>> simpleRecordData;
    List<Ref<DBBattleRecordData>> recordData;
    Dict<Guid, bool> SimpleRecordElementDic;
};

} // namespace game::arena
