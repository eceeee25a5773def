/*
 * Checks how buffs stack, refuse one another, last, trigger and pass on their memory, and what a
 * fighter's skills can lay. Definitions are written as text with single quotes, put on fighters
 * with Cast, and judged mostly by Bonus, which reads as a count because PlusOne adds 1 to the
 * attack. Rounds move when a test calls RoundStart, RoundDefense, RoundAttackOver or RoundEnd, so
 * the order of those calls is part of what is tested. Loops over cases place a new holder each
 * time to start from a bonus of 0.
 */
#include "base/KeptBlocks.h"
#include "tests/battle/rules/RulesTest.h"

namespace game::battle {
namespace {

class BuffTest : public RulesTest {
protected:
    std::string PlusOne() { return Impact("Property", "'m_PropertyID': 'Attack', 'm_Value1': 1"); }
    // The attack above the 100 that a fighter starts with. The cast to int drops a fraction, so
    // impacts used with it should add whole numbers.
    static int Bonus(const Ref<FakeFighter>& fighter) { return static_cast<int>(fighter->pro(Attack)) - 100; }

    Ref<FakeFighter> hero = Place(1, 1);
    Ref<FakeFighter> foe = Place(2, 1);
};

// In the last case each cast brings two layers up to a limit of five, so the holder's own casts
// give 2, 4 and 5, the third losing one layer. The foe's buff is counted apart from them and adds
// 2, which makes 7. Without m_DiffOrigionReject a cast by another counts towards the same limit,
// so the third case stays at 2.
TEST_F(BuffTest, Stacking) {
    const std::pair<std::string, List<int>> cases[] = {
        // The bonus after each of three casts by the holder, and after one by another.
        {"", {1, 1, 1, 1}},
        {"'m_DiffOrigionReject': true", {1, 1, 1, 2}},
        {"'m_MaxRepeatTimes': 2", {1, 2, 2, 2}},
        {"'m_MaxRepeatTimes': 5, 'm_LayerNum': 2, 'm_DiffOrigionReject': true", {2, 4, 5, 7}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto holder = Place(1, 2);
        // One definition serves all four casts. A second definition, even with the same fields,
        // would stand beside the first and not stack with it.
        const auto buff = Buff(PlusOne(), fields);
        List<int> bonuses;
        for (const auto& caster : {holder, holder, holder, foe}) {
            Cast(buff, caster, holder);
            bonuses.Add(Bonus(holder));
        }
        EXPECT_EQ(bonuses, expected) << fields;
    }
}

// The second buff rejects only group 5, which the standing one rejects as well, and the count
// stays at one. The third also names 37, which the standing one does not, and is added.
TEST_F(BuffTest, Refusals) {
    Cast(Buff("", "'m_RejectGroupIDs': [{'m_ID': 5}, {'m_ID': 31}]"), hero, hero);
    Cast(Buff("", "'m_RejectGroupIDs': [{'m_ID': 5}]"), hero, hero);
    EXPECT_EQ(hero->buffCount(), 1);
    // 37 is 5 + 32 and 34 is 2 + 32. Neither may be taken for the smaller number, as would happen
    // if a bit shift wrapped at 32: the buff would then count as bad, like the one of group 2
    // below.
    Cast(Buff("", "'m_RejectGroupIDs': [{'m_ID': 31}, {'m_ID': 37}], 'm_GroupIDs': [{'m_ID': 34}]"), hero, hero);
    ASSERT_EQ(hero->buffCount(), 2);
    EXPECT_FALSE(hero->rules->GetBuffs()[1]->IsBadBuff());

    // In this state the foe turns away a buff of group 3 and shows that it is immune, with a
    // change of 0. A buff of group 2 still gets through.
    foe->setStatus(ToNumber(StateType::Bati), true);
    Cast(Buff("", "'m_GroupIDs': [{'m_ID': 3}]"), hero, foe);
    EXPECT_THAT(foe->TakeShown(), ElementsAre("HP_Current 0 Immune1 0 0"));
    Cast(Buff("", "'m_GroupIDs': [{'m_ID': 2}]"), hero, foe);
    ASSERT_EQ(foe->buffCount(), 1);
    EXPECT_TRUE(foe->rules->GetBuffs()[0]->IsBadBuff());
}

// The end round depends on who casts and in which half. With a cast time of 2, a buff laid in
// round 5's first half ends in 6. In the defence half the holder's own still ends in 6, but the
// foe's ends in 7, and in 8 when it starts with the next round.
TEST_F(BuffTest, EndRounds) {
    const auto endRound = [&](const Ref<FakeFighter>& caster, const std::string& start) {
        // A new definition each time, so the buffs stand side by side and the last in the list is
        // the one just laid.
        Cast(Buff("", "'m_CastTime': 2, 'm_GroupIDs': [{'m_ID': 2}], 'm_Start': '" + start + "'"), caster, hero);
        return hero->rules->GetBuffs().Last()->round;
    };
    hero->rules->RoundStart(5);
    EXPECT_EQ(endRound(foe, "Now"), 6);
    hero->rules->RoundDefense(5);
    EXPECT_EQ(endRound(hero, "Now"), 6);
    EXPECT_EQ(endRound(foe, "Now"), 7);
    EXPECT_EQ(endRound(foe, "Next"), 8);
    // This one sits on the foe and lengthens the buffs of group 2 that the foe lays: 7 + 3 = 10.
    Cast(Buff(Impact("ChangeAddBuffGroupRound", "'m_GroupIDs': [{'m_ID': 2}], 'm_ChangeRound': 3")), foe, foe);
    EXPECT_EQ(endRound(foe, "Now"), 10);

    hero->rules->RoundStart(7);
    // The end of round 7 takes the buffs that end in 6, 6 and 7 and leaves those of 8 and 10.
    hero->rules->RoundEnd();
    EXPECT_EQ(hero->buffCount(), 2);
}

// Mode 0 works at once and -1 from the next round start. Modes 1 and 2 give the bonus for the
// attack or the defence half and take it back after it, and 3 keeps it from the round start on. An
// m_ResultNum of 2 with mode 0 lets it work a second time in round 2 and then no more, while 1
// with mode -1 adds again in round 3.
TEST_F(BuffTest, RoundModes) {
    const std::pair<std::string, List<int>> cases[] = {
        // The bonus when added, in round 2's attack half, after it, in the defence half, after it, and in round 3.
        {"0", {1, 1, 1, 1, 1, 1}},
        {"-1", {0, 1, 1, 1, 1, 1}},
        {"0, 'm_ResultNum': 2", {1, 2, 2, 2, 2, 2}},
        {"-1, 'm_ResultNum': 1", {0, 1, 1, 1, 1, 2}},
        {"1", {0, 1, 0, 0, 0, 1}},
        {"2", {0, 0, 0, 1, 0, 0}},
        {"3", {0, 1, 1, 1, 1, 1}},
    };
    // The mode is pasted in as text, so a case can bring further fields along with its number.
    for (const auto& [mode, expected] : cases) {
        const auto holder = Place(1, 2);
        RoleSkill& rules = *holder->rules;
        List<int> bonuses;
        const auto note = [&] { bonuses.Add(Bonus(holder)); };
        // Each step is noted in the same statement, which keeps the six numbers in line with the
        // six columns above. The cast time of 9 keeps the buff from running out before round 3.
        Cast(Buff(PlusOne(), "'m_CastTime': 9, 'm_RoundStart': " + mode), holder, holder), note();
        rules.RoundStart(2), note();
        rules.RoundAttackOver(RoleSkill::AttackHalf), note();
        rules.RoundDefense(2), note();
        rules.RoundAttackOver(RoleSkill::DefenseHalf), note();
        rules.RoundStart(3), note();
        EXPECT_EQ(bonuses, expected) << mode;
        EXPECT_EQ(holder->pro(MP_Current), 25);
    }
}

TEST_F(BuffTest, ABuffCanEndWithItsCaster) {
    Cast(Buff(PlusOne(), "'m_CastTime': 9, 'm_ClearWhenDie': true"), foe, hero);
    Cast(Buff(PlusOne(), "'m_CastTime': 9"), foe, hero);
    // Clearing the caster does not touch the hero yet. Its buff goes at the hero's own next round
    // end, and only if a round was opened before that.
    foe->rules->Clear();
    hero->rules->RoundEnd(); // no round is open
    EXPECT_EQ(Bonus(hero), 2);
    hero->rules->RoundStart(2);
    hero->rules->RoundEnd();
    EXPECT_EQ(Bonus(hero), 1);
}

// Six hits, three in each of two rounds. Two per round make 4, while a total of five lets all but
// the last hit fire. For m_ConditionMaxNum, 0 means no firing at all and not a missing limit.
TEST_F(BuffTest, TriggerLimits) {
    using Limit = int BuffTriggerActionData::*;
    const std::tuple<Limit, int, int> cases[] = {
        {&BuffTriggerActionData::m_OneRoundMaxNum, 2, 4},
        {&BuffTriggerActionData::m_AllMaxNum, 5, 5},
        {&BuffTriggerActionData::m_ConditionMaxNum, 1, 1},
        {&BuffTriggerActionData::m_ConditionMaxNum, 0, 0},
    };
    for (const auto& [limit, value, firings] : cases) {
        const auto holder = Place(1, 2);
        // Set on the definition before the cast, through a pointer to the member that the case
        // names.
        const auto trigger = Trigger("BeHit", PlusOne());
        (*trigger).*limit = value;
        Cast(trigger, holder, holder);
        for (int hit = 0; hit < 6; ++hit) {
            // Round 2 opens before the fourth hit, which gives the limit per round a new start.
            if (hit == 3)
                holder->rules->RoundStart(2);
            Apply(Damage(1), foe, holder);
        }
        EXPECT_EQ(Bonus(holder), firings);
    }
}

TEST_F(BuffTest, ThresholdsOfHpAndOfOneSkillsDamage) {
    // Half of the health left is not yet less than 50 %, so 500 damage stays quiet and one point
    // more fires.
    Cast(Trigger("HpLessValue", PlusOne(), "'hpScale': 50"), hero, hero);
    Apply(Damage(500), foe, hero);
    EXPECT_EQ(Bonus(hero), 0);
    Apply(Damage(1), foe, hero);
    EXPECT_EQ(Bonus(hero), 1);

    Cast(Trigger("SkillBeDamageScale", PlusOne(), "'m_ParamDatas': [{'m_P': 30}]"), foe, foe);
    // The damage of one skill adds up over its hits: 25 % is below the 30 asked for, 50 % and 50.1
    // % are above it. So the second and third hits fire and the first does not.
    hero->rules->AddSkill(Skill(50, Action(Damage(250) + "," + Damage(250) + "," + Damage(1))), true,
                          SkillLocate::Normal);
    hero->rules->UseSkill(50, SkillLocate::Normal);
    EXPECT_EQ(Bonus(foe), 2);
}

// A hit's crit, hit and threshold events come before its number is shown, and the events of its
// damage type after it. Those for a first hit come with the skill's first hit alone: the second is
// the first magic one, yet BeFirstMagicDamage does not show.
TEST_F(BuffTest, TheEventsOfASkillsHitsComeInOrder) {
    StartReplay();
    const auto attacker = Place(1, 1, {{Crit, 1}});
    const auto target = Place(2, 1);
    // The triggers are laid in another order than the one expected, so the result cannot come from
    // the order of casting. Each one shows a tip with its event's name, and an hpScale of 100 lets
    // HpLessValue fire from the first loss of health.
    for (const std::string event : {"BeFirstMagicDamage", "BeFirstPhysicDamage", "BeMagicDamage", "BePhysicDamage",
                                    "BeSkillFirstHit", "HpLessValue", "SkillBeDamageScale", "BeHit", "BeCrit"})
        Cast(Trigger(event, Impact("Defense", "'m_tipImgName': '" + event + "'"), "'hpScale': 100"), target, target);

    // A Crit of 1 makes both hits critical at one and a half times the damage: 10 becomes 15 and
    // 20 becomes 30.
    const std::string hits = Damage(10, "'m_DamageType': 'Physics_D'") + "," + Damage(20);
    attacker->rules->AddSkill(Skill(50, Action(hits)), true, SkillLocate::Normal);
    attacker->rules->UseSkill(50, SkillLocate::Normal);
    EXPECT_THAT(target->TakeShown(),
                ElementsAre("tip BeCrit", "tip BeHit", "tip SkillBeDamageScale", "tip HpLessValue",
                            "HP_Current -15 Crit 0 0", "tip BeSkillFirstHit", "tip BePhysicDamage",
                            "tip BeFirstPhysicDamage", "tip BeCrit", "tip BeHit", "tip SkillBeDamageScale",
                            "tip HpLessValue", "HP_Current -30 Crit 0 0", "tip BeMagicDamage"));
}

// The hero's own buff does not count, the foe's first two add 1 each, and the third meets the
// limit of 2 in m_ParamDatas.
TEST_F(BuffTest, ACountingTriggerFollowsTheBuffsOfOthersUpToItsLimit) {
    const auto counter = Trigger("MyContainBuffGroupIDNum", PlusOne(),
                                 "'m_ContainGroupIDs': [{'m_ID': 2}], 'm_ParamDatas': [{'m_P': 2}]");
    Cast(counter, hero, hero);
    List<int> bonuses;
    for (const auto& caster : {hero, foe, foe, foe}) {
        Cast(Buff("", "'m_GroupIDs': [{'m_ID': 2}]"), caster, hero);
        bonuses.Add(Bonus(hero));
    }
    EXPECT_THAT(bonuses, ElementsAre(0, 1, 2, 2));

    // Two of the foe's three buffs go, which leaves one to count. The buff cast next has no group
    // and adds nothing itself.
    hero->rules->RemoveBuff(hero->rules->GetBuffs().Last());
    hero->rules->RemoveBuff(hero->rules->GetBuffs().Last());
    Cast(Buff(""), foe, hero);
    EXPECT_EQ(Bonus(hero), 1);
    // The bonus already given stays when the trigger that gave it is removed.
    hero->rules->RemoveBuff(hero->rules->GetBuff(Ref<BuffActionData>(counter)));
    EXPECT_EQ(Bonus(hero), 1);
}

// One matching group is enough, so groups 4 and 6 fire for the 6. An empty list and group 3 do
// not.
TEST_F(BuffTest, AGroupTriggerFiresOnlyForANewBuffOfItsGroups) {
    Cast(Trigger("TargetContainBuffGroupID", PlusOne(), "'m_ContainGroupIDs': [{'m_ID': 2}, {'m_ID': 6}]"), hero, hero);
    List<int> bonuses;
    for (const std::string groups : {"", "{'m_ID': 3}", "{'m_ID': 2}", "{'m_ID': 4}, {'m_ID': 6}"}) {
        Cast(Buff("", "'m_GroupIDs': [" + groups + "]"), foe, hero);
        bonuses.Add(Bonus(hero));
    }
    EXPECT_THAT(bonuses, ElementsAre(0, 0, 1, 2));
}

TEST_F(BuffTest, AReplacedBuffServesTheNextOneOnlyOnceNothingHoldsIt) {
    const auto buff = Buff(PlusOne());
    // Returns a reference that holds the buff, so a caller that keeps the result keeps the memory
    // from being used again.
    const auto only = [&] {
        EXPECT_EQ(hero->buffCount(), 1);
        return hero->rules->GetBuffs()[0];
    };
    Cast(buff, hero, hero);
    // Held as the HUD holds the buff that it shows.
    Ref<NewBuffData> held = only();
    // A mark that tells the old buff from a reset one.
    held->triggerDoNum = 7;
    // A bare address, which does not hold the buff and still allows a comparison after it is let
    // go.
    const void* const heldAt = held.get();

    Cast(buff, hero, hero);
    const Ref<NewBuffData> second = only();
    EXPECT_NE(second.get(), heldAt);
    // Its holder still sees it as it ended.
    EXPECT_EQ(held->baseData, buff);
    EXPECT_EQ(held->triggerDoNum, 7);

    // Let go, it serves the next new buff, here one that stands beside the second.
    held = nullptr;
    const auto other = Buff(PlusOne());
    Cast(other, hero, hero);
    ASSERT_EQ(hero->buffCount(), 2);
    const Ref<NewBuffData> third = hero->rules->GetBuffs()[1];
    EXPECT_EQ(third.get(), heldAt);
    EXPECT_EQ(third->baseData, other);
    EXPECT_EQ(third->triggerDoNum, 0);
    EXPECT_EQ(hero->rules->GetBuffs()[0], second);
    EXPECT_EQ(Bonus(hero), 2);
}

TEST_F(BuffTest, ABuffThatEndedUnheldServesAsTheNextWithNothingOfItsOwn) {
    const auto first =
        Buff(PlusOne(), "'m_GroupIDs': [{'m_ID': 2}], 'm_RejectGroupIDs': [{'m_ID': 5}], 'm_CastTime': 3");
    // Fills the fields that a new buff must not inherit and returns the address alone. It must not
    // hand out a reference, since a held buff is not used again.
    const auto mark = [&] {
        NewBuffData& live = *hero->rules->GetBuffs()[0];
        live.triggerDoNum = 7;
        live.oneRoundNum = live.maxNum = 3;
        live.shieldNum = 40;
        live.isInfectBuff = true;
        live.effectID = 12;
        return static_cast<const void*>(&live);
    };
    Cast(first, foe, hero);
    const void* const firstAt = mark();
    Cast(first, foe, hero); // replaces it while nothing else holds it
    ASSERT_EQ(hero->buffCount(), 1);
    Ref<NewBuffData> second = hero->rules->GetBuffs()[0];
    EXPECT_EQ(second.get(), firstAt);
    EXPECT_EQ(second->triggerDoNum, 0);
    EXPECT_EQ(second->shieldNum, 0);
    EXPECT_FALSE(second->isInfectBuff);
    EXPECT_EQ(second->effectID, 0);
    EXPECT_EQ(Bonus(hero), 1);

    // It runs out, and another buff by another caster takes its memory.
    mark();
    // Let go before the buff ends, or its memory could not serve the next one.
    second = nullptr;
    // Round 9 is past the end that a cast time of 3 gave the buff, so this round's end removes it.
    hero->rules->RoundStart(9);
    hero->rules->RoundEnd();
    ASSERT_EQ(hero->buffCount(), 0);
    const auto plain = Buff(PlusOne());
    Cast(plain, hero, hero);
    const Ref<NewBuffData> fresh = hero->rules->GetBuffs()[0];
    EXPECT_EQ(fresh.get(), firstAt);
    EXPECT_EQ(fresh->baseData, plain);
    EXPECT_TRUE(fresh->attack.Lock() == hero->rules);
    // The first buff had groups and rejected groups and this one has none, so leftovers of either
    // would show here.
    EXPECT_EQ(fresh->groupStatus.baseValue, 0);
    EXPECT_EQ(fresh->rejectGroupStatus.baseValue, 0);
    EXPECT_EQ(fresh->triggerDoNum, 0);
    EXPECT_EQ(fresh->oneRoundNum + fresh->maxNum, 0);
    EXPECT_EQ(fresh->shieldNum, 0);
    EXPECT_FALSE(fresh->isInfectBuff);
    EXPECT_EQ(fresh->effectID, 0);
    // Round 9 was the last one opened, and its end did not move the number on. Without a cast time
    // the buff also ends in the round in which it starts.
    EXPECT_EQ(fresh->startRound, 9);
    EXPECT_EQ(fresh->round, 9);
    EXPECT_EQ(Bonus(hero), 1);
}

// Room for three is made in advance, so three casts leave the number of objects as it was and the
// fourth makes one more.
TEST_F(BuffTest, AFighterReadiedForItsFieldMakesNoBuffForItsFirstOnes) {
    if (!CountsObjects)
        GTEST_SKIP() << "only debug builds count objects";
    // The counter covers the whole class and not one fighter, so the checks compare it with an
    // earlier reading and not with a fixed number.
    const auto live = [] { return detail::classSlot<NewBuffData>.live.load(); };
    const auto holder = Place(1, 2);
    holder->rules->ReadyForBuffs(3);
    const int readied = live();
    for (int i = 0; i < 3; ++i)
        Cast(Buff(PlusOne()), foe, holder);
    EXPECT_EQ(holder->buffCount(), 3);
    EXPECT_EQ(live(), readied);
    EXPECT_EQ(Bonus(holder), 3);
    Cast(Buff(PlusOne()), foe, holder);
    EXPECT_EQ(live(), readied + 1);
    // Readied again for no more, it makes none, though those it made serve.
    holder->rules->ReadyForBuffs(3);
    EXPECT_EQ(live(), readied + 1);
}

TEST_F(BuffTest, AFighterReadiedWhileItKeepsAsManySpentBuffsAsItMayMakesNoMore) {
    if (!CountsObjects)
        GTEST_SKIP() << "only debug builds count objects";
    const auto live = [] { return detail::classSlot<NewBuffData>.live.load(); };
    const auto holder = Place(1, 2);
    for (int i = 0; i < 8; ++i)
        Cast(Buff(PlusOne()), foe, holder);
    ASSERT_EQ(holder->buffCount(), 8);
    // The eight buffs end here without being destroyed, which is why they can cover the request
    // for eight below.
    holder->rules->Clear();
    const int spent = live();
    // A fighter entering later readies this one again: its spent buffs are room enough.
    holder->rules->ReadyForBuffs(8);
    EXPECT_EQ(live(), spent);
}

// Two layers, one carrying buff and three stacks of the buff inside it make six. The walk
// therefore goes through bullets and into the actions that a buff carries itself.
TEST_F(BuffTest, AFightersReachCountsEachBuffItsSkillsCanLayAsOftenAsItStandsAndTheStatesTheySet) {
    const std::string stun = Impact("State", "'m_State': 'Stun'");
    const std::string twoLayers = BuffAction(stun, "'m_LayerNum': 2");
    const std::string threeStacks = BuffAction(Impact("State", "'m_State': 'Silence'"), "'m_MaxRepeatTimes': 3");
    const std::string carried = "{'class': 'BulletActionData', 'm_ID': " + std::to_string(++lastId) +
                                ", 'm_ActionList': [" + BuffAction(PlusOne(), "'m_ActionList': [" + threeStacks + "]") +
                                "]}";
    hero->rules->AddSkill(Skill(60, twoLayers + ", " + carried), true, SkillLocate::Normal);
    // The same definition in a second skill stands once.
    const Ref<SkillData> twice = Skill(61, "");
    // Shares the object itself and not a copy of it, and adds nothing to the sum.
    twice->m_ActionList.Add(hero->rules->GetSkill(60)->baseData->m_ActionList[0]);
    hero->rules->AddSkill(twice, false, SkillLocate::Help);
    // Sets its state straight from the action, so it adds to the states but not to the buffs.
    hero->rules->AddSkill(Skill(62, Action(Impact("State", "'m_State': 'Frozen'"))), false, SkillLocate::ULT);

    const RoleSkill::Reach reach = hero->rules->SkillsReach();
    EXPECT_EQ(reach.buffs, 2 + 1 + 3);
    EXPECT_EQ(reach.states, ToNumber(StateType::Stun) | ToNumber(StateType::Silence) | ToNumber(StateType::Frozen));
    EXPECT_EQ(foe->rules->SkillsReach().buffs, 0);
}

// Each friend's death gives 1, and the first death in a mourner's own lane 10 more. The hero falls
// in slot 1, so slot 4 behind it gets 11 and slot 5 gets 1. The foe falls in the same lane of camp
// 2, but slot 4 there gets 1 and not 11.
TEST_F(BuffTest, ADeathReachesTheLaneOfCampOneOnly) {
    const auto mourner = [&](int camp, int slot) {
        const auto fighter = Place(camp, slot);
        Cast(Trigger("MyFirstDead", Impact("Property", "'m_PropertyID': 'Attack', 'm_Value1': 10")), fighter, fighter);
        Cast(Trigger("OneFriendDead", PlusOne()), fighter, fighter);
        return fighter;
    };
    const List mourners{mourner(1, 4), mourner(1, 5), mourner(2, 4)};
    // Has no trigger for a friend's death, so its bonus of 1 comes from the kill.
    const auto killer = Place(1, 3);
    Cast(Trigger("MyKillEnemy", PlusOne()), killer, killer);
    Apply(Damage(5000), foe, hero);
    Apply(Damage(5000), killer, foe);
    EXPECT_THAT((List{Bonus(mourners[0]), Bonus(mourners[1]), Bonus(mourners[2]), Bonus(killer)}),
                ElementsAre(11, 1, 1, 1));
}

} // namespace
} // namespace game::battle
