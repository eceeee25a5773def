/*
 * Runs a client connection over a TCP channel and brings it back after a loss. Received messages
 * go into the `processor` inbox rather than being handled in the channel's callback. `Update`
 * polls the channel's state: it connects a new link at once, closes this side when the channel has
 * closed, and reconnects after an interval counted from `LastClostTime`. It does nothing until the
 * channel has an end point.
 */
#include "net/connection/ClientNet.h"

#include "framework/threads/MainThreadLogic.h"
#include "framework/time/TimeMgr.h"
#include "net/connection/MessageProcessor.h"
#include "net/registry/RemotingTypeCatchMgr.h"
#include "net/transport/ChannelSink.h"
#include "net/transport/HostLookup.h"
#include "net/transport/TcpClientChannel.h"

namespace game {

ClientNet::ClientNet(IBytePool& pool, std::string name)
    : mChannel(New<TcpClientChannel>(std::move(name), pool,
                                     std::make_unique<ChannelSink>(RemotingTypeCatchMgr::singleton()))) {}

ClientNet::~ClientNet() = default;

void ClientNet::OnConstructed() {
    NetChannelSink::OnConstructed();
    // Weak, so that the socket thread is never the one to let go of the connection that owns it.
    mChannel->onReciveMessage = [inbox = processor, self = Weak<NetChannelSink>(this)](const Ref<IMessage>& msg) {
        inbox->Add(self, msg);
    };
}

const std::string& ClientNet::name() const {
    return mChannel->name();
}

bool ClientNet::IsConnected() const {
    return mChannel->IsConnected();
}

IChannel* ClientNet::channel() const {
    return mChannel.get();
}

std::string ClientNet::ToString() const {
    return "ClientNet " + name() + " ";
}

void ClientNet::Set(const std::string& ip, int port) {
    mChannel->Set(ip, port);
}

void ClientNet::Connect() {
    ResetLink();
    onProConnected.Raise(this);
    mChannel->Reconnect();
}

// The address is taken by value so that it survives the suspension during the lookup.
Task<> ClientNet::Connect(std::string addr, int port) {
    Set(co_await HostLookup::ParseIP(addr), port);
    Connect();
}

void ClientNet::CloseIfLost() {
    // `Update` sees the closed channel again on every pass while it waits, and this keeps it from
    // closing the connection each time.
    if (!hasClosed())
        Close(false);
}

// Reconnects a closed channel without waiting for the interval, and restarts the count so that
// `Update` does not try again straight away.
void ClientNet::UpdateReConnect() {
    if (!mChannel->IsClosed())
        return;
    const Ref<ClientNet> self(this);
    CloseIfLost();
    Connect();
    LastClostTime = time->runSecond();
}

void ClientNet::Update(const TimeInfo&) {
    if (!mChannel->hasEndPoint())
        return;
    // On the run time, which an alignment of the clock with the server's does not move.
    const int now = time->runSecond();
    // Handlers run while closing or connecting, such as those of `onProConnected`, could release
    // the last other reference.
    const Ref<ClientNet> self(this);
    const TcpClientChannel::eState linkState = mChannel->state();
    bool connect = linkState == TcpClientChannel::eState::Init;
    if (linkState == TcpClientChannel::eState::Connected) {
        UpdateExcOnConnected();
    } else if (linkState == TcpClientChannel::eState::Closed) {
        CloseIfLost();
        // An interval below 1 turns automatic reconnection off. With an interval of 3 and a close
        // at second 10, the first attempt comes at 14, because 13 - 3 is not above 10.
        connect = reConnectInterval >= 1 && now - reConnectInterval > LastClostTime;
    }
    if (connect) {
        Connect();
        LastClostTime = now;
    }
}

void ClientNet::Dispose() {
    // The queued task holds a strong reference, so the connection lives until the main thread has
    // closed it.
    mainThread->AddRun([self = Ref(this)] { self->Close(false); });
}

void ClientNet::OnClose(bool remotingDispose) {
    LastClostTime = time->runSecond();
    NetChannelSink::OnClose(remotingDispose);
}

} // namespace game
