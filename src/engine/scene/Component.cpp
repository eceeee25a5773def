/*
 * Keeps a component's callbacks, frame passes and routines in step with its flags and its node.
 * RefreshLifeCycle compares what should hold with what life records and runs the callbacks that
 * are due. A newly running component waits in the start pass until RunStart moves it to the
 * others, and it leaves those whose callback it does not override. Destruction runs the last
 * callbacks in AnnounceDestruction, then FinishDestruction takes the component off its node.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

void DropWiredReferences(const ClassInfo& table, void* instance);

// Clears references in place, also inside structs and lists; a list keeps its length and its items
// become null.
void DropWiredReferences(const TypeInfo& type, void* value) {
    if (type.kind == TypeKind::Ref) {
        // Nodes and assets stay: a destroyed node holds nothing, so they close no cycle.
        Object* target = type.reference->get(value);
        if (target && !dynamic_cast<Node*>(target) && !dynamic_cast<Asset*>(target))
            type.reference->set(value, nullptr);
    } else if (type.kind == TypeKind::List && (type.element->classInfo || type.element->list)) {
        for (int i = 0; i < type.list->count(value); ++i)
            DropWiredReferences(*type.element, type.ElementAt(value, i));
    } else if (type.kind == TypeKind::Struct) {
        DropWiredReferences(type.classInfo(), value);
    }
}

void DropWiredReferences(const ClassInfo& table, void* instance) {
    for (const FieldInfo* field : table.allFields)
        if (!field->IsProperty())
            DropWiredReferences(*field->type, field->Address(table.Upcast(instance, *field->owner)));
}

} // namespace

void Component::Describe(Class<Component>& c) {
    c.Property<&Component::enabled, &Component::SetEnabled>();
    c.Abstract();
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (std::exchange(life.enabled, enabled) == enabled || !life.node)
        return;
    // Keeps the component alive, as a callback may drop the last other reference to it.
    const Ref<Component> self = this;
    life.node->MarkChanged();
    RefreshLifeCycle();
}

void Component::RefreshLifeCycle() {
    // Each step looks at the flags again, since the callback before it may have changed them.
    const auto onActiveNode = [this] { return life.node->activeInTree() && !life.dying; };
    if (!life.created && onActiveNode()) {
        // Set before the callback, which may come back here through SetEnabled and must not run
        // OnCreate twice.
        life.created = true;
        RunCallback(&Component::OnCreate);
    }
    const bool shouldRun = life.enabled && onActiveNode();
    if (std::exchange(life.running, shouldRun) != shouldRun) {
        if (shouldRun) {
            // Comes before OnEnable: if that disables the component, the nested call leaves the
            // passes, and joining afterwards would put a stopped component back.
            JoinPasses();
            RunCallback(&Component::OnEnable);
        } else {
            LeavePasses();
            RunCallback(&Component::OnDisable);
        }
    }
    if (!onActiveNode())
        StopAllRoutines();
}

void Component::RunStart() {
    Engine::Current().passes[StartPass].Remove(*this);
    // JoinPasses chooses the passes by this flag. OnStart comes last so that it can still disable
    // the component; if it throws, it is not run again.
    life.started = true;
    JoinPasses();
    OnStart();
}

void Component::RunCallback(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        console::ReportCurrentException(ClassName() + " on " + life.node->Path());
    }
}

void Component::JoinPasses() {
    ComponentQueue* passes = Engine::Current().passes;
    if (!life.started) {
        passes[StartPass].Add(*this);
        return;
    }
    // UpdatePass is 2, so SignOff(UpdatePass) sets the bit of value 4, and the component stays out
    // of that pass even after it is disabled and enabled again.
    for (const FramePass pass : {FixedPass, UpdatePass, LatePass})
        if (!(life.unusedPasses & 1 << pass))
            passes[pass].Add(*this);
}

void Component::LeavePasses() {
    for (ComponentQueue& pass : Engine::Current().passes)
        pass.Remove(*this);
}

void Component::SignOff(FramePass pass) {
    life.unusedPasses |= 1 << pass;
    Engine::Current().passes[pass].Remove(*this);
}

// Reached only in a class that does not override it, so the first call takes the component out of
// the pass. OnUpdate and OnLateUpdate work alike.
void Component::OnFixedStep() {
    SignOff(FixedPass);
}

void Component::OnUpdate() {
    SignOff(UpdatePass);
}

void Component::OnLateUpdate() {
    SignOff(LatePass);
}

Ref<RoutineHandle> Component::StartRoutine(Routine routine) {
    if (!life.node->activeInTree() || life.dying) {
        console::Warning(ClassName() + " cannot start a routine on the inactive node " + life.node->Path());
        return {};
    }
    Ref<RoutineHandle> handle = New<RoutineHandle>(this, std::move(routine));
    // Counted and listed before the first Resume, so that a StopAllRoutines from within the
    // routine does not return early and finds it.
    ++life.routineCount;
    Engine::Current().routines.Add(handle);
    handle->Resume();
    return handle;
}

void Component::StopRoutine(const Ref<RoutineHandle>& routine) {
    if (routine)
        Ref(routine)->Stop();
}

void Component::StopAllRoutines() {
    if (life.routineCount == 0)
        return;
    // Those that were there at the start, by index: stopping destroys a routine's locals, which may start others.
    // The list loses none until the engine's next pass over it.
    const List<Ref<RoutineHandle>>& routines = Engine::Current().routines;
    // Each handle is copied before it is stopped, because a routine started meanwhile may make the
    // list grow and move its items.
    for (int i = 0, count = routines.Count(); i < count; ++i)
        if (routines[i]->owner == this)
            Ref(routines[i])->Stop();
}

void Component::DestroyComponent() {
    if (!life.dying)
        Engine::Current().doomed.Add({nullptr, this, 0});
}

void Component::DestroyComponentNow() {
    // The temporary reference holds the component while its node lets go of it.
    if (!life.dying)
        Ref(this)->FinishDestruction();
}

void Component::AnnounceDestruction() {
    // With dying set, RefreshLifeCycle treats the node as inactive: it runs OnDisable if the
    // component was running, and stops the routines.
    if (std::exchange(life.dying, true))
        return;
    RefreshLifeCycle();
    if (life.created)
        RunCallback(&Component::OnDestroy);
}

void Component::FinishDestruction() {
    AnnounceDestruction();
    if (IsDestroyed())
        return;
    // If the node no longer had the component in its list, the canvas count is left alone.
    const bool held = life.node->ownComponents.Remove(this);
    if (AsCanvasComponent()) {
        if (held)
            life.node->CountCanvasParts(-1);
        life.node->RaiseRevisions();
    } else
        life.node->MarkChanged();
    MarkDestroyed();
    life.wires.Clear();
    if (const ClassInfo* table = GetClass())
        DropWiredReferences(*table, table->Instance(*this));
}

} // namespace game
