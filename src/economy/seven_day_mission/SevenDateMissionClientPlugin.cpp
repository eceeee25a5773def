/*
 * Connects the feature to the framework: it registers the UI classes, requests the tables and
 * registers the player logic under SevenDateMissionLogicId.
 */
#include "economy/seven_day_mission/SevenDateMissionClientPlugin.h"

#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/ui/ActivityMissionUI.h"
#include "economy/seven_day_mission/ui/SevenDateLoginUI.h"
#include "economy/seven_day_mission/ui/SevenDateMissionUI.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"

namespace game::seven_day_mission {

void SevenDateMissionClientPlugin::DeclareClasses() {
    RegisterClasses<SevenDateMissionUI, SevenDateItem, SevenDateMissionItem, SevenDateRewardItem, SevenDateLoginUI,
                    SevenDateLoginItem, ActivityMissionUI, ActivityMissionHead, screen::ActivityMissionItem>();
}

Task<> SevenDateMissionClientPlugin::ReadyResources() {
    // The claim, state and badge code looks rows up in these tables, for example milestones in
    // Grow_CountTable and mission tracks in ActicityTaskTable, so a table newly used there has to
    // be requested here as well.
    WillLoadPublic<GrowTable>("Grow");
    WillLoadPublic<Grow_CountTable>("Grow_count");
    WillLoadPublic<SevenDaysTable>("sevendays");
    WillLoadPublic<ActicityTaskTable>("acticitytask");
    Value::Init();
    WillLoadLocalized<Grow_s_Table>("Grow_s", true);
    return {};
}

Task<> SevenDateMissionClientPlugin::Create() {
    RegTemplate<SevenDateMissionClientLogic>(SevenDateMissionLogicId);
    return {};
}

} // namespace game::seven_day_mission
