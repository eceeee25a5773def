/*
 * Tests how a fighter's RoleSkill picks, delays, swaps and edits its skills. Each test starts with
 * a hero at 400 of 1000 HP and a foe on the other side, puts definitions into the store and adds
 * them to the hero by their place. Passives are added before SkillInitOver, which carries out
 * their edits; what the skills then do is read from the foe's HP or from the fighter's own copies.
 * Low skill ids such as 1, 2, 5 and 15 belong to the sample content, those from 50 on are made
 * here.
 */
#include "tests/battle/rules/RulesTest.h"

namespace game::battle {
namespace {

class SkillTest : public RulesTest {
protected:
    // Wraps the entries in an action, since the list is parsed as part of one. The result is a
    // number and not just yes or no: 0 means that the conditions fail.
    int Count(const std::string& conditions) {
        return rules.CheckConformToCondition(Parse<ActionData>("{'m_Conditions': [" + conditions + "]}")->m_Conditions);
    }
    // Gives 0 when no skill can be used, so 0 must not be the id of a test's skill.
    int Choice() { return rules.GetUseSkill() ? rules.GetUseSkill()->baseData->m_ID : 0; }

    // The edits are fields of the passive action itself. Further actions come after it in the list
    // and must bring their own leading comma.
    void AddPassive(int id, const std::string& edits, const std::string& moreActions = {}) {
        rules.AddSkill(
            Skill(id, "{'class': 'PassiveActionData', " + edits + "}" + moreActions, "'m_SkillType': 'Passive'"), false,
            SkillLocate::Passive);
    }

    Ref<FakeFighter> hero = Place(1, 5, {{HP_Current, 400}});
    Ref<FakeFighter> foe = Place(2, 2);
    // Must stay below hero, as members are initialised in the order of their declaration.
    RoleSkill& rules = *hero->rules;
};

TEST_F(SkillTest, TheChoiceMindsCostCooldownAndStates) {
    rules.AddSkill(Skill(50, ""), true, SkillLocate::Normal);
    rules.AddSkill(Skill(51, "", "'m_SkillType': 'ULT', 'm_SkillExpendValue': 60, 'm_CDTime': 2"), true,
                   SkillLocate::ULT);
    rules.AddSkill(Skill(52, ""), false, SkillLocate::Help);
    // The bar takes the cost of the ULT as its size, 60 in place of the 100 that the hero was
    // placed with.
    EXPECT_EQ(hero->pro(MP_Max), 60);
    EXPECT_EQ(Choice(), 50);
    // More than the bar's 60 on purpose: the surplus is kept, so one use leaves 130 - 60 = 70 and
    // a second one could be paid for.
    rules.AddMP(130);
    EXPECT_EQ(Choice(), 51);

    for (const auto [state, choice] :
         {std::pair(StateType::Silence, 50), {StateType::UseNomal, 50}, {StateType::Stone, 0}}) {
        // Assigned and not added, so each state is tried without the one before.
        hero->status.baseValue = ToNumber(state);
        EXPECT_EQ(Choice(), choice);
    }
    hero->status.baseValue = 0;

    rules.RoundStart(3);
    // The skill sits in the ULT place, and naming another place refuses the use without any cost.
    EXPECT_FALSE(rules.UseSkill(51, SkillLocate::Back));
    EXPECT_TRUE(rules.UseSkill(51, SkillLocate::ULT));
    EXPECT_EQ(hero->pro(MP_Current), 70);
    rules.RoundEnd();
    rules.RoundStart(4);
    // The 70 MP left would pay for skill 51, so it is the cooldown that holds it back. Used in
    // round 3 with a cooldown of 2, it is free again once round 4 has ended.
    EXPECT_EQ(Choice(), 50);
    rules.RoundEnd();
    EXPECT_EQ(Choice(), 51);
}

TEST_F(SkillTest, ARoundConditionDelaysTheSkill) {
    // The range is reversed, so it always gives 3.
    rules.AddSkill(Skill(50, "", "'m_Conditions': [" + Condition(5, {3, 1, 2}) + "]"), true, SkillLocate::Help);
    EXPECT_FALSE(rules.GetSkillIsUse(50));
    rules.RoundStart(2);
    EXPECT_TRUE(rules.GetSkillIsUse(50));
    // The buff lengthens the cooldown by one round, so a use in round 2 frees the skill in round 2
    // + 3 + 1 = 6.
    Cast(Buff(Impact("SkillCD", "'m_cdRound': 1")), hero, hero);
    rules.UseSkill(50, SkillLocate::Help);
    EXPECT_EQ(rules.GetSkill(50)->useRound, 2 + 3 + 1);
    // The extra round belongs to this fighter; the definition in the store still says 3.
    EXPECT_EQ(GetCDRange(*store->GetSkill(50)).min, 3);
}

TEST_F(SkillTest, ASkillChangeWaitsForTheUseAndIsUndone) {
    rules.AddSkill(Skill(50, ""), true, SkillLocate::Normal);
    // Put into the store but not given to the hero: the change finds it by its id.
    Skill(51, "");
    // With m_SkillIsUse the swap waits until skill 50 has been used once. Removing the buff brings
    // 50 back.
    Cast(Buff(Impact("ChangeSkill", "'m_SkillId': 50, 'm_ChangeSkillId': 51, 'm_SkillIsUse': true")), hero, hero);
    EXPECT_EQ(Choice(), 50);
    rules.UseSkill(50, SkillLocate::Normal);
    EXPECT_EQ(Choice(), 51);
    rules.RemoveBuff(rules.GetBuffs()[0]);
    EXPECT_EQ(Choice(), 50);
}

TEST_F(SkillTest, ConditionKinds) {
    // The assignment runs from right to left, so the hero and the ally in slot 2 both get job 3,
    // and the ally in slot 8 gets job 4.
    hero->job = Place(1, 2)->job = 3;
    Place(1, 8)->job = 4;
    foe->setStatus(ToNumber(StateType::Stun), true);
    // Leaves three buffs of group 2 on the hero, two from the foe and one of his own, for the rows
    // of kind 10 to count in different ways.
    for (const auto& caster : {foe, foe, hero})
        Cast(Buff("", "'m_GroupIDs': [{'m_ID': 2}]"), caster, hero);

    // The hero's 400 of 1000 HP are 40%, so a bound of 40 holds and one of 39 does not. The order
    // of the rows matters, because they all run on the same hero: the row of kind 4 gives 0 at
    // first and 1 after the row of kind 3 has found something.
    const std::tuple<int, List<int>, int> cases[] = {
        {1, {100, 40}, 1},
        {1, {100, 39}, 0},
        {1, {100, 40, 1}, 1},
        {1, {2, 0, 1}, 0}, // HP at 40%
        {9, {1}, 0},
        {9, {2}, 1}, // the row
        {10, {2}, 2},
        {10, {2, 0, 0, 1}, 3},
        {10, {2, 0, 0, 0, -1}, 1},
        {10, {2, 0, 0, 0, 0, 3}, 0}, // own buffs
        {12, {0}, 0},
        {12, {2}, 1},
        {15, {1}, 1}, // numbers of fighters
        {13, {1, 3}, 1},
        {13, {2, 3}, 1},
        {13, {6, 3}, 0},
        {13, {7, 0, 1}, 0}, // the job, by scope
        {13, {3, 3}, 1},
        {13, {3, 3, 1}, 1},
        {13, {3, 3, 0, 0, 0, 1}, 0},
        {13, {3, 9, 1, 0, 0, 1}, 1}, // some, all, none
        {18, {2, 1, 1002}, 1},
        {18, {2, 1, 1002, 1}, 0},
        {19, {4, 22}, 1},
        {19, {4, 23}, 0}, // template and status
        {23, {2, 2}, 1},
        {23, {6, 2}, 0},
        {23, {2, 7, 1}, 0},
        {24, {1, 3}, 0},
        {24, {1, 4, 1}, 0}, // traits, elements
        {4, {0}, 0},
        {3, {2, 2}, 0},
        {3, {1, 2}, 1},
        {4, {0}, 1}, // what was found once stays found
    };
    for (const auto& [kind, parameters, count] : cases)
        EXPECT_EQ(Count(Condition(kind, parameters)), count) << kind << testing::PrintToString(parameters);
}

TEST_F(SkillTest, ConditionLists) {
    // The hero stands in slot 5, for which kind 9 holds with 2 and fails with 1, as in the test
    // above. The comma lets rows be joined, and an entry must follow the last one.
    const auto row = [&](bool holds, bool required) { return Condition(9, {holds ? 2 : 1}, required) + ","; };
    const std::string skipped = "{'m_I': 0}";
    // Optional rows need just one that holds, and the count is of those that do. The entry with id
    // 0 neither counts nor fails.
    EXPECT_EQ(Count(row(false, false) + row(true, false) + skipped), 1);
    EXPECT_EQ(Count(row(true, true) + row(true, false) + skipped), 2);
    // A required row that holds is not enough when there are optional rows and none of them does.
    EXPECT_EQ(Count(row(true, true) + row(false, false) + skipped), 0);
    EXPECT_EQ(Count(row(false, true) + row(true, false) + skipped), 0);
    // An id without a row is logged and counts as fulfilled.
    EXPECT_EQ(Count("{'m_I': 9999}"), 1);
    log.ExpectError("Condition 9999 not find!");
}

TEST_F(SkillTest, PassiveEditsLeaveThePoolAlone) {
    const std::string kept = Damage(1);
    const std::string dropped = Damage(10);
    // Read at once, while the counter still stands at the piece just built. Here the impacts are
    // 101 and 102, their action 103, the lent impact 104 and its action 105.
    const int droppedId = lastId;
    const std::string target = Action(kept + "," + dropped);
    const int targetId = lastId;
    const std::string lent = Damage(100);
    const int lentId = lastId;
    const std::string lender = Action(lent);
    const int lenderId = lastId;
    // A snapshot from before any passive is at work, to compare the store with at the end.
    const std::string before = ToJson(Skill(50, target, "'typeIds': {'Type': 500}"));
    rules.AddSkill(Skill(51, lender), false, SkillLocate::Help);

    // The impact is copied as node 501, which then gets the sample skill's action as a follow-up.
    const std::string add =
        "{{'m_SkillID': 50, 'm_Type': '{0}', 'm_ActionID': {1}, 'm_AddSkillID': {2}, 'm_AddImpactID': {3}}}";
    // Takes the 10 damage out of skill 50, lends it the 100 damage of skill 51 and hangs the
    // sample skill's action on that. A1 becomes 200, which with 100 attack makes the sample strike
    // deal 200.
    AddPassive(60,
               Format("'m_DeleteIDs': [{{'m_SkillID': 50, 'm_ImpactID': {0}}}], 'm_AddIDs': [{1}, {2}], "
                      "'m_ChangeDatas': [{{'m_SkillID': 1, 'm_Datas': [{{'m_Wildcard': 'A1', 'm_Value': '200'}}]}}]",
                      droppedId, Format(add, "Action", targetId, 51, lentId), Format(add, "Impact", 501, 1, 1)));
    // Kind 9 with 1 fails for the hero, so this passive must do nothing. Were it to act, skill 51
    // would lose its action and strike for nothing below.
    AddPassive(61, Format("'m_Conditions': [{0}], 'm_DeleteIDs': [{{'m_SkillID': 51, 'm_ImpactID': {1}}}]",
                          Condition(9, {1}), lenderId));
    rules.SkillInitOver();

    rules.UseSkill(50, SkillLocate::Normal);
    // The kept 1, the lent 100 and the follow-up's 200 leave 699. The 10 of the deleted impact
    // would show here as 689.
    EXPECT_EQ(foe->hp(), 1000 - 1 - 100 - 200);
    EXPECT_EQ(rules.GetSkill(1)->baseData->m_ActionList[0]->m_ID, 502); // shared, not copied
    rules.UseSkill(51, SkillLocate::Help);                              // the copy's follow-ups are the original's too
    EXPECT_EQ(foe->hp(), 699 - 100 - 200);

    EXPECT_EQ(ToJson(store->GetSkill(50)), before);
    // Skill 1 is compared with a second loading of it, as it was not built here and has no
    // snapshot.
    EXPECT_EQ(ToJson(store->GetSkill(1)), ToJson(store->LoadSkill(1, false)));
}

TEST_F(SkillTest, AFaultyAdditionIsLoggedAndTheRestGoesOn) {
    // Each of the first four entries gets one lookup further than the one before: the target
    // skill, the node in it, the lending skill, the node in that. The last four find everything,
    // but the nodes are of kinds that do not fit together.
    const std::pair<std::string, std::string> faults[] = {
        {"'m_SkillID': 77", "60中的添加到技能ID：77找不到！"},
        {"'m_SkillID': 1, 'm_ActionID': 9", "添加到技能ID：1中的唯一ID：9找不到！"},
        {"'m_SkillID': 1, 'm_AddSkillID': 78", "待添加技能ID：78找不到！"},
        {"'m_SkillID': 1, 'm_AddSkillID': 1, 'm_AddImpactID': 8", "待添加技能ID：1中的唯一ID：8找不到！"},
        {"'m_SkillID': 1, 'm_AddSkillID': 1, 'm_AddImpactID': 2, 'm_Type': 'Skill'", "2对象并不是Action"},
        {"'m_SkillID': 1, 'm_AddSkillID': 1, 'm_AddImpactID': 1, 'm_ActionID': 1", "1对象并不是Impact"},
        {"'m_SkillID': 1, 'm_AddSkillID': 1, 'm_AddImpactID': 2, 'm_ActionID': 2", "载体容器ImpactActionData"},
        {"'m_SkillID': 1, 'm_AddSkillID': 1, 'm_AddImpactID': 1, 'm_Type': 'Impact'", "效果容器ImpactData"},
    };
    List<std::string> entries;
    for (const auto& [entry, message] : faults)
        entries.Add("{" + entry + "}");
    // The second action deals 5, which shows that the passive goes on after eight failed
    // additions: 1000 - 5 = 995.
    AddPassive(60, "'m_AddIDs': [" + Join(",", entries) + "]", "," + Action(Damage(5)));
    rules.SkillInitOver();
    for (const auto& [entry, message] : faults)
        log.ExpectError(message);
    EXPECT_EQ(foe->hp(), 995);
    EXPECT_EQ(rules.RoundSkillData()->skillID, 60);
}

TEST_F(SkillTest, TheSamplePassiveTakesItsValueFromItsLevelOrFromTheRecord) {
    const auto strikeWith = [&](int level, const std::string& replacement) {
        const auto fighter = Place(1, 1)->rules;
        fighter->AddSkill(store->GetSkillLevelData(5, level), false, SkillLocate::Passive);
        // Given before SkillInitOver, which works the values into the skills. An empty text makes
        // a record that names no skill, so the level decides.
        fighter->passiveWildcardReplaceDatas = {Parse<PassiveWildcardReplaceData>("{" + replacement + "}")};
        fighter->SkillInitOver();
        fighter->UseSkill(1, SkillLocate::Normal);
        return fighter->skillDamge;
    };
    // Against 100 attack the damage equals the percentage: 130 from level 3, or 300 from the
    // record, which goes before the level's own value.
    EXPECT_EQ(strikeWith(3, ""), 130);
    EXPECT_EQ(strikeWith(1, "'m_SkillID': 5, 'm_Datas': [{'m_Wildcard': 'A1', 'm_Value': '300'}]"), 300);
}

// Isolt's star skill: her Ember Wave burns for the passive's value of its level.
TEST_F(SkillTest, BankedCoalsSetsTheBurnOfEmberWave) {
    constexpr int EmberWave = 2, BankedCoals = 15, Burn = 5;
    for (const auto [level, burn] : {std::pair(1, 26), {3, 28}}) {
        const auto fighter = Place(1, 1)->rules;
        fighter->AddSkill(store->GetSkillLevelData(EmberWave, 1), true, SkillLocate::ULT);
        fighter->AddSkill(store->GetSkillLevelData(BankedCoals, level), false, SkillLocate::Passive);
        fighter->SkillInitOver();
        // Looks at the fighter's own copy, where the passive's value has been put in, and not at
        // the definition in the store.
        const auto impact = As<ImpactDamage>(fighter->GetCloneSkill(EmberWave)->baseData->FindImpactActionData(Burn));
        ASSERT_TRUE(impact) << level;
        EXPECT_EQ(impact->m_AttackScale, burn) << level;
    }
}

} // namespace
} // namespace game::battle
