/*
 * Sets the feature up: it declares the window classes to the class registry, registers window
 * configurations with their prefab paths, and creates the analytics reporter and the template of
 * the player's logic. ReadyResources handles the values and windows, while Create handles the
 * reporter, the logic and the login events. The reporter is shared between Create, which makes it,
 * and HookLoginMilestones, which binds it to the events.
 */
#include "social/game_wrapper/GameWrapperClientPlugin.h"

#include "framework/plugin/PluginMgr.h"
#include "shell/main/IGameLogin.h"
#include "shell/main/Launch.h"
#include "social/game_wrapper/DaDianMgr.h"
#include "social/game_wrapper/GameWrapperClientLogic.h"
#include "social/game_wrapper/Values.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/console/CheatUI.h"
#include "social/game_wrapper/ui/loading/UIDownloading.h"
#include "social/game_wrapper/ui/loading/UIHeroShow.h"
#include "social/game_wrapper/ui/profile/PlayerChangeModelUI.h"
#include "social/game_wrapper/ui/profile/PlayerDefaultInfo.h"
#include "social/game_wrapper/ui/profile/PlayerPersonalUI.h"
#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"
#include "social/game_wrapper/ui/profile/PlayerUserTeamInfoUI.h"
#include "social/game_wrapper/ui/settings/GameSettingUI.h"
#include "social/game_wrapper/ui/settings/SettingSwitchUI.h"
#include "ui/windows/UIConst.h"

namespace game::game_wrapper {

// The base is described along with the window's own field, so that the registry knows the whole
// record.
void PlayerPersonalWindowData::Describe(Class<PlayerPersonalWindowData>& c) {
    c.Base<WindowData>();
    c.Field<&PlayerPersonalWindowData::info>();
}

void PlayerUserTeamInfoWindowData::Describe(Class<PlayerUserTeamInfoWindowData>& c) {
    c.Base<WindowData>();
    c.Field<&PlayerUserTeamInfoWindowData::info>();
}

void GameWrapperClientPlugin::DeclareClasses() {
    RegisterClasses<PlayerPersonalWindowData, PlayerUserTeamInfoWindowData>();
    RegisterClasses<CheatUI, GameSettingUI, SettingSwitchUI, UIHeroShow, UIDownloading>();
    RegisterClasses<PlayerPersonalUI, PlayerUserTeamInfoUI, PlayerDefaultInfo, PlayerPropertyPair,
                    PlayerChangeModelUI>();
}

Task<> GameWrapperClientPlugin::ReadyResources() {
    // Fills the values that the display-model rule later reads through Values::Get.
    Values::Init();
    RegUI<PlayerUserTeamInfoWindow, PlayerUserTeamInfoWindowData>(
        UIConfig(PlayerUserTeamInfoUI::UIName, "UI/PlayerUser/PlayerUserTeamInfoUI"));
    RegUI<PlayerPersonalWindow, PlayerPersonalWindowData>(
        UIConfig(PlayerPersonalUI::UIName, "UI/Personal/PlayerPersonalUI").MakeFullScreen());
    RegUI(UIConfig(PlayerChangeModelUI::UIName, "UI/Personal/PlayerChangeModelUI"));
    RegUI(UIConfig(GameSettingUI::UIName, "UI/Personal/GameSettingUI"));
    // Registered under CheatUIName, the same name the permission change uses to find, open and
    // close the console, so the two must stay in step. The console is kept across scenes and is
    // exempt from the usual close on back.
    RegUI<CheatWindow>(UIConfig(CheatUIName, "UI/Public/CheatUI")
                           .MakeManulTop(UIConst::ManualTopOffset_Cheat)
                           .MakeInvisible()
                           .MakeNeverRemove(true)
                           .IgnoreCloseBack()
                           .KeepAcrossScenes());
    return {};
}

Task<> GameWrapperClientPlugin::Create() {
    // The reporter has to exist before the login events are hooked, because they bind to its raw
    // pointer. The member keeps it alive after this call returns.
    reporter = New<DaDianMgr>();
    RegTemplate<GameWrapperClientLogic>(GameWrapperLogicId);
    HookLoginMilestones();
    return {};
}

void GameWrapperClientPlugin::HookLoginMilestones() {
    // A login supplied by Launch takes precedence over the plugin's. Hooking the other one would
    // miss the milestones, as the events are raised by the login in use.
    const Ref<IGameLogin> replacement = Launch::Get().gameLogin;
    const Ref<IGameLogin> login = replacement ? replacement : PluginMgr::singleton()->GetPlugin<IGameLogin>();
    // With no login at all the feature still starts, but no milestone is reported.
    if (!login)
        return;
    login->GameLoginSuccessEvent.Add<&DaDianMgr::OnLogin>(reporter.get());
    login->CreatePlayerSuccessEvent.Add<&DaDianMgr::OnRegisterOver>(reporter.get());
    login->HotfixDownloadSuccessEvent.Add<&DaDianMgr::OnLuaDownload>(reporter.get());
    login->GameResourceLoadSuccessEvent.Add<&DaDianMgr::OnLoadResOver>(reporter.get());
}

} // namespace game::game_wrapper
