/*
 * Checks GameMain's handling of the back key and of parked objects, the callback of the black
 * screen, and the reading of an API level from a system name. StartClient has to come first, since
 * it brings up the singletons used; EnterGame goes on from there into the game.
 */
#include "shell/main/GameMain.h"
#include "engine/scene/Node.h"
#include "shell/main/DeviceSummary.h"
#include "tests/shell/support/GameTest.h"
#include "ui/effects/UIEffectMgr.h"

namespace game {
namespace {

using GameMainTest = GameTest;

TEST_F(GameMainTest, TheBackKeyAsksToQuitWhenNothingTakesItOrItIsForbidden) {
    StartClient();
    const Ref<GameMain> main = GameMain::singleton();
    bool allowed = true;
    int handled = 0;
    main->CanDeviceBackInGameFunc.Add(login, [&] { return allowed; });
    // Counts and always returns true, which takes the key and keeps the quit question away.
    main->OnDeviceBackDelagateEvent.Add(login, [&] { return ++handled > 0; });
    PressBack();
    StepSeconds(1);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(IsOpen("MessageBox_2"));

    allowed = false;
    PressBack();
    StepSeconds(1);
    // A forbidden key goes straight to the question without asking the handler.
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(IsOpen("MessageBox_2"));
}

TEST_F(GameMainTest, ParkedObjectsAreHandedOutAgain) {
    StartClient();
    const Ref<GameMain> main = GameMain::singleton();
    const Ref<Node> original = Node::Create("marker");
    EXPECT_FALSE(main->GetTempObj("marker"));
    main->RegistTempGameObj("marker", original);
    // The name is taken, so the first object stays the model for copies.
    main->RegistTempGameObj("marker", Node::Create("ignored"));

    const Ref<Node> copy = main->GetTempObj("marker");
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name(), "marker");
    main->RecoverTempObjs("marker");
    EXPECT_EQ(original->parent(), main->TempObjectRoot);
    EXPECT_FALSE(copy->active());
    // The recovered copy is used again; with it handed out, the next request makes another.
    EXPECT_EQ(main->GetTempObj("marker"), copy);
    EXPECT_TRUE(copy->active());
    EXPECT_NE(main->GetTempObj("marker"), copy);
}

// Later steps of a login, a scene change and the tutorial go on from this callback, so it must come in every scene.
TEST_F(GameMainTest, TheBlackScreenCallsBackBeforeAndAfterEnteringTheGame) {
    StartClient();
    int calls = 0;
    UIEffectMgr::singleton()->ShowBlackScreen([&] { ++calls; });
    StepSeconds(1);
    EXPECT_EQ(calls, 1);

    EnterGame();
    UIEffectMgr::singleton()->ShowBlackScreen([&] { ++calls; });
    StepSeconds(1);
    EXPECT_EQ(calls, 2);
}

TEST(DeviceSummaryTest, FindsTheApiLevel) {
    EXPECT_EQ(DeviceSummary::ApiLevel("Android OS 9 / API-28 (PKQ1)"), 28);
    // Without digits after the mark, or without the mark, the level is 0.
    EXPECT_EQ(DeviceSummary::ApiLevel("API-"), 0);
    EXPECT_EQ(DeviceSummary::ApiLevel("Linux 6"), 0);
}

} // namespace
} // namespace game
