#include "battle/stage/StageObject.h"
#include "battle/stage/effects/BulletObj.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/engine/shots/Shot.h"

namespace game::replay {
namespace {

constexpr int BoltEffect = 3, BeamEffect = 4;

/// A hero and a monster face each other; the field shoots what a skill would.
class BulletTest : public ReplayTest {
protected:
    void SetUp() override {
        const auto record = Record(FightResult::Victory);
        record->roles.Add(Fighter(1, 1, Brann));
        record->roles.Add(Fighter(1, 2, Isolt));
        Enter(record);
        StepUntil([] { return !rounds()->isWater(); }); // the opening hides everybody for a while
    }

    static battle::BulletClientData Shot(int effect, bool beam) {
        const auto definition = New<battle::BulletActionData>();
        definition->m_EffectID = effect;
        definition->m_IsConnect = beam;
        definition->m_Time = beam ? 1 : -1;
        const auto flight = New<battle::BulletFlyFromCaster>();
        flight->m_Speed = 10;
        definition->m_FlyData = flight;
        battle::BulletClientData shot;
        shot.attacker = At(1)->RoleSkill();
        shot.target = At(10)->RoleSkill();
        shot.baseData = definition;
        return shot;
    }
};

TEST_F(BulletTest, ABulletFliesAsAnObjectOfTheFieldUntilItArrivesAndIsRemovedTheFrameAfter) {
    field()->CreatBullet(Shot(BoltEffect, false), -1);
    EXPECT_FALSE(field()->GetNoBullets());
    const auto bullet = As<stage::BulletObj>(field()->FindObject(PlaceFightManager::FirstBulletId));
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->node()->parent()->name(), "Bullet");
    Step();
    EXPECT_FALSE(bullet->doAction); // four units at ten a second take more than a frame
    const Vector3 start = bullet->GetPos();
    Step(2);
    EXPECT_GT(bullet->GetPos().x, start.x);
    SaveShot("BulletInFlight");

    // A paused field holds it where it is.
    field()->SetPause(true);
    const Vector3 held = bullet->GetPos();
    Step(3);
    EXPECT_EQ(bullet->GetPos(), held);
    field()->SetPause(false);

    StepUntil([&] { return bullet->doAction; });
    Step();
    EXPECT_TRUE(field()->GetNoBullets());
    EXPECT_FALSE(field()->FindObject(PlaceFightManager::FirstBulletId));

    // The next takes the next id; a beam is an object of the table too.
    field()->CreatBullet(Shot(BeamEffect, true), 1);
    EXPECT_TRUE(field()->FindObject(PlaceFightManager::FirstBulletId + 1));
    // It reaches the target and holds for its second.
    StepSeconds(1);
    EXPECT_FALSE(field()->GetNoBullets());
    StepUntil([] { return field()->GetNoBullets(); });
}

} // namespace
} // namespace game::replay
