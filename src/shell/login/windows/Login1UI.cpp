/*
 * Drives the login window, which switches between a start face and a login face. CreateImp
 * subscribes to the login plugin, whose events choose the face, while SetLoginState decides which
 * panels of the login face are visible. The button handlers pass the player's wishes on to the
 * channel's SDK, to the task that takes an account name, or to other windows. Two members link
 * these paths: mState tells ShowLogin how far the login has come, and loadHandle is the connecting
 * display that AccountLogin opens and the next state closes.
 */
#include "shell/login/windows/Login1UI.h"

#include "base/Text.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/device/Preferences.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringUtil.h"
#include "resources/config/ClientLocalUtil.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "shell/connection/AccountNet.h"
#include "shell/login/Channel.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/api/NoticeWindowData.h"
#include "shell/login/start/GameStartUI.h"
#include "shell/login/windows/Agreements.h"
#include "shell/main/GameMain.h"
#include "shell/platform/device/DeviceInfo.h"
#include "shell/platform/sdk/Capabilities.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "tables/values/Value_Table.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/widgets/buttons/AButton.h"

namespace game {
namespace {

// Tuning values.
constexpr int FallbackProgramVersion = 52;
constexpr int FallbackResourceVersion = 53;

// Takes the installed resource version, or else the configured minimum; if both are empty, both
// halves come from the value table. With a cusVersion of 7 and "1.2.30" installed, the dots are
// removed and the line reads "v7.1230".
std::string VersionLine() {
    const Config& config = GameConfig::Current();
    const std::string& installed = GameMain::personalData().mVersion;
    const std::string& resources = installed.empty() ? config.MinResourceVersion : installed;
    if (!resources.empty())
        return Format("v{0}.{1}", DeviceInfo::GetDevice()->cusVersion, Replace(resources, ".", ""));
    const Ref<Value_Table> values = TableMgr::singleton()->values;
    return Format("v{0}.{1}", values->ParseString(FallbackProgramVersion, ""),
                  values->ParseString(FallbackResourceVersion, ""));
}

// Null while there is no session, so callers must check the result.
Ref<NoticeData_V1> Notices() {
    const Ref<LoginData_V1> session = LoginPlugin::singleton()->loginData;
    return session ? session->noticeData : nullptr;
}

} // namespace

void Login1UI::Describe(Class<Login1UI>& c) {
    c.Base<View>();
    c.Field<&Login1UI::gameStartUI>();
    c.Field<&Login1UI::gameLoginUI>();
    c.Field<&Login1UI::obj_gameLogin>();
    c.Field<&Login1UI::obj_login>();
    c.Field<&Login1UI::obj_server>();
    c.Field<&Login1UI::obj_enter>();
    c.Field<&Login1UI::obj_serverRecent>();
    c.Field<&Login1UI::obj_serverEmpty>();
    c.Field<&Login1UI::serverZone>();
    c.Field<&Login1UI::serverName>();
    c.Field<&Login1UI::img_state>();
    c.Field<&Login1UI::sprite_state>();
    c.Field<&Login1UI::obj_gameLoginMsg>();
    c.Field<&Login1UI::txt_gameLoginMsg>();
    c.Field<&Login1UI::objAccount>();
    c.Field<&Login1UI::inputAccount>();
    c.Field<&Login1UI::textAsccountError>();
    c.Field<&Login1UI::obj_agreeMent>();
    c.Field<&Login1UI::loginGameObj>();
    c.Field<&Login1UI::personCenterBtn>();
    c.Field<&Login1UI::textVersion>();
    c.Method<&Login1UI::ClickSdkLogin>();
    c.Method<&Login1UI::ClickAccountCenter>();
    c.Method<&Login1UI::OnChangeAccountClick>();
    c.Method<&Login1UI::AccountLogin>();
    c.Method<&Login1UI::ShowPlayerAgreement>();
    c.Method<&Login1UI::ShowPrivacyAgreement>();
    c.Method<&Login1UI::ShowNoticeClick>();
    c.Method<&Login1UI::ChangeService>();
    c.Method<&Login1UI::OnEnterGameClick>();
}

void Login1UI::OnCreate() {
    View::OnCreate();
    // The window starts as signed out; the SdkLogin and SdkLogout broadcasts switch it from then
    // on.
    SetSdkLogin(false);
}

void Login1UI::CreateImp(const Value&) {
    const Ref<LoginPlugin> login = LoginPlugin::singleton();
    login->OnLoginStateChange.Add<&Login1UI::SetLoginState>(this);
    login->CreateGameStartEvent.Add<&Login1UI::ShowGameStart>(this);
    login->CreateLoginEvent.Add<&Login1UI::ShowLogin>(this);
    login->RefreshEvent.Add<&Login1UI::RefreshServer>(this);
    // The first face is set directly, without waiting for CreateGameStartEvent.
    ShowGameStart();
}

void Login1UI::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    if (sevent == LoginBroadcast::SdkLogin)
        SetSdkLogin(true);
    else if (sevent == LoginBroadcast::SdkLogout)
        SetSdkLogin(false);
}

void Login1UI::ShowFace(LoginShow face) {
    SetActive(gameStartUI, face == LoginShow::GameStart);
    SetActive(gameLoginUI, face == LoginShow::Login);
}

void Login1UI::ShowLogin() {
    ShowFace(LoginShow::Login);
    // This relies on the order of LoginState. In a later state SetLoginState may already have
    // shown the panel, and hiding it again would take it from the player until the next state.
    if (mState <= LoginState::LoadLocalResource)
        SetActive(obj_gameLogin, false);
    SetActive(textVersion, true);
    SetText(textVersion, VersionLine());
    SetActive(obj_agreeMent, Channel::HasLogic(PlatformLogicEnum::ShowAgreement));
}

void Login1UI::SetLoginState(LoginState state, const Value&) {
    mState = state;
    // Runs before the early return below, so that a change to any state ends the connecting
    // display. Emptying the member lets AccountLogin open a new one.
    if (!loadHandle.IsNull())
        std::exchange(loadHandle, nullptr)->Dispose();
    if (state < LoginState::AccountCheck)
        return;

    // Also for the two states that may come without SDKLogin before them.
    SetActive(obj_gameLogin, true);
    // Account entry and the login panel exclude each other: AccountCheck shows the first, every
    // later state the second.
    SetActive(objAccount, state == LoginState::AccountCheck);
    SetActive(obj_login, state != LoginState::AccountCheck);
    if (state == LoginState::AccountCheck) {
        // A remembered account fills the field; without one, the field keeps what it holds.
        if (const std::string account = AccountNet::GetRegAccount(); !account.empty())
            inputAccount->SetText(account);
        return SetText(textAsccountError, "");
    }
    ShowGameLoginMsg("");
    // Servers and the enter button appear in GameLogin alone, so a move to another later state
    // hides them again.
    SetActive(obj_server, state == LoginState::GameLogin);
    SetActive(obj_enter, state == LoginState::GameLogin);
    if (state == LoginState::GameLogin)
        ShowServers();
}

void Login1UI::SetSdkLogin(bool loginSuc) {
    // The two controls are opposites: signing in enables the account centre and hides
    // loginGameObj, and signing out reverses both.
    personCenterBtn->SetEnable(loginSuc);
    SetActive(loginGameObj, !loginSuc);
}

void Login1UI::ShowGameLoginMsg(const std::string& text) {
    SetActive(obj_gameLoginMsg, !text.empty());
    SetText(txt_gameLoginMsg, text);
}

void Login1UI::ClickSdkLogin() {
    // The SDK and its login model are tested separately, so that the log tells which of them is
    // absent.
    if (!FindSdk())
        return MyLog::LogError("Login1UI ClickSdkLogin curSdk==null");
    if (!Channel::Login())
        return MyLog::LogError("Login1UI ClickSdkLogin curSdk.LoginModel==null");
    Channel::Login()->Login();
}

void Login1UI::ClickAccountCenter() {
    if (!FindSdk())
        return MyLog::LogError("Login1UI ClickAccountCenter curSdk==null");
    const Ref<IAccountCenter> center = FindSdk<IAccountCenter>();
    if (!center)
        return MyLog::LogError("Login1UI ClickAccountCenter IAccountCenter==null");
    center->OpenAccountCenter();
}

void Login1UI::OnChangeAccountClick() {
    Channel::Login()->ChangeAccount();
}

void Login1UI::AccountLogin() {
    const std::string account = inputAccount->text();
    // An empty name is ignored before the connecting display opens, so the player can go on
    // typing.
    if (account.empty())
        return;
    // A second press reuses the open display. Opening another would overwrite the handle that is
    // needed to close the first.
    if (loadHandle.IsNull())
        loadHandle = ConnectingUIMgr::singleton()->Open();
    if (const auto asked = LoginPlugin::singleton()->sdkLoginTask)
        asked->TrySetResult(account);
}

void Login1UI::ShowPlayerAgreement() {
    UIMgr::singleton()->Open(PlayerAgreement::UIName);
}

void Login1UI::ShowPrivacyAgreement() {
    UIMgr::singleton()->Open(PrivacyAgreement::UIName);
}

void Login1UI::ShowNoticeClick() {
    const Ref<NoticeData_V1> current = Notices();
    if (!current)
        return;
    const auto data = New<NoticeWindowData>();
    data->list = current->notices;
    UIMgr::singleton()->OpenAsync(LoginNoticeUIName, data);
}

// Opens the notice window if at least one current notice is not among the stored ids. If a and b
// are stored and b and c are current, c is new, so the window opens with both b and c.
void Login1UI::PopUnreadNotices() {
    const Ref<NoticeData_V1> current = Notices();
    if (!current)
        return;
    List<std::string> ids;
    for (const Ref<NoticeInfo>& notice : current->notices)
        ids.Add(notice->guid.ToString());

    Preferences& preferences = Preferences::Current();
    const std::string key = PlatformMgrClient::singleton()->GetLocalSaveName(LocalCost::Notice);
    const List<std::string> seen = SplitAny(preferences.GetString(key), "{,}");
    // This also holds for an empty list, so without notices nothing is stored or opened.
    if (std::ranges::all_of(ids, [&](const std::string& id) { return seen.Contains(id); }))
        return;
    // The current ids replace the stored ones, so ids of notices no longer listed drop out and the
    // entry does not grow. They are saved before the window opens, so a notice counts as seen once
    // it has been offered.
    preferences.SetString(key, StringUtil::GetCollectString(ids));
    preferences.Save();
    ShowNoticeClick();
}

} // namespace game
