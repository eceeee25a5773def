/*
 * Runs the frame as a fixed sequence of stages over lists that the stages share. Callbacks may add
 * to those lists while a stage is going over them, so the loops go by index and hold a Ref to the
 * entry whose code is running. Delayed destruction waits in `doomed` and is carried out at two
 * points of the frame, outside the component passes. The clocks move once, after the events, and
 * the later stages work with that time.
 */
#include "engine/scene/Engine.h"

#include "base/Log.h"
#include "engine/assets/Texture.h"
#include "engine/backend/Backend.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/DropWhere.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(Backend& backend) : platform(backend) {
    if (current)
        Throw(ErrorKind::InvalidOperation, "there is an engine already");
    RegisterClasses<Camera, BoxCollider, CapsuleCollider, MeshCollider, Sprite>();
    // Set only after the check and the registration, so a constructor that throws leaves an
    // earlier engine registered.
    current = this;
    time.realAtStart = backend.Now();
}

Engine::~Engine() {
    // Letting go of one thing may call for another, so go round until nothing is left.
    while (true) {
        // Each round looks at the roots first, so a node made while an operation or service is let
        // go is destroyed before the next service goes.
        if (!rootNodes.IsEmpty())
            Ref(rootNodes.Last())->DestroyNow();
        else if (!operations.IsEmpty())
            operations.RemoveLast();
        else if (!doomed.IsEmpty())
            doomed.RemoveLast();
        else if (!services.IsEmpty())
            services.RemoveLast();
        else
            break;
    }
    // Cleared last, because destroying a root still asks for the engine: Node::Siblings finds the
    // root list through Current().
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        Throw(ErrorKind::InvalidOperation, "there is no engine");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

Object* Engine::FindService(const std::type_info& type) const {
    for (const ServiceSlot& slot : services)
        if (slot.type == &type) // the program is one module, so a class has one type_info
            return slot.object.get();
    return nullptr;
}

// The object is complete before it is listed, so a service that asks for another in its
// constructor is listed after it and goes before it. The reference is to the object, not to the
// slot, and outlasts growth of the list.
Object& Engine::AddService(const std::type_info& type, Ref<Object> service) {
    return *services.Add({&type, std::move(service)}).object;
}

Vector2 Engine::screenSize() const {
    return platform.screenSize();
}

const List<Ref<Camera>>& Engine::cameras() {
    if (!std::exchange(camerasSorted, true))
        runningCameras.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
    return runningCameras;
}

void Engine::Start(Ref<Operation> operation) {
    operations.Add(std::move(operation));
}

void Engine::RunFrame() {
    if (std::exchange(inFrame, true))
        Throw(ErrorKind::InvalidOperation, "a frame cannot run inside a frame");

    RunGuarded("events", [this] { platform.PollEvents(*this); });
    AdvanceClocks();
    // Counted before input is raised, so an operation that an input handler starts is not stepped
    // until the next frame.
    const int earlierOperations = operations.Count();
    RunGuarded("input", [this] { onInput.Raise(); });
    AdvanceOperations(earlierOperations);

    RunFixedSteps();
    RunPass(Component::UpdatePass, &Component::OnUpdate);
    ResumeRoutines(false);
    RunGuarded("animation", [this] { onAnimate.Raise(); });
    RunPass(Component::LatePass, &Component::OnLateUpdate);

    // Before the layout, so that what was destroyed in this frame takes no room and is not drawn.
    DestroyDoomed();
    RunGuarded("layout", [this] { onLayout.Raise(); });
    RunGuarded("drawing", [this] { platform.Render(*this); });
    ResumeRoutines(true);
    DestroyDoomed();

    // The exchange lets OnAppQuit go out once, however often Quit is called.
    if (quitRequested && !std::exchange(quit, true))
        Broadcast([](Component& component) { component.OnAppQuit(); });
    inFrame = false;
}

void Engine::AdvanceClocks() {
    const double real = GameTime::real();
    const double elapsed = real - std::exchange(time.unscaledNow, real);
    // The cap comes before the scale: a stall of 2 s at scale 2 gives an unscaledDelta of 2, while
    // `delta` and the advance of `now` are 2/3.
    const double scaled = std::min<double>(elapsed, GameTime::LongestFrame) * time.scale;
    time.unscaledDelta = static_cast<float>(elapsed);
    time.delta = static_cast<float>(scaled);
    time.now += scaled;
    ++time.frame;
}

void Engine::AdvanceOperations(int count) {
    // Step may start further operations; they land beyond `count`. Finished ones are removed after
    // the loop, so the indexes hold meanwhile.
    for (int i = 0; i < count; ++i)
        Ref(operations[i])->Step();
    operations.RemoveAll([](const Ref<Operation>& operation) { return operation->done(); });
}

void Engine::RunPass(int pass, void (Component::*callback)()) {
    // One start may bring in further components, so this repeats until none is waiting. It relies
    // on RunStart taking its component out of the queue.
    while (!passes[Component::StartPass].IsEmpty())
        passes[Component::StartPass].Run(&Component::RunStart);
    passes[pass].Run(callback);
}

void Engine::RunFixedSteps() {
    time.inFixedStep = true;
    // What is left over carries to later frames: with a step of 0.02, fixedNow at 0.10 and now at
    // 0.15, two steps run and fixedNow ends at 0.14.
    while (time.fixedNow + time.fixedStep <= time.now) {
        time.fixedNow += time.fixedStep;
        RunPass(Component::FixedPass, &Component::OnFixedStep);
    }
    time.inFixedStep = false;
}

void Engine::ResumeRoutines(bool atEndOfFrame) {
    // Those started in the pass have run up to their first wait, which lasts until the next pass.
    for (int i = 0, count = routines.Count(); i < count; ++i)
        Ref(routines[i])->ResumeIfDue(atEndOfFrame);
    // One started by an ended handle's destructor stays, and so do the ended ones before it, until the next pass.
    DropWhere(routines, [](const Ref<RoutineHandle>& routine) { return !routine->running(); });
}

void Engine::DestroyDoomed() {
    // By index, because one destruction may doom more.
    for (int i = 0; i < doomed.Count(); ++i) {
        if (doomed[i].time > time.now)
            continue;
        // Moved to a local, because a destruction that dooms more may reallocate the list under
        // the entry.
        const Doomed due = std::move(doomed[i]);
        if (due.node)
            due.node->DestroyNow();
        if (due.component)
            due.component->DestroyComponentNow();
    }
    // A destroyed node tests false, so this also drops an entry that is not yet due if its node
    // went some other way.
    doomed.RemoveAll([](const Doomed& entry) { return !entry.node && !entry.component; });
}

void Engine::SetPaused(bool paused) {
    Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void Engine::SetFocused(bool focused) {
    Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void Engine::Broadcast(const std::function<void(Component&)>& notify) {
    // Gathered before the first call, since a listener may change the tree. Each is tested again
    // at its turn, as an earlier one may have destroyed or deactivated it.
    List<Ref<Component>> listeners;
    for (const Ref<Node>& root : rootNodes)
        listeners.AddRange(root->GetAllBelow<Component>());
    for (const Ref<Component>& listener : listeners)
        if (listener && listener->node()->activeInTree())
            RunGuarded(listener->ClassName(), [&] { notify(*listener); });
}

} // namespace game
