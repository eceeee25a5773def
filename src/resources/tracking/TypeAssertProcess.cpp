/*
 * Finds the references inside an object from its class's field table, and gives the collector a
 * getter and a setter for each. The constructor picks the fields once; Process then walks them for
 * one object, and ProcessObject goes down through structs and lists, adding a step to the route at
 * each level. A route stores no address of a value: it starts from the owner at every read or
 * write, so it still leads to the right slot after a list has moved its elements.
 */
#include "resources/tracking/TypeAssertProcess.h"

#include "base/Callback.h"
#include "base/Class.h"
#include "framework/log/MyLog.h"
#include "resources/tracking/AssetCollector.h"

namespace game {

namespace {

enum class Access { Read, Write };

/// Leads from an object to one value inside it, and hands out that value's address. It does nothing where the way no
/// longer exists.
using Route = std::function<void(Object& owner, Access access, const Action<void*>& use)>;

/// `enclosing` are the structs that are being asked about already; one may hold a list of itself.
bool _CollectType(const TypeInfo& type, List<const TypeInfo*> enclosing = {}) {
    if (type.kind == TypeKind::List)
        return _CollectType(*type.element, std::move(enclosing));
    // A struct that is met again inside itself gives false, which ends the recursion; its other
    // fields are still judged by the outer call.
    if (type.kind != TypeKind::Struct || enclosing.Contains(&type))
        return type.kind == TypeKind::Ref;
    enclosing.Add(&type);
    // Each nested call gets its own copy of enclosing, so two sibling fields of the same struct
    // type are both examined.
    return std::ranges::any_of(type.classInfo().allFields, [&](const FieldInfo* field) {
        return !field->ignoreCollect && _CollectType(*field->type, enclosing);
    });
}

List<const FieldInfo*> CollectedFields(const ClassInfo& type) {
    List<const FieldInfo*> fields;
    for (const FieldInfo* field : type.allFields)
        if (!field->ignoreCollect && _CollectType(*field->type))
            fields.Add(field);
    return fields;
}

void UseMember(void* instance, const FieldInfo& field, Access access, const Action<void*>& use) {
    if (!field.IsProperty())
        return use(field.Address(instance));
    // A property has no address to hand out, so use works on a temporary copy. Only a write passes
    // the copy back; without that the change would be lost, and doing it for a read would run the
    // property's setter needlessly.
    const Value copy = Value::Default(*field.type);
    field.Read(instance, copy.data());
    use(copy.data());
    if (access == Access::Write)
        field.Write(instance, copy.data());
}

Route ToField(const FieldInfo* field) {
    return [field](Object& owner, Access access, const Action<void*>& use) {
        // The owner is looked up anew each time and may by now be of another class. Then use is
        // not called, so a getter gives null and a setter does nothing.
        if (owner.GetClass() && owner.GetClass()->IsA(*field->owner))
            UseMember(field->owner->Instance(owner), *field, access, use);
    };
}

Route ToMember(Route toStruct, const ClassInfo* type, const FieldInfo* field) {
    return [=](Object& owner, Access access, const Action<void*>& use) {
        // The access is passed outwards too: if the struct is itself a property's copy, the outer
        // step writes it back after the inner member was changed. Upcast is needed because the
        // field may be declared in a base of the struct.
        toStruct(owner, access,
                 [&](void* value) { UseMember(type->Upcast(value, *field->owner), *field, access, use); });
    };
}

Route ToElement(Route toList, const TypeInfo* type, int index) {
    return [=](Object& owner, Access access, const Action<void*>& use) {
        toList(owner, access, [&](void* list) {
            // If a list shrinks from 3 elements to 2, the route for index 2 reads as null and
            // drops writes.
            if (index < type->list->count(list))
                use(type->ElementAt(list, index));
        });
    };
}

Ref<AssetFieldInfo> AddReference(AssetCollector& collector, const Ref<IAssetFieldInfo>& target, const Route& route,
                                 const ReferenceOps* reference) {
    // Both lambdas copy the route, because the field keeps them after this call has returned.
    const auto get = [=](Object& owner) {
        Ref<Object> value;
        route(owner, Access::Read, [&](void* slot) { value = reference->get(slot); });
        return value;
    };
    const auto set = [=](Object& owner, const Ref<Object>& value) {
        route(owner, Access::Write, [&](void* slot) {
            // If the slot does not accept the value, it is set to null instead of keeping its
            // former reference.
            if (!reference->set(slot, value.get()))
                reference->set(slot, nullptr);
        });
    };
    return collector.Add(target, get, set);
}

/// Gives the field if the value is itself a reference.
Ref<AssetFieldInfo> ProcessObject(AssetCollector& collector, const Ref<IAssetFieldInfo>& target, const Route& route,
                                  const TypeInfo& type) {
    // Only a direct reference is returned. Those inside structs and lists reach the collector as
    // well, but the caller gets null for them and so never marks them as canBeEmptied.
    if (type.kind == TypeKind::Ref)
        return AddReference(collector, target, route, type.reference);
    if (type.kind == TypeKind::Struct) {
        for (const FieldInfo* field : CollectedFields(type.classInfo()))
            ProcessObject(collector, target, ToMember(route, &type.classInfo(), field), *field->type);
    } else {
        // The length is taken once, during the walk, so elements that are appended later get no
        // field.
        int count = 0;
        route(*target->obj(), Access::Read, [&](void* list) { count = type.list->count(list); });
        for (int i = 0; i < count; ++i)
            ProcessObject(collector, target, ToElement(route, &type, i), *type.element);
    }
    return nullptr;
}

} // namespace

TypeAssertProcess::TypeAssertProcess(const ClassInfo& type) : processes(CollectedFields(type)) {}

void TypeAssertProcess::Process(AssetCollector& collector, const Ref<IAssetFieldInfo>& target, const Ref<Object>& obj) {
    for (const FieldInfo* member : processes) {
        // The try is inside the loop, so a member that fails is logged and the remaining ones are
        // still walked.
        try {
            // Only a direct member of the object at the start of a chain is marked; a reference
            // found in an asset further down keeps the default of false.
            if (const auto field = ProcessObject(collector, target, ToField(member), *member->type))
                field->canBeEmptied = Is<ComponentAssetSet>(target);
        } catch (const std::exception& error) {
            MyLog::LogError("TypeAssertProcess Process error:obj:{0},e:{1}", obj, ErrorText(error));
        }
    }
}

} // namespace game
