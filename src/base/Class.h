#pragma once

// Class tables stand in for reflection. A class declares `static void Describe(Class<BackPackUI>& c);` (Object.h
// already declares Class) and lists in its .cpp, one line each, what templates, JSON or the wire may reach:
//
//     void BackPackUI::Describe(Class<BackPackUI>& c) {
//         c.Base<View>();
//         c.Field<&BackPackUI::m_tabList>();     // a record's field has its number: c.Field<&ItemData::count>(4)
//         c.Method<&BackPackUI::ChooseItem>();
//     }
//
// A member reached through a getter and a setter is a property, as a node's are: `c.Property<&Node::active,
// &Node::SetActive>()`. Names are taken from the members. A class that adds nothing needs no Describe: it gets its
// base's members. The class of a listed Ref must be complete where it is listed. RegisterClasses<BackPackUI, ...>()
// makes classes findable by name.

#include "base/ClassInfo.h"
#include "base/TypeOf.h"

#include <bit>

namespace game {

namespace detail {

template <class Derived, class Base>
ptrdiff_t BaseOffset() {
    static_assert(requires(Base* base) { static_cast<Derived*>(base); }, "the base must be public and not virtual");
    // Converting to a base that is not virtual only adds a constant, so no object has to exist.
    alignas(Derived) std::byte memory[sizeof(Derived)];
    return reinterpret_cast<std::byte*>(static_cast<Base*>(reinterpret_cast<Derived*>(memory))) - memory;
}

template <class Signature>
struct MethodShape;
template <class Result, class Owner, class... Args, bool NoThrow>
struct MethodShape<Result (Owner::*)(Args...) noexcept(NoThrow)> {
    static constexpr const auto& parameters = typesOf<Args...>;

    template <class T, auto Method>
    static void Call(void* instance, [[maybe_unused]] const Value* arguments) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            (void)(At<T>(instance).*Method)(arguments[Index].template Get<std::remove_cvref_t<Args>>()...);
        }(std::index_sequence_for<Args...>());
    }
};
template <class Result, class Owner, class... Args, bool NoThrow>
struct MethodShape<Result (Owner::*)(Args...) const noexcept(NoThrow)> : MethodShape<Result (Owner::*)(Args...)> {};

template <class Base>
Base* DescribedBase(void (*)(Class<Base>&));

} // namespace detail

template <class T>
class Class : public detail::ClassBuilder {
public:
    template <class Parent>
    void Base() {
        info.base = &ClassOf<Parent>();
        info.baseOffset = detail::BaseOffset<T, Parent>();
    }

    template <class... Interfaces>
    void Implements() {
        static_assert((std::is_base_of_v<Interfaces, T> && ...));
        (info.interfaces.push_back(&ClassOf<Interfaces>()), ...);
    }

    /// The record travels as subtype `tag` of `Parent`, whatever its C++ base is.
    template <class Parent>
    void Subtype(int tag) {
        info.wireParent = &ClassOf<Parent>();
        info.wireTag = tag;
    }

    template <auto Member>
    FieldInfo& Field(int number = 0) {
        using Type = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        FieldInfo& field = AddField(__PRETTY_FUNCTION__, TypeOf<Type>(), number);
        // A pointer to a data member is that member's offset.
        field.offset = std::bit_cast<ptrdiff_t>(static_cast<Type T::*>(Member));
        return field;
    }

    /// A field that is reached through a getter, which names it, and a setter.
    template <auto Member, auto Setter>
    FieldInfo& Property(int number = 0) {
        using Type = std::remove_cvref_t<decltype((std::declval<T&>().*Member)())>;
        using detail::At;
        FieldInfo& field = AddField(__PRETTY_FUNCTION__, TypeOf<Type>(), number);
        field.read = [](const void* instance, void* value) { At<Type>(value) = (At<T>(instance).*Member)(); };
        field.write = [](void* instance, const void* value) { (At<T>(instance).*Setter)(At<const Type>(value)); };
        return field;
    }

    template <auto Member>
    MethodInfo& Method() {
        using Shape = detail::MethodShape<decltype(Member)>;
        MethodInfo& method = AddMethod(__PRETTY_FUNCTION__, Shape::parameters);
        method.call = &Shape::template Call<T, Member>;
        return method;
    }

private:
    friend const ClassInfo& ClassOf<T>();

    Class() : ClassBuilder(typeid(T)) {}

    const ClassInfo& Build() {
        if constexpr (std::is_base_of_v<Object, T>) {
            info.objectOffset = detail::BaseOffset<T, Object>();
            if constexpr (std::is_default_constructible_v<T>)
                info.creator = []() -> Ref<Object> { return New<T>(); };
        }
        if constexpr (Described<T>)
            T::Describe(*this);
        else if constexpr (requires { detail::DescribedBase(&T::Describe); })
            Base<std::remove_pointer_t<decltype(detail::DescribedBase(&T::Describe))>>();
        return Finish(detail::classSlot<T>);
    }
};

/// The table of any class, struct or interface.
template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo& info = Class<T>().Build();
    return info;
}

template <class... Classes>
void RegisterClasses() {
    (RegisterClass(ClassOf<Classes>()), ...);
}

} // namespace game
