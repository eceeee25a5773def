#pragma once

// The tree of the framework's long-lived objects: the connections, the player and so on. An entity owns its children
// and its components, and destroying it destroys both. Every frame the tree is updated from the root, each entity's
// children before its own components. Any call made by a walk may add, move or destroy any part of the tree.
//
// A frame costs only what has something to update: each entity keeps, in child order, the list of its children that
// are active and have updating components below them, and the walk visits only those. A child that gains its first
// one during a walk is reached in the same walk when it lies ahead of it, as in a walk of all children.
//
// Adding to a destroyed entity throws. Main thread only.

#include "base/Callback.h"
#include "framework/entity/Componant.h"

namespace game {

class Entity : public Object {
public:
    using ComponentCreator = std::function<Ref<Object>()>;

    /// "Root", made on first use.
    static Ref<Entity> root();
    /// The next use makes a new root.
    static void ForgetRoot();

    /// The last child of the root.
    explicit Entity(std::string name);
    /// The last child of `parent`, or detached when that is null.
    Entity(const Ref<Entity>& parent, std::string name);

    const std::string& name() const { return entityName; }
    /// The names from the root down, joined by "/".
    std::string path() const;
    Ref<Entity> parent() const { return parentEntity.Lock(); }
    int childCount() const { return _Childs.Count(); }
    bool active() const { return isActive; }
    /// False from the moment its destruction begins.
    bool validate() const { return _validate; }

    Ref<Entity> AddChild(std::string name);
    /// Moves to the end of the new parent's children. Null detaches, and then only its other holders keep it.
    void SetParent(const Ref<Entity>& newParent);
    /// An inactive entity and all below it are not updated. Activation starts the components that are waiting, at once.
    void SetActive(bool act);
    /// Destroys the components from last to first, then the children in order.
    void DestroyImmediately();

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        return AddComponentAndInit<T>(nullptr, std::forward<Args>(args)...);
    }
    /// `initCallback` runs once the component is attached, before its Awake.
    template <class T, class... Args>
    Ref<T> AddComponentAndInit(const std::type_identity_t<Action<const Ref<T>&>>& initCallback, Args&&... args) {
        RequireValid();
        const Ref<T> component = New<T>(std::forward<Args>(args)...);
        Attach(component);
        if (initCallback)
            initCallback(component);
        Initialise(component);
        return component;
    }
    /// Attaches all, calls `init`, and only then awakes them in order, so that they can find each other.
    List<Ref<Componant>> AddComponents(const List<ComponentCreator>& creators,
                                       const Action<const List<Ref<Componant>>&>& init);

    /// The first component that is a T, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const Ref<Componant>& component : _Components)
            if (Is<T>(component))
                return As<T>(component);
        return nullptr;
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return Componant::ThoseOfType<T>(Components());
    }
    /// This entity's first, then depth first through the children from the last to the first.
    template <class T>
    List<Ref<T>> GetComponentsInChilds() const {
        return Componant::ThoseOfType<T>(ComponentsInChilds());
    }

    // For the framework root.
    void Update(const FrameTimer& ft);
    Task<> Exit(bool isDump);

    std::string ToString() const override { return entityName; }

    /// After the component's Awake.
    Event<const Ref<Componant>&> onAddComponent{this};
    /// Before the component is unlinked and told.
    Event<const Ref<Componant>&> onRemoveComponent{this};
    /// A number that tells its entity when it changes, since the entity's work depends on it.
    class ChildTurns {
    public:
        explicit ChildTurns(Entity& owner) : owner(owner) {}
        ChildTurns(const ChildTurns&) = delete;
        ChildTurns& operator=(int turns);
        operator int() const { return value; }

    private:
        Entity& owner;
        int value = 0;
    };

    /// When positive, only this many children are updated per frame, in turn, each with the time since its last turn.
    ChildTurns oneFrameUpdateChildMaxNumber{*this};

private:
    friend Componant;

    using Children = FreeLinkedList<Ref<Entity>>;

    void RequireValid() const;
    void Detach();
    /// Whether a frame has something to do here: an updating component, a child with work, or children taking turns.
    bool HasWork() const;
    /// Lists or unlists this entity with its parent after a change of its work, and so on upwards.
    void RefreshWork();
    void ListWorking(Entity& child);
    void UpdateChildSlice(const FrameTimer& ft);

    void Attach(const Ref<Componant>& component);
    void Initialise(const Ref<Componant>& component);
    void Unlink(Componant& component);
    void Remove(const Ref<Componant>& component);
    List<Ref<Componant>> Components() const;
    List<Ref<Componant>> ComponentsInChilds() const;

    void CallHook(Componant& component, void (Componant::*hook)(), std::string_view hookName) const;
    void ReportError(const Componant& component, std::string_view hookName, const std::exception& error) const;

    const std::string entityName;
    Weak<Entity> parentEntity;
    Children::Node* node_in_parent = nullptr;
    bool isActive = true;
    bool _validate = true;

    Children _Childs;
    /// The children that have work, in child order.
    Children working;
    Children::Node* node_in_working = nullptr;
    FreeLinkedList<Ref<Componant>> _Components;
    FreeLinkedList<ComUpdate> updates;

    /// The next child to get its turn.
    Children::Cursor frame_UpdateNode{_Childs};
    /// When this entity last had its turn.
    std::optional<TimeInfo> sub_frame_lastTimeInfo;
};

} // namespace game
