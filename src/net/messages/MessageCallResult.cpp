/*
 * Encodes and decodes the answer to a call. Both forms hold the message's own id, the id of the
 * answered call and a flag; the method key and the value follow only when the flag is set. The
 * receiver needs that key to choose the serializer for the value.
 */
#include "net/messages/MessageCallResult.h"

#include "base/Format.h"
#include "net/messages/MessageBody.h"

namespace game {

void MessageCallResult::Init(uint32_t answeredId, Ref<MethodCallInfo> method, Value result) {
    SetMethodCall(std::move(method));
    mResultMsgID = answeredId;
    mResult = std::move(result);
}

void MessageCallResult::Destroy() {
    IMessage::Destroy();
    mResultMsgID = 0;
    mResult = {};
}

std::string MessageCallResult::contexInfo() const {
    return Format("Call Result id:{0}, result msg id:{1} {2} result:{3}", id(), mResultMsgID,
                  mMethod ? mMethod->ToString() + " ." : ",", ArgumentText(mResult));
}

void MessageCallResult::Load(BinaryReader& reader, const RemoteRegistry& registry) {
    SetID(reader.Read<uint32_t>());
    mResultMsgID = reader.Read<uint32_t>();
    // An answer without a value ends here, nine bytes in, and names no method; the answered id is
    // then all that ties it to its call.
    if (reader.Read<uint8_t>() == 0)
        return;
    mMethod = RequireMethodOf(LoadMethodKey(reader), registry);
    RecordReader section(reader.ReadToEnd());
    ReadValue(section, registry);
}

void MessageCallResult::Read(RecordReader& reader, const RemoteRegistry& registry) {
    SetID(Bare(reader).ReadUInt32());
    mResultMsgID = Bare(reader).ReadUInt32();
    if (!Bare(reader).ReadBool())
        return;
    mMethod = RequireMethodOf(ReadMethodKey(reader), registry);
    ReadValue(reader, registry);
}

void MessageCallResult::ReadValue(RecordReader& reader, const RemoteRegistry& registry) {
    // A value for a method that has no result serializer is refused, since there is no way to
    // decode it.
    if (!mMethod->returnTypeSerializer)
        Throw(ErrorKind::Format, "LoadImp returnTypeSerializer is null: msg:" + contexInfo());
    mResult = mMethod->returnTypeSerializer->Read(reader, registry);
    // A decoded null becomes an empty Value, so hasValue is false for it, as for an answer that
    // came without a value.
    if (IsNullArgument(*mResult.type(), mResult.data()))
        mResult = {};
}

void MessageCallResult::Save(BinaryWriter& writer) const {
    writer.Write(id());
    writer.Write(mResultMsgID);
    writer.Write(static_cast<uint8_t>(hasValue()));
    if (!hasValue())
        return;
    SaveMethodKey(writer, RequireMethod());
    RecordWriter& section = SectionWriter();
    WriteValue(section);
    writer.Write(section.bytes());
}

void MessageCallResult::Write(RecordWriter& writer) const {
    WriteBare(writer, {id(), mResultMsgID, hasValue()});
    if (!hasValue())
        return;
    const MethodKey key = RequireMethod().id();
    WriteBare(writer, {key.mTypeKey, key.mMethodKey});
    WriteValue(writer);
}

void MessageCallResult::WriteValue(RecordWriter& writer) const {
    if (mMethod->returnTypeSerializer)
        mMethod->returnTypeSerializer->Write(mResult, writer);
}

} // namespace game
