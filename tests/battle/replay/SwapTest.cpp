/*
 * Changes what a standing fighter shows in a running replay and checks that the change can be
 * undone: a swap to another hero, a new model alone, a shader with a callback, and a copy of an
 * enemy. The swap tests share a fixture that keeps the controller at key 1 and mostly call it
 * directly, because a swap keeps that controller. The copy tests go through the field, because a
 * copy puts another controller at the key. Swaps, form changes and copies start by passing an
 * impact with true and end by passing the same impact with false.
 */
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/stage/api/RoleEditorAction.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "engine/scene/Node.h"
#include "records/battle/impact/ShowImpacts.h"
#include "records/battle/impact/StatusImpacts.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/replay/ReplayTest.h"

namespace game::replay {
namespace {

constexpr int OwnPassive = 8;
constexpr int BrannsAura = 5; // the effect his model stands in

/// Brann, who has a passive skill of his own, against Isolt.
class SwapTest : public ReplayTest {
protected:
    void SetUp() override {
        const auto record = Record(FightResult::Victory);
        const auto brann = Fighter(1, 1, Brann);
        // Goes into the record before Enter, so Brann already has the skill when a test begins.
        brann->passiveSkills.Set(OwnPassive, 1);
        record->roles.Add(brann);
        record->roles.Add(Fighter(1, 2, Isolt));
        Enter(record);
        PastOpening();
        hero = At(1);
    }

    // A missing model gives an empty name, so a comparison fails with a readable value instead of
    // following a null.
    std::string Shown() const { return hero->model ? hero->model->prefabName() : ""; }
    bool Has(int skill, battle::SkillLocate locate) const {
        return static_cast<bool>(hero->RoleSkill()->GetSkill(skill, locate));
    }

    Ref<PlaceRoleAIData> hero;
};

TEST_F(SwapTest, EachOfTheFightersOwnSkillsIsPlacedByItsRowAndTheRestArePassives) {
    // The test edits this row in place, so a copy of it is written back when restore leaves scope,
    // even if an assertion returns early. The shared_ptr holds null, yet its deleter still runs.
    const Ref<hero_ITEM> row = hero->heroItem();
    ASSERT_TRUE(row);
    const hero_ITEM own = *row;
    const auto restore = std::shared_ptr<void>(nullptr, [&](void*) { *row = own; });
    row->askill = 7;
    row->comboskill = 9;
    row->arate = 0.25f;
    row->drate = 0.5f;
    EXPECT_EQ(hero->GetSkillLocate(row->norskill), battle::SkillLocate::Normal);
    EXPECT_EQ(hero->GetSkillLocate(row->speskill), battle::SkillLocate::ULT);
    EXPECT_EQ(hero->GetSkillLocate(7), battle::SkillLocate::Help);
    EXPECT_EQ(hero->GetSkillLocate(9), battle::SkillLocate::Combo);
    // Passive is the answer for a skill that fills none of the row's four places: 8 is neither the
    // 7 nor the 9 set above.
    EXPECT_EQ(hero->GetSkillLocate(OwnPassive), battle::SkillLocate::Passive);
    EXPECT_EQ(hero->arate(), 0.25f);
    EXPECT_EQ(hero->drate(), 0.5f);
}

TEST_F(SwapTest, AHeroSwapShowsTheOtherHeroWithItsSkillsAndTheSwapBackRestoresTheOwnWithoutPassives) {
    // Without this check, the later ones for a missing passive would pass even if the skill had
    // never been there.
    ASSERT_TRUE(Has(OwnPassive, battle::SkillLocate::Passive));
    const int brannStrike = hero->norskill();
    // This reference keeps the old model reachable after the swap, so that the fate of its node
    // can be checked.
    const Ref<stage::Role> own = hero->model;
    const auto swap = New<battle::ImpactChangeHero>();
    swap->m_HeroId = Wren;

    hero->changeHero(swap, true);
    EXPECT_EQ(Shown(), "Wren");
    Step();
    // Holds both when the model has let go of its node and when the node is still there but
    // destroyed. The frame before it gives the destruction time to happen.
    EXPECT_FALSE(own->node() && !own->node()->IsDestroyed());
    EXPECT_EQ(At(1), hero); // the same controller, still in its camp
    EXPECT_EQ(rounds()->GetAllAIData(1, 1), hero);
    EXPECT_EQ(hero->model->aiData.Lock(), hero);
    EXPECT_EQ(hero->norskill(), HeroTable::singleton()->GetItemByID(Wren)->norskill);
    EXPECT_TRUE(Has(hero->norskill(), battle::SkillLocate::Normal));
    EXPECT_FALSE(Has(OwnPassive, battle::SkillLocate::Passive));
    EXPECT_EQ(hero->model->node()->localPosition(), field()->GetIdToPos(1));

    hero->changeHero(swap, false);
    EXPECT_EQ(Shown(), "Brann");
    EXPECT_EQ(hero->norskill(), brannStrike);
    EXPECT_TRUE(Has(brannStrike, battle::SkillLocate::Normal));
    // The swap back brings the own normal skill again but not the passive, so a swap and its
    // undoing do not leave the fighter as he began.
    EXPECT_FALSE(Has(OwnPassive, battle::SkillLocate::Passive));
}

TEST_F(SwapTest, AFormChangeShowsAnotherModelAndKeepsTheSkills) {
    const int strike = hero->norskill();
    const auto form = New<battle::ImpactChangeModel>();
    form->m_ModelId = 1004; // Odo's model
    hero->changeModel(form, true);
    EXPECT_EQ(Shown(), "Odo");
    // The model row changes while the hero row stays Brann's. Skills hang on the hero row, so both
    // the strike and the passive survive, unlike in a hero swap.
    EXPECT_EQ(hero->model->modelItem->id, 1004);
    EXPECT_EQ(hero->heroItem()->id, Brann);
    EXPECT_TRUE(Has(strike, battle::SkillLocate::Normal));
    EXPECT_TRUE(Has(OwnPassive, battle::SkillLocate::Passive));

    hero->changeModel(form, false);
    EXPECT_EQ(Shown(), "Brann");
    // A model id is compared with a hero id here, which works because Brann has the same number in
    // both tables.
    EXPECT_EQ(hero->model->modelItem->id, Brann);
    // His own model again, finished as a new fighter's is: it stands in his aura and knows his "win".
    EXPECT_TRUE(hero->model->editorAction->actionDatas.ContainsKey("win"));
    // Another fighter could stand in an effect with the same id, so the owner has to match as
    // well.
    EXPECT_TRUE(stage::EffectManager::singleton()->Running().Exists([&](const Ref<stage::EffectController>& effect) {
        return effect->tmpID == BrannsAura && effect->owner.Lock() == hero->model;
    }));
}

TEST_F(SwapTest, ASwapWhereNoFighterStandsBuildsNothing) {
    // Two refusals follow: key 5 is an empty place, and key 1 is occupied but gets a null hero
    // row. Neither may alter the model on show.
    const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(1003);
    EXPECT_FALSE(field()->ChangePlayer(5, HeroTable::singleton()->GetItemByID(Wren), model, {}, {1, 0, 0}, hero));
    EXPECT_EQ(Shown(), "Brann");
    EXPECT_FALSE(field()->FindFighter(5));
    EXPECT_FALSE(field()->ChangePlayer(1, nullptr, model, {}, {1, 0, 0}, hero));
    log.ExpectError("ChangePlayer hero_ITEM null Error:1");
    EXPECT_EQ(Shown(), "Brann");
}

TEST_F(SwapTest, TheClipShaderWithAnEndLocksTheFightersShowUntilItGoes) {
    int ended = 0;
    hero->AddShader(stage::RoleShaders::ClipShader(), 1, [&](int) { ++ended; });
    EXPECT_TRUE(hero->GetShowLock());
    EXPECT_FALSE(hero->GetActiveAction());
    // The shader runs for 1 second: at 0.5 the lock must hold, and at 0.5 + 0.7 = 1.2 it must be
    // gone, with the callback run exactly once.
    StepSeconds(0.5);
    EXPECT_TRUE(hero->GetShowLock());
    StepSeconds(0.7);
    EXPECT_FALSE(hero->GetShowLock());
    EXPECT_EQ(ended, 1);

    // Without an end, or with another shader, nothing is locked.
    hero->AddShader(stage::RoleShaders::ClipShader(), 1, {});
    EXPECT_FALSE(hero->GetShowLock());
    hero->AddShader(stage::RoleShaders::AlphaShader(), 1, [](int) {});
    EXPECT_FALSE(hero->GetShowLock());
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

using CopyTest = ReplayTest;

TEST_F(CopyTest, ACopyComesInThroughTheClipShaderAndGoesWhenTheCopierComesBack) {
    Enter(Duel());
    PastOpening();
    const Ref<PlaceRoleAIData> copier = At(1);
    const auto impact = New<battle::ImpactCopyRole>();
    impact->m_Round = 2;

    // Read before the copy, which sets the copier's scale to 0; the return must bring back this
    // value.
    const float shown = copier->model->fScale();
    // Key 10 names the fighter to be copied, while the copy appears at the copier's key 1.
    field()->CopyRole(impact, true, 10, copier->RoleSkill());
    const Ref<PlaceRoleAIData> copy = At(1);
    ASSERT_NE(copy, copier);
    EXPECT_EQ(copy->heroItem()->id, Isolt);
    // The copier is hidden at once, and stays so under its copy.
    EXPECT_FLOAT_EQ(copier->model->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(copier->model->fScale(), 0);
    // A few frames of updates must not make the hidden copier visible again.
    Step(3);
    EXPECT_FLOAT_EQ(copier->model->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(copier->model->fScale(), 0);
    // The lock shows that the clip shader is running with a callback, as in the shader test above.
    EXPECT_TRUE(copy->GetShowLock());
    StepSeconds(1.2);
    EXPECT_FALSE(copy->GetShowLock());

    field()->CopyRole(impact, false, 10, copier->RoleSkill());
    EXPECT_EQ(At(1), copier);
    EXPECT_EQ(copier->motion().scale, 1);
    EXPECT_FLOAT_EQ(copier->model->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(copier->model->fScale(), shown);
    // Held before the next frame, since the model may no longer give its node afterwards.
    const Ref<Node> body = copy->model->node();
    Step();
    EXPECT_TRUE(!body || body->IsDestroyed());
}

TEST_F(CopyTest, ACopyStartsWithTheHealthAndManaItsSettingsName) {
    Enter(Duel());
    PastOpening();
    const Ref<PlaceRoleAIData> copier = At(1), source = At(10);
    // All eight numbers differ, so each result points to one source. Setting 1 must give 200 and
    // 20, the copier's maxima; setting 3 must give 400 and 40, the source's.
    copier->SetProValue(ProType::HP_Current, 100);
    source->SetProValue(ProType::HP_Current, 300);
    copier->SetProValue(ProType::MP_Current, 10);
    source->SetProValue(ProType::MP_Current, 30);
    copier->SetProValue(ProType::HP_Max, 200);
    source->SetProValue(ProType::HP_Max, 400);
    copier->SetProValue(ProType::MP_Max, 20);
    source->SetProValue(ProType::MP_Max, 40);
    struct Case {
        int way;
        double hp, mp;
    };
    // The copier's value and maximum, the source's maximum, and the source's value for every other setting.
    for (const Case& c : {Case{0, 100, 10}, {1, 200, 20}, {2, 300, 30}, {3, 400, 40}, {4, 300, 30}, {-1, 300, 30}}) {
        const auto impact = New<battle::ImpactCopyRole>();
        impact->m_Round = 2;
        impact->m_CopyRoleHp = c.way;
        impact->m_CopyRoleMp = c.way;
        field()->CopyRole(impact, true, 10, copier->RoleSkill());
        const Ref<PlaceRoleAIData> copy = At(1);
        ASSERT_NE(copy, copier) << c.way;
        EXPECT_EQ(copy->GetProValue(ProType::HP_Current), c.hp) << c.way;
        EXPECT_EQ(copy->GetProValue(ProType::MP_Current), c.mp) << c.way;
        impact->m_ReturnRoleHp = 0;
        impact->m_ReturnRoleMp = 0;
        field()->CopyRole(impact, false, 10, copier->RoleSkill());
        // The next case copies from key 1 again, so the loop stops here if the copier has not come
        // back.
        ASSERT_EQ(At(1), copier);
        Step();
    }
}

} // namespace
} // namespace game::replay
