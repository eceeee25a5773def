#include "economy/mission/MissionClientPlugin.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionsRedMgr.h"
#include "economy/mission/Tables.h"
#include "social/statistics/api/StatisticsEventMgr.h"

namespace game::mission {
namespace {

void Singleton_ChangeEventType(statistics::eConditionType type) {
    if (const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton())
        red->ChangeEventType(type);
}

} // namespace

void MissionClientPlugin::DeclareClasses() {}

Task<> MissionClientPlugin::ReadyResources() {
    co_await MissionPublicPlugin::ReadyResources();
    New<MissionsRedMgr>();
}

Task<> MissionClientPlugin::Create() {
    co_await MissionPublicPlugin::Create();
    RegTemplate<MissionLogic>(MissionLogicId);
    if (const Ref<statistics::StatisticsEventMgr> events = statistics::StatisticsEventMgr::singleton())
        events->ChangeEventType.Add(this, [](statistics::eConditionType type) { Singleton_ChangeEventType(type); });
    if (const auto table = Achievement_Table::singleton())
        for (const Ref<Achievement_ITEM>& row : table->items())
            MissionsRedMgr::singleton()->InitItem(row);
}

} // namespace game::mission
