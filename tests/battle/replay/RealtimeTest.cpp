/*
 * Checks the real-time fight step by step: keys are queued per player with the step they belong
 * to, and running the loop takes those that are due and applies them to the hero. The fixture
 * registers one hero under a fresh id but leaves the loop idle, so a test that needs it calls
 * StartFrame first. Some tests then advance single steps with Excute, while others let engine time
 * pass. The last two drive the joystick and the window that turns its direction into queued keys.
 */
#include "battle/replay/realtime/FightManager.h"
#include "battle/replay/realtime/FightUI.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/scene/Node.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

/// A real-time fight with one player, whose hero is Brann.
class RealtimeTest : public ReplayTest {
protected:
    void SetUp() override {
        EnterGame();
        fight = Node::Create("Fight")->Add<FightManager>();
        hero = stage::RoleManager::singleton()->PopPlayer("Brann", {}, Quaternion::Identity, List<std::string>());
        Step();
        hero->Create();
        fight->players.Set(player, hero);
        fight->hero = hero;
    }

    // GetOrAdd makes an empty list on first use, so a test may ask before a key has come; asking
    // also adds the player's entry to allPlayerKeys.
    List<Ref<FrameOpreationData>>& Keys() { return fight->allPlayerKeys.GetOrAdd(player); }

    const Guid player = Guid::NewGuid();
    Ref<FightManager> fight;
    Ref<stage::PlayerRole> hero;
};

TEST_F(RealtimeTest, AKeyRunsAtTheNextStepAndKeysOfOtherStepsWait) {
    // Nothing is taken before the loop runs, nor for a player without a hero.
    fight->AddPlayerKey(player, OperationKey::Move, {1, 0, 0});
    EXPECT_TRUE(Keys().IsEmpty());
    fight->StartFrame(10);
    fight->AddPlayerKey(Guid::NewGuid(), OperationKey::Move, {1, 0, 0});
    // The one entry is the player's own, which Keys() made above; a key taken for the stranger
    // would have made a second.
    EXPECT_EQ(fight->allPlayerKeys.Count(), 1);

    fight->AddPlayerKey(player, OperationKey::Skill2, {});
    ASSERT_EQ(Keys().Count(), 1);
    // The loop stands at step 10, so the key is stamped 10 + 1 = 11. The handmade one below gets
    // 13, which leaves step 12 free between them.
    EXPECT_EQ(Keys()[0]->clientframe, 11);
    const Ref<FrameOpreationData> later = FrameOpreationData::Get();
    later->key = OperationKey::Skill3;
    later->clientframe = 13;
    Keys().Add(later);

    fight->Excute();
    EXPECT_EQ(fight->frame(), 11);
    EXPECT_FLOAT_EQ(hero->speedRate, 1.2f);
    ASSERT_EQ(Keys().Count(), 1);
    EXPECT_EQ(Keys()[0], later);
    // The key that ran went back to the pool, and is the next one taken.
    fight->AddPlayerKey(player, OperationKey::Move, {0, 0, 1});
    EXPECT_EQ(Keys().Count(), 2);

    // The move was queued at step 11 and so runs now, at 12. The call after it reaches 13, where
    // the waiting Skill3 brings the speed rate back to 1.
    fight->Excute();
    EXPECT_EQ(hero->nowMoveSpeed, hero->moveSpeed);
    EXPECT_EQ(hero->moveDirection(), (Vector3{0, 0, 1}));
    fight->Excute();
    EXPECT_FLOAT_EQ(hero->speedRate, 1.0f);
    EXPECT_TRUE(Keys().IsEmpty());
}

TEST_F(RealtimeTest, TheLoopStepsThirtyTimesASecondOfRealTime) {
    fight->StartFrame(0);
    StepSeconds(1);
    EXPECT_NEAR(fight->frame(), 30, 1);
}

TEST_F(RealtimeTest, AFullSyncSetsTheStepAndCountsTimeAfreshWhileTheHeroKeepsToItsKeys) {
    fight->StartFrame(0);
    StepSeconds(0.5);
    const auto sync = New<battle::SceneSync>();
    sync->frame = 40;
    // The sync names the fight's own player, an id that nobody has and, below, a null; it has to
    // get through all three.
    for (const Guid id : {player, Guid::NewGuid()}) {
        const auto one = New<battle::PlayerSync>();
        one->id = id;
        one->speedRate = 2;
        sync->players.Add(one);
    }
    sync->players.Add(nullptr);
    fight->SceneSyncAll(sync);
    EXPECT_EQ(fight->frame(), 40);
    fight->SyncPlayer(sync->players[0]);
    EXPECT_FLOAT_EQ(hero->speedRate, 1);
    StepSeconds(1);
    // 40 + 30 = 70. If the half second before the sync still counted, the step would be near 85.
    EXPECT_NEAR(fight->frame(), 70, 1);
}

TEST_F(RealtimeTest, ObjectIdsCountUpAndWrapToZero) {
    EXPECT_EQ(fight->GetNextUseID(), 0);
    EXPECT_EQ(fight->GetNextUseID(), 1);
    // With 0 and 1 taken, this uses up the ids from 2 to max_obj_count - 1.
    for (int id = 2; id < FightManager::max_obj_count; ++id)
        fight->GetNextUseID();
    EXPECT_EQ(fight->GetNextUseID(), 0);
    EXPECT_EQ(fight->GetNextUseID(), 1);
    EXPECT_FALSE(fight->FindObject(-1));
    EXPECT_FALSE(fight->FindObject(FightManager::max_obj_count));
}

TEST_F(RealtimeTest, ALateKeyOfAnotherPlayerIsCaughtUpByThePrediction) {
    const Ref<PXERole> body = PXERole::Creat(fight->root());
    hero->pxeRole = body;
    fight->StartFrame(20);
    // Ten steps late, at 4 units a second along x from the origin.
    fight->OtherPlayerOpreationKey(player, OperationKey::Move, 10, {}, {1, 0, 0}, 1);
    // 4 * 10 * 0.0333 = 1.332. The tolerance is tight enough to reject 4 * 10 / 30 = 1.3333.
    EXPECT_NEAR(body->PXE({}, {1, 0, 0}, 4, 10).x, 1.332f, 1e-3f);
    EXPECT_FALSE(body->myGameobject->active());
    // Predicting does not use the key up: it is queued as well.
    EXPECT_EQ(Keys().Count(), 1);
}

TEST_F(RealtimeTest, TheJoystickStaysInItsCircleAndReportsNothingInItsDeadZone) {
    const Ref<JoystickUI> stick = Node::Create("Knob")->Add<JoystickUI>();
    stick->node()->SetLocalPosition({0.5f, 0, 0});
    stick->Step();
    EXPECT_EQ(stick->MovePosiNorm, Vector3::Zero);
    // The knob's y becomes the direction's z. A pull of 100 is drawn back to 80, and the direction
    // still has length 1.
    stick->node()->SetLocalPosition({0, 100, 0});
    stick->Step();
    EXPECT_NEAR(stick->node()->localPosition().y, 80, 1e-3f);
    EXPECT_NEAR(stick->MovePosiNorm.z, 1, 1e-4f);
    EXPECT_NEAR(stick->MovePosiNorm.x, 0, 1e-4f);
}

TEST_F(RealtimeTest, TheWindowSendsAMoveOnlyWhenTheDirectionTurnsByMoreThanFiveDegrees) {
    const Ref<Node> window = Node::Create("FightUI");
    const Ref<JoystickUI> stick = Node::Create("Knob", window)->Add<JoystickUI>();
    const Ref<FightUI> ui = window->Add<FightUI>();
    ui->joystick = stick;
    fight->StartFrame(0);
    // Zero degrees points up, as x takes the sine and y the cosine. A radius of 50 lies outside
    // the dead zone and within the circle of 80.
    const auto push = [&](float degrees) {
        const float r = degrees / 57.29578f;
        stick->node()->SetLocalPosition({std::sin(r) * 50, std::cos(r) * 50, 0});
        stick->Step();
        ui->JoyMoveChange(stick->MovePosiNorm);
    };
    push(30);
    EXPECT_EQ(Keys().Count(), 1);
    // The loop is not run here, so sent keys pile up and can be counted. 33 is 3 degrees from 30
    // and sends nothing; 40 is 10 from the last one sent.
    push(33);
    EXPECT_EQ(Keys().Count(), 1);
    push(40);
    EXPECT_EQ(Keys().Count(), 2);
    ui->JoyMoveEnd({});
    ASSERT_EQ(Keys().Count(), 3);
    EXPECT_EQ(Keys()[2]->key, OperationKey::Stop);
    // Buttons count from 0, so 3 gives Skill4, and 4 queues nothing.
    ui->SkillClick(3);
    EXPECT_EQ(Keys()[3]->key, OperationKey::Skill4);
    ui->SkillClick(4);
    EXPECT_EQ(Keys().Count(), 4);
}

} // namespace
} // namespace game::replay
