/*
 * Walks the object graph depth first from the given roots and records the path to each instance of
 * the wanted class. VisitObject handles identity, matching and the path; VisitFields goes through
 * a class table; Visit takes values and containers apart until it reaches objects again. The
 * explored set and the current path are shared by the whole search.
 */
#include "framework/types/FindTypeInstance.h"

#include "base/Class.h"
#include "base/Set.h"
#include "framework/Singleton.h"
#include "framework/entity/Entity.h"
#include "framework/types/DerivesFrom.h"

namespace game::FindTypeInstance {

namespace {

// Prunes fields by type alone: List<int> is skipped, while Dict<int, Ref<Object>> is walked
// because its element can hold an object.
bool CanHoldObjects(const TypeInfo& type) {
    return type.kind == TypeKind::Ref || type.kind == TypeKind::Struct || type.kind == TypeKind::Value ||
           (type.key && CanHoldObjects(*type.key)) || (type.element && CanHoldObjects(*type.element));
}

class Search {
public:
    explicit Search(const std::type_info& wanted) : wanted(wanted) {}

    // An object is marked before its fields are walked, which ends cycles. The set holds strong
    // references, so an object handed out by a getter stays alive and its address cannot be reused
    // during the search.
    void VisitObject(const Ref<Object>& object) {
        if (object.IsNull() || !explored.Add(object))
            return;
        path.paths.Add(object);
        // Through the reference, typeid gives the object's dynamic class.
        const Object& instance = *object;
        if (DerivesFrom(typeid(instance), wanted))
            result.finds.GetOrAdd(object).Add(path);
        // A match is walked into as well, so instances held by other instances are found. An
        // object without a class table is matched but not entered.
        if (const ClassInfo* type = instance.GetClass())
            VisitFields(*type, type->Instance(instance));
        path.paths.RemoveLast();
    }

    FindTypeInfo result;

private:
    /// The context of the untyped walks over sets and dictionaries.
    struct Walk {
        Search& search;
        const TypeInfo& type;
    };

    void VisitFields(const ClassInfo& type, const void* instance) {
        for (const FieldInfo* field : type.allFields) {
            if (!CanHoldObjects(*field->type))
                continue;
            // An inherited field is addressed from its owner's part of the object, which need not
            // start where the object does.
            const void* part = type.Upcast(instance, *field->owner);
            // A property has no address to visit, so its value is read into a copy that lives
            // until the visit ends.
            if (!field->IsProperty())
                Visit(*field->type, field->Address(part));
            else if (const Value copy = ReadProperty(*field, part); !copy.IsNull())
                Visit(*field->type, copy.data());
        }
    }

    /// A getter that throws hides only its own value.
    static Value ReadProperty(const FieldInfo& field, const void* instance) {
        try {
            const Value copy = Value::Default(*field.type);
            field.Read(instance, copy.data());
            return copy;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    void Visit(const TypeInfo& type, const void* value) {
        Walk walk{*this, type};
        switch (type.kind) {
        case TypeKind::Ref:
            return VisitObject(type.reference->get(value));
        case TypeKind::Struct:
            return VisitFields(type.classInfo(), value);
        case TypeKind::Value: {
            const Value& held = *static_cast<const Value*>(value);
            // A Value with a type holds plain data to take apart; otherwise it is treated as an
            // object reference, and VisitObject ignores a null one.
            return held.type() ? Visit(*held.type(), held.data()) : VisitObject(held.object());
        }
        case TypeKind::List:
            for (int i = 0; i < type.list->count(value); ++i)
                Visit(*type.element, type.ElementAt(value, i));
            return;
        case TypeKind::Set:
            // The callback captures nothing; the search and the container's type reach it through
            // the context pointer.
            return type.set->forEach(value, &walk, [](void* context, const void* element) {
                const auto& [search, set] = *static_cast<Walk*>(context);
                search.Visit(*set.element, element);
            });
        case TypeKind::Dict:
            return type.dict->forEach(value, &walk, [](void* context, const void* key, void* element) {
                const auto& [search, dict] = *static_cast<Walk*>(context);
                search.Visit(*dict.key, key);
                search.Visit(*dict.element, element);
            });
        case TypeKind::Pair:
            Visit(*type.key, type.pair->first(value));
            return Visit(*type.element, type.pair->second(value));
        case TypeKind::Optional:
            if (const void* held = type.optional->get(value))
                Visit(*type.element, held);
            return;
        default:
            return;
        }
    }

    const std::type_info& wanted;
    Set<Ref<Object>> explored;
    FindTypePath path;
};

} // namespace

FindTypeInfo FindInstance(const std::type_info& type, const List<Ref<Object>>& moreRoots) {
    Search search(type);
    try {
        // The order of the roots decides the reported path: an object reachable from both a
        // singleton and a component is listed under the singleton.
        for (const Ref<Object>& singleton : SingletonMgr::Instances())
            search.VisitObject(singleton);
        // Without a framework there is no tree, and asking for its root would make one.
        if (SingletonMgr::singleton())
            for (const Ref<Object>& component : Entity::root()->GetComponentsInChilds<Object>())
                search.VisitObject(component);
        for (const Ref<Object>& root : moreRoots)
            search.VisitObject(root);
    } catch (const std::exception&) {
        // A report of holders is asked for while something is wrong already: a walk that fails part way (a getter
        // that changes what is being walked) still gives what it found until then.
    }
    return std::move(search.result);
}

} // namespace game::FindTypeInstance
