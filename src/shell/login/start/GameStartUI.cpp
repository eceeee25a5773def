#include "shell/login/start/GameStartUI.h"

#include "shell/login/LoginPlugin.h"
#include "shell/login/start/UIDownload.h"
#include "shell/login/start/UIGameLoad.h"

namespace game {
namespace {

constexpr int CheckingForUpdates = 110000;

} // namespace

void GameStartUI::Describe(Class<GameStartUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GameStartUI::downLoad>();
    c.Field<&GameStartUI::gameLoad>();
    c.Field<&GameStartUI::obj_gameStartMsg>();
    c.Field<&GameStartUI::txt_gameStartMsg>();
}

void GameStartUI::OnCreate() {
    if (const Ref<LoginPlugin> login = LoginPlugin::singleton())
        login->OnLoginStateChange.Add<&GameStartUI::SetLoginState>(this);
}

void GameStartUI::SetLoginState(LoginState state, const Value& param) {
    switch (state) {
    case LoginState::InitLocalData:
        return downLoad->CheckLocalData();
    case LoginState::Uncompressing:
        ShowGameStartMsg("");
        return downLoad->LoadGameDownload();
    case LoginState::CheckDownloading:
        return ShowGameStartMsg(ClientText(CheckingForUpdates));
    case LoginState::DownLoading:
        ShowGameStartMsg("");
        if (downLoad->CheckDownload(param.GetOr<Ref<GetVersionData>>()))
            downLoad->LoadGameDownload();
        return;
    case LoginState::LoadLocalResource:
        ShowGameStartMsg("");
        downLoad->UnloadGameDownload();
        return SetActive(gameLoad, true);
    default:
        return;
    }
}

void GameStartUI::ShowGameStartMsg(const std::string& msg) {
    SetActive(obj_gameStartMsg, !msg.empty());
    SetText(txt_gameStartMsg, msg);
}

} // namespace game
