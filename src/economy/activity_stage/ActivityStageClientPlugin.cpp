/*
 * Registers what the chapters need on the client: the classes of their widgets, their four tables,
 * their two windows and the logic itself, under ActivityStageLogicId.
 */
#include "economy/activity_stage/ActivityStageClientPlugin.h"

#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/Values.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/activity_stage/ui/ActivityStageItemUI.h"
#include "economy/activity_stage/ui/ActivityStageRewardUI.h"
#include "economy/activity_stage/ui/ActivityStageUI.h"
#include "economy/activity_stage/ui/ShowStar.h"
#include "economy/activity_stage/ui/StarWidgets.h"
#include "ui/windows/Window.h"

namespace game::activity_stage {

void ActivityStageClientPlugin::DeclareClasses() {
    RegisterClasses<ActivityStageUI, ActivityStageRewardUI, ActivityStageItemUI, Star, StarMsg, ShowStar, RewardBox,
                    ActivityStageUIData>();
}

Task<> ActivityStageClientPlugin::ReadyResources() {
    Values::Init();
    // Copied out of Values right after Init; the field holds 0 until this runs.
    refresh_id = Values::Get().refresh_id;
    WillLoadPublic<activitystage_Table>("activitystage", false, TableMgr::ReplaceLanguage);
    WillLoadLocalized<activitystage_s_Table>("activitystage_s", false, TableMgr::ReplaceLanguage);
    // The quoted table name is shorter than the type's: activitystagecondition_Table is filled
    // from "stagecondition".
    WillLoadPublic<activitystagecondition_Table>("stagecondition", false, TableMgr::ReplaceLanguage);
    WillLoadLocalized<activitystagecondition_s_Table>("stagecondition_s", false, TableMgr::ReplaceLanguage);
    // Registered with ActivityStageUIData, which carries the chapter's id; the reward window below
    // names no data type.
    RegUI<Window, ActivityStageUIData>(UIConfig(ActivityStageUIName, "UI/ActivityStage/ActivityStageUI"));
    RegUI(UIConfig(ActivityStageRewardUIName, "UI/ActivityStage/ActivityStageRewardUI"));
    return {};
}

Task<> ActivityStageClientPlugin::Create() {
    RegTemplate<ActivityStageClientLogic>(ActivityStageLogicId);
    return {};
}

} // namespace game::activity_stage
