#include "framework/entity/Entity.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"

namespace game {

namespace {

[[clang::no_destroy]] constinit Ref<Entity> sRoot;

template <class T>
typename FreeLinkedList<T>::NodePool& SharedNodes() {
    using Node = FreeLinkedListNode<T>;
    [[clang::no_destroy]] static Pool<std::unique_ptr<Node>> pool([] { return std::make_unique<Node>(); });
    return pool;
}

} // namespace

Ref<Entity> Entity::root() {
    if (sRoot.IsNull())
        sRoot = New<Entity>(nullptr, "Root");
    return sRoot;
}

void Entity::ForgetRoot() {
    sRoot = nullptr;
}

Entity::Entity(std::string name) : Entity(root(), std::move(name)) {}

Entity::Entity(const Ref<Entity>& parent, std::string name)
    : entityName(std::move(name)), _Childs(SharedNodes<Ref<Entity>>()), working(SharedNodes<Ref<Entity>>()),
      _Components(SharedNodes<Ref<Componant>>()), updates(SharedNodes<ComUpdate>()) {
    SetParent(parent);
}

std::string Entity::path() const {
    const Ref<Entity> above = parent();
    return above.IsNull() ? entityName : above->path() + "/" + entityName;
}

void Entity::RequireValid() const {
    if (!_validate)
        Throw(ErrorKind::InvalidOperation, "has destroy, can't access");
}

Ref<Entity> Entity::AddChild(std::string name) {
    return New<Entity>(this, std::move(name));
}

void Entity::SetParent(const Ref<Entity>& newParent) {
    RequireValid();
    if (!newParent.IsNull())
        newParent->RequireValid();
    if (newParent == parent())
        return;
    const Ref<Entity> self(this);
    Detach();
    if (newParent) {
        parentEntity = newParent;
        node_in_parent = newParent->_Childs.AddLast(self);
        RefreshWork();
        newParent->RefreshWork();
    }
}

void Entity::Detach() {
    const Ref<Entity> oldParent = std::exchange(parentEntity, nullptr).Lock();
    if (oldParent.IsNull())
        return;
    if (node_in_working)
        oldParent->working.Remove(std::exchange(node_in_working, nullptr));
    oldParent->_Childs.Remove(std::exchange(node_in_parent, nullptr));
    oldParent->RefreshWork();
}

bool Entity::HasWork() const {
    return isActive && _validate &&
           (updates.Count() > 0 || working.Count() > 0 || (oneFrameUpdateChildMaxNumber > 0 && _Childs.Count() > 0));
}

void Entity::RefreshWork() {
    for (Ref<Entity> entity(this);;) {
        const Ref<Entity> above = entity->parent();
        const bool busy = entity->HasWork();
        if (above.IsNull() || busy == (entity->node_in_working != nullptr))
            return;
        if (busy)
            above->ListWorking(*entity);
        else
            above->working.Remove(std::exchange(entity->node_in_working, nullptr));
        entity = above;
    }
}

void Entity::ListWorking(Entity& child) {
    // The nearest listed sibling on either side gives the place, so that a long run of idle children is crossed only
    // from its nearer end.
    const Children::Node* back = child.node_in_parent->Previous();
    const Children::Node* ahead = child.node_in_parent->Next();
    Children::Node* before = nullptr;
    if (!back)
        before = working.First();
    while (back && ahead) {
        if (Children::Node* listed = back->Value->node_in_working) {
            before = listed->Next();
            break;
        }
        if (Children::Node* listed = ahead->Value->node_in_working) {
            before = listed;
            break;
        }
        back = back->Previous();
        ahead = ahead->Next();
    }
    if (!ahead || !back)
        before = !ahead ? nullptr : working.First();
    child.node_in_working = working.AddBefore(before, Ref<Entity>(&child));
}

Entity::ChildTurns& Entity::ChildTurns::operator=(int turns) {
    value = turns;
    owner.RefreshWork();
    return *this;
}

void Entity::SetActive(bool act) {
    isActive = act;
    RefreshWork();
    if (!act)
        return;
    const Ref<Entity> self(this);
    _Components.ForEach([this](const Ref<Componant>& component) {
        if (component->_validate && !std::exchange(component->hasStart, true))
            CallHook(*component, &Componant::OnStart, "OnStart");
    });
}

void Entity::DestroyImmediately() {
    if (!std::exchange(_validate, false))
        return;
    const Ref<Entity> self(this);
    Detach();
    while (_Components.Count() > 0) {
        const Ref<Componant> component = _Components.Last()->Value;
        component->DestroyImmediately();
        // Still linked if it is the component whose own destruction led here.
        Unlink(*component);
    }
    _Childs.ForEach([](const Ref<Entity>& child) { child->DestroyImmediately(); });
    MarkDestroyed();
}

void Entity::Update(const FrameTimer& ft) {
    if (!isActive || !_validate)
        return;
    if (oneFrameUpdateChildMaxNumber > 0)
        UpdateChildSlice(ft);
    else
        working.ForEach([&](const Ref<Entity>& child) { child->Update(ft); });

    updates.ForEach([&](const ComUpdate& entry) {
        try {
            if (entry.com->_validate)
                entry.update->Update(ft);
        } catch (const std::exception& error) {
            ReportError(*entry.com, "Update", error);
        }
    });
}

void Entity::UpdateChildSlice(const FrameTimer& ft) {
    if (frame_UpdateNode.AtEnd())
        frame_UpdateNode.Rewind();
    const TimeInfo previousFrame = TimeMgr::singleton()->lastTime();
    for (int i = 0; i < oneFrameUpdateChildMaxNumber && !frame_UpdateNode.AtEnd(); ++i) {
        const Ref<Entity> child = frame_UpdateNode.Take();
        child->Update(FrameTimer(child->sub_frame_lastTimeInfo.value_or(previousFrame), ft.t));
        child->sub_frame_lastTimeInfo = ft.t;
    }
}

Task<> Entity::Exit(bool isDump) {
    for (Children::Cursor cursor(_Childs); !cursor.AtEnd();)
        co_await cursor.Take()->Exit(isDump);

    for (FreeLinkedList<Ref<Componant>>::Cursor cursor(_Components); !cursor.AtEnd();) {
        const Ref<Componant> component = cursor.Take();
        try {
            if (component->_validate)
                co_await component->OnAppExit(isDump);
        } catch (const std::exception& error) {
            MyLog::LogError("Emtity {0}.OnAppExit({1}) error. path:{2},msg: {3}", component, isDump, path(), error);
        }
    }
}

List<Ref<Componant>> Entity::AddComponents(const List<ComponentCreator>& creators,
                                           const Action<const List<Ref<Componant>>&>& init) {
    RequireValid();
    List<Ref<Componant>> added;
    for (const ComponentCreator& create : creators) {
        const Ref<Object> made = create();
        if (!Is<Componant>(made)) {
            const Object& instance = *made;
            throw Error(Format("{0} not suport {1}", FullTypeName(typeid(instance)), FullTypeName(typeid(Componant))));
        }
        Attach(added.Add(As<Componant>(made)));
    }
    init(added);
    for (const Ref<Componant>& component : added)
        Initialise(component);
    return added;
}

void Entity::Attach(const Ref<Componant>& component) {
    component->_entity = this;
    component->node = _Components.AddLast(component);
    if (auto* update = dynamic_cast<IUpdate*>(component.get())) {
        component->update_node = updates.AddLast({component, update});
        RefreshWork();
    }
}

void Entity::Initialise(const Ref<Componant>& component) {
    const Ref<Entity> self(this);
    CallHook(*component, &Componant::Awake, "Awake");
    onAddComponent.Raise(component);
    if (!isActive || std::exchange(component->hasStart, true))
        return;
    TimeMgr::singleton()->NextFrame([self, component] {
        if (self->_validate && component->_validate)
            self->CallHook(*component, &Componant::OnStart, "OnStart");
    });
}

void Entity::Unlink(Componant& component) {
    if (component.update_node) {
        updates.Remove(std::exchange(component.update_node, nullptr));
        RefreshWork();
    }
    if (component.node)
        _Components.Remove(std::exchange(component.node, nullptr));
}

void Entity::Remove(const Ref<Componant>& component) {
    onRemoveComponent.Raise(component);
    Unlink(*component);
    CallHook(*component, &Componant::OnDestroy, "OnDestroy");
}

List<Ref<Componant>> Entity::Components() const {
    List<Ref<Componant>> all;
    for (const Ref<Componant>& component : _Components)
        all.Add(component);
    return all;
}

List<Ref<Componant>> Entity::ComponentsInChilds() const {
    List<Ref<Componant>> all = Components();
    for (const Children::Node* child = _Childs.Last(); child; child = child->Previous())
        all.AddRange(child->Value->ComponentsInChilds());
    return all;
}

void Entity::CallHook(Componant& component, void (Componant::*hook)(), std::string_view hookName) const {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        ReportError(component, hookName, error);
    }
}

void Entity::ReportError(const Componant& component, std::string_view hookName, const std::exception& error) const {
    const std::string className = component.ClassName();
    try {
        MyLog::LogError("Entity [{0}] call {1}.{2} error!,{3}", entityName, className, hookName, error);
    } catch (const std::exception& second) {
        MyLog::LogError("Entity [{0}] {1}.{2} _OnError error!,{3}", entityName, className, hookName, second);
    }
}

} // namespace game
