#pragma once

// How a game mode shows a fight. It derives a logic of its own, sets what it needs and opens the pre-battle window:
//
//     class StagePreview final : public team::BattlePreviewLogic {
//     public:
//         StagePreview(int stage) : BattlePreviewLogic(team::TeamMapType::MainLine, stage, false, {}, true) {}
//         void StartFight() override { SendFightRequest(); }
//         void ChangeMainTeamID(int) override {}
//     };
//     if (const auto teams = FindPlayerLogic<team::ITeamLogic>())
//         view = teams->OpenBattlePreview(New<StagePreview>(stage));
//
// The window saves the team and calls StartFight; it never starts a battle itself.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Task.h"
#include "battle/team/api/ITeam.h"
#include "framework/log/MyLog.h"

#include <functional>
#include <string>

namespace game {
class SystemAIAction;
}

namespace game::battle {
class BattleMonsterProChangeData;
}

namespace game::team {

using ProValues = Dict<battle::ProType, double>;
using HeroProValues = Dict<Guid, ProValues>;

enum class BattlePreviewType { PVP = 1, PVE = 2, Special_PVE = 3, Special_PVP = 4 };

class CanFightConditionData : public Object {
public:
    bool CanFight = false;
    /// Under the fight button while fighting is not allowed.
    std::string canNotFightTip;
    /// The tip shown when the player presses fight anyway.
    int canNotFightMsgID = 0;
};

class IBattlePreviewView {
public:
    virtual ~IBattlePreviewView() = default;

    virtual void HideReturnBtn() = 0;
    /// Asks the condition again and shows the answer.
    virtual void UpdateFightCpontidion() = 0;
    virtual void ShowFightEdditonTxt(const std::string& text) = 0;
};

/// A monster's head in the pre-battle window.
class IBattleViewMonsterHead {
public:
    virtual ~IBattleViewMonsterHead() = default;
};

class BattlePreviewLogic : public Object {
public:
    /// The player fights with battle data that the mode gives, against a stage.
    BattlePreviewLogic(HeroBattleDataExts attcker, int stageID, bool isShowHp, HeroProValues monsterProps,
                       bool CanEditTeam)
        : isCanEditTeam(CanEditTeam), battleType(BattlePreviewType::Special_PVE), IsShowHp(isShowHp),
          attackerTeamData(std::move(attcker)), monsterProps(std::move(monsterProps)), stageID(stageID) {
        if (attackerTeamData.IsEmpty())
            MyLog::LogError("attcker is null");
    }
    /// The player fights with battle data that the mode gives, against enemy heroes.
    BattlePreviewLogic(HeroBattleDataExts attcker, HeroBattleDataExts defenster, bool isShowHp, bool CanEditTeam)
        : isCanEditTeam(CanEditTeam), battleType(BattlePreviewType::Special_PVP), IsShowHp(isShowHp),
          attackerTeamData(std::move(attcker)), defenserTeam(std::move(defenster)) {
        if (attackerTeamData.IsEmpty())
            MyLog::LogError("attcker is null");
    }
    /// The mode's stored team against a stage.
    BattlePreviewLogic(TeamMapType myTeam, int stageID, bool isShowHp, HeroProValues monsterProps, bool CanEditTeam)
        : isCanEditTeam(CanEditTeam), battleType(BattlePreviewType::PVE), IsShowHp(isShowHp), attackerTeam(myTeam),
          monsterProps(std::move(monsterProps)), stageID(stageID) {}
    /// The mode's stored team against enemy heroes.
    BattlePreviewLogic(TeamMapType attackTeam, HeroBattleDataExts enemyHeros, bool isShowHp, HeroProValues myProps,
                       bool CanEditTeam)
        : isCanEditTeam(CanEditTeam), battleType(BattlePreviewType::PVP), IsShowHp(isShowHp), attackerTeam(attackTeam),
          defenserTeam(std::move(enemyHeros)), myPros(std::move(myProps)) {
        if (defenserTeam.IsEmpty())
            MyLog::LogError("the defenseTeam is null");
    }

    bool CanEditTeam() const { return isCanEditTeam; }
    BattlePreviewType BattleType() const { return battleType; }

    void SetMonsterSkillChangeData(Ref<battle::BattleMonsterProChangeData> data) {
        MonsterProChangeData = std::move(data);
    }

    /// The window calls it after it has closed. A mode calls the base first.
    virtual void Return() {}
    /// Opens the editor on the mode's stored team; a mode without one opens a temporary team.
    virtual void EditTeam();
    /// Awaited before a normal row exchange and after a special one.
    virtual Task<bool> CanExchangeTeamRow(int row1, int row2) { co_return true; }
    /// Sends the mode's battle request. The window has saved the team.
    virtual void StartFight() = 0;
    virtual void ChangeMainTeamID(int id) = 0;

    /// The stage's value to show instead of the monsters' sum; 0 for none.
    double showBattleValue = 0;
    /// Template ids that the window marks.
    List<int> SpecialHeros;
    bool isCanEditTeam = false;
    /// Null: fighting is always allowed.
    std::function<Ref<CanFightConditionData>()> ConditionFunc;
    BattlePreviewType battleType = BattlePreviewType::PVE;
    bool IsShowHp = false;
    TeamMapType attackerTeam = TeamMapType::None;
    /// Nine by slot, for the special kinds.
    HeroBattleDataExts attackerTeamData;
    /// Nine by slot, for the kinds against heroes.
    HeroBattleDataExts defenserTeam;
    /// By monster GUID.
    HeroProValues monsterProps;
    /// By hero GUID: the mode's current values (HP and the like).
    HeroProValues myPros;
    int stageID = 0;
    Ref<battle::BattleMonsterProChangeData> MonsterProChangeData;
    Ref<SystemAIAction> aiAction;
};

} // namespace game::team

// The logic that EditTeam reaches.
#include "battle/team/api/ITeamLogic.h"
