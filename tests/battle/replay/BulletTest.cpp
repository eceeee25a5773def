#include "battle/stage/StageObject.h"
#include "battle/stage/effects/BulletObj.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/engine/shots/Shot.h"

#include <set>

namespace game::replay {
namespace {

constexpr int BoltEffect = 3, BeamEffect = 4;
// Looks that only the hits below put on: one on the attacker per hit, one on the target it hits.
constexpr int StartLook = 1021, HitLook = 1027;

/// A hero and a monster face each other; the field shoots what a skill would.
class BulletTest : public ReplayTest {
protected:
    void SetUp() override {
        Enter(Duel());
        PastOpening();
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

/// The hits that reach the skill rules, told apart by the looks each one puts on the attacker and on the target.
class BulletHitsTest : public BulletTest {
protected:
    static battle::BulletClientData Hitting(int effect, bool beam, int hits, float seconds) {
        battle::BulletClientData shot = Shot(effect, beam);
        shot.baseData->m_DoNum = hits;
        shot.baseData->m_Time = seconds;
        const auto hit = New<battle::ImpactActionData>();
        hit->m_EffectID = StartLook;
        hit->m_HitEffectID = HitLook;
        shot.baseData->m_ActionList.Add(hit);
        return shot;
    }
    /// Notes the looks of each kind that are on each fighter now.
    void Tally() {
        for (const Ref<stage::EffectController>& look : stage::EffectManager::singleton()->Running()) {
            const Ref<stage::Role> on = look->owner.Lock();
            if (look->tmpID == StartLook && on == At(1)->model)
                onAttacker.insert(look->Id());
            else if (look->tmpID == StartLook)
                startElsewhere.insert(look->Id());
            if (look->tmpID == HitLook && on == At(10)->model)
                onTarget.insert(look->Id());
            else if (look->tmpID == HitLook)
                hitElsewhere.insert(look->Id());
        }
    }
    void TallyUntil(const std::function<bool()>& done) {
        StepUntil([&] {
            Tally();
            return done();
        });
        Step();
        Tally();
    }
    /// Hits counted on the right fighters; none may land on the wrong one.
    int Hits() const {
        EXPECT_TRUE(startElsewhere.empty());
        EXPECT_TRUE(hitElsewhere.empty());
        EXPECT_EQ(onAttacker.size(), onTarget.size());
        return static_cast<int>(onTarget.size());
    }

    std::set<int> onAttacker, onTarget, startElsewhere, hitElsewhere;
};

TEST_F(BulletHitsTest, ABulletHitsItsTargetOnceWhenItArrivesEvenIfItIsToldToStopAgain) {
    field()->CreatBullet(Hitting(BoltEffect, false, 1, -1), -1);
    const auto bullet = As<stage::BulletObj>(field()->FindObject(PlaceFightManager::FirstBulletId));
    ASSERT_TRUE(bullet);
    TallyUntil([&] { return bullet->doAction; });
    EXPECT_EQ(Hits(), 1);
    bullet->NotidyDestroy(); // arriving and timing out in one step tells it twice
    bullet->NotidyDestroy();
    TallyUntil([] { return field()->GetNoBullets(); });
    EXPECT_EQ(Hits(), 1);
}

TEST_F(BulletHitsTest, ABulletThatTimesOutOnTheWayStillHitsOnce) {
    field()->CreatBullet(Hitting(BoltEffect, false, 1, 0.01f), -1);
    TallyUntil([] { return field()->GetNoBullets(); });
    EXPECT_EQ(Hits(), 1);
}

TEST_F(BulletHitsTest, ABeamHitsOnArrivalAndThenAtItsIntervals) {
    field()->CreatBullet(Hitting(BeamEffect, true, 3, 1), 1);
    TallyUntil([] { return field()->GetNoBullets(); });
    EXPECT_EQ(Hits(), 3);
}

TEST_F(BulletHitsTest, ABeamCutBeforeItArrivesRunsAllButItsLastHit) {
    field()->CreatBullet(Hitting(BeamEffect, true, 3, 1), 1);
    const auto beam = As<stage::ConnectEffect>(field()->FindObject(PlaceFightManager::FirstBulletId));
    ASSERT_TRUE(beam);
    Tally();
    EXPECT_EQ(Hits(), 0);
    beam->NotidyDestroy();
    TallyUntil([] { return field()->GetNoBullets(); });
    EXPECT_EQ(Hits(), 2);
}

} // namespace
} // namespace game::replay
