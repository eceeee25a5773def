/*
 * Makes the HUD's classes known to the class registry and ties the window names that the replay
 * code uses to their UI paths. RegisterHudWindows works on the UIMgr singleton, so UIMgr has to
 * exist before it runs.
 */
#include "battle/hud/api/HudWindows.h"

#include "base/Class.h"
#include "battle/hud/BattleHead.h"
#include "battle/hud/BattleUI.h"
#include "battle/hud/BuffGrid.h"
#include "battle/hud/GridTips.h"
#include "battle/hud/RoleFightTipItem.h"
#include "ui/windows/UIMgr.h"

namespace game::hud {

void DeclareHudClasses() {
    // GridTipView has no window of its own below; it is the base that the buff tip and the skill
    // tip share.
    RegisterClasses<BattleUI, BattleHead, BuffGrid, SkillGrid, GridTipView, BuffGridTip, SkillGridTip, BuffGridsUI,
                    RoleFightTipItem, XinshouQiPaoItem>();
}

void RegisterHudWindows() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->RegUI(UIConfig(replay::BattleUIName, BattleUI::UIPath));
    ui->RegUI(UIConfig(replay::BuffGridTipName, "UI/Battles/BuffGridTip"));
    ui->RegUI(UIConfig(replay::SkillGridTipName, "UI/Battles/SkillGridTip"));
    ui->RegUI(UIConfig(replay::BuffGridsUIName, "UI/Battles/BuffGridsUI"));
}

} // namespace game::hud
