#include "modes/main_line/MainLinePlugin.h"

#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "modes/main_line/api/Values.h"
#include "ui/red_points/RedPointManager.h"

namespace game::main_line {

Task<> MainLinePlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<OnhookTable>("onhook");
    WillLoadPublic<worldMap_Table>("worldMap");
    WillLoadPublic<selector_Table>("selector");
    return {};
}

Task<> MainLinePlugin::Create() {
    RegTemplate<MainLineLogic>(MainLineLogicId);
    return {};
}

} // namespace game::main_line
