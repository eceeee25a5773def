/*
 * Makes the result screens known to the game in two steps: their classes to the class system, and
 * four windows to UIMgr, each under a name from the replay API and with the path of its layout.
 */
#include "battle/results/api/ResultWindows.h"

#include "base/Class.h"
#include "battle/replay/api/Windows.h"
#include "battle/results/BattleDefeatUI.h"
#include "battle/results/BattleResultBtnUI.h"
#include "battle/results/BattleRuleUI.h"
#include "battle/results/BattleStaticsUI.h"
#include "battle/results/BattleVictoryUI.h"
#include "ui/windows/UIMgr.h"

namespace game::results {

void DeclareResultClasses() {
    RegisterClasses<BattleVictoryUI, BattleDefeatUI, BattleResultBtnUI, BattleStaticsUI, BattleStaticsTeam,
                    BattleTeamHeadDataItem, BattleHeroHead, BattleDataItem, BattleRuleUI, BattleRuleItem>();
}

// UIMgr has to exist by now, as its singleton is used without a null test.
void RegisterResultWindows() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->RegUI(UIConfig(replay::BattleVictoryUIName, "UI/Battles/BattleVictoryUI"));
    ui->RegUI(UIConfig(replay::BattleDefeatUIName, "UI/Battles/BattleDefeatUI"));
    ui->RegUI(UIConfig(replay::BattleStaticsUIName, "UI/Battles/BattleStaticsUI"));
    ui->RegUI(UIConfig(replay::BattleRuleUIName, "UI/Battles/BattleRuleUI"));
}

} // namespace game::results
