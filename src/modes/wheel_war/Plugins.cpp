/*
 * Makes the wheel war known to the client: its widget classes, its tables, its logic and its
 * windows. The shared plugin reads the tuning values and queues the tables, and the client plugin
 * awaits the base version of a step before adding its own part. The window names registered here
 * are the ones that WheelWarClientLogic hands to UIMgr, so a window has to be registered before
 * the logic can open it.
 */
#include "modes/wheel_war/Plugins.h"

#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/MainWidgets.h"
#include "modes/wheel_war/ui/WheelWarBattleVictoryWidget.h"
#include "modes/wheel_war/ui/WheelWarChallengeUI.h"
#include "modes/wheel_war/ui/WheelWarMainUI.h"
#include "modes/wheel_war/ui/WheelWarRewardUI.h"
#include "modes/wheel_war/ui/WheelWarScoreRankingUI.h"
#include "modes/wheel_war/ui/WheelWarTeamWidgets.h"
#include "modes/wheel_war/ui/WheelWarWeekRewardUI.h"

namespace game::wheel_war {

Task<> WheelWarPublicPlugin::ReadyResources() {
    Values::Init();
    // The string names the data and need not resemble the class: WheelRank_Table takes clrank.
    // Tables with titles go through WillLoadLocalized.
    WillLoadPublic<danScore_Table>("danScore");
    WillLoadPublic<clrankStarReward_Table>("clrankStarReward");
    WillLoadPublic<evaluateItemg_Table>("combatevaluate");
    WillLoadLocalized<danScore_s_Table>("danScore_s");
    WillLoadPublic<WheelRank_Table>("clrank");
    WillLoadPublic<WheelRankReward_Table>("clrankReward");
    WillLoadLocalized<WheelRankItem_S_Table>("clrank_s");
    WillLoadPublic<WheelDifficulty_Table>("wheelDifficulty");
    // Nothing is awaited above, so this statement is what makes the function a coroutine.
    co_return;
}

void WheelWarClientPlugin::DeclareClasses() {
    RegisterClasses<WheelWarMainUI, WheelWarSelectHeroHeadItem, WheelWarTodayRewardItem>();
    RegisterClasses<WheelWarRegularChildRootUI, WheelWarRegularRewardItemUI>();
    RegisterClasses<WheelWarChallengeUI, WheelWarMatchPlayerInfoItem, WheelWarTeamLeftTopWidget,
                    WheelWarTeamFloatTip>();
    RegisterClasses<WheelWarBattleVictoryWidget, WheelWarRewardUI>();
    RegisterClasses<WheelWarScoreRankingUI, WheelWarScoreRankingItem, WheelWarWeekRewardUI, WheelWarWeekRewardItem>();
}

Task<> WheelWarClientPlugin::ReadyResources() {
    // WheelWarPublicClientPlugin has no override, so this reaches WheelWarPublicPlugin. Without
    // the call the tuning values and the shared tables would be skipped.
    co_await WheelWarPublicClientPlugin::ReadyResources();
    WillLoadLocalized<evaluateItem_s_Table>("combatevaluate_s");
}

Task<> WheelWarClientPlugin::Create() {
    co_await WheelWarPublicClientPlugin::Create();
    // The client class is registered under the guid that the shared logic declares, so that id
    // leads to WheelWarClientLogic.
    RegTemplate<WheelWarClientLogic>(WheelWarPublicLogic::logicGuid);
    RegUI(UIConfig(WheelWarMainName, "UI/WheelWar/WheelWarMainUI").MakeFullScreen());
    RegUI(UIConfig(WheelWarWeekRewardName, "UI/WheelWar/WheelWarWeekRewardUI"));
    RegUI(UIConfig(WheelWarChallengeName, "UI/WheelWar/WheelWarChallengeUI").MakeFullScreen());
    RegUI(UIConfig(WheelWarRewardName, "UI/WheelWar/WheelWarRewardUI"));
    RegUI(UIConfig(WheelWarScoreRankingName, "UI/WheelWar/WheelWarScoreRankingUI"));
}

} // namespace game::wheel_war
