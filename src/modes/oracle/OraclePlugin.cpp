#include "modes/oracle/OraclePlugin.h"

#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/oracle/rules/OracleReward.h"
#include "modes/oracle/rules/StarConditions.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"

namespace game::oracle {

Task<> OraclePublicPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::OracleItem, New<OracleReward>());
    Tables::Load();
    return {};
}

void OracleClientPlugin::DeclareClasses() {}

Task<> OracleClientPlugin::ReadyResources() {
    return OraclePublicPlugin::ReadyResources();
}

Task<> OracleClientPlugin::Create() {
    Values::Init();
    RegisterStarCondition();
    return {};
}

} // namespace game::oracle
