#pragma once

#include "base/List.h"
#include "base/Task.h"
#include "framework/collections/FreeLinkedList.h"
#include "framework/time/TimeInfo.h"

namespace game {

class Componant;
class Entity;

/// A component that implements this is called every frame while its entity and all those above it are active.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(const FrameTimer& ft) = 0;
};

/// An entry of an entity's update list.
struct ComUpdate {
    Ref<Componant> com;
    IUpdate* update = nullptr;
};

/// A unit of behaviour on an Entity, which makes and owns it. A hook that throws is logged and changes nothing else.
class Componant : public Object {
public:
    /// Null during the constructor.
    Ref<Entity> entity() const { return _entity.Lock(); }
    /// False from the moment its destruction begins.
    bool validate() const { return _validate; }

    void DestroyImmediately();

    /// The components of the same entity that are a T.
    template <class T>
    List<Ref<T>> GetComponents() const {
        return ThoseOfType<T>(Siblings());
    }

protected:
    /// Right after it is attached, whatever the entity's state.
    virtual void Awake() {}
    /// Once: in the next clock step after it was added to an active entity, or when its entity is activated. The first
    /// Update can come earlier.
    virtual void OnStart() {}
    virtual void OnDestroy() {}
    virtual Task<> OnAppExit(bool isDump) { return {}; }

private:
    friend Entity;

    template <class T>
    static List<Ref<T>> ThoseOfType(const List<Ref<Componant>>& components) {
        List<Ref<T>> matches;
        for (const Ref<Componant>& component : components)
            if (Is<T>(component))
                matches.Add(As<T>(component));
        return matches;
    }
    List<Ref<Componant>> Siblings() const;

    Weak<Entity> _entity;
    FreeLinkedListNode<Ref<Componant>>* node = nullptr;
    FreeLinkedListNode<ComUpdate>* update_node = nullptr;
    bool hasStart = false;
    bool _validate = true;
};

} // namespace game
