/*
 * Plugs the arena into the client: its widget classes, tables, logic, windows and the condition
 * kind that counts arena rank. The two window names registered here are the ones the arena logic
 * opens after a battle, so both sides must use the same constants. Values and the ranking table,
 * prepared here, are read by that logic as well.
 */
#include "modes/arena/ArenaClientPlugin.h"

#include "modes/arena/ArenaLogic.h"
#include "modes/arena/Tables.h"
#include "modes/arena/Values.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/ArenaMainUI.h"
#include "modes/arena/ui/players/ArenaChallengePlayerItem.h"
#include "modes/arena/ui/players/ArenaTeamWidgets.h"
#include "modes/arena/ui/players/PlayerMsgUI.h"
#include "modes/arena/ui/ranking/ArenaRegularChildRootUI.h"
#include "modes/arena/ui/ranking/RankingListUI.h"
#include "modes/arena/ui/records/BattleRecordUI.h"
#include "records/arena/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::arena {

void ArenaClientPlugin::DeclareClasses() {
    RegisterClasses<ArenaMainUI, ArenaChallengePlayerItem, PlayerMsgUI, ArenaTeamRootUI, ArenaPlayerHeadImgUI>();
    RegisterClasses<ArenaMyPlayerItem, ChallengePlayersRootUI, RankingListUI, ArenaRankingItemUI,
                    ArenaRankingItemData>();
    RegisterClasses<ArenaRegularChildRootUI, ArenaRegularRewardItemUI, PodiumUI, ArenaMoBaiPlayerUI, MoBaiRewardUI>();
    RegisterClasses<ArenaLawUI, BattleRecordUI, BattleRecoordItemUI, ArenaFightVictoryUI>();
}

// Nothing is awaited, so the override hands back an empty task instead of being a coroutine.
Task<> ArenaClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<ArenarobotTable>("Arenarobot");
    // ArenaLogic::DianZan finds the reward for a like in this table by the player's own place.
    WillLoadPublic<RankingTable>("ranking");
    return {};
}

Task<> ArenaClientPlugin::Create() {
    RegTemplate<ArenaLogic>(ArenaLogicId);
    RegUI(UIConfig(ArenaMainName, "UI/Arena/ArenaMainUI").MakeFullScreen());
    RegUI(UIConfig(ArenaFightVictoryName, "UI/Arena/ArenaFightVictoryUI"));
    // The server counts the place.
    statistics::RegisterKind<ArenaRankingActionData>(statistics::eConditionType::ArenaRank);
    return {};
}

} // namespace game::arena
