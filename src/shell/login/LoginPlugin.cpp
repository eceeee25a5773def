/*
 * Drives the login from the start screen to the account check, by passing start-up's calls and the
 * download screen's results through SetLoginState, which stores the state and tells the listeners.
 * Start-up calls CreateGameStart first, since it creates the task that DownloadEndTask hands out
 * and OnDownloadEnd completes. NotifyGameStartEnd then leads into CheckAccount, which reads the
 * downloadData stored by the version answer. Work that has to wait for a frame goes through
 * TimeMgr, bound to the plugin. The remembered channel and the AutoLogin flag together decide
 * whether a login may happen by itself.
 */
#include "shell/login/LoginPlugin.h"

#include "base/Log.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "shell/helpers/ids/PlayerUtils.h"
#include "shell/login/Channel.h"
#include "shell/login/LoginNet.h"
#include "shell/login/api/NoticeWindowData.h"
#include "shell/login/opening/OpUI.h"
#include "shell/login/opening/OpVideo.h"
#include "shell/login/opening/PermissionUI.h"
#include "shell/login/start/GameDownload.h"
#include "shell/login/start/GameStartUI.h"
#include "shell/login/start/UIDownload.h"
#include "shell/login/start/UIGameLoad.h"
#include "shell/login/windows/Agreements.h"
#include "shell/login/windows/Login1UI.h"
#include "shell/login/windows/SelectUserUI.h"
#include "shell/login/windows/ServerInfoUI.h"
#include "shell/login/windows/ServerUI.h"
#include "shell/login/windows/ServerZone.h"
#include "shell/main/GameMain.h"
#include "shell/services/StatisticsMgr.h"
#include "ui/loading/CommMaskUIMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

constexpr int DownloadFailed = 7;

/// A service of the engine, so that it outlives a relogin.
struct AutoLogin final : Object {
    // Cleared by ClearLastLoginPlat and not set again here, so it still counts for the plugin that
    // a relogin makes.
    bool allowed = true;
};

DateTime Now() {
    return Clock::Current().LocalNow();
}

} // namespace

void LoginPlugin::DeclareClasses() {
    RegisterClasses<Login1UI, ServerUI, ServerInfoUI, ServerZone, SelectUserUI, PlayerAgreement, PrivacyAgreement>();
    RegisterClasses<GameStartUI, UIDownload, GameDownload, UIGameLoad>();
    RegisterClasses<OpUI, OpVideo, OpTest, PermissionUI>();
}

void LoginPlugin::OnConstructed() {
    timeStart = Now();
    PlatformMgrClient::singleton()->SetLoginPlugin(this);
}

Task<> LoginPlugin::Create() {
    // Still in its first state when Launch has put another login in its place.
    if (const Ref<GameMain> main = GameMain::singleton(); main && state != LoginState::None) {
        main->sdkCallBack.ELoginCallBack.Add<&LoginPlugin::CurSDK_onLoginInitCallback>(this);
        main->sdkCallBack.ELoginOutCallBack.Add<&LoginPlugin::SdkCallBack_ELoginOutCallBack>(this);
    }
    New<LoginNet>();
    return {};
}

Task<> LoginPlugin::Start() {
    for (const char* path : {"UI/Common/connecting", "UI/Common/MessageBox"})
        _ResourceMgr::singleton()->ResourceLoadAsync(path);
    if (const Ref<GameMain> main = GameMain::singleton())
        main->reloginEvent.Add(this, [this] { loginData = nullptr; });
    return {};
}

Task<> LoginPlugin::Destroy() {
    if (const Ref<GameMain> main = GameMain::singleton()) {
        main->sdkCallBack.ELoginCallBack.RemoveAll(this);
        main->sdkCallBack.ELoginOutCallBack.RemoveAll(this);
    }
    if (const Ref<PlatformSDK> sdk = FindSdk(); sdk && sdk->LoginModel()) {
        sdk->OnEvent("sceneName", "exitServer");
        sdk->OnEvent("getuserinfo", "");
    }
    return {};
}

void LoginPlugin::InitPlugin() {
    const auto window = [](const std::string& name) { return UIConfig(name, "UI/Login/" + name); };
    RegUI(window(ServerUI::UIName));
    RegUI<Window, NoticeWindowData>(UIConfig(LoginNoticeUIName, "UI/Notice/LoginNoticeUI"));
    RegUI(window(Login1UI::UIName));
    RegUI(window(SelectUserUI::UIName));
    RegUI(ConnectingUI::Registration());
    // The message box, which belongs here too, is among the common windows: start-up may ask with one before the login.
    RegUI(UIConfig(OpUI::UIName, "UI/Op/OpUI").MakeManulTop(1).MakeInvisible().IgnoreCloseBack());
    RegUI(window(GameStartUI::UIName));
    RegUI(window(PlayerAgreement::UIName));
    RegUI(window(PrivacyAgreement::UIName));
    RegUI(window(PermissionUI::UIName).MakeFullScreen().MakeInvisible());
    RegUI(CommMaskUI::Registration());
}

void LoginPlugin::CreateGameStart() {
    permissionTask.reset();
    UIMgr::singleton()->Open(Login1UI::UIName);
    // Both callbacks wait for the next frame, while the rest of this method runs now: the download
    // task therefore exists before InitLocalData is announced, and with it before OnDownloadEnd
    // has to complete it.
    TimeMgr::singleton()->NextFrame(Bind(this, [this] {
        UIMgr::singleton()->CloseReloginLoading();
        CreateGameStartEvent.Raise();
    }));
    PlatformMgrClient::singleton()->Create(GameConfig::Current().channelID);
    TimeMgr::singleton()->NextFrame(Bind(this, [this] { SetLoginState(LoginState::InitLocalData); }));
    downloadTask.emplace();
}

// Without a pending source, which is so before CreateGameStart and after OnDownloadEnd, the caller
// gets an empty Task<>, as Create returns when it has nothing to wait for.
Task<> LoginPlugin::DownloadEndTask() {
    return downloadTask ? downloadTask->task() : Task<>();
}

// Depends on the order of LoginState: progress reported in an earlier state, such as
// CheckDownloading, is dropped.
void LoginPlugin::Report(float fraction) {
    if (state >= LoginState::LoadLocalResource)
        onStartResProgressEvent.Raise(fraction);
}

void LoginPlugin::CreateLogin() {
    TimeMgr::singleton()->NextFrame(Bind(this, [this] { CreateLoginEvent.Raise(); }));
    MyLog::Log("Time: Create login:{0}", Now());
}

// CreateLogin raises its event a frame later, so the account check below runs before
// CreateLoginEvent.
void LoginPlugin::NotifyGameStartEnd() {
    GameResourceLoadSuccessEvent.Raise();
    CreateLogin();
    SetLoginState(LoginState::AccountCheckStart);
}

void LoginPlugin::CreatePermission() {
    permissionTask.emplace();
    UIMgr::singleton()->Open(PermissionUI::UIName);
}

Task<> LoginPlugin::PermissionTask() const {
    return permissionTask ? permissionTask->task() : Task<>();
}

void LoginPlugin::PermissionEnd() {
    // The member is emptied before the result is set, so code resumed by it sees no pending task,
    // and a second call does nothing.
    if (const auto pending = std::exchange(permissionTask, {}))
        pending->SetResult();
}

// The state is stored before anyone is told, so listeners that read CurLoginState see the new one.
// AccountCheckStart goes to CheckAccount without raising the event; CheckDownloading starts the
// version check first and raises it afterwards.
void LoginPlugin::SetLoginState(LoginState newState, const Value& param) {
    state = newState;
    if (newState == LoginState::AccountCheckStart)
        return CheckAccount();
    if (newState == LoginState::CheckDownloading) {
        LogInterval("Time: check download version:{0},use {1}", Now());
        StartGameVersionCheck();
    }
    OnLoginStateChange.Raise(newState, param);
}

// Needs downloadData from an accepted version answer. AccountCheckOn, AccountCheckOff and Success
// move on to SDKLogin, and AccountCheckOn sets whiteListOn as well; with another result no further
// state is set here.
void LoginPlugin::CheckAccount() {
    whiteListOn = false;
    console::Info("AccountCheckStart============");
    PlatformMgrClient::singleton()->Inti(downloadData->isOpenLoginWay);
    LogInterval("Time: check account result:{0},use {1}", Now().ticks());

    using enum AccountCheckResult;
    const AccountCheckResult result = downloadData->acresult;
    if (result == AccountCheckOn)
        whiteListOn = true;
    if (result == AccountCheckOn || result == AccountCheckOff || result == Success)
        SetLoginState(LoginState::SDKLogin);
}

// In the format, {0} is the given time and {1} the time since the previous call, as timeStart is
// reset each time: after a call at 10:00:00, calls at 10:00:02 and 10:00:07 log 2 seconds, then 5.
void LoginPlugin::LogInterval(std::string_view format, const FormatArg& time) {
    MyLog::Log(format, time, Now() - timeStart);
    timeStart = Now();
}

void LoginPlugin::OnDownloadEnd() {
    LogInterval("Time: check downlading end:{0},use {1}", Now());
    // The state changes first, so that start-up, resumed by the result, finds LoadLocalResource
    // and its Report calls get through.
    SetLoginState(LoginState::LoadLocalResource);
    if (const auto pending = std::exchange(downloadTask, {}))
        pending->SetResult();
}

void LoginPlugin::OnDownloadError() {
    const auto box = New<MessgeBoxRequest>(DownloadFailed, false);
    box->bSingle = true;
    box->MessageBoxEvent.Add(this, [](eEvent result) {
        if (result == eEvent::eEventOK)
            GameMain::singleton()->ReLogin(false);
    });
    MessageBoxMgr::singleton()->Open(box);
}

void LoginPlugin::DownLoadSuccess() {
    if (const Ref<StatisticsMgr> statistics = StatisticsMgr::singleton())
        statistics->AddStatistics(StatisticsTrackEvent::HotDownloadOver);
    HotfixDownloadSuccessEvent.Raise();
}

void LoginPlugin::SdkCallBack_ELoginOutCallBack() {
    UIMgr::singleton()->BoradCast(LoginBroadcast::SdkLogout);
}

std::string LoginPlugin::GetRandomName() {
    return PlayerUtils::GetRandomName(PlayerType::Player);
}

// loginData must be set. The predicate reads each entry without a null check, which holds because
// OnLoginAnswer drops nulls before it stores the list.
Ref<PlayerInfo> LoginPlugin::GetPlayerInfo(int appId) const {
    return loginData->playerInfo.Find([&](const Ref<PlayerInfo>& player) { return player->app_id == appId; });
}

void LoginPlugin::SaveLastLoginPlat() {
    Preferences::Current().SetInt(LAST_LOGIN_PLATFORM, Channel::Id());
}

void LoginPlugin::ClearLastLoginPlat() {
    Engine::Service<AutoLogin>().allowed = false;
    Preferences::Current().Remove(LAST_LOGIN_PLATFORM);
}

int LoginPlugin::LastLoginPlat() {
    return Preferences::Current().GetInt(LAST_LOGIN_PLATFORM, -1);
}

// With nothing stored LastLoginPlat gives -1 and the answer is false; a stored channel 0 is valid
// and gives true as long as the flag is set.
bool LoginPlugin::CanAutoLogin() {
    return Engine::Service<AutoLogin>().allowed && LastLoginPlat() >= 0;
}

} // namespace game
