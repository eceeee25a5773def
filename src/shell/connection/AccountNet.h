#pragma once

// The client's one connection to the gate, through which every call of the player leaves.
//
// While a call waits for the server, the connecting overlay shows. When the last call was sent too long ago, the link
// is closed and a box offers to try again; nothing is lost, since pending calls go out again on the next link.

#include "base/DateTime.h"
#include "framework/entity/SingletonComponant.h"
#include "net/calls/Sender.h"
#include "net/targets/PushTable.h"
#include "records/common/LogLevel.h"
#include "shell/connection/AppSenderHelper.h"

#include <string>

namespace game {

class ClientNet;
class MessgeBoxRequest;
class OverlayHandle;

class AccountNet final : public SingletonComponant<AccountNet>, public ISenderR, public INetReciver {
public:
    const Ref<ClientNet>& net() const { return clientNet; }

    /// Replaces the connection by a new one, on which the login registers its receivers before it calls Connect.
    /// Pushes that none of those takes go to the current player.
    void ReInit();
    void Connect(const std::string& ip, int port);
    // In seconds. They hold for later connections too.
    void SetReciveActiveTimeOut(int seconds);
    void SetActiveCycleTime(int seconds);

    /// For a call that travels inside another, so that its result finds it.
    void RegMessageDontSend(const Ref<MessageCall>& call);
    static AppSenderHelper ToApp(int app_id) { return AppSenderHelper(app_id); }
    /// Whether the player is shown that this call is waiting.
    static bool NeedOpen(const MessageCall& call);

    /// The most bytes of one client log. A report is an error line, whose quotes of outside texts are cut already,
    /// with the account and the device: a few hundred bytes, which this keeps whole, while a longer one is cut to its
    /// head and its length. Ten leave in a process, so the server gets at most 40 KB of them.
    static constexpr size_t MaxClientLogBytes = 4096;
    /// The text as a client log takes it: cut at a character's end to `maxBytes`, with "... (N bytes)".
    static std::string BoundedClientLog(std::string_view text, size_t maxBytes = MaxClientLogBytes);

    /// False while there is no link, and for the text that was sent last. The text is bounded first.
    bool SendClientLog(LogLevel level, const std::string& text);

    static std::string GetRegAccount();
    static void ReLoginEnd();
    static void ExitGame();

    /// Once a frame, by the main object.
    void Update(const FrameTimer& ft);
    void ClearSingleton() override;

private:
    void Awake() override;
    void BindPushes(PushTable& pushes) override;
    void SendImp(const Ref<IMessage>& msg) override;
    void SendRImp(const Ref<IMessage>& msg) override;

    void MakeConnection();
    void CloseForGood();
    void OnSendMessage(const Ref<IMessage>& msg);
    void OnApplicationPause(bool paused);
    void UpdateReConnect();
    void StartIntervalReconnect();
    bool IsWaiting() const;
    void ShowOverlay(bool shown);
    void OnTimedOut();

    void SysTime(DateTime sysTime);
    void Tickout(const std::string& message, bool showMsg) { TickoutWithMsgId(message, showMsg, 0); }
    void TickoutWithMsgId(const std::string& message, bool showMsg, int msgId);
    void Test(const std::string& str);

    static constexpr int mReConnectInterval = 2;

    Ref<ClientNet> clientNet;
    int mStartConnectTime = 0; // the run second (TimeMgr::runSecond) from which waiting calls have timed out
    Ref<OverlayHandle> loadHand;
    Ref<MessgeBoxRequest> msgBox;
    std::string lastSendLog;
    int reciveActiveTimeOut = 0;
    int activeCycle = 0;
};

} // namespace game
