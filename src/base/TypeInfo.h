#pragma once

// What generic code (templates, cloning, JSON, records, tables) knows about the type of a member. There is one TypeInfo
// for each type, made by the compiler; TypeOf<T>() in Class.h gives it, and its address identifies the type. The
// operations work on untyped addresses, so that the code which uses them is compiled once and not for every class.

#include "base/Enum.h"
#include "base/Ref.h"

#include <span>

namespace game {

class Value;
struct TypeInfo;
namespace detail {
class HashIndex;
}

enum class TypeKind {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    NullableString,
    GuidText,
    Bytes,
    Guid,
    DateTime,
    TimeSpan,
    Decimal,
    Value,
    Enum,     // element: the underlying integer; enumInfo, if it was declared with GAME_ENUM
    Ref,      // classInfo, reference
    Weak,     // classInfo, reference
    Struct,   // a value with a Describe function: classInfo
    List,     // element, list
    Set,      // element, set
    Dict,     // key, element, dict
    Pair,     // key, element, pair
    Optional, // element, optional
    Event,    // event
    Opaque,   // anything else; whoever cares knows it by its TypeInfo's address
};

struct ReferenceOps {
    Object* (*get)(const void* reference);
    /// False, and nothing changes, when the object is of another class. Null always fits.
    bool (*set)(void* reference, Object* object);
    /// Like set, but moves the object in, leaving `object` null.
    bool (*take)(void* reference, Ref<Object>& object);
    /// Like take, into a reference that is null, as one just made is: nothing is dropped.
    bool (*takeIntoNull)(void* reference, Ref<Object>& object);
    bool (*accepts)(const Object* object);
};

struct ListOps {
    int (*count)(const void* list);
    /// Elements are contiguous, `element->size` bytes apart.
    void* (*data)(const void* list);
    /// Adds a default element and gives its address.
    void* (*append)(void* list);
    void (*resize)(void* list, int count);
    void (*reserve)(void* list, int count);
};

struct SetOps {
    int (*count)(const void* set);
    /// Moves the element in; false when it was there already.
    bool (*add)(void* set, void* element);
    void (*forEach)(const void* set, void* context, void (*visit)(void* context, const void* element));
};

struct DictOps {
    int (*count)(const void* dict);
    /// For inner loops: the dictionary's slots, whose NextUsed walks them in order, and its entries, `entrySize`
    /// bytes apart from `entries`, each with its value `valueOffset` bytes in (0 when that is not known).
    const detail::HashIndex& (*slots)(const void* dict);
    const void* (*entries)(const void* dict);
    size_t entrySize;
    size_t valueOffset;
    /// Both move the key and the value in. `add` throws for a key that is already there.
    void (*add)(void* dict, void* key, void* value);
    void (*set)(void* dict, void* key, void* value);
    /// For keys and values that are copied as bytes, and null for others: adds `count` entries laid out as the
    /// dictionary's own, `entrySize` bytes apart from `entries`. Each is added as `set` adds it when `replace`, and
    /// otherwise as `add` does, so that a repeated key throws once the entries before it are in.
    void (*addMany)(void* dict, const void* entries, int count, bool replace);
    void (*reserve)(void* dict, int count);
    void (*forEach)(const void* dict, void* context, void (*visit)(void* context, const void* key, void* value));
};

struct PairOps {
    void* (*first)(const void* pair);
    void* (*second)(const void* pair);
};

struct OptionalOps {
    /// Null when it holds nothing.
    void* (*get)(const void* optional);
    /// The value it holds, made first if need be.
    void* (*ensure)(void* optional);
};

struct EventOps {
    std::span<const TypeInfo* const> parameters;
    void (*add)(void* event, Object* owner, std::function<void(std::span<const Value>)> handler);
};

struct TypeInfo {
    TypeKind kind = TypeKind::Opaque;
    size_t size = 0;
    const std::type_info* type = nullptr;

    // Each of these is null where the type lacks the operation.
    void (*construct)(void* memory) = nullptr;
    void (*copyConstruct)(void* memory, const void* source) = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;
    void (*destruct)(void* value) = nullptr;

    const TypeInfo* element = nullptr;
    const TypeInfo* key = nullptr;
    // Functions, since classes may refer to each other in a circle.
    const ClassInfo& (*classInfo)() = nullptr;
    const EnumInfo& (*enumInfo)() = nullptr;

    const ReferenceOps* reference = nullptr;
    const ListOps* list = nullptr;
    const SetOps* set = nullptr;
    const DictOps* dict = nullptr;
    const PairOps* pair = nullptr;
    const OptionalOps* optional = nullptr;
    const EventOps* event = nullptr;

    std::string name() const { return ShortTypeName(*type); }

    /// Gives a value its default again.
    void Reset(void* value) const;

    /// Bools, integers of any width and enumerations.
    bool IsInteger() const { return kind <= TypeKind::UInt64 || kind == TypeKind::Enum; }
    int64_t ReadInteger(const void* value) const;
    /// Keeps the low bits of a number that does not fit.
    void WriteInteger(void* value, int64_t number) const;

    void* ElementAt(const void* listValue, int index) const;

    /// Scalars, texts and references compare and print by content; other types only by address and name.
    bool Equal(const void* a, const void* b) const;
    std::string ToString(const void* value) const;
};

} // namespace game
