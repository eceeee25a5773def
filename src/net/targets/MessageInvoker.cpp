#include "net/targets/MessageInvoker.h"

#include "base/Format.h"
#include "net/connection/NetQueueBaseObject.h"
#include "net/messages/MessageCall.h"
#include "net/registry/RemotingTypeCatch.h"
#include "records/services/NetTargetID.h"

namespace game {

namespace {

/// Runs an action when its scope ends, however it ends.
template <class Action>
struct Finally {
    ~Finally() { action(); }
    Action action;
};

} // namespace

Reply IMessageInvoker::InvokeOn(const Ref<Object>& target, NetQueueBaseObject& net, MessageCall& call) const {
    const MethodCallInfo& method = *call.method();
    const auto entry = std::ranges::find(handlers.entries(), &method.method, &PushTable::Entry::method);
    if (entry == handlers.entries().end())
        Throw(ErrorKind::NotSupported, Format("{0} has no handler for {1}", target, method));
    if (!target)
        ThrowNullReference();
    call.transe_to_run(net.transformContext());

    const Ref<IInvokeMessageContext> context = As<IInvokeMessageContext>(target);
    const auto setContext = [&](NetQueueBaseObject* currentNet, MessageCall* currentCall) {
        if (!context.IsNull()) {
            context->net = currentNet;
            context->msg = currentCall;
        }
    };
    setContext(&net, &call);
    const Finally reset{[&] { setContext(nullptr, nullptr); }};
    return entry->handler({target.get(), call.runParams().values(), method.returnType});
}

Reply MessageReciver::invoke(NetQueueBaseObject& net, MessageCall& call) {
    const Ref<Object> object = target.Lock();
    const Ref<INetClientOprator> op = call.targetID ? As<INetClientOprator>(object) : nullptr;
    if (!op)
        return InvokeOn(object, net, call);

    if (const Ref<NetTargetObjectNetGuid> onBehalfOf = call.GetCustomID<NetTargetObjectNetGuid>())
        op->opGuid = onBehalfOf->netGuid;
    const Finally reset{[&] { op->opGuid = ObjectNetGuid::empty(); }};
    return InvokeOn(object, net, call);
}

Reply MessageInvoker::invoke(NetQueueBaseObject& net, MessageCall& call) {
    return InvokeOn(targetFinder->FindTarget(localType->type, call.targetID), net, call);
}

} // namespace game
