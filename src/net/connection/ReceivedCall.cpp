/*
 * Runs a received call through the invoker, waits for the handler's pending work where the answer
 * depends on it, then records the elapsed time and sends the answer. Conclude is the common last
 * step, reached at once or from the work's continuation. Failures go to the outlet's reportFailure
 * and do not replace the answer.
 */
#include "net/connection/ReceivedCall.h"

#include "framework/time/Clock.h"
#include "net/messages/MessageAlloc.h"
#include "net/registry/MethodCallInfo.h"
#include "net/targets/MessageInvoker.h"

namespace game {

namespace {

void Conclude(const MessageRef<MessageCall>& call, const Reply& reply, TimeSpan start, const CallOutlet& outlet) {
    const TimeSpan elapsed = Clock::Current().Elapsed() - start;
    call->method()->SetMethodTime(call, static_cast<int>(elapsed.totalMilliseconds()));
    if (!call->isValidateID())
        return;

    Value value;
    // If Finish throws, value stays empty and the answer below still goes out.
    try {
        value = reply.Finish();
    } catch (const std::exception& error) {
        outlet.reportFailure(*call, error);
    }
    const MessageRef<MessageCallResult> result = MessageAlloc::CreateMessageCallResult();
    result->Init(call->id(), call->method(), std::move(value));
    outlet.answer(result);
}

} // namespace

void RunReceivedCall(IMessageInvoker& invoker, NetQueueBaseObject& net, const MessageRef<MessageCall>& call,
                     const CallOutlet& outlet) {
    const TimeSpan start = Clock::Current().Elapsed();
    Reply reply;
    try {
        reply = invoker.invoke(net, *call);
    } catch (const std::exception& error) {
        outlet.reportFailure(*call, error);
    }

    // A coroutine that handles a plain push runs on by itself: the server does not wait for a window to be closed.
    const MethodCallInfo& method = *call->method();
    if (!call->isValidateID() || !(method.isAsync || method.returnType))
        reply.work.reset();

    // The lambda captures by value, since it may run after this function has returned and its
    // reference parameters are gone.
    if (reply.work)
        reply.work->Then([=] { Conclude(call, reply, start, outlet); });
    else
        Conclude(call, reply, start, outlet);
}

} // namespace game
