#include "modes/risk_mission/RiskMissionClientPlugin.h"

#include "modes/risk_mission/RiskMissionClientLogic.h"
#include "modes/risk_mission/Tables.h"
#include "modes/risk_mission/ui/RiskMissionItem.h"
#include "modes/risk_mission/ui/RiskMissionUI.h"

namespace game::risk_mission {

Task<> RiskMissionPublicPlugin::ReadyResources() {
    // "Grow" is the seven-day missions' file too, which makes the table manager warn of the second registration.
    WillLoadPublic<RiskMission_table>("Grow");
    co_return;
}

void RiskMissionClientPlugin::DeclareClasses() {
    RegisterClasses<RiskMissionUI, RiskMissionItem>();
}

Task<> RiskMissionClientPlugin::ReadyResources() {
    co_await RiskMissionPublicClientPlugin::ReadyResources();
    WillLoadLocalized<RiskMission_s_table>("Grow_s");
}

Task<> RiskMissionClientPlugin::Create() {
    co_await RiskMissionPublicClientPlugin::Create();
    RegTemplate<RiskMissionClientLogic>(RiskMissionPublicLogic::logicGuid);
}

} // namespace game::risk_mission
