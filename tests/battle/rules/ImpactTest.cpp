/*
 * Drives impacts, buffs and skills between fake fighters and compares the HP, MP, properties and
 * buff lists left behind with numbers worked out by hand. An impact reaches a fighter by one of
 * three routes: applied directly, held in a buff that is cast on a fighter, or run as an action of
 * a skill that picks its own targets. Modifiers have to be in place before the hit they change, so
 * the order of calls is part of what is checked. Some results are compared exactly, so a changed
 * float width or order of calculation shows.
 */
#include "tests/battle/rules/RulesTest.h"

#include "battle/rules/random/RateManager.h"

namespace game::battle {
namespace {

// googletest builds a new fixture object for each test, so hero and foe are fresh and already
// stand on the field when a test body starts. The two tests here that use a skill clear or replace
// the field first, since these fighters could otherwise be chosen as targets.
class ImpactTest : public RulesTest {
protected:
    // The part of a hit that kind selects grows by scale percent and then by the flat value: with
    // 50 and 7, a part of 100 becomes 100 * 1.5 + 7 = 157. DamageChangeTrueDamage leaves 100 at
    // 100 with the same numbers, so neither applies to it.
    std::string ResultModifier(const char* kind, double scale, double value) {
        return Impact(
            "ChangeResultType",
            Format("'m_changeResultType': '{0}', 'm_ChangeScale': {1}, 'm_ChangeValue': {2}", kind, scale, value));
    }

    // A fighter placed without properties has 1000 HP, 1000 HP_Max and 100 Attack; many expected
    // numbers below rest on these defaults.
    Ref<FakeFighter> hero = Place(1, 1);
    Ref<FakeFighter> foe = Place(2, 1);
};

TEST_F(ImpactTest, WorkedHit) {
    // The raw hit is 100 percent of Attack 1000 plus 50, so 1050. Physics_Defense 0.2 leaves 840,
    // and Damage_Add 0.2 minus Damage_Less 0.1 makes it 840 * 1.1 = 924.
    const std::string hit = Damage(50, "'m_AttackScale': 100, 'm_DamageType': 'Physics_D'");
    const PropertySet armour{{HP_Current, 5000}, {Physics_Defense, 0.2}, {Damage_Less, 0.1}};
    const auto attacker = Place(1, 2, {{Attack, 1000}, {Damage_Add, 0.2}, {Crit_DamageC_Add, 0.5}});

    const auto first = Place(2, 2, armour);
    Apply(hit, attacker, first);
    EXPECT_NEAR(5000 - first->hp(), 924, 1e-9);
    // The record keeps what Damage_Less alone took away: 840 * 0.1 = 84.
    EXPECT_NEAR(attacker->rules->RoundSkillData()->impactHurt[lastId].First()->lessValue, 84, 1e-9);

    // A chance of 1 makes the critical hit certain. Its factor is 1.5 plus the 0.5 of
    // Crit_DamageC_Add, so 924 doubles to 1848. The second target is a new one, so its loss also
    // counts from 5000.
    attacker->pros.Set(Crit, 1);
    const auto second = Place(2, 3, armour);
    Apply(hit, attacker, second);
    EXPECT_NEAR(5000 - second->hp(), 1848, 1e-9);
    EXPECT_EQ(attacker->rules->RoundSkillData()->impactHurt[lastId].Last()->hurtType, PlaceRoleHurtType::Crit);
}

TEST_F(ImpactTest, WorkedHealAndItsReversal) {
    // The sum is 50 percent of the healer's Attack (500), 10 percent of the target's HP_Max (500)
    // and the flat 100. Cure 0.2 and BeCure 0.1 add up before they multiply: 1100 * 1.3 = 1430.
    const std::string heal = Impact("Recover", "'m_AttackScale': 50, 'm_LifeScale': 10, 'm_Recover': 100");
    const auto healer = Place(1, 2, {{Attack, 1000}, {Cure, 0.2}});
    const auto hurt = Place(1, 3, {{HP_Max, 5000}, {HP_Current, 100}, {BeCure, 0.1}});
    Apply(heal, healer, hurt);
    EXPECT_NEAR(hurt->hp(), 100 + 1430, 1e-9);

    // With this status set, the same heal takes its 1430 away instead, from 1530 back to 100. The
    // healer's AddHp total stays at the first 1430, so the reversed heal is not counted there.
    hurt->setStatus(ToNumber(StateType::BeLessCure), true);
    Apply(heal, healer, hurt);
    EXPECT_NEAR(hurt->hp(), 100, 1e-9);
    EXPECT_NEAR(healer->stats[Stats::AddHp], 1430, 1e-9);
}

TEST_F(ImpactTest, WhatChangesAHitOfAHundred) {
    struct Case {
        std::string onAttacker;
        std::string onTarget;
        PropertySet target;
        std::string hit;
        // HP that the target must lose to a hit of 100 once both buffs are on.
        double loss;
    };
    const auto result = [&](const char* kind) { return ResultModifier(kind, 50, 7); };
    const std::string fire = "'m_DamageType': 'Magic_D', 'm_ResType': 'Fire_D'";
    // A row of an unknown kind counts as one match.
    const std::string threeMatches = Condition(111, {}) + "," + Condition(111, {}) + "," + Condition(111, {});
    // Three matches at 25 percent each show how m_OverlayMax counts: 0 applies the bonus once
    // (125), 1 sets no limit (175), and 2 stops at two matches (150).
    const auto stacking = [&](int most) {
        return Impact("AmendTargetDamage",
                      Format("'m_Scale': 25, 'm_OverlayMax': {0}, 'm_TargetConditions': [{1}]", most, threeMatches));
    };
    // The fire rows show that a defence of 2 does not cancel the hit: 100 * 0.1 * 0.5 = 5. In the
    // TrueDamageNum row the true damage is 20, changed to 20 * 1.5 + 7 = 37 and added to the
    // untouched 100. In the ElementsBeHurt row the 25 percent is itself doubled by
    // m_noBuffDamageScale 100, which gives 150.
    const Case cases[] = {
        {"", "", {{Magic_Defense, 2}, {Fire_D, 0.5}}, fire, 5},
        {result("DamageChangeTrueDamage"), "", {{Magic_Defense, 2}, {Fire_D, 0.5}}, fire, 100},
        {"", "", {{Magic_Defense, 2}, {Fire_D, 2}, {Damage_Less, 3}}, fire, 1},
        {result("TrueDamageNum"), "", {{HP_Current, 500}}, "'m_TrueDamageScale': 1, 'm_TrueDamageScale1': 2", 137},
        {result("AOEDamageNum"), "", {}, "'m_RangeType': 'AOE'", 157},
        {result("AOEDamageNum"), "", {}, "", 100},
        {Impact("SkillDamage", "'m_locate': 'Normal', 'm_damageScale': 10"), "", {}, "", 100 * (1.0 + 0.1f)},
        {"", Impact("ElementsBeHurt", "'m_hurtScale': 25, 'm_noBuffDamageScale': 100"), {}, fire, 150},
        {stacking(0), "", {}, "", 125},
        {stacking(1), "", {}, "", 175},
        {stacking(2), "", {}, "", 150},
        {Impact("AmendTargetDamage", "'m_Scale': 25, 'm_element': true"), "", {}, "", 100},
        {"", Impact("AmendSelfDamage", "'m_Scale': -50, 'm_ResType': 'Fire_D'"), {}, fire, 50},
        {"", Impact("ImmuneSelfDamage", "'m_DamageType': 'Magic_D'"), {}, fire, 0},
        {"", Impact("Null", "'m_impactID': 1"), {}, "", 0},
        {"", Impact("State", "'m_State': 'NoDie'"), {}, "", 0},
        {"", "", {{Shield, 30}}, "", 70},
        {Impact("IgnoreShield"), "", {{Shield, 30}}, "", 100},
        {"", "", {{ShieldHit, 1}}, "", 0},
        {"", "", {{Dodge, 1}}, "", 0},
    };
    for (const Case& c : cases) {
        // Names the row by its index when an expectation in the loop fails.
        SCOPED_TRACE(&c - cases);
        // The skill finds its targets on the field, so fighters of the fixture or of the previous
        // row must be gone before the new pair is placed.
        field.Clear();
        const auto attacker = Place(1, 1);
        const auto target = Place(2, 1, c.target);
        const double before = target->hp();
        // Both buffs go on before the skill is used, because the hit reads its modifiers when it
        // lands.
        Cast(Buff(c.onAttacker), attacker, attacker);
        Cast(Buff(c.onTarget), target, target);
        attacker->rules->AddSkill(Skill(50, Action(Damage(100, c.hit))), true, SkillLocate::Normal);
        attacker->rules->UseSkill(50, SkillLocate::Normal);
        // The tolerance is narrow enough to tell 0.1f from 0.1: on a hit of 100 the two differ by
        // about 1.5e-7, which matters for the SkillDamage row.
        EXPECT_NEAR(before - target->hp(), c.loss, 1e-10);
    }
}

// No number here is exact as a float, so a step in the other precision shows in the last digits.
TEST_F(ImpactTest, AHitWithEveryFactorComesOutToTheLastBit) {
    // Crit is 1 so that the critical factor takes part without a random draw deciding it.
    const auto attacker = Place(1, 2,
                                {{Attack, 1234.5},
                                 {Attack_Assist_Current, 77.7},
                                 {Crit, 1},
                                 {Crit_DamageC_Add, 0.13},
                                 {Damage_Add, 0.07},
                                 {Magic_Damage_Add, 0.11}});
    const auto target = Place(2, 2,
                              {{HP_Max, 90001},
                               {HP_Current, 80000},
                               {Magic_Defense, 0.21},
                               {Fire_D, 0.09},
                               {Damage_Less, 0.03},
                               {Magic_Damage_Less, 0.06}});
    // Leaves out hero and foe, so the skill can reach only this target and the first recorded
    // result is its hit.
    field = {attacker, target};
    for (const std::string& bonus :
         {ResultModifier("TrueDamageNum", 6.1, 0.7), ResultModifier("OneSkillDamageNum", 4.7, 1.1),
          ResultModifier("AOEDamageNum", 3.3, 2.2), ResultModifier("BackDamageNum", 8.9, 0.3),
          Impact("SkillDamage", "'m_locate': 'Normal', 'm_damageScale': 12.3"),
          Impact("AmendTargetDamage", "'m_Scale': 7.7"),
          Impact("AmendTargetDamage", "'m_Scale': 1.9, 'm_DType': 'Player'")})
        Apply(bonus, attacker, attacker);
    Apply(Impact("AmendSelfDamage", "'m_Scale': -3.1"), target, target);
    Apply(Impact("ElementsBeHurt", "'m_hurtScale': 9.3, 'm_noBuffDamageScale': 5.9"), target, target);

    // Runs in the same action as the hit and stands before it, so the hit already sees the change.
    const std::string weaken = Impact("ChangeTargetDamage", "'m_change_damage_scale': 2.9");
    const std::string hit = Impact(
        "BackDamage", "'m_MinDamage': 17.9, 'm_MinDamageScale': 100, 'm_AttackScale': 133.3, 'm_TrueDamage': 11.1, "
                      "'m_TrueDamageAttackScale': 3.7, 'm_TrueDamageScale': 0.3, 'm_TrueDamageScale1': 0.7, "
                      "'m_DamageType': 'Magic_D', 'm_ResType': 'Fire_D', 'm_RangeType': 'AOE'");
    attacker->rules->AddSkill(Skill(50, Action(weaken + "," + hit)), true, SkillLocate::Normal);
    attacker->rules->UseSkill(50, SkillLocate::Normal);

    const auto result = attacker->rules->RoundSkillData()->impactHurt.Values().First().First();
    // Compared with EXPECT_EQ on purpose: a reordered multiplication that is equal on paper can
    // round differently and fail here. A loss is recorded as a negative hurtValue.
    EXPECT_EQ(result->hurtValue, -5450.827314727052);
    EXPECT_EQ(result->lessValue, 412.99064627569095);
}

TEST_F(ImpactTest, OnlyARollBetweenTheEndsMovesTheSeed) {
    RateManager& rates = RateManager::GetInstance();
    // The generator is shared by the whole process, so draws made by earlier tests have to be
    // wiped out first.
    rates.SetRaidSeed(0);
    Apply(Damage(10, "'m_MaxDamage': 110"), hero, foe);
    EXPECT_EQ(rates.Seed(), 0);
    Apply(Impact("Damage", "'m_MinDamage': 10, 'm_MaxDamage': 110"), hero, foe);
    // 8011 is the first draw after seed 0, so exactly one draw was made; the dodge and critical
    // chances of 0 used none. The damage is 10 + 100 * 0.8011, worked out in float, on top of the
    // 10 already lost.
    EXPECT_EQ(rates.Seed(), 8011);
    EXPECT_EQ(foe->hp(), 990.0 - (100.0f * (8011.0f / 10000.0f) + 10.0f));
}

TEST_F(ImpactTest, BuffDamageIsNeverDodgedOrCritical) {
    hero->pros.Set(Crit, 1);
    foe->pros.Set(Dodge, 1);
    // Dodge and critical hit are both certain here, yet the buff's damage takes exactly 100.
    Cast(Buff(Damage(100)), hero, foe);
    EXPECT_EQ(foe->hp(), 900);
}

TEST_F(ImpactTest, ShieldsAreUsedOldestFirstAndGoWhenEmpty) {
    // The shields are 100 and 5 percent of 1000, so 50. A hit of 120 uses up the first, whose buff
    // goes with it, and leaves 30 in the second.
    Cast(Buff(Impact("Shield", "'m_Life': 100")), foe, foe);
    Cast(Buff(Impact("Shield", "'m_LifeScale': 5")), foe, foe);
    Apply(Damage(120), hero, foe);
    EXPECT_EQ(foe->hp(), 1000);
    ASSERT_EQ(foe->buffCount(), 1);
    EXPECT_EQ(foe->rules->GetBuffs()[0]->shieldNum, 30);

    foe->rules->RemoveBuff(foe->rules->GetBuffs()[0]);
    // Removing the buff also takes its unused 30 out of the Shield property.
    EXPECT_EQ(foe->pro(Shield), 0);
}

TEST_F(ImpactTest, SharedDamageIsSplitEvenlyWhileTheBuffLasts) {
    const auto share = Buff(Impact("DamageShare", "'m_Scale': 50"));
    const auto left = Place(2, 2);
    const auto right = Place(2, 3);
    // The protected fighter is the caster and the helper holds the buff. Half of 100 stays with
    // foe and the other 50 is split, 25 to each helper.
    Cast(share, foe, left);
    Cast(share, foe, right);
    Apply(Damage(100), hero, foe);
    EXPECT_THAT((List{foe->hp(), left->hp(), right->hp()}), ElementsAre(950, 975, 975));

    // Once left has lost its buffs, right takes the whole shared 50 and goes from 975 to 925.
    left->rules->Clear();
    Apply(Damage(100), hero, foe);
    EXPECT_THAT((List{foe->hp(), left->hp(), right->hp()}), ElementsAre(900, 975, 925));
}

TEST_F(ImpactTest, AHitThatTwoFightersShareWithEachOtherComesToRest) {
    // At 50 percent the hit of 90 bounces back and forth: first keeps 45 + 11.25 + ... = 60 and
    // second 22.5 + ... = 30. At 100 percent neither would keep a part, so the exchange has to be
    // cut off, and the whole 90 ends on first.
    for (const auto& [percent, kept] : {std::pair(50, 60), {100, 90}}) {
        const auto share = Buff(Impact("DamageShare", Format("'m_Scale': {0}", percent)));
        const auto first = Place(2, 2);
        const auto second = Place(2, 3);
        Cast(share, first, second);
        Cast(share, second, first);
        Apply(Damage(90), hero, first);
        EXPECT_NEAR(1000 - first->hp(), kept, 1e-9);
        EXPECT_NEAR(1000 - second->hp(), 90 - kept, 1e-9);
    }
}

TEST_F(ImpactTest, PropertyImpactsAreAmendedAndUndone) {
    // This must be on hero before the property buff, whose Crit gain of 0.1 it raises by half to
    // 0.15. HP_Max is not named in it and gains the plain 10 percent plus 5, so 105.
    Cast(Buff(Impact("AmendProperty", "'m_PropertyID': 'Crit', 'm_Scale': 50")), hero, hero);
    const auto buff = Buff(Impact("Property", "'m_PropertyID': 'Crit', 'm_Scale1': 10") + "," +
                           Impact("Property", "'m_PropertyID': 'HP_Max', 'm_Scale1': 10, 'm_Value1': 5"));
    Cast(buff, hero, hero);
    EXPECT_EQ(hero->pro(Crit), 0.1f + 50.0f * 0.1f / 100.0f);
    EXPECT_EQ(hero->pro(HP_Max), 1105);
    EXPECT_EQ(hero->hp(), 1105);

    hero->rules->RemoveBuff(hero->rules->GetBuff(buff));
    EXPECT_EQ(hero->pro(Crit), 0);
    EXPECT_EQ(hero->pro(HP_Max), 1000);
    // Current HP rose together with HP_Max but does not fall with it, so it stays at 1105.
    EXPECT_EQ(hero->hp(), 1105);
}

// Each full step of lost HP adds a layer of 25 percent Attack. At 45 percent lost, 45 / 20 gives
// two layers (150); at 90 percent it would be four, but m_LayerMax stops at three (175).
TEST_F(ImpactTest, ABindingFollowsLostHpAndKeepsItsChangeWhenItLapses) {
    const auto bind = [&](int step) {
        return Buff(Impact(
            "ProBindPro",
            Format("'m_CompareScale': 1, 'm_CompareValueScale': {0}, 'm_LayerMax': 3, 'm_ChangeScale': 25", step)));
    };
    Cast(bind(20), foe, foe);
    Apply(Damage(450), hero, foe);
    EXPECT_EQ(foe->pro(Attack), 150);
    Apply(Damage(450), hero, foe);
    EXPECT_EQ(foe->pro(Attack), 175);
    // Only 10 percent is missing after this, less than one step, yet Attack keeps 175 until the
    // buff is removed.
    Apply(Impact("Recover", "'m_Recover': 800"), foe, foe);
    EXPECT_EQ(foe->pro(Attack), 175);
    foe->rules->RemoveBuff(foe->rules->GetBuffs()[0]);
    EXPECT_EQ(foe->pro(Attack), 100);

    // HP is 900, so the lost part is above zero and the quotient is infinite; the layer limit
    // turns it into three layers.
    Cast(bind(0), foe, foe); // divides by zero
    EXPECT_EQ(foe->pro(Attack), 175);
}

TEST_F(ImpactTest, AResistanceRunsOutAndTheBuffSpreadsInstead) {
    const auto bystander = Place(2, 2);
    const auto plague = Buff(Impact("BuffInfect", "'m_targetType': 'AllEnemy'"), "'m_GroupIDs': [{'m_ID': 2}]");
    // The resistance is itself a buff with two uses. Both casts it stops spread to the bystander
    // instead, and the second use removes it, which is why foe then holds no buffs and the third
    // cast lands.
    Cast(Buff(Impact("ResistBuffGroup", "'buffs': [{'m_ID': 2}], 'num': 2")), foe, foe);
    Cast(plague, hero, foe);
    EXPECT_TRUE(bystander->rules->GetBuff(plague)->isInfectBuff);
    Cast(plague, hero, foe);
    EXPECT_EQ(foe->buffCount(), 0);
    Cast(plague, hero, foe);
    EXPECT_TRUE(foe->rules->GetBuff(plague));
    EXPECT_EQ(foe->stats[Stats::ResistBuff], 2);
}

TEST_F(ImpactTest, ABuffSpreadsOnItsEventButItsCopiesDoNot) {
    const auto bystander = Place(2, 2);
    const auto plague = Buff(Impact("BuffInfect", "'m_targetType': 'AllEnemy', 'm_cTypes': [{'m_CType': 'BeHit'}]"));
    Cast(plague, hero, foe);
    Apply(Damage(1), hero, foe);
    EXPECT_EQ(bystander->buffCount(), 1);
    foe->rules->RemoveBuff(foe->rules->GetBuff(plague));
    // The bystander's copy sees the event that made the original spread, but foe, an enemy of the
    // caster's side, must not get it back.
    Apply(Damage(1), hero, bystander);
    EXPECT_EQ(foe->buffCount(), 0);
}

TEST_F(ImpactTest, ADispelTakesTheFirstMatches) {
    // Group 2 sits at positions 0, 2 and 3. A dispel of two takes 0 and 2, so 1 and 3 stay in
    // their order.
    for (const int group : {2, 1, 2, 2})
        Cast(Buff("", Format("'m_GroupIDs': [{{'m_ID': {0}}}]", group)), hero, foe);
    const auto before = foe->rules->GetBuffs();
    Apply(Impact("RemoveBuff", "'m_BuffGroup': 2, 'm_BuffNum': 2"), foe, foe);
    EXPECT_EQ(foe->rules->GetBuffs(), (List{before[1], before[3]}));
}

TEST_F(ImpactTest, AListenerReactsToOthersUntilItIsRemoved) {
    const std::string gain = Action(Impact("ChangeMP", "'m_change_mp_value': 10"));
    // The listener sits on hero while the hits land on foe, so it must hear of events on other
    // fighters. The 10 MP already gained remain after its removal.
    Cast(Buff(Impact("TriggerToMe", "'m_triggerConditionType': 'BeHit', 'm_ActionList': [" + gain + "]")), hero, hero);
    EXPECT_EQ(hero->pro(MP_Current), 0);
    Apply(Damage(1), hero, foe);
    EXPECT_EQ(hero->pro(MP_Current), 10);
    hero->rules->RemoveBuff(hero->rules->GetBuffs()[0]);
    Apply(Damage(1), hero, foe);
    EXPECT_EQ(hero->pro(MP_Current), 10);
}

TEST_F(ImpactTest, DeathRevivalAndTheGiftOfMp) {
    Apply(Impact("Die"), hero, foe);
    Apply(Impact("Recover", "'m_Recover': 5"), foe, foe);
    // Death leaves the HP number at 1000, so it cannot be read from HP. Relive then sets HP to 30
    // percent of the maximum instead of adding to it.
    EXPECT_EQ(foe->hp(), 1000);
    Apply(Impact("Relive", "'m_LifeScale': 30"), foe, foe);
    EXPECT_FALSE(foe->rules->isDead());
    EXPECT_EQ(foe->hp(), 300);

    hero->pros.Set(MP_Current, 40);
    Apply(Impact("GiveMp"), hero, foe);
    // The giver's MP is not reduced by the gift.
    EXPECT_EQ(hero->pro(MP_Current), 40);
    EXPECT_EQ(foe->pro(MP_Current), 40);
}

TEST_F(ImpactTest, OnlyFrontAttackersAreFoughtBack) {
    Cast(Buff(Impact("FightBack", "'m_skillID': 1")), foe, foe);
    // The attacker in slot 4 gets no answer. Hero in slot 1 hits twice but is listed once.
    Apply(Damage(1), Place(1, 4), foe);
    Apply(Damage(1), hero, foe);
    Apply(Damage(1), hero, foe);
    EXPECT_EQ(foe->engine().fightBackTargets, List<Weak<RoleSkill>>{hero->rules});
}

} // namespace
} // namespace game::battle
