/*
 * Writes a list or a sequence as one field per element, all under the same number, and reads it
 * back by adding elements until another number comes. ElementForm settles once how an element is
 * framed, and both codecs go through it wherever no faster way applies. ListCodec works on the
 * list's memory directly and has shorter ways for numbers and record classes, while SequenceCodec
 * knows its class only through hooks. Reading begins with the first header already read and keeps
 * the elements that are there.
 */
#include "records/codec/forms/ListCodecs.h"

#include "base/ClassInfo.h"
#include "records/codec/forms/RecordCodecs.h"
#include "records/codec/forms/Scratch.h"

#include <algorithm>
#include <cstring>

namespace game::codec {

inline void ElementForm::Write(RecordWriter& writer, int number, const void* element) const {
    if (objects) {
        objects->WriteElement(writer, number, element);
    } else if (isWrapped) {
        // The group marks the element's place in the list even when there is no value to put
        // inside it.
        writer.Header(number, WireType::StartGroup);
        const RecordWriter::Token token = writer.Open();
        codec.WriteField(writer, 1, element);
        writer.Close(token);
    } else {
        codec.WriteElement(writer, number, element);
    }
}

// The initialiser of objects uses isWrapped, so isWrapped must stay declared before it in the
// class. The cast is done once here instead of for each element.
ElementForm::ElementForm(const Codec& codec, bool isBare)
    : codec(codec), isWrapped(codec.isReference() && !isBare),
      objects(isWrapped ? nullptr : dynamic_cast<const ObjectCodec*>(&codec)) {}

inline void ElementForm::ReadNew(RecordReader& reader, void* element) const {
    objects ? objects->ReadNewField(reader, element) : Read(reader, element);
}

void ElementForm::Read(RecordReader& reader, void* element) const {
    if (!isWrapped)
        return codec.ReadField(reader, element);
    // A group without field 1 leaves the element untouched, so one that was just added stays null.
    const RecordReader::Token token = reader.Open();
    while (const int number = reader.ReadHeader())
        number == 1 ? codec.ReadField(reader, element) : reader.Skip();
    reader.Close(token);
}

namespace {

// An enum counts as its underlying type, so one over Int32 gives Int32. An integer that is not
// packed as a varint gives Opaque, which keeps it out of the in-line encoding and decoding that
// rely on plain varints.
TypeKind IntegerKindOf(const TypeInfo& type, const Codec& codec) {
    const TypeKind kind = (type.kind == TypeKind::Enum ? *type.element : type).kind;
    const bool isInteger =
        kind == TypeKind::Int32 || kind == TypeKind::UInt32 || kind == TypeKind::Int64 || kind == TypeKind::UInt64;
    return isInteger && codec.numberForm() && codec.packedType == WireType::Varint ? kind : TypeKind::Opaque;
}

} // namespace

ListCodec::ListCodec(const TypeInfo& type, ElementForm element)
    : Codec(Shape::Repeated), ops(*type.list), elementSize(type.element->size), element(element),
      integerKind(IntegerKindOf(*type.element, element.codec)) {}

void ListCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    const auto* next = static_cast<const std::byte*>(ops.data(value));
    const int count = ops.count(value);
    if (const NumberForm* form = element.codec.numberForm()) {
        // Numbers are composed a stretch at a time, in room made once for all of it.
        constexpr int Stretch = 256;
        // A list of 600 numbers goes out in stretches of 256, 256 and 88. Room is made for the
        // longest field each number could need, and Commit then ends the output where the encoding
        // really stopped.
        for (int left = count; left > 0;) {
            const int stretch = std::min(left, Stretch);
            left -= stretch;
            uint8_t* out = writer.Raw(RecordWriter::MaxNumberFieldSize * static_cast<size_t>(stretch));
            if (integerKind == TypeKind::Int32) {
                // The most common list of numbers, without a call for each.
                for (int i = 0; i < stretch; ++i, next += elementSize) {
                    int32_t integer;
                    std::memcpy(&integer, next, sizeof integer);
                    out = RecordWriter::EncodeNumberField(out, number, integer);
                }
            } else {
                for (int i = 0; i < stretch; ++i, next += elementSize)
                    out = form->encodeField(out, number, next);
            }
            writer.Commit(out);
        }
        return;
    }
    if (element.objects)
        return element.objects->WriteElements(writer, number, next, count, elementSize);
    for (int left = count; left > 0; --left, next += elementSize)
        element.Write(writer, number, next);
}

// Needs no test for an empty list, which has no elements and so writes nothing.
void ListCodec::WriteMember(RecordWriter& writer, int number, const void* value) const {
    ListCodec::WriteField(writer, number, value);
}

void ListCodec::ReadField(RecordReader& reader, void* value) const {
    // Lists are not written packed here, but a packed run of numbers is accepted when read.
    if (reader.wireType() == WireType::LengthDelimited && element.codec.isNumber())
        return ReadPacked(reader, value);
    const int number = reader.fieldNumber();
    if (integerKind != TypeKind::Opaque && reader.wireType() == WireType::Varint) {
        // False means that the run is finished. True means that a header was read and its value
        // still waits, which is just where the loop below begins.
        if (!ReadShortIntegers(reader, value))
            return;
    } else if (IsEmpty(value)) {
        // The look ahead stays near: each element further on is apt to lie in a line of memory of its own, which costs
        // more to reach before its turn than growing the list a few times does.
        constexpr size_t Reach = 256;
        ops.reserve(value, reader.EstimateRun(Reach));
    }
    do
        element.ReadNew(reader, ops.append(value));
    while (reader.TryReadHeader(number));
}

/// Integers of up to four bytes, whose one-byte headers follow each other, are counted, added at once and decoded in
/// line: each of them means the same whatever its type. Reads from the value of the field whose header was just read,
/// and leaves anything else to the field-by-field reading: true when it stops at a value of the field that it left.
bool ListCodec::ReadShortIntegers(RecordReader& reader, void* value) const {
    constexpr size_t Stretch = 1024;
    constexpr int MostBytes = 4;
    const int number = reader.fieldNumber();
    // From 16 on a header no longer fits one byte: 15 << 3 is 120, but 16 << 3 is 128, which needs
    // a second varint byte.
    if (number >= 16)
        return true;
    const auto header = static_cast<uint8_t>(number << 3 | static_cast<int>(WireType::Varint));
    for (;;) {
        const ByteView ahead = reader.Ahead();
        const uint8_t* const start = ahead.data();
        const uint8_t* const stop = start + ahead.size();
        const uint8_t* done = start; // after the last integer counted
        size_t count = 0;
        // Counts without decoding. For field 3, whose header is 0x18, the bytes 05 18 AC 02 20
        // give two integers, 5 and 300, and done stops before 20, which is another header.
        for (const uint8_t* at = start; count < Stretch;) {
            const uint8_t* last = at;
            while (last != stop && *last >= 0x80 && last - at < MostBytes - 1)
                ++last;
            // The integer is cut off by the end of the bytes in view or goes on past its fourth
            // byte, as a negative one does. It is not counted, and done stays before its header so
            // that the reader meets that header itself.
            if (last == stop || *last >= 0x80)
                break;
            done = last + 1;
            ++count;
            if (done == stop || *done != header)
                break;
            at = done + 1;
        }
        // Nothing was consumed, so the value is left to the caller; going round again would see
        // the same bytes.
        if (count == 0)
            return true;

        // The list may hold elements from an earlier run, so decoding starts after them. The data
        // pointer is taken after the resize, which may move the elements.
        const int before = ops.count(value);
        ops.resize(value, before + static_cast<int>(count));
        auto* out = static_cast<std::byte*>(ops.data(value)) + static_cast<size_t>(before) * elementSize;
        const uint8_t* at = start;
        for (size_t i = 0; i < count; ++i, out += elementSize) {
            uint32_t integer = 0;
            // Needs no check against the end, because the count above proved that each integer
            // ends within four bytes. The shift therefore stops at 21 and the value stays under
            // 2^28, never negative.
            for (int shift = 0;; shift += 7) {
                const uint8_t byte = *at++;
                integer |= static_cast<uint32_t>(byte & 0x7F) << shift;
                if (byte < 0x80)
                    break;
            }
            ++at; // the next header
            if (integerKind == TypeKind::Int64 || integerKind == TypeKind::UInt64) {
                const uint64_t wide = integer;
                std::memcpy(out, &wide, sizeof wide);
            } else {
                std::memcpy(out, &integer, sizeof integer);
            }
        }
        // Only counted integers are passed over. The next header goes through the reader, which
        // tells whether the field goes on and in which wire type.
        reader.Advance(static_cast<size_t>(done - start));
        if (!reader.TryReadHeader(number))
            return false;
        if (reader.wireType() != WireType::Varint)
            return true;
    }
}

void ListCodec::ReadPacked(RecordReader& reader, void* value) const {
    const RecordReader::Token token = reader.Open();
    // Packed values have no headers, so the reader, which still has the wire type of the whole
    // run, is told the one of each value.
    reader.SetWireType(element.codec.packedType);
    while (!reader.AtEnd())
        element.Read(reader, ops.append(value));
    reader.Close(token);
}

// A null sequence and an empty one both write nothing, so the bytes do not tell them apart.
void SequenceCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    auto write = [&](const void* item) { element.Write(writer, number, item); };
    if (const Object* sequence = type.reference->get(value))
        hooks.forEach(*sequence, &write,
                      [](void* context, const void* item) { (*static_cast<decltype(write)*>(context))(item); });
}

void SequenceCodec::ReadField(RecordReader& reader, void* value) const {
    Object& sequence = GetOrCreate(value);
    const int number = reader.fieldNumber();
    do {
        Scratch item(*hooks.element);
        element.Read(reader, item.get());
        // A null element, such as one from a group without field 1, is dropped and never reaches
        // the class's add.
        if (!element.codec.IsNull(item.get()))
            hooks.add(sequence, item.get());
    } while (reader.TryReadHeader(number));
}

void SequenceCodec::ReadRecord(RecordReader& reader, void* value) const {
    // Done before any field is read, so that a record without fields gives an empty sequence and
    // not a null.
    GetOrCreate(value);
    Codec::ReadRecord(reader, value);
}

// The callback cannot stop the walk, so this costs a pass over the whole sequence. Null counts as
// empty.
bool SequenceCodec::IsEmpty(const void* value) const {
    bool isEmpty = true;
    if (const Object* sequence = type.reference->get(value))
        hooks.forEach(*sequence, &isEmpty, [](void* flag, const void*) { *static_cast<bool*>(flag) = false; });
    return isEmpty;
}

// An object that is already there is kept and added to, so several runs of the field collect in
// one sequence.
Object& SequenceCodec::GetOrCreate(void* value) const {
    if (IsNull(value))
        type.reference->set(value, type.classInfo().Create().get());
    return *type.reference->get(value);
}

} // namespace game::codec
