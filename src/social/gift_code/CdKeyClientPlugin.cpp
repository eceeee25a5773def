/*
 * Registers the gift code window's class, its layout and the player's client logic, each awaited
 * step letting the public plugin finish its own part first.
 */
#include "social/gift_code/CdKeyClientPlugin.h"

#include "social/gift_code/CdKeyClientLogic.h"
#include "social/gift_code/ui/CdKeyUI.h"

namespace game::gift_code {

void CdKeyClientPlugin::DeclareClasses() {
    RegisterClasses<CdKeyUI>();
}

Task<> CdKeyClientPlugin::ReadyResources() {
    co_await CdKeyPublicPlugin::ReadyResources();
    RegUI(UIConfig(CdKeyUIName, "UI/CdKey/CdKeyUI"));
}

Task<> CdKeyClientPlugin::Create() {
    co_await CdKeyPublicPlugin::Create();
    RegTemplate<CdKeyClientLogic>(CdKeyClientLogicId);
}

} // namespace game::gift_code
