#pragma once

#include "battle/team/api/BattlePreviewLogic.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"

namespace game::tower {

/// The pre-battle window of a tower level: the tower team, which cannot be switched, against the level's stage, with
/// the hit points that the team and the monsters have left. The automatic climb answers its question after 1 s.
class BabelPreviewLogic final : public team::BattlePreviewLogic {
public:
    BabelPreviewLogic(team::TeamMapType myTeam, int stageID, bool isShowHp, team::HeroProValues monsterProps,
                      team::HeroProValues myPros, Action<> starFight, Action<> returnToBabelMain)
        : BattlePreviewLogic(myTeam, stageID, isShowHp, std::move(monsterProps), true),
          StartFightAction(std::move(starFight)), ReturnAction(std::move(returnToBabelMain)) {
        this->myPros = std::move(myPros);
        aiAction = New<SystemAIAction>(SystemAIEnum::Babel, Action<>{}, 1.0f);
    }

    void Return() override {
        BattlePreviewLogic::Return();
        if (ReturnAction)
            ReturnAction();
    }
    void StartFight() override {
        if (StartFightAction)
            StartFightAction();
    }
    void ChangeMainTeamID(int) override {}

    Action<> StartFightAction;
    Action<> ReturnAction;
};

} // namespace game::tower
