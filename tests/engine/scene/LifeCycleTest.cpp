#include "base/KeptBlocks.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

/// Notes every callback, and runs `action` in the one named `trigger`.
struct Probe : Component {
    void Note(const std::string& callback) {
        *trace += node()->name() + "." + callback + " ";
        if (callback == trigger)
            action();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { fixedTime += GameTime::delta(); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool) override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }

    std::shared_ptr<std::string> trace;
    std::string trigger;
    std::function<void()> action;
    float fixedTime = 0;
};

Routine Script(std::shared_ptr<std::string> trace, List<RoutineWait> waits) {
    const std::shared_ptr<void> onExit(nullptr, [trace](void*) { *trace += "exit "; });
    for (const RoutineWait& wait : waits) {
        co_await wait;
        *trace += std::to_string(GameTime::frame()) + " ";
    }
}

Routine Wrap(Routine inner, std::shared_ptr<std::string> trace) {
    co_await std::move(inner);
    *trace += "after ";
}

Routine DestroyAndGoOn(Ref<Node> node, std::shared_ptr<std::string> trace) {
    node->DestroyNow();
    *trace += "still here ";
    co_await NextFrame();
    *trace += "too far ";
}

/// Notes where its frame lies, and waits for `go`.
Routine AwaitGo(std::shared_ptr<std::string> trace, std::shared_ptr<bool> go, std::shared_ptr<const void*> frame) {
    const std::shared_ptr<void> onExit(nullptr, [trace](void*) { *trace += "exit "; });
    const std::string said = "go ";
    *frame = &said;
    co_await Until([go] { return *go; });
    *trace += said;
    co_await NextFrame();
    *trace += "done ";
}

/// Notes its name at each of `frames` frames, and runs `first` at the first.
Routine Tick(std::shared_ptr<std::string> trace, std::string name, int frames, std::function<void()> first) {
    for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        *trace += name + std::to_string(frame) + " ";
        if (frame == 1 && first)
            first();
    }
}

Routine FailWith(Task<int> number) {
    const int result = co_await number;
    throw Error("got " + std::to_string(result));
}

class LifeCycleTest : public EngineTest {
protected:
    Ref<Probe> Make(std::string name, const Ref<Node>& parent = {}) {
        const Ref<Probe> probe = New<Probe>();
        probe->trace = trace;
        Node::Create(std::move(name), parent)->Attach(probe);
        return probe;
    }
    static void When(const Ref<Probe>& probe, std::string trigger, std::function<void()> action) {
        probe->trigger = std::move(trigger);
        probe->action = std::move(action);
    }
    static Ref<Component> Host() { return Node::Create()->Add<Component>(); }
    std::string Take() { return std::exchange(*trace, {}); }

    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
};

TEST_F(LifeCycleTest, CallbacksComeInOrder) {
    const Ref<Node> root = Build("<Node active='false'/>");
    const Ref<Probe> a = Make("a", root);
    const Ref<Probe> b = Make("b", a->node());
    b->SetEnabled(false);
    EXPECT_EQ(Take(), "");
    root->SetActive(true);
    EXPECT_EQ(Take(), "a.create a.enable b.create ");

    When(a, "update", [b = b.get()] { b->SetEnabled(true); });
    Step();
    EXPECT_EQ(Take(), "a.start a.update b.enable b.start a.late b.late ");
    engine.SetPaused(true);
    EXPECT_EQ(Take(), "a.pause b.pause ");

    When(b, "destroy", [&] { EXPECT_TRUE(a && b && root); });
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_EQ(Take(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(root || a || b || b->node());
    EXPECT_TRUE(engine.roots().IsEmpty());
}

TEST_F(LifeCycleTest, AnyCallbackMayDestroyTheTreeOrThrow) {
    for (const char* trigger : {"enable", "start", "update", "late", "disable", "destroy"}) {
        const Ref<Node> root = Node::Create();
        root->SetActive(false);
        const Ref<Probe> first = Make("a", root);
        const Ref<Probe> second = Make("b", root);
        When(first, trigger, [node = root.get()] {
            node->DestroyNow();
            throw Error("boom");
        });
        root->SetActive(true);
        Step();
        first->DestroyComponentNow();
        log.ExpectError("boom");
        EXPECT_FALSE(root || first || second) << trigger;
        const std::string seen = Take();
        EXPECT_EQ(seen.find("a.destroy"), seen.rfind("a.destroy")) << seen;
        EXPECT_EQ(seen.find("b.create") == seen.npos, seen.find("b.destroy") == seen.npos) << seen;
    }
}

// The destruction's walk holds what it walks from room kept between destructions: a callback may change the lists
// it walks, and a destruction that has been done once takes no memory of its own.
TEST_F(LifeCycleTest, EachPartOfADestroyedTreeHearsOfItOnceWhateverItsCallbacksChange) {
    const Ref<Node> shelter = Node::Create("shelter");
    const auto tree = [&](bool changing) {
        const Ref<Node> root = Node::Create("root");
        const Ref<Probe> first = Make("a", root);
        Make("b", root);
        const Ref<Probe> rescued = Make("c", root);
        Make("d", rescued->node());
        // While the tree goes, one of its parts is moved out of it and another is added to it.
        if (changing)
            When(first, "destroy", [root = root.get(), shelter, rescued = rescued->node()] {
                rescued->SetParent(shelter);
                root->Add<Component>();
            });
        return root;
    };
    tree(true)->DestroyNow();
    EXPECT_EQ(Take(), "a.create a.enable b.create b.enable c.create c.enable d.create d.enable a.disable b.disable "
                      "c.disable d.disable a.destroy c.enable d.enable b.destroy ");
    ASSERT_EQ(shelter->childCount(), 1);
    EXPECT_EQ(shelter->Child(0)->name(), "c");
    shelter->Child(0)->DestroyNow();
    Take();

    tree(false)->DestroyNow();
    Take();
    const Ref<Node> again = tree(false);
    const std::int64_t taken = kept::TakenCount();
    again->DestroyNow();
    EXPECT_EQ(kept::TakenCount() - taken, 0);
    EXPECT_EQ(Take(), "a.create a.enable b.create b.enable c.create c.enable d.create d.enable a.disable b.disable "
                      "c.disable d.disable a.destroy b.destroy c.destroy d.destroy ");
    shelter->DestroyNow();
}

TEST_F(LifeCycleTest, NothingIsLeftBehindUnderADestroyedParent) {
    const Ref<Node> closed = Node::Create();
    closed->DestroyNow();
    const Ref<Node> late = Build("<Node/>", closed);
    Step();
    EXPECT_FALSE(late);
}

TEST_F(LifeCycleTest, TheTimeScaleGovernsFixedStepsAndDelays) {
    const Ref<Probe> probe = Make("a");
    GameTime::SetScale(2);
    probe->node()->DestroyAfter(2.05f);
    StepSeconds(1);
    EXPECT_NEAR(probe->fixedTime, 2, 0.021);
    EXPECT_NEAR(GameTime::unscaledNow(), 1, 1e-6);
    GameTime::SetScale(0);
    StepSeconds(1);
    EXPECT_TRUE(probe);

    GameTime::SetScale(1);
    backend.Advance(60);
    Step();
    EXPECT_EQ(GameTime::delta(), GameTime::LongestFrame);
    EXPECT_FALSE(probe);
}

TEST_F(LifeCycleTest, RoutinesWaitForFramesAndSeconds) {
    backend.frameSeconds = 0.1;
    GameTime::SetScale(0.5f);
    const Ref<Component> host = Host();
    engine.onLayout.Add(host, [this] { *trace += GameTime::frame() == 1 ? "layout " : ""; });
    const Ref<RoutineHandle> routine = host->StartRoutine(
        Script(trace, {NextFrame(), EndOfFrame(), EndOfFrame(), Seconds(0.2f), RealSeconds(0.2f), Seconds(0)}));
    Step(10);
    EXPECT_EQ(Take(), "1 layout 1 2 6 8 9 exit ");
    EXPECT_FALSE(routine->running());
}

TEST_F(LifeCycleTest, ARoutineEndsWithItsNodeButNotWhenDisabled) {
    const std::pair<std::function<void(Component&)>, const char*> cases[] = {
        {[](Component& host) { host.StopAllRoutines(); }, "exit "},
        {[](Component& host) { host.node()->SetActive(false); }, "exit "},
        {[](Component& host) { host.DestroyComponentNow(); }, "exit "},
        {[](Component& host) { host.SetEnabled(false); }, "4 exit after "},
    };
    for (const auto& [interfere, expected] : cases) {
        const Ref<Component> host = Host();
        host->StartRoutine(Wrap(Script(trace, {NextFrame()}), trace));
        interfere(*host);
        Step();
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(LifeCycleTest, RoutinesStartedOrEndedInAPassKeepTheirTurns) {
    const Ref<Component> host = Host();
    Ref<RoutineHandle> stopped;
    host->StartRoutine(Tick(trace, "a", 3, [&] {
        Component::StopRoutine(stopped);
        host->StartRoutine(Tick(trace, "d", 2, {}));
    }));
    host->StartRoutine(Tick(trace, "b", 1, {}));
    stopped = host->StartRoutine(Tick(trace, "c", 3, {}));
    host->StartRoutine(Tick(trace, "e", 2, {}));
    Step(4);
    EXPECT_EQ(Take(), "a1 b1 e1 a2 e2 d1 a3 d2 ");
}

TEST_F(LifeCycleTest, ARoutinesFrameServesAgainOnlyOnceItsRoutineIsOverAndAnEndedHandleLeavesItAlone) {
    const Ref<Component> host = Host();
    const auto go = std::make_shared<bool>(false);
    const auto frame = std::make_shared<const void*>(nullptr);
    const Ref<RoutineHandle> first = host->StartRoutine(AwaitGo(trace, go, frame));
    const void* const firstFrame = *frame;
    Step();
    Component::StopRoutine(first);
    EXPECT_EQ(Take(), "exit ");
    EXPECT_EQ(go.use_count(), 1) << "the stopped routine's wait still holds its condition";

    const Ref<RoutineHandle> second = host->StartRoutine(AwaitGo(trace, go, frame));
    if (kept::Keeping)
        EXPECT_EQ(*frame, firstFrame);
    Step();
    Component::StopRoutine(first);
    EXPECT_FALSE(first->running());
    EXPECT_TRUE(second->running());
    *go = true;
    Step(3);
    EXPECT_EQ(Take(), "go done exit ");

    // One that ended by itself, while its handle is still held.
    const Ref<RoutineHandle> third = host->StartRoutine(AwaitGo(trace, go, frame));
    if (kept::Keeping)
        EXPECT_EQ(*frame, firstFrame);
    Component::StopRoutine(second);
    Step(2);
    EXPECT_EQ(Take(), "go done exit ");
    EXPECT_FALSE(third->running());
}

TEST_F(LifeCycleTest, ARoutineMayDestroyItsOwnNode) {
    const Ref<Component> host = Host();
    host->StartRoutine(DestroyAndGoOn(host->node(), trace));
    Step(2);
    EXPECT_EQ(Take(), "still here ");
}

TEST_F(LifeCycleTest, ResultsAndFailuresTravelOutward) {
    const TaskSource<int> source;
    Host()->StartRoutine(Wrap(FailWith(source.task()), trace));
    Step(2);
    source.SetResult(7);
    Step();
    log.ExpectError("got 7");
    EXPECT_EQ(Take(), "");
}

TEST_F(LifeCycleTest, ASceneReplacesAllButTheKeptNodes) {
    Assets::Get().AddFile("Scenes/Town.xml", "<Node><Node name='well'/></Node>");
    const Ref<Node> old = Node::Create();
    const Ref<Probe> kept = Make("kept", old);
    kept->node()->KeepAcrossScenes();

    engine.LoadScene("Nowhere");
    Step(2);
    log.ExpectError("no scene \"Nowhere\"");
    EXPECT_TRUE(old);

    const Ref<Operation> load = engine.LoadScene("town");
    Step();
    EXPECT_TRUE(load->progress() > 0 && !load->done() && old);
    Step();
    EXPECT_TRUE(load->Finished().IsCompleted() && !old && kept && Node::FindInScene("Town/well"));
    EXPECT_EQ(engine.sceneName(), "Town");

    engine.Quit();
    Step(2);
    const std::string seen = Take();
    EXPECT_TRUE(engine.hasQuit() && seen.find("kept.quit") != seen.npos && seen.find("quit") == seen.rfind("quit"));
}

} // namespace
} // namespace game
