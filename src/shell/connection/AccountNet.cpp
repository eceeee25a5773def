/*
 * Owns the client's connection to the game server and watches over the calls that wait for an
 * answer. Sending a call moves a deadline forward; each frame Update compares the waiting calls
 * with it, shows or hides the connecting overlay, and past the deadline closes the link and asks
 * the player whether to reconnect. Server pushes arrive through the same connection and set the
 * clock, end the session or stop reconnecting. The open message box acts as shared state: while it
 * exists, neither the overlay nor a second timeout appears.
 */
#include "shell/connection/AccountNet.h"

#include "base/Log.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"
#include "framework/calendar/RefreshMgr.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/TimeMgr.h"
#include "net/connection/ClientNet.h"
#include "net/messages/MessageCall.h"
#include "net/registry/MethodCallInfo.h"
#include "records/login/Remote.h"
#include "records/services/Remote.h"
#include "shell/main/GameMain.h"
#include "shell/player/Player.h"
#include "shell/services/PeriodMgr.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

/// The calls waiting when the link timed out, each with its arguments: a few lines, for one entry of the log.
constexpr size_t PendingQuoteBytes = 4096;

// Rows of the message table.
constexpr int ConnectionLost = 8;
constexpr int KickedOut = 24;
constexpr int AccountLocked = 43;
constexpr int KickedOutWithReason = 44;
constexpr int KickedOutByServer = 45;

/// The wait for an answer is a duration: a step of the device's clock, or of its alignment with the server's, neither
/// ends it at once nor holds it back.
int WaitSecond() {
    return TimeMgr::singleton()->runSecond();
}

// Looks among the connection's own targets first, where AccountNet registers itself, then among
// the player's. Before there is a player, a call for one finds no target.
Ref<IMessageInvoker> FindTarget(NetQueueBaseObject&, NetTargetSet& connectionTargets, MessageCall& call) {
    if (const Ref<IMessageInvoker> target = connectionTargets.FindTarget(call))
        return target;
    const Ref<Player> me = Player::Me();
    return me ? me->netTargets().FindTarget(call) : nullptr;
}

void ReturnToLogin() {
    GameMain::singleton()->ReLogin(true);
}

} // namespace

void AccountNet::Awake() {
    MakeConnection();
    GameMain::singleton()->onApplicationPause.Add<&AccountNet::OnApplicationPause>(this);
}

void AccountNet::ReInit() {
    clientNet->Close(false);
    MakeConnection();
    // The new connection knows nothing of the old one's settings, so those that were set are
    // applied again. Calls waiting in the old queue are not carried over.
    if (reciveActiveTimeOut > 0)
        clientNet->SetReciveActiveTimeOut(reciveActiveTimeOut);
    if (activeCycle > 0)
        clientNet->SetActiveCycleTime(activeCycle);
}

void AccountNet::MakeConnection() {
    clientNet = New<ClientNet>(MainThreadLogic::singleton()->pool_2K(), "client net");
    clientNet->SetReConnectInterval(mReConnectInterval);
    clientNet->targetSet.RegReciver(this);
    const Ref<MessageQueue> queue = New<MessageQueue>();
    queue->SetCustomTargetFun(FindTarget);
    clientNet->Attach(queue);
}

void AccountNet::Connect(const std::string& ip, int port) {
    clientNet->Connect(ip, port);
    // CloseForGood may have set the interval to 0, so a new connection has to restore it.
    clientNet->SetReConnectInterval(mReConnectInterval);
}

void AccountNet::SetReciveActiveTimeOut(int seconds) {
    reciveActiveTimeOut = seconds;
    clientNet->SetReciveActiveTimeOut(seconds);
}

void AccountNet::SetActiveCycleTime(int seconds) {
    activeCycle = seconds;
    clientNet->SetActiveCycleTime(seconds);
}

void AccountNet::CloseForGood() {
    // The interval goes to 0 before the close, so that the close is not followed by an automatic
    // reconnect.
    clientNet->SetReConnectInterval(0);
    clientNet->Close(false);
}

void AccountNet::ClearSingleton() {
    // Clearing the singleton may drop the last reference to this object, and clientNet is still
    // needed afterwards.
    const Ref<AccountNet> self(this);
    SingletonComponant::ClearSingleton();
    if (clientNet)
        CloseForGood();
}

void AccountNet::RegMessageDontSend(const Ref<MessageCall>& call) {
    clientNet->messageQueue()->RegMessageDontSend(call);
}

// Calls of INet and those marked dontOpenConnection run in the background: they bring up no
// overlay and never time out.
bool AccountNet::NeedOpen(const MessageCall& call) {
    const MethodBase& method = call.method()->method;
    return &method.owner != &INet::info && !method.settings.dontOpenConnection;
}

std::string AccountNet::BoundedClientLog(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    const std::string length = Format("... ({0} bytes)", text.size());
    // The suffix counts towards the limit. For 5000 bytes and a limit of 100, "... (5000 bytes)"
    // takes 16, which leaves 84 for the text. A limit below the suffix's length leaves the suffix
    // alone.
    size_t end = maxBytes > length.size() ? maxBytes - length.size() : 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back to its first byte keeps
    // a character from being cut: if one fills bytes 83 to 85, end goes from 84 to 83.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + length;
}

bool AccountNet::SendClientLog(LogLevel level, const std::string& text) {
    std::string bounded = BoundedClientLog(text);
    // Only a repeat of the last text sent is held back, whatever its level. The text is remembered
    // after sending, so one refused while offline can still go out later.
    if (!clientNet || !clientNet->IsConnected() || bounded == lastSendLog)
        return false;
    clientNet->Send(IGateServer::ClientLog, level, bounded);
    lastSendLog = std::move(bounded);
    return true;
}

void AccountNet::SendImp(const Ref<IMessage>& msg) {
    OnSendMessage(msg);
    clientNet->Send(msg);
}

void AccountNet::SendRImp(const Ref<IMessage>& msg) {
    OnSendMessage(msg);
    clientNet->SendR(msg);
}

void AccountNet::OnSendMessage(const Ref<IMessage>& msg) {
    const Ref<MessageCall> call = As<MessageCall>(msg);
    if (!call)
        return;
    // Each call sent moves the deadline for all waiting calls, not just its own.
    UpdateReConnect();
    if (NeedOpen(*call) && !msgBox)
        ShowOverlay(true);
}

void AccountNet::UpdateReConnect() {
    // With a run time of 100 seconds and a table value of 15, the wait ends at 115.
    mStartConnectTime = WaitSecond() + TableMgr::globalValues().game_client_connect_time_out_msgbox;
    clientNet->UpdateReConnect();
}

void AccountNet::StartIntervalReconnect() {
    UpdateReConnect();
    clientNet->SetReConnectInterval(mReConnectInterval);
}

void AccountNet::Update(const FrameTimer& ft) {
    clientNet->Update(ft.t);
    // Asked after the connection's update, to see the queue as that left it.
    const bool waiting = IsWaiting();
    if (waiting && !msgBox && WaitSecond() >= mStartConnectTime)
        OnTimedOut();
    // Reads msgBox again, because OnTimedOut may just have set it; the overlay then goes in the
    // same frame.
    ShowOverlay(waiting && !msgBox);
}

bool AccountNet::IsWaiting() const {
    return std::ranges::any_of(clientNet->messageQueue()->allMsgs(), [](const MessageRef<>& msg) {
        const Ref<MessageCall> call = As<MessageCall>(msg.ref());
        return call && NeedOpen(*call);
    });
}

void AccountNet::ShowOverlay(bool shown) {
    // The handle tells whether the overlay is open, so repeated calls with the same value do
    // nothing and Update can call this every frame.
    if (shown && loadHand.IsNull())
        loadHand = ConnectingUIMgr::singleton()->Open();
    else if (!shown && !loadHand.IsNull())
        std::exchange(loadHand, nullptr)->Dispose();
}

void AccountNet::OnTimedOut() {
    std::string pending = "msgs:";
    for (const MessageRef<>& msg : clientNet->messageQueue()->allMsgs())
        pending += msg->ToString() + "\n";
    MyLog::Log("msgs :" + LogQuote(pending, PendingQuoteBytes));
    CloseForGood();

    msgBox = New<MessgeBoxRequest>(ConnectionLost, false);
    // Any answer frees msgBox, but only OK reconnects. After another answer the link stays closed,
    // and Update asks again if calls still wait past the deadline.
    msgBox->MessageBoxEvent.Add(this, [this](eEvent result) {
        msgBox = nullptr;
        if (result == eEvent::eEventOK)
            StartIntervalReconnect();
    });
    MessageBoxMgr::singleton()->Open(msgBox);
}

void AccountNet::OnApplicationPause(bool paused) {
    if (paused)
        return;
    MyLog::Log("Application active");
    // Without a box the deadline simply starts anew, so that time spent in the background does not
    // count as waiting.
    if (!msgBox)
        return UpdateReConnect();
    MyLog::Log("close re connect message box");
    // The member is emptied before Close, so whatever Close sets off finds no open box. Coming
    // back to the game counts as agreeing to reconnect.
    std::exchange(msgBox, nullptr)->Close();
    StartIntervalReconnect();
}

void AccountNet::BindPushes(PushTable& pushes) {
    pushes.On<&AccountNet::SysTime>(IClientNetObject::SysTime);
    pushes.On<&AccountNet::Tickout>(IClientNetObject::Tickout);
    pushes.On<&AccountNet::TickoutWithMsgId>(IClientNetObject::TickoutWithMsgId);
    // A busy server stops reconnecting without any message box.
    pushes.On<&AccountNet::CloseForGood>(IClientNetObject::ServerBusy);
    pushes.On<&AccountNet::Test>(IClientNetObject::Test);
    pushes.Ignore(IClientNetObject::NotifyVersion);
    pushes.Ignore(IClientNetObject::DisableLogin);
}

void AccountNet::SysTime(DateTime sysTime) {
    MyLog::Log("Game SetTime {0}:{1}", sysTime.kind(), sysTime);
    // The clock is set before the period and refresh services start, so they begin with the
    // server's time in place.
    TimeMgr::singleton()->SetTime(sysTime);
    PeriodMgr::singleton()->Start(TimeInfo(sysTime));
    RefreshMgr::singleton()->Start(sysTime);
}

void AccountNet::TickoutWithMsgId(const std::string& message, bool showMsg, int msgId) {
    console::Info("Tickout ToLogin:" + LogQuote(message));
    if (!showMsg)
        return ReturnToLogin();
    const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton();
    // Rows 43 and 44 are shown with the server's text. Row 45 is shown as it stands, and any other
    // id, such as 7, falls back to row 24.
    const Ref<MessgeBoxRequest> box = msgId == AccountLocked || msgId == KickedOutWithReason
                                          ? boxes->ShowReplaceMsgBox(msgId, false, message)
                                          : boxes->ShowSimpleMsgbox(msgId == KickedOutByServer ? msgId : KickedOut);
    box->MessageBoxEvent.Add(this, [](eEvent result) {
        // With a box, the return to login waits for the player's OK.
        if (result == eEvent::eEventOK)
            ReturnToLogin();
    });
}

void AccountNet::Test(const std::string& str) {
    MyLog::Log("test " + LogQuote(str));
}

std::string AccountNet::GetRegAccount() {
    return Preferences::Current().GetString("account");
}

void AccountNet::ReLoginEnd() {
    MyLog::Log("ReLoginEnd");
}

void AccountNet::ExitGame() {
    Engine::Current().Quit();
}

} // namespace game
