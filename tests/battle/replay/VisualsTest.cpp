/*
 * Checks what a replay shows of its fighters: clips, size, transparency, status effects, hurt
 * flashes, damage numbers, entrances, speech and faces. The tests on the shared fixture start from
 * a duel past its opening, mostly call the fighter's controller directly, and read the outcome
 * from his model, material or values. Tests that need other fighters build a record and enter it
 * themselves, while the face test starts the client without a battle. Some changes show at once
 * and others with the next frame, so the steps between a call and its check matter.
 */
#include "battle/rules/tables/ModelSpeakTables.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "battle/stage/overlay/HurtManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "records/battle/impact/ShowImpacts.h"
#include "records/battle/impact/StatusImpacts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

using battle::StateType;

constexpr int FreezeEffect = 1023;

// Asked of the manager at run time, so the tests hold whichever effect a state is given.
int DefaultEffect(StateType state) {
    return stage::HurtManager::singleton()->GetStatusEffectID(static_cast<int>(state));
}

class VisualsTest : public ReplayTest {
protected:
    void SetUp() override {
        Enter(Duel());
        PastOpening();
        hero = At(1);
    }

    // The percentage is added to full size: 20 makes a figure of size 1 grow to 1.2.
    static Ref<battle::ImpactScale> Scale(float percent) {
        const auto impact = New<battle::ImpactScale>();
        impact->m_Scale = percent;
        return impact;
    }
    static Ref<battle::ImpactAlpha> Alpha(float percent) {
        const auto impact = New<battle::ImpactAlpha>();
        impact->m_Scale = percent;
        return impact;
    }
    // Find gives a null pointer for a state that shows nothing, and 0 stands for that here.
    int ShownEffect(StateType state) const {
        const Ref<stage::EffectController>* effect = hero->shownStatusEffects().Find(static_cast<int>(state));
        return effect ? (*effect)->tmpID : 0;
    }
    // The model keeps its colours by type. Without an entry for impacts nothing dims the figure,
    // which counts as an alpha of 1.
    float ImpactAlphaOfModel() const {
        const auto* colour = hero->model->typeColors.Find(static_cast<int>(stage::RoleColorType::ImpactColor));
        return colour ? (*colour)->Value().a : 1;
    }

    Ref<PlaceRoleAIData> hero;
};

TEST_F(VisualsTest, TheFieldPlaysTheModelsClipsAndAPausedFieldHoldsThem) {
    // The opening grew the body from a speck: its clip has run to the end, so the figure stands at full size.
    const Ref<Node> origin = hero->model->node()->children()[0]->Find("Body/B_ORIGIN");
    ASSERT_TRUE(origin);
    EXPECT_NEAR(origin->localScale().x, 1, 0.01);
    EXPECT_EQ(hero->model->ActionName(), "stand");
    const float before = hero->model->ActionTime();
    Step(3);
    EXPECT_GT(hero->model->ActionTime(), before);

    field()->SetPause(true);
    const float held = hero->model->ActionTime();
    Step(3);
    // Compared for equality, not nearness: a paused field may not move the clip at all.
    EXPECT_EQ(hero->model->ActionTime(), held);
    field()->SetPause(false);
    Step();
    EXPECT_GT(hero->model->ActionTime(), held);
}

TEST_F(VisualsTest, AFighterWhoseModelIsMissingGoesOnWithoutItAndSaysSo) {
    // Empties the log first, so that the count below covers just the missing model.
    log.TakeErrors();
    // A role comes back even though its model cannot be found, and it must bear calls and frames
    // without a body.
    const Ref<stage::MonsterRole> lost = stage::RoleManager::singleton()->PopMonster(
        "NoSuchModel", {3, 0, 0}, Quaternion::Identity, List<std::string>());
    lost->SetAction("attack", false); // no model to play it on: remembered, nothing breaks
    Step(3);
    const std::vector<std::string> errors = log.TakeErrors();
    // The count must be 1 after three frames: the failure is told once, not again in every frame.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "model Error!NoSuchModelnot convert!"), 1);
    EXPECT_TRUE(lost->roleShaders.IsNull());
}

TEST_F(VisualsTest, ScaleImpactsAddUpAndTransparencyImpactsMultiply) {
    const auto big = Scale(20), bigger = Scale(30);
    hero->ShowScale(big, true);
    hero->ShowScale(bigger, true);
    // 1 + 0.2 + 0.3 = 1.5, where multiplying would give 1.56. Taking the 20 off again leaves 1 +
    // 0.3 = 1.3.
    EXPECT_FLOAT_EQ(hero->model->fScale(), 1.5f);
    hero->ShowScale(big, false);
    EXPECT_FLOAT_EQ(hero->model->fScale(), 1.3f);

    // Two separate impacts with equal percentages must both count. Multiplied they leave 0.5 * 0.5
    // = 0.25.
    const auto half = Alpha(50), again = Alpha(50);
    hero->ShowAlpha(half, true);
    hero->ShowAlpha(again, true);
    EXPECT_FLOAT_EQ(ImpactAlphaOfModel(), 0.25f);
    hero->ShowAlpha(half, false);
    hero->ShowAlpha(again, false);
    EXPECT_FLOAT_EQ(ImpactAlphaOfModel(), 1);
}

TEST_F(VisualsTest, AStatusShowsItsEffectAndPoseUntilItEndsOrASnapshotClearsIt) {
    hero->SetStatus(static_cast<int>(StateType::Stun), true);
    EXPECT_EQ(ShownEffect(StateType::Stun), DefaultEffect(StateType::Stun));
    // baseActions maps an action to the one played in its place, so a stunned fighter who is told
    // to stand plays "dizziness".
    EXPECT_EQ(hero->model->baseActions.Get("stand"), "dizziness");
    hero->SetStatus(static_cast<int>(StateType::Stun), false);
    EXPECT_EQ(ShownEffect(StateType::Stun), 0);
    EXPECT_EQ(hero->model->baseActions.Get("stand"), "stand");

    // A status impact may name its own effect; once it ends the default comes back.
    const auto own = New<battle::ImpactState>();
    own->m_State = StateType::Stun;
    own->m_effectID = FreezeEffect;
    // The impact comes before the status bit, so the effect it names is known when the status
    // turns on. The end runs the other way round: first the bit, then the impact.
    hero->ShowStatus(own, true);
    hero->SetStatus(static_cast<int>(StateType::Stun), true);
    EXPECT_EQ(ShownEffect(StateType::Stun), FreezeEffect);
    hero->SetStatus(static_cast<int>(StateType::Stun), false);
    hero->ShowStatus(own, false);
    hero->SetStatus(static_cast<int>(StateType::Stun), true);
    EXPECT_EQ(ShownEffect(StateType::Stun), DefaultEffect(StateType::Stun));

    // A snapshot that clears the bits silently takes their effects away.
    hero->SetStatus(static_cast<int>(StateType::Stone), true);
    EXPECT_EQ(ShownEffect(StateType::Stone), DefaultEffect(StateType::Stone));
    // Writing the bits directly goes past SetStatus, so the effects stay until CheckStatusEffects
    // compares them with the bits. Stun is still on from above, so two effects have to go.
    hero->GetBaseStatus().baseValue = 0;
    hero->CheckStatusEffects();
    EXPECT_TRUE(hero->shownStatusEffects().IsEmpty());
}

using EntranceTest = ReplayTest;

TEST_F(EntranceTest, ADarkMonsterStaysDarkAndEveryMonsterStandsAtFullSizeAfterTheOpening) {
    constexpr int CairnGuard = 2003; // a monster of the dark kind
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    const auto wave = New<battle::FightMonsterData>();
    wave->monsters.Add(Fighter(1, 2, CairnGuard));
    // The wolf is the counterpart in slot 2: it shows that the dark shader belongs to the guard
    // and not to monsters in general.
    wave->monsters.Add(Fighter(2, 2, MossWolf));
    record->monsters = {wave};
    // Half-rounds to play after the opening: a record without any ends the battle at once, and its losers fall.
    for (int id = 0; id <= 3; ++id)
        record->fightDatas.Add(id, {});
    Enter(record);
    // Waits for the standing action as well as the round flag, so that shader and size are judged
    // after the entrance.
    StepUntil([] { return !rounds()->isWater() && At(10)->motion().action == "stand"; });
    const auto dark = [](int key) {
        return At(key)->model->roleShaders->m_shaders.Exists(
            [](const Ref<stage::ShaderData>& shader) { return shader->m_type == stage::ShaderType::Dark; });
    };
    EXPECT_TRUE(dark(10));
    EXPECT_FALSE(dark(11));
    for (const int key : {10, 11}) {
        const Ref<model_ITEM>& row = At(key)->model->modelItem;
        // The row's modelScale is the full size if it is above 0; a missing row or a scale of 0
        // means 1.
        EXPECT_FLOAT_EQ(At(key)->model->fScale(), row && row->modelScale > 0 ? row->modelScale : 1) << key;
    }
}

TEST_F(VisualsTest, AnActionThatSyncsTheOriginLeavesTheFighterWhereItsAnimationCarriedTheModel) {
    const Ref<Node> origin = hero->model->GetBindNode("B_ORIGIN");
    ASSERT_TRUE(origin);
    const Vector3 start = hero->motion().position;
    const Vector3 carried = start + Vector3{1.5f, 0, -0.5f};
    // Moving the node by hand takes the place of an animation. The target is in the space of the
    // figure's parent, like the fighter's position, so it is turned into world space first.
    origin->SetPosition(hero->model->node()->parent()->TransformPoint(carried));
    // The fighter's position follows at once, but the model's node takes it over with the next
    // frame, hence the Step before the second check.
    static_cast<battle::RoleSkillClientDelegate&>(*hero).syncOrigin();
    EXPECT_LT(Distance(hero->motion().position, carried), 1e-4f);
    Step();
    EXPECT_LT(Distance(hero->model->node()->localPosition(), carried), 1e-4f);
}

// A hurt flashes the fighter white for 0.15 s, and then his own shade comes back.
TEST_F(VisualsTest, AHurtFlashesTheFighterWhiteForAFewFrames) {
    const Ref<Material> body = hero->model->m_renderers.First()->material();
    ASSERT_TRUE(body && body->Has("_SColor"));
    const Color shade = body->GetColor("_SColor");
    // If his own shade were white, the flash could not be told from it.
    ASSERT_NE(shade, Color::White);
    hero->SetAction("hurt1", false);
    // At sixty frames a second the flash of 0.15 s lasts nine frames: eight fall just short of its
    // end, and 8 + 3 = 11 lie past it.
    StepExactly(8); // 0.13 s
    EXPECT_EQ(body->GetColor("_SColor"), Color::White);
    StepExactly(3); // 0.18 s
    EXPECT_EQ(body->GetColor("_SColor"), shade);
}

TEST_F(VisualsTest, BeHurtShowsTheValueWithItsPrefixAndTakesItOffTheHitPoints) {
    // Must come before the hurt, so that the number it shows is recorded.
    numbers->Install();
    hero->BeHurt("y1_", 250.4f);
    EXPECT_THAT(numbers->shown, testing::Contains("1 y1_ 250"));
    // The number on show drops the fraction, but the full 250.4 comes off the hit points: 1000 -
    // 250.4 = 749.6.
    EXPECT_FLOAT_EQ(hero->GetProValue(ProType::HP_Current), 749.6f);
    hero->BeHurt("y1_", 2000);
    // 749.6 - 2000 would be negative; the hit points stop at 0.
    EXPECT_EQ(hero->GetProValue(ProType::HP_Current), 0);
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

using SpeechTest = ReplayTest;

TEST_F(SpeechTest, TheBoarOfStageThreeSpeaksInItsSecondRoundAndOnlyOnce) {
    const auto record = Record(FightResult::Victory);
    record->stageID = 3;
    record->roles.Add(Fighter(1, 1, Brann));
    const auto wave = New<battle::FightMonsterData>();
    wave->monsters.Add(Fighter(1, 2, TheOldBoar));
    record->monsters = {wave};
    Enter(record);
    const Ref<stage::HurtManager> display = stage::HurtManager::singleton();
    // Without lines for the boar on this stage, the checks below would say nothing about the
    // round.
    ASSERT_FALSE(At(10)->model->modelSpeakData->modelSpeakItems.IsEmpty());
    // RoundStart is called directly, so no half-round has to play. haveSpeak holds the ids of
    // models that have spoken: none after round 1, the boar's after round 2.
    At(10)->RoundStart(1);
    EXPECT_FALSE(display->haveSpeak.ContainsKey(At(10)->model->id));
    At(10)->RoundStart(2);
    EXPECT_TRUE(display->haveSpeak.ContainsKey(At(10)->model->id));
    EXPECT_FALSE(display->haveSpeak.ContainsKey(At(1)->model->id)); // heroes have no lines
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

using FaceTest = ReplayTest;

// Faces are found by model and action, which is no row id: no look-up may come first.
TEST_F(FaceTest, AModelsFacesAreFoundRightAfterStartUp) {
    StartClient();
    // Starts at a value that neither look-up returns, so both must write it: 3 for the faces
    // found, 0 for an action without any.
    float randomTime = -1;
    const std::optional<battle::FaceFrames> faces =
        battle::modelFaceTable::singleton()->GetFaceData("Brann", "stand", randomTime);
    ASSERT_TRUE(faces);
    EXPECT_EQ(*faces, (battle::FaceFrames{{0, 0}, {30, 1}, {36, 0}}));
    EXPECT_EQ(randomTime, 3);
    EXPECT_FALSE(battle::modelFaceTable::singleton()->GetFaceData("Brann", "run", randomTime));
    EXPECT_EQ(randomTime, 0);
}

} // namespace
} // namespace game::replay
