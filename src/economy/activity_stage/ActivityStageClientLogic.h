#pragma once

// The player's progress in the event chapters of stages. The server opens a chapter for an activity and closes it
// again; while it is open its binding keeps which stages are passed, their stars, the talks seen and the star boxes
// taken, every mark going only from false to true. Other features read the chapters' rows and hear of each won stage.
// The server decides every battle, sweep and star; the client never spends a ticket itself, mirrors the outcome into
// the binding's marks and shows it. The parts:
//   ActivityStageClientLogic.cpp   the pushes and the loading
//   ActivityStageProgress.cpp      the questions and the marks of a binding
//   ActivityStageBattles.cpp       the pre-battle window, its team condition, the battle and its way back
//   ActivityStageActions.cpp       sweeps, talks and star boxes

#include "base/Event.h"
#include "base/Task.h"
#include "battle/team/api/ITeam.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/ActivityStageData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::money {
class IMoneyLogic;
}
namespace game::reward {
class IRewardLogic;
}
namespace game::team {
class ITeamLogic;
}
namespace game::replay {
class IBattleClientLogic;
}
namespace game::talk {
class IGameTalk;
}

namespace game::activity_stage {

struct activitystagecondition_ITEM;

class ActivityStageClientLogic final : public PlayerLogicPublicSingleton<ActivityStageClientLogic>,
                                       public IActivityStageLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.ActivityStage.ActivityStageClientLogic repeat s_singleton error!";

    // Questions; a chapter without a binding answers false, 0 or the empty GUID.
    bool IsActivityStageOpen(int activityStageID) const;
    bool IsActivityStageOk(int activityStageID, int stageIndex) const override;
    bool GetActivityStageStar(int activityStageID, int stageIndex, int starIndex) const override;
    int GetActivityStageStarCount(int activityStageID, int stageIndex) const override;
    int GotStageStarCount(int activityStageID) const override;
    bool GetActivityStageStartTalk(int activityStageID, int stageIndex) const;
    bool GetActivityStageEndTalk(int activityStageID, int stageIndex) const;
    bool GetActivityStageStarReward(int activityStageID, int index) const override;
    Guid GetActivityGuid(int activityStageID) const;
    Ref<ActivityStageActivity> GetActivityByGuid(int activityStageID) const override;
    Ref<IactivitystageTemplate> GetIactivitystageTemplateByIndex(int activityStageID) const override;

    // Marks; those of a chapter without a binding do nothing.
    void AddActivityBindData(int activityStageID, Guid activityGuid);
    void RemoveActivityBindData(int activityStageID);
    void SetActivityStageOk(int activityStageID, int stageIndex);
    /// A stage's first star makes its three; an index above 2 marks none of them.
    void SetActivityStageStar(int activityStageID, int stageIndex, int starIndex);
    void SetActivityStageStartTalk(int activityStageID, int stageIndex);
    void SetActivityStageEndTalk(int activityStageID, int stageIndex);
    void SetActivityStageStarReward(int activityStageID, int index);
    void OnActivityStagePassEvent(int activityStageID, int stageIndex);

    // The pushes
    void NotifyOpenActivityStage(const Ref<ActivityBindData>& data);
    void NotifyCloseActivityStage(int activityStageID);

    // The actions; the chapter window checks level and order before it calls them.
    Ref<team::ITeam> GetBattleTeam() const override;
    void PrepareBattle(const Ref<ActivityStageActivity>& activity, int stageIndex) override;
    /// A team condition on the team's slots; a missing row, and a kind the client cannot judge, fail.
    bool GetConditionResult(const team::HeroBattleDataExts& battleHeros, int condId) const;
    /// `heroCount` plus the heroes whose attribute named by the condition has its value.
    int GetHeroCount(const team::HeroBattleDataExts& battleHeros, const activitystagecondition_ITEM& item,
                     int heroCount) const;
    /// The battle, its marks, the replay, the result window and the chapter again.
    Task<> RequestStartBattle(Ref<ActivityStageActivity> activity, int stageIndex);
    Task<> FastChallenge(Ref<ActivityStageActivity> activity, int stageIndex) override;
    void ShowTalk(Guid guid, int activityStageID, int stageIndex, int type) override;
    void GotStarReward(int activityStageID, int rewardId, int index, Guid actGuid) override;

    const Ref<ActivityStagePublicDatas>& data() const { return publicData; }

    // Resolved in Load; null while that feature is not in the game.
    Weak<money::IMoneyLogic> moneyLogic;
    Weak<reward::IRewardLogic> rewardLogic;
    Weak<team::ITeamLogic> teamLogic;
    Weak<replay::IBattleClientLogic> battleLogic;
    Weak<talk::IGameTalk> gameTalk;

    Event<int> onActivityStageOpenEvent;
    Event<int> onActivityStageCloseEvent;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    bool HasTicket(int moneyType) const;
    /// The chapter's window and the talk after the stage, once the main scene after a battle has loaded.
    Task<> ReopenChapter(Ref<ActivityStageActivity> activity, int stageIndex);
    ActivityBindData* Binding(int activityStageID) const;

    SavedData<ActivityStagePublicDatas> publicData{this, New<ActivityStagePublicDatas>()};
};

} // namespace game::activity_stage
