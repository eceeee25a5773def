#pragma once

// The boss's pre-battle window for a room on hook: the nine slots of the room's team, the others' slots locked; a
// row swap asks the server first, and the editor offers all the player's heroes but those busy in other rooms.

#include "base/Callback.h"
#include "base/Guid.h"
#include "battle/team/api/BattlePreviewLogic.h"

namespace game::dungeon {

class BossPreviewLogic final : public team::BattlePreviewLogic {
public:
    BossPreviewLogic(Guid roomGuid, team::HeroBattleDataExts attcker, int stageID, bool isShowHp,
                     team::HeroProValues monsterProps, bool CanEditTeam, bool isFirstChallenge)
        : BattlePreviewLogic(std::move(attcker), stageID, isShowHp, std::move(monsterProps), CanEditTeam),
          roomGuid(roomGuid), isFirstChallenge(isFirstChallenge) {}

    void Return() override;
    void EditTeam() override;
    Task<bool> CanExchangeTeamRow(int row1, int row2) override;
    void StartFight() override;
    void ChangeMainTeamID(int) override {}

    Action<bool> StarFightAction;
    Action<const Ref<team::ITeam>&> OnEditTeamOver;
    Action<double> OnBattleValueUpdateCB;
    Action<int, int> OnExchangeTeamRow;
    List<int> lockPosList;
    List<Ref<hero::IHero>> canEditHeros;
    List<int> chuzhenglist;
    Ref<Node> playserMsgRoot;
    Action<const Ref<team::ITeamEditView>&> openTeamEditViewEvent;
    Action<> onReturnEvent;
    Guid roomGuid;
    Ref<team::ITeamEditView> teamUI;
    bool isFirstChallenge = false;

private:
    Task<> EditTeamAsync();
};

} // namespace game::dungeon
