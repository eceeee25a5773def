#pragma once

#include "battle/team/api/BattlePreviewLogic.h"

namespace game::trial_field {

/// The pre-battle window of a chapter. The stage widget fills the start action with its fight request.
class TrialFieldBattlePreviewLogic final : public team::BattlePreviewLogic {
public:
    TrialFieldBattlePreviewLogic(team::TeamMapType myTeam, int stageID, bool isShowHp, team::HeroProValues monsterProps,
                                 bool CanEditTeam)
        : BattlePreviewLogic(myTeam, stageID, isShowHp, std::move(monsterProps), CanEditTeam) {}

    void Return() override { BattlePreviewLogic::Return(); }
    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    void ChangeMainTeamID(int) override {}

    /// Runs when the player presses fight.
    Action<> starFightAction;
};

} // namespace game::trial_field
