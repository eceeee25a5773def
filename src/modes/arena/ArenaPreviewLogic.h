#pragma once

#include "base/Callback.h"
#include "battle/team/api/BattlePreviewLogic.h"

namespace game::arena {

/// The pre-battle window of a challenge: the arena's attack team against the opponent's heroes.
class ArenaPreviewLogic final : public team::BattlePreviewLogic {
public:
    ArenaPreviewLogic(team::TeamMapType attackTeam, team::HeroBattleDataExts enemyHeros, bool isShowHp,
                      team::HeroProValues myProps, bool CanEditTeam)
        : BattlePreviewLogic(attackTeam, std::move(enemyHeros), isShowHp, std::move(myProps), CanEditTeam) {}

    void Return() override { BattlePreviewLogic::Return(); }
    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    void ChangeMainTeamID(int id) override {}

    Action<> starFightAction;
};

} // namespace game::arena
