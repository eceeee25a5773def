#include "net/calls/AsyncCall.h"

#include "base/Class.h"

namespace game {

namespace {

/// The result as a box of `type`, or null. Its own type differs only if the answer named another method than the call.
Value ResultAs(const TypeInfo* type, const Value& result) {
    if (result.type() == type || result.IsNull())
        return result;
    if (!type || !type->reference || !result.type()->reference)
        return {};
    const Value converted = Value::Default(*type);
    return type->reference->set(converted.data(), result.type()->reference->get(result.data())) ? converted : Value();
}

} // namespace

Ref<IMessageCall> AsyncCallNormal::Null() {
    return New<AsyncCallNormal>();
}

void AsyncCallNormal::OnResultSimple(Action<const Value&> hook) {
    if (!hook)
        ThrowNullReference();
    hook(Value());
}

Task<Value> AsyncCallNormal::task() {
    return {};
}

void AsyncCallBase::OnValue(Action<const void*> hook) const {
    asyncCall->OnResultSimple(
        [hook = std::move(hook), type = resultType](const Value& result) { hook(ResultAs(type, result).data()); });
}

void AsyncCall<void>::SetCallback(Action<> callback) const {
    asyncCall->OnResultSimple([callback = std::move(callback)](const Value&) { callback(); });
}

Task<> AsyncCall<void>::task() const {
    return asyncCall->task();
}

} // namespace game
