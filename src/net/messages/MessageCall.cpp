/*
 * Carries a call through its life at either end. The sender fills it with Init and
 * transe_to_serialize before Save or Write; the receiver fills it with Load or Read, then
 * transe_to_run before the handler runs. Both encoded forms hold the id, the method key, the
 * target and the arguments in that order. SetResult hands the answer to the hooks and the awaited
 * task, and Destroy lets go of arguments, result and waiters when the last content holder leaves.
 */
#include "net/messages/MessageCall.h"

#include "base/Format.h"
#include "net/messages/MessageBody.h"
#include "net/registry/RemoteRegistry.h"
#include "records/services/NetTargetID.h"

namespace game {

bool MessageCall::Init(Ref<MethodCallInfo> method, Arguments arguments) {
    if (!method)
        return false;
    SetMethod(std::move(method));
    runArguments = std::move(arguments);
    for (const Value& argument : runArguments.values())
        if (const Ref<MessageCall> nested = NestedCallIn(argument))
            nestedCalls.emplace_back(nested);
    return true;
}

bool MessageCall::Is(const MethodBase& declaration) const {
    return mMethod && &mMethod->method == &declaration;
}

void MessageCall::SetMethod(Ref<MethodCallInfo> method) {
    // Reads method without a null check: Init has already returned for null, and RequireMethodOf
    // throws instead of returning null.
    mLastMethod = &method->method;
    SetMethodCall(std::move(method));
}

void MessageCall::transe_to_serialize(TransformContext* context) {
    // Arguments that already have a wire form are kept, so sending the call again does not
    // transform them twice; after ClearNetContontParams they are built anew.
    if (mParams.empty() && mMethod)
        mParams = mMethod->paramsTransform.transe_to_serialize(context, runArguments);
}

void MessageCall::transe_to_run(TransformContext* context) {
    // Equal sizes mean the run form exists. A received call with two arguments has 0 against 2 and
    // is transformed; a second pass finds 2 against 2 and leaves it.
    if (runArguments.size() != mParams.size())
        runArguments = mMethod->paramsTransform.transe_to_run(context, mParams);
}

void MessageCall::SetResult(Value value) {
    // Whoever is told may drop the last other holder.
    const MessageRef<MessageCall> self{Ref(this)};
    // Set before the hooks, so one that calls task() for the first time gets a finished task.
    mHasResult = true;
    result = value;
    Invoke(_OnResultSimple, value);
    Invoke(OnResult, *this, value);
    if (mTaskSource)
        mTaskSource->TrySetResult(value);
}

void MessageCall::OnResultSimple(Action<const Value&> hook) {
    // A new hook replaces the previous one. If the result is already there, it runs at once.
    std::swap(_OnResultSimple, hook);
    if (mHasResult)
        Invoke(_OnResultSimple, Value(result));
}

Task<Value> MessageCall::task() {
    if (mHasResult && !mTaskSource)
        return Task<Value>::FromResult(result);
    return (mTaskSource ? *mTaskSource : mTaskSource.emplace()).task();
}

void MessageCall::Destroy() {
    IMessage::Destroy();
    mParams = runArguments = {};
    nestedCalls.clear();
    targetID = nullptr;
    mHasResult = false;
    result = {};
    OnResult = nullptr;
    // Last, because this destroys the coroutines that still wait for the result.
    const auto hook = std::exchange(_OnResultSimple, nullptr);
    // The members are empty before these locals are destroyed, so code run by that destruction
    // does not find the old hook or source.
    const auto source = std::exchange(mTaskSource, std::nullopt);
}

std::string MessageCall::contexInfo() const {
    if (!mMethod)
        return mLastMethod ? Format("Call Null,last method {0}.{1}", mLastMethod->owner.fullName, mLastMethod->name)
                           : "Call Null";
    return Format("Call{0}.{1}({2})", isValidateID() ? Format(" id:{0}", id()) : "", mMethod, mParams);
}

void MessageCall::Load(BinaryReader& reader, const RemoteRegistry& registry) {
    SetID(reader.Read<uint32_t>());
    const MethodKey key = LoadMethodKey(reader);
    if (!registry.FindTypeByID(key.mTypeKey))
        Throw(ErrorKind::MissingKey,
              Format("MessageCall.Load error!not find mRemotingType by id:{0},msg:{1}", key.mTypeKey, contexInfo()));
    SetMethod(RequireMethodOf(key, registry, "MessageCall.Load "));

    RecordReader section(reader.ReadToEnd());
    ReadTarget(section, registry);
    if (mMethod->paramCount() > 0)
        mParams = mMethod->inParamsSerializer.Read(section, registry);
    // Read has no such check, as its reader may go on with the message around this one.
    if (!section.AtEnd())
        Throw(ErrorKind::Format, "bytes are left after the arguments");
}

void MessageCall::Read(RecordReader& reader, const RemoteRegistry& registry) {
    SetID(Bare(reader).ReadUInt32());
    SetMethod(RequireMethodOf(ReadMethodKey(reader), registry, "MessageCall.Read "));
    ReadTarget(reader, registry);
    mParams = mMethod->inParamsSerializer.Read(reader, registry);
}

void MessageCall::ReadTarget(RecordReader& reader, const RemoteRegistry& registry) {
    // The box returned by Read lives until the end of this statement, long enough to copy the Ref
    // out of it.
    targetID = *static_cast<const Ref<NetTargetID>*>(mMethod->customIDSerializer.Read(reader, registry).data());
}

void MessageCall::Save(BinaryWriter& writer) const {
    if (!mMethod)
        Throw(ErrorKind::InvalidOperation, "MessageCall.Save no set method ");
    if (mParams.size() != mMethod->paramCount())
        Throw(ErrorKind::InvalidOperation,
              Format("MessageCall.Save befor save fun please use transe_to_serialize,paramCount{0}, "
                     "mMethod.paramCount:{1}",
                     mParams.size(), mMethod->paramCount()));
    writer.Write(id());
    SaveMethodKey(writer, *mMethod);
    RecordWriter& section = SectionWriter();
    WriteFields(section);
    writer.Write(section.bytes());
}

void MessageCall::Write(RecordWriter& writer) const {
    const MethodCallInfo& method = RequireMethod();
    // Write needs both forms: 0 wire against 2 run arguments asks for transe_to_serialize, 2
    // against 0 for transe_to_run.
    if (mParams.size() != runArguments.size())
        Throw(ErrorKind::InvalidOperation,
              Format("MessageCall.Write befor write message please call {0}",
                     mParams.size() < runArguments.size() ? "transe_to_serialize" : "transe_to_run"));
    if (mParams.size() != method.paramCount())
        Throw(ErrorKind::InvalidOperation,
              Format("MessageCall.Write befor save fun please use transe_to_serialize paramCount{0}, "
                     "mMethod.paramCount:{1}",
                     mParams.size(), method.paramCount()));
    WriteBare(writer, {id(), method.id().mTypeKey, method.id().mMethodKey});
    WriteFields(writer);
}

void MessageCall::WriteFields(RecordWriter& writer) const {
    // The target and the first argument are both field 1; only their order tells them apart.
    mMethod->customIDSerializer.WriteAt(&targetID, writer);
    mMethod->inParamsSerializer.Write(mParams, writer);
}

} // namespace game
