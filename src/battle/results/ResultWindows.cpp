#include "battle/results/ResultWindows.h"

#include "base/Class.h"
#include "battle/replay/api/Windows.h"
#include "battle/results/BattleDefeatUI.h"
#include "battle/results/BattleResultBtnUI.h"
#include "battle/results/BattleVictoryUI.h"
#include "ui/windows/UIMgr.h"

namespace game::results {

void DeclareResultClasses() {
    RegisterClasses<BattleVictoryUI, BattleDefeatUI, BattleResultBtnUI>();
}

void RegisterResultWindows() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->RegUI(UIConfig(replay::BattleVictoryUIName, "UI/Battles/BattleVictoryUI"));
    ui->RegUI(UIConfig(replay::BattleDefeatUIName, "UI/Battles/BattleDefeatUI"));
}

} // namespace game::results
