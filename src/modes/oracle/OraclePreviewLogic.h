#pragma once

// The pre-battle window of a board fight: against a monster tile its start resolves the tile, against a challenging or
// mystical person it starts that person's fight. The team cannot be edited there.

#include "battle/team/api/BattlePreviewLogic.h"

namespace game::oracle {

class OraclePreviewLogic final : public team::BattlePreviewLogic {
public:
    using BattlePreviewLogic::BattlePreviewLogic;

    void StartFight() override;
    void ChangeMainTeamID(int) override {}

    int challengeGridPos = 0;
    bool isMystical = false;

private:
    Task<> Fight();
};

} // namespace game::oracle
