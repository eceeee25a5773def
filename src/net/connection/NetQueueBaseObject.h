#pragma once

// What every connection is, whatever carries its bytes. It collects what is sent into a batch for the message
// processor's next pass, and routes what arrives to its reliable queue. Main thread only.
//
// The state matters twice: in Init a reliable message waits in the queue for the next ReSendAll, and in HandShake a
// call that has been run already is dropped instead of being an error.

#include "net/calls/Sender.h"
#include "net/connection/MessageQueue.h"
#include "net/targets/NetTargetSet.h"

namespace game {

class MessageProcessor;
class MessageSerialNumber;
class TimeMgr;

class NetQueueBaseObject : public Object, public ISenderR, public INetReciver {
public:
    enum class eState { Init, HandShake, Connected };

    ~NetQueueBaseObject() override;

    /// Sends what is pending in the queue, then passes on what was received or sent reliably while there was none.
    void Attach(const Ref<MessageQueue>& messageQueue);
    const Ref<MessageQueue>& messageQueue() const { return mMessageQueue; }
    /// Null without a queue.
    TransformContext* transformContext() const { return mMessageQueue ? mMessageQueue->transformContext() : nullptr; }

    eState state() const { return currentState; }
    bool isHandShake() const { return currentState == eState::HandShake; }
    void StartHandshake() { currentState = eState::HandShake; }
    void SuccessHandshake() { currentState = eState::Connected; }

    void BindPushes(PushTable& pushes) override {}
    std::string ToString() const override;

    // For the queue.
    void _Send(const Ref<IMessage>& msg);
    /// In the next batch, if the message has an id.
    void Acknowledge(const IMessage& msg);

    // For the message processor.
    void TryAddToServerProcessList();
    void OnLeftProcessList() { HasAddToProcessList = false; }
    virtual void ProcessReciveMessageUnSafe(const Ref<IMessage>& msg);
    /// Sends the batch, with the acknowledgement as its last message.
    void ProcessSendMessageUnSafe();
    virtual void OnMessageError(bool isRecive, const IMessage& msg, const std::exception& error);
    virtual void OnError(std::string_view name, const std::exception& error);
    /// The next send pass flushes, even with nothing in the batch.
    virtual void NotifyFlush() { mFoceFlush = true; }

    /// The receivers of the calls that concern the connection rather than the player.
    NetTargetSet targetSet;
    /// Whether the send pass may run on another thread, beside those of other connections, while the main thread waits.
    bool canUseMutiThreadProcessSendMessages = true;
    std::string ToStringContent;

    Event<const Ref<IMessage>&> onCallReciveMessage{this};
    Event<bool /*isRecive*/, const IMessage&, const std::exception&> onMessageError{this};
    Event<const std::exception&> onError{this};

protected:
    NetQueueBaseObject();

    void OnConstructed() override { targetSet.RegReciver(this); }
    void SendImp(const Ref<IMessage>& msg) override { _Send(msg); }
    void SendRImp(const Ref<IMessage>& msg) override;

    /// Forgets what belonged to a link: back to Init, and the reliable messages leave the batch, since the queue still
    /// has them.
    virtual void ClearTempData();
    virtual void OnProcessSendMessageUnSafe(std::span<const MessageRef<>> msgs) {}
    virtual void FlushImp() {}

    // Held, because a connection may be closed while the singletons are being cleared.
    const Ref<TimeMgr> time;
    const Ref<MessageProcessor> processor;
    /// The run second (TimeMgr::runSecond) of the last message received.
    int mLastReciveMessageTime;

private:
    bool InvokeWithoutQueue(const Ref<IMessage>& msg);

    Ref<MessageQueue> mMessageQueue;
    eState currentState = eState::Init;
    std::vector<MessageRef<>> willSendMessages;
    MessageRef<MessageSerialNumber> curSerialNumber;
    bool HasAddToProcessList = false;
    bool mFoceFlush = false;

    // Received, and sent reliably, before there was a queue.
    std::vector<MessageRef<>> handShakeList;
    std::vector<MessageRef<>> initList;
};

} // namespace game
