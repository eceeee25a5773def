/*
 * Rewrites the callback arguments of a call, and those of any call nested in it, for sending or
 * for running. Both directions share `Convert`, which differs only in the member function used for
 * nested calls and the function used for each callback. Outgoing callbacks are registered in the
 * context's `productEvent`, incoming ids in its `reciveEvent`.
 */
#include "net/arguments/ParamsTransform.h"

#include "net/arguments/CallbackAdapter.h"
#include "net/arguments/TransformContext.h"
#include "net/messages/MessageCall.h"
#include "net/registry/MethodCallInfo.h"

namespace game {

namespace {

using ActionInfo = MethodCallInfo::ActionInfo;

Value CallbackToWire(const Ref<TransformContext>& context, const CallbackSlot& slot, const Value& typed) {
    const ActionCallback callback = slot.method->actions[slot.index].adapter->Erase(typed.data());
    if (!callback)
        return NoCallback;
    const Ref<CallbackEvent> event = context->productEvent->ProductEvent(slot);
    // A timeout is swallowed here, so the callback is never told that its time ran out.
    event->onResult = [callback](eEventResultType type, const Arguments& arguments) {
        if (type == eEventResultType::OK)
            callback(arguments);
    };
    return event->id;
}

Value CallbackToRun(const Ref<TransformContext>& context, const CallbackSlot& slot, const Value& eventId) {
    const CallbackAdapter& adapter = *slot.method->actions[slot.index].adapter;
    // A negative id leaves this default in place, so the handler gets the type's default value and
    // no event is registered.
    const Value typed = Value::Default(*adapter.type);
    if (const int id = eventId.Get<int>(); id >= 0)
        adapter.Create(typed.data(), [event = context->reciveEvent->AddEvent(id, slot)](const Arguments& arguments) {
            event->SetResult(eEventResultType::OK, arguments);
        });
    return typed;
}

Arguments Convert(MethodCallInfo& method, TransformContext* context, const Arguments& input,
                  void (MessageCall::*convertCall)(TransformContext*), decltype(CallbackToWire)* convertCallback) {
    // This comes before the early return because a method without callbacks can still carry a
    // nested call that has some.
    for (const Value& argument : input.values())
        if (const Ref<MessageCall> nested = NestedCallIn(argument))
            (nested.get()->*convertCall)(context);
    if (method.actions.empty())
        return input;

    std::vector<Value> output(input.values().begin(), input.values().end());
    for (const ActionInfo& action : method.actions) {
        // `param_index` counts parameters, while `index` counts the method's callbacks. With
        // parameters (int, callback), `output[1]` is replaced using `actions[0]`. `at` throws if
        // the list is too short.
        Value& argument = output.at(action.param_index);
        argument = convertCallback(context, {&method, action.index}, argument);
    }
    return Arguments(std::move(output));
}

} // namespace

Arguments ParamsTransform::transe_to_serialize(TransformContext* context, const Arguments& runForm) const {
    return Convert(method, context, runForm, &MessageCall::transe_to_serialize, CallbackToWire);
}

Arguments ParamsTransform::transe_to_run(TransformContext* context, const Arguments& wireForm) const {
    return Convert(method, context, wireForm, &MessageCall::transe_to_run, CallbackToRun);
}

} // namespace game
