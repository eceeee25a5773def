/*
 * Brings the home scene and its hub into the program: the classes, the tuning values, the logic's
 * template, the windows and a red point. It also hands out the scene in two ways, as a creater
 * that builds the scene object and as a call that starts loading it. The windows are registered
 * here under their names and opened elsewhere by the same names.
 */
#include "social/home/MainScenePlugin.h"

#include "social/home/MainSceneLogic.h"
#include "social/home/MainSence.h"
#include "social/home/Values.h"
#include "social/home/ui/HubPanels.h"
#include "social/home/ui/MainUI.h"
#include "social/home/ui/MoneyCounter.h"
#include "social/home/ui/NeedHideButton.h"
#include "social/home/ui/PrivilegePanel.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/input/DragRootUI.h"

namespace game::home {

void MainScenePlugin::DeclareClasses() {
    RegisterClasses<MainUI, MoneyCounter, NeedHideButton>();
    RegisterClasses<PrivilegeMsgUI, PrivilegeItemAtMainUI>();
    RegisterClasses<MainUI_Arena, MainUI_LiLian, AdventureUI>();
}

Task<> MainScenePlugin::ReadyResources() {
    // Nothing here has to be awaited, so the empty task returned below is already done.
    Values::Init();
    return {};
}

Task<> MainScenePlugin::Create() {
    RegTemplate<MainSceneLogic>(MainSceneLogicId);
    // MainSence::Start opens the hub by this name on each arrival, so the two must stay the same.
    RegUI(UIConfig(UIMgr::MainSceneName, "UI/MainScene/MainUI").MakeManulBottom(0).MakeFullScreen());
    // The adventure page leaves what lies below it drawn and running: a level-up banner stays over the hub.
    RegUI(UIConfig(AdventureUI::UIName, "UI/MainScene/AdventureUI"));
    RegUI(UIConfig(MainUI_LiLian::UIName, "UI/MainScene/MainUI_LiLian").MakeFullScreen());
    RegUI(UIConfig(MainUI_Arena::UIName, "UI/MainScene/MainUI_Arena").MakeFullScreen());
    // The drag layer is kept across scenes and never removed, and lies on top so that a dragged
    // item is drawn over the windows.
    RegUI(UIConfig(DragRootUI::UIName, "UI/Public/DragRootUI")
              .MakeInvisible()
              .MakeNeverRemove()
              .IgnoreCloseBack()
              .KeepAcrossScenes()
              .MakeTop());
    // Without a check of its own, it shows what its child points count.
    RedPointManager::RegisterRedData(PointType::MX_BTN, this, {});
    return {};
}

Ref<ICreater> MainScenePlugin::MakeMainSceneCreater() {
    return New<MainSceneCreater>();
}

Ref<SceneBase> MainScenePlugin::CraeteScene() {
    return MainSence::CraeteScene();
}

} // namespace game::home
