#pragma once

// The client's copies of the tower's two rankings of this week: the server's and the zone's. Each request carries the
// version held; the reply is the whole list or the changes since then (VersionedRanking). The servers decide the
// places; the sort here only orders the rows shown.

#include "modes/tower/api/TowerRules.h"
#include "records/tower/Ranking.h"
#include "shell/helpers/ranking/RankingTemplate.h"
#include "shell/helpers/ranking/VersionedRanking.h"

namespace game::tower {

/// More levels climbed rank first, then the higher score; cures are carried and not compared.
struct SortKey {
    int levelCount = 0;
    int cureCount = 0;
    int score = 0;

    int CompareTo(const SortKey& other) const {
        return CompareClimbs(levelCount, score, other.levelCount, other.score);
    }
};

/// A ranked player: the record itself, not a copy.
class RankingPlayerSwap : public Object {
public:
    explicit RankingPlayerSwap(Ref<RankingPlayer> data);

    Ref<PlayerInfo> plyInfo() const { return data ? data->player : nullptr; }

    Guid guid;
    Ref<RankingPlayer> data;
};

using TowerRanking = RankingTemplate<Guid, SortKey, Ref<RankingPlayerSwap>>;

class TowerRankingListMgr : public Object {
public:
    void InitRankingList(const List<Ref<RankingPlayer>>& players, uint64_t version);
    void InitRankingList_Zone(const List<Ref<RankingPlayer>>& players, uint64_t version);
    void ResetRankingList(const List<Ref<RankingPlayerChangeBase>>& changeList, uint64_t version);
    void ResetRankingList_Zone(const List<Ref<RankingPlayerChangeBase>>& changeList, uint64_t version);
    /// A reply to a request of the server's or the zone's list.
    void Take(const RankingDataResult& reply, bool zone);

    uint64_t Version() const { return server.Version; }
    uint64_t Version_Zone() const { return zoneHeld.Version; }
    /// What the next request of the server's or the zone's list asks from.
    const VersionedRanking& Held(bool zone) const { return zone ? zoneHeld : server; }

    /// Null until the first whole list.
    Ref<TowerRanking> ranking;
    Ref<TowerRanking> ranking_Zone;

private:
    static Ref<TowerRanking> Build(const List<Ref<RankingPlayer>>& players);
    static void Apply(TowerRanking& list, const List<Ref<RankingPlayerChangeBase>>& changeList);

    VersionedRanking server;
    VersionedRanking zoneHeld;
};

} // namespace game::tower
