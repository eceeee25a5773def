#pragma once

// The pre-battle window of a held seat: the player's rift team, or a helper's heroes, against the holder's heroes.
// Making it closes the room; backing out of it opens the room again as it was.

#include "battle/team/api/BattlePreviewLogic.h"

namespace game::rift {

class ShiKongLieXiPreviewLogic final : public team::BattlePreviewLogic {
public:
    /// The player's team of that kind against the holder's heroes.
    ShiKongLieXiPreviewLogic(team::TeamMapType attackTeam, team::HeroBattleDataExts enemyHeros, bool isShowHp,
                             team::HeroProValues myProps, bool CanEditTeam);
    /// A helper's heroes against the holder's.
    ShiKongLieXiPreviewLogic(team::HeroBattleDataExts attcker, team::HeroBattleDataExts defenster, bool isShowHp,
                             bool CanEditTeam);

    void Return() override;
    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    void ChangeMainTeamID(int id) override {}

    Action<> starFightAction;

private:
    static void CloseRoom();
};

} // namespace game::rift
