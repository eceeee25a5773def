#pragma once

#include "battle/team/api/BattlePreviewLogic.h"

namespace game::main_line {

/// The pre-battle window of a boss fight. The main line fills both actions for each challenge.
class MainLineBattlePreviewLogic final : public team::BattlePreviewLogic {
public:
    MainLineBattlePreviewLogic(team::TeamMapType myTeam, int stageID, bool isShowHp, team::HeroProValues monsterProps,
                               bool CanEditTeam)
        : BattlePreviewLogic(myTeam, stageID, isShowHp, std::move(monsterProps), CanEditTeam) {}

    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    void Return() override {
        BattlePreviewLogic::Return();
        if (ReturnAction)
            ReturnAction();
    }
    void ChangeMainTeamID(int id) override {}

    /// Runs when the player presses fight.
    Action<> starFightAction;
    /// Runs when the player leaves the window.
    Action<> ReturnAction;
};

} // namespace game::main_line
