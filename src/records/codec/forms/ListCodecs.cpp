#include "records/codec/forms/ListCodecs.h"

#include "base/ClassInfo.h"
#include "records/codec/forms/RecordCodecs.h"
#include "records/codec/forms/Scratch.h"

#include <algorithm>

namespace game::codec {

inline void ElementForm::Write(RecordWriter& writer, int number, const void* element) const {
    if (isWrapped) {
        writer.Header(number, WireType::StartGroup);
        const RecordWriter::Token token = writer.Open();
        codec.WriteField(writer, 1, element);
        writer.Close(token);
    } else {
        codec.WriteElement(writer, number, element);
    }
}

ElementForm::ElementForm(const Codec& codec, bool isBare)
    : codec(codec), isWrapped(codec.isReference() && !isBare),
      objects(isWrapped ? nullptr : dynamic_cast<const ObjectCodec*>(&codec)) {}

inline void ElementForm::ReadNew(RecordReader& reader, void* element) const {
    objects ? objects->ReadNewField(reader, element) : Read(reader, element);
}

void ElementForm::Read(RecordReader& reader, void* element) const {
    if (!isWrapped)
        return codec.ReadField(reader, element);
    const RecordReader::Token token = reader.Open();
    while (const int number = reader.ReadHeader())
        number == 1 ? codec.ReadField(reader, element) : reader.Skip();
    reader.Close(token);
}

void ListCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    const auto* next = static_cast<const std::byte*>(ops.data(value));
    const int count = ops.count(value);
    if (const NumberForm* form = element.codec.numberForm()) {
        // Numbers are composed a stretch at a time, in room made once for all of it.
        constexpr int Stretch = 256;
        for (int left = count; left > 0;) {
            const int stretch = std::min(left, Stretch);
            left -= stretch;
            uint8_t* out = writer.Raw(RecordWriter::MaxNumberFieldSize * static_cast<size_t>(stretch));
            for (int i = 0; i < stretch; ++i, next += elementSize)
                out = form->encodeField(out, number, next);
            writer.Commit(out);
        }
        return;
    }
    for (int left = count; left > 0; --left, next += elementSize)
        element.Write(writer, number, next);
}

void ListCodec::ReadField(RecordReader& reader, void* value) const {
    if (reader.wireType() == WireType::LengthDelimited && element.codec.isNumber())
        return ReadPacked(reader, value);
    if (IsEmpty(value))
        ops.reserve(value, reader.EstimateRun());
    const int number = reader.fieldNumber();
    do
        element.ReadNew(reader, ops.append(value));
    while (reader.TryReadHeader(number));
}

void ListCodec::ReadPacked(RecordReader& reader, void* value) const {
    const RecordReader::Token token = reader.Open();
    reader.SetWireType(element.codec.packedType);
    while (!reader.AtEnd())
        element.Read(reader, ops.append(value));
    reader.Close(token);
}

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
        if (!element.codec.IsNull(item.get()))
            hooks.add(sequence, item.get());
    } while (reader.TryReadHeader(number));
}

void SequenceCodec::ReadRecord(RecordReader& reader, void* value) const {
    GetOrCreate(value);
    Codec::ReadRecord(reader, value);
}

bool SequenceCodec::IsEmpty(const void* value) const {
    bool isEmpty = true;
    if (const Object* sequence = type.reference->get(value))
        hooks.forEach(*sequence, &isEmpty, [](void* flag, const void*) { *static_cast<bool*>(flag) = false; });
    return isEmpty;
}

Object& SequenceCodec::GetOrCreate(void* value) const {
    if (IsNull(value))
        type.reference->set(value, type.classInfo().Create().get());
    return *type.reference->get(value);
}

} // namespace game::codec
