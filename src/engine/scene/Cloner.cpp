/*
 * Copies a node subtree in two passes. CopyShape first makes the nodes and components and enters
 * each original with its copy in copies; Clone then walks components and fills in the described
 * members, so that a reference can be redirected even to an object later in the tree. Plain values
 * are assigned, lists, structs and records are gone through piece by piece, and event wires are
 * made anew. Linking to the parent and RefreshActivity come last.
 */
#include "engine/scene/Cloner.h"

#include "base/Event.h"
#include "engine/assets/Asset.h"
#include "engine/scene/EventWire.h"

namespace game {

namespace {

/// Whether assignment makes a proper copy.
bool IsPlain(const TypeInfo& type) {
    // A list is as plain as its elements: a list of numbers is assigned whole, while one of
    // structs goes item by item so that references within are redirected.
    if (type.kind == TypeKind::List)
        return IsPlain(*type.element);
    return !type.classInfo && type.kind != TypeKind::Event;
}

bool IsRecord(Object& object) {
    return !dynamic_cast<Asset*>(&object) && !dynamic_cast<Node*>(&object) && !dynamic_cast<Component*>(&object) &&
           object.GetClass() && object.GetClass()->CanCreate();
}

/// A default value of any type; on the stack if it is small, as nearly all are.
class Temporary {
public:
    // Up to 64 bytes the value is built in local and box stays null, which is how the destructor
    // and data() tell the two cases apart.
    explicit Temporary(const TypeInfo& type) : type(type) {
        if (type.size > sizeof local)
            box = Value::Default(type);
        else
            type.construct(local);
    }
    ~Temporary() {
        if (box.IsNull())
            type.destruct(local);
    }

    void* data() { return box.IsNull() ? local : box.data(); }

private:
    const TypeInfo& type;
    Value box;
    alignas(std::max_align_t) std::byte local[64];
};

} // namespace

Ref<Node> Node::Clone(const Ref<Node>& parent, Keep keep) const {
    if (IsDestroyed())
        Throw(ErrorKind::NullReference, "cannot clone the destroyed node " + nodeName);
    return Cloner(parent && parent->prototype).Clone(*this, parent, keep);
}

Ref<Node> Cloner::Clone(const Node& source, const Ref<Node>& parent, Keep keep) {
    const Ref<Node> root = CopyShape(source);
    try {
        for (const Pair& pair : components) {
            // CopyWires needs to know the component, also when the event sits in a struct or a
            // record inside it.
            current = pair;
            CopyMembers(*pair.original, *pair.copy);
        }
    } catch (...) {
        root->DestroyNow();
        throw;
    }
    root->Link(parent);
    if (keep == Keep::World)
        root->SetWorldPlacement(source.worldPlacement());
    // Comes last, so that callbacks it sets off find members, parent and placement settled.
    root->RefreshActivity();
    return root;
}

Object* Cloner::Counterpart(Object* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second.get();
}

Ref<Node> Cloner::CopyShape(const Node& source) {
    Ref<Node> node = New<Node>(makePrototype);
    copies.emplace(&source, node);
    node->nodeName = source.nodeName;
    node->nodeLayer = source.nodeLayer;
    node->ownActive = source.ownActive;
    node->place = source.place;
    node->ownRect = source.ownRect;

    node->ownComponents.Reserve(source.ownComponents.Count());
    for (const Ref<Component>& original : source.ownComponents) {
        const ClassInfo* table = original->GetClass();
        // A component that cannot be created is left out. A reference to it from inside the
        // subtree leads to the original, because copies has no entry for it.
        if (!table || !table->CanCreate())
            continue;
        Ref<Object> made = table->Create();
        auto* copy = static_cast<Component*>(made.get());
        copy->life.node = node;
        node->ownComponents.Add(copy);
        if (copy->AsCanvasComponent())
            ++node->canvasParts;
        components.push_back({original.get(), copy});
        copies.emplace(original.get(), std::move(made));
    }

    node->childNodes.Reserve(source.childCount());
    for (const Ref<Node>& child : source.childNodes) {
        const Ref<Node>& copy = node->childNodes.Add(CopyShape(*child));
        copy->parentNode = node;
        // The child's count is already complete, as sums are made from the leaves up: one canvas
        // component here and children with 2 and 0 make 3.
        node->canvasParts += copy->canvasParts;
    }
    return node;
}

void Cloner::CopyMembers(const Object& source, Object& target) {
    const ClassInfo& table = *source.GetClass();
    CopyMembers(table, table.Instance(source), table.Instance(target));
}

void Cloner::CopyMembers(const ClassInfo& table, const void* source, void* target) {
    if (table.base)
        CopyMembers(*table.base, table.Upcast(source, *table.base), table.Upcast(target, *table.base));
    for (const FieldInfo& field : table.fields) {
        if (field.IsProperty())
            CopyProperty(field, source, target);
        else
            CopyValue(*field.type, field.Address(source), field.Address(target));
    }
}

void Cloner::CopyProperty(const FieldInfo& field, const void* source, void* target) {
    Temporary value(*field.type);
    field.read(source, value.data());
    if (IsPlain(*field.type))
        return field.write(target, value.data());
    // The value just read still refers to the originals, so a second temporary takes the
    // redirected copy before the setter sees it.
    Temporary copy(*field.type);
    CopyValue(*field.type, value.data(), copy.data());
    field.write(target, copy.data());
}

void Cloner::CopyValue(const TypeInfo& type, const void* source, void* target) {
    if (IsPlain(type)) {
        if (type.assign)
            type.assign(target, source);
    } else if (type.reference) {
        CopyReference(type, source, target);
    } else if (type.list) {
        const int count = type.list->count(source);
        type.list->resize(target, count);
        for (int i = 0; i < count; ++i)
            CopyValue(*type.element, type.ElementAt(source, i), type.ElementAt(target, i));
    } else if (type.event) {
        CopyWires(type, source, target);
    } else {
        CopyMembers(type.classInfo(), source, target);
    }
}

void Cloner::CopyReference(const TypeInfo& type, const void* source, void* target) {
    Object* original = type.reference->get(source);
    Object* copy = original ? Counterpart(original) : nullptr;
    if (original && copy == original && type.kind == TypeKind::Ref && IsRecord(*original)) {
        // Entered in copies before its members are copied, so that two fields sharing a record
        // share its copy too, and records that refer to each other do not recurse for ever.
        copy = copies.emplace(original, original->GetClass()->Create()).first->second.get();
        CopyMembers(*original, *copy);
    }
    type.reference->set(target, copy);
}

void Cloner::CopyWires(const TypeInfo& type, const void* source, void* target) {
    for (const Ref<EventWire>& wire : current.original->life.wires) {
        // The list holds the wires of all the component's events. Only those in this event are
        // made again, and a handler that no wire added is not carried over.
        if (!static_cast<const EventBase*>(source)->ContainsClosureOf(wire.get()))
            continue;
        std::optional<Value> constant = wire->constant;
        if (constant && constant->object())
            constant = Value(Counterpart(constant->object()));
        New<EventWire>(Counterpart(wire->target.Lock().get()), wire->method, std::move(constant))
            ->Connect(*current.copy, type, target);
    }
}

} // namespace game
