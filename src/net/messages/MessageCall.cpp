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
    lastMethod = &method->method;
    SetMethodCall(std::move(method));
}

void MessageCall::transe_to_serialize(TransformContext* context) {
    if (wireArguments.empty() && mMethod)
        wireArguments = mMethod->paramsTransform.transe_to_serialize(context, runArguments);
}

void MessageCall::transe_to_run(TransformContext* context) {
    if (runArguments.size() != wireArguments.size())
        runArguments = mMethod->paramsTransform.transe_to_run(context, wireArguments);
}

void MessageCall::SetResult(Value value) {
    // Whoever is told may drop the last other holder.
    const MessageRef<MessageCall> self{Ref(this)};
    answered = true;
    result = value;
    Invoke(onResultSimple, value);
    Invoke(OnResult, *this, value);
    if (taskSource)
        taskSource->TrySetResult(value);
}

void MessageCall::SetOnResultSimple(Action<const Value&> hook) {
    std::swap(onResultSimple, hook);
    if (answered)
        Invoke(onResultSimple, Value(result));
}

Task<Value> MessageCall::task() {
    if (answered && !taskSource)
        return Task<Value>::FromResult(result);
    return (taskSource ? *taskSource : taskSource.emplace()).task();
}

void MessageCall::Destroy() {
    IMessage::Destroy();
    wireArguments = runArguments = {};
    nestedCalls.clear();
    targetID = nullptr;
    answered = false;
    result = {};
    OnResult = nullptr;
    // Last, because this destroys the coroutines that still wait for the result.
    const auto hook = std::exchange(onResultSimple, nullptr);
    const auto source = std::exchange(taskSource, std::nullopt);
}

std::string MessageCall::contexInfo() const {
    if (!mMethod)
        return lastMethod ? Format("Call Null,last method {0}.{1}", lastMethod->owner.fullName, lastMethod->name)
                          : "Call Null";
    return Format("Call{0}.{1}({2})", isValidateID() ? Format(" id:{0}", id()) : "", mMethod, wireArguments);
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
        wireArguments = mMethod->inParamsSerializer.Read(section, registry);
    if (!section.AtEnd())
        Throw(ErrorKind::Format, "bytes are left after the arguments");
}

void MessageCall::Read(RecordReader& reader, const RemoteRegistry& registry) {
    SetID(Bare(reader).ReadUInt32());
    SetMethod(RequireMethodOf(ReadMethodKey(reader), registry, "MessageCall.Read "));
    ReadTarget(reader, registry);
    wireArguments = mMethod->inParamsSerializer.Read(reader, registry);
}

void MessageCall::ReadTarget(RecordReader& reader, const RemoteRegistry& registry) {
    targetID = *static_cast<const Ref<NetTargetID>*>(mMethod->customIDSerializer.Read(reader, registry).data());
}

void MessageCall::Save(BinaryWriter& writer) const {
    if (!mMethod)
        Throw(ErrorKind::InvalidOperation, "MessageCall.Save no set method ");
    if (wireArguments.size() != mMethod->paramCount())
        Throw(ErrorKind::InvalidOperation,
              Format("MessageCall.Save befor save fun please use transe_to_serialize,paramCount{0}, "
                     "mMethod.paramCount:{1}",
                     wireArguments.size(), mMethod->paramCount()));
    writer.Write(id());
    SaveMethodKey(writer, *mMethod);
    RecordWriter& section = SectionWriter();
    WriteFields(section);
    writer.Write(section.bytes());
}

void MessageCall::Write(RecordWriter& writer) const {
    const MethodCallInfo& method = RequireMethod();
    if (wireArguments.size() != runArguments.size())
        Throw(ErrorKind::InvalidOperation,
              Format("MessageCall.Write befor write message please call {0}",
                     wireArguments.size() < runArguments.size() ? "transe_to_serialize" : "transe_to_run"));
    if (wireArguments.size() != method.paramCount())
        Throw(ErrorKind::InvalidOperation,
              Format("MessageCall.Write befor save fun please use transe_to_serialize paramCount{0}, "
                     "mMethod.paramCount:{1}",
                     wireArguments.size(), method.paramCount()));
    WriteBare(writer, {id(), method.id().mTypeKey, method.id().mMethodKey});
    WriteFields(writer);
}

void MessageCall::WriteFields(RecordWriter& writer) const {
    // The target and the first argument are both field 1; only their order tells them apart.
    mMethod->customIDSerializer.WriteAt(&targetID, writer);
    mMethod->inParamsSerializer.Write(wireArguments, writer);
}

} // namespace game
