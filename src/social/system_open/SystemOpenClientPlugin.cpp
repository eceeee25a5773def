/*
 * Sets up the system_open feature: its UI classes, its tuning values and tables, the player logic
 * and the manager of time windows.
 */
#include "social/system_open/SystemOpenClientPlugin.h"

#include "social/system_open/SystemOpenLogic.h"
#include "social/system_open/Tables.h"
#include "social/system_open/Values.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "social/system_open/ui/SystemOpenClient.h"
#include "social/system_open/ui/SystemOpenUIItem.h"

namespace game::system_open {

void SystemOpenClientPlugin::DeclareClasses() {
    RegisterClasses<SystemOpenClient, SystemOpenUIItem>();
}

Task<> SystemOpenClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<MenusTable>("Menus");
    WillLoadLocalized<Menus_s_Table>("Menus_s");
    WillLoadPublic<dispark_Table>("dispark");
    return {};
}

Task<> SystemOpenClientPlugin::Create() {
    RegTemplate<SystemOpenLogic>(SystemOpenLogicId);
    // The result is not kept, since SystemOpenLogic reaches the manager through its singleton,
    // which must exist before the server's first push of the time configuration.
    New<SystemOpenTimeMgr>();
    return {};
}

} // namespace game::system_open
