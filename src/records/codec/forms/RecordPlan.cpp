/*
 * Compiles the fields and subtypes of one class into two views: a list sorted by number for
 * writing, and a table indexed by number for reading. Writing starts at the root plan and nests
 * each subtype's part before the level's own fields. Reading follows the same nesting through
 * ReadLevel and ReadSubtype, which pass one reference along and create or replace its object as
 * the data reveals the class. Plans keep pointers to codecs and to other plans, so these must stay
 * alive and in place.
 */
#include "records/codec/forms/RecordPlan.h"

#include "records/codec/NodeIds.h"

#include <algorithm>
#include <cstring>
#include <new>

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
        // A number whose codec has no number form stays Opaque, so that it is written and read by
        // that codec and not in line.
        return codec.numberForm() ? kind : TypeKind::Opaque;
    default:
        return TypeKind::Opaque;
    }
}

// By copy, since the value may be an enumeration over T.
template <class T>
uint8_t* EncodeUnlessZero(uint8_t* out, int number, const std::byte* value) {
    T held;
    std::memcpy(&held, value, sizeof held);
    // A zero returns `out` unmoved, so the field takes no bytes. NaN differs from T() and is
    // written.
    return held != T() ? RecordWriter::EncodeNumberField(out, number, held) : out;
}

/// The longest that a number's field of that kind can be.
size_t MostBytesOf(int number, TypeKind kind) {
    uint8_t header[RecordWriter::MaxVarintSize];
    // The wire type is left off because it fills only the low three bits and cannot change the
    // size. Number 15 gives 120, one byte; number 16 gives 128, two bytes.
    const auto headerSize =
        static_cast<size_t>(RecordWriter::EncodeVarint(header, static_cast<uint64_t>(number) << 3) - header);
    switch (kind) {
    case TypeKind::Float:
        return headerSize + sizeof(float);
    case TypeKind::Double:
        return headerSize + sizeof(double);
    default:
        return headerSize + RecordWriter::MaxVarintSize;
    }
}

template <class T>
void Store(std::byte* value, T held) {
    std::memcpy(value, &held, sizeof held);
}

} // namespace

void RecordPlan::AddField(const FieldInfo& field, const Codec& codec) {
    const TypeKind numberKind = NumberKindOf(*field.type, codec);
    // Claim comes first: if it throws over a bad or taken number, the sorted list is still
    // unchanged.
    Claim(field.number) = {.codec = &codec, .numberKind = numberKind, .offset = field.offset};
    fields.insert(std::ranges::upper_bound(fields, field.number, {}, &Field::number),
                  {&codec, field.offset, field.number, numberKind});
    // Counted from the back, and anew on each call, since an insertion can split or lengthen a
    // run. Kinds Int32, Bool, String, Float get the runs 2, 1, 0, 1.
    int run = 0;
    for (auto at = fields.rbegin(); at != fields.rend(); ++at)
        at->numberRun = run = at->numberKind == TypeKind::Opaque ? 0 : run + 1;
    // After the loop `run` belongs to the first field, so it equals the field count only when
    // every field is a number. A class without fields also ends at 0, which WriteElements takes as
    // a reason to go the common way.
    mostNumbers = 0;
    if (run == std::ssize(fields))
        for (const Field& each : fields)
            mostNumbers += MostBytesOf(each.number, each.numberKind);
}

// Subtype tags share the number space with fields, so a tag equal to a field's number is refused.
// The upward link `parent`, which CarryOver climbs, is not set here.
void RecordPlan::AddSubtype(const RecordPlan& subtype) {
    Claim(subtype.info.wireTag) = {.subtype = &subtype};
}

RecordPlan::Slot& RecordPlan::Claim(int number) {
    if (number <= 0 || SlotOf(number).codec || SlotOf(number).subtype)
        Throw(RecordFailure::InvalidOperation, info.name + " cannot use the number " + std::to_string(number));
    // The table only grows: claiming 7 in a new plan makes eight slots, with 0 to 6 empty. Growing
    // may move the slots, so the returned reference holds only until the next claim.
    slots.resize(std::max<size_t>(slots.size(), number + 1));
    return slots[number];
}

const RecordPlan::Slot& RecordPlan::SlotOf(int number) const {
    return SlotIn(slots, number);
}

[[gnu::always_inline]] inline uint8_t* RecordPlan::EncodeNumberMember(uint8_t* out, const Field& field,
                                                                      const std::byte* value) {
    switch (field.numberKind) {
    case TypeKind::Bool:
        return EncodeUnlessZero<bool>(out, field.number, value);
    case TypeKind::UInt8:
        return EncodeUnlessZero<uint8_t>(out, field.number, value);
    case TypeKind::Int32:
        return EncodeUnlessZero<int32_t>(out, field.number, value);
    case TypeKind::UInt32:
        return EncodeUnlessZero<uint32_t>(out, field.number, value);
    case TypeKind::Int64:
        return EncodeUnlessZero<int64_t>(out, field.number, value);
    case TypeKind::UInt64:
        return EncodeUnlessZero<uint64_t>(out, field.number, value);
    case TypeKind::Float:
        return EncodeUnlessZero<float>(out, field.number, value);
    // Stands for Double. An Opaque field must not get here, as its bytes would be read as a
    // double; WriteFields keeps to runs, and EncodeNumbers relies on its caller having seen a
    // nonzero mostNumberBytes.
    default:
        return EncodeUnlessZero<double>(out, field.number, value);
    }
}

uint8_t* RecordPlan::EncodeNumbers(uint8_t* out, const Object& object) const {
    const auto* const base = static_cast<const std::byte*>(info.Instance(object));
    for (const Field& field : fields)
        out = EncodeNumberMember(out, field, base + field.offset);
    return out;
}

void RecordPlan::WriteFields(RecordWriter& writer, const void* instance) const {
    const auto* const base = static_cast<const std::byte*>(instance);
    for (auto field = fields.begin(); field != fields.end();) {
        if (field->numberRun == 0) {
            field->codec->WriteMember(writer, field->number, base + field->offset);
            ++field;
            continue;
        }
        // A run of numbers is composed in room made once for all of them.
        uint8_t* out = writer.Raw(RecordWriter::MaxNumberFieldSize * static_cast<size_t>(field->numberRun));
        // The end is fixed before `field` moves. Zeros leave part of the room unused, and Commit
        // is given the place where the bytes really end.
        for (const auto last = field + field->numberRun; field != last; ++field)
            out = EncodeNumberMember(out, *field, base + field->offset);
        writer.Commit(out);
    }
}

[[gnu::always_inline]] inline void RecordPlan::ReadSlot(RecordReader& reader, const Slot& slot, void* instance) const {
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
        // Without a codec the number is unknown here, since SlotIn maps numbers beyond the table
        // to the empty slot 0. Its content has to be skipped for the next header to be found.
        slot.codec ? slot.codec->ReadField(reader, value) : reader.Skip();
    }
}

// Header 0 ends the record. Fields missing from the data keep what the instance held, and a number
// that comes twice keeps the later value.
void RecordPlan::ReadFields(RecordReader& reader, void* instance) const {
    const std::span<const Slot> table = slots;
    while (const int number = reader.ReadHeader())
        ReadSlot(reader, SlotIn(table, number), instance);
}

// With C below B below A, A's plan writes B's tag, inside it C's tag with C's fields, then B's
// fields, and last A's. A level that cannot be created must always find a subtype. A differing
// typeid address alone does not prove another class, so GetClass has the last word.
void RecordPlan::WriteObject(RecordWriter& writer, const Object& object) const {
    // An object of exactly this class, told by its type without a look at its table, has no subtype's part.
    if (!info.CanCreate() || (&typeid(object) != info.type && object.GetClass() != &info)) {
        const RecordPlan& subtype = SubtypeOf(object);
        const RecordWriter::Token token = subtype.length.OpenField(writer, subtype.info.wireTag);
        subtype.WriteObject(writer, object);
        subtype.length.Close(writer, token);
    }
    WriteFields(writer, info.Instance(object));
}

/// The direct subtype on the way to the object's class.
const RecordPlan& RecordPlan::SubtypeOf(const Object& object) const {
    const ClassInfo* level = object.GetClass();
    // Climbs until the class just below this one. From A, an object of class C below B stops at B;
    // an object outside the family ends at null.
    while (level && level->wireParent != &info)
        level = level->wireParent;
    const RecordPlan* subtype = level ? SlotOf(level->wireTag).subtype : nullptr;
    // The tag may be unclaimed, or claimed for another class, so the plan found has to be the one
    // for this very level.
    if (!subtype || &subtype->info != level)
        Throw(RecordFailure::UnexpectedSubtype, object.GetClass() ? object.GetClass()->fullName : object.ClassName());
    return *subtype;
}

void RecordPlan::ReadObject(RecordReader& reader, Ref<Object>& object) const {
    // What this read makes gets the GUIDs that the data leaves out once the whole of it is read, its base's fields too.
    const size_t mark = NodeIds::Mark();
    try {
        ReadLevel(reader, object);
    } catch (...) {
        // Settled on failure too, so that what was made since the mark is not left pending, and
        // the error then goes on unchanged.
        NodeIds::Settle(mark);
        throw;
    }
    NodeIds::Settle(mark);
}

void RecordPlan::ReadLevel(RecordReader& reader, Ref<Object>& object) const {
    // Nothing is created before the first field, which in well-formed data tells the subtype.
    void* instance = object.IsNull() ? nullptr : info.Instance(*object);
    // Held apart, since the fields' codecs might, as far as the compiler knows, change the table.
    const std::span<const Slot> table = slots;
    while (const int number = reader.ReadHeader()) {
        const Slot& slot = SlotIn(table, number);
        if (slot.subtype) [[unlikely]] {
            ReadSubtype(reader, *slot.subtype, object);
            // The subtype's read may have created or replaced the object, so the old instance
            // pointer must not be used again.
            instance = info.Instance(*object);
            continue;
        }
        // A field of this level came while there was no object, so the data is taken to be of
        // exactly this class. If a subtype follows after all, ReadSubtype carries the fields over.
        if (!instance) [[unlikely]] {
            CreateInto(object);
            instance = info.Instance(*object);
        }
        ReadSlot(reader, slot, instance);
    }
    // A record without any field still yields an object, or fails if this class cannot be created.
    if (object.IsNull())
        CreateInto(object);
}

// A null reference is left for the subtype's level to fill. An object of exactly this class is
// turned into the subtype, one already of the subtype or below it is read into, and any other
// fails.
void RecordPlan::ReadSubtype(RecordReader& reader, const RecordPlan& subtype, Ref<Object>& object) const {
    if (!object.IsNull()) {
        const ClassInfo* held = object->GetClass();
        if (held == &info)
            object = CarryOver(*object, subtype);
        else if (!held || !held->IsA(subtype.info))
            Throw(RecordFailure::UnexpectedSubtype, subtype.info.name + " into " + object->ClassName());
    }
    const RecordReader::Token token = reader.Open();
    subtype.ReadLevel(reader, object);
    reader.Close(token);
}

/// A new instance of the subtype with the object's data.
Ref<Object> RecordPlan::CarryOver(const Object& object, const RecordPlan& subtype) const {
    // The copy is made by writing the object and reading it back, from the root so that the fields
    // of its bases come along too. ReadLevel is used instead of ReadObject, which would settle
    // GUIDs before the outer read is done.
    const RecordPlan* root = this;
    while (root->parent)
        root = root->parent;
    RecordWriter writer;
    root->WriteObject(writer, object);
    RecordReader reader(writer.bytes());
    Ref<Object> replacement = subtype.Create();
    root->ReadLevel(reader, replacement);
    return replacement;
}

// Overwrites the reference without releasing anything, so ReadLevel calls it only after finding
// the object null.
void RecordPlan::CreateInto(Ref<Object>& object) const {
    if (!info.CanCreate())
        Throw(RecordFailure::CannotCreate, info.name);
    // Made where the reference lies rather than moved there, so that its two halves are read back as they were
    // written. A null reference has nothing to destroy.
    ::new (static_cast<void*>(&object)) Ref<Object>(NodeIds::MakeToRead(info));
}

Ref<Object> RecordPlan::Create() const {
    if (!info.CanCreate())
        Throw(RecordFailure::CannotCreate, info.name);
    return NodeIds::MakeToRead(info);
}

} // namespace game::codec
