/*
 * Reads, writes, compares and prints values known only by their address, with the TypeInfo telling
 * what lies there. Integers pass through int64_t in ReadInteger and WriteInteger, while
 * WithPlainType turns the run-time kind of other printable values back into a C++ type. Equal and
 * ToString try these routes and the one for references in a fixed order, then end in a fallback.
 * The address must really hold the described type, as nothing here can check that.
 */
#include "base/TypeInfo.h"

#include "base/Bytes.h"
#include "base/Class.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/GuidText.h"
#include "base/NullableString.h"
#include "base/TimeSpan.h"

#include <cstring>

namespace game {

namespace {

// Copying the bytes spares the address from having to be aligned for T.
template <class T>
T Load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

// A number too wide for an unsigned T keeps its low bits: 300 stored as uint8_t becomes 44.
template <class T>
void Store(void* address, int64_t number) {
    const auto value = static_cast<T>(number);
    std::memcpy(address, &value, sizeof value);
}

/// Calls `visit` with a null pointer of the C++ type of a kind that is no integer but prints and compares.
template <class Visit>
bool WithPlainType(TypeKind kind, Visit visit) {
    // The pointer carries nothing but its type, from which the visitor deduces T, and must not be
    // dereferenced. The comma makes the result true after a visit, so callers can tell whether the
    // kind was handled.
    const auto as = [&]<class T>(std::type_identity<T>) { return visit(static_cast<const T*>(nullptr)), true; };
    switch (kind) {
    case TypeKind::Bool:
        return as(std::type_identity<bool>());
    case TypeKind::Float:
        return as(std::type_identity<float>());
    case TypeKind::Double:
        return as(std::type_identity<double>());
    case TypeKind::String:
        return as(std::type_identity<std::string>());
    case TypeKind::NullableString:
        return as(std::type_identity<NullableString>());
    case TypeKind::GuidText:
        return as(std::type_identity<GuidText>());
    case TypeKind::Guid:
        return as(std::type_identity<Guid>());
    case TypeKind::DateTime:
        return as(std::type_identity<DateTime>());
    case TypeKind::TimeSpan:
        return as(std::type_identity<TimeSpan>());
    case TypeKind::Decimal:
        return as(std::type_identity<Decimal>());
    case TypeKind::Value:
        return as(std::type_identity<Value>());
    default:
        return false;
    }
}

} // namespace

void TypeInfo::Reset(void* value) const {
    // The default Value is a temporary that lasts to the end of this statement, so its data stays
    // valid during the assignment.
    assign(value, Value::Default(*this).data());
}

int64_t TypeInfo::ReadInteger(const void* value) const {
    switch (kind) {
    case TypeKind::Enum:
        // An enum is read as the integer type that `element` describes.
        return element->ReadInteger(value);
    case TypeKind::Int8:
        return Load<int8_t>(value);
    case TypeKind::Bool:
    case TypeKind::UInt8:
        return Load<uint8_t>(value);
    case TypeKind::Int16:
        return Load<int16_t>(value);
    case TypeKind::UInt16:
        return Load<uint16_t>(value);
    case TypeKind::Int32:
        return Load<int32_t>(value);
    case TypeKind::UInt32:
        return Load<uint32_t>(value);
    case TypeKind::Int64:
    case TypeKind::UInt64:
        // A UInt64 above INT64_MAX comes out negative with the same bits, which is why ToString
        // loads that kind itself.
        return Load<int64_t>(value);
    default:
        Throw(ErrorKind::BadCast, name() + " is no integer");
    }
}

void TypeInfo::WriteInteger(void* value, int64_t number) const {
    if (!IsInteger())
        Throw(ErrorKind::BadCast, name() + " is no integer");
    // Bool comes before the sizes: conversion makes any nonzero number true, while the low byte of
    // 256 would be 0.
    if (kind == TypeKind::Bool)
        Store<bool>(value, number);
    else if (size == 1)
        Store<uint8_t>(value, number);
    else if (size == 2)
        Store<uint16_t>(value, number);
    else if (size == 4)
        Store<uint32_t>(value, number);
    else
        Store<uint64_t>(value, number);
}

// Elements lie side by side, so the offset is the index times the element size, formed in size_t
// to keep it from overflowing an int.
void* TypeInfo::ElementAt(const void* listValue, int index) const {
    const int count = list->count(listValue);
    if (index < 0 || index >= count)
        ThrowIndex(index, count);
    return static_cast<std::byte*>(list->data(listValue)) + static_cast<size_t>(index) * element->size;
}

bool TypeInfo::Equal(const void* a, const void* b) const {
    if (IsInteger())
        return ReadInteger(a) == ReadInteger(b);
    // References are equal when they lead to the same object; contents are not compared.
    if (reference)
        return reference->get(a) == reference->get(b);
    // The fallback for kinds that WithPlainType does not know: such a value equals only the one at
    // the same address.
    bool equal = a == b;
    WithPlainType(kind, [&]<class T>(const T*) { equal = *static_cast<const T*>(a) == *static_cast<const T*>(b); });
    return equal;
}

std::string TypeInfo::ToString(const void* value) const {
    std::string text;
    // Goes first so that a Bool prints as a bool and not as the integer ReadInteger would give.
    if (WithPlainType(kind, [&]<class T>(const T*) { text = ToText(*static_cast<const T*>(value)); }))
        return text;
    // Comes before the integer branches, so an enum is printed through its names and not as a bare
    // number.
    if (enumInfo)
        return enumInfo().NameOf(ReadInteger(value));
    if (kind == TypeKind::UInt64)
        return std::to_string(Load<uint64_t>(value));
    if (IsInteger())
        return std::to_string(ReadInteger(value));
    if (reference)
        return Ref<Object>(reference->get(value)).ToString();
    return name();
}

} // namespace game
