#include "standin/activity_stage/ActivityStageAnswers.h"

#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/Remote.h"
#include "standin/activity/ActivityAnswers.h"

namespace game::standin {

using namespace activity_stage;

namespace {

constexpr Guid ActivityStageLogicId{"C1EB34D6-7C41-4CC4-B49E-AC3FFD4F02E3"};

} // namespace

ActivityStageAnswers::ActivityStageAnswers(GameServer& server)
    : Answers(server), db(Save<ActivityStagePublicDatas>(ActivityStageLogicId)) {}

void ActivityStageAnswers::PushOnSelection() {
    for (const Ref<activity::BaseActivity>& entry : server.Get<ActivityAnswers>()->activities) {
        const auto stages = As<ActivityStageActivity>(entry);
        if (!stages || stages->activityStageID <= 0)
            continue;
        Ref<ActivityBindData>& binding = db->activityBindDic.GetOrAdd(stages->activityStageID);
        if (!binding) {
            binding = New<ActivityBindData>();
            binding->activityStageID = stages->activityStageID;
            binding->refActivityGuid = stages->guid;
        }
        gate.Push(IActivityStageClient::NotifyOpenActivityStage, binding);
    }
}

} // namespace game::standin
