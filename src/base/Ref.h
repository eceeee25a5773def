#pragma once

// References to objects. Both kinds work for interfaces, and can be declared, copied and dropped where T is only
// forward-declared.
//
//   null       tests false, equals nullptr; `->` throws a null-reference Error
//   destroyed  tests false, equals nullptr; `->` works, and identity and hash are unchanged
//   alive      tests true
//
// Different references to one object may be used from different threads; one reference may not.

#include "base/Error.h"
#include "base/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace game {

namespace detail {

template <class T>
Object* ObjectOf(T* pointer) {
    auto* plain = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>)
        return plain;
    else
        return dynamic_cast<Object*>(plain);
}

[[noreturn]] void ThrowBadCast(const Object* object, const std::type_info& wanted);

} // namespace detail

/// A strong reference.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), owner(detail::ObjectOf(target)) { detail::Lifetime::Retain(owner); }
    Ref(const Ref& other) noexcept : pointer(other.pointer), owner(other.owner) { detail::Lifetime::Retain(owner); }
    Ref(Ref&& other) noexcept : pointer(other.pointer), owner(other.owner) { other.Forget(); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.pointer), owner(other.owner) {
        detail::Lifetime::Retain(owner);
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(Ref<U>&& other) noexcept : pointer(other.pointer), owner(other.owner) {
        other.Forget();
    }

    ~Ref() { detail::Lifetime::Drop(owner); }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(owner, other.owner);
        return *this;
    }

    T* operator->() const {
        if (!pointer)
            ThrowNullReference();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return owner && !owner->IsDestroyed(); }
    /// True only when nothing at all is referred to, destroyed or not.
    bool IsNull() const { return !owner; }

    T* get() const { return pointer; }
    /// The object behind an interface; also the identity of the reference.
    Object* object() const { return owner; }

    bool operator==(std::nullptr_t) const { return !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return owner == other.owner;
    }
    template <class U>
    bool operator==(U* other) const {
        return owner == detail::ObjectOf(other);
    }

    std::string ToString() const { return owner ? owner->ToString() : std::string(); }

    /// Takes over a count that the caller already holds on `owner`.
    static Ref Adopt(T* pointer, Object* owner) {
        Ref adopted;
        adopted.pointer = pointer;
        adopted.owner = owner;
        return adopted;
    }
    /// The object of `source` as a T, with the count that `source` held, which is left null; null, and `source`
    /// unchanged, when the object is no T.
    template <class U>
    static Ref Take(Ref<U>& source) {
        T* target = ExactCast(source.owner);
        if (!target)
            target = dynamic_cast<T*>(source.owner);
        if (!target)
            return nullptr;
        Ref taken = Adopt(target, source.owner);
        source.Forget();
        return taken;
    }

private:
    template <class U>
    friend class Ref;

    /// The object when it is of class T itself, which a look at its identity confirms faster than a search of its
    /// bases does; null for any other.
    static T* ExactCast(Object* object) {
        if constexpr (requires(Object* plain) { static_cast<T*>(plain); })
            if (object && &typeid(*object) == &typeid(T))
                return static_cast<T*>(object);
        return nullptr;
    }
    void Forget() {
        pointer = nullptr;
        owner = nullptr;
    }

    T* pointer = nullptr;
    Object* owner = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A reference that does not keep its object: for pointers back to an owner. Once the object's memory is gone it acts
/// as null.
template <class T>
class Weak {
public:
    using element_type = T;

    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : pointer(target), cell(detail::Lifetime::RetainCellOf(detail::ObjectOf(target))) {}
    Weak(const Weak& other) noexcept : pointer(other.pointer), cell(other.cell) { detail::Lifetime::RetainCell(cell); }
    Weak(Weak&& other) noexcept : pointer(other.pointer), cell(std::exchange(other.cell, nullptr)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Weak(const Ref<U>& target) : pointer(target.get()), cell(detail::Lifetime::RetainCellOf(target.object())) {}

    ~Weak() { detail::Lifetime::DropCell(cell); }

    Weak& operator=(Weak other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(cell, other.cell);
        return *this;
    }

    Ref<T> Lock() const {
        Object* owner = detail::Lifetime::Lock(cell);
        return Ref<T>::Adopt(owner ? pointer : nullptr, owner);
    }
    template <class U>
        requires std::is_convertible_v<T*, U*>
    operator Ref<U>() const {
        return Lock();
    }
    /// Keeps the object for the length of the call.
    Ref<T> operator->() const { return Lock(); }

    explicit operator bool() const { return detail::Lifetime::IsAlive(cell); }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Weak& other) const { return cell == other.cell; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return detail::Lifetime::IsCellOf(cell, other.object());
    }
    template <class U>
    bool operator==(U* other) const {
        return detail::Lifetime::IsCellOf(cell, detail::ObjectOf(other));
    }

    std::string ToString() const { return Lock().ToString(); }

private:
    friend std::hash<Weak>;

    T* pointer = nullptr;
    detail::WeakCell* cell = nullptr;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(const Ref<T>&) -> Weak<T>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "New makes objects; other types are plain values");
    T* made = new T(std::forward<Args>(args)...);
    auto ref = Ref<T>::Adopt(made, made);
    detail::Lifetime::Adopt(made, &detail::classSlot<T>);
    return ref;
}

namespace detail {

/// New for the plumbing of this layer, which may lawfully outlive a test.
template <class T, class... Args>
Ref<T> NewUncounted(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    return Ref<T>::Adopt(made, made);
}

} // namespace detail

/// The same object as a T, which may be a derived class or any interface; null when it is none.
template <class T, class U>
Ref<T> As(U* source) {
    Object* owner = detail::ObjectOf(source);
    T* pointer = dynamic_cast<T*>(owner);
    if (!pointer)
        return nullptr;
    detail::Lifetime::Retain(owner);
    return Ref<T>::Adopt(pointer, owner);
}
template <class T, class U>
Ref<T> As(const Ref<U>& source) {
    return As<T>(source.object());
}
template <class T, class U>
Ref<T> As(const Weak<U>& source) {
    return As<T>(source.Lock());
}

template <class T, class U>
bool Is(const Ref<U>& source) {
    return dynamic_cast<T*>(source.object()) != nullptr;
}

/// Like As, but an object that is no T throws a bad-cast Error. Null stays null.
template <class T, class U>
Ref<T> Cast(const Ref<U>& source) {
    Ref<T> result = As<T>(source);
    if (result.IsNull() && !source.IsNull())
        detail::ThrowBadCast(source.object(), typeid(T));
    return result;
}

} // namespace game

template <class T>
struct std::hash<game::Ref<T>> {
    size_t operator()(const game::Ref<T>& ref) const noexcept { return reinterpret_cast<size_t>(ref.object()); }
};

template <class T>
struct std::hash<game::Weak<T>> {
    size_t operator()(const game::Weak<T>& weak) const noexcept { return reinterpret_cast<size_t>(weak.cell); }
};
