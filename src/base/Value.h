#pragma once

// A value of any type: null, a reference to an object, or a boxed copy of anything else. Copies share the box. It gives
// back only what was put in: an int is no long, but a reference is every class and interface of its object.

#include "base/TypeInfo.h"

#include <optional>

namespace game {

/// Defined in TypeOf.h. Code that boxes or unboxes a value includes Class.h, which brings it.
template <class T>
constexpr const TypeInfo& TypeOf();

template <class T>
constexpr bool IsRef = false;
template <class T>
constexpr bool IsRef<Ref<T>> = true;

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(std::string_view text);
    template <class T>
    Value(const Ref<T>& reference) : held(reference.object()) {}
    template <class T>
        requires std::is_polymorphic_v<T>
    Value(T* object) : held(detail::ObjectOf(object)) {}
    template <class T>
        requires(!std::is_pointer_v<T> && !std::is_array_v<T>)
    Value(const T& value) : Value(Copy(TypeOf<T>(), &value)) {}

    /// The value at an address. A Ref gives its object, and a Value itself.
    static Value Copy(const TypeInfo& type, const void* value);
    /// A box with a default value of any type, references too, to be filled through data().
    static Value Default(const TypeInfo& type);

    bool IsNull() const { return held.IsNull(); }
    /// Null for a reference and for null.
    const TypeInfo* type() const { return boxedType; }
    void* data() const;
    /// Null for a box.
    Object* object() const { return boxedType ? nullptr : held.get(); }

    /// Null is no T.
    template <class T>
    bool Is() const {
        if constexpr (IsRef<T>)
            return dynamic_cast<typename T::element_type*>(object()) != nullptr;
        else
            return boxedType == &TypeOf<T>();
    }
    /// Throws a bad-cast Error for a value of another type. Null gives a null Ref, and throws for other types.
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (IsRef<T>) {
            if (!IsNull() && !Is<T>())
                ThrowWrongType(typeid(typename T::element_type));
            return As<typename T::element_type>(object());
        } else {
            if (!Is<T>())
                ThrowWrongType(typeid(T));
            return *static_cast<const T*>(data());
        }
    }
    template <class T>
    T GetOr(T fallback = {}) const {
        return Is<T>() ? Get<T>() : fallback;
    }

    /// Whether CopyTo would take this value.
    bool Fits(const TypeInfo& type) const;
    /// Assigns to a value of `type` at `target`; throws a bad-cast Error if it does not fit.
    void CopyTo(const TypeInfo& type, void* target) const;

    bool operator==(const Value& other) const;
    std::string ToString() const;

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    Ref<Object> held;
    const TypeInfo* boxedType = nullptr;
};

} // namespace game
