#pragma once

// The player's progress in the event chapters of stages. The server opens a chapter for an activity and closes it
// again; while it is open its binding keeps which stages are passed, their stars, the talks seen and the star boxes
// taken, every mark going only from false to true. Other features read the chapters' rows and hear of each won stage.
// The parts:
//   ActivityStageClientLogic.cpp   the pushes and the loading
//   ActivityStageProgress.cpp      the questions and the marks of a binding

#include "base/Event.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/ActivityStageData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::activity_stage {

class ActivityStageClientLogic final : public PlayerLogicPublicSingleton<ActivityStageClientLogic>,
                                       public IActivityStagePublicLogic {
public:
    // Questions; a chapter without a binding answers false, 0 or the empty GUID.
    bool IsActivityStageOpen(int activityStageID) const;
    bool IsActivityStageOk(int activityStageID, int stageIndex) const;
    bool GetActivityStageStar(int activityStageID, int stageIndex, int starIndex) const;
    int GetActivityStageStarCount(int activityStageID, int stageIndex) const;
    /// Over all stages of the chapter.
    int GotStageStarCount(int activityStageID) const;
    bool GetActivityStageStartTalk(int activityStageID, int stageIndex) const;
    bool GetActivityStageEndTalk(int activityStageID, int stageIndex) const;
    bool GetActivityStageStarReward(int activityStageID, int index) const;
    Guid GetActivityGuid(int activityStageID) const;
    /// The activity that holds the chapter open, by the binding's GUID; null without one of the stages' kind.
    Ref<ActivityStageActivity> GetActivityByGuid(int activityStageID) const;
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

    const Ref<ActivityStagePublicDatas>& data() const { return publicData; }

    Event<int> onActivityStageOpenEvent;
    Event<int> onActivityStageCloseEvent;
    /// After a sweep, for the chapter's ticket count.
    Event<> RefreshChallengeTimesEvent;

private:
    void BindPushes(PushTable& pushes) override;
    ActivityBindData* Binding(int activityStageID) const;

    SavedData<ActivityStagePublicDatas> publicData{this, New<ActivityStagePublicDatas>()};
};

} // namespace game::activity_stage
