#include "modes/power_ranking/BattleValueRankingClientPlugin.h"

#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/Values.h"
#include "modes/power_ranking/api/Windows.h"

namespace game::power_ranking {

void BattleValueRankingClientPlugin::DeclareClasses() {
    RegisterClasses<BattleValueRankingUIData>();
}

Task<> BattleValueRankingClientPlugin::ReadyResources() {
    WillLoadPublic<shiverranking_Table>("shiverranking");
    Values::Init();
    return {};
}

Task<> BattleValueRankingClientPlugin::Create() {
    RegTemplate<BattleValueRankingClientLogic>(BattleValueRankingLogicId);
    return {};
}

} // namespace game::power_ranking
