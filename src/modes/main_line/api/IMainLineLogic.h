#pragma once

// The main line: the one chain of idle stages on which the player sits, and its boss fights. Other features ask it
// about progress through the public logic, and get null in a client built without it:
//
//     if (const auto mainLine = FindPlayerLogic<main_line::IMainLinePublicLogic>())
//         passed = mainLine->isMainLineStageOver(onhookID);

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "modes/main_line/api/Tables.h"
#include "records/reward/RewardSet.h"

namespace game::dispatch {
class IAppointMissionClientLogic;
}

namespace game::main_line {

constexpr Guid MainLineLogicId{"21E47CB3-BFB0-46FA-B09E-C498620FB6D3"};

/// Where a stage lies in the chapters. Not sent on the wire.
class OnhhokLevelData : public Object {
public:
    int onHookID = 0;
    int section = 0; // the chapter
    int level = 0;   // the stage within the chapter
};

/// What rule code may ask of the main line.
class IMainLinePublicLogic {
public:
    virtual ~IMainLinePublicLogic() = default;

    /// The id of the idle stage on which the player sits.
    virtual int OnHookStageID() const = 0;
    /// True when the stage lies before the current one in the chain; the current stage itself is not over.
    virtual bool isMainLineStageOver(int MainLineOnhookID) const = 0;

    /// Raised with the id of each stage that is now passed.
    Event<int> OnOverOnhookLevel;
};

/// What the main line's own windows ask of it; they reach it as GetPlayerLogic<IMainLineLogic>().
class IMainLineLogic : public IMainLinePublicLogic {
public:
    /// Opens the editor of the main line's team.
    virtual void EditMainLineTeam() = 0;
    /// The next stage of the current one, or -1 without a current row.
    virtual int GetNextUnLockOnhookStage() const = 0;
    /// The next stage of that one, or -1.
    virtual int GetNextUnLockOnhookStage(int onhookID) const = 0;
    /// Challenges the current stage's boss.
    virtual void StartMainLineFight() = 0;
    /// Null without such a row; -1 describes the current stage and keeps -1 as its id.
    virtual Ref<OnhhokLevelData> GetOnhookLevelData(int onhookID) const = 0;
    virtual void HideMainlineUI() = 0;
    virtual void HideMainlineUI_GreenBG() = 0;

    /// The boss challenge: the checks, the start dialogue and the pre-battle window.
    virtual void StartFight() = 0;
    /// Tells the screen which heroes fight the idle fight.
    virtual void UpdateOnHookTeam(bool isForce) = 0;
    /// Collects the gold and experience earned while idle.
    virtual void StartGetGoldAndExp() = 0;
    virtual void ShowMainlineUIEvent() = 0;
    virtual void FightVictroyEnterMainline() = 0;

    virtual int currentStageID() const = 0;
    virtual const Ref<RewardSet>& awardSet() const = 0;
    virtual const Ref<onhook_ITEM>& onhook() const = 0;
    virtual int leftSecond() const = 0;
    virtual int leftSecondUpdateTime() const = 0;
    virtual bool isCurrentLevelVictory() const = 0;
    virtual bool IsHaveChangeSceneTalk() const = 0;
    /// The dispatch missions, whose finished ones the main-line screen marks; null until the start found them.
    virtual Ref<dispatch::IAppointMissionClientLogic> appointMissionClientLogic() const = 0;

    Event<> OnShowMainlineUIEvent;
    /// True when the screen hides over a plain green background.
    Event<bool> OnHideMainLineUIEvent;
    Event<> OnUpdateFinalFetchExpSecond;
    Event<int> OnEnterNewOnHook;
    Event<int> ExchangeFightTxt;
    Event<> OnhookNextLevel;
    Event<const List<int>&> UpdateOnhookTeam;
    Event<const List<int>&> ForceUpdateOnhook;
    /// Runs when the boss-victory dialogue ends.
    Event<> OnChallengeVictroyTalkOver;

    // Written by the main-line screen.
    int RewardLeftIcon = 0;
    bool IsFastBubbleOver = false;
    int FinalFetchExpSecond = 0;
    Ref<onhook_ITEM> pro_HookStage;
    int MainlineSceneExitSecond = 0;
};

} // namespace game::main_line
