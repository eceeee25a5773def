#pragma once

#include "framework/time/TimeInfo.h"
#include "net/connection/NetChannelSink.h"
#include "net/streams/BufferPool.h"

namespace game {

class TcpClientChannel;

/// The client's TCP connection, which reconnects by itself. Its owner attaches a queue and calls Update every frame.
/// Make it after the registry has been loaded.
class ClientNet : public NetChannelSink {
public:
    /// The pool must outlive the connection; the main thread's `pool_2K` does.
    ClientNet(IBytePool& pool, std::string name);
    ~ClientNet() override;

    const std::string& name() const;
    bool IsConnected() const;
    IChannel* channel() const override;
    std::string ToString() const override;

    /// A lost link is retried once more than this many whole seconds have passed; never if below 1.
    void SetReConnectInterval(int seconds) { reConnectInterval = seconds; }
    int ReConnectInterval() const { return reConnectInterval; }

    void Set(const std::string& ip, int port);
    /// Opens a link to the end point that is set, in place of any other.
    void Connect();
    /// Looks the name up first, if it is one. The task ends when the attempt has begun.
    Task<> Connect(std::string addr, int port);
    /// Reconnects at once if the link is down.
    void UpdateReConnect();
    /// Reports a link that came up, and retries a lost one after the interval, which is measured on the run time
    /// (TimeMgr::runSecond) rather than on the frame's time.
    void Update(const TimeInfo& frameTime);
    /// Closes on the main thread. Safe on any thread.
    void Dispose();

    /// Just before every attempt.
    Event<const Ref<NetChannelSink>&> onProConnected{this};

protected:
    void OnConstructed() override;
    void OnClose(bool remotingDispose) override;

private:
    void CloseIfLost();

    const Ref<TcpClientChannel> mChannel;
    int reConnectInterval = -1;
    /// The run second of the last close or attempt.
    int LastClostTime = -1;
};

} // namespace game
