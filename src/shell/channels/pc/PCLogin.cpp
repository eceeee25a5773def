#include "shell/channels/pc/PCLogin.h"

#include "base/Class.h"
#include "base/GuidSource.h"
#include "base/Text.h"
#include "engine/device/Preferences.h"
#include "framework/log/MyLog.h"
#include "records/login/LoginData.h"
#include "shell/channels/pc/PCAccountUI.h"
#include "shell/main/GameMain.h"
#include "shell/platform/ILoginPlugin.h"
#include "shell/platform/PlatformMgrClient.h"
#include "ui/windows/UIMgr.h"

namespace game {

namespace {

std::string StoredAccount() {
    return Preferences::Current().GetString(PCLogin::AccountKey);
}

/// Saved at once: the name is the only way back to the player's characters.
void StoreAccount(const std::string& account) {
    Preferences::Current().SetString(PCLogin::AccountKey, account);
    Preferences::Current().Save();
}

/// The account is the whole of the login, with no token beside it: a new one is drawn whole from the device.
std::string OrNewAccount(const std::string& account) {
    return IsBlank(account) ? GuidSource::FromDevice().ToString() : account;
}

} // namespace

void PCLogin::Login() {
    EnsureLoginData();
    MyLog::Log("DE plat sdk login");

    const Ref<ILoginPlugin> plugin = PlatformMgrClient::singleton()->loginPlugin();
    const std::string stored = StoredAccount();
    if (plugin && plugin->whiteListOn && (stored.empty() || HasAccount()))
        AskForAccount(plugin);
    else
        LogInAs(stored.empty() ? GuidSource::FromDevice().ToString() : stored);
}

Task<> PCLogin::AskForAccount(Weak<ILoginPlugin> plugin) {
    plugin->SetLoginState(LoginState::AccountCheck);
    const Task<std::string> entry = plugin->sdkLoginTask.emplace().task();
    const std::string account = co_await entry;
    if (account.empty())
        co_return;
    plugin->SetLoginState(LoginState::SDKLogin);
    LogInAs(account);
}

void PCLogin::LogInAs(const std::string& account) {
    StoreAccount(account);
    EnsureLoginData().account = account;
    loginParams.Set(AccountParam, account);
    LoginCallBack("");
}

bool PCLogin::LoginCallBack(const std::string&) {
    GameMain::singleton()->sdkCallBack.LoginCallBack(FindSdk());
    return true;
}

void PCLogin::ChangeAccount() {
    const auto view = As<PCAccountUI>(UIMgr::singleton()->Open(PCAccountUI::UIName, OrNewAccount(StoredAccount())));
    if (view && view->onOKEvent.IsEmpty()) // it may have been open already
        view->onOKEvent.Add<&PCLogin::OnChangeAccountUIConfirm>(this);
}

void PCLogin::OnChangeAccountUIConfirm(const std::string& account) {
    StoreAccount(OrNewAccount(account));
    EnsureLoginData().account = ""; // so that the white list does not ask again
    Login();
}

void PCLogin::ClearAccount() {
    PlatformLogin::ClearAccount();
    Preferences::Current().Remove(AccountKey);
}

} // namespace game
