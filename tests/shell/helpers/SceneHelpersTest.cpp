/*
 * Checks the helpers that play a window's buttons automatically, the mask shown meanwhile, and a
 * few helpers for nodes. A switchboard holds one AI manager for a kind, and windows carry lists of
 * presses with a kind and a delay. Invoking a window's operation starts the delays, the app's
 * updates run them down, and whether the kind is playing is looked at when a press falls due. The
 * node tests need only the engine and step it by frames.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "framework/DozivApp.h"
#include "shell/helpers/HelperClasses.h"
#include "shell/helpers/autoplay/SystemAIUI.h"
#include "shell/helpers/autoplay/SystemUIMask.h"
#include "shell/helpers/scene/GameObjectUtils.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/framework/support/Trace.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/windows/Window.h"

namespace game {
namespace {

// Its one state is whether it plays, so a test can see from outside that a press or the stop
// button reached CloseAI.
struct TowerAI : Object, IAIMgr {
    SystemAIEnum GetSystemAIType() const override { return SystemAIEnum::Babel; }
    void StartAI() override { open = true; }
    void CloseAI() override { open = false; }
    bool IsOpen() const override { return open; }
    void OpenMaskUI() override {}
    void CloseMaskUI() override {}
    void ShowAutoBattleBtn(bool) override {}
    void ShowMask(bool) override {}
    bool CanAIExecute() override { return true; }

    bool open = false;
};

using AutoPlayMask = ScreenTest;

TEST_F(AutoPlayMask, CoversTheScreenAndOffersToStopOnlyWhileItsKindPlays) {
    RegisterHelperClasses();
    const auto tower = New<TowerAI>();
    New<SystemAIMgr>()->AddAIManager(SystemAIEnum::Babel, tower);
    OpenWith(R"(<Use template="UI/Skin/Backdrop"/><Use template="UI/Skin/Button" name="Fight" text="Fight"/>)");
    ui->RegUI<Window, SystemUIMaskData>(UIConfig("Mask", "UI/Babel/BabelAIMaskUI").MakeTop());
    ui->OpenAsync("Mask", New<SystemUIMaskData>(SystemAIEnum::Babel));
    // The window opens asynchronously. Waiting for the view alone is not enough: the mask must
    // also have begun to keep taps from the button under it.
    StepUntil([&] { return ui->FindView<SystemUIMask>() && !CanTap("Fight"); });
    const auto mask = As<SystemUIMask>(ui->FindView<SystemUIMask>());

    mask->ShowAutoBattleBtn(true);
    // The button was asked for, but the tower is not playing, so there is nothing to stop. The
    // request is repeated once it plays.
    EXPECT_FALSE(IsShown("btnObj"));
    tower->StartAI();
    mask->ShowAutoBattleBtn(true);
    Screenshot("AutoPlayMask");
    Tap("btnObj");
    EXPECT_FALSE(tower->open);

    mask->ShowMask(false);
    // Taps stay blocked for a while after the change, so the button under the mask is tried only
    // afterwards.
    WaitOutClickBlock();
    EXPECT_TRUE(CanTap("Fight"));
}

struct AutoPlayTest : EngineTest {
    AutoPlayTest() {
        RegisterHelperClasses();
        switchboard->AddAIManager(SystemAIEnum::Babel, tower);
        // A second manager for the same kind must not take the first one's place; the tests go on
        // watching the first.
        switchboard->AddAIManager(SystemAIEnum::Babel, New<TowerAI>());
    }
    // Runs before the members and the engine fixture are torn down, so the app is destroyed while
    // they still exist.
    ~AutoPlayTest() override { app->Destroy(); }

    Trace trace;
    Ref<DozivApp> app = New<DozivApp>();
    Ref<SystemAIMgr> switchboard = New<SystemAIMgr>();
    Ref<TowerAI> tower = New<TowerAI>();
};

TEST_F(AutoPlayTest, APressHappensOnlyIfItsKindIsPlayingAtThatMoment) {
    const Ref<Node> window = Build(R"(
        <Node>
          <SystemAIScript/>
          <SystemAIUI>
            <clickList>
              <SystemAIInfoEvent aiType="Oracle" clickEvent="SystemAIScript.CloseAI"/>
              <SystemAIInfoEvent aiType="Babel" operationTime="2" clickEvent="SystemAIScript.CloseAI"/>
            </clickList>
          </SystemAIUI>
        </Node>)");
    SystemAIInfoEvent late{.aiType = SystemAIEnum::Babel, .operationTime = 3};
    // Due at 3, after the press at 2 has stopped its kind.
    late.clickEvent.Add(trace.owner, trace.Adds("late"));
    window->Get<SystemAIUI>()->AddAIInfoEvent(late);

    // Invoked before anything plays, and still the press at 2 happens, since playing is checked
    // when it is due.
    switchboard->InvokeOperation(window);
    EXPECT_FALSE(switchboard->IsOpen(SystemAIEnum::MAX));
    switchboard->StartAI(SystemAIEnum::Babel);
    // At 1.5 the tower still plays: no Oracle is playing, so that entry may not close it. The next
    // update reaches 3.5 and passes both 2 and 3 in one go.
    app->Update(1.5);
    EXPECT_TRUE(tower->open && switchboard->IsOpen(SystemAIEnum::MAX));
    app->Update(2);
    EXPECT_FALSE(tower->open);
    EXPECT_EQ(trace.Take(), "");
}

TEST_F(AutoPlayTest, HidingTheWindowCancelsItsPresses) {
    const Ref<Node> window = Node::Create("bare");
    switchboard->InvokeOperation(window);
    log.ExpectError("not find systemUi trans=bare");

    SystemAIInfoEvent press{.aiType = SystemAIEnum::Babel};
    press.clickEvent.Add(trace.owner, trace.Adds("pressed"));
    switchboard->AddSystemAIUI(window, press);
    // The same press added twice still happens once.
    switchboard->AddSystemAIUI(window, press);
    tower->open = true;
    switchboard->InvokeOperation(window);
    app->Update(1);
    // Started anew, then cancelled by hiding the window, so the trace keeps the single "pressed"
    // of the first round.
    switchboard->InvokeOperation(window);
    window->SetActive(false);
    app->Update(1);
    EXPECT_EQ(trace.Take(), "pressed");
}

TEST_F(AutoPlayTest, AnActionIsReadWhenItFallsDue) {
    // Given while the tower is not playing, this operation is dropped at once, even though the
    // tower plays by the time it would be due.
    switchboard->AddSystemAIOperation(SystemAIEnum::Babel, trace.Adds("too early"), 1);
    tower->open = true;
    const auto action = New<SystemAIAction>(SystemAIEnum::Babel, nullptr, 1);
    switchboard->AddSystemAIAction(action);
    // Set after the action was queued: the callable is fetched at its due time, not when it is
    // added.
    action->aiAction = trace.Adds("filled in");
    app->Update(2);
    EXPECT_EQ(trace.Take(), "filled in");
}

TEST_F(EngineTest, ADeleterWaitsUntilItsTimeIsBelowZero) {
    RegisterHelperClasses();
    backend.frameSeconds = 0.125;
    const Ref<Node> effect = Build(R"(<Node><Deleter deleteTime="0.25"/></Node>)");
    // Two frames of 0.125 bring 0.25 down to exactly 0, which is not yet below zero; the third
    // frame removes the node.
    Step(2);
    EXPECT_TRUE(effect);
    Step();
    EXPECT_FALSE(effect);
}

TEST_F(EngineTest, SearchTransformSkipsInactiveBranches) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> hidden = Node::Create("hidden", root);
    Node::Create("gem", hidden);
    hidden->SetActive(false);
    Node::Create("gem", Node::Create("deep", root));
    Node::Create("gem", root);
    // The search goes down one branch before the next: "deep" was added before the direct child,
    // so its gem is found first.
    EXPECT_EQ(GameObjectUtils::GetRootPath(GameObjectUtils::SearchTransform(root, "gem")), "root/deep/gem");

    GameObjectUtils::DestoryAllChild(root);
    // The children are gone only after a frame.
    Step();
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(EngineTest, AWorldPointIsFoundOnTheCanvas) {
    const Ref<Camera> camera = Node::Create()->Add<Camera>();
    camera->orthographic = true;
    const Ref<Canvas> canvas = Node::Create()->Add<Canvas>();
    const Ref<Node> owner = Node::Create();
    owner->SetPosition({0, 2, 10});
    Step();
    // The offset is added to the owner's height, 2 + 3 = 5, which is the top edge of the camera's
    // view and so half the canvas height above its centre.
    EXPECT_TRUE(IsNear(GameObjectUtils::GetGameObjectUIPos(owner, {0, 3, 0}, camera, canvas),
                       {0, canvas->node()->size().y / 2, 0}, 0.1f));
}

} // namespace
} // namespace game
