/*
 * Keeps sent messages in a list in sending order and in a dictionary by id, until a reply with
 * that id takes them out of both. Received calls are run and their results go out through AddSend,
 * so a result is itself a pending message. Received results and acknowledgements both end in
 * _ProcessReciveResult, which removes the entry and completes the call if it was one. A connection
 * is only borrowed: when it is gone, messages are still queued and wait for ReSendAll on the next
 * one.
 */
#include "net/connection/MessageQueue.h"

#include "base/Guid.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "net/arguments/TransformContext.h"
#include "net/connection/NetQueueBaseObject.h"
#include "net/connection/ReceivedCall.h"
#include "net/messages/MessageAlloc.h"

namespace game {

MessageQueue::MessageQueue()
    : name(Format("msgQue:{0} ", Guid::NewGuid())), _transformContext(New<TransformContext>()) {}

MessageQueue::~MessageQueue() = default;

std::string MessageQueue::ToString() const {
    return name;
}

void MessageQueue::_AttachNet(NetQueueBaseObject& net) {
    auto& onResult = _transformContext->reciveEvent->onEventResult;
    // Without this, each new connection would add another handler and a callback's result would be
    // sent more than once.
    onResult.Remove(curCallback);
    curCallback = onResult.Add(
        this, [this, net = Weak(&net)](const CallbackEvent& event, eEventResultType type, const Arguments& arguments) {
            // A time-out is not a result, so nothing is sent for it.
            if (type == eEventResultType::TimeOut)
                return;
            const MessageRef<MessageEventResult> result = MessageAlloc::CreateMessageEventResult();
            result->Init(event.id, event.action, arguments);
            // If the connection has gone, the result is only queued and leaves when the next one
            // is attached.
            AddSend(result, net.Lock().get());
        });
}

uint32_t MessageQueue::ProductID() {
    uint32_t id = 0;
    do {
        // With 5 and 6 pending and willSendID at 5, this returns 7 and leaves 8 as the next to
        // try. After 4294967295 the count goes on at 1.
        id = std::exchange(willSendID, willSendID == UINT32_MAX ? 1 : willSendID + 1);
    } while (id_dictionary.contains(id));
    return id;
}

MessageQueue::MsgNodeInfo* MessageQueue::Register(const Ref<IMessage>& msg) {
    if (!msg->iaValidata()) {
        MyLog::LogError("{0} AddSend msg invalidate:{1}", *this, StackText());
        return nullptr;
    }
    msg->SetID(ProductID());
    // The insertion cannot meet an existing entry, as ProductID skips pending ids. The pointer
    // stays good while others are added, since unordered_map does not move its elements.
    return &id_dictionary.emplace(msg->id(), MsgNodeInfo{msg}).first->second;
}

// Exceptions end in OnMessageError and do not reach the sender.
void MessageQueue::AddSend(const Ref<IMessage>& msg, NetQueueBaseObject* sendNet) try {
    MsgNodeInfo* entry = Register(msg);
    if (!entry)
        return;
    // Listed before it is sent, so a reconnect finds it. The iterator allows removal later without
    // a search.
    entry->node = _AllMsgs.insert(_AllMsgs.end(), msg);
    if (sendNet && sendNet->state() != NetQueueBaseObject::eState::Init)
        sendNet->_Send(msg);
} catch (const std::exception& error) {
    OnMessageError(false, *msg, error);
}

void MessageQueue::RegMessageDontSend(const Ref<IMessage>& msg) try {
    // No list position is stored, so ReSendAll passes the entry by, while an answer still finds it
    // by id. The wire form is made here because _Send, which makes it for other calls, is not
    // reached.
    if (Register(msg) && msg->GetMsgType() == MessageType::Call)
        static_cast<MessageCall&>(*msg).transe_to_serialize(transformContext());
} catch (const std::exception& error) {
    OnMessageError(false, *msg, error);
}

// The messages keep their ids, by which the other end can tell a copy. _Send only adds to the
// connection's batch, so the list does not change during the walk.
void MessageQueue::ReSendAll(NetQueueBaseObject& net) {
    for (const MessageRef<>& msg : _AllMsgs)
        net._Send(msg.ref());
}

void MessageQueue::ProcessReciveMessageUnSafe(NetQueueBaseObject& net, NetTargetSet& targetSet,
                                              const Ref<IMessage>& msg) {
    // A handler may release the queue while it is still at work here.
    const Ref<MessageQueue> self(this);
    switch (msg->GetMsgType()) {
    case MessageType::Call:
        ProcessCall(net, targetSet, Ref(static_cast<MessageCall*>(msg.get())));
        break;
    case MessageType::Return: {
        const auto& result = static_cast<const MessageCallResult&>(*msg);
        _ProcessReciveResult(result.resultMsgID(), result.result());
        // Acknowledged even if the id was unknown, so that a result that comes twice is confirmed
        // again and the other end can let go of it.
        net.Acknowledge(result);
        break;
    }
    case MessageType::ReturnEvent:
        ProcessEventResult(static_cast<const MessageEventResult&>(*msg));
        net.Acknowledge(*msg);
        break;
    // What is left is taken to be an acknowledgement; each id in it is confirmed with an empty
    // value.
    default:
        for (const uint32_t id : static_cast<const MessageSerialNumber&>(*msg).ReslutIds)
            _ProcessReciveResult(id, {});
    }
    onReciveMessage.Raise(msg);
}

void MessageQueue::_ProcessReciveResult(uint32_t id, const Value& result) {
    // Out of the queue before anybody is told, so that what they do to it cannot concern this entry.
    const auto entry = id_dictionary.extract(id);
    // Already confirmed or cleared, so a second copy of a result has no effect.
    if (entry.empty())
        return;
    const auto& [msg, node] = entry.mapped();
    if (node)
        _AllMsgs.erase(*node);

    // The other end has our result and needs no more protection against a copy of its call. If
    // result 9 answered call 4, confirming 9 forgets 4.
    if (msg->GetMsgType() == MessageType::Return)
        allRunIDs.erase(static_cast<const MessageCallResult&>(*msg).resultMsgID());
    if (msg->GetMsgType() != MessageType::Call)
        return;
    try {
        static_cast<MessageCall&>(*msg).SetResult(result);
    } catch (const std::exception& error) {
        // Reported here and not passed on, so that the caller still acknowledges the result.
        OnMessageError(true, *msg, error);
    }
}

void MessageQueue::ProcessEventResult(const MessageEventResult& result) const {
    // A result that names another callback than the event's carries arguments of other types.
    if (const Ref<CallbackEvent> event = _transformContext->productEvent->Find(result.event_id()))
        if (result.IsFor(event->action))
            event->SetResult(eEventResultType::OK, result.args());
}

bool MessageQueue::CheckAndAddCallID(const NetQueueBaseObject& net, const MessageCall& call) {
    // A call without a valid id is let through and not remembered; otherwise the insertion fails
    // if the id has been run.
    if (!call.isValidateID() || allRunIDs.insert(call.id()).second)
        return true;
    // During the handshake a copy is dropped quietly, since the other end may be sending its
    // pending calls again.
    if (net.isHandShake())
        return false;
    Throw(ErrorKind::DuplicateKey,
          Format("{0} {1} has invoke the same id:{2} errror!{3}", *this, net, call.id(), call));
}

void MessageQueue::ProcessCall(NetQueueBaseObject& net, NetTargetSet& targetSet, const MessageRef<MessageCall>& call) {
    if (!call->method())
        return MyLog::LogError("{0} Invoke call.method null {1}", net, *call);
    if (!CheckAndAddCallID(net, *call))
        return;

    if (const auto invoker = customTarget ? customTarget(net, targetSet, *call) : targetSet.FindTarget(*call)) {
        // The handler may answer after the link is gone, so the connection is held weakly and the
        // result is queued all the same.
        const auto answer = [this, net = Weak(&net)](const Ref<IMessage>& result) {
            AddSend(result, net.Lock().get());
        };
        const auto report = [this](const IMessage& msg, const std::exception& e) { OnMessageError(true, msg, e); };
        return RunReceivedCall(*invoker, net, call, {Bind(this, answer), Bind(this, report)});
    }
    if (nonTargetProcess) {
        // Must come first, as nonTargetProcess is handed the call in the form used for running.
        call->transe_to_run(transformContext());
        if (nonTargetProcess(net, *call))
            return;
    }
    MyLog::LogError("{0} process message Invoke target null {1}", net, *call);
}

// Only reports: the message stays pending if it was.
void MessageQueue::OnMessageError(bool isRecive, const IMessage& msg, const std::exception& error) {
    MyLog::LogError("{0} OnMessageError {1} message {2}.error:{3}", *this, isRecive ? "recive" : "send", msg,
                    LogQuote(error));
    onMessageError.Raise(isRecive, msg, error);
}

void MessageQueue::Clear() {
    _transformContext->Clear();
    // Set before the cancel hooks run, so the first message a hook sends gets id 1.
    willSendID = 1;
    allRunIDs.clear();
    // Emptied first: a cancel hook, or a coroutine that ends with its call, may send again.
    const auto dropped = std::exchange(id_dictionary, {});
    for (const MessageRef<>& msg : std::exchange(_AllMsgs, {}))
        if (msg->GetMsgType() == MessageType::Call)
            static_cast<const MessageCall&>(*msg).Cancel();
}

} // namespace game
