/*
 * Sets up the rift in two plugins. PluginTables requests the five tables and keeps them in its
 * members, where other code can reach them through the singleton. ShiKongLieXiClientPlugin asks
 * for that plugin, then reads the tuning values and registers the classes, the logic and the
 * windows.
 */
#include "modes/rift/ShiKongLieXiClientPlugin.h"

#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/Windows.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "modes/rift/ui/ShiKongLieXiRewardPanel.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "modes/rift/ui/ShiKongLieXiUI.h"

namespace game::rift {

Task<> PluginTables::ReadyResources() {
    maps = WillLoadPublic<Map_Table>("rift");
    // The only one of the five that goes through the localized loader.
    mapSs = WillLoadLocalized<Map_S_Table>("rift_s");
    fracture = WillLoadPublic<fracture_Table>("fracture");
    income = WillLoadPublic<income_Table>("income");
    liexiEffect = WillLoadPublic<LieXiEffect_Table>("liexi_effects");
    co_return;
}

void ShiKongLieXiClientPlugin::DeclareClasses() {
    RegisterClasses<ShiKongLieXiUI, ShiKongLieXiItemUI, ShiKongLieXiItemGroupUI, ShiKongLieXiRoomUI,
                    ShiKongLieXiRewardPanel, ShiKongLieXiRoomWindowData>();
    RegisterClasses<HeadItem, PlayerName3D, MonsterItem, SKLXFightManager>();
}

// Loads no table itself; those come from PluginTables, which RequestPlugin names.
Task<> ShiKongLieXiClientPlugin::ReadyResources() {
    Values::Init();
    co_return;
}

Task<> ShiKongLieXiClientPlugin::Create() {
    RegTemplate<ShiKongLieXiLogic>(ShiKongLieXiLogicId);
    RegUI(UIConfig(ShiKongLieXiName, "UI/ShiKongLieXi/ShiKongLieXiUI").MakeFullScreen());
    RegUI(UIConfig(ShiKongLieXiRoomName, "UI/ShiKongLieXi/ShiKongLieXiRoomUI").MakeFullScreen());
    // Unlike the two windows above, the reward panel is not marked full-screen.
    RegUI(UIConfig(ShiKongLieXiRewardPanelName, "UI/ShiKongLieXi/ShiKongLieXiRewardPanel"));
    co_return;
}

} // namespace game::rift
