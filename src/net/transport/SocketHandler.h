#pragma once

#include "net/transport/Asio.h"
#include "net/transport/IChannel.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace game {

/// One attempt to connect, and the link that comes of it; it is never reopened. The public operations may be called
/// from any thread. They only leave word for the socket thread, which alone touches the socket, the receive buffer and
/// the sink, so closing cannot pull any of these from under a receive.
class SocketHandler : public std::enable_shared_from_this<SocketHandler> {
public:
    /// Called on the socket thread, also for a handler that it has given up meanwhile.
    class Owner {
    public:
        virtual void OnConnected(SocketHandler& handler, const std::exception* failure) = 0;
        virtual void OnMessage(SocketHandler& handler, const Ref<IMessage>& message) = 0;
        virtual void OnLinkError(SocketHandler& handler, const std::exception& error) = 0;
        /// The peer closed the link, or it failed.
        virtual void OnLinkLost(SocketHandler& handler) = 0;

    protected:
        ~Owner() = default;
    };

    SocketHandler(asio::io_context& io, Owner& owner, IChannelSink& sink, IBytePool& pool, std::string name);

    void Connect(const asio::ip::tcp::endpoint& endPoint);
    void Send(BuffChunk segment);
    void Flush();
    void ShutdownReciv();
    void Close();

    std::string ToString() const { return "SocketHandler " + name; }

private:
    void Post(void (SocketHandler::*step)());
    void FinishConnect(std::error_code failure);
    void BeginReadMessage();
    void _ReadMessageCallback(size_t count);
    void BeginSend();
    void StopReceiving();
    void CloseSocket();
    void OnError(const std::exception& error);

    Owner& owner;
    IChannelSink& mChannelSink;
    const std::string name;
    asio::ip::tcp::socket NetSocket;
    PooledBuffer _dataBuffer;
    std::atomic<bool> isShutdownReciv = false;

    std::mutex mSendBuffLock;
    std::vector<BuffChunk> mSendBuffs;
    /// Leaving now, all in one write.
    std::vector<BuffChunk> inFlight;
};

} // namespace game
