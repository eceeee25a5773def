#include "modes/arena/ArenaClientPlugin.h"

#include "modes/arena/ArenaLogic.h"
#include "modes/arena/Tables.h"
#include "modes/arena/Values.h"
#include "records/arena/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::arena {

void ArenaClientPlugin::DeclareClasses() {}

Task<> ArenaClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<ArenarobotTable>("Arenarobot");
    WillLoadPublic<RankingTable>("ranking");
    return {};
}

Task<> ArenaClientPlugin::Create() {
    RegTemplate<ArenaLogic>(ArenaLogicId);
    // The server counts the place.
    statistics::RegisterKind<ArenaRankingActionData>(statistics::eConditionType::ArenaRank);
    return {};
}

} // namespace game::arena
