/*
 * Hooks the main line into the client. The UI classes are declared through a static method, so
 * that step needs no plugin object. The other two methods set up the tuning values and request the
 * tables, then register the player logic, its windows, a red point and a condition kind. That
 * condition ties the statistics feature to the main line through the public logic interface alone.
 */
#include "modes/main_line/MainLinePlugin.h"

#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "modes/main_line/api/Values.h"
#include "modes/main_line/api/Windows.h"
#include "modes/main_line/ui/DataViewUI.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "modes/main_line/ui/OffLineRewardUI.h"
#include "modes/main_line/ui/OnHookUI.h"
#include "modes/main_line/ui/Panels.h"
#include "records/main_line/Conditions.h"
#include "social/statistics/api/ConditionKind.h"
#include "ui/red_points/RedPointManager.h"

namespace game::main_line {

void MainLinePlugin::DeclareClasses() {
    RegisterClasses<MainLineUI, OffLineRewardUI, DataViewUI, OnHookUI, RewardIcon, GoldIcon, ExpIcon>();
    RegisterClasses<RewardIconShanGuangEffect, OverStageTipRoot, FastBattleTip, MainLineFastBattleRewardUI>();
    RegisterClasses<BootyUI, EarnningsUI, MainlineTipUI>();
}

Task<> MainLinePlugin::ReadyResources() {
    // The stage table reads the id of its last stage from these values while it builds its chain,
    // so they are set up before the tables are requested.
    Values::Init();
    WillLoadPublic<OnhookTable>("onhook");
    WillLoadPublic<worldMap_Table>("worldMap");
    WillLoadPublic<selector_Table>("selector");
    return {};
}

Task<> MainLinePlugin::Create() {
    RegTemplate<MainLineLogic>(MainLineLogicId);
    RegUI<MainLineWindow, MainLineWindowData>(UIConfig(MainLineName, "UI/MainLine/MainLineUI").MakeFullScreen());
    RegUI(UIConfig(OffLineRewardName, "UI/MainLine/OffLineRewardUI"));
    RedPointManager::RegisterRedData(PointType::MainLine_WP_BTN, this, {});
    // A stage counts as passed once the player stands beyond it.
    statistics::RegisterKind<MainLineStagegActionData>(statistics::eConditionType::PassMainStageID)
        .Key(&MainLineStagegActionData::mainLineId)
        .Live<IMainLinePublicLogic>([](const MainLineStagegActionData& condition, const IMainLinePublicLogic& logic) {
            // Standing on the stage is not enough: with a chain of 4, 5, 6, a condition on 5 fails
            // at 5 and holds at 6.
            return logic.isMainLineStageOver(condition.mainLineId);
        });
    return {};
}

} // namespace game::main_line
