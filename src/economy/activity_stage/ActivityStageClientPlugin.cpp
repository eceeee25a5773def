#include "economy/activity_stage/ActivityStageClientPlugin.h"

#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/Values.h"

namespace game::activity_stage {

Task<> ActivityStageClientPlugin::ReadyResources() {
    Values::Init();
    refresh_id = Values::Get().refresh_id;
    WillLoadPublic<activitystage_Table>("activitystage");
    WillLoadLocalized<activitystage_s_Table>("activitystage_s");
    WillLoadPublic<activitystagecondition_Table>("stagecondition");
    WillLoadLocalized<activitystagecondition_s_Table>("stagecondition_s");
    return {};
}

Task<> ActivityStageClientPlugin::Create() {
    RegTemplate<ActivityStageClientLogic>(ActivityStageLogicId);
    return {};
}

} // namespace game::activity_stage
