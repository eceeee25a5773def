/*
 * Runs effects, bullets and beams on a fake battle field and checks how they are numbered, placed,
 * mirrored, pooled and ended. The fixture sets up a field, an effect manager and a role manager;
 * tests add fighters to the field by id and create effects through the manager. Effects move on
 * with Step and StepSeconds, while bullets and beams are advanced by calling Excute with a chosen
 * time step. The end of a bullet or beam shows as an entry in the field's list of removals. Tests
 * that alter a table row put the old value back themselves.
 */
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/effects/BulletObj.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/effects/EffectParts.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tables/rows/media/Effects.h"
#include "tests/battle/stage/FakeField.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"

namespace game::stage {

namespace {

class EffectTest : public ScreenTest {
protected:
    // The field already exists when this body runs, since its member initialiser comes first, and
    // has entered itself in the field slot before the managers are set up.
    EffectTest() {
        battle::FightConst::InitData();
        effects = New<EffectManager>();
        effects->InitData();
        roles = New<RoleManager>();
    }
    // The field's nodes go first, while both managers are still there for whatever their end sets
    // off. The singletons and the shared role data are cleared after that, so the next test begins
    // with its own.
    ~EffectTest() override {
        field->fieldRoot->DestroyNow();
        effects->ClearSingleton();
        roles->ClearSingleton();
        Role::ClearShared();
    }

    // The facing also picks the camp: Right gives camp 1 and any other direction camp 2. The role
    // is entered in the field under its id, which is how bullets and beams given only ids can be
    // matched to fighters.
    Ref<Role> Fighter(int id, Vector3 at, Vector3 facing) {
        const Ref<Role> role = roles->PopPlayer("Brann", at, Quaternion::Identity, List<std::string>());
        role->id = id;
        role->camp = facing == Vector3::Right ? 1 : 2;
        role->SetMoveDirection(facing);
        field->roles.Set(id, role);
        return role;
    }
    // The time stays at -1 unless the caller sets one, as the standing bullet and the beam do
    // below. The flight is moved in, so a caller that wants to use it twice passes a copy of its
    // reference.
    static Ref<battle::BulletActionData> Action(Ref<battle::BulletFlyData> flight, int effect = 3) {
        const Ref<battle::BulletActionData> action = New<battle::BulletActionData>();
        action->m_EffectID = effect;
        action->m_FlyData = std::move(flight);
        action->m_Time = -1;
        return action;
    }
    // The id is set before SetData because that call can already end the bullet, as it does when
    // the attacker is not on the field.
    Ref<BulletObj> Bullet(const Ref<battle::BulletActionData>& action, int owner, int target) {
        const Ref<BulletObj> bullet = Node::Create("bullet", effects->effectRoot)->Add<BulletObj>();
        bullet->id = 100;
        bullet->SetData(action, owner, target);
        return bullet;
    }

    Ref<FakeField> field = New<FakeField>();
    Ref<EffectManager> effects;
    Ref<RoleManager> roles;
};

TEST_F(EffectTest, EffectsAreNumberedFromOneAndThoseLoadedDuringAPauseStartPaused) {
    for (int expected = 1; expected <= 3; ++expected)
        EXPECT_EQ(effects->Create(1, {}, Quaternion::Identity, nullptr)->Id(), expected);
    // A row id of 0, a missing node and an id with no row each give back no effect.
    EXPECT_FALSE(effects->CreatEffect(0, field->fieldRoot, nullptr));
    EXPECT_FALSE(effects->CreatEffect(1, nullptr, nullptr));
    EXPECT_FALSE(effects->CreatEffect(99, field->fieldRoot, nullptr));
    Step();
    EXPECT_EQ(effects->SearchEffect(2)->Id(), 2);

    // The pause comes before the effect exists, so the effect can only learn of it from the
    // manager when it is made or loaded. Lifting the pause must reach it as well.
    effects->SetPause(true);
    const Ref<EffectController> late = effects->Create(2, {}, Quaternion::Identity, nullptr);
    Step();
    ASSERT_TRUE(late->loaded());
    EXPECT_TRUE(late->paused());
    EXPECT_FALSE(late->particles.IsEmpty());
    effects->SetPause(false);
    EXPECT_FALSE(late->paused());

    // Row 1 lives 0.6 s once loaded.
    StepSeconds(0.7);
    EXPECT_FALSE(effects->SearchEffect(1));
    // Setting up the data again restarts the numbering, so the next effect is number 1 once more.
    effects->InitData();
    EXPECT_EQ(effects->Create(1, nullptr)->Id(), 1);
}

TEST_F(EffectTest, ABoundEffectFollowsItsNodeAndEndsWithIt) {
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    Step();
    const Ref<EffectController> glow = effects->CreatEffect(1020, hero->node(), hero);
    ASSERT_TRUE(glow);
    Step(2);
    hero->SetPos({3, 0, 1});
    Step();
    EXPECT_TRUE(IsNear(glow->node()->position(), {3, 0, 1}));
    // The effect follows by copying the position and stays a child of the effects' root. That is
    // why the end of the fighter's node does not take it along at once and it has time to fade.
    EXPECT_EQ(glow->node()->parent(), effects->effectRoot);
    hero->node()->DestroyNow();
    StepSeconds(0.2); // it fades out for a tenth of a second
    // The handle still held here keeps the number readable after the effect has ended.
    EXPECT_FALSE(effects->SearchEffect(glow->Id()));
}

TEST_F(EffectTest, AnEndedReusableEffectComesBackAsANewOneThatOnlyItsNewNodeEnds) {
    // Row 1020 is bound to its node and fades out; drawn here with a material whose colour the fade takes down.
    Assets::Get().AddFile("Effect/FadeTest.xml", R"(
        <Node><Node pos="0 0.9 0"><ParticleSystem material="Materials/ImgBlack" rate="8"/></Node></Node>)");
    // The row is pointed at the small resource added above; exchange hands back the name it had,
    // which the last line of the test restores.
    const Ref<FightEffect_TableItem> row = EffectManager::Row(1020);
    const std::string authored = std::exchange(row->m_prefabName, "FadeTest");
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    const Ref<Role> other = Fighter(2, {3, 0, 1}, Vector3::Right);
    Step();
    // Gives -1 when there is no particle system or material, a value that cannot be mistaken for
    // the full alpha of 1 expected below.
    const auto alpha = [](const Ref<EffectController>& effect) {
        const Ref<ParticleSystem> system = effect->particles.IsEmpty() ? nullptr : effect->particles[0];
        return system && system->sharedMaterial() ? system->sharedMaterial()->GetColor("_Color").a : -1.0f;
    };

    // The last argument asks for a reusable effect, one that goes to the pool when it ends.
    const Ref<EffectController> first = effects->CreatEffect(1020, hero->node(), hero, true);
    ASSERT_TRUE(first);
    Step();
    ASSERT_TRUE(first->loaded());
    // It fades a material of its own from the load on, which no fade replaces.
    const Ref<Material> drawn = first->particles[0]->sharedMaterial();
    EXPECT_NE(drawn, Assets::Get().Load<Material>("Materials/ImgBlack"));
    const int firstId = first->Id();
    int ended = 0;
    first->destroyCallBack = [&ended](const Ref<EffectController>&) { ++ended; };
    // Leaves a changed speed and a callback on the effect, so that the checks after its reuse can
    // tell whether both were reset.
    first->ChangePlaySpeed(2);
    Step(2);
    // Destroy only starts the end: the fade runs first, and the 0.2 s that follow are long enough
    // for it to finish and for the effect to reach the pool.
    effects->Destroy(first);
    StepSeconds(0.2);
    EXPECT_EQ(alpha(first), 1); // given back once it ended
    EXPECT_EQ(first->particles[0]->sharedMaterial(), drawn);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(first->pooled());
    EXPECT_FALSE(first->node()->activeInTree());
    EXPECT_EQ(effects->Pooled("FadeTest", false), 1);
    EXPECT_FALSE(effects->SearchEffect(firstId));
    effects->Destroy(first); // a stale handle
    Step();
    // Destroying an effect that is already in the pool must neither destroy its node nor call the
    // callback a second time.
    EXPECT_TRUE(first->pooled() && !first->node()->IsDestroyed());
    EXPECT_EQ(ended, 1);

    // Made without reuse while the pool holds a matching effect, so it must be a new one and leave
    // the pool alone. The next call asks for reuse and gets the pooled one. From here on the new
    // effect is the measure of what the reused one should look like.
    const Ref<EffectController> fresh = effects->CreatEffect(1020, other->node(), other);
    const Ref<EffectController> second = effects->CreatEffect(1020, other->node(), other, true);
    EXPECT_EQ(second, first);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(effects->Pooled("FadeTest", false), 0);
    Step(2);
    EXPECT_FALSE(second->pooled());
    // The reused effect takes a new number when it comes back. It was fetched after the new one,
    // so its number is the higher, and its old number cannot find it.
    EXPECT_GT(second->Id(), fresh->Id());
    EXPECT_FALSE(second->destroyCallBack);
    EXPECT_EQ(second->owner.Lock(), other);
    EXPECT_EQ(second->bindPosTrans, other->node());
    // Each watches the node it is bound to, and nothing more of the fighter, whose end its weak owner sees.
    EXPECT_EQ(DestoryConnect::Of(other->node())->Connect.Count(), 2);
    EXPECT_EQ(second->timeCounter, fresh->timeCounter);
    EXPECT_EQ(second->playSpeed, 1);
    EXPECT_FALSE(second->paused());
    EXPECT_TRUE(IsNear(second->node()->position(), fresh->node()->position()));
    EXPECT_TRUE(IsNear(second->node()->worldScale(), fresh->node()->worldScale()));
    EXPECT_EQ(second->particles[0]->startSpeedMultiplier, fresh->particles[0]->startSpeedMultiplier);
    EXPECT_EQ(second->particles[0]->node()->layer(), fresh->particles[0]->node()->layer());
    EXPECT_TRUE(second->particles[0]->isPlaying());
    EXPECT_EQ(alpha(second), alpha(fresh));

    // The end of the node it was bound to before leaves it alone; the end of its own node ends it.
    hero->node()->DestroyNow();
    StepSeconds(0.2);
    EXPECT_TRUE(effects->SearchEffect(second->Id()));
    other->node()->DestroyNow();
    // The test still holds the fighter itself, yet the weak owner gives nothing once the fighter's
    // node is destroyed.
    EXPECT_FALSE(second->owner.Lock());
    StepSeconds(0.2);
    // Both effects end with the node, but only the one made as reusable is kept; the other is
    // destroyed.
    EXPECT_TRUE(second->pooled());
    EXPECT_TRUE(fresh->node()->IsDestroyed());
    row->m_prefabName = authored;
}

// A field that a window's layout scales (an idle show in a window) keeps its effects in its own units, as its
// fighters are: one made at a fighter or at a place, new or back from the pool, stands at the field's scale.
TEST_F(EffectTest, AnEffectMadeAtTheRootStandsInTheFieldsUnits) {
    // The effects' root joins a field that is scaled already.
    effects->effectRoot->SetParent(nullptr);
    // The fixture had joined the effects' root to the field while its scale was still 1. Detaching
    // it, scaling the field and setting up the data again repeats the joining under a scale of
    // 0.5.
    field->fieldRoot->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    effects->InitData();
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    Step();
    const Vector3 unit = field->fieldRoot->worldScale();
    const auto atTheFighter = [&](bool reusable) { return effects->CreatEffect(1, hero->node(), hero, reusable); };
    // Made and ended in advance, so that one pooled effect is waiting for the third case below.
    const Ref<EffectController> pooled = atTheFighter(true);
    ASSERT_TRUE(pooled);
    Step();
    effects->Destroy(pooled);
    StepSeconds(0.2);
    ASSERT_TRUE(pooled->pooled());
    struct Case {
        const char* made;
        Ref<EffectController> effect;
    };
    // Only the last case asks for reuse, so the first two leave the pooled effect for it.
    const std::vector<Case> cases{Case{"at a fighter", atTheFighter(false)},
                                  Case{"at a place", effects->Create(3, Vector3{1, 0, 0}, Quaternion::Identity, hero)},
                                  Case{"back from the pool", atTheFighter(true)}};
    EXPECT_EQ(cases[2].effect, pooled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        ASSERT_TRUE(c.effect);
        Step();
        EXPECT_TRUE(IsNear(c.effect->node()->worldScale(), unit)) << c.effect->node()->worldScale().x;
    }
}

// A field that a window places (moved, leaning back and scaled under the window) keeps its effects in its own frame, as
// its fighters: a bullet that aims at a fighter's middle arrives there, where the fighter stands in the world.
TEST_F(EffectTest, ABulletInAPlacedFieldArrivesWhereItsTargetStands) {
    effects->effectRoot->SetParent(nullptr);
    field->fieldRoot->SetLocalPosition({40, -30, 100});
    field->fieldRoot->SetLocalRotation(Quaternion::FromAngles(-8, 0, 0));
    field->fieldRoot->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    effects->InitData();
    Fighter(1, {0, 0, 0}, Vector3::Right);
    const Ref<Role> enemy = Fighter(2, {2, 0, 0}, Vector3::Left);
    Step();
    // A fighter's position is in the field's units. Half its height is added there, and the sum is
    // then taken through the field's move, lean and scale into the world, where the effect's
    // position is read.
    const auto middle = [this](Role& fighter) {
        return field->fieldRoot->TransformPoint(fighter.GetPos() + Vector3(0, fighter.GetHeight() / 2, 0));
    };
    const auto flight = New<battle::BulletFlyFromCaster>();
    flight->m_Speed = 10;
    const Ref<BulletObj> bullet = Bullet(Action(flight), 1, 2);
    ASSERT_TRUE(bullet->effect);
    // The limit of 1000 steps, 20 s of flight, ends the loop if the bullet never arrives; the
    // assertion after it then reports that.
    for (int step = 0; step < 1000 && !bullet->doAction; ++step)
        bullet->Excute(0.02f);
    ASSERT_TRUE(bullet->doAction);
    EXPECT_TRUE(IsNear(bullet->effect->node()->position(), middle(*enemy))) << bullet->effect->node()->position().x;
}

TEST_F(EffectTest, AnEffectReadiedForAFighterServesItWithoutANewWatchAndANewOneWatchesItFromTheStart) {
    Assets::Get().AddFile("Effect/FadeTest.xml", "<Node><Node><ParticleSystem rate='8'/></Node></Node>");
    const Ref<FightEffect_TableItem> row = EffectManager::Row(1020); // bound to its node
    const std::string authored = std::exchange(row->m_prefabName, "FadeTest");
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    const Ref<Role> other = Fighter(2, {3, 0, 1}, Vector3::Right);
    Step();
    const Ref<EffectController> first = effects->CreatEffect(1020, hero->node(), hero, true);
    Step();
    effects->Destroy(first);
    StepSeconds(0.2);
    ASSERT_TRUE(first->pooled());

    // Ties the pooled effect to this fighter's node ahead of its use, so that fetching it later
    // adds no watch.
    effects->ReadyFor(other);
    // Held by reference, so later counts show changes made after this line.
    const Event<Ref<Node>>& watches = DestoryConnect::Of(other->node())->Connect;
    const int watched = watches.Count();
    EXPECT_EQ(effects->CreatEffect(1020, other->node(), other, true), first);
    EXPECT_EQ(watches.Count(), watched);
    // This effect is bound to the hero, yet it watches the other fighter's node too, because that
    // fighter was readied before it was made.
    const Ref<EffectController> fresh = effects->CreatEffect(1020, hero->node(), hero);
    EXPECT_TRUE(watches.Contains<&EffectController::DestoryConnect>(fresh.get()));

    // The end of a node that it only watches leaves it alone.
    other->node()->DestroyNow();
    StepSeconds(0.2);
    EXPECT_TRUE(first->pooled());
    EXPECT_TRUE(effects->SearchEffect(fresh->Id()));
    row->m_prefabName = authored;
}

TEST_F(EffectTest, ThePoolKeepsAFewEndedEffectsOfAResourceEachSideApartAndDestroysTheRest) {
    const Ref<Role> hero = Fighter(1, {-4, 0, 0}, Vector3::Right);
    const Ref<Role> enemy = Fighter(2, {4, 0, 0}, Vector3::Left);
    Step();
    // Row 1 lives 0.6 s and is mirrored for a fighter facing left.
    List<Ref<EffectController>> made;
    // All are alive at the same time, so none can be served from the pool. When they end together,
    // the pool takes PoolSize of them and the two left over are destroyed.
    for (int i = 0; i < EffectManager::PoolSize + 2; ++i)
        made.Add(effects->CreatEffect(1, hero->node(), hero, true));
    StepSeconds(0.7);
    EXPECT_EQ(effects->Pooled("Slash", false), EffectManager::PoolSize);
    int destroyed = 0;
    for (const Ref<EffectController>& effect : made)
        destroyed += effect->node()->IsDestroyed();
    EXPECT_EQ(destroyed, 2);

    // The pool has plain effects of this resource, but a fighter facing left needs a mirrored one.
    // Handing out a plain one here would show the effect the wrong way round.
    const Ref<EffectController> mirrored = effects->CreatEffect(1, enemy->node(), enemy, true);
    EXPECT_FALSE(made.Contains(mirrored));
    EXPECT_TRUE(mirrored->node()->Get<MirrorEffect>());
    const Ref<EffectController> again = effects->CreatEffect(1, hero->node(), hero, true);
    EXPECT_TRUE(made.Contains(again));
    EXPECT_FALSE(again->node()->Get<MirrorEffect>());
    EXPECT_EQ(effects->Pooled("Slash", false), EffectManager::PoolSize - 1);
    StepSeconds(0.7);
    // The mirrored effect ended in the same 0.7 s and is counted apart from the plain ones, so the
    // next request from the left-facing fighter gets that very object.
    EXPECT_EQ(effects->Pooled("Slash", true), 1);
    EXPECT_EQ(effects->CreatEffect(1, enemy->node(), enemy, true), mirrored);
}

TEST_F(EffectTest, AFighterFacingLeftWearsItsMirroredEffectsMirroredAboutTheMirrorCamera) {
    const Ref<Node> lens = Node::Create("mirror");
    lens->Add<Camera>();
    lens->Add<MirrorCamera>(); // at x 0: a mirrored x is the negative
    const Ref<Role> hero = Fighter(1, {-4, 0, 0}, Vector3::Right);
    const Ref<Role> enemy = Fighter(2, {4, 0, 0}, Vector3::Left);
    Step();

    // Row 1 asks for mirroring and stays where it was put.
    const Ref<EffectController> heroSlash = effects->CreatEffect(1, hero->node(), hero);
    const Ref<EffectController> slash = effects->CreatEffect(1, enemy->node(), enemy);
    ASSERT_TRUE(heroSlash && slash);
    EXPECT_FALSE(heroSlash->node()->Get<MirrorEffect>());
    const Ref<MirrorEffect> unbound = slash->node()->Get<MirrorEffect>();
    ASSERT_TRUE(unbound);
    // With no node to follow, the mirror places the effect once: the fighter stands at x 4, so the
    // effect lands at -4 and is still there after the fighter moves.
    EXPECT_FALSE(unbound->bindTransform);
    EXPECT_NEAR(slash->node()->position().x, -4, 1e-4f);

    // Row 2 follows its fighter; asked to mirror, it follows the mirrored place, whichever of the two runs first.
    const Ref<FightEffect_TableItem> row = EffectManager::Row(2);
    const int authored = row->m_isMirror;
    row->m_isMirror = 1;
    const Ref<EffectController> mend = effects->CreatEffect(2, enemy->node(), enemy);
    EXPECT_FALSE(effects->CreatEffect(2, hero->node(), hero)->node()->Get<MirrorEffect>());
    // The row can be restored at once; the effect made while it asked for mirroring keeps its
    // mirror part.
    row->m_isMirror = authored;
    ASSERT_TRUE(mend);
    const Ref<MirrorEffect> bound = mend->node()->Get<MirrorEffect>();
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->bindTransform, enemy->node());
    Step(2);
    EXPECT_NEAR(mend->node()->position().x, -4, 1e-4f);
    mend->SetEnabled(false); // back on: it now runs after the mirror
    mend->SetEnabled(true);
    enemy->SetPos({6, 0, 0});
    Step(2);
    // The fighter moved to x 6, so the effect that follows it belongs at -6, also after the change
    // in running order.
    EXPECT_NEAR(mend->node()->position().x, -6, 1e-4f);
    EXPECT_NEAR(slash->node()->position().x, -4, 1e-4f);

    // This node was made without a parent, so the fixture's clearing of the field's nodes would
    // not reach it.
    lens->DestroyNow();
}

TEST_F(EffectTest, ABulletFromTheCasterArrivesInTheStepsItsSpeedTakesAndActsOnce) {
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    const Ref<Role> enemy = Fighter(2, {5, 0, 0}, Vector3::Left);
    Step();
    const auto flight = New<battle::BulletFlyFromCaster>();
    flight->m_Speed = 10;
    const Ref<BulletObj> bullet = Bullet(Action(flight), 1, 2);
    ASSERT_TRUE(bullet->effect);
    const float d = Distance(bullet->GetPos(), bullet->targetPos);
    // Each step covers 10 * 0.02 = 0.2 units and a part step still costs a whole one: a distance
    // of 4.9 would need 24.5, so 25 steps. The loop runs all but the last, which must be the one
    // that arrives. Measuring from the bullet's real start keeps the count right wherever on the
    // caster it sets out.
    const int steps = static_cast<int>(std::ceil(d / (10 * 0.02f)));
    for (int step = 1; step < steps; ++step)
        bullet->Excute(0.02f);
    EXPECT_FALSE(bullet->doAction);
    EXPECT_TRUE(field->removals.IsEmpty());
    bullet->Excute(0.02f);
    EXPECT_TRUE(bullet->doAction);
    EXPECT_EQ(field->removals.Count(), 1);
    EXPECT_TRUE(IsNear(bullet->GetPos(), bullet->targetPos));

    // A fixed formation place: camp 1 aims at camp 2's fifth place, and the bullet never moves.
    field->places.Set(5 + 9, {8, 0, 0.5f});
    // The place was stored under 14, the key that the fake field works out for slot 5 of camp 2.
    const Ref<battle::BulletActionData> fixed = Action(New<battle::BulletFlyFromCaster>());
    fixed->m_BulletTargetPos = battle::BulletTargetPos::NG5;
    const Ref<BulletObj> placed = Bullet(fixed, 1, 2);
    for (int step = 0; step < 10; ++step)
        placed->Excute(0.1f);
    EXPECT_TRUE(IsNear(placed->GetPos(), {8, 0, 0.5f}));
    EXPECT_FALSE(placed->doAction);

    // Without its attacker a bullet ends at once.
    field->removals.Clear();
    // No fighter has the id 7. The removal is asked for within SetData, as Excute is not called on
    // this bullet.
    Bullet(Action(flight), 7, 2);
    EXPECT_EQ(field->removals.Count(), 1);
}

TEST_F(EffectTest, AStandingBulletActsAfterItsDelayAndEndsWithItsTime) {
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    Step();
    const Ref<battle::BulletActionData> action = Action(New<battle::BulletFlyStatic>());
    // With steps of 0.125 s, three make 0.375 and the fourth reaches 0.5, when the bullet acts.
    // The lifetime of 2 s takes 16 steps: 3 + 1 + 11 leave it at 1.875, and one more ends it. The
    // step is a power of two, so these sums are exact and no rounding shifts the count.
    action->m_DoActionTime = 0.5f;
    action->m_Time = 2;
    action->m_MoveDelayMs = 0.25f; // times count down all the same
    const Ref<BulletObj> bullet = Bullet(action, 1, -1);
    for (int step = 0; step < 3; ++step)
        bullet->Excute(0.125f);
    EXPECT_FALSE(bullet->doAction);
    bullet->Excute(0.125f);
    EXPECT_TRUE(bullet->doAction);
    EXPECT_TRUE(field->removals.IsEmpty());
    for (int step = 0; step < 11; ++step)
        bullet->Excute(0.125f);
    EXPECT_TRUE(field->removals.IsEmpty());
    bullet->Excute(0.125f);
    EXPECT_EQ(field->removals.Count(), 1);
}

TEST_F(EffectTest, ABeamHitsOnArrivalThenEveryIntervalAndSkipsItsLastHitWhenCut) {
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    const Ref<Role> enemy = Fighter(2, {2, 0, 0}, Vector3::Left);
    Step();
    const Ref<ConnectEffect> beam = effects->CreateConnect(4);
    ASSERT_TRUE(beam);
    const Ref<battle::BulletActionData> action = Action(New<battle::BulletFlyStatic>(), 4);
    action->m_DoNum = 3;
    action->m_Time = 1;
    // At this speed a single step of 0.125 s covers 12.5 units, far more than the 2 between the
    // fighters, so the beam arrives in its first step.
    beam->speed = 100;
    beam->SetData(action, 1, 2, nullptr);
    beam->Excute(0.125f); // arrives
    EXPECT_TRUE(beam->doAction);
    // Arrival uses up one of the three hits. The other two are 0.5 s apart, so three more steps
    // (0.375 s) change nothing and the fourth brings the next hit.
    EXPECT_EQ(beam->doNum, 2);
    EXPECT_NEAR(beam->baseDoOffsetTime, 0.5f, 1e-5f);
    EXPECT_EQ(beam->node()->Get<LineRenderer>()->points.Count(), 2);
    for (int step = 0; step < 3; ++step)
        beam->Excute(0.125f);
    EXPECT_EQ(beam->doNum, 2);
    beam->Excute(0.125f);
    EXPECT_EQ(beam->doNum, 1);
    beam->NotidyDestroy(); // the last pending hit is not run
    // Cutting the beam leaves the count at 1 and asks the field for its removal once.
    EXPECT_EQ(beam->doNum, 1);
    EXPECT_EQ(field->removals.Count(), 1);

    List<Vector3> points;
    CollectLinPos(points, {}, {8, 0, 0}, 4, 1);
    EXPECT_EQ(points.Count(), 8);
}

TEST_F(EffectTest, EffectPartsShowNodesAndTintFightersAfterTheirDelays) {
    const Ref<Role> hero = Fighter(1, {0, 0, 0}, Vector3::Right);
    Step();
    const Ref<EffectController> effect = effects->CreatEffect(1, hero->node(), hero);
    const Ref<Node> holder = effect->node();
    const Ref<Node> a = Node::Create("a", holder);
    const Ref<Node> b = Node::Create("b", holder);
    // Both start hidden, so that being active later can only come from the delay part.
    a->SetActive(false);
    b->SetActive(false);
    const Ref<EffectPlayDelay> delay = holder->Add<EffectPlayDelay>();
    delay->gos = {a, b};
    // Delays pair with nodes by index: a appears after 0.1 s and b after 0.3 s. The checks fall at
    // about 0.2 s, when only a is due, and 0.4 s, when both are.
    delay->delaytime = {0.1f, 0.3f, 0.5f}; // the extra delay is ignored
    const Ref<EffectRoleDelay> tint = holder->Add<EffectRoleDelay>();
    tint->m_colorInfo.Add({TargetType::My, RoleColorType::EffectColor, Color::Red, 0});
    StepSeconds(0.2);
    EXPECT_TRUE(a->active());
    EXPECT_FALSE(b->active());
    // The fighter is advanced by hand before its colour is read, both when the tint begins and
    // after it ends.
    hero->Excute(0.01f);
    EXPECT_EQ(hero->colorCtrls->Value(), Color::Red);
    StepSeconds(0.2);
    EXPECT_TRUE(b->active());
    holder->DestroyNow();
    hero->Excute(0.01f);
    EXPECT_EQ(hero->colorCtrls->Value(), Color::White); // the tint goes with the effect
}

} // namespace
} // namespace game::stage
