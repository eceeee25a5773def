#pragma once

// A connection over a byte channel. It turns batches into frames, reports when a link is up, keeps it alive with
// heartbeats, and drops it when it falls silent or a received message cannot be processed. Recovery is always the same:
// a new link, on which the queue sends again what is pending.

#include "net/connection/NetQueueBaseObject.h"

namespace game {

class IChannel;
class IEventHandle;
class MainThreadLogic;

class NetChannelSink : public NetQueueBaseObject {
public:
    ~NetChannelSink() override;

    /// Null while there is none.
    virtual IChannel* channel() const = 0;

    /// Seconds between heartbeats; none if below 1.
    void SetActiveCycleTime(int seconds);
    /// Seconds of silence after which the link is dropped; never if below 1. It is checked at that same interval, so a
    /// dead link is noticed after one to two periods.
    void SetReciveActiveTimeOut(int seconds);

    /// Writes one message ahead of the batch, if the link is up. A call must be in wire form.
    void WriteMessage(const Ref<IMessage>& msg);

    /// Stops receiving, asks the other end to close, and closes after `waitSeconds` in any case.
    void NotifyClose(std::string_view context, int waitSeconds);
    void Close(bool remotingDispose);
    /// From the moment closing begins until a new link is opened.
    bool hasShutdownReciv() const { return shutdownReciv; }

    void BindPushes(PushTable& pushes) override;
    void NotifyFlush() override;
    void ProcessReciveMessageUnSafe(const Ref<IMessage>& msg) override;
    void OnMessageError(bool isRecive, const IMessage& msg, const std::exception& error) override;

    bool inMessageErrorCloseNet = true;
    /// Once per link, before any of its messages is processed.
    Event<const Ref<NetChannelSink>&> onConnected{this};
    /// Once per link.
    Event<const Ref<NetChannelSink>&> onCloseEvent{this};

protected:
    NetChannelSink();

    /// Before a new link is opened.
    void ResetLink();
    /// Runs OnConnected if the link is up and that has not been done.
    void UpdateExcOnConnected();
    bool hasClosed() const { return closed; }

    virtual void OnConnected();
    virtual void OnClose(bool remotingDispose);
    void OnProcessSendMessageUnSafe(std::span<const MessageRef<>> msgs) override;
    void FlushImp() override;

    const Ref<MainThreadLogic> mainThread;

private:
    bool IsLinkUp() const;
    void UpdateActiveCycleTimeHandle();
    void UpdateReciveActiveTimeOutHandle();
    void StopTimers();
    void SendHeartbeat();
    void AnswerHeartbeat();
    void CheckReciveTimeOut();
    void RequestCloseNet() { Close(true); }

    int mActiveCycleTime = 0;
    int mReciveActiveTimeOut = 0;
    Ref<IEventHandle> activeUpdateHandle;
    Ref<IEventHandle> timeOutHandle;
    Ref<IEventHandle> waiteTimeToCloseHandle;

    bool mHasExcConnected = false;
    bool shutdownReciv = false;
    bool closed = false;
};

} // namespace game
