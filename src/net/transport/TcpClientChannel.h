#pragma once

// A client's TCP channel: Init -> Connecting -> Connected -> Closed, and from there Connecting again.
//
// It has a thread of its own for the socket, on which received bytes are decoded and the hooks below run. Set the hooks
// before connecting, keep them short, and let none of them own the channel. The state, Send, Flush and Close are safe
// on any thread; the rest belongs to the main thread. Once Close has returned, nothing more is heard of the closed
// link.

#include "base/Callback.h"
#include "net/transport/IChannel.h"

#include <memory>

namespace game {

class TcpClientChannel final : public Object, public IChannel {
public:
    enum class eState { Init, Connecting, Connected, Closed };

    /// The pool must outlive the channel.
    TcpClientChannel(std::string name, IBytePool& pool, std::unique_ptr<IChannelSink> sink);
    ~TcpClientChannel() override;

    const std::string& name() const { return _name; }
    eState state() const { return mState; }
    bool hasEndPoint() const;
    std::string ToString() const override;

    /// An IPv4 or IPv6 address. One that does not parse is reported and closes the channel, which keeps its end point.
    void Set(const std::string& ip, int port);
    /// Does nothing without an end point, or while the link is up.
    void Connect();
    void Reconnect();

    IBytePool& bufferPool() const override { return pool; }
    bool IsConnected() const override { return state() == eState::Connected; }
    bool IsClosed() const override { return state() == eState::Closed; }
    void Send(BuffChunk segment) override;
    void Flush() override;
    void Close() override;
    void ShutdownReciv() override;

    /// Seconds after which an attempt is given up; none if below 1.
    int connectTimeOut = -1;

    EventChannelReciveMessage onReciveMessage;
    /// With null on success.
    Action<const std::exception*> ChannelConnect;
    Action<const std::exception&> ChannelError;
    /// A link has ended; with true when it was not this side that closed it.
    Action<bool /*RemotingDispose*/> ChannelDispose;

private:
    class Sockets;

    void OnError(std::string_view content, const std::exception& error) const;

    const std::string _name;
    IBytePool& pool;
    std::atomic<eState> mState = eState::Init;
    /// Last, so that its thread has ended before anything else goes.
    const std::unique_ptr<Sockets> sockets;
};

} // namespace game
