/*
 * Frames structs and object references as length-delimited sub-messages. Each field is opened
 * through a LengthGuess, filled by a RecordPlan or by hooks, and closed with the token that
 * opening gave, so the two calls have to stay paired around the content. Object reads hand the
 * finished object to the reference's own take functions, which may refuse it when its class does
 * not fit the declared type. WriteElements also has a fast way that composes many small objects
 * straight into the writer's buffer.
 */
#include "records/codec/forms/RecordCodecs.h"

#include <algorithm>
#include <cstring>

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
    // WriteField leaves a null out, but an element left out would shorten the list and shift those
    // after it, so a null here fails instead.
    if (!object)
        Throw(RecordFailure::NullReference);
    WriteObjectField(writer, number, *object);
}

void ObjectCodec::WriteElements(RecordWriter& writer, int number, const std::byte* element, int count,
                                size_t step) const {
    // Elements of exactly a class whose fields are all numbers, and which cannot take more than a byte's length, are
    // composed whole, a stretch at a time, in room made once for all of it. Any other goes the common way.
    const size_t payload = plan ? plan->mostNumberBytes() : 0;
    if (payload == 0 || payload >= 0x80 || !writer.CanOpenField(number)) {
        for (; count > 0; --count, element += step)
            WriteElement(writer, number, element);
        return;
    }
    uint8_t header[RecordWriter::MaxLengthSize + 1];
    const auto headerSize =
        static_cast<size_t>(RecordWriter::EncodeVarint(header, static_cast<uint64_t>(number) << 3 |
                                                                   static_cast<unsigned>(WireType::LengthDelimited)) -
                            header);
    // Room for one element: header, one length byte and the longest payload. For field number 5
    // the header is one byte, so a payload of at most 20 gives 22, and a full stretch asks for 64
    // * 22 = 1408 bytes.
    const size_t most = headerSize + 1 + payload;
    constexpr int Stretch = 64;
    while (count > 0) {
        const int stretch = std::min(count, Stretch);
        uint8_t* out = writer.Raw(most * static_cast<size_t>(stretch));
        int done = 0;
        for (; done < stretch; ++done, element += step) {
            const Object* object = type.reference->get(element);
            // A null or an object of another class ends the stretch early, since neither fits the
            // room reckoned for this plan.
            if (!object || !plan->IsExactly(*object))
                break;
            std::memcpy(out, header, headerSize);
            // The length byte is filled in after the fields, when their size is known. It is 0 for
            // an object whose fields are all zero.
            uint8_t* const length = out + headerSize;
            out = plan->EncodeNumbers(length + 1, *object);
            *length = static_cast<uint8_t>(out - length - 1);
        }
        // Committed before WriteElement below, which appends through the same writer and has to
        // start after the elements composed so far.
        writer.Commit(out);
        count -= done;
        // The element that stopped the stretch goes the common way, which throws if it is null;
        // then a new stretch begins. With 100 elements and a subtype at index 10, ten are
        // composed, one is written alone, and 89 remain.
        if (done < stretch) {
            WriteElement(writer, number, element);
            element += step;
            --count;
        }
    }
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

// Only a plan can start from a null reference here; hooks go through ReadField, which passes them
// what the reference holds.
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

// The object already held is passed in, so the data is read into it where possible. The result is
// stored back in any case, because reading may have put another object in its place.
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
