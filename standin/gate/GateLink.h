#pragma once

#include "base/Bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <system_error>

namespace game::standin {

/// The gate's socket on loopback, and the faults that can be put on it. It serves one link at a time, the newest, and
/// moves bytes only inside Receive and Flush, without ever blocking.
class GateLink {
public:
    /// Port 0 lets the system choose.
    explicit GateLink(int port);
    ~GateLink();

    int port() const;
    bool IsConnected() const;
    /// How many links have been accepted.
    int linkCount() const { return accepted; }
    bool HasUnsentBytes() const { return !unsent.empty(); }

    /// True when a new link has taken the place of the old one.
    bool Accept();
    /// Hands over all that has arrived, piece by piece.
    void Receive(const std::function<void(ByteView)>& consume);
    /// Queues bytes, which need not be a frame. They are lost when there is no link.
    void Write(ByteView bytes);
    void Flush();
    /// Sleeps until there is something to do, or the time is up.
    void Wait(int milliseconds);

    /// Closes the link at once; what was not sent is lost.
    void Cut();
    /// Cuts once this many more bytes have passed in either direction, wherever in a frame that is.
    void CutAfter(size_t bytes) { bytesUntilCut = bytes; }

    /// While set, the link stays up but nothing is read or written.
    bool stalled = false;
    /// Splits frames: at most this many bytes leave per Flush.
    size_t bytesPerFlush = SIZE_MAX;

private:
    struct Sockets;

    /// How many of `wanted` bytes may pass now.
    size_t Allowance(size_t wanted) const;
    /// Gives whether the link is still good for more.
    bool CountPassed(size_t count, std::error_code failure);

    const std::unique_ptr<Sockets> sockets;
    Bytes unsent;
    std::optional<size_t> bytesUntilCut;
    int accepted = 0;
};

} // namespace game::standin
