#include "heroes/divination/DivineClientPlugin.h"

#include "heroes/divination/DivineLogic.h"
#include "heroes/divination/Values.h"
#include "heroes/divination/api/Windows.h"

namespace game::divination {

Task<> DivineClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

Task<> DivineClientPlugin::Create() {
    RegTemplate<DivineLogic>(DivineLogicId);
    return {};
}

} // namespace game::divination
