#include "shell/messaging/ImClient.h"

#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/Clock.h"
#include "net/calls/CallHelp.h"
#include "net/connection/ClientNet.h"
#include "net/connection/MessageQueue.h"
#include "records/login/Remote.h"

#include <charconv>

namespace game::im {

/// The link, which goes through the gate's handshake each time it comes up, as the game's own connection does.
class ImLink final : public ClientNet {
public:
    ImLink() : ClientNet(MainThreadLogic::singleton()->pool_2K(), "messaging") {}

    void BindPushes(PushTable& pushes) override {
        ClientNet::BindPushes(pushes);
        pushes.On<&ImLink::FinishHandshake>(IGateClient::SuccessHandshake);
        pushes.Ignore(IGateClient::VerifyCallBack);
    }

protected:
    void OnConstructed() override {
        ClientNet::OnConstructed();
        Attach(New<MessageQueue>());
    }
    void OnConnected() override {
        ClientNet::OnConnected();
        const MessageRef<MessageCall> verify = CallHelp::make(IGateServer::Verify, firstLogin, nullptr, {});
        verify->transe_to_serialize(transformContext());
        WriteMessage(verify);
        StartHandshake();
    }

private:
    void FinishHandshake() {
        firstLogin = false;
        messageQueue()->ReSendAll(*this);
        SuccessHandshake();
    }

    bool firstLogin = true;
};

namespace {

constexpr int ReconnectSeconds = 2;

bool SplitAddress(const std::string& address, std::string& host, int& port) {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    host = address.substr(0, colon);
    const char* first = address.data() + colon + 1;
    const char* last = address.data() + address.size();
    const auto [end, error] = std::from_chars(first, last, port);
    return error == std::errc() && end == last && port > 0 && port < 65536;
}

} // namespace

ImClient::ImClient() = default;

ImClient::~ImClient() {
    if (link)
        link->Dispose();
}

bool ImClient::Open(const std::string& address) {
    Close();
    std::string host;
    int port = 0;
    if (!SplitAddress(address, host, port)) {
        MyLog::LogWarning("ImClient: the messaging address \"{0}\" is not host:port", LogQuote(address));
        return false;
    }
    openAddress = address;
    linkWasUp = false;
    link = New<ImLink>();
    link->SetReConnectInterval(ReconnectSeconds);
    link->targetSet.RegReciver(Ref<INetReciver>(this));
    link->onCloseEvent.Add<&ImClient::OnLinkClosed>(this);
    link->Set(host, port);
    link->Connect();
    return true;
}

void ImClient::Close() {
    if (!link)
        return;
    const Ref<ImLink> closing = link;
    link = nullptr;
    openAddress.clear();
    closing->onCloseEvent.Remove<&ImClient::OnLinkClosed>(this);
    closing->Dispose();
    TimeOutAll();
    onLinkLost.Raise();
}

bool ImClient::IsOpen() const {
    return static_cast<bool>(link);
}

bool ImClient::IsConnected() const {
    return link && link->state() == NetQueueBaseObject::eState::Connected;
}

double ImClient::Now() {
    return Clock::Current().Elapsed().totalSeconds();
}

void ImClient::Update(const TimeInfo& t) {
    now = Now();
    if (link) {
        link->Update(t);
        linkWasUp = linkWasUp || IsConnected();
    }
    std::vector<Pending> due;
    std::erase_if(pending, [&](Pending& each) {
        if (each.answered())
            return true;
        if (each.deadline > now)
            return false;
        due.push_back(std::move(each));
        return true;
    });
    for (const Pending& each : due)
        each.timeOut();
}

int ImClient::pendingCount() const {
    return static_cast<int>(
        std::count_if(pending.begin(), pending.end(), [](const Pending& each) { return !each.answered(); }));
}

AsyncCallBase ImClient::SendR(const MethodBase& method, ArgumentAddresses arguments) {
    return SenderExt::SendR(*link, method, arguments);
}

void ImClient::Expect(std::function<bool()> answered, std::function<void()> timeOut, double seconds) {
    pending.push_back({std::move(answered), std::move(timeOut), Now() + seconds});
}

void ImClient::TimeOutAll() {
    std::vector<Pending> due = std::move(pending);
    pending.clear();
    for (const Pending& each : due)
        if (!each.answered())
            each.timeOut();
}

void ImClient::BindPushes(PushTable& pushes) {
    pushes.On<&ImClient::Receive>(IImClient::Receive);
    pushes.On<&ImClient::Kickoff>(IImClient::Kickoff);
}

void ImClient::Receive(const Ref<ImMessage>& message) {
    if (message)
        onReceive.Raise(message);
}

void ImClient::Kickoff() {
    onKickoff.Raise();
}

void ImClient::OnLinkClosed() {
    // A link that never came up is no loss: its calls wait for the next attempt, or their time.
    if (!linkWasUp)
        return;
    linkWasUp = false;
    // The link comes back by itself, but what was asked on it is answered now.
    TimeOutAll();
    onLinkLost.Raise();
}

} // namespace game::im
