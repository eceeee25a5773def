#include "economy/growth_target/GrowthTargetClientPlugin.h"

#include "economy/growth_target/GrowthTargetClientLogic.h"
#include "economy/growth_target/Tables.h"

namespace game::growth_target {

Task<> GrowthTargetClientPlugin::ReadyResources() {
    WillLoadPublic<Growthtarget_Table>("Growthtarget");
    WillLoadLocalized<Growthtarget_s_Table>("Growthtarget_s", true);
    return {};
}

Task<> GrowthTargetClientPlugin::Create() {
    RegTemplate<GrowthTargetClientLogic>(GrowthTargetLogicId);
    return {};
}

} // namespace game::growth_target
