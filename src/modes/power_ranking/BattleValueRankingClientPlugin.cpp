/*
 * Brings the ranking into the client: it registers the widget and window data classes, requests
 * the table of reward bands, reads the tuning values, and registers the logic and the window. The
 * ranking and its reward table share this one window; BattleValueRankingUIData::IsRewardUI decides
 * which of them it shows.
 */
#include "modes/power_ranking/BattleValueRankingClientPlugin.h"

#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/Values.h"
#include "modes/power_ranking/api/Windows.h"
#include "modes/power_ranking/ui/BattleValueRankingUI.h"

namespace game::power_ranking {

void BattleValueRankingClientPlugin::DeclareClasses() {
    RegisterClasses<BattleValueRankingUIData, BattleValueRankingActivityUI, BattleValueRankingUI>();
    RegisterClasses<BattleValueRankingItemUI, RankingPlayerHeadImgUI, BattleValueRankingRewardShowUI>();
    RegisterClasses<BattleValueRankingRewardUI>();
}

Task<> BattleValueRankingClientPlugin::ReadyResources() {
    WillLoadPublic<shiverranking_Table>("shiverranking");
    Values::Init();
    return {};
}

Task<> BattleValueRankingClientPlugin::Create() {
    RegTemplate<BattleValueRankingClientLogic>(BattleValueRankingPublicLogic::logicGuid);
    RegUI<Window, BattleValueRankingUIData>(
        UIConfig(BattleValueRankingUIName, "UI/BattleValueRanking/BattleValueRankingUI"));
    return {};
}

} // namespace game::power_ranking
