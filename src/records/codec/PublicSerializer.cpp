#include "records/codec/PublicSerializer.h"

#include "records/codec/forms/CodecSet.h"
#include "records/codec/forms/RecordCodecs.h"
#include "records/codec/forms/Scratch.h"

#include "base/KeptBlocks.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace game {

using codec::Place;

namespace {

bool IsInt32(const TypeInfo& type) {
    return (type.kind == TypeKind::Enum ? *type.element : type).kind == TypeKind::Int32;
}

/// Copies a value that is not null to where a `type` lies. An enumeration takes any 32-bit integer.
void Unbox(const Value& value, const TypeInfo& type, void* target) {
    const TypeInfo* boxed = value.type();
    if (value.Fits(type))
        value.CopyTo(type, target);
    else if (boxed && IsInt32(*boxed) && IsInt32(type))
        type.WriteInteger(target, boxed->ReadInteger(value.data()));
    else
        Throw(RecordFailure::InvalidCast, (boxed ? boxed->name() : value.object()->ClassName()) + " to " +
                                              (type.reference ? type.classInfo().name : type.name()));
}

Place PlaceOfKey(const TypeInfo& type) {
    return type.reference && type.classInfo().wireParent ? Place::SubtypePart : Place::Free;
}

} // namespace

struct PublicSerializer::Tables {
    const Codec& CodecOf(const TypeInfo& type, Place place) {
        const std::lock_guard lock(mutex);
        if (!current)
            current = sets.emplace_back(std::make_unique<codec::CodecSet>(rules)).get();
        try {
            return current->Of(type, place);
        } catch (...) {
            current = nullptr;
            throw;
        }
    }

    std::vector<const TypeInfo*> types; // by key
    std::unordered_map<const TypeInfo*, int> valueKeys;
    std::unordered_map<const ClassInfo*, int> classKeys;
    std::unordered_set<const ClassInfo*> nothingToWrite;
    codec::ClassRules rules;

    // Codecs are built when they are first asked for, and only that takes the lock: running one does not. A new type
    // may change the form of others, so it starts a new set; the old ones stay for those who hold their codecs.
    std::mutex mutex;
    std::vector<std::unique_ptr<codec::CodecSet>> sets;
    codec::CodecSet* current = nullptr;
};

PublicSerializer::PublicSerializer() : tables(std::make_unique<Tables>()) {}
PublicSerializer::~PublicSerializer() = default;

void PublicSerializer::AddType(int key, const TypeInfo& type, CustomHooks custom, SequenceHooks sequence, bool sealed) {
    if (TypeOfKey(key) == &type)
        return;
    const ClassInfo* info = type.reference ? &type.classInfo() : nullptr;
    if (key < 0 || TypeOfKey(key) || tables->valueKeys.contains(&type) || tables->classKeys.contains(info))
        Throw(RecordFailure::InvalidOperation, type.name() + " cannot have the key " + std::to_string(key));

    const std::lock_guard lock(tables->mutex);
    tables->current = nullptr;
    tables->types.resize(std::max(KeyCount(), key + 1));
    tables->types[key] = &type;
    if (!info) {
        tables->valueKeys[&type] = key;
        return;
    }
    tables->classKeys[info] = key;
    RegisterClass(*info);
    if (sealed && info->allFields.empty())
        tables->nothingToWrite.insert(info);
    if (info->wireParent)
        tables->rules.subtypesByParent.emplace(info->wireParent, info);
    if (custom.write)
        tables->rules.custom[info] = custom;
    if (sequence.element)
        tables->rules.sequences[info] = sequence;
}

int PublicSerializer::GetTypeKey(const TypeInfo& type) const {
    if (type.kind == TypeKind::Ref)
        return GetTypeKey(type.classInfo());
    if (type.kind == TypeKind::Optional)
        return GetTypeKey(*type.element);
    const auto found = tables->valueKeys.find(&type);
    return found == tables->valueKeys.end() ? NoKey : found->second;
}

int PublicSerializer::GetTypeKey(const ClassInfo& info) const {
    const auto found = tables->classKeys.find(&info);
    if (found == tables->classKeys.end())
        return NoKey;
    return info.wireParent ? GetTypeKey(*info.wireParent) : found->second;
}

const TypeInfo* PublicSerializer::TypeOfKey(int key) const {
    return key >= 0 && key < KeyCount() ? tables->types[key] : nullptr;
}

int PublicSerializer::KeyCount() const {
    return static_cast<int>(tables->types.size());
}

const Codec& PublicSerializer::CodecOf(const TypeInfo& type) const {
    return tables->CodecOf(type, Place::Free);
}

void PublicSerializer::Serialize(int key, const Value& value, RecordWriter& writer) const {
    const TypeInfo* type = TypeOfKey(key);
    if (!type)
        return;
    if (value.IsNull()) {
        if (type->reference && tables->nothingToWrite.contains(&type->classInfo()))
            return;
        Throw(RecordFailure::NullReference, type->name());
    }
    codec::Scratch typed(*type);
    Unbox(value, *type, typed.get());
    tables->CodecOf(*type, PlaceOfKey(*type)).WriteRecord(writer, typed.get());
}

Value PublicSerializer::Deserialize(int key, const Value& value, RecordReader& reader) const {
    const TypeInfo* type = TypeOfKey(key);
    if (!type)
        return nullptr;
    codec::Scratch typed(*type);
    if (!value.IsNull())
        Unbox(value, *type, typed.get());

    const Codec& codec = tables->CodecOf(*type, PlaceOfKey(*type));
    // The result need not be of the key's class: a message of one kind may turn out to be of another.
    if (const auto* objects = dynamic_cast<const codec::ObjectCodec*>(&codec))
        return objects->ReadObject(reader, value.object());
    if (type->kind == TypeKind::Enum)
        codec.ReadField(reader, typed.get());
    else
        codec.ReadRecord(reader, typed.get());
    return Value::Copy(*type, typed.get());
}

Bytes PublicSerializer::Recode(int key, ByteView bytes) const {
    const TypeInfo* type = TypeOfKey(key);
    if (!type || GetTypeKey(*type) != key)
        Throw(RecordFailure::InvalidOperation, std::to_string(key) + " is no look-up key");
    codec::Scratch value(*type);
    ReadStream(*type, value.get(), bytes);
    return ToStream(*type, value.get());
}

Bytes PublicSerializer::ToStream(const TypeInfo& type, const void* value) const {
    // Growing a fresh buffer to the size of a battle costs more than encoding it, so each thread keeps its last one.
    // It is taken out while in use, since a hook may write a stream of its own.
    constexpr size_t LargestKept = 1 << 20;
    thread_local std::unique_ptr<RecordWriter> spare;
    auto writer = spare ? std::move(spare) : std::make_unique<RecordWriter>();
    writer->Reset();
    WriteStream(type, value, *writer);
    Bytes bytes = writer->ToBytes();
    if (bytes.size() <= LargestKept)
        spare = std::move(writer);
    return bytes;
}

void PublicSerializer::WriteStream(const TypeInfo& type, const void* value, RecordWriter& writer) const {
    if (type.kind != TypeKind::Ref)
        return StreamCodecOf(type).WriteRecord(writer, value);
    Object* object = type.reference->get(value);
    if (!object)
        Throw(RecordFailure::MissingArgument);
    const int key = object->GetClass() ? GetTypeKey(*object->GetClass()) : NoKey;
    if (key == NoKey)
        Throw(RecordFailure::InvalidOperation, object->ClassName() + " is no known record");
    Serialize(key, object, writer);
}

void PublicSerializer::ReadStream(const TypeInfo& type, void* value, ByteView bytes) const {
    RecordReader reader(bytes);
    const Codec& codec = StreamCodecOf(type);
    // A large stream is most often one record, such as a battle, whose parts are made at once and go together: they
    // are cut from an area, which costs far less and keeps them together. A small one takes no slab for itself.
    constexpr size_t LargestWithoutArea = 32 * 1024;
    if (bytes.size() <= LargestWithoutArea)
        return codec.ReadRecord(reader, value);
    const kept::Area area;
    codec.ReadRecord(reader, value);
}

/// Without a key, a scalar is field 1 and a list is one such field for each item.
const Codec& PublicSerializer::StreamCodecOf(const TypeInfo& type) const {
    if (GetTypeKey(type) != NoKey)
        return CodecOf(type);
    if (type.classInfo)
        Throw(RecordFailure::InvalidOperation, type.classInfo().name + " is no known record");
    return tables->CodecOf(type, Place::Bare);
}

} // namespace game
