/*
 * Runs an entity tree through single frames and checks the exact order in which component hooks
 * are called. Probe components write each hook call to a shared trace and then run an action the
 * test may have set, which can change the tree in mid-walk or throw. The fixture keeps one entity,
 * top, under the root; a test adds children and probes below it, calls Step for one frame and
 * compares the trace as one string. Hooks that run outside a frame, such as Awake on adding, are
 * read with a plain Take between steps.
 */
#include "framework/entity/Entity.h"

#include "base/Dict.h"
#include "base/Format.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Probe : Componant, IUpdate {
    Probe(Trace* trace, std::string name) : trace(trace), name(std::move(name)) {}

    // Writes the entry before running the action, so a hook whose action throws still shows, and
    // what the action causes comes after it, as in "a.update late.awake".
    void Note(const std::string& hook) {
        trace->Add(name + "." + hook);
        Invoke(on.Get(hook));
    }
    void Awake() override { Note("awake"); }
    void OnStart() override { Note("start"); }
    void Update(const FrameTimer& ft) override {
        // In milliseconds: a turn that covers two frames of 0.1 s leaves 200 here.
        step = ft.iElapse;
        Note("update");
    }
    void OnDestroy() override { Note("destroy"); }
    Task<> OnAppExit(bool) override { co_return Note("exit"); }

    Trace* trace;
    std::string name;
    Dict<std::string, Action<>> on;
    int step = 0;
};

struct EntityTest : FrameworkTest {
    // Runs before the members go, while the trace that the probes point to still exists. Some
    // tests have destroyed top by then, so a second call must be harmless.
    ~EntityTest() override { top->DestroyImmediately(); }

    Ref<Probe> Add(const Ref<Entity>& entity, std::string name) { return entity->AddComponent<Probe>(&trace, name); }
    Ref<Probe> AddOnChild(std::string name) { return Add(top->AddChild(name), name); }
    std::string Step(double seconds = 0.02) {
        trace.Take();
        Frame(seconds);
        return trace.Take();
    }

    // Stands before top so that it is destroyed after it: probes keep a raw pointer to it.
    Trace trace;
    Ref<Entity> top = New<Entity>("top");
};

TEST_F(EntityTest, ComponentsStartOnceAndChildrenUpdateFirst) {
    Add(top, "a");
    const auto child = top->AddChild("child");
    child->SetActive(false);
    Add(child, "b");
    Add(top, "doomed")->DestroyImmediately();
    EXPECT_EQ(trace.Take(), "a.awake b.awake doomed.awake doomed.destroy");
    EXPECT_EQ(Step(), "a.start a.update");

    // Activation starts b at once, outside a frame; the second call changes nothing, so there is
    // one start.
    child->SetActive(true);
    child->SetActive(true);
    EXPECT_EQ(trace.Take(), "b.start");
    EXPECT_EQ(Step(), "b.update a.update");
    EXPECT_EQ(child->path(), "Root/top/child");

    child->SetParent(nullptr);
    EXPECT_EQ(Step(), "a.update");
}

TEST_F(EntityTest, AComponentAddedDuringTheWalkMayUpdateBeforeItStarts) {
    const auto a = AddOnChild("a");
    // By now the frame's starts are done, but top's own components come after its children, so the
    // same walk still reaches late: it updates first and starts at the head of the next frame.
    a->on.Set("update", [&] {
        Add(top, "late");
        a->on.Clear();
    });
    EXPECT_EQ(Step(), "a.start a.update late.awake late.update");
    EXPECT_EQ(Step(), "late.start a.update late.update");
}

TEST_F(EntityTest, WalksSurviveTheRemovalOfAnyEntry) {
    const auto a = AddOnChild("a"), b = AddOnChild("b"), c = AddOnChild("c"), d = AddOnChild("d");
    const auto x = Add(top, "x"), y = Add(top, "y"), z = Add(top, "z");
    Step();
    // Removes the entry being walked and the one after it, and moves c under d. The walk still
    // reaches c there, ahead of d, as children go first.
    a->on.Set("update", [&] {
        a->entity()->DestroyImmediately();
        b->entity()->DestroyImmediately();
        c->entity()->SetParent(d->entity());
    });
    x->on.Set("update", [&] { y->DestroyImmediately(); });
    EXPECT_EQ(Step(), "a.update a.destroy b.destroy c.update d.update x.update y.destroy z.update");

    // Destroying top in mid-walk leaves z without an update. Own components go from last to first,
    // then the children, so d goes before c below it.
    x->on.Set("update", [&] { top->DestroyImmediately(); });
    EXPECT_EQ(Step(), "c.update d.update x.update z.destroy x.destroy d.destroy c.destroy");
}

TEST_F(EntityTest, DestructionHappensOnceAndRefusesAdditions) {
    const auto a = Add(top, "a"), b = Add(top, "b");
    AddOnChild("child");
    // Fires while a is being removed, before a's own OnDestroy: top takes down b and child first,
    // and a.destroy comes last and once, although the destruction of a began it all.
    top->onRemoveComponent.Add(trace.owner, [&] { top->DestroyImmediately(); });
    trace.Take();
    a->DestroyImmediately();
    a->DestroyImmediately();
    EXPECT_EQ(trace.Take(), "b.destroy child.destroy a.destroy");
    EXPECT_FALSE(a || b || top);
    EXPECT_EQ(Step(), "");
    EXPECT_ERROR(top->AddChild("late"), InvalidOperation);
    EXPECT_ERROR(Add(top, "late"), InvalidOperation);
    EXPECT_ERROR(New<Entity>("other")->SetParent(top), InvalidOperation);
}

TEST_F(EntityTest, AFailingHookIsLoggedAndTheOthersRun) {
    const auto failEverywhere = [](const Ref<Probe>& probe) {
        for (const char* hook : {"awake", "start", "update", "exit", "destroy"})
            probe->on.Set(hook, Boom);
    };
    // The actions are set before Awake runs, so the log has the awake failure too.
    top->AddComponentAndInit<Probe>(failEverywhere, &trace, "bad");
    Add(top, "good");
    EXPECT_EQ(Step(), "bad.start good.start bad.update good.update");
    AddOnChild("child")->entity()->SetActive(false);
    top->Exit(false).Result();
    top->DestroyImmediately();
    // Exit takes children first and components in order of adding; destruction takes components in
    // reverse and children last.
    EXPECT_EQ(trace.Take(), "child.awake child.exit bad.exit good.exit good.destroy bad.destroy child.destroy");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Entity [top] call Probe.Awake error!,"),
                                              StartsWith("Entity [top] call Probe.OnStart error!,"),
                                              StartsWith("Entity [top] call Probe.Update error!,"),
                                              StartsWith("Emtity Probe.OnAppExit(False) error. path:Root/top,msg: "),
                                              StartsWith("Entity [top] call Probe.OnDestroy error!,")));
}

TEST_F(EntityTest, ABatchIsAttachedWholeBeforeAnyAwakes) {
    const auto probe = [this](std::string name) { return [=, this] { return New<Probe>(&trace, name); }; };
    const auto count = [this](const auto&) { trace.Add(ToString(top->GetComponents<IUpdate>().Count())); };
    top->AddComponents({probe("a"), probe("b")}, count);
    EXPECT_EQ(trace.Take(), "2 a.awake b.awake");

    try {
        top->AddComponents({probe("c"), [] { return New<Object>(); }}, count);
        ADD_FAILURE() << "a batch with a plain object was accepted";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::General);
        EXPECT_STREQ(error.what(), "game::Object not suport game::Componant");
    }
    EXPECT_EQ(trace.Take(), "");
    // a, b and c: the probe made ahead of the refused object stays attached, though it never
    // awoke.
    EXPECT_EQ(top->GetComponents<Probe>().Count(), 3);
}

TEST_F(EntityTest, SearchesBelowGoFromTheLastChildToTheFirst) {
    Add(AddOnChild("a")->entity()->AddChild("deep"), "deep");
    AddOnChild("b");
    Add(top, "own");
    trace.Take();
    // The search includes the entity it starts from, ahead of what lies below. From a it finds a
    // and deep, hence "a:2"; from top it finds all four.
    for (const auto& probe : top->GetComponentsInChilds<Probe>())
        trace.Add(Format("{0}:{1}", probe->name, probe->entity()->GetComponentsInChilds<Probe>().Count()));
    EXPECT_EQ(trace.Take(), "own:4 b:1 a:2 deep:1");
}

TEST_F(EntityTest, ThrottledChildrenTakeTurnsWithTheirOwnTimeSteps) {
    top->oneFrameUpdateChildMaxNumber = 2;
    const auto own = Add(top, "own");
    EXPECT_EQ(Step(), "own.start own.update");
    own->DestroyImmediately();

    const auto a = AddOnChild("a"), b = AddOnChild("b"), c = AddOnChild("c"), d = AddOnChild("d");
    Step(0.1);
    // c was due in this turn together with d. No other child fills its place, so d runs alone.
    c->entity()->DestroyImmediately();
    EXPECT_EQ(Step(0.1), "d.update");
    b->entity()->DestroyImmediately();
    EXPECT_EQ(Step(0.1), "a.update d.update");
    EXPECT_EQ(a->step, 200);
    EXPECT_EQ(d->step, 100);
}

// Each frame walks only the children that have something to update; these cases change which ones do and check that
// the walk keeps child order and reaches what a walk of every child would reach.
TEST_F(EntityTest, ChildrenThatGainOrLoseWorkKeepTheirPlaceInTheWalk) {
    const auto first = AddOnChild("first");
    // The variable deep holds the entity named "below"; the one named "deep" is its parent.
    const Ref<Entity> idle = top->AddChild("idle"), deep = top->AddChild("deep")->AddChild("below");
    const auto last = AddOnChild("last");
    EXPECT_EQ(Step(), "first.start last.start first.update last.update");

    // Work far below an idle child lists every entity on the way up; losing it unlists them again.
    const auto below = Add(deep, "below");
    const auto middle = Add(idle, "middle");
    // Starts follow the order of adding, updates the order of the children: idle stands before
    // deep, so middle overtakes below.
    EXPECT_EQ(Step(), "below.start middle.start first.update middle.update below.update last.update");
    middle->DestroyImmediately();
    EXPECT_EQ(trace.Take(), "middle.destroy");
    EXPECT_EQ(Step(), "first.update below.update last.update");

    // An inactive entity has no work, and regains it when activated.
    deep->parent()->SetActive(false);
    EXPECT_EQ(Step(), "first.update last.update");
    deep->parent()->SetActive(true);
    EXPECT_EQ(Step(), "first.update below.update last.update");

    // Moved under an idle entity, work follows it.
    below->entity()->SetParent(idle);
    EXPECT_EQ(Step(), "first.update below.update last.update");
    first->entity()->SetParent(idle);
    EXPECT_EQ(Step(), "below.update first.update last.update");
}

TEST_F(EntityTest, AChildThatGainsWorkAheadOfTheWalkIsReachedInTheSameFrame) {
    const auto first = AddOnChild("first");
    const Ref<Entity> early = top->AddChild("early"), idle = top->AddChild("idle")->AddChild("below");
    const auto last = AddOnChild("last");
    Step();
    first->on.Set("update", [&] {
        Add(idle, "late");
        first->on.Clear();
    });
    EXPECT_EQ(Step(), "first.update late.awake late.update last.update");

    // Behind the walk, it waits for the next frame.
    last->on.Set("update", [&] {
        // early lies between first and last, so the walk has passed it by now.
        Add(early, "behind");
        last->on.Clear();
    });
    EXPECT_EQ(Step(), "late.start first.update late.update last.update behind.awake");
    EXPECT_EQ(Step(), "behind.start first.update behind.update late.update last.update");
}

TEST_F(EntityTest, IdleChildrenTakingTurnsKeepTheirTurnsTimes) {
    const Ref<Entity> turns = top->AddChild("turns");
    const Ref<Entity> a = turns->AddChild("a"), b = turns->AddChild("b");
    turns->oneFrameUpdateChildMaxNumber = 1;
    Step(0.1); // a's turn
    Step(0.1); // b's turn
    // Until now a had nothing to update, yet its turn in frame 1 counts: the step runs from there,
    // over frame 2, which was b's, to frame 3.
    const auto probe = Add(a, "a");
    EXPECT_EQ(Step(0.1), "a.start a.update");
    EXPECT_EQ(probe->step, 200); // since a's last turn, two frames ago
}

} // namespace
} // namespace game
