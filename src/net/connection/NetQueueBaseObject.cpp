/*
 * Stands between the message queue and the link, gathering outgoing messages and acknowledgements
 * into a batch that the next send pass hands to the derived class. Until a queue is attached,
 * received calls without an id are run directly; other received messages and those to be sent wait
 * in two lists, which Attach passes on to the queue. Sending and acknowledging only add to the
 * batch and ask for a pass, so nothing is written at once.
 */
#include "net/connection/NetQueueBaseObject.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "net/connection/MessageProcessor.h"
#include "net/connection/ReceivedCall.h"
#include "net/messages/MessageAlloc.h"

namespace game {

// The serial number message exists from the start and is replaced whenever it is sent, so
// Acknowledge needs no null check.
NetQueueBaseObject::NetQueueBaseObject()
    : time(TimeMgr::singleton()), processor(MessageProcessor::singleton()), mLastReciveMessageTime(time->runSecond()),
      curSerialNumber(MessageAlloc::CreateMessageSerialNumber()) {}

NetQueueBaseObject::~NetQueueBaseObject() = default;

std::string NetQueueBaseObject::ToString() const {
    return ToStringContent.empty() ? Format("{0},{1} ", ClassName(), mMessageQueue) : ToStringContent;
}

void NetQueueBaseObject::Attach(const Ref<MessageQueue>& messageQueue) {
    mMessageQueue = messageQueue;
    // Has to come before the waiting messages are added at the end; in the reverse order they
    // would be in the queue already and could go out twice.
    mMessageQueue->ReSendAll(*this);
    mMessageQueue->_AttachNet(*this);

    for (const MessageRef<>& msg : std::exchange(handShakeList, {})) {
        try {
            mMessageQueue->ProcessReciveMessageUnSafe(*this, targetSet, msg);
        } catch (const std::exception& error) {
            OnMessageError(true, *msg, error);
            // The first failure ends the replay, and the rest of the list goes without being
            // confirmed.
            break;
        }
    }
    for (const MessageRef<>& msg : std::exchange(initList, {}))
        mMessageQueue->AddSend(msg, this);
}

void NetQueueBaseObject::SendRImp(const Ref<IMessage>& msg) {
    if (mMessageQueue)
        mMessageQueue->AddSend(msg, this);
    else
        initList.emplace_back(msg);
}

void NetQueueBaseObject::_Send(const Ref<IMessage>& msg) {
    // Done here because the send pass may run on a worker thread.
    if (msg->GetMsgType() == MessageType::Call)
        static_cast<MessageCall&>(*msg).transe_to_serialize(transformContext());
    willSendMessages.emplace_back(msg);
    TryAddToServerProcessList();
}

void NetQueueBaseObject::Acknowledge(const IMessage& msg) {
    // Without a valid id the other end has nothing pending to be confirmed.
    if (!msg.isValidateID())
        return;
    // Results 4 and 7 received before the same pass are confirmed by one message.
    curSerialNumber->Add(msg.id());
    TryAddToServerProcessList();
}

void NetQueueBaseObject::TryAddToServerProcessList() {
    // The flag keeps the connection on the list once, so that two workers do not run its pass at
    // the same time.
    if (!std::exchange(HasAddToProcessList, true))
        processor->AddToProcessList(*this);
}

void NetQueueBaseObject::ProcessReciveMessageUnSafe(const Ref<IMessage>& msg) {
    // Any message counts as a sign of life, heartbeats included.
    mLastReciveMessageTime = time->runSecond();
    onCallReciveMessage.Raise(msg);
    if (mMessageQueue)
        return mMessageQueue->ProcessReciveMessageUnSafe(*this, targetSet, msg);
    if (InvokeWithoutQueue(msg))
        return;
    MyLog::LogWarning("{0} ProcessReciveMessageUnSafe can't run {1},", *this, msg);
    handShakeList.emplace_back(msg);
}

bool NetQueueBaseObject::InvokeWithoutQueue(const Ref<IMessage>& msg) {
    const Ref<MessageCall> call = As<MessageCall>(msg);
    // A call with an id needs the queue to remember it and to keep its result, so only one without
    // an id can be run now.
    const Ref<IMessageInvoker> invoker = call && !call->isValidateID() ? targetSet.FindTarget(*call) : nullptr;
    if (!invoker)
        return false;
    const auto report = [this](const IMessage& failed, const std::exception& e) { OnMessageError(true, failed, e); };
    RunReceivedCall(*invoker, *this, call, {Bind<&NetQueueBaseObject::_Send>(this), Bind(this, report)});
    return true;
}

void NetQueueBaseObject::ProcessSendMessageUnSafe() {
    // Comes first, so that whatever is sent during the pass can ask for another.
    OnLeftProcessList();
    // The acknowledgement goes last in the batch, which now owns it; later ids are gathered in a
    // new one.
    if (!curSerialNumber->isEmpty())
        willSendMessages.emplace_back(std::exchange(curSerialNumber, MessageAlloc::CreateMessageSerialNumber()));

    // Taken out, since the report of a message that fails may send or close.
    const std::vector<MessageRef<>> batch = std::exchange(willSendMessages, {});
    if (!batch.empty())
        OnProcessSendMessageUnSafe(batch);
    // The flag is tested first, so it is cleared even when the batch alone would cause the flush.
    if (std::exchange(mFoceFlush, false) || !batch.empty())
        FlushImp();
}

void NetQueueBaseObject::ClearTempData() {
    // Messages with an id are pending in the queue and come back through ReSendAll, so keeping
    // them would send them twice. Those without one exist only here: of a batch with ids 3, none
    // and 4, the middle one stays.
    for (MessageRef<>& msg : std::exchange(willSendMessages, {}))
        if (!msg->isValidateID())
            willSendMessages.push_back(std::move(msg));
    curSerialNumber->ReslutIds.clear();
    // In this state AddSend only queues, until the new link is ready.
    currentState = eState::Init;
    handShakeList.clear();
}

void NetQueueBaseObject::OnMessageError(bool isRecive, const IMessage& msg, const std::exception& error) {
    onMessageError.Raise(isRecive, msg, error);
    MyLog::LogError("{0} message error!isRecive{1},msg:{2},error:{3}", *this, isRecive, msg, error);
}

void NetQueueBaseObject::OnError(std::string_view name, const std::exception& error) {
    MyLog::LogError("{0} net error:{1} !{2}", *this, name, error);
    onError.Raise(error);
}

} // namespace game
