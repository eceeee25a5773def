/*
 * Holds one client's TCP connection on loopback and moves its bytes without blocking, except for
 * the pause in Wait. Write only queues bytes in `unsent`, Flush passes on what the socket takes,
 * and Receive hands over what has arrived. Both directions draw on `bytesUntilCut`: Allowance caps
 * a transfer by it, and CountPassed subtracts from it and closes the link at zero.
 */
#include "standin/gate/GateLink.h"

#include "net/transport/Asio.h"

#include <poll.h>

namespace game::standin {

using asio::ip::tcp;

struct GateLink::Sockets {
    explicit Sockets(int port) : listener(io, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}) {
        listener.non_blocking(true);
    }

    // Declared first because both sockets are built on it and have to be destroyed before it.
    asio::io_context io;
    tcp::acceptor listener;
    tcp::socket link{io};
};

GateLink::GateLink(int port) : sockets(std::make_unique<Sockets>(port)) {}

GateLink::~GateLink() = default;

int GateLink::port() const {
    return sockets->listener.local_endpoint().port();
}

bool GateLink::IsConnected() const {
    return sockets->link.is_open();
}

bool GateLink::Accept() {
    // The kernel makes a socket file for every accept it is asked for, even one that finds nobody waiting, which costs
    // more than the rest of a quiet poll: ask first whether anybody waits.
    pollfd listening{sockets->listener.native_handle(), POLLIN, 0};
    if (poll(&listening, 1, 0) <= 0 || !(listening.revents & POLLIN))
        return false;
    std::error_code failure;
    tcp::socket next = sockets->listener.accept(failure);
    if (failure)
        return false;
    // This also drops what was queued for the former client, which the new one must not receive.
    Cut();
    next.non_blocking(true, failure);
    next.set_option(tcp::no_delay(true), failure);
    sockets->link = std::move(next);
    ++accepted;
    return true;
}

void GateLink::Receive(const std::function<void(ByteView)>& consume) {
    uint8_t buffer[16 * 1024];
    for (bool more = true; more && IsConnected() && !stalled;) {
        std::error_code failure;
        const size_t count = sockets->link.read_some(asio::buffer(buffer, Allowance(sizeof buffer)), failure);
        // Handed over before they are counted, so the last bytes before a cut still arrive. If
        // `consume` cuts the link itself, the loop ends.
        consume({buffer, count});
        more = CountPassed(count, failure);
    }
}

void GateLink::Write(ByteView bytes) {
    if (IsConnected())
        Append(unsent, bytes);
}

void GateLink::Flush() {
    if (unsent.empty() || stalled)
        return;
    std::error_code failure;
    const size_t count =
        sockets->link.write_some(asio::buffer(unsent, Allowance(std::min(unsent.size(), bytesPerFlush))), failure);
    // This has to come before CountPassed, which may clear `unsent` and leave fewer than `count`
    // bytes to erase.
    unsent.erase(unsent.begin(), unsent.begin() + static_cast<ptrdiff_t>(count));
    CountPassed(count, failure);
}

size_t GateLink::Allowance(size_t wanted) const {
    return std::min(wanted, bytesUntilCut.value_or(SIZE_MAX));
}

bool GateLink::CountPassed(size_t count, std::error_code failure) {
    // With 10 bytes left, passing 4 leaves 6, and passing those 6 cuts the link. The limit is then
    // removed, so the next link starts without one.
    if (bytesUntilCut && (*bytesUntilCut -= std::min(count, *bytesUntilCut)) == 0) {
        bytesUntilCut.reset();
        Cut();
    }
    if (failure && failure != asio::error::would_block)
        Cut();
    return IsConnected() && !failure;
}

void GateLink::Wait(int milliseconds) {
    // POLLOUT is asked for only while bytes are queued, since an idle socket is nearly always
    // writable and would end the wait at once.
    pollfd watched[] = {
        {sockets->listener.native_handle(), POLLIN},
        {sockets->link.native_handle(), static_cast<short>(unsent.empty() ? POLLIN : POLLIN | POLLOUT)}};
    poll(watched, IsConnected() && !stalled ? 2 : 1, milliseconds);
}

void GateLink::Cut() {
    std::error_code ignored;
    sockets->link.close(ignored);
    unsent.clear();
}

} // namespace game::standin
