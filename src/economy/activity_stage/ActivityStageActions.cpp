// Sweeps of passed stages, the talks before and after a stage, and the chapter's star boxes.

#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/activity_stage/ui/ActivityStageRewardUI.h"
#include "records/activity_stage/Remote.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::activity_stage {
namespace {

constexpr int EventOverTip = 4602;
constexpr int NotPassedTip = 4600;
// The type that picks the talk before a stage; ShowTalk takes any other value as the talk after
// it.
constexpr int TalkBefore = 1;

} // namespace

// Sweeps a stage without a battle. The request goes out only after the local checks hold: the
// activity is running, a ticket is there and the stage is already passed. The activity is taken by
// value, so the coroutine keeps its own reference across the wait for the server.
Task<> ActivityStageClientLogic::FastChallenge(Ref<ActivityStageActivity> activity, int stageIndex) {
    if (!activity) {
        LogError("ActivityStageLogic Start battle call back: activity is null");
        co_return;
    }
    if (!activity->IsState(activity::ActivityState::Processing)) {
        ShowTip(EventOverTip);
        co_return;
    }
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(activity->activityStageID);
    // HasTicket shows the shortage tip itself, so there is nothing to report here.
    if (!row || !HasTicket(row->moneyType))
        co_return;
    if (!IsActivityStageOk(activity->activityStageID, stageIndex)) {
        ShowTip(NotPassedTip);
        co_return;
    }
    const Ref<ActivityStageSweepData> result =
        co_await SendAsync(IActivityStageServer::FastChallenge, activity->guid, stageIndex);
    if (!result) {
        LogError("RequestStartBattle, result is null.activityGuid:{activityGuid},activityIndex:{activityIndex},"
                 "stageIndex:{stageIndex}");
        co_return;
    }
    if (const Ref<ActivityStageRewardUI> window =
            As<ActivityStageRewardUI>(UIMgr::singleton()->Open(ActivityStageRewardUIName))) {
        window->OpenFastChallengeReward(result);
        RefreshChallengeTimesEvent.Raise();
    }
}

// Plays the talk before or after a stage unless it is marked as seen. The chapter row gives the
// stage id, and the stage row gives the talk: type 1 reads startTalkID, type 2 reads
// victoryTalkID.
void ActivityStageClientLogic::ShowTalk(Guid guid, int activityStageID, int stageIndex, int type) {
    const Ref<talk::IGameTalk> talks = gameTalk.Lock();
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(activityStageID);
    // The index is checked here because stageUnits is indexed with it below.
    if (!talks || !row || !row->stageUnits.HasIndex(stageIndex))
        return;
    const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(row->stageUnits[stageIndex]->stageId);
    if (!stage)
        return;
    const bool before = type == TalkBefore;
    const int talkId = before ? stage->startTalkID : stage->victoryTalkID;
    const bool seen = before ? GetActivityStageStartTalk(activityStageID, stageIndex)
                             : GetActivityStageEndTalk(activityStageID, stageIndex);
    // An id below 1 means the stage has no such talk.
    if (talkId < 1 || seen)
        return;
    // A talk that cannot be played never ends: it is neither reported nor marked, and offered again next time.
    talks->ShowGameTalk(talkId, Bind(this, [this, guid, activityStageID, stageIndex, type, before] {
                            // All is captured by value, as the talk may end after ShowTalk has
                            // returned. The server gets the type as it came, while the flag picks
                            // which local mark to set.
                            SendR(IActivityStageServer::SetTalkOk, guid, stageIndex, type);
                            if (before)
                                SetActivityStageStartTalk(activityStageID, stageIndex);
                            else
                                SetActivityStageEndTalk(activityStageID, stageIndex);
                        }));
}

// The local mark keeps a box from being requested twice: the first call for index 1 sends and
// marks, the next one returns at once. The unnamed argument plays no part.
void ActivityStageClientLogic::GotStarReward(int activityStageID, int, int index, Guid actGuid) {
    if (GetActivityStageStarReward(activityStageID, index))
        return;
    SendR(IActivityStageServer::GotStarReward, actGuid, index);
    SetActivityStageStarReward(activityStageID, index);
}

} // namespace game::activity_stage
