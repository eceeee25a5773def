#include "records/codec/forms/NumberEntries.h"

#include "records/codec/RecordWriter.h"

namespace game::codec {

namespace {

template <class T>
T Load(const void* value) {
    T number;
    std::memcpy(&number, value, sizeof number);
    return number;
}

template <class K, class V>
uint8_t* Encode(uint8_t* out, const void* key, const void* value, bool withZeros) {
    if (const K held = Load<K>(key); withZeros || held != K())
        out = RecordWriter::EncodeNumberField(out, 1, held);
    if (const V held = Load<V>(value); withZeros || held != V())
        out = RecordWriter::EncodeNumberField(out, 2, held);
    return out;
}

TypeKind KindOf(const TypeInfo& type) {
    return (type.kind == TypeKind::Enum ? *type.element : type).kind;
}

/// Calls `choose` with a null pointer of the number type of that kind; gives null for any other kind.
template <class Choose>
EncodeNumberEntry ByKind(TypeKind kind, Choose choose) {
    switch (kind) {
    case TypeKind::Bool:
        return choose(static_cast<bool*>(nullptr));
    case TypeKind::UInt8:
        return choose(static_cast<uint8_t*>(nullptr));
    case TypeKind::Int32:
        return choose(static_cast<int32_t*>(nullptr));
    case TypeKind::UInt32:
        return choose(static_cast<uint32_t*>(nullptr));
    case TypeKind::Int64:
        return choose(static_cast<int64_t*>(nullptr));
    case TypeKind::UInt64:
        return choose(static_cast<uint64_t*>(nullptr));
    case TypeKind::Float:
        return choose(static_cast<float*>(nullptr));
    case TypeKind::Double:
        return choose(static_cast<double*>(nullptr));
    default:
        return nullptr;
    }
}

} // namespace

EncodeNumberEntry NumberEntryEncoderOf(const TypeInfo& key, const TypeInfo& value) {
    return ByKind(KindOf(key), [&]<class K>(K*) {
        return ByKind(KindOf(value), []<class V>(V*) -> EncodeNumberEntry { return &Encode<K, V>; });
    });
}

} // namespace game::codec
