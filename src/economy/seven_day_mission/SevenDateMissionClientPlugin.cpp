#include "economy/seven_day_mission/SevenDateMissionClientPlugin.h"

#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/Tables.h"

namespace game::seven_day_mission {

void SevenDateMissionClientPlugin::DeclareClasses() {}

Task<> SevenDateMissionClientPlugin::ReadyResources() {
    WillLoadPublic<GrowTable>("Grow");
    WillLoadPublic<Grow_CountTable>("Grow_count");
    WillLoadPublic<SevenDaysTable>("sevendays");
    WillLoadPublic<ActicityTaskTable>("acticitytask");
    WillLoadLocalized<Grow_s_Table>("Grow_s", true);
    return {};
}

Task<> SevenDateMissionClientPlugin::Create() {
    Value::Init();
    RegTemplate<SevenDateMissionClientLogic>(SevenDateMissionLogicId);
    return {};
}

} // namespace game::seven_day_mission
