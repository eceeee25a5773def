/*
 * Takes a connection to the gate from its opening to a selected character. OnConnect sends the
 * version check and the account's credentials and starts the handshake, and SuccessHandshake then
 * releases the calls that were waiting. VerifyCallBack leads to a refusal box, to the SelectUserUI
 * window or straight to SelectPlayer; NewPlayer joins the same path once a character is created.
 * SelectPlayerStart and SelectPlayerEnd finish it by handing over to Player. When a character is
 * already in play, the path ends at VerifyCallBack.
 */
#include "shell/login/LoginNet.h"

#include "framework/log/MyLog.h"
#include "net/calls/CallHelp.h"
#include "net/connection/ClientNet.h"
#include "shell/connection/AccountNet.h"
#include "shell/login/Channel.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/ServiceRequests.h"
#include "shell/login/windows/Login1UI.h"
#include "shell/login/windows/SelectUserUI.h"
#include "shell/main/GameMain.h"
#include "shell/platform/device/DeviceInfo.h"
#include "shell/player/Player.h"
#include "shell/services/StatisticsMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

constexpr int AccountNotVerified = 15;

/// The row of the message table that explains each refusal.
constexpr std::pair<eVerifyResult, int> RefusalMessages[] = {
    {eVerifyResult::PlatformIdNotFind, 18},
    {eVerifyResult::PlatformIdServerNotFind, 19},
    {eVerifyResult::AccountIsNull, 13},
    {eVerifyResult::Exit, 16},
    {eVerifyResult::CheckFail, AccountNotVerified},
    {eVerifyResult::AreaIdIsNull, 14},
    {eVerifyResult::PlayIsNull, 20},
    {eVerifyResult::MaxRegAccount, 48},
    {eVerifyResult::MaxOnlineAccounts, 49},
    {eVerifyResult::ServerMaintain, 51},
};

// A refusal without a row is logged and gets the same message as CheckFail.
int MessageOf(eVerifyResult refusal) {
    for (const auto& [result, message] : RefusalMessages)
        if (result == refusal)
            return message;
    MyLog::LogError("VerifyCallBack not find error={0}", refusal);
    return AccountNotVerified;
}

// Writes to the channel directly, since the message queue is not resent until SuccessHandshake.
// The call has to be serialized with this channel's context before it is written.
void WriteAheadOfQueue(NetChannelSink& net, const MessageRef<MessageCall>& call) {
    call->transe_to_serialize(net.transformContext());
    net.WriteMessage(call);
}

} // namespace

// Has to run before the connection opens, because OnConnect is what starts the handshake.
void LoginNet::RegNet() {
    const Ref<ClientNet> net = AccountNet::singleton()->net();
    net->targetSet.RegReciver(this);
    net->onConnected.Add<&LoginNet::OnConnect>(this);
}

void LoginNet::BindPushes(PushTable& pushes) {
    pushes.On<&LoginNet::VerifyCallBack>(IGateClient::VerifyCallBack);
    pushes.On<&LoginNet::SuccessHandshake>(IGateClient::SuccessHandshake);
    pushes.On<&LoginNet::GetGameVersionCheckResult>(IGateClient::GetGameVersionCheckResult);
    pushes.On<&LoginNet::GameVersionUpdate>(IGateClient::GameVersionUpdateByRes);
    pushes.On<&LoginNet::UpdateWebResourceRoot>(IGateClient::UpdateWebResourceRoot);
    pushes.Ignore(IGateClient::GameVersionUpdate);
    pushes.On<&LoginNet::SelectPlayerStart>(IAccountClient::SelectPlayerStart);
    pushes.On<&LoginNet::SelectPlayerEnd>(IAccountClient::SelectPlayerEnd);
}

void LoginNet::OnConnect(const Ref<NetChannelSink>& net) {
    const Ref<PlatformLogin> model = Channel::Login();
    if (!model->HasAccount())
        return MyLog::LogError("not find pl info ,call ChangeAccount");
    // Without login parameters nothing is sent and no handshake begins.
    if (model->loginParams.IsEmpty())
        return;

    const LoginData_V1& session = *model->loginData;
    Dict<std::string, std::string> values{
        {"platID", ToText(Channel::Id())},
        {"account", session.account},
        {"login_token", session.token},
        {"login_id", ToText(session.login_id)},
    };
    Channel::WriteAccountLog("Verify");
    // A character already in play makes this a reconnection: its guid goes along, and the first
    // argument of Verify becomes false.
    const Ref<Player> me = Player::Me();
    if (me)
        values.Add("guid", me->guid().ToString());

    // Both calls must go out before the handshake starts; through the queue they would wait for
    // its success.
    WriteAheadOfQueue(*net, CallHelp::make(IGateServer::CheckGameVersion_V1, ServiceRequests::InstalledVersions()));
    WriteAheadOfQueue(*net, CallHelp::make(IGateServer::Verify, !me, DeviceInfo::GetDevice(), values));
    net->StartHandshake();
}

void LoginNet::SuccessHandshake() {
    const Ref<AccountNet> connection = AccountNet::singleton();
    const Ref<ClientNet> net = connection->net();
    // The waiting calls are resent before the net is told of the success, and the server gets its
    // confirmation last.
    net->messageQueue()->ReSendAll(*net);
    net->SuccessHandshake();
    connection->Send(IGateServer::SuccessHandshake);
}

void LoginNet::VerifyCallBack(eVerifyResult result, const List<Ref<PlayerInfo>>& players) {
    if (result != eVerifyResult::Succeed)
        return OnRefused(result);
    // After a reconnection the character is still in play, and going on would select one a second
    // time.
    if (Player::Me())
        return;
    // An account that has characters enters with the first in the list, without being asked.
    if (players.IsEmpty())
        UIMgr::singleton()->Open(SelectUserUI::UIName);
    else
        SelectPlayer(*players[0]);
}

void LoginNet::OnRefused(eVerifyResult result) {
    const Ref<ClientNet> net = AccountNet::singleton()->net();
    net->SetReConnectInterval(0);
    net->Close(false);

    // After these two, what the login service said no longer holds.
    const bool outdated = result == eVerifyResult::CheckFail || result == eVerifyResult::ServerMaintain;
    const auto box = New<MessgeBoxRequest>(MessageOf(result), false);
    // OK leads to a relogin if the login data is outdated or the login window is not open. After
    // MaxOnlineAccounts with that window open, for example, nothing more happens here and the
    // player stays at the login.
    box->MessageBoxEvent.Add(this, [outdated](eEvent answer) {
        if (answer == eEvent::eEventOK && (outdated || !UIMgr::singleton()->Find(Login1UI::UIName)))
            GameMain::singleton()->ReLogin(true);
    });
    MessageBoxMgr::singleton()->Open(box);
}

// Sends just the guid; the character's data arrives with the SelectPlayerStart push.
void LoginNet::SelectPlayer(const PlayerInfo& info) {
    AccountNet::singleton()->SendR(IAccountServer::SelectPlayer, info.guid);
}

// The name is taken by value because the coroutine uses it again after the wait, when the caller's
// string may be gone.
Task<> LoginNet::NewPlayer(std::string name, int display_id) {
    UIMgr::singleton()->BoradCast(LoginBroadcast::CreationAsked);
    Channel::WriteAccountLog("RequestCreatePlayer");
    const Ref<CreatePlayerResult> answer =
        co_await AccountNet::singleton()->SendAsync(IAccountServer::CreatePlayer, name, display_id, 0, {});

    // An answer is whole if it is there and, in the case of Success, brings the character's info.
    // No answer, or a Success without info, turns into Fail, so the info can be dereferenced
    // below.
    const bool whole = answer && (answer->result != eCreatePlayerResult::Success || answer->info);
    const eCreatePlayerResult result = whole ? answer->result : eCreatePlayerResult::Fail;
    // Raised for every result, Success included, and before the new character is selected.
    onNameErrorEvent.Raise(result, name);
    if (result == eCreatePlayerResult::Success)
        OnPlayerCreated(*answer->info);
}

void LoginNet::OnPlayerCreated(const PlayerInfo& info) {
    constexpr eCreatePlayerResult Success = eCreatePlayerResult::Success;
    // The statistics may be absent, and the creation goes on without them.
    if (const Ref<StatisticsMgr> statistics = StatisticsMgr::singleton())
        statistics->AddStatistics(StatisticsTrackEvent::CREATE_ROLE);
    // The new character is selected at once, as VerifyCallBack does for an existing one.
    SelectPlayer(info);
    LoginPlugin::singleton()->CreatePlayerSuccess();
    UIMgr::singleton()->BoradCast(LoginBroadcast::Created, Success);
    Channel::WriteAccountLog("CreatePlayerResult",
                             {{"name", info.guid.ToString()}, {"result", ToText(static_cast<int>(Success))}});
}

void LoginNet::SelectPlayerStart(const Ref<PlayerAsyncData>& data) {
    // Must come first, as it gives the player whose base info all the reports below use.
    const Ref<PlayerInfo> info = Player::SelectStart(data)->baseInfo();
    const Ref<PlatformSDK> sdk = FindSdk();
    sdk->OnEvent("sceneName", "enterServer");
    sdk->OnEvent("roleid", info->guid.ToString());
    sdk->OnEvent("getuserinfo", "");
    // The windows hear of success only now that the character's data is here, not when
    // VerifyCallBack accepts the account.
    UIMgr::singleton()->BoradCast(LoginBroadcast::Selected, eVerifyResult::Succeed);

    const Ref<DevicesData> device = DeviceInfo::GetDevice();
    // The account comes from the character here, so this calls WriteLog; WriteAccountLog would
    // take it from the login session.
    Channel::WriteLog("login", {{"account", info->account.str()},
                                {"guid", info->guid.ToString()},
                                {"deviceInfo", device->device.str()},
                                {"deviceType", device->type.str()},
                                {"level", ToText(info->level)}});
    LoginPlugin::SaveLastLoginPlat();
}

void LoginNet::SelectPlayerEnd() {
    Player::SelectEnd();
}

// Unlike the relogin in OnRefused, this one also calls ClearLastLoginPlat, the counterpart of the
// save in SelectPlayerStart.
void LoginNet::ToLogin() {
    GameMain::singleton()->ReLogin(true);
    LoginPlugin::ClearLastLoginPlat();
}

} // namespace game
