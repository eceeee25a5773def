/*
 * Sets up the dispatch feature in three steps: it registers the window classes, names the tables
 * to load, and registers the logic and the windows. The two text tables load as localized, the
 * other four as public.
 */
#include "social/dispatch/AppointMissionPlugin.h"

#include "social/dispatch/AppointMissionLogic.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/Values.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionItemUI.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/dispatch/ui/AppointOptionUI.h"
#include "social/dispatch/ui/AppointTipUI.h"
#include "social/dispatch/ui/RewardTipsUI.h"

namespace game::dispatch {

void AppointMissionPlugin::DeclareClasses() {
    RegisterClasses<AppointMissionUI, AppointMissionItemUI, AppointOptionUI, CantAppointHeroHeadCard, AppointTipUI,
                    RewardTipsUI>();
}

Task<> AppointMissionPlugin::ReadyResources() {
    Values::Init();
    // QuestTable reads the levels during its own initialization for the server type alone, so on
    // the client its place before questlv does not matter.
    WillLoadPublic<QuestTable>("quest");
    WillLoadLocalized<QuestsTable>("quest_s");
    WillLoadPublic<RequestTable>("request");
    WillLoadLocalized<RequestsTable>("request_s");
    WillLoadPublic<QuestlvTable>("questlv");
    WillLoadPublic<timefactorTable>("timefactor");
    return {};
}

Task<> AppointMissionPlugin::Create() {
    RegTemplate<AppointMissionLogic>(AppointMissionLogicId);
    // Three windows get a name and a resource path here. The remaining classes registered above
    // have none.
    RegUI(UIConfig(AppointMissionName, "UI/AppointMission/AppointMissionUI").MakeFullScreen());
    RegUI(UIConfig(AppointTipUIName, "UI/AppointMission/AppointTipUI"));
    RegUI(UIConfig(RewardTipsName, "UI/AppointMission/RewardTips"));
    return {};
}

} // namespace game::dispatch
