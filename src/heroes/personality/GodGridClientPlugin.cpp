#include "heroes/personality/GodGridClientPlugin.h"

#include "heroes/personality/GodGridLogic.h"
#include "heroes/personality/Tables.h"
#include "heroes/personality/Values.h"
#include "heroes/personality/api/IGodGridLogic.h"

namespace game::personality {

void GodGridClientPlugin::DeclareClasses() {}

Task<> GodGridClientPlugin::ReadyResources() {
    WillLoadPublic<personality_Table>("personality");
    WillLoadLocalized<personality_s_Table>("personality_s");
    WillLoadPublic<Device_Table>("Device");
    WillLoadLocalized<Device_s_Table>("Device_s");
    WillLoadPublic<Device_tab_Table>("Device_tab");
    WillLoadLocalized<Device_tab_s_Table>("Device_tab_s");
    WillLoadPublic<Personalitylv_Table>("Personalitylv");
    return {};
}

Task<> GodGridClientPlugin::Create() {
    // The value table has loaded by now.
    Values::Init();
    RegTemplate<GodGridLogic>(GodGridLogicId);
    return {};
}

} // namespace game::personality
