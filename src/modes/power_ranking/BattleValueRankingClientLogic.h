#pragma once

// The ranking by battle value: a timed activity whose panel sits in the activity window, and a copy of the server's
// ranking that the ranking window shows. The copy carries the server's version; changes patch players in place and
// never reorder, add or remove them, so the places stay those of the last whole list. Nothing is saved.

#include "economy/activity/api/IActivityClientLogic.h"
#include "modes/power_ranking/api/Windows.h"
#include "records/power_ranking/RankingData.h"
#include "shell/helpers/ranking/VersionedRanking.h"
#include "shell/player/PlayerLogicPublic.h"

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

/// What the server's side of the feature shares: its template and its saved block, which holds nothing.
class BattleValueRankingPublicLogic : public PlayerLogicPublic {
public:
    static constexpr Guid logicGuid = BattleValueRankingLogicId;

    SavedData<BattleValueRankingPublicDatas> publicData{this};
};

class BattleValueRankingClientLogic final
    : public Singleton<BattleValueRankingClientLogic, BattleValueRankingPublicLogic, OnRepeat::Accept> {
public:
    /// A second one while one is current complains, then takes over.
    BattleValueRankingClientLogic();
    void ClearSingleton() override;

    /// True also when there is no such activity.
    bool IsActivityClose() const;
    /// Asks for what is newer than the held list, applies the reply, then runs `shown`.
    void RefreshRanking(Action<> shown);
    /// The player's own entry and place; null when the server gave none.
    Task<Ref<RankingPlayerTemp>> GetMyPosRanking();

    Ref<RankingMgr> rankingMgr = New<RankingMgr>();
    Weak<activity::IActivityClientLogic> activityLogic;

private:
    void Load() override;
    void OnStart() override;

    static inline Weak<BattleValueRankingClientLogic> current;
};

} // namespace game::power_ranking
