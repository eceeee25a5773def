/*
 * Turns a method description and argument addresses into a message and hands it to a sender.
 * `CallToSend` looks the method up in the client's registry and gives null if it is unknown, in
 * which case `Send` does nothing and `SendR` returns a call that is already complete.
 */
#include "net/calls/Sender.h"

#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "net/calls/CallHelp.h"
#include "net/messages/MessageAlloc.h"
#include "net/registry/RemotingTypeCatchMgr.h"

namespace game {

namespace {

/// Null when the method is not known.
MessageRef<MessageCall> CallToSend(const MethodBase& method, ArgumentAddresses arguments) {
    // The registry is passed explicitly because the shorter overload logs a failure itself, which
    // would then be logged twice.
    MessageRef<MessageCall> call = CallHelp::Build(RemotingTypeCatchMgr::singleton().get(), method, arguments);
    if (call->iaValidata())
        return call;
    MyLog::LogError("send message not find method {0}.{1} , stack:{2}", method.owner.fullName, method.name,
                    StackText());
    return {};
}

} // namespace

MessageRef<MessageCall> CallHelp::Build(const RemoteRegistry* registry, const MethodBase& method,
                                        ArgumentAddresses arguments) {
    MessageRef<MessageCall> call = MessageAlloc::CreateMessageCall();
    // A null registry is treated like an unknown method: the call is returned without `Init`, and
    // callers must check `iaValidata`.
    if (const Ref<MethodCallInfo> info = registry ? registry->FindMethod(method) : nullptr)
        call->Init(info, Arguments(info->args, arguments));
    return call;
}

MessageRef<MessageCall> CallHelp::Build(const MethodBase& method, ArgumentAddresses arguments) {
    MessageRef<MessageCall> call = Build(RemotingTypeCatchMgr::singleton().get(), method, arguments);
    if (!call->iaValidata())
        MyLog::LogError("send message not find method {0} , stack:{1}", method.name, StackText());
    return call;
}

void SenderExt::Send(ISender& sender, const MethodBase& method, ArgumentAddresses arguments) {
    if (const MessageRef<MessageCall> call = CallToSend(method, arguments))
        sender.Send(call);
}

AsyncCallBase SenderExt::SendR(ISenderR& sender, const MethodBase& method, ArgumentAddresses arguments) {
    const MessageRef<MessageCall> call = CallToSend(method, arguments);
    if (!call)
        return {AsyncCallNormal::Null(), nullptr};
    sender.SendR(call);
    return {call.ref(), call->method()->returnType};
}

} // namespace game
