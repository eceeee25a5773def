/*
 * Sets up the mission client: registers its widget classes, its player logic and its full-screen
 * window, and passes changes of condition types on to MissionsRedMgr. ReadyResources has to finish
 * before Create, because Create uses the manager that ReadyResources makes.
 */
#include "economy/mission/MissionClientPlugin.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionsRedMgr.h"
#include "economy/mission/Tables.h"
#include "economy/mission/ui/MissionAchieveMentCountRewardItem.h"
#include "economy/mission/ui/MissionAchieveMentDetail.h"
#include "economy/mission/ui/MissionDailyActiveRewardBox.h"
#include "economy/mission/ui/MissionDailyDetail.h"
#include "economy/mission/ui/MissionTypeSlideItem.h"
#include "economy/mission/ui/MissionUI.h"
#include "economy/mission/ui/MissionUIItem.h"
#include "social/statistics/api/StatisticsEventMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::mission {
namespace {

// An event that comes while there is no MissionsRedMgr is dropped.
void Singleton_ChangeEventType(statistics::eConditionType type) {
    if (const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton())
        red->ChangeEventType(type);
}

} // namespace

void MissionClientPlugin::DeclareClasses() {
    RegisterClasses<MissionDetail, MissionUI, MissionDailyDetail, MissionLimitTimeDetail, MissionAchieveMentDetail,
                    MissionUIItem, MissionDailyActiveRewardBox, MissionAchieveMentCountRewardItem,
                    MissionTypeSlideItem>();
}

Task<> MissionClientPlugin::ReadyResources() {
    co_await MissionPublicPlugin::ReadyResources();
    // The object isn't kept here; later code reaches it through MissionsRedMgr::singleton().
    New<MissionsRedMgr>();
}

Task<> MissionClientPlugin::Create() {
    co_await MissionPublicPlugin::Create();
    RegTemplate<MissionLogic>(MissionLogicId);
    RegUI(UIConfig(MissionUI::UIName, MissionUI::Path).MakeFullScreen());
    if (const Ref<statistics::StatisticsEventMgr> events = statistics::StatisticsEventMgr::singleton())
        events->ChangeEventType.Add(this, [](statistics::eConditionType type) { Singleton_ChangeEventType(type); });
    // Hands each achievement row to the manager at start-up, which relies on the manager being
    // there already.
    if (const auto table = Achievement_Table::singleton())
        for (const Ref<Achievement_ITEM>& row : table->items())
            MissionsRedMgr::singleton()->InitItem(row);
}

} // namespace game::mission
