/*
 * Builds the framework's managers, leads them through their life cycle and runs the frames.
 * Create, Start, Exit and Destroy combine the managers' own steps with the Imp hooks a derived
 * class overrides, and both Update overloads end in RunFrame. Destroy clears the singletons
 * through the registry, which calls back into this class's ClearSingleton.
 */
#include "framework/DozivApp.h"

#include "framework/calendar/RefreshMgr.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerMgr.h"
#include "framework/entity/Entity.h"
#include "framework/plugin/PluginMgr.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/threads/OneThreadSynchronizationContext.h"
#include "framework/time/TimeMgr.h"
#include "framework/types/Builder.h"

namespace game {

namespace {

constexpr int SpareNetworkBuffers = 10000;

} // namespace

DozivApp::DozivApp(Ref<INetworkLayer> networkLayer)
    : context(New<OneThreadSynchronizationContext>()), network(std::move(networkLayer)) {
    context->SetSynchronizationContext();
    // An existing registry is kept, since a second one would log a repeat and take its place.
    if (!SingletonMgr::singleton())
        New<SingletonMgr>();
    New<Builder>();
    New<PluginMgr>()->AddPlugin<DozivPlugin>();
    New<GameTypes>();
    // Before any component, whose start it queues.
    New<TimeMgr>();
    New<MainThreadLogic>(SpareNetworkBuffers);
    Entity::root()->AddComponent<RefreshMgr>();
    Entity::root()->AddComponent<TimerMgr>();
    New<ResTimerMgr>();
    // Comes last because the network builds on the managers and the root entity made above.
    if (network)
        network->Construct();
}

Task<> DozivApp::Create() {
    if (network)
        network->Create();
    GameTypes::singleton()->Create();
    MainThreadLogic::singleton()->SetMainThreadUseCurThread();
    co_await CreateImp();
}

Task<> DozivApp::Start() {
    co_await StartImp();
}

Task<> DozivApp::Exit(bool isDump) {
    // Each stage is awaited before the next, so the derived class leaves while plugins and
    // entities are still there, and the plugins while the entities are.
    co_await ExitImp(isDump);
    co_await PluginMgr::singleton()->Exit(isDump);
    co_await Entity::root()->Exit(isDump);
}

Task<> DozivApp::Destroy() {
    DestroyImp();
    co_await PluginMgr::singleton()->Destroy();
    Entity::root()->DestroyImmediately();
    // The entity tree is gone by now, so its components could still reach the managers as they
    // were destroyed.
    if (const Ref<SingletonMgr> registry = SingletonMgr::singleton())
        registry->ClearSingleton();
    Entity::ForgetRoot();
}

void DozivApp::ClearSingleton() {
    context->Close();
    network = nullptr;
    Singleton::ClearSingleton();
}

FrameTimer DozivApp::Update() {
    return RunFrame(std::nullopt);
}

FrameTimer DozivApp::Update(double addSecond) {
    return RunFrame(addSecond);
}

FrameTimer DozivApp::RunFrame(std::optional<double> addSecond) {
    // Any step can be the one that completes Destroy, so each looks its manager up afresh.
    const Ref<DozivApp> self(this);
    // Clock and root are held for the whole frame, so it can finish with them after a step has
    // cleared the singletons. The queue and the plugins are skipped when they are gone.
    const Ref<TimeMgr> time = TimeMgr::singleton();
    const Ref<Entity> root = Entity::root();

    ProcessMessages();
    // Tests whether a step was given, not its value: a step of 0 still goes to the clock as 0.
    const FrameTimer ft = addSecond ? time->Update(*addSecond) : time->Update();
    if (const Ref<MainThreadLogic> queue = MainThreadLogic::singleton())
        queue->UpdateRun();
    context->Update();
    root->Update(ft);
    if (const Ref<PluginMgr> plugins = PluginMgr::singleton())
        plugins->Update(ft);
    UpdateImp(ft);
    ProcessMessages();
    return ft;
}

void DozivApp::ProcessMessages() {
    // The local reference keeps the layer alive when a message leads to ClearSingleton, which
    // drops the member.
    if (const Ref<INetworkLayer> layer = network)
        layer->ProcessMessages();
}

void DozivApp::BlockingMainThreadWaitTask(const Task<>& task) {
    // A wait of 60 seconds of clock time takes about 60 turns here, not a real minute. The frames
    // have to be able to complete the task, or the loop does not end.
    while (!task.IsCompleted())
        Update(1.0);
    task.Result();
}

} // namespace game
