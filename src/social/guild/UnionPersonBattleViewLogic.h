#pragma once

#include "battle/team/api/BattlePreviewLogic.h"

namespace game::guild {

/// The pre-battle window of a guild boss: the boss's stage against the guild-boss team. Its fight button runs what
/// the boss window hands in.
class UnionPersonBattleViewLogic final : public team::BattlePreviewLogic {
public:
    UnionPersonBattleViewLogic(team::TeamMapType myTeam, int stageID, bool isShowHp, team::HeroProValues monsterProps,
                               bool CanEditTeam)
        : BattlePreviewLogic(myTeam, stageID, isShowHp, std::move(monsterProps), CanEditTeam) {}

    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    /// The guild boss has its one team.
    void ChangeMainTeamID(int id) override {}

    Action<> starFightAction;
};

} // namespace game::guild
