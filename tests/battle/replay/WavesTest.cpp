/*
 * Follows monsters on and off the field: a wave that gives way to the next, a fallen monster that
 * fades, and a summon that joins or replaces a fighter. The wave tests complete their record
 * before Enter, with waves in order, an entry for each half-round to play and, where needed, the
 * roles to remove at the end of one. They then step frames until the field or the rounds reach a
 * state, and measure times from there. The summon tests, and the plain change of waves, call the
 * field directly instead. Keys 1 and up are camp 1's slots, and camp 2's start at 10.
 */
#include "battle/rules/BattlePublic.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Node.h"
#include "records/battle/impact/InstantImpacts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

/// Three heroes against two monsters that the record removes at the end of camp 1's half-round 4, before a boss
/// wave that the field advances to meet. The stage's boss music is the hub's.
class WavesTest : public ReplayTest {
protected:
    WavesTest() {
        // Set before any battle starts, so the boss wave finds this music in its stage row.
        SetColumn("stage", "BossAudio", {{3, "1"}});
        record->stageID = 3;
        for (const int slot : {1, 2, 3})
            record->roles.Add(Fighter(slot, 1, Brann + slot - 1));
        const auto first = New<battle::FightMonsterData>();
        first->monsters.Add(Fighter(1, 2, MossWolf));
        first->monsters.Add(Fighter(3, 2, MossWolf + 1));
        const auto boss = New<battle::FightMonsterData>();
        // This start type makes the field advance to meet the wave. The plain change of waves
        // further down leaves it unset, and its monster comes in where it stands.
        boss->startType = 2;
        boss->monsters.Add(Fighter(2, 2, TheOldBoar));
        record->monsters = {first, boss};
        // Half-round 5 gets no entry: the first wave is gone after 4, so camp 2 has nobody to act,
        // and the rounds go on with 6, camp 1's turn.
        for (int id = 0; id <= 7; ++id)
            if (id != 5)
                record->fightDatas.Add(id, {});
        const auto cleared = New<battle::PlaceRoundData>();
        // Slot, camp and monster must be the same as in the Fighter calls above, since the removal
        // finds its roles by this id.
        cleared->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(1, 2, MossWolf, 1));
        cleared->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(3, 2, MossWolf + 1, 3));
        record->roundDatas.Add(4, cleared);
    }

    // Members are initialised before the constructor's body runs, so the record exists when the
    // body fills it, although it is declared below.
    const Ref<battle::PlaceFightData> record = Record(FightResult::Victory);
};

TEST_F(WavesTest, ClearingAWaveInCampOnesHalfRoundFourAdvancesTheFieldIntoTheBossWave) {
    Enter(record);
    EXPECT_EQ(Music(), "battle");
    EXPECT_EQ(field()->GetBulletTargetPos(5, 2), (Vector3{8, 0, 0.5f}));
    // Plays at triple speed, so a wait given in game time has to be divided by 3.
    GameTime::SetScale(3);
    StepUntil([] { return rounds()->waveAddRound() == 1; });
    EXPECT_EQ(rounds()->roundId(), 6);
    EXPECT_EQ(rounds()->nowCampId(), 1);

    const Ref<stage::FightCamera> camera = field()->mainCamera();
    // Both camera values are read before the advance begins, as the later checks measure from
    // them.
    const float lookX = camera->lookTarget->myTransform()->localPosition().x;
    const float z0 = camera->lookOffset.z;
    StepUntil([] { return field()->allMoveing(); });
    // The slots' places jump to their goals at the start of the advance, while the fighters still
    // walk there. All shift by 10 along x: camp 2's second slot goes from 2.5 to 12.5.
    EXPECT_EQ(field()->GetIdToPos(1), (Vector3{8, 0, 2.5f}));
    EXPECT_EQ(field()->GetIdToPos(11), (Vector3{12.5f, 0, 0.5f}));
    EXPECT_EQ(At(1)->motion().action, "walk");
    ASSERT_EQ(field()->maps().Count(), 2);
    EXPECT_EQ(field()->maps()[1]->localPosition(), (Vector3{66, 0, 0}));
    EXPECT_EQ(rounds()->waveStartFlage, 2);
    EXPECT_EQ(Music(), "home");

    // The look offset dips by 2 over the first third of the second and comes back over the last.
    StepSeconds(1.0f / 3 / 3);
    EXPECT_NEAR(camera->lookOffset.z, z0 - 2, 0.15f);
    StepUntil([] { return !field()->allMoveing(); });
    // The walk must end exactly on the slot's place, not merely near it.
    EXPECT_EQ(At(1)->motion().position, field()->GetIdToPos(1));
    EXPECT_NEAR(camera->lookTarget->myTransform()->localPosition().x, lookX + 10, 0.01f);
    EXPECT_NEAR(camera->lookOffset.z, z0, 0.01f);
    EXPECT_TRUE(At(11)->GetIsBoss());
    StepUntil([] { return rounds()->roundId() == 7; });
    // The time scale is static, so it is put back for whatever runs next.
    GameTime::SetScale(1);
}

/// Brann against a moss wolf, and a boar in a second wave that comes in where it stands.
TEST_F(ReplayTest, ABeatenWaveFadesOutOverASecondAndTheNextEntersForASecond) {
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    const auto first = New<battle::FightMonsterData>(), second = New<battle::FightMonsterData>();
    first->monsters.Add(Fighter(1, 2, MossWolf));
    second->monsters.Add(Fighter(2, 2, TheOldBoar));
    record->monsters = {first, second};
    for (int id = 0; id <= 9; ++id)
        record->fightDatas.Add(id, {});
    Enter(record);
    PastOpening();
    const Ref<stage::Role> wolf = At(10)->model;
    ASSERT_FLOAT_EQ(wolf->GetAlpha(), 1);

    // Starts the change of waves directly; the wolf has not been beaten and still stands at full
    // alpha.
    ASSERT_TRUE(field()->CreateMonsters(false));
    StepSeconds(0.5);
    EXPECT_NEAR(wolf->GetAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(field()->roles().ContainsKey(10));
    // 0.5 + 0.45 = 0.95 s into the fade leaves an alpha of about 0.05.
    StepSeconds(0.45);
    EXPECT_LT(wolf->GetAlpha(), 0.1f);
    StepUntil([] { return static_cast<bool>(field()->FindFighter(11)); });
    EXPECT_TRUE(!wolf->node() || wolf->node()->IsDestroyed());

    // The boar's entrance lasts its second, longer than its "born_up".
    const auto boar = As<stage::MonsterRole>(At(11)->model);
    ASSERT_TRUE(boar);
    // The clip has to end before the check at 0.9 s; then it is the entrance's own second, and not
    // the clip, that still holds showTime.
    ASSERT_LT(At(11)->motion().ActionLength("born_up"), 0.85f);
    EXPECT_TRUE(field()->allMonsterShowTime());
    EXPECT_TRUE(boar->showTime());
    EXPECT_FLOAT_EQ(boar->fScale(), 1);
    StepSeconds(0.9);
    EXPECT_TRUE(field()->allMonsterShowTime());
    // 0.9 + 0.15 = 1.05 s, just past the entrance.
    StepSeconds(0.15);
    EXPECT_FALSE(boar->showTime());
    EXPECT_FALSE(field()->allMonsterShowTime());
}

/// Brann against a moss wolf that the record removes at the end of the first half-round, beside a boar that stays.
/// The wolf falls, fades out over a second once its fall has played, and leaves the field at the end of its fade.
TEST_F(ReplayTest, AFallenMonsterFadesOutOverASecondAndLeavesTheFieldAtItsEnd) {
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    const auto wave = New<battle::FightMonsterData>();
    wave->monsters.Add(Fighter(1, 2, MossWolf));
    wave->monsters.Add(Fighter(2, 2, TheOldBoar));
    record->monsters = {wave};
    for (int id = 0; id <= 5; ++id)
        record->fightDatas.Add(id, {});
    const auto removed = New<battle::PlaceRoundData>();
    removed->removeRoles.Add(battle::BattlePublic::GetRoleOnlyID(1, 2, MossWolf, 1));
    // The key is the half-round at whose end the roles go, here the first one.
    record->roundDatas.Add(0, removed);
    Enter(record);
    // Controller and model are both held from here, because the wolf is still checked after it has
    // left the field.
    const Ref<PlaceRoleAIData> wolf = At(10);
    const Ref<stage::Role> body = wolf->model;
    StepUntil([&] { return wolf->motion().action == "dead"; });
    const float fall = wolf->motion().ActionLength("dead");
    // Keeps the wait below well above zero and long enough to cover most of the fall.
    ASSERT_GT(fall, 0.5f);
    StepSeconds(fall - 0.1);
    EXPECT_FLOAT_EQ(body->GetAlpha(), 1) << "whole while it falls";

    // Finds the frame in which the fade begins, so the half second is measured from there and not
    // from the end of the clip.
    StepUntil([&] { return body->GetAlpha() < 1; });
    StepSeconds(0.5);
    EXPECT_NEAR(body->GetAlpha(), 0.5f, 0.05f);
    EXPECT_EQ(field()->FindFighter(10), wolf);
    StepSeconds(0.4);
    // 0.5 + 0.4 = 0.9 s into the fade leaves about 0.1: nearly gone, yet above 0 and still on the
    // field.
    EXPECT_LT(body->GetAlpha(), 0.15f);
    EXPECT_GT(body->GetAlpha(), 0);
    EXPECT_EQ(field()->FindFighter(10), wolf) << "on the field until its fade ends";
    StepUntil([&] { return body->GetAlpha() == 0; });
    Step();
    EXPECT_FALSE(field()->FindFighter(10));
    EXPECT_TRUE(!body->node() || body->node()->IsDestroyed());
    // The boar was not named in the removal and must stay.
    EXPECT_TRUE(field()->FindFighter(11));
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

using SummonTest = ReplayTest;

constexpr int SummonEffect = 1020;

TEST_F(SummonTest, AMonsterSummonedIntoSlotTwoByCampTwoJoinsTheFieldAtTheNextFrame) {
    Enter(Duel());
    const auto impact = New<battle::ImpactSummon>();
    impact->m_SType = 1;
    impact->m_NpcID = MossWolf;
    impact->m_HpScale = 50;
    impact->m_EffectID = SummonEffect;
    // Slot 2 of camp 2 has the key 11, which is the value returned.
    EXPECT_EQ(field()->SummonRole(At(10), impact, 2), 11);
    const Ref<PlaceRoleAIData> summon = At(11);
    ASSERT_TRUE(summon);
    // It comes in at full size, and its own effect plays on it.
    const Ref<model_ITEM>& row = summon->model->modelItem;
    EXPECT_FLOAT_EQ(summon->model->fScale(), row && row->modelScale > 0 ? row->modelScale : 1);
    EXPECT_TRUE(stage::EffectManager::singleton()
                    ->effectRoot->GetAllBelow<stage::EffectController>(Search::All)
                    .Exists([&](const Ref<stage::EffectController>& effect) {
                        return effect->tmpID == SummonEffect && effect->owner.Lock() == summon->model;
                    }));
    EXPECT_EQ(summon->motion().position, (Vector3{2.5f, 0, 0.5f}));
    EXPECT_EQ(summon->motion().direction, (Vector3{-1, 0, 0}));
    // Until the next frame the summon waits outside roles(): it can be found by its key and as a
    // role ready to be added, but loops over the field's roles do not meet it yet.
    EXPECT_FALSE(field()->roles().ContainsKey(11));
    EXPECT_TRUE(field()->GetReadyAddRole(2, 2));
    // Whatever m_HpScale does to the maximum, the summon starts with full health.
    EXPECT_EQ(summon->GetProValue(ProType::HP_Current), summon->GetProValue(ProType::HP_Max));
    Step();
    EXPECT_TRUE(field()->roles().ContainsKey(11));
    EXPECT_EQ(rounds()->Living(2, 2), summon);
}

TEST_F(SummonTest, ASummonIntoAnOccupiedSlotTakesItAndTheOldBodyGoes) {
    Enter(Duel());
    const Ref<PlaceRoleAIData> standing = At(10);
    // Held from before the summon, as the old body's end is checked after another has taken its
    // key.
    const Ref<Node> old = standing->model->node();
    const auto impact = New<battle::ImpactSummon>();
    impact->m_SType = 1;
    impact->m_NpcID = MossWolf;
    EXPECT_EQ(field()->SummonRole(standing, impact, 1), 10);
    const Ref<PlaceRoleAIData> summon = At(10);
    ASSERT_NE(summon, standing);
    Step(2);
    EXPECT_TRUE(old->IsDestroyed());
    // The old fighter leaves under the same key that the summon now has, so his removal must not
    // take the summon or its body away. Both look-ups are checked for that.
    EXPECT_EQ(field()->FindFighter(10), summon);
    EXPECT_EQ(field()->roles().Get(10), summon);
    ASSERT_TRUE(summon->model);
    EXPECT_FALSE(summon->model->node()->IsDestroyed());
    EXPECT_EQ(rounds()->Living(1, 2), summon);
}

} // namespace
} // namespace game::replay
