/*
 * Enters battles from small records and checks what the entry sets up around the fighters and what
 * is left when the battle ends. The usual path is to enter, step until the field's aiDoing() turns
 * false, which marks the end of the rounds, and then wait for BattleOverEvent about two seconds
 * later. Other tests stop earlier, to look at the camera, the lighting, the opening ripple or the
 * skip mode, or enter the game without a battle to question the plugin's answers and settings.
 * Replaced assets and table columns have to be in place before the entry that loads them.
 */
#include "battle/replay/BattlePlugin.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/camera/GlobalDataManager.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/assets/Assets.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "framework/plugin/PluginMgr.h"
#include "records/codec/Serializer.h"
#include "records/reward/RewardSet.h"
#include "resources/lighting/PrefabLightmapData.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/engine/shots/Shot.h"
#include "ui/effects/screen/WaterWaveEffect.h"

namespace game::replay {
namespace {

using EntryTest = ReplayTest;

TEST_F(EntryTest, AnEmptyRecordStandsBothCampsAndEndsTwoSecondsAfterTheRecordedVictory) {
    const auto record = Duel();
    // Taken before the entry, so that the comparison after the battle shows up anything the replay
    // writes into the record it was given.
    const Bytes received = Serializer::ToBuff(record);
    int overs = 0;
    Enter(record);
    battle()->BattleOverEvent.Add(battle(), [&](battle::PlaceSceneType type) {
        EXPECT_EQ(type, battle::PlaceSceneType::Main);
        ++overs;
    });
    EXPECT_EQ(SceneName(), "BattleScene");
    // The camps stand mirrored about x = 0, four units apart, and face each other along x.
    EXPECT_EQ(At(1)->motion().position, (Vector3{-2, 0, 2.5f}));
    EXPECT_EQ(At(1)->motion().direction, (Vector3{1, 0, 0}));
    EXPECT_EQ(At(10)->motion().position, (Vector3{2, 0, 2.5f}));
    EXPECT_EQ(At(10)->motion().direction, (Vector3{-1, 0, 0}));

    StepUntil([] { return !field()->aiDoing(); });
    EXPECT_EQ(At(1)->motion().action, "win");
    EXPECT_EQ(overs, 0);
    // The two waits bracket the two seconds: nothing may have come after 1.9, and the event must
    // be there by 2.1.
    StepSeconds(1.9);
    EXPECT_EQ(overs, 0);
    StepSeconds(0.2);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(Serializer::ToBuff(record), received);

    Ref<SceneBase> next;
    // Has to be added before the result window closes, since closing it is what leads on to the
    // next scene.
    battle()->OnBattleOverSceneHandle.Add(battle(), [&](const Ref<SceneBase>& scene) { next = scene; });
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    CloseResultWindow(BattleVictoryUIName);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->name(), SceneMgr::MainSceneName);
    // Neither showing nor closing the result window may raise the event a second time.
    EXPECT_EQ(overs, 1);
    log.TakeWarnings();
}

/// A binary model file of nothing but its description.
std::string BinaryModel(std::string json) {
    // Fills the description up with spaces to a multiple of four bytes, as the format asks of its
    // chunks: 5 bytes become 8, and 8 stay 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string file;
    // Writes the lowest byte first whatever the machine's own order, so 20 becomes 14 00 00 00 in
    // hex.
    const auto word = [&](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            file += static_cast<char>(value >> shift & 0xff);
    };
    file += "glTF";
    word(2);
    // The whole file's length: 12 bytes of file header, 8 of chunk header, then the padded
    // description.
    word(static_cast<uint32_t>(20 + json.size()));
    word(static_cast<uint32_t>(json.size()));
    file += "JSON";
    return file + json;
}

// The count times 3 is 2^64 + 2, so 64 bits keep just 2 floats, or 8 bytes. The size check has to
// hold without that wrap, and the refusal may cost the fighter its body but not stop the battle,
// which still has to report its end once.
TEST_F(EntryTest, AFighterWhoseBodyIsARefusedModelFightsOnWithoutIt) {
    // Three times the count wraps round to two floats, which a buffer of 24 bytes would seem to hold.
    Assets::Get().AddFile("Character/Models/Bodies/Biped.glb",
                          BinaryModel(R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"accessors":[{"bufferView":0,"componentType":5126,
        "type":"VEC3","count":6148914691236517206}],"bufferViews":[{"buffer":0,"byteLength":24}],
        "buffers":[{"byteLength":24,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}]})"));
    const auto record = Duel();
    int overs = 0;
    Enter(record);
    battle()->BattleOverEvent.Add(battle(), [&](battle::PlaceSceneType) { ++overs; });
    StepUntil([] { return !field()->aiDoing(); });
    StepSeconds(2.1);
    EXPECT_EQ(overs, 1);
    log.ExpectError("Biped.glb: accessor 0 reaches past its buffer view");
    log.TakeErrors();
    log.TakeWarnings();
}

TEST_F(EntryTest, TheSceneGivesTheFieldItsCameraOverlayAndNumbers) {
    Enter(Duel());
    const Ref<stage::FightCamera> camera = field()->mainCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->lookMode, stage::FightCamera::LookMode::LookTarget);
    ASSERT_TRUE(camera->lookTarget);
    EXPECT_TRUE(camera->myCamera && camera->myCamera->node()->GetBelow<stage::MirrorCamera>());
    EXPECT_TRUE(stage::PlaceFightUI::singleton());
    // Without another display the stage's numbers show what the fighters report.
    EXPECT_EQ(IHurtDisplay::singleton().get(), static_cast<IHurtDisplay*>(stage::HurtManager::singleton().get()));
    StepUntil([] { return !field()->aiDoing(); });
    log.TakeWarnings();
}

TEST_F(EntryTest, TheDebugPanelsGreenCaptureHidesTheMapAndClearsToGreenUntilItEndsAndLeavesTheSkyOtherwise) {
    Enter(Duel());
    PastOpening();
    const Ref<Camera> camera = field()->mainCamera()->myCamera;
    const Color sky = camera->background;
    // If the sky were green already, the comparisons below could not tell the capture from the
    // normal picture.
    ASSERT_NE(sky, Color::Green);
    ASSERT_FALSE(field()->maps().IsEmpty());
    const Ref<Node> map = field()->maps()[0];
    // The panel's plain hiding and its show button, with no capture before: the sky stays as it is.
    battle()->HideGMUI();
    battle()->ShowGMUIEvent();
    EXPECT_TRUE(map->activeInTree());
    EXPECT_EQ(camera->background, sky);

    battle()->HideGMUI_GreenBg();
    EXPECT_FALSE(map->activeInTree());
    EXPECT_EQ(camera->clearMode, ClearMode::Color);
    EXPECT_EQ(camera->background, Color::Green);
    SaveShot("GreenCapture");
    battle()->ShowGMUIEvent();
    // One call has to undo both changes, the hidden map and the green background.
    EXPECT_TRUE(map->activeInTree());
    EXPECT_EQ(camera->background, sky);
    log.TakeWarnings();
}

TEST_F(EntryTest, AMapWithItsBakedLightingGivesTheFightersItsAmbientLight) {
    Assets::Get().AddFile("Prefabs/Battles/Maps/LitMeadow.xml",
                          R"(<Node><PrefabLightmapData roleAmbientLight="#336699"/></Node>)");
    SetColumn("stage", "ScenePrefab", {{1, "LitMeadow"}});
    // Starts from black, so that the colour found after the entry must have been set by it.
    Lighting::Current().ambient = Color::Black;
    Enter(Duel());
    ASSERT_FALSE(field()->maps().IsEmpty());
    const Ref<PrefabLightmapData> baked = field()->maps()[0]->Get<PrefabLightmapData>();
    ASSERT_TRUE(baked);
    // Rules out a colour that was never read from the prefab: black on both sides would let the
    // next comparison pass.
    EXPECT_NE(baked->roleAmbientLight, Color::Black);
    EXPECT_EQ(Lighting::Current().ambient, baked->roleAmbientLight);
    log.TakeWarnings();
}

TEST_F(EntryTest, TheOpeningRipplesThePictureForASecondWhileTheFightersAreHidden) {
    const auto record = Duel();
    EnterGame();
    battle()->InBattleScene(record);
    // Polled from before the battle scene is up, so the field, the camera and the effect may each
    // still be missing; that counts as not rippling.
    const auto rippling = [] {
        const Ref<stage::FightCamera> camera = field() ? field()->mainCamera() : nullptr;
        const Ref<WaterWaveEffect> ripple = camera ? camera->node()->Get<WaterWaveEffect>() : nullptr;
        return ripple && ripple->enabled();
    };
    StepUntil(rippling);
    const double began = GameTime::now();
    while (rippling()) {
        // Ends the loop if the ripple never stops; without it a broken opening would hang the test
        // instead of failing it.
        ASSERT_LT(GameTime::now() - began, 2) << "the ripple does not end";
        EXPECT_TRUE(rounds()->isWater());
        EXPECT_LT(At(1)->motion().scale, 0.01f);
        EXPECT_LT(At(10)->motion().scale, 0.01f);
        Step();
    }
    // Time passes in whole frames, so the start and the end are each noticed up to a frame late;
    // the tolerance covers that.
    EXPECT_NEAR(GameTime::now() - began, 1, 0.1);
    EXPECT_EQ(At(1)->motion().scale, 1);
    EXPECT_EQ(At(10)->motion().scale, 1);
    EXPECT_EQ(At(1)->motion().action, "born_up");
    StepUntil([] { return !field()->aiDoing(); });
    log.TakeWarnings();
}

// With the rounds used up, camp 1 does not win but is not felled either: its pose stays as read
// before the end, and its HP stays at the full 1000 where a beaten fighter's would drop to 0.
TEST_F(EntryTest, ARoundMaxOverLetsCampTwoCheerWhileCampOneKeepsItsPose) {
    Enter(Duel(FightResult::RoundMaxOver));
    const std::string pose = At(1)->motion().action;
    StepUntil([] { return !field()->aiDoing(); });
    EXPECT_EQ(At(10)->motion().action, "win");
    EXPECT_EQ(At(1)->motion().action, pose);
    EXPECT_EQ(At(1)->GetProValue(ProType::HP_Current), 1000);
}

// The second argument picks the mode: false gives JumpOff, true JumpFree, and leaving it out
// JumpByStage. Each entry replaces the mode of the one before.
TEST_F(EntryTest, TheSkipModeFollowsTheLastEntry) {
    EnterGame();
    battle()->InBattleScene(Record(FightResult::Victory), false);
    EXPECT_EQ(battle()->forceJumpFlage(), JumpOff);
    battle()->InBattleScene(Record(FightResult::Victory), true);
    EXPECT_EQ(battle()->forceJumpFlage(), JumpFree);
    battle()->InBattleScene(Record(FightResult::Victory));
    EXPECT_EQ(battle()->forceJumpFlage(), JumpByStage);
    // The three entries follow one another without a step, so the last is given time here to reach
    // a running field.
    StepUntil([] { return field() && field()->record() && field()->doing(); });
}

TEST_F(EntryTest, SuppliedAnswersCountTheLastOneAdded) {
    EnterGame();
    // The main line answers first: 3 is none of its stages.
    EXPECT_FALSE(battle()->GetMainLineOver(3));
    EXPECT_EQ(battle()->GetMainLineStageID(3), -1);
    EXPECT_FALSE(battle()->GetPrivilegeIsJump());
    // The two handlers disagree about 3, and the later one's true has to win. The stage handler
    // likewise replaces the -1 from before with 3 * 10 = 30.
    battle()->GetMainLineOverEvent.Add(battle(), [](int) { return false; });
    battle()->GetMainLineOverEvent.Add(battle(), [](int id) { return id == 3; });
    battle()->GetMainLineStageIDEvent.Add(battle(), [](int id) { return id * 10; });
    EXPECT_TRUE(battle()->GetMainLineOver(3));
    EXPECT_EQ(battle()->GetMainLineStageID(3), 30);
    log.ExpectError("onhookItem,id:3 is not in table");
}

TEST_F(EntryTest, ThePluginGivesTheCameraItsSettingsAndTheFightersTheirActionGate) {
    EnterGame();
    ASSERT_TRUE(stage::GlobalDataManager::singleton());
    EXPECT_EQ(stage::GlobalDataManager::singleton()->m_Config.cameraShake, 1);
    // The gate is looked up by the action being played and holds those that may follow it: from
    // "injury" a fighter may go on to "injury_stand" but not straight to "stand".
    const Set<std::string>* afterInjury = battle::FightConst::actionMayDoAction().Find("injury");
    ASSERT_TRUE(afterInjury);
    EXPECT_TRUE(afterInjury->Contains("injury_stand"));
    EXPECT_FALSE(afterInjury->Contains("stand"));
}

TEST_F(EntryTest, ThePluginsTeardownEndsTheSceneManagerAndItsScene) {
    Enter(Duel());
    // Held from before the teardown, because afterwards there is no scene manager left to ask for
    // it.
    const Ref<SceneBase> scene = SceneMgr::singleton()->curScene();
    ASSERT_EQ(scene->name(), "BattleScene");
    const Ref<BattlePlugin> plugin = PluginMgr::singleton()->GetPlugin<BattlePlugin>();
    ASSERT_TRUE(plugin);
    // The teardown has to be complete when the call returns, as no frame is stepped before the
    // checks.
    EXPECT_TRUE(plugin->Destroy().IsCompleted());
    EXPECT_FALSE(SceneMgr::singleton());
    EXPECT_TRUE(scene->hasEnd());
    // Without a scene manager the frame step has nothing to drive but what is left of the field.
    Step();
    log.TakeWarnings();
}

} // namespace
} // namespace game::replay
