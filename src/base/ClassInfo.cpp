/*
 * Builds the class tables and serves lookups and member access through them. A builder takes an
 * empty table from the shared registry and fills it unlocked while the class describes itself;
 * Finish then adds the inherited fields and publishes the table by type, and RegisterClass
 * separately makes it findable by name. One mutex guards the registry's containers, not the
 * contents of the tables. Member access goes from an Object to the listing class's own part, then
 * through an offset or a stored function.
 */
#include "base/ClassInfo.h"

#include "base/Class.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace game {

namespace {

// Tables sit in a deque because its emplace_back leaves earlier elements in place, and the maps
// and other tables hold pointers to them. Names may repeat across namespaces, hence the multimap;
// its std::less<> allows lookup by string_view.
struct Registry {
    std::mutex mutex;
    std::deque<ClassInfo> tables;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
    std::multimap<std::string, const ClassInfo*, std::less<>> byName;
    std::vector<const ClassInfo*> registered;
};

Registry& TheRegistry() {
    // Never destroyed: objects may consult their tables from static destructors.
    static Registry& registry = *new Registry;
    return registry;
}

// The lock covers only the growth of the deque. The table is filled outside it, because describing
// a class may build its base's table, which comes back here, and std::mutex is not recursive.
ClassInfo& NewTable() {
    const std::lock_guard lock(TheRegistry().mutex);
    return TheRegistry().tables.emplace_back();
}

std::string_view LastName(std::string_view qualified) {
    const size_t scope = qualified.rfind("::");
    return scope == std::string_view::npos ? qualified : qualified.substr(scope + 2);
}

/// "count" from "... [T = game::backpack::ItemData, Member = &game::backpack::ItemData::count]".
std::string MemberName(std::string_view signature) {
    constexpr std::string_view Label = "Member = ";
    signature.remove_prefix(signature.rfind(Label) + Label.size());
    // The text ends at a property's setter, otherwise before the closing bracket. Cutting comes
    // before LastName, which would else find the setter's scope: "&game::Node::active, Setter =
    // &game::Node::SetActive]" gives "active".
    return std::string(LastName(signature.substr(0, std::min(signature.find(", Setter = "), signature.size() - 1))));
}

} // namespace

void FieldInfo::Read(const void* instance, void* value) const {
    if (read)
        read(instance, value);
    else
        type->assign(value, Address(instance));
}

void FieldInfo::Write(void* instance, const void* value) const {
    if (write)
        write(instance, value);
    else
        type->assign(Address(instance), value);
}

Value FieldInfo::Get(const Object& object) const {
    if (!IsProperty())
        return Value::Copy(*type, Address(owner->Instance(object)));
    // A property has no address to copy from, and read assigns to an existing value, so a default
    // one receives the result.
    const Value box = Value::Default(*type);
    read(owner->Instance(object), box.data());
    return Value::Copy(*type, box.data());
}

void FieldInfo::Set(Object& object, const Value& value) const {
    if (!IsProperty())
        return value.CopyTo(*type, Address(owner->Instance(object)));
    // The value goes into a box of the property's own type first, so one that does not fit throws
    // before the setter runs.
    const Value box = Value::Default(*type);
    value.CopyTo(*type, box.data());
    write(owner->Instance(object), box.data());
}

bool MethodInfo::Accepts(std::span<const Value> arguments) const {
    return std::ranges::equal(arguments, parameters,
                              [](const Value& argument, const TypeInfo* type) { return argument.Fits(*type); });
}

void MethodInfo::Invoke(Object& object, std::span<const Value> arguments) const {
    // The stored call reads one argument per parameter without checking, so a wrong count or type
    // has to stop here.
    if (!Accepts(arguments))
        Throw(ErrorKind::Argument, "the arguments do not fit " + owner->name + "." + name);
    const Ref<Object> alive(&object);
    call(owner->Instance(object), arguments.data());
}

// Tables are compared by address, which works because ClassOf keeps one per class. Interfaces are
// searched along with their own bases and interfaces.
bool ClassInfo::IsA(const ClassInfo& other) const {
    return this == &other || (base && base->IsA(other)) ||
           std::ranges::any_of(interfaces, [&](const ClassInfo* listed) { return listed->IsA(other); });
}

Ref<Object> ClassInfo::Create() const {
    if (!creator)
        Throw(ErrorKind::InvalidOperation, "a " + name + " cannot be created");
    return creator();
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields)
        if (field.name == fieldName)
            return &field;
    return base ? base->FindField(fieldName) : nullptr;
}

std::vector<const MethodInfo*> ClassInfo::FindMethods(std::string_view methodName) const {
    std::vector<const MethodInfo*> found;
    for (const ClassInfo* level = this; level; level = level->base)
        for (const MethodInfo& method : level->methods)
            if (method.name == methodName)
                found.push_back(&method);
    return found;
}

void* ClassInfo::Upcast(const void* instance, const ClassInfo& ancestor) const {
    if (this == &ancestor)
        return const_cast<void*>(instance);
    if (!base)
        Throw(ErrorKind::BadCast, "the class does not derive from " + ancestor.name);
    // Each step adds one level's offset: 16 and then 8 puts the result 24 bytes in. An ancestor
    // that is only listed as an interface is not reached and throws.
    return base->Upcast(static_cast<const std::byte*>(instance) + baseOffset, ancestor);
}

void RegisterClass(const ClassInfo& info) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto [first, last] = registry.byName.equal_range(info.name);
    if (std::any_of(first, last, [&](const auto& entry) { return entry.second == &info; }))
        return;
    registry.byName.emplace(info.name, &info);
    registry.registered.push_back(&info);
}

const ClassInfo* FindClass(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const std::string_view lastName = LastName(name);
    const ClassInfo* found = nullptr;
    for (auto [entry, last] = registry.byName.equal_range(lastName); entry != last; ++entry) {
        const ClassInfo& info = *entry->second;
        // A name with a scope must match whole parts from the end. The added "::" makes
        // "arena::InitData" fit "game::arena::InitData" but not "game::subarena::InitData", and
        // lets a full name fit itself.
        if (lastName != name && !("::" + info.fullName).ends_with("::" + std::string(name)))
            continue;
        if (found)
            Throw(ErrorKind::DuplicateKey, std::string(name) + " may be " + found->fullName + " or " + info.fullName);
        found = &info;
    }
    return found;
}

const ClassInfo* FindClass(const std::type_info& type) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> RegisteredClasses() {
    const std::lock_guard lock(TheRegistry().mutex);
    return TheRegistry().registered;
}

namespace detail {

ClassBuilder::ClassBuilder(const std::type_info& type) : info(NewTable()) {
    info.type = &type;
    info.name = ShortTypeName(type);
    info.fullName = FullTypeName(type);
}

FieldInfo& ClassBuilder::AddField(std::string_view signature, const TypeInfo& type, int number) {
    return info.fields.emplace_back(
        FieldInfo{.name = MemberName(signature), .type = &type, .owner = &info, .number = number});
}

MethodInfo& ClassBuilder::AddMethod(std::string_view signature, std::span<const TypeInfo* const> parameters) {
    return info.methods.emplace_back(
        MethodInfo{.name = MemberName(signature), .owner = &info, .parameters = parameters});
}

const ClassInfo& ClassBuilder::Finish(ClassSlot& slot) {
    // The base's list is complete here, because naming a base builds its table first. allFields
    // takes addresses of the class's own fields, so they must all be listed before this runs.
    if (info.base)
        info.allFields = info.base->allFields;
    for (const FieldInfo& field : info.fields)
        info.allFields.push_back(&field);
    const std::lock_guard lock(TheRegistry().mutex);
    TheRegistry().byType.emplace(*info.type, &info);
    slot.info = &info;
    return info;
}

} // namespace detail

} // namespace game
