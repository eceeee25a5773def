#include "records/codec/forms/RecordPlan.h"

#include <algorithm>
#include <cstring>

namespace game::codec {

namespace {

/// The kind of number that a field holds, or Opaque.
TypeKind NumberKindOf(const TypeInfo& type, const Codec& codec) {
    const TypeKind kind = (type.kind == TypeKind::Enum ? *type.element : type).kind;
    switch (kind) {
    case TypeKind::Bool:
    case TypeKind::UInt8:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
        return codec.numberForm() ? kind : TypeKind::Opaque;
    default:
        return TypeKind::Opaque;
    }
}

// By copy, since the value may be an enumeration over T.
template <class T>
void WriteNumber(RecordWriter& writer, int number, const std::byte* value) {
    T held;
    std::memcpy(&held, value, sizeof held);
    if (held != T())
        writer.Commit(RecordWriter::EncodeNumberField(writer.Raw(RecordWriter::MaxNumberFieldSize), number, held));
}

template <class T>
void Store(std::byte* value, T held) {
    std::memcpy(value, &held, sizeof held);
}

} // namespace

void RecordPlan::AddField(const FieldInfo& field, const Codec& codec) {
    const TypeKind numberKind = NumberKindOf(*field.type, codec);
    Claim(field.number) = {.codec = &codec, .numberKind = numberKind, .offset = field.offset};
    fields.insert(std::ranges::upper_bound(fields, field.number, {}, &Field::number),
                  {&codec, field.offset, field.number, numberKind});
}

void RecordPlan::AddSubtype(const RecordPlan& subtype) {
    Claim(subtype.info.wireTag) = {.subtype = &subtype};
}

RecordPlan::Slot& RecordPlan::Claim(int number) {
    if (number <= 0 || SlotOf(number).codec || SlotOf(number).subtype)
        Throw(RecordFailure::InvalidOperation, info.name + " cannot use the number " + std::to_string(number));
    slots.resize(std::max<size_t>(slots.size(), number + 1));
    return slots[number];
}

const RecordPlan::Slot& RecordPlan::SlotOf(int number) const {
    return slots[static_cast<size_t>(number) < slots.size() ? number : 0];
}

void RecordPlan::WriteFields(RecordWriter& writer, const void* instance) const {
    for (const Field& field : fields) {
        const std::byte* value = static_cast<const std::byte*>(instance) + field.offset;
        switch (field.numberKind) {
        case TypeKind::Bool:
            WriteNumber<bool>(writer, field.number, value);
            break;
        case TypeKind::UInt8:
            WriteNumber<uint8_t>(writer, field.number, value);
            break;
        case TypeKind::Int32:
            WriteNumber<int32_t>(writer, field.number, value);
            break;
        case TypeKind::UInt32:
            WriteNumber<uint32_t>(writer, field.number, value);
            break;
        case TypeKind::Int64:
            WriteNumber<int64_t>(writer, field.number, value);
            break;
        case TypeKind::UInt64:
            WriteNumber<uint64_t>(writer, field.number, value);
            break;
        case TypeKind::Float:
            WriteNumber<float>(writer, field.number, value);
            break;
        case TypeKind::Double:
            WriteNumber<double>(writer, field.number, value);
            break;
        default:
            field.codec->WriteMember(writer, field.number, value);
        }
    }
}

void RecordPlan::ReadFields(RecordReader& reader, void* instance) const {
    while (const int number = reader.ReadHeader())
        ReadSlot(reader, SlotOf(number), instance);
}

void RecordPlan::ReadSlot(RecordReader& reader, const Slot& slot, void* instance) const {
    std::byte* const value = static_cast<std::byte*>(instance) + slot.offset;
    switch (slot.numberKind) {
    case TypeKind::Bool:
        return Store(value, reader.ReadBool());
    case TypeKind::UInt8:
        return Store(value, reader.ReadByte());
    case TypeKind::Int32:
        return Store(value, reader.ReadInt32());
    case TypeKind::UInt32:
        return Store(value, reader.ReadUInt32());
    case TypeKind::Int64:
        return Store(value, reader.ReadInt64());
    case TypeKind::UInt64:
        return Store(value, reader.ReadUInt64());
    case TypeKind::Float:
        return Store(value, reader.ReadFloat());
    case TypeKind::Double:
        return Store(value, reader.ReadDouble());
    default:
        slot.codec ? slot.codec->ReadField(reader, value) : reader.Skip();
    }
}

void RecordPlan::WriteObject(RecordWriter& writer, const Object& object) const {
    if (object.GetClass() != &info || !info.CanCreate()) {
        const RecordPlan& subtype = SubtypeOf(object);
        writer.Header(subtype.info.wireTag, WireType::LengthDelimited);
        const RecordWriter::Token token = subtype.length.Open(writer);
        subtype.WriteObject(writer, object);
        subtype.length.Close(writer, token);
    }
    WriteFields(writer, info.Instance(object));
}

/// The direct subtype on the way to the object's class.
const RecordPlan& RecordPlan::SubtypeOf(const Object& object) const {
    const ClassInfo* level = object.GetClass();
    while (level && level->wireParent != &info)
        level = level->wireParent;
    const RecordPlan* subtype = level ? SlotOf(level->wireTag).subtype : nullptr;
    if (!subtype || &subtype->info != level)
        Throw(RecordFailure::UnexpectedSubtype, object.ClassName() + " as " + info.name);
    return *subtype;
}

void RecordPlan::ReadObject(RecordReader& reader, Ref<Object>& object) const {
    // Nothing is created before the first field, which in well-formed data tells the subtype.
    while (const int number = reader.ReadHeader()) {
        const Slot& slot = SlotOf(number);
        if (slot.subtype) {
            ReadSubtype(reader, *slot.subtype, object);
            continue;
        }
        if (object.IsNull())
            object = Create();
        ReadSlot(reader, slot, info.Instance(*object));
    }
    if (object.IsNull())
        object = Create();
}

void RecordPlan::ReadSubtype(RecordReader& reader, const RecordPlan& subtype, Ref<Object>& object) const {
    if (!object.IsNull()) {
        const ClassInfo* held = object->GetClass();
        if (held == &info)
            object = CarryOver(*object, subtype);
        else if (!held || !held->IsA(subtype.info))
            Throw(RecordFailure::UnexpectedSubtype, subtype.info.name + " into " + object->ClassName());
    }
    const RecordReader::Token token = reader.Open();
    subtype.ReadObject(reader, object);
    reader.Close(token);
}

/// A new instance of the subtype with the object's data.
Ref<Object> RecordPlan::CarryOver(const Object& object, const RecordPlan& subtype) const {
    const RecordPlan* root = this;
    while (root->parent)
        root = root->parent;
    RecordWriter writer;
    root->WriteObject(writer, object);
    RecordReader reader(writer.bytes());
    Ref<Object> replacement = subtype.Create();
    root->ReadObject(reader, replacement);
    return replacement;
}

Ref<Object> RecordPlan::Create() const {
    if (!info.CanCreate())
        Throw(RecordFailure::CannotCreate, info.name);
    return info.creator();
}

} // namespace game::codec
