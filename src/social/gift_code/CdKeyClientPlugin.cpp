#include "social/gift_code/CdKeyClientPlugin.h"

#include "social/gift_code/CdKeyClientLogic.h"
#include "social/gift_code/ui/CdKeyUI.h"

namespace game::gift_code {

void CdKeyClientPlugin::DeclareClasses() {
    RegisterClasses<CdKeyUI>();
}

Task<> CdKeyClientPlugin::ReadyResources() {
    RegUI(UIConfig(CdKeyUIName, "UI/CdKey/CdKeyUI"));
    return {};
}

Task<> CdKeyClientPlugin::Create() {
    RegTemplate<CdKeyClientLogic>(CdKeyClientLogicId);
    return {};
}

} // namespace game::gift_code
