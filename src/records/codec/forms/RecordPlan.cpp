#include "records/codec/forms/RecordPlan.h"

#include <algorithm>

namespace game::codec {

void RecordPlan::AddField(const FieldInfo& field, const Codec& codec) {
    const Codec::NumberForm* asNumber = codec.numberForm();
    Claim(field.number) = {.codec = &codec, .readNumber = asNumber ? asNumber->read : nullptr, .offset = field.offset};
    fields.insert(std::ranges::upper_bound(fields, field.number, {}, &Field::number),
                  {&codec, asNumber, field.offset, field.number});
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
        if (field.asNumber)
            writer.Commit(
                field.asNumber->encodeMember(writer.Raw(RecordWriter::MaxNumberFieldSize), field.number, value));
        else
            field.codec->WriteMember(writer, field.number, value);
    }
}

void RecordPlan::ReadFields(RecordReader& reader, void* instance) const {
    while (const int number = reader.ReadHeader())
        ReadSlot(reader, SlotOf(number), instance);
}

void RecordPlan::ReadSlot(RecordReader& reader, const Slot& slot, void* instance) const {
    if (slot.readNumber)
        slot.readNumber(reader, static_cast<std::byte*>(instance) + slot.offset);
    else if (slot.codec)
        slot.codec->ReadField(reader, static_cast<std::byte*>(instance) + slot.offset);
    else
        reader.Skip();
}

void RecordPlan::WriteObject(RecordWriter& writer, const Object& object) const {
    if (object.GetClass() != &info || !info.CanCreate()) {
        const RecordPlan& subtype = SubtypeOf(object);
        writer.Header(subtype.info.wireTag, WireType::LengthDelimited);
        const RecordWriter::Token token = writer.Open();
        subtype.WriteObject(writer, object);
        writer.Close(token);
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
