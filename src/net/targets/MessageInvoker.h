#pragma once

#include "net/targets/PushTable.h"
#include "records/common/ObjectNetGuid.h"

namespace game {

class MessageCall;
class NetQueueBaseObject;
class NetTargetID;
class RemotingTypeCatch;

/// For a receiver that wants to know which call it is running. Both are null again afterwards.
class IInvokeMessageContext {
public:
    virtual ~IInvokeMessageContext() = default;

    NetQueueBaseObject* net = nullptr;
    MessageCall* msg = nullptr;
};

/// For a receiver that wants to know on whose behalf a call runs.
class INetClientOprator {
public:
    virtual ~INetClientOprator() = default;

    ObjectNetGuid opGuid = ObjectNetGuid::empty();
};

/// Picks, for each call, the object that runs it.
class IMessageInvokeTarget {
public:
    virtual ~IMessageInvokeTarget() = default;
    virtual Ref<Object> FindTarget(const RemoteInterface& type, const Ref<NetTargetID>& targetID) = 0;
};

struct InvokeTargetInfo {
    /// The handlers of the class whose objects the finder gives.
    PushTable type;
    /// The target set does not keep it alive.
    Ref<IMessageInvokeTarget> findTarget;
};

/// For a receiver that also stands for other objects.
class IMessageCustomInvokeTarget {
public:
    virtual ~IMessageCustomInvokeTarget() = default;
    virtual List<InvokeTargetInfo> InvokeTargetTypes() = 0;
};

/// Runs the received calls of one remote interface. It does not keep its target alive.
class IMessageInvoker : public Object {
public:
    /// A failure of the handler is passed on.
    virtual Reply invoke(NetQueueBaseObject& net, MessageCall& call) = 0;

    const Ref<RemotingTypeCatch> localType;

protected:
    IMessageInvoker(Ref<RemotingTypeCatch> localType, PushTable handlers)
        : localType(std::move(localType)), handlers(std::move(handlers)) {}

    Reply InvokeOn(const Ref<Object>& target, NetQueueBaseObject& net, MessageCall& call) const;

private:
    const PushTable handlers;
};

/// Runs every call on the same object.
class MessageReciver final : public IMessageInvoker {
public:
    MessageReciver(Ref<RemotingTypeCatch> localType, PushTable handlers, Object* target)
        : IMessageInvoker(std::move(localType), std::move(handlers)), target(target) {}

    Reply invoke(NetQueueBaseObject& net, MessageCall& call) override;

    const Weak<Object> target;
};

/// Asks a finder for the object of each call.
class MessageInvoker final : public IMessageInvoker {
public:
    MessageInvoker(Ref<RemotingTypeCatch> localType, PushTable handlers, const Ref<IMessageInvokeTarget>& targetFinder)
        : IMessageInvoker(std::move(localType), std::move(handlers)), targetFinder(targetFinder) {}

    Reply invoke(NetQueueBaseObject& net, MessageCall& call) override;

    const Weak<IMessageInvokeTarget> targetFinder;
};

} // namespace game
