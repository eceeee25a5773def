/*
 * Connects the personality feature to the client: its UI classes, its tables and values, the logic
 * under GodGridLogicId and two windows. The public plugin handles the data, and the client plugin
 * adds the logic and UI on top.
 */
#include "heroes/personality/GodGridClientPlugin.h"

#include "heroes/personality/GodGridLogic.h"
#include "heroes/personality/Tables.h"
#include "heroes/personality/Values.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "heroes/personality/ui/GodGridUI.h"
#include "heroes/personality/ui/PersonalityTip.h"

namespace game::personality {

void GodGridClientPlugin::DeclareClasses() {
    RegisterClasses<GodGridUI, HeroGridItem, PersonalitySlotItem, PersonalityItem, PersonalityTip>();
}

Task<> GodGridPublicPlugin::ReadyResources() {
    Values::Init();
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
    RegTemplate<GodGridLogic>(GodGridLogicId);
    // Only the main window is marked full screen; the tip is registered without that flag.
    RegUI(UIConfig(GodGridMainName, "UI/GodGrid/NewUI/GodGridUI").MakeFullScreen());
    RegUI(UIConfig(PersonalityTipName, "UI/GodGrid/NewUI/PersonalityTip"));
    return {};
}

} // namespace game::personality
