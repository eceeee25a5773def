/*
 * Registers the tutorial's classes, tables and windows, and drives its manager. ReadyResources
 * asks for the tables, Create registers the player logic and the windows, and Start makes the
 * GuideManager, whose constructor needs the tables loaded. After that, Update hands each frame on
 * to the manager.
 */
#include "social/guide/GuideClientPlugin.h"

#include "social/guide/GuideClientLogic.h"
#include "social/guide/Tables.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideDynamicGameObject.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideJumpUI.h"
#include "social/guide/ui/GuideTipUI.h"
#include "social/guide/ui/GuideUI.h"
#include "ui/windows/UIConst.h"

namespace game::guide {
namespace {

/// None of the tutorial's windows becomes the top window, which has to stay the one that it points at.
UIConfig Overlay(const std::string& name, const std::string& path, int offset = UIConst::ManualTopOffset_GuideUI) {
    return UIConfig(name, path).MakeManulTop(offset).MakeInvisible().IgnoreCloseBack();
}

} // namespace

void GuideClientPlugin::DeclareClasses() {
    RegisterClasses<GuideUI, GuideTipUI, GuideJumpUI, GuideGameObject, GuideDynamicGameObject>();
}

Task<> GuideClientPlugin::ReadyResources() {
    WillLoadPublic<guideNode_Table>("guideNode"); // first, since the guides are built from it
    WillLoadPublic<guide_Table>("guide");
    WillLoadLocalized<guideNode_s_Table>("guideNode_s");
    WillLoadPublic<guideEvent_Table>("guideEvent");
    WillLoadPublic<guideTrigger_Table>("guideTrigger");
    WillLoadPublic<guideNodeTip_Table>("guideNodeTip");
    WillLoadLocalized<guideNodeTip_s_Table>("guideNodeTip_s");
    return {};
}

Task<> GuideClientPlugin::Create() {
    RegTemplate<GuideClientLogic>(GuideLogicId);
    RegUI(Overlay(GuideUI::UIName, GuideUI::UIPath).KeepAcrossScenes());
    // Bubbles have a name and path of their own because their rules differ from the step
    // overlay's: several can be open at once, and they are not marked to be kept across scenes.
    RegUI(Overlay(GuideUI::BubbleUIName, GuideUI::BubbleUIPath).OpenMulty());
    RegUI(Overlay(GuideTipUI::UIName, "UI/Guide/GuideTipUI", UIConst::ManualTopOffset_GuideTipUI));
    RegUI(Overlay(GuideJumpUI::UIName, "UI/Guide/GuideJumpUI").KeepAcrossScenes());
    return {};
}

Task<> GuideClientPlugin::Start() {
    // The result needs no keeping here, as GuideManager::singion() finds the manager from now on.
    New<GuideManager>();
    return {};
}

void GuideClientPlugin::Update(const FrameTimer& /*ft*/) {
    // The local Ref holds the manager for the whole call, even if the singleton is cleared during
    // its update.
    if (const Ref<GuideManager> manager = GuideManager::singion())
        manager->Update();
}

} // namespace game::guide
