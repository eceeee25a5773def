/*
 * Logs a test client in over a local connection. Connect hangs this object on the account
 * connection, Verify writes the gate's first message when the link comes up, and FinishHandshake
 * lets the queued calls out once the gate accepts. The two selection pushes then go straight on to
 * Player. The firstLogin flag links the steps: Verify sends it, and a successful handshake clears
 * it.
 */
#include "tests/shell/support/ShortLogin.h"

#include "net/calls/CallHelp.h"
#include "net/connection/ClientNet.h"
#include "records/login/Remote.h"
#include "records/player/PlayerAsyncData.h"
#include "resources/config/GameConfig.h"
#include "shell/connection/AccountNet.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/player/Player.h"
#include "ui/loading/CommMaskUIMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/windows/UIMgr.h"

namespace game {

void ShortLogin::InitPlugin() {
    UIMgr::singleton()->RegUI(ConnectingUI::Registration());
    UIMgr::singleton()->RegUI(CommMaskUI::Registration());
}

void ShortLogin::CreateGameStart() {
    progress.Clear();
    UIMgr::singleton()->CloseReloginLoading();
    PlatformMgrClient::singleton()->Create(GameConfig::Current().channelID);
}

void ShortLogin::Connect(int port) {
    const Ref<AccountNet> connection = AccountNet::singleton();
    firstLogin = true;
    connection->ReInit();
    // The receiver and the connected handler are in place before Connect, so the link cannot come
    // up with nobody there to send Verify.
    connection->net()->targetSet.RegReciver(this);
    connection->net()->onConnected.Add<&ShortLogin::Verify>(this);
    connection->Connect("127.0.0.1", port);
}

void ShortLogin::BindPushes(PushTable& pushes) {
    pushes.On<&ShortLogin::FinishHandshake>(IGateClient::SuccessHandshake);
    pushes.On<&ShortLogin::SelectPlayerStart>(IAccountClient::SelectPlayerStart);
    pushes.On<&ShortLogin::SelectPlayerEnd>(IAccountClient::SelectPlayerEnd);
}

void ShortLogin::Verify() {
    const Ref<ClientNet> net = AccountNet::singleton()->net();
    const MessageRef<MessageCall> verify = CallHelp::make(IGateServer::Verify, firstLogin, nullptr, {});
    verify->transe_to_serialize(net->transformContext());
    net->WriteMessage(verify);
    net->StartHandshake();
}

void ShortLogin::FinishHandshake() {
    const Ref<ClientNet> net = AccountNet::singleton()->net();
    // Cleared only here: a Verify repeated before any success still passes true, a later one
    // false.
    firstLogin = false;
    net->messageQueue()->ReSendAll(*net);
    net->SuccessHandshake();
}

void ShortLogin::SelectPlayerStart(const Ref<PlayerAsyncData>& data) {
    Player::SelectStart(data);
}

void ShortLogin::SelectPlayerEnd() {
    Player::SelectEnd();
}

} // namespace game
