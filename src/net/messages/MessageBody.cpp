/*
 * Holds the encoding steps that the message kinds share: bare varints, the method key in both
 * forms, and the lookup of a method from its key. SaveMethodKey pairs with LoadMethodKey in the
 * binary form, while WriteBare pairs with Bare and ReadMethodKey in the Protocol Buffers form.
 */
#include "net/messages/MessageBody.h"

#include "base/Format.h"
#include "net/registry/RemoteRegistry.h"

namespace game {

namespace {

/// Declared as packed, a field writes its values without headers. The number itself never reaches the wire.
constexpr int IgnoredField = 127;

} // namespace

void WriteBare(RecordWriter& writer, std::initializer_list<int64_t> values) {
    writer.SetPackedField(IgnoredField);
    for (const int64_t value : values) {
        writer.Header(IgnoredField, WireType::Varint);
        writer.WriteInt64(value);
    }
    writer.ClearPackedField(IgnoredField);
}

RecordReader& Bare(RecordReader& reader) {
    reader.SetWireType(WireType::Varint);
    return reader;
}

RecordWriter& SectionWriter() {
    // One writer per thread, so a second call on the same thread empties the first section; copy
    // its bytes out before asking again.
    thread_local RecordWriter writer;
    writer.Reset();
    return writer;
}

void SaveMethodKey(BinaryWriter& writer, const MethodCallInfo& method) {
    writer.Write(static_cast<int16_t>(method.id().mTypeKey));
    writer.Write7BitEncodedInt(method.id().mMethodKey);
}

MethodKey LoadMethodKey(BinaryReader& reader) {
    return {reader.Read<int16_t>(), reader.Read7BitEncodedInt()};
}

MethodKey ReadMethodKey(RecordReader& reader) {
    // Braces evaluate from left to right, so the type key is read before the method key.
    return {Bare(reader).ReadInt32(), Bare(reader).ReadInt32()};
}

Ref<MethodCallInfo> RequireMethodOf(MethodKey key, const RemoteRegistry& registry, std::string_view context) {
    const RemotingTypeCatch* type = registry.FindTypeByID(key.mTypeKey);
    if (!type)
        Throw(ErrorKind::MissingKey, Format("{0}error!not find mRemotingType by id:{1}", context, key.mTypeKey));
    Ref<MethodCallInfo> method = type->FindByID(key);
    if (!method)
        Throw(ErrorKind::MissingKey,
              Format("{0}error!not find {1} mMethod by id:{2}", context, type->fullName(), key.mMethodKey));
    return method;
}

} // namespace game
