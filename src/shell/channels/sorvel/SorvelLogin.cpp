/*
 * Logs the player in through the Sorvel SDK and describes the player to it. The SDK's JSON answer
 * fills the login data and parameters; later, the player's role is gathered from the loaded player
 * and the server list, turned into a native object and handed back to the SDK.
 */
#include "shell/channels/sorvel/SorvelLogin.h"

#include "base/Json.h"
#include "base/Log.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "records/login/LoginData.h"
#include "shell/helpers/ids/PlayerUtils.h"
#include "shell/main/GameMain.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/player/Player.h"

namespace game {

namespace {

// Passes a missing text to Java as null, so that it stays distinct from an empty one.
Value TextOrNull(const NullableString& text) {
    return text.IsNull() ? Value() : Value(text.str());
}

} // namespace

struct SorvelLogin::LoginInfo : Object {
    static void Describe(Class<LoginInfo>& c) {
        c.Field<&LoginInfo::userId>();
        c.Field<&LoginInfo::token>();
    }

    NullableString userId;
    NullableString token;
};

// Null also before there is a platform SDK, so callers have to check the result.
Ref<SorvelLogin> SorvelLogin::Current() {
    const Ref<PlatformSDK> sdk = FindSdk();
    return sdk ? As<SorvelLogin>(sdk->LoginModel()) : nullptr;
}

void SorvelLogin::SetInitValue() {
    NativeSdk::CallManager("onCreate", {NativeSdk::Activity(), nullptr});
}

void SorvelLogin::ChangeAccount() {
    // An account in the login data counts as being logged in: the button then logs out, otherwise
    // it starts a login.
    if (loginData && !loginData->account.IsNull())
        Logout();
    else
        Login();
}

bool SorvelLogin::LoginCallBack(const std::string& param) {
    Ref<LoginInfo> info;
    try {
        info = FromJson<Ref<LoginInfo>>(param);
        // A JSON null parses without an error, so it is thrown into the same failure path. Nothing
        // is stored before this point, and a bad answer leaves the earlier login data as it was.
        if (!info)
            Throw(ErrorKind::Format, "no record");
    } catch (const Error& error) {
        MyLog::LogError("SorvelLogin DeSerialize error LoginCallBack " + LogQuote(error.message()));
        return false;
    }
    EnsureLoginData().account = info->userId;
    loginParams.Set(TokenParam, info->token);
    loginParams.Set(AccountParam, info->userId);
    return true;
}

// Also the way out for Logout, which passes no real answer; the parameter is therefore not read.
void SorvelLogin::LogoutCallBack(const std::string&) {
    GameMain::singleton()->ReLogin(true);
}

SorvelLogin::ServerInfo SorvelLogin::GetServerInfo() const {
    const Ref<Player> me = Player::Me();
    const Ref<PlayerInfo> player = me ? me->baseInfo() : nullptr;
    if (!player)
        return {};

    ServerInfo info{.roleId = PlayerUtils::GetRoleId(*player),
                    .roleName = player->name,
                    .serverId = ToText(player->app_id),
                    .roleLevel = ToText(player->level)};
    // The list may hold null entries, which are skipped. The player's app_id selects the server.
    const auto isPlayers = [&](const Ref<LoginServerInfo>& server) {
        return server && server->app_id == player->app_id;
    };
    if (const Ref<LoginServerInfo> server = loginData ? loginData->servers.Find(isPlayers) : nullptr)
        info.serverName = server->sName;
    return info;
}

Ref<NativeObject> SorvelLogin::GetServerRoleInfo() {
    // The Java class is looked up on first use and kept. If that gave null, the next call tries
    // again.
    if (!mServerRoleInfoJava)
        mServerRoleInfoJava = AndroidMgr::GetAndroidClass("Ovix.com.sorvelsdk.ServerRoleInfo");
    const ServerInfo info = GetServerInfo();
    return AndroidMgr::SafeCall(Ref<NativeObject>(), mServerRoleInfoJava, "getServerRoleInfo",
                                {TextOrNull(info.roleId), TextOrNull(info.roleName), TextOrNull(info.serverId),
                                 TextOrNull(info.serverName), TextOrNull(info.roleLevel)});
}

void SorvelLogin::SetServerRoleInfo() {
    if (const Ref<NativeObject> role = GetServerRoleInfo())
        return NativeSdk::Call("AddServerDistrictRole", {NativeSdk::Activity(), role});
    console::Info("severRoleInfo null");
    MyLog::LogError("Sorvel SetServerRoleInfo severRoleInfo==null");
}

} // namespace game
