// Choosing a server, and entering it.

#include "engine/device/Preferences.h"
#include "framework/BaseRandom.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/connection/AccountNet.h"
#include "shell/login/Channel.h"
#include "shell/login/LoginNet.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/windows/Login1UI.h"
#include "shell/login/windows/ServerInfoUI.h"
#include "shell/login/windows/ServerUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

// Number of the message box that LoginGoNoGame fills with the login's errorMsg when the account is
// locked.
constexpr int AccountLocked = 43;
// Number of the message box that is filled with the time at which maintenance ends.
constexpr int ClosedUntil = 1100;

// SuggestServer reads this key and LoginGoNoGame writes it; both have to go through this function,
// or the last choice is not found again.
std::string GetLastServerKeyByAccount() {
    return PlatformMgrClient::singleton()->GetLocalSaveName("_server_id");
}

// Gives null when no server in the login data has this id, so callers test the result.
Ref<LoginServerInfo> FindServer(int appId) {
    return LoginPlugin::singleton()->loginData->servers.Find(
        [&](const auto& server) { return server->app_id == appId; });
}

/// The one that was entered last, whatever its state; else the first open one with a character; else the first open one
/// that is recommended.
Ref<LoginServerInfo> SuggestServer() {
    // With nothing saved the lookup runs with -1 and finds a server only if one had that id.
    if (const Ref<LoginServerInfo> last = FindServer(Preferences::Current().GetInt(GetLastServerKeyByAccount(), -1)))
        return last;
    const Ref<LoginPlugin> login = LoginPlugin::singleton();
    // Servers under maintenance drop out only from here on; the saved one above is returned even
    // then, and entering it is stopped later by MaintenanceEnd.
    const auto open = login->loginData->servers.FindAll(
        [](const auto& server) { return server->state != GameServerStateEnum::Maintain; });
    const auto played = open.Find([&](const auto& server) { return !login->GetPlayerInfo(server->app_id).IsNull(); });
    // Still null when no open server is recommended; ShowChosenServer then shows the empty state.
    return played ? played : open.Find([](const auto& server) { return server->isRecommend; });
}

/// Nothing when this account may enter.
std::optional<DateTime> MaintenanceEnd(int appId) {
    const Ref<LoginServerInfo> server = FindServer(appId);
    const PlayerPermissonEnum permission{LoginPlugin::singleton()->loginData->playerPermission};
    // An id that is not in the list counts as not under maintenance, and a GM passes whatever the
    // state says.
    if (!server || server->state != GameServerStateEnum::Maintain || permission == PlayerPermissonEnum::GM)
        return std::nullopt;
    const DateTime end = TimeMgr::makeTimeInfoBySecond(server->maintenance_end_time).Now;
    // An end that has passed no longer blocks, even while the state still says Maintain. With an
    // end of 10:00, entry is refused at 09:59 and allowed at 10:00 exactly.
    return end > TimeMgr::singleton()->Now() ? std::optional(end) : std::nullopt;
}

void Connect(const GateInfo& gate) {
    MyLog::Log("login server:{0},server addr={1}:{2}", Channel::Login()->loginData->login_id, LogQuote(gate.public_ip),
               gate.public_port);
    const Ref<AccountNet> connection = AccountNet::singleton();
    connection->ReInit();
    LoginNet::singleton()->RegNet();
    // A player left from an earlier session is dropped before the new connection starts. It is
    // logged as an error, but the login goes on.
    if (Player::Me()) {
        Player::ClearMe();
        MyLog::LogError("clear old player");
    }
    connection->Connect(gate.public_ip, gate.public_port);
}

} // namespace

void Login1UI::ShowServers() {
    // A server chosen earlier stays chosen, so calling this again does not undo the user's pick.
    if (!serverData)
        serverData = SuggestServer();
    ShowChosenServer();
    PopUnreadNotices();
}

void Login1UI::ProcessLoginData(const Ref<LoginData_V1>&) {
    ShowServers();
}

void Login1UI::ShowChosenServer() {
    // LoginGoNoGame dereferences serverData without a test, so the enter button must stay hidden
    // for as long as nothing is chosen.
    const bool chosen = !serverData.IsNull();
    SetActive(obj_serverRecent, chosen);
    SetActive(obj_enter, chosen);
    SetActive(obj_serverEmpty, !chosen);
    if (chosen)
        ShowServer(*serverData, serverZone, serverName, img_state, sprite_state);
}

void Login1UI::ChangeService() {
    UIMgr::singleton()->OpenAsync(ServerUI::UIName);
}

void Login1UI::RefreshServer(int app_id) {
    // An id that matches no server leaves the earlier choice in place.
    if (const Ref<LoginServerInfo> picked = FindServer(app_id))
        serverData = picked;
    ShowChosenServer();
}

void Login1UI::OnEnterGameClick() {
    Channel::WriteAccountLog("ClickEnterGame");
    LoginGoNoGame();
}

void Login1UI::LoginGoNoGame() {
    const Ref<LoginPlugin> login = LoginPlugin::singleton();
    const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton();
    const int serverId = serverData->app_id;
    const List<Ref<GateInfo>>& gates = serverData->gateInfos;

    // The first obstacle found wins: a locked account hides maintenance, and maintenance hides a
    // missing gate. Only when all three checks pass is a connection opened.
    if (login->loginData->accountCheck == AccountCheckResult::AccountLock) {
        boxes->ShowReplaceMsgBox(AccountLocked, true, login->loginData->errorMsg);
    } else if (const std::optional<DateTime> end = MaintenanceEnd(serverId)) {
        boxes->ShowReplaceMsgBox(ClosedUntil, true, *end);
    } else if (gates.IsEmpty()) {
        // Without a gate there is no address to connect to, so the SDK login is started instead.
        MyLog::LogError("OnEnterGameClick server:{0} not gate", serverId);
        FindSdk()->SdkLogin();
    } else {
        // The gate is drawn at random from the server's list. The branch above has ruled out an
        // empty list, so the count passed here is at least 1.
        Connect(*gates[BaseRandom::Next(gates.Count())]);
        login->EnterServer(serverId);
        // Saved as soon as the connection has been started, without waiting for its outcome, so
        // SuggestServer offers this server next time.
        Preferences::Current().SetInt(GetLastServerKeyByAccount(), serverId);
    }
}

} // namespace game
