/*
 * Turns login states into work on the start face: the local install, the download and then the
 * loading of resources. The states and the storage warning share one message line. The flag
 * showsStorage records whether the warning stands there, so that the end of a shortage clears the
 * warning and no other message.
 */
#include "shell/login/start/GameStartUI.h"

#include "base/Format.h"
#include "framework/text/StringExt.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/start/UIDownload.h"
#include "shell/login/start/UIGameLoad.h"

#include <cmath>

namespace game {
namespace {

constexpr int CheckingForUpdates = 110000;
constexpr int StorageShort = 110021;

/// As the download writes sizes, but rounded up, so that freeing what it says is enough.
std::string SizeUp(int64_t bytes) {
    constexpr double K = 1024;
    const auto exact = static_cast<double>(bytes);
    if (exact < K)
        return MathHalp::toSpaceString(bytes);
    const bool mega = exact >= K * K;
    // Rounds up in hundredths of the unit. For 1,100,000 bytes, 1.04904 M gives 104.904
    // hundredths, which becomes 105, and the text is "1.05M".
    const double hundredths = std::ceil(exact / (mega ? K * K : K) * 100);
    return Format("{0:f2}{1}", hundredths / 100, mega ? "M" : "K");
}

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
    downLoad->OnStorageShort.Add<&GameStartUI::ShowStorageShort>(this);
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
        // The download widget is made once a download has begun. DownloadResources later uses it
        // without a check, so it has to exist before the player accepts.
        if (downLoad->CheckDownload(param.GetOr<Ref<GetVersionData>>()))
            downLoad->LoadGameDownload();
        return;
    case LoginState::LoadLocalResource:
        // The version check's line stays while the resources load.
        downLoad->UnloadGameDownload();
        return SetActive(gameLoad, true);
    default:
        return;
    }
}

void GameStartUI::ShowGameStartMsg(const std::string& msg) {
    // Any new message takes the line over from the storage warning, so a later report of 0 must
    // leave it alone.
    showsStorage = false;
    SetActive(obj_gameStartMsg, !msg.empty());
    SetText(txt_gameStartMsg, msg);
}

void GameStartUI::ShowStorageShort(int64_t lacking) {
    if (lacking > 0)
        ShowGameStartMsg(ClientText(StorageShort, SizeUp(lacking)));
    else if (showsStorage)
        ShowGameStartMsg("");
    // Set last, because ShowGameStartMsg has just cleared the flag.
    showsStorage = lacking > 0;
}

} // namespace game
