#include "net/transport/SocketHandler.h"

#include "framework/log/MyLog.h"

namespace game {

using asio::ip::tcp;

namespace {

constexpr int LingerSeconds = 2;

} // namespace

SocketHandler::SocketHandler(asio::io_context& io, Owner& owner, IChannelSink& sink, IBytePool& pool, std::string name)
    : owner(owner), mChannelSink(sink), name(std::move(name)), NetSocket(io), _dataBuffer(pool) {}

void SocketHandler::Post(void (SocketHandler::*step)()) {
    asio::post(NetSocket.get_executor(), [self = shared_from_this(), step] { (self.get()->*step)(); });
}

void SocketHandler::Connect(const tcp::endpoint& endPoint) {
    asio::post(NetSocket.get_executor(), [self = shared_from_this(), endPoint] {
        self->NetSocket.async_connect(endPoint, [self](std::error_code failure) { self->FinishConnect(failure); });
    });
}

void SocketHandler::FinishConnect(std::error_code failure) {
    if (!failure)
        NetSocket.set_option(tcp::no_delay(true), failure);
    if (failure) {
        const Error error(ErrorKind::Io, failure.message());
        return owner.OnConnected(*this, &error);
    }
    mChannelSink.Clear();
    owner.OnConnected(*this, nullptr);
    BeginReadMessage();
}

void SocketHandler::BeginReadMessage() {
    // A failed receive brings no bytes, and so ends the link without a word, like a close by the peer.
    NetSocket.async_read_some(
        asio::buffer(_dataBuffer.span().data(), _dataBuffer.span().size()),
        [self = shared_from_this()](std::error_code, size_t count) { self->_ReadMessageCallback(count); });
}

void SocketHandler::_ReadMessageCallback(size_t count) {
    if (!NetSocket.is_open() || isShutdownReciv)
        return;
    if (count == 0)
        return owner.OnLinkLost(*this);
    try {
        mChannelSink.OnRecive(_dataBuffer.span().first(count),
                              [this](const Ref<IMessage>& message) { owner.OnMessage(*this, message); });
    } catch (const std::exception& error) {
        return OnError(error);
    }
    BeginReadMessage();
}

void SocketHandler::Send(BuffChunk segment) {
    const std::lock_guard lock(mSendBuffLock);
    mSendBuffs.push_back(std::move(segment));
}

void SocketHandler::Flush() {
    Post(&SocketHandler::BeginSend);
}

void SocketHandler::BeginSend() {
    if (!NetSocket.is_open() || !inFlight.empty())
        return;
    {
        const std::lock_guard lock(mSendBuffLock);
        inFlight.swap(mSendBuffs);
    }
    if (inFlight.empty())
        return;

    std::vector<asio::const_buffer> buffers;
    for (BuffChunk& segment : inFlight)
        buffers.emplace_back(segment.bytes().data(), segment.size);
    // The outcome is not examined: a broken link shows up on the receiving side.
    asio::async_write(NetSocket, std::move(buffers), [self = shared_from_this()](std::error_code, size_t) {
        self->inFlight.clear();
        self->BeginSend();
    });
}

void SocketHandler::ShutdownReciv() {
    if (!isShutdownReciv.exchange(true))
        Post(&SocketHandler::StopReceiving);
}

void SocketHandler::StopReceiving() {
    std::error_code failure;
    if (NetSocket.is_open())
        NetSocket.shutdown(tcp::socket::shutdown_receive, failure);
    if (failure && failure != asio::error::not_connected)
        OnError(Error(ErrorKind::Io, failure.message()));
}

void SocketHandler::Close() {
    Post(&SocketHandler::CloseSocket);
}

void SocketHandler::CloseSocket() {
    std::error_code ignored;
    NetSocket.set_option(tcp::socket::linger(true, LingerSeconds), ignored);
    NetSocket.close(ignored);
    mChannelSink.Clear();
}

void SocketHandler::OnError(const std::exception& error) {
    MyLog::LogWarning("{0} OnError error! msg:{1}", *this, error);
    owner.OnLinkError(*this, error);
    owner.OnLinkLost(*this);
}

} // namespace game
