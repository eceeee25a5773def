/*
 * Registers the feature's UI classes, its logic template and its window, and initialises Values,
 * from which DivineLogic reads draw limits and cost rates.
 */
#include "heroes/divination/DivineClientPlugin.h"

#include "heroes/divination/DivineLogic.h"
#include "heroes/divination/Values.h"
#include "heroes/divination/api/Windows.h"
#include "heroes/divination/ui/DivineCardMgrUI.h"
#include "heroes/divination/ui/DivineCard_3D.h"
#include "heroes/divination/ui/DivineShowUI.h"
#include "heroes/divination/ui/DivineUI.h"

namespace game::divination {

void DivineClientPlugin::DeclareClasses() {
    RegisterClasses<DivineUI, DivineShowUI, DivineRegularUI, DivineCardMgrUI, DivineCard_3D>();
}

Task<> DivineClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

Task<> DivineClientPlugin::Create() {
    RegTemplate<DivineLogic>(DivineLogicId);
    // DivineUIName is also the name DivineLogic opens, so both must use the same constant.
    RegUI<Window, DivineUIData>(UIConfig(DivineUIName, "UI/Divine/DivineUI").MakeFullScreen());
    return {};
}

} // namespace game::divination
