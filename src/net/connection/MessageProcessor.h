#pragma once

// The network's pump, and the only way by which a received message reaches the game. Socket threads fill its inbox;
// three times a frame the main thread empties it and then lets every connection that has something to send do so, which
// is why a call is answered in the pass that received it. A failure costs only the item that caused it.

#include "framework/entity/SingletonComponant.h"
#include "framework/threads/ActionQueue.h"
#include "net/messages/IMessage.h"

#include <deque>

namespace game {

class NetChannelSink;
class NetQueueBaseObject;

class MessageProcessor : public SingletonComponant<MessageProcessor>, public IUpdate {
public:
    MessageProcessor();

    /// Any thread.
    void Add(Weak<NetChannelSink> net, const Ref<IMessage>& msg);
    /// For NetQueueBaseObject::TryAddToServerProcessList.
    void AddToProcessList(NetQueueBaseObject& net);

    void ProcessMessages();
    void Update(const FrameTimer&) override { ProcessMessages(); }
    /// Calls off the waiting parallel send passes. Their batches leave with the next pass that is asked for.
    void Clear();

    /// The most slices in which one batch is encoded.
    const int ProposeThreadCount;
    /// Any thread may add actions, which run at the start of the next pass.
    ActionQueue MsgThreadRun;

private:
    struct MessageInfo {
        Weak<NetChannelSink> netSink;
        MessageRef<> msg;
    };

    void RunActions();
    std::optional<MessageInfo> TakeMessage();
    void Deliver(const MessageInfo& info);
    void SendOnMainThread();
    void SendInParallel();

    std::mutex inboxMutex;
    std::deque<MessageInfo> mRecivedMessages;
    /// Taken from the inbox in one go, and older than all that is in it.
    std::deque<MessageInfo> taken;

    std::vector<Weak<NetQueueBaseObject>> mHasMessageSinkOneThread;
    std::vector<Weak<NetQueueBaseObject>> mHasMessageSink;
};

} // namespace game
