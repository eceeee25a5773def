/*
 * Plays an ultimate's cut-in on the battle field and checks that the replay holds for it and then
 * goes on. The first fixture stands three fighters up and its test starts the cut-in directly, so
 * the pause, the painting and the callback can be followed frame by frame. The parameterised suite
 * replays a recorded battle instead, takes away the map or the backdrop the camera holds, and
 * expects the strike to come without the cut-in.
 */
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/EffectManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "standin/battle/BattleAnswers.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/engine/shots/Shot.h"

namespace game::replay {
namespace {

// Fighters are found by place + (camp - 1) * 9, so Brann is At(1), Isolt At(2) and Wren, in place
// 1 of camp 2, At(10).
class CutInTest : public ReplayTest {
protected:
    void SetUp() override {
        const auto record = Record(FightResult::Victory);
        record->roles.Add(Fighter(1, 1, Brann));
        record->roles.Add(Fighter(2, 1, Isolt));
        record->roles.Add(Fighter(1, 2, Wren));
        Enter(record);
        PastOpening();
        Step();
    }
};

// Searches the tree anew on each call, so a null result shows that the painting has left the
// field.
Ref<Node> Painting() {
    return PlaceFightManager::singleton()->root()->FindBelow("Painting");
}

TEST_F(CutInTest, AnUltimatesCutInHoldsTheFieldWithTheOthersShrunkAndGoesOnWhenTheCloseUpEnds) {
    int over = 0;
    // With a length of 0 the wait further down would shrink to 0.1 seconds and prove nothing about
    // the close-up's end.
    const float length = At(1)->motion().ActionLength("ult_ready");
    ASSERT_GT(length, 0);
    field()->ShowTexie("Brann", At(1), [&] { ++over; });
    ASSERT_TRUE(Painting());
    const Ref<MeshRenderer> painting = Painting()->Get<MeshRenderer>();
    EXPECT_TRUE(painting->material()->GetTexture(Material::MainTexture));
    EXPECT_EQ(stage::EffectManager::singleton()->effectRoot->position().y, 10000);

    Step(2);
    EXPECT_FALSE(field()->doing());
    // At(2) shares the user's camp and At(10) does not: both shrink, and the user alone keeps its
    // scale of 1.
    EXPECT_EQ(At(2)->motion().scale, 0.001f);
    EXPECT_EQ(At(10)->motion().scale, 0.001f);
    EXPECT_EQ(At(1)->motion().scale, 1);
    EXPECT_EQ(over, 0);
    SaveShot("UltimateCutIn");

    StepSeconds(length + 0.1);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(field()->doing());
    EXPECT_EQ(At(2)->motion().scale, 1);
    EXPECT_EQ(stage::EffectManager::singleton()->effectRoot->position().y, 0);
    Step();
    EXPECT_FALSE(Painting());
    StepSeconds(1);
    EXPECT_EQ(over, 1);
}

TEST_F(CutInTest, TheCloseUpFollowsTheLoadedMap) {
    EXPECT_EQ(field()->mainCamera()->mapObj, field()->maps()[0]);
}

/// Stage 3's record, whose first half-round opens with Isolt's ultimate, on a field that lacks one of the objects
/// that the camera's close-up needs.
class CutInWithoutCloseUpTest : public ReplayTest, public testing::WithParamInterface<bool> {
protected:
    static bool MapMissing() { return GetParam(); }
};

TEST_P(CutInWithoutCloseUpTest, TheUltimateGoesOnAtOnceAndTheReplayEnds) {
    // The row has to change before the battle is entered, because the map is loaded on the way in;
    // the backdrop can be taken away only once the camera exists.
    if (MapMissing())
        SetColumn("stage", "ScenePrefab", {{3, "Nowhere"}});
    const Ref<battle::PlaceFightData> record = server.Get<standin::BattleAnswers>()->Record("stage3");
    int overs = 0;
    const auto numbers = New<ShownNumbers>();
    numbers->Install();
    EnterGame();
    battle()->BattleOverEvent.Add(battle(), [&](battle::PlaceSceneType) { ++overs; });
    battle()->InBattleScene(record);
    StepUntil([] { return field() && field()->record() && field()->doing(); });
    const Ref<stage::FightCamera> camera = field()->mainCamera();
    if (MapMissing())
        log.ExpectError("Nowherenot find!");
    else
        camera->mapBlackObj = nullptr;
    ASSERT_FALSE(camera->mapObj && camera->mapBlackObj);

    // Without the close-up the ultimate strikes at once, on a field that runs with its effects in sight.
    const double hp = At(11)->GetProValue(ProType::HP_Current);
    StepUntil([&] { return At(11)->GetProValue(ProType::HP_Current) < hp; });
    EXPECT_TRUE(field()->doing());
    EXPECT_EQ(stage::EffectManager::singleton()->effectRoot->position().y, 0);
    EXPECT_FALSE(Painting());
    // The ultimate's name stands over its user all the same.
    const auto ult = battle::BattlePublic::GetSkillMsgData(HeroTable::singleton()->GetItemByID(Isolt)->speskill);
    ASSERT_TRUE(ult);
    EXPECT_TRUE(std::ranges::any_of(numbers->shown, [&](const std::string& line) {
        return line.ends_with(" text " + ult->I_name());
    })) << testing::PrintToString(numbers->shown);
    // Triple speed shortens the wait for the end; the scale is global, so it is set back
    // afterwards.
    GameTime::SetScale(3);
    StepUntil([&] { return overs == 1; });
    GameTime::SetScale(1);
    log.TakeWarnings();
}

// Bool() gives false first, so case 0 lacks the backdrop and case 1 the map.
INSTANTIATE_TEST_SUITE_P(MapOrBackdrop, CutInWithoutCloseUpTest, testing::Bool());

} // namespace
} // namespace game::replay
