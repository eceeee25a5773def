#pragma once

// The pre-battle window of a wheel war battle: the opponent of the chosen difficulty against the wheel war team, which
// is edited from the run's pool only, with the bonuses that the line-up would earn.

#include "battle/team/api/BattlePreviewLogic.h"

namespace game::wheel_war {

class WheelWarPreviewLogic final : public team::BattlePreviewLogic {
public:
    /// Takes the special heroes as they stand now; the tips of a tapped hero read them anew.
    WheelWarPreviewLogic(team::TeamMapType attackTeam, team::HeroBattleDataExts enemyHeros, bool isShowHp,
                         team::HeroProValues myProps, bool CanEditTeam);

    void Return() override { BattlePreviewLogic::Return(); }
    void EditTeam() override { EditWheelWarTeam(); }
    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    void ChangeMainTeamID(int id) override {}

    Action<> starFightAction;
    int difficultyId = 0;

private:
    Task<> EditWheelWarTeam();
    void ShowBonusTip(int pos, const Ref<hero::IHero>& hero, const Ref<team::ITeamEditView>& view);
};

} // namespace game::wheel_war
