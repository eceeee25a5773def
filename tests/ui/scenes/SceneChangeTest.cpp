/*
 * Checks the change from one scene to the next: the order of its steps, the loading screens, what
 * is freed, and how failures or a second change are handled. Tests begin a scene, attach handlers
 * or tasks while it loads, and step frames until it reports that it has finished. Sample scenes
 * and handlers write into one shared list of notes, whose order is the main evidence. That list is
 * cleared wherever an earlier scene's notes would get in the way.
 */
#include "engine/render/Lighting.h"
#include "engine/tween/Tween.h"
#include "framework/time/TimeMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/audio/AudioManager.h"
#include "resources/memory/ResourceCacheMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "tests/ui/scenes/SceneTest.h"
#include "ui/loading/UILoadingMgr.h"

namespace game {

namespace {

using SceneChange = SceneTest;
using testing::ElementsAre;

TEST_F(SceneChange, RunsItsStepsInOrderBehindTheLoadingScreen) {
    Finish(Begin("MainScene", "Home"));
    notes.clear();

    const auto scene = Begin("BattleScene", "Field");
    // Adds to a step whether the loading window is open at that moment, so one list checks both
    // the order and the cover.
    const auto note = [this](std::string step) {
        notes.push_back(step + (IsOpen(UILoadingMgr::GAME_LOADING) ? " covered" : " uncovered"));
    };
    // No frame has run yet, so "begun covered" means that Begin itself opens the loading screen.
    note("begun");
    scene->onLoadEndPrev.Add(scene, [&] {
        note("prev in " + engine.sceneName());
        EXPECT_FALSE(UILoadingMgr::singleton()->IsOnLoading()) << "the bar is full";
        SaveShot("SceneLoading");
    });
    scene->onLoadEnd.Add(scene, [&] { note("end"); });
    // The comma writes the note first and then returns a task that takes a second. "next task"
    // must come after "slow task" and "finish" after both, so tasks run one after another.
    scene->AddLoadEndTask([&]() -> Task<> { return note("slow task"), WhenAll({TimeMgr::singleton()->TimeAsync(1)}); });
    scene->AddLoadEndTask([&]() -> Task<> { return note("next task"), Task<>(); });
    scene->onLoadFinish.Add(scene, [&] { note("finish"); });
    Finish(scene);

    EXPECT_THAT(notes,
                ElementsAre("begun covered", "collect Field", "destroy Home", "prev in Field covered", "own end Field",
                            "end uncovered", "slow task uncovered", "next task uncovered", "finish uncovered"));
}

TEST_F(SceneChange, FreesWhatTheOldSceneHeldAndSilencesItsTweens) {
    Assets::Get().AddFile("Prop.xml", "<Node/>");
    // The test keeps weak references throughout, since a strong one would itself hold the old
    // scene's objects and make the checks below meaningless.
    const Weak<SceneBase> home = Finish(Begin("MainScene", "Home"));
    const Weak<Node> scenery = Node::FindInScene("Home");
    const Weak<Node> owned = home->resourceSet()->AddGameInstance("Prop", host);
    const Weak<Node> global = ResourceMgr::singleton()->AddGameInstance("Prop", host);
    const Weak<Asset> asset = Assets::Get().Load("Prop");
    // The host outlives the change of scene, so the tween must be stopped by the change itself; if
    // it ever completes, the test fails.
    Tween::Drive(host, 0.5f, [](float) {})->OnComplete([] { ADD_FAILURE(); });
    // Game time at a standstill must not hold up the load, which Finish gives a limited number of
    // frames.
    GameTime::SetScale(0);

    const auto field = Begin("BattleScene", "Field");
    // Made after Begin, this instance belongs to the new scene and must survive, although it comes
    // from the same global set as the "Prop" that is freed.
    const Weak<Node> early = ResourceMgr::singleton()->AddGameInstance("UI/Skin/Panel", host);
    Finish(field);
    StepSeconds(1);

    EXPECT_TRUE(home.Lock().IsNull() && scenery.Lock().IsNull() && owned.Lock().IsNull() && global.Lock().IsNull());
    EXPECT_FALSE(asset);
    EXPECT_TRUE(early) << "it was loaded for the new scene";
}

TEST_F(SceneChange, PassesThroughATransitionBehindTheSimpleScreen) {
    const auto scene = Begin("MainScene", "Home", "Passage");
    EXPECT_TRUE(IsOpen(UILoadingMgr::SIMPLE_LOADING));
    // The first note is written when the new scene is asked for its resources, and that happens
    // while the transition scene is still loaded.
    StepUntil([&] { return !notes.empty(); });
    EXPECT_EQ(engine.sceneName(), "Passage");
    Finish(scene);
    EXPECT_EQ(engine.sceneName(), "Home");
}

TEST_F(SceneChange, TakesADownloadedSceneFromItsBundle) {
    AssetBundleDatas index;
    const auto bundle = index.bundles.Add(New<AssetBundleData>());
    bundle->ver = "1.0";
    bundle->name = "home";
    bundle->download = true;
    bundle->Assets = {"Resources/Scenes/Home.xml"};
    // The plain "Home" scene is an empty node and the bundle's has a "Lamp", so the lamp tells
    // which of the two was loaded. The bundle must be written and listed before the index is
    // handed to Init.
    WriteBundle(_ResourceMgr::singleton()->ProductBundlePathByAssetBundle(*bundle),
                {{bundle->Assets[0], R"(<Node><Node name="Lamp"><Light/></Node></Node>)"}});
    _ResourceMgr::singleton()->Init(index);

    Finish(Begin("MainScene", "Resources/Scenes/Home"))->SetLight(false);
    EXPECT_FALSE(At<Light>("Lamp")->enabled());

    Finish(Begin("MainScene", "Home"));
    EXPECT_FALSE(IsShown("Lamp")) << "the bundle was closed again";
}

TEST_F(SceneChange, FinishesWhenALoadEndHandlerOrTaskFails) {
    Finish(Begin("MainScene", "Home"));
    const auto failingHandler = Begin("BattleScene", "Field");
    // A throwing handler skips the tasks after it, and its error is logged. The load still ends,
    // because Finish fails the test if onLoadFinish is not raised.
    failingHandler->onLoadEnd.Add(failingHandler, [] { throw Error("no lights"); });
    failingHandler->AddLoadEndTask([]() -> Task<> { throw Error("never run"); });
    Finish(failingHandler);
    log.ExpectError("no lights");

    const auto failingTask = Begin("MainScene", "Home");
    failingTask->AddLoadEndTask([]() -> Task<> { throw Error("no hub"); });
    // The second task must not start once the first has thrown; its own error is not among those
    // expected.
    failingTask->AddLoadEndTask([]() -> Task<> { throw Error("never run"); });
    Finish(failingTask);
    log.ExpectError("no hub");
}

TEST_F(SceneChange, ASceneReplacedWhileItLoadsTakesNoFurtherStep) {
    // At each step of its load, from the first frame on.
    for (int frames = 0; frames < 12; ++frames) {
        SCOPED_TRACE(frames);
        Finish(Begin("BattleScene", "Field"));
        const auto first = Begin("MainScene", "Home");
        // The first load is cut off after 0 to 11 frames, so the replacement meets it at a
        // different point in each round.
        Step(frames);
        notes.clear();
        const auto second = Begin("MainScene", "Home");
        Finish(second);
        // An extra second gives the abandoned load the time to show itself, should it still be
        // running.
        StepSeconds(1);
        EXPECT_EQ(std::ranges::count(notes, "own end Home"), 1) << "the first scene's load went on";
        EXPECT_TRUE(first->hasEnd());
        EXPECT_EQ(scenes->curScene(), second);
        EXPECT_FALSE(IsOpen(UILoadingMgr::GAME_LOADING));
    }
}

TEST_F(SceneChange, RefusesUnknownAndRepeatedTypes) {
    // The fixture has already registered a creator for "MainScene", and none for "Login". The
    // refused scene must not become the current one.
    EXPECT_ERROR(scenes->RegCreator(New<Creater>("MainScene", notes)), DuplicateKey);
    EXPECT_ERROR(Begin("Login", "Home"), MissingKey);
    EXPECT_FALSE(scenes->curScene());
}

TEST_F(SceneChange, KeepsTheResourceLayerInformedAndCachesOnce) {
    const auto cache = New<ResourceCacheMgr>();
    scenes->onCache.Add(host, [&] { notes.push_back("cache"); });
    scenes->onCacheEnd.Add(host, [&] { notes.push_back("cache end"); });
    // Nothing has been cached at this point, so the call must raise no event; the single "cache
    // end" counted below would otherwise be two.
    scenes->CacheEnd();

    Finish(Begin("MainScene", "Home"));
    EXPECT_TRUE(AudioManager::singleton()->isOutsideBattle.Raise());
    Finish(Begin("BattleScene", "Field"));
    EXPECT_FALSE(AudioManager::singleton()->isOutsideBattle.Raise());
    EXPECT_EQ(cache->currentSceneName.Raise(), "Field");

    // Both scenes have asked for caching by now and CacheEnd comes twice more, yet either event
    // may be noted just once, with "cache end" as the last note.
    scenes->CacheEnd();
    scenes->CacheEnd();
    EXPECT_EQ(std::ranges::count(notes, "cache"), 1);
    EXPECT_EQ(std::ranges::count(notes, "cache end"), 1);
    EXPECT_EQ(notes.back(), "cache end");
}

} // namespace

} // namespace game
