/*
 * Runs one network pass on the main thread: waiting actions first, then received messages in order
 * of arrival, then the send passes of the connections that asked for one. Received messages wait
 * behind a lock, whereas the two sender lists have none. Connections are held weakly while they
 * wait and strongly while they are worked on, so one that dies in between simply drops out. A
 * failed send pass is carried as a value until the main thread can report it.
 */
#include "net/connection/MessageProcessor.h"

#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/Clock.h"
#include "net/connection/BatchWriter.h"
#include "net/connection/NetChannelSink.h"

namespace game {

namespace {

/// Null when the pass went well.
std::exception_ptr RunSendPass(NetQueueBaseObject& net) noexcept {
    // The pass may run on a worker thread, so the exception is kept for a report elsewhere.
    try {
        net.ProcessSendMessageUnSafe();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

void ReportSendFailure(NetQueueBaseObject& net, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        net.OnError("ProcessSendMessage error!", error);
    }
}

/// Empties the list, so that a connection which enters it meanwhile waits for the next pass.
std::vector<Ref<NetQueueBaseObject>> TakeLiving(std::vector<Weak<NetQueueBaseObject>>& senders) {
    std::vector<Ref<NetQueueBaseObject>> living;
    for (const Weak<NetQueueBaseObject>& sender : senders)
        if (Ref<NetQueueBaseObject> net = sender.Lock())
            living.push_back(std::move(net));
    senders.clear();
    return living;
}

} // namespace

// With 8 processors this gives 18 slices.
MessageProcessor::MessageProcessor() : ProposeThreadCount(Clock::Current().processorCount() * 2 + 2) {}

void MessageProcessor::Add(Weak<NetChannelSink> net, const Ref<IMessage>& msg) {
    const std::lock_guard lock(inboxMutex);
    mRecivedMessages.push_back({std::move(net), msg});
}

// Does not look for duplicates; the caller's HasAddToProcessList flag keeps a connection from
// being listed twice.
void MessageProcessor::AddToProcessList(NetQueueBaseObject& net) {
    (net.canUseMutiThreadProcessSendMessages ? mHasMessageSink : mHasMessageSinkOneThread).emplace_back(&net);
}

void MessageProcessor::ProcessMessages() {
    // An action or handler may drop the last other reference, and validate() is still called
    // afterwards.
    const Ref<MessageProcessor> self(this);
    RunActions();
    // Also delivers what arrives meanwhile, as the loop ends only when the inbox is empty too.
    while (const std::optional<MessageInfo> info = TakeMessage())
        Deliver(*info);
    // A handler may have taken the whole framework down.
    if (!validate())
        return;
    SendOnMainThread();
    SendInParallel();
}

void MessageProcessor::Clear() {
    for (const Ref<NetQueueBaseObject>& net : TakeLiving(mHasMessageSink))
        net->OnLeftProcessList();
}

void MessageProcessor::RunActions() {
    while (const Action<> action = MsgThreadRun.Take()) {
        try {
            action();
        } catch (const std::exception& error) {
            MyLog::LogError("ProcessMessages error:act:{0}", error);
        }
    }
}

std::optional<MessageProcessor::MessageInfo> MessageProcessor::TakeMessage() {
    if (taken.empty()) {
        // The lock is held for the swap only, so a long backlog does not hold up the threads that
        // call Add. Swapping only when `taken` is empty keeps the order of arrival.
        const std::lock_guard lock(inboxMutex);
        taken.swap(mRecivedMessages);
    }
    if (taken.empty())
        return std::nullopt;
    MessageInfo info = std::move(taken.front());
    taken.pop_front();
    return info;
}

void MessageProcessor::Deliver(const MessageInfo& info) {
    const Ref<NetChannelSink> net = info.netSink.Lock();
    // A message is dropped if its connection is gone, has no channel or has begun to close.
    if (!net || !net->channel() || net->hasShutdownReciv())
        return;
    try {
        // Listed before the handler runs, so a send pass follows in any case.
        net->TryAddToServerProcessList();
        net->ProcessReciveMessageUnSafe(info.msg.ref());
    } catch (const std::exception& error) {
        net->OnMessageError(true, *info.msg, error);
    }
}

void MessageProcessor::SendOnMainThread() {
    for (const Ref<NetQueueBaseObject>& net : TakeLiving(mHasMessageSinkOneThread))
        if (const std::exception_ptr failure = RunSendPass(*net))
            ReportSendFailure(*net, failure);
}

void MessageProcessor::SendInParallel() {
    const std::vector<Ref<NetQueueBaseObject>> senders = TakeLiving(mHasMessageSink);
    if (senders.empty())
        return;
    ParallelFor(senders.size(), [&](size_t i) {
        // The report runs later, perhaps after this function has returned, so it holds its own
        // reference to the connection.
        if (const std::exception_ptr failure = RunSendPass(*senders[i]))
            MainThreadLogic::singleton()->AddRun([net = senders[i], failure] { ReportSendFailure(*net, failure); });
    });
}

} // namespace game
