#pragma once

// The table of one class or struct: its name, base, interfaces, creator, and the fields and methods it chose to list.
// Class.h shows how a class writes it. Tables are built on first use, never change afterwards and are never freed, so
// any thread may read them.
//
// An *instance* is the address of the class's own part of a value; Instance() finds it for an Object.

#include "base/TypeInfo.h"

#include <deque>

namespace game {

class FieldInfo {
public:
    std::string name;
    const TypeInfo* type = nullptr;
    /// The class that lists the field, whose instances the operations below take.
    const ClassInfo* owner = nullptr;
    /// The field's number in a record; 0 when it is not on the wire.
    int number = 0;
    /// Left out when the assets that an object refers to are collected.
    bool ignoreCollect = false;

    /// A property is read and written through functions and has no address.
    bool IsProperty() const { return read != nullptr; }
    void* Address(const void* instance) const { return static_cast<std::byte*>(const_cast<void*>(instance)) + offset; }

    /// Copy from and to an existing value of the field's type; these work for properties too.
    void Read(const void* instance, void* value) const;
    void Write(void* instance, const void* value) const;

    Value Get(const Object& object) const;
    /// Throws a bad-cast Error for a value of another type.
    void Set(Object& object, const Value& value) const;

    /// For a member whose outside name is no C++ name.
    FieldInfo& Named(std::string outsideName) { return name = std::move(outsideName), *this; }
    FieldInfo& IgnoreCollect() { return ignoreCollect = true, *this; }

    ptrdiff_t offset = 0;
    void (*read)(const void* instance, void* value) = nullptr;
    void (*write)(void* instance, const void* value) = nullptr;
};

class MethodInfo {
public:
    std::string name;
    const ClassInfo* owner = nullptr;
    std::span<const TypeInfo* const> parameters;

    bool Accepts(std::span<const Value> arguments) const;
    /// Keeps the object alive during the call and drops the result. Throws if the arguments do not fit.
    void Invoke(Object& object, std::span<const Value> arguments = {}) const;

    /// Lets several C++ functions be overloads of one name.
    MethodInfo& Named(std::string outsideName) { return name = std::move(outsideName), *this; }

    void (*call)(void* instance, const Value* arguments) = nullptr;
};

class ClassInfo {
public:
    /// Without namespaces, unless the class chose another name.
    std::string name;
    std::string fullName;
    const std::type_info* type = nullptr;
    const ClassInfo* base = nullptr;
    std::vector<const ClassInfo*> interfaces;

    /// The class's own members, in the order it lists them.
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    /// With the inherited ones, the furthest base first.
    std::vector<const FieldInfo*> allFields;

    /// For a record that is a subtype on the wire: its parent there and its tag.
    const ClassInfo* wireParent = nullptr;
    int wireTag = 0;

    /// Whether this is `other`, derives from it or lists it as an interface.
    bool IsA(const ClassInfo& other) const;

    bool CanCreate() const { return creator != nullptr; }
    /// Throws for an abstract class, a struct, or a class without a default constructor.
    Ref<Object> Create() const;

    /// Inherited members are found too, the nearest first. Null or empty when there is none.
    const FieldInfo* FindField(std::string_view fieldName) const;
    std::vector<const MethodInfo*> FindMethods(std::string_view methodName) const;

    /// For an object of this class or of one derived from it; unchecked.
    void* Instance(const Object& object) const {
        return reinterpret_cast<std::byte*>(const_cast<Object*>(&object)) - objectOffset;
    }
    /// The part of one of this class's instances that belongs to `ancestor`.
    void* Upcast(const void* instance, const ClassInfo& ancestor) const;

    const std::string& ToString() const { return fullName; }

    Ref<Object> (*creator)() = nullptr;
    ptrdiff_t objectOffset = 0;
    ptrdiff_t baseOffset = 0;
};

/// Makes a class findable by name. Repeating it changes nothing. RegisterClasses in Class.h is the short way.
void RegisterClass(const ClassInfo& info);

/// A registered class by its name or, where several share that, by any tail of its full name ("arena::InitData"). Null
/// when there is none; throws when the name fits several.
const ClassInfo* FindClass(std::string_view name);
/// Any class whose table has been built.
const ClassInfo* FindClass(const std::type_info& type);
/// In the order of registration.
std::vector<const ClassInfo*> RegisteredClasses();

namespace detail {

/// The untyped half of Class<T>. Members are named after the compiler's text of the function that lists them.
class ClassBuilder {
public:
    /// The name by which templates and FindClass know the class, where the C++ name does not serve.
    void Name(std::string name) { info.name = std::move(name); }
    /// The class is never created from its table, although C++ could.
    void Abstract() { info.creator = nullptr; }

protected:
    explicit ClassBuilder(const std::type_info& type);

    FieldInfo& AddField(std::string_view signature, const TypeInfo& type, int number);
    MethodInfo& AddMethod(std::string_view signature, std::span<const TypeInfo* const> parameters);
    const ClassInfo& Finish(ClassSlot& slot);

    ClassInfo& info;
};

} // namespace detail

} // namespace game
