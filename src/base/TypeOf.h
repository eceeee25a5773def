/*
 * Builds one constant TypeInfo per type at compile time. TypeOf strips const and volatile and
 * returns that constant; MakeTypeInfo fills in size, typeid and the lifetime functions, then lets
 * the matching TypeFamily set the kind and attach its table of operations. The operations are
 * lambdas without captures, stored as plain function pointers, which cast an untyped address back
 * to the real type through At. No operation checks that address, so a caller must pair each
 * address with the TypeInfo of the value that really lies there.
 */
#pragma once

// Makes the TypeInfo of each type. Include Class.h rather than this.

#include "base/Value.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace game {

// Declarations are enough for the comparisons in PlainKindOf and for the specialisations below. A
// type must be complete where its TypeInfo is made, because sizeof and typeid need the definition.
class DateTime;
class Decimal;
class Guid;
class GuidText;
class NullableString;
class TimeSpan;
template <class T>
class List;
template <class T>
class Set;
template <class K, class V>
class Dict;
template <class... Args>
class Event;

/// Defined in Class.h.
template <class T>
const ClassInfo& ClassOf();

/// A class or struct with a table of its own, as opposed to one it inherits.
template <class T>
concept Described = requires { static_cast<void (*)(Class<T>&)>(&T::Describe); };

namespace detail {

// Inside this function the enumerators hide the classes of the same name, which is why the
// comparisons write game::Guid and not Guid.
template <class T>
constexpr TypeKind PlainKindOf() {
    using enum TypeKind;
    // bool comes first because it is an integral type too and would otherwise be classed by its
    // size. The other integers go by signedness and width, so two distinct types of 8 bytes, such
    // as long and long long on many platforms, are both Int64 and still have separate TypeInfos.
    if constexpr (std::is_same_v<T, bool>)
        return Bool;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return sizeof(T) == 1 ? Int8 : sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    else if constexpr (std::is_integral_v<T>)
        return sizeof(T) == 1 ? UInt8 : sizeof(T) == 2 ? UInt16 : sizeof(T) == 4 ? UInt32 : UInt64;
    else
        return std::is_same_v<T, float>                  ? Float
               : std::is_same_v<T, double>               ? Double
               : std::is_same_v<T, std::string>          ? String
               : std::is_same_v<T, game::NullableString> ? NullableString
               : std::is_same_v<T, game::GuidText>       ? GuidText
               : std::is_same_v<T, std::vector<uint8_t>> ? Bytes
               : std::is_same_v<T, game::Guid>           ? Guid
               : std::is_same_v<T, game::DateTime>       ? DateTime
               : std::is_same_v<T, game::TimeSpan>       ? TimeSpan
               : std::is_same_v<T, game::Decimal>        ? Decimal
               : std::is_same_v<T, game::Value>          ? Value
                                                         : Opaque;
}

// Drops const, since many table functions take a const address and yet hand out a writable one.
// Writing through the result is valid only if the value itself was not defined const.
template <class T>
T& At(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

/// Fills in what is particular to a family of types.
template <class T>
struct TypeFamily {
    // The order decides the kind: enumerations, then types with their own Describe, then the plain
    // kinds, with Opaque for the rest. An enumeration over uint8_t gets kind Enum and the TypeInfo
    // of uint8_t as element; enumInfo stays null unless NamedEnum holds.
    static constexpr void Fill(TypeInfo& info) {
        if constexpr (std::is_enum_v<T>) {
            info.kind = TypeKind::Enum;
            info.element = &TypeOf<std::underlying_type_t<T>>();
            if constexpr (NamedEnum<T>)
                info.enumInfo = &EnumOf<T>;
        } else if constexpr (Described<T>) {
            info.kind = TypeKind::Struct;
            info.classInfo = &ClassOf<T>;
        } else {
            info.kind = PlainKindOf<T>();
        }
    }
};

// Shared by Ref and Weak, which differ only in how the object is reached. Target drops const, so a
// reference to a const class reports the same classInfo as one to the plain class.
template <class Reference, TypeKind Kind>
struct ReferenceFamily {
    using Target = std::remove_const_t<typename Reference::element_type>;

    static bool TakeInto(void* self, Ref<Object>& object) {
        // Null is dealt with first, so that a null target after Take can only mean an object of
        // another class. In that case the reference at self has not been touched yet.
        if (object.IsNull()) {
            At<Reference>(self) = nullptr;
            return true;
        }
        Ref<Target> target = Ref<Target>::Take(object);
        if (target.IsNull())
            return false;
        At<Reference>(self) = std::move(target);
        return true;
    }

    static constexpr ReferenceOps ops = {
        .get = [](const void* self) -> Object* {
            // A Weak must be locked to reach its object. The result is a raw pointer that keeps
            // nothing alive, so a caller that holds on to it needs a Ref of its own.
            if constexpr (Kind == TypeKind::Weak)
                return At<Reference>(self).Lock().object();
            else
                return At<Reference>(self).object();
        },
        .set =
            [](void* self, Object* object) {
                Ref<Target> target = As<Target>(object);
                // As gives null both for a null object and for one of another class; only the
                // second is refused, so null clears the reference.
                if (object && target.IsNull())
                    return false;
                At<Reference>(self) = std::move(target);
                return true;
            },
        .take = &TakeInto,
        .takeIntoNull =
            [](void* self, Ref<Object>& object) {
                if constexpr (Kind == TypeKind::Weak) {
                    return TakeInto(self, object);
                } else {
                    Ref<Target> target = Ref<Target>::Take(object);
                    // Take leaves the object in place when the class does not match. If `object`
                    // is null here, it was null from the start and the untouched null reference is
                    // already right; if it still holds something, the class was wrong and the
                    // answer is false.
                    if (target.IsNull())
                        return object.IsNull();
                    // A null reference holds nothing, so it is made anew in place rather than assigned to.
                    std::construct_at(&At<Reference>(self), std::move(target));
                    return true;
                }
            },
        .accepts = [](const Object* object) { return dynamic_cast<const Target*>(object) != nullptr; },
    };

    static constexpr void Fill(TypeInfo& info) {
        info.kind = Kind;
        info.classInfo = &ClassOf<Target>;
        info.reference = &ops;
    }
};
template <class T>
struct TypeFamily<Ref<T>> : ReferenceFamily<Ref<T>, TypeKind::Ref> {};
template <class T>
struct TypeFamily<Weak<T>> : ReferenceFamily<Weak<T>, TypeKind::Weak> {};

template <class T>
struct TypeFamily<List<T>> {
    // data and append give addresses inside the list's contiguous storage, so fetch them again
    // after anything that makes the list grow. append builds T(), so an element type needs a
    // default constructor.
    static constexpr ListOps ops = {
        .count = [](const void* self) { return At<List<T>>(self).Count(); },
        .data = [](const void* self) -> void* { return At<List<T>>(self).data(); },
        .append = [](void* self) -> void* { return &At<List<T>>(self).Add(T()); },
        .resize = [](void* self, int count) { At<List<T>>(self).Resize(count); },
        .reserve = [](void* self, int count) { At<List<T>>(self).Reserve(count); },
    };

    static constexpr void Fill(TypeInfo& info) {
        info.kind = TypeKind::List;
        info.element = &TypeOf<T>();
        info.list = &ops;
    }
};

template <class T>
struct TypeFamily<Set<T>> {
    static constexpr SetOps ops = {
        .count = [](const void* self) { return At<Set<T>>(self).Count(); },
        .add = [](void* self, void* element) { return At<Set<T>>(self).Add(std::move(At<T>(element))); },
        .forEach =
            [](const void* self, void* context, void (*visit)(void*, const void*)) {
                for (const T& element : At<Set<T>>(self))
                    visit(context, &element);
            },
    };

    static constexpr void Fill(TypeInfo& info) {
        info.kind = TypeKind::Set;
        info.element = &TypeOf<T>();
        info.set = &ops;
    }
};

// offsetof is only guaranteed for standard-layout types. 0 can stand for "not known" because
// `first` comes before `second`, so a real offset is never 0. For an int32_t and a double aligned
// to 8 bytes the result is 8.
template <class Entry>
constexpr size_t ValueOffsetOf() {
    if constexpr (std::is_standard_layout_v<Entry>)
        return offsetof(Entry, second);
    else
        return 0;
}

template <class K, class V>
struct TypeFamily<Dict<K, V>> {
    using Self = Dict<K, V>;
    // Trivial copying makes it valid to read keys and values as raw bytes, and a known offset is
    // needed to find the value within an entry. A Dict from int to std::string fails on the value,
    // so its addMany is null and entries go in through add or set.
    static constexpr bool IsCopiedAsBytes = std::is_trivially_copyable_v<K> && std::is_trivially_copyable_v<V> &&
                                            std::is_default_constructible_v<K> && std::is_default_constructible_v<V> &&
                                            ValueOffsetOf<typename Self::value_type>() != 0;

    // Flattened, so that the additions become one loop.
    [[gnu::flatten]] static void AddMany(void* self, const void* entries, int count, bool replace) {
        At<Self>(self).AddMany(entries, sizeof(typename Self::value_type), ValueOffsetOf<typename Self::value_type>(),
                               count, replace);
    }
    // Both branches must return the same pointer type for the table to accept either. Naming
    // AddMany inside decltype does not instantiate its body, so dictionaries that cannot use it
    // need not compile it.
    static constexpr auto AddManyIfCopied() {
        if constexpr (IsCopiedAsBytes)
            return &AddMany;
        else
            return static_cast<decltype(&AddMany)>(nullptr);
    }

    static constexpr DictOps ops = {
        .count = [](const void* self) { return At<Self>(self).Count(); },
        .slots = [](const void* self) -> const HashIndex& { return At<Self>(self).Slots(); },
        .entries = [](const void* self) -> const void* { return At<Self>(self).RawEntries(); },
        .entrySize = sizeof(typename Self::value_type),
        .valueOffset = ValueOffsetOf<typename Self::value_type>(),
        .add = [](void* self, void* k, void* v) { At<Self>(self).Add(std::move(At<K>(k)), std::move(At<V>(v))); },
        .set = [](void* self, void* k, void* v) { At<Self>(self).Set(std::move(At<K>(k)), std::move(At<V>(v))); },
        .addMany = AddManyIfCopied(),
        .reserve = [](void* self, int count) { At<Self>(self).Reserve(count); },
        .forEach =
            [](const void* self, void* context, void (*visit)(void*, const void*, void*)) {
                // The key is visited as const and the value as writable, so a visitor may change
                // values in place.
                for (auto& entry : At<Self>(self))
                    visit(context, &entry.first, &entry.second);
            },
    };

    static constexpr void Fill(TypeInfo& info) {
        info.kind = TypeKind::Dict;
        info.key = &TypeOf<K>();
        info.element = &TypeOf<V>();
        info.dict = &ops;
    }
};

template <class K, class V>
struct TypeFamily<std::pair<K, V>> {
    static constexpr PairOps ops = {
        .first = [](const void* self) -> void* { return &At<std::pair<K, V>>(self).first; },
        .second = [](const void* self) -> void* { return &At<std::pair<K, V>>(self).second; },
    };

    // The first type goes into key and the second into element, the same fields a Dict uses for
    // its entries.
    static constexpr void Fill(TypeInfo& info) {
        info.kind = TypeKind::Pair;
        info.key = &TypeOf<K>();
        info.element = &TypeOf<V>();
        info.pair = &ops;
    }
};

template <class T>
struct TypeFamily<std::optional<T>> {
    static constexpr OptionalOps ops = {
        .get = [](const void* self) -> void* {
            auto& optional = At<std::optional<T>>(self);
            return optional ? &*optional : nullptr;
        },
        .ensure = [](void* self) -> void* {
            auto& optional = At<std::optional<T>>(self);
            // A value already held is kept; only an empty optional gets a default T.
            return optional ? &*optional : &optional.emplace();
        },
    };

    static constexpr void Fill(TypeInfo& info) {
        info.kind = TypeKind::Optional;
        info.element = &TypeOf<T>();
        info.optional = &ops;
    }
};

// References are stripped here because TypeOf removes only const and volatile: a parameter `const
// Ref<X>&` is listed as Ref<X>. The array has static storage, so the span in EventOps stays valid.
template <class... Args>
constexpr std::array<const TypeInfo*, sizeof...(Args)> typesOf = {&TypeOf<std::remove_cvref_t<Args>>()...};

template <class... Args>
struct TypeFamily<Event<Args...>> {
    static constexpr EventOps ops = {
        .parameters = typesOf<Args...>,
        .add =
            [](void* self, Object* owner, std::function<void(std::span<const Value>)> handler) {
                // Wraps the untyped handler in one with the event's own signature. Each raise
                // turns the arguments into Values in a local array, in parameter order, and the
                // handler sees them as a span. That array ends with the call, so a handler must
                // copy any Value it wants to keep.
                At<Event<Args...>>(self).Add(owner, [handler = std::move(handler)](Args... args) {
                    const std::array<Value, sizeof...(Args)> values = {Value(args)...};
                    handler(values);
                });
            },
    };

    static constexpr void Fill(TypeInfo& info) {
        info.kind = TypeKind::Event;
        info.event = &ops;
    }
};

template <class T>
constexpr TypeInfo MakeTypeInfo() {
    // Operations the type lacks keep their null default, and callers must test for that: a
    // move-only type has neither copyConstruct nor assign.
    TypeInfo info{.size = sizeof(T), .type = &typeid(T)};
    // T() value-initializes, so an int starts at 0 and not at whatever the memory held. The memory
    // must be large enough, aligned for T and hold no live value.
    if constexpr (std::is_default_constructible_v<T>)
        info.construct = [](void* memory) { new (memory) T(); };
    if constexpr (std::is_copy_constructible_v<T>)
        info.copyConstruct = [](void* memory, const void* source) { new (memory) T(At<const T>(source)); };
    if constexpr (std::is_copy_assignable_v<T>)
        info.assign = [](void* target, const void* source) { At<T>(target) = At<const T>(source); };
    // Ends the value's lifetime but does not free its memory, which stays with whoever provided
    // it.
    info.destruct = [](void* value) { At<T>(value).~T(); };
    TypeFamily<T>::Fill(info);
    return info;
}

// `inline` gives the constant one address across all translation units. Comparing TypeInfo
// addresses to compare types depends on this.
template <class T>
inline constexpr TypeInfo typeInfo = MakeTypeInfo<T>();

} // namespace detail

template <class T>
constexpr const TypeInfo& TypeOf() {
    return detail::typeInfo<std::remove_cv_t<T>>;
}

} // namespace game
