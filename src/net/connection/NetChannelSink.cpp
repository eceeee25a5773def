/*
 * Takes a link from opening to close by means of three flags and three timers. ResetLink prepares
 * for a new link; the first Update or message that finds it up runs OnConnected, which starts the
 * heartbeat and the silence check. NotifyClose stops receiving and leaves the other end some time,
 * while Close ends the link at once. Batches may be written on a worker thread, but their failures
 * are reported on the main thread.
 */
#include "net/connection/NetChannelSink.h"

#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/TimeMgr.h"
#include "net/connection/BatchWriter.h"
#include "net/connection/MessageProcessor.h"
#include "net/transport/IChannel.h"
#include "records/services/Remote.h"

namespace game {

namespace {

// The time the other end gets to close after silence or a message error.
constexpr int SecondsToClose = 2;

void Cancel(Ref<IEventHandle>& handle) {
    // The handle is emptied before the call, so a repeated cancel does nothing and a new timer can
    // be started.
    if (const Ref<IEventHandle> running = std::exchange(handle, nullptr))
        running->Cancle();
}

} // namespace

NetChannelSink::NetChannelSink() : mainThread(MainThreadLogic::singleton()) {}

NetChannelSink::~NetChannelSink() {
    // For a connection that goes without OnClose having run.
    StopTimers();
}

void NetChannelSink::BindPushes(PushTable& pushes) {
    pushes.On<&NetChannelSink::AnswerHeartbeat>(INet::Active);
    // Needs no answer: its arrival alone has renewed mLastReciveMessageTime.
    pushes.Ignore(INet::ActiveR);
    pushes.On<&NetChannelSink::RequestCloseNet>(INet::RequestCloseNet);
}

bool NetChannelSink::IsLinkUp() const {
    return channel() && channel()->IsConnected();
}

void NetChannelSink::ResetLink() {
    ClearTempData();
    // A link may be replaced without having been closed: the new one has to be reported, and must not be closed by the
    // delay that was meant for the old one.
    Cancel(waiteTimeToCloseHandle);
    mHasExcConnected = shutdownReciv = closed = false;
    // The silence of the old link must not count against the new one.
    mLastReciveMessageTime = time->runSecond();
}

void NetChannelSink::UpdateExcOnConnected() {
    if (mHasExcConnected || !IsLinkUp())
        return;
    // Set before the handlers run, so that one which leads back here does not report the link
    // twice.
    mHasExcConnected = true;
    OnConnected();
}

void NetChannelSink::OnConnected() {
    mLastReciveMessageTime = time->runSecond();
    onConnected.Raise(this);
    // A handler may have begun to close the link, and its timers must then stay off.
    if (shutdownReciv)
        return;
    UpdateReciveActiveTimeOutHandle();
    UpdateActiveCycleTimeHandle();
}

void NetChannelSink::SetActiveCycleTime(int seconds) {
    // Setting the same value again leaves the running timer and its rhythm alone.
    if (std::exchange(mActiveCycleTime, seconds) == seconds)
        return;
    Cancel(activeUpdateHandle);
    UpdateActiveCycleTimeHandle();
}

void NetChannelSink::SetReciveActiveTimeOut(int seconds) {
    if (std::exchange(mReciveActiveTimeOut, seconds) == seconds)
        return;
    Cancel(timeOutHandle);
    UpdateReciveActiveTimeOutHandle();
}

void NetChannelSink::UpdateActiveCycleTimeHandle() {
    // The check of the handle prevents a second timer when a link was replaced without a close.
    if (mActiveCycleTime >= 1 && !activeUpdateHandle)
        activeUpdateHandle = time->AddEvent(mActiveCycleTime, Bind<&NetChannelSink::SendHeartbeat>(this));
}

void NetChannelSink::UpdateReciveActiveTimeOutHandle() {
    if (mReciveActiveTimeOut >= 1 && !timeOutHandle)
        timeOutHandle = time->AddEvent(mReciveActiveTimeOut, Bind<&NetChannelSink::CheckReciveTimeOut>(this));
}

void NetChannelSink::StopTimers() {
    Cancel(timeOutHandle);
    Cancel(activeUpdateHandle);
    Cancel(waiteTimeToCloseHandle);
}

void NetChannelSink::SendHeartbeat() {
    // The timer may run while there is no link; the beat is then skipped.
    if (IsLinkUp())
        Send(INet::Active);
}

void NetChannelSink::AnswerHeartbeat() {
    Send(INet::ActiveR);
}

void NetChannelSink::CheckReciveTimeOut() {
    // With a limit of 10 and the last message at second 100, a check at 110 does nothing and one
    // at 111 or later closes.
    if (time->runSecond() > mLastReciveMessageTime + mReciveActiveTimeOut)
        NotifyClose("time out", SecondsToClose);
}

void NetChannelSink::ProcessReciveMessageUnSafe(const Ref<IMessage>& msg) {
    if (shutdownReciv)
        return;
    // A message can be processed before an update has noticed the link, and onConnected has to
    // come first.
    UpdateExcOnConnected();
    NetQueueBaseObject::ProcessReciveMessageUnSafe(msg);
}

void NetChannelSink::OnMessageError(bool isRecive, const IMessage& msg, const std::exception& error) {
    NetQueueBaseObject::OnMessageError(isRecive, msg, error);
    if (inMessageErrorCloseNet)
        NotifyClose(Format("OnMessageError isRecive:{0}, msg:{1},error:{2}", isRecive, msg, error), SecondsToClose);
}

void NetChannelSink::NotifyClose(std::string_view context, int waitSeconds) {
    // The flag is set even if there is nothing to close; a second call stops here, so the first
    // delay stands.
    if (std::exchange(shutdownReciv, true) || !channel() || channel()->IsClosed())
        return;
    channel()->ShutdownReciv();
    // Has to precede the next line, as it would cancel the closing timer as well.
    StopTimers();
    waiteTimeToCloseHandle = time->AddOnceEvent(waitSeconds, Bind(this, [this] { Close(false); }));
    Send(INet::RequestCloseNet);
    if (!context.empty())
        MyLog::LogWarning("notify net {0} clost context:{1} , reciveActiveTimeOut:{2}", *this, context,
                          mReciveActiveTimeOut);
}

void NetChannelSink::Close(bool remotingDispose) {
    // A close handler may release the last other reference.
    const Ref<NetChannelSink> self(this);
    mHasExcConnected = false;
    ClearTempData();
    if (!channel())
        return;
    // Set before OnClose, so that a handler which calls Close again does not raise the event
    // twice.
    if (!std::exchange(closed, true)) {
        try {
            OnClose(remotingDispose);
        } catch (const std::exception& error) {
            // A failing handler must not keep the channel from being closed below.
            OnError(Format("call OnClose RemotingDispose:{0}", remotingDispose), error);
        }
    }
    channel()->Close();
}

void NetChannelSink::OnClose(bool remotingDispose) {
    shutdownReciv = true;
    StopTimers();
    onCloseEvent.Raise(this);
}

void NetChannelSink::WriteMessage(const Ref<IMessage>& msg) {
    if (!msg)
        return;
    const MessageRef<> held = msg;
    // The qualified name bypasses overrides, and the message goes to the channel without entering
    // willSendMessages.
    NetChannelSink::OnProcessSendMessageUnSafe({&held, 1});
    NotifyFlush();
}

void NetChannelSink::OnProcessSendMessageUnSafe(std::span<const MessageRef<>> msgs) {
    if (!channel())
        return;
    for (const WriteFailure& failure : WriteBatch(*channel(), msgs, processor->ProposeThreadCount)) {
        // Holds a copy of the failure, because the report may run after the loop has ended.
        const auto report = [this, failure] { OnError("Send Message:" + failure.context, failure.error); };
        if (mainThread->isMainThread())
            report();
        else
            mainThread->AddRun(Bind(this, report));
    }
}

void NetChannelSink::NotifyFlush() {
    NetQueueBaseObject::NotifyFlush();
    // Flushing happens in a send pass, so one is needed even with nothing to send.
    TryAddToServerProcessList();
}

void NetChannelSink::FlushImp() {
    if (channel())
        channel()->Flush();
}

} // namespace game
