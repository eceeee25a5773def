#pragma once

// The ranking by battle value: a timed activity whose panel sits in the activity window, and a copy of the server's
// ranking that the ranking window shows. The copy carries the server's version; changes patch players in place and
// never reorder, add or remove them, so the places stay those of the last whole list. Nothing is saved.

#include "economy/activity/api/IActivityClientLogic.h"
#include "modes/power_ranking/api/IBattleValueRankingLogic.h"
#include "modes/power_ranking/api/Windows.h"
#include "shell/player/PlayerLogicPublic.h"

#include <optional>

namespace game::power_ranking {

/// What the server's side of the feature shares: its template and its saved block, which holds nothing.
class BattleValueRankingPublicLogic : public PlayerLogicPublic {
public:
    static constexpr Guid logicGuid = BattleValueRankingLogicId;

    SavedData<BattleValueRankingPublicDatas> publicData{this};
};

class BattleValueRankingClientLogic final
    : public Singleton<BattleValueRankingClientLogic, BattleValueRankingPublicLogic>,
      public IBattleValueRankingLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.BattleValueRanking.BattleValueRankingClientLogic repeat s_singleton error!";

    /// True also when there is no such activity.
    bool IsActivityClose() const;
    void RefreshRanking(Action<> shown) override;
    /// The player's own entry and place; null when the server gave none.
    Task<Ref<RankingPlayerTemp>> GetMyPosRanking();

    Weak<activity::IActivityClientLogic> activityLogic;

private:
    void Load() override;
    void OnStart() override;
};

} // namespace game::power_ranking
