#pragma once

#include "base/Callback.h"
#include "records/power_ranking/RankingData.h"
#include "shell/helpers/ranking/VersionedRanking.h"

#include <optional>

namespace game::power_ranking {

class RankingMgr : public Object {
public:
    void InitRankingList(List<Ref<RankingPlayer>> players);
    /// Applies the changes of players' summaries; an unknown player, another kind and online state are skipped.
    void ResetRankingList(const List<Ref<AsyncValueBase>>& changeList);
    /// Null when not held.
    Ref<RankingPlayer> TryGetArenaPlayer(Guid plyGuid) const;
    /// 1 for the first; -1 when not held.
    int GetPos(Guid ply) const;

    VersionedRanking held;
    /// In place order; none until a whole list has arrived.
    std::optional<List<Ref<RankingPlayer>>> rankingPlayers;
};

/// What the ranking window asks of the ranking; it reaches it as GetPlayerLogic<IBattleValueRankingLogic>().
class IBattleValueRankingLogic {
public:
    virtual ~IBattleValueRankingLogic() = default;

    /// Asks for what is newer than the held list, applies the reply, then runs `shown`.
    virtual void RefreshRanking(Action<> shown) = 0;

    Ref<RankingMgr> rankingMgr = New<RankingMgr>();
};

} // namespace game::power_ranking
