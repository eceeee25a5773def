/*
 * Hooks the growth targets into the game: it registers the UI classes, asks for the two tables and
 * registers the logic and its window. The logic and the widgets look rows up in those tables, so
 * both are requested here.
 */
#include "economy/growth_target/GrowthTargetClientPlugin.h"

#include "economy/growth_target/GrowthTargetClientLogic.h"
#include "economy/growth_target/Tables.h"
#include "economy/growth_target/ui/GrowthTargetItems.h"
#include "economy/growth_target/ui/GrowthTargetMainScene.h"
#include "economy/growth_target/ui/GrowthTargetUI.h"

namespace game::growth_target {

void GrowthTargetClientPlugin::DeclareClasses() {
    // Covers the window, the pieces inside it and the hub's scene items.
    RegisterClasses<GrowthTargetUI, GrowthTargetItemUI, GrowthTargetBGItemUI, RewardBoxItemUI,
                    GrowthTargetMainSceneRoot, GrowthTargetMainSceneItemUI>();
}

Task<> GrowthTargetClientPlugin::ReadyResources() {
    WillLoadPublic<Growthtarget_Table>("Growthtarget");
    WillLoadLocalized<Growthtarget_s_Table>("Growthtarget_s", true);
    return {};
}

Task<> GrowthTargetClientPlugin::Create() {
    RegTemplate<GrowthTargetClientLogic>(GrowthTargetLogicId);
    RegUI(UIConfig(GrowthTargetUI::UIName, GrowthTargetUI::Path));
    return {};
}

} // namespace game::growth_target
