/*
 * Registers what keepsakes need with the client: UI classes, tables, the player logic, two
 * full-screen windows and a statistics condition.
 */
#include "heroes/keepsake/KeepSakeClientPlugin.h"

#include "heroes/keepsake/KeepSakeLogic.h"
#include "heroes/keepsake/Tables.h"
#include "heroes/keepsake/ui/KeepsakeMainUI.h"
#include "heroes/keepsake/ui/XinWuDuiHuanUI.h"
#include "records/keepsake/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::keepsake {

void KeepSakeClientPlugin::DeclareClasses() {
    RegisterClasses<KeepsakeMainUI, KeepsakeCollectItemUI, KeepsakeItemUI, XinWuDuiHuanUI, XinWuDuiHuanItemUI>();
}

Task<> KeepSakeClientPlugin::ReadyResources() {
    // Values are set up here, ahead of the tables, which are only queued for loading by the calls
    // below.
    Values::Init();
    WillLoadPublic<Keepsake_Table>("Keepsake");
    WillLoadLocalized<Keepsake_s_Table>("Keepsake_s");
    return {};
}

Task<> KeepSakeClientPlugin::Create() {
    RegTemplate<KeepSakeLogic>(KeepSakeLogicId);
    RegUI(UIConfig(KeepsakeMainUIName, "UI/Keepsake/KeepsakeMainUI").MakeFullScreen());
    RegUI(UIConfig(XinWuDuiHuanUIName, "UI/Keepsake/XinWuDuiHuanUI").MakeFullScreen());
    // The condition's progress is not stored: it is read from the player's keepsake logic when
    // asked, and the condition's own data plays no part in the count.
    statistics::RegisterKind<KeepsakeCollectCountActionData>(statistics::eConditionType::StoreKeepsakeNum)
        .Live<IKeepsakePublicLogic>(
            [](const KeepsakeCollectCountActionData&, IKeepsakePublicLogic& keepsakes) -> int64_t {
                return keepsakes.CollectedCount();
            });
    return {};
}

} // namespace game::keepsake
