/*
 * Keeps one TCP link at a time and runs its asynchronous work on a thread of its own. Calls on the
 * channel pass to Sockets, which makes a new SocketHandler for each attempt; the handler reports
 * back through the Owner callbacks, and these update the state and call the channel's hooks. One
 * recursive mutex guards the current handler, and a report counts only if it comes from that
 * handler. Set must supply an end point before Connect has an effect.
 */
#include "net/transport/TcpClientChannel.h"

#include "base/Log.h"
#include "base/ThreadName.h"
#include "framework/log/ILog.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "net/transport/SocketHandler.h"

#include <thread>

namespace game {

using asio::ip::tcp;

namespace {

/// An IPv6 address stands in brackets, so that the port stands apart from it.
std::string EndPointText(const tcp::endpoint& endPoint) {
    const std::string address = endPoint.address().to_string();
    return Format(endPoint.address().is_v6() ? "[{0}]:{1}" : "{0}:{1}", address, endPoint.port());
}

} // namespace

/// The socket thread and the current handler. Whatever another handler reports comes from an abandoned attempt.
class TcpClientChannel::Sockets final : public SocketHandler::Owner {
public:
    Sockets(TcpClientChannel& channel, std::unique_ptr<IChannelSink> sink)
        : channel(channel), mChannelSink(std::move(sink)) {}

    ~Sockets() {
        // The thread ends by itself once the closed socket's operations have been cancelled.
        keepRunning.reset();
        // Waits for io.run() to return, so the link must be closed by now. It must not run on the
        // socket thread, which cannot join itself.
        thread.join();
    }

    // Needs an end point, which Connect checks. The caller gets a weak pointer, so a pending
    // time-out does not keep a retired handler alive.
    std::weak_ptr<SocketHandler> Open() {
        const std::lock_guard lock(mutex);
        Close(false);
        channel.mState = eState::Connecting;
        mSocketHandler = std::make_shared<SocketHandler>(io, *this, *mChannelSink, channel.pool, channel.name());
        mSocketHandler->Connect(*mConnectToEndPoint);
        return mSocketHandler;
    }

    void Close(bool remotingDispose) {
        const std::lock_guard lock(mutex);
        // The member is emptied before the handler is closed, so whatever that handler still
        // reports fails the comparison with the current one.
        if (mSocketHandler)
            std::exchange(mSocketHandler, nullptr)->Close();
        // The exchange comes first so that the state changes in either case. Closing a link that
        // is up calls the hook with false; a second Close(false) finds Closed and stays silent,
        // while Close(true) calls the hook from any state.
        if (channel.mState.exchange(eState::Closed) == eState::Connected || remotingDispose)
            Invoke(channel.ChannelDispose, remotingDispose);
    }

    void GiveUp(const std::weak_ptr<SocketHandler>& attempt) {
        const std::lock_guard lock(mutex);
        // If attempt A was replaced by B, the state is Connecting again, but for B; the pointer
        // comparison keeps A's time-out from ending B.
        if (channel.state() != eState::Connecting || attempt.lock() != mSocketHandler)
            return;
        MyLog::Log("{0} connect time out", channel);
        Close(false);
    }

    /// Null unless the link is up.
    std::shared_ptr<SocketHandler> Live() {
        // The shared pointer keeps the handler alive after the lock is released, even if another
        // thread closes the channel meanwhile.
        const std::lock_guard lock(mutex);
        return channel.IsConnected() ? mSocketHandler : nullptr;
    }

    std::optional<tcp::endpoint> mConnectToEndPoint;

private:
    void OnConnected(SocketHandler& handler, const std::exception* failure) override {
        const std::lock_guard lock(mutex);
        if (&handler != mSocketHandler.get())
            return;
        // Set before the hook runs, so that ChannelConnect already finds the link up. After a
        // failure the order is ChannelConnect, ChannelError, then ChannelDispose with true.
        if (!failure)
            channel.mState = eState::Connected;
        Invoke(channel.ChannelConnect, failure);
        if (failure) {
            channel.OnError("OnConnectCallback", *failure);
            Close(true);
        }
    }

    void OnMessage(SocketHandler& handler, const Ref<IMessage>& message) override {
        // The lock is held while the hook runs, so a Close on another thread waits for it and no
        // message follows.
        const std::lock_guard lock(mutex);
        if (&handler == mSocketHandler.get() && channel.onReciveMessage)
            channel.onReciveMessage(message);
    }

    void OnLinkError(SocketHandler& handler, const std::exception& error) override {
        const std::lock_guard lock(mutex);
        if (&handler == mSocketHandler.get())
            channel.OnError("ChannelError", error);
    }

    void OnLinkLost(SocketHandler& handler) override {
        const std::lock_guard lock(mutex);
        if (&handler == mSocketHandler.get())
            Close(true);
    }

    void Run() {
        NameThisThread("socket");
        // When io.run() fails, the link is closed and the loop enters it again, so that later
        // attempts still have a thread.
        while (!RunGuarded("socket thread", [this] { io.run(); }))
            RunGuarded("socket thread", [this] { Close(true); });
    }

    TcpClientChannel& channel;
    const std::unique_ptr<IChannelSink> mChannelSink;
    asio::io_context io{1};
    // Without this guard io.run() would return whenever no operation is pending, for instance
    // before the first Connect.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    /// Recursive, so that a hook may close the channel.
    std::recursive_mutex mutex;
    std::shared_ptr<SocketHandler> mSocketHandler;
    // Declared last, because the thread starts at once and Run uses the members above.
    std::thread thread{&Sockets::Run, this};
};

TcpClientChannel::TcpClientChannel(std::string name, IBytePool& pool, std::unique_ptr<IChannelSink> sink)
    : _name(std::move(name)), pool(pool), sockets(std::make_unique<Sockets>(*this, std::move(sink))) {}

TcpClientChannel::~TcpClientChannel() {
    Close();
}

bool TcpClientChannel::hasEndPoint() const {
    return sockets->mConnectToEndPoint.has_value();
}

std::string TcpClientChannel::ToString() const {
    return _name.empty() ? "TcpClientChannel" : "TcpClientChannel " + _name + " ";
}

void TcpClientChannel::Set(const std::string& ip, int port) {
    std::error_code failure;
    const asio::ip::address address = asio::ip::make_address(ip, failure);
    // Checked while still an int: the cast below would turn 65536 into 0 and -1 into 65535.
    if (!failure && (port < 0 || port > UINT16_MAX))
        failure = std::make_error_code(std::errc::result_out_of_range);
    if (failure) {
        OnError(Format("set ip:{0},port:{1}", ip, port), Error(ErrorKind::Format, failure.message()));
        return Close();
    }
    sockets->mConnectToEndPoint.emplace(address, static_cast<uint16_t>(port));
}

// During an attempt IsConnected is false, so another call drops that attempt and starts afresh.
void TcpClientChannel::Connect() {
    if (!hasEndPoint() || IsConnected())
        return;
    {
        const UnShowLogBlock quiet = MyLog::BeginUnShowBlock();
        MyLog::Log("{0} connect to addr:{1}", *this, EndPointText(*sockets->mConnectToEndPoint));
    }
    const std::weak_ptr<SocketHandler> attempt = sockets->Open();
    // The event is never cancelled: it finds out by itself whether its attempt is still waiting.
    if (connectTimeOut >= 1)
        TimeMgr::singleton()->AddOnceEvent(connectTimeOut, Bind(this, [this, attempt] { sockets->GiveUp(attempt); }));
}

void TcpClientChannel::Reconnect() {
    Close();
    Connect();
}

// Without a live link the segment is dropped, not queued for the next one.
void TcpClientChannel::Send(BuffChunk segment) {
    if (const auto handler = sockets->Live())
        handler->Send(std::move(segment));
}

void TcpClientChannel::Flush() {
    if (const auto handler = sockets->Live())
        handler->Flush();
}

void TcpClientChannel::ShutdownReciv() {
    if (const auto handler = sockets->Live())
        handler->ShutdownReciv();
}

void TcpClientChannel::Close() {
    sockets->Close(false);
}

void TcpClientChannel::OnError(std::string_view content, const std::exception& error) const {
    Invoke(ChannelError, error);
    MyLog::Log("{0} {1} channel error:{2}", *this, content, error.what());
}

} // namespace game
