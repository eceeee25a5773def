#include "records/codec/forms/RecordCodecs.h"

namespace game::codec {

namespace {

/// Out of line, so that reading a record keeps no room for the message.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowCast(const Object& object, const TypeInfo& type) {
    Throw(RecordFailure::InvalidCast, object.ClassName() + " to " + type.classInfo().name);
}

} // namespace

void StructCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    const RecordWriter::Token token = length.OpenField(writer, number);
    plan.WriteFields(writer, value);
    length.Close(writer, token);
}

void StructCodec::WriteMember(RecordWriter& writer, int number, const void* value) const {
    StructCodec::WriteField(writer, number, value);
}

void StructCodec::ReadField(RecordReader& reader, void* value) const {
    const RecordReader::Token token = reader.Open();
    plan.ReadFields(reader, value);
    reader.Close(token);
}

void ObjectCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    if (const Object* object = type.reference->get(value))
        WriteObjectField(writer, number, *object);
}

void ObjectCodec::WriteMember(RecordWriter& writer, int number, const void* value) const {
    ObjectCodec::WriteField(writer, number, value);
}

void ObjectCodec::WriteElement(RecordWriter& writer, int number, const void* value) const {
    const Object* object = type.reference->get(value);
    if (!object)
        Throw(RecordFailure::NullReference);
    WriteObjectField(writer, number, *object);
}

void ObjectCodec::WriteObjectField(RecordWriter& writer, int number, const Object& object) const {
    const RecordWriter::Token token = length.OpenField(writer, number, &object);
    WriteObject(writer, object);
    length.Close(writer, token);
}

void ObjectCodec::ReadField(RecordReader& reader, void* value) const {
    const RecordReader::Token token = reader.Open();
    ReadRecord(reader, value);
    reader.Close(token);
}

void ObjectCodec::ReadNewField(RecordReader& reader, void* value) const {
    if (!plan)
        return ReadField(reader, value);
    const RecordReader::Token token = reader.Open();
    Ref<Object> object;
    plan->ReadObject(reader, object);
    if (!type.reference->takeIntoNull(value, object))
        ThrowCast(*object, type);
    reader.Close(token);
}

void ObjectCodec::WriteRecord(RecordWriter& writer, const void* value) const {
    const Object* object = type.reference->get(value);
    if (!object)
        Throw(RecordFailure::NullReference, type.classInfo().name);
    WriteObject(writer, *object);
}

void ObjectCodec::ReadRecord(RecordReader& reader, void* value) const {
    Ref<Object> object = ReadObject(reader, type.reference->get(value));
    if (!type.reference->take(value, object))
        ThrowCast(*object, type);
}

void ObjectCodec::WriteObject(RecordWriter& writer, const Object& object) const {
    plan ? plan->WriteObject(writer, object) : hooks.write(object, writer);
}

Ref<Object> ObjectCodec::ReadObject(RecordReader& reader, Ref<Object> object) const {
    if (!plan)
        return hooks.read(std::move(object), reader);
    plan->ReadObject(reader, object);
    return object;
}

} // namespace game::codec
