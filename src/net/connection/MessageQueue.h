#pragma once

// The reliable half of a connection. It outlives the links: a message gets an id, stays here until the other end has
// confirmed it, and goes out again after every reconnect. There is no time-out and no limit.
//
//   - A call is confirmed by its result, which comes also when the handler gave nothing or failed.
//   - A result, or a callback's result, is confirmed by an acknowledgement that lists its id.
//   - The id of a call that was run is remembered until its result is confirmed, so that a copy is not run again.
//
// Whoever is told of a result may clear the queue, or close or replace the connection. Main thread only.

#include "base/List.h"
#include "net/messages/MessageCall.h"

#include <list>
#include <unordered_map>
#include <unordered_set>

namespace game {

class CallbackEvent;
class IMessageInvoker;
class MessageEventResult;
class NetQueueBaseObject;
class NetTargetSet;

class MessageQueue : public Object {
public:
    using CustomTargetFun = std::function<Ref<IMessageInvoker>(NetQueueBaseObject&, NetTargetSet&, MessageCall&)>;

    MessageQueue();
    ~MessageQueue() override;

    /// Replaces the look-up in the connection's target set.
    void SetCustomTargetFun(CustomTargetFun function) { customTarget = std::move(function); }
    /// The messages that are sent and not yet confirmed, oldest first. Do not send while walking it.
    const std::list<MessageRef<>>& allMsgs() const { return _AllMsgs; }
    TransformContext* transformContext() const { return _transformContext.get(); }
    std::string ToString() const override;

    /// Sends the results of received callbacks on `net` from now on.
    void _AttachNet(NetQueueBaseObject& net);
    /// Queues the message, and hands it to `sendNet` at once unless that is still in its initial state.
    void AddSend(const Ref<IMessage>& msg, NetQueueBaseObject* sendNet);
    /// For a call that travels inside another: it gets an id and awaits its answer, but is never sent from here.
    void RegMessageDontSend(const Ref<IMessage>& msg);
    void ReSendAll(NetQueueBaseObject& net);

    /// Throws for a call that has been run already, except during the handshake.
    void ProcessReciveMessageUnSafe(NetQueueBaseObject& net, NetTargetSet& targetSet, const Ref<IMessage>& msg);
    void OnMessageError(bool isRecive, const IMessage& msg, const std::exception& error);

    /// Forgets everything. The pending calls never complete.
    void Clear();
    void ClearRestart() { Clear(); }
    void ClearRundIDs() { allRunIDs.clear(); }

    /// The next id to try; ids that are pending are skipped, and so is 0.
    uint32_t willSendID = 1;
    Event<const Ref<IMessage>&> onReciveMessage;
    Event<bool /*isRecive*/, const IMessage&, const std::exception&> onMessageError;
    /// Asked about a call without a receiver; gives whether it has dealt with it.
    std::function<bool(NetQueueBaseObject&, MessageCall&)> nonTargetProcess;

private:
    struct MsgNodeInfo {
        MessageRef<> msg;
        /// None for a message that was only registered.
        std::optional<std::list<MessageRef<>>::iterator> node;
    };

    /// Null for a message that is not valid.
    MsgNodeInfo* Register(const Ref<IMessage>& msg);
    uint32_t ProductID();
    void _ProcessReciveResult(uint32_t id, const Value& result);
    void ProcessEventResult(const MessageEventResult& result) const;
    void ProcessCall(NetQueueBaseObject& net, NetTargetSet& targetSet, const MessageRef<MessageCall>& call);
    bool CheckAndAddCallID(const NetQueueBaseObject& net, const MessageCall& call);

    const std::string name;
    const Ref<TransformContext> _transformContext;
    std::list<MessageRef<>> _AllMsgs;
    std::unordered_map<uint32_t, MsgNodeInfo> id_dictionary;
    std::unordered_set<uint32_t> allRunIDs;
    CustomTargetFun customTarget;
    EventToken curCallback;
};

} // namespace game
