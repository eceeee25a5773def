/*
 * Keeps the saved chapter bindings in step with the server: the two pushes bound here add or
 * remove a binding, then raise an event with the chapter's id.
 */
#include "economy/activity_stage/ActivityStageClientLogic.h"

#include "records/activity_stage/Remote.h"

namespace game::activity_stage {

void ActivityStageClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ActivityStageClientLogic::NotifyOpenActivityStage>(IActivityStageClient::NotifyOpenActivityStage);
    pushes.On<&ActivityStageClientLogic::NotifyCloseActivityStage>(IActivityStageClient::NotifyCloseActivityStage);
}

void ActivityStageClientLogic::NotifyOpenActivityStage(const Ref<ActivityBindData>& data) {
    if (!data)
        return;
    // A chapter bound already keeps its binding, and its progress; only the chapter and the activity are taken.
    if (!IsActivityStageOpen(data->activityStageID))
        AddActivityBindData(data->activityStageID, data->refActivityGuid);
    // Raised for a chapter that was bound before as well, so listeners can hear the same id twice.
    onActivityStageOpenEvent.Raise(data->activityStageID);
}

void ActivityStageClientLogic::NotifyCloseActivityStage(int activityStageID) {
    if (!IsActivityStageOpen(activityStageID))
        return;
    // Removed first, so a listener that asks IsActivityStageOpen already gets false.
    RemoveActivityBindData(activityStageID);
    onActivityStageCloseEvent.Raise(activityStageID);
}

} // namespace game::activity_stage
