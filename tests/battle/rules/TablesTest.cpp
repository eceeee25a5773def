/*
 * Tests the calculations that rest on tables: combat power, property texts, monster properties, AI
 * conditions and fetter skills. Rows are written as tab-separated text or changed in the loaded
 * tables, and the static functions then read them from there. Such a change stays for the later
 * lines of a test, so the order of its steps matters. Expected numbers are written as products
 * where possible, to show the factors they come from.
 */
#include "tests/battle/rules/RulesTest.h"

#include "battle/rules/Values.h"
#include "battle/rules/tables/AIConditionTable.h"
#include "battle/rules/tables/MonsterScaling.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/values/Value_Table.h"

namespace game::battle {
namespace {

using namespace PlaceFightEnum;
using TablesTest = RulesTest;

TEST_F(TablesTest, CombatPower) {
    // Sets the four weights to 1, so that power can be added up by hand. Init must follow, since
    // it takes the values over from the table.
    tables->values->ReadFromString("value", "number\ttext\nid\tvalue\n1901\t1\n1902\t1\n1903\t1\n1904\t1\n1049\t5\n");
    Place::Value::Init();
    log.TakeErrors(); // of the other keys
    EXPECT_EQ(Place::Value::Get().dieMonsterHeroRunMax, 6);
    EXPECT_EQ(Place::Value::Get().dieMonsterHeroChangeMax, 2);

    // Attack and HP add up to 1100, and the crit rate of 0.2 brings 10 more.
    EXPECT_EQ(GetCombatPower({{Attack, 100}, {HP_Max, 1000}, {Crit, 0.2}}), 1110);
    EXPECT_EQ(GetCombatPower({{HP_Assist, 1000}, {Physics_Defense, 0.3}, {Magic_Defense, 0.5}, {Dodge, 0.5}}), 1250);
    // Halves go to the even number: 2.5 becomes 2, while 3.5 below becomes 4.
    EXPECT_EQ(GetCombatPower({{Attack, 5}}, 0.5), 2);
    EXPECT_EQ(GetCombatPower({{Attack_Assist, 7}}, 0.5), 4);

    SkillMsg_Table::Find(1)->skillLevelDatas[1].power = 0.1f;
    // Level 2 reads the entry at index 1. The other two pairs add nothing, among them an unknown
    // skill. The odd digits come from adding 1 + 0.1f as a float, which gives 1.10000002384...,
    // before multiplying by 1000; a sum in double would give another result.
    EXPECT_EQ(CalculatePowerBySkills(1000, {{1, 2}, {2, 11}, {999, 1}}), 1100.000023841858);
}

TEST_F(TablesTest, PropertyTexts) {
    // Rates are shown as percentages with two decimals, and 12.345 goes up to 12.35.
    EXPECT_EQ(GetProValue(Crit, 0.12345), "12.35%");
    // In binary 0.07 * 100 is slightly more than 7, which must not show in the text.
    EXPECT_EQ(GetProValue(Physics_Defense, 0.07), "7%");
    // Plain values are rounded to whole numbers with halves to the even one, so 1234.5 goes down
    // and 1235.5 goes up.
    EXPECT_EQ(GetProValue(Attack, 1234.5), "1234");
    EXPECT_EQ(GetProValue(Attack, 1235.5), "1236");
    EXPECT_EQ(GetProMsg(Attack, 12, "+"), "Attack +12");
    EXPECT_EQ(GetProMsg(HP_Current, NoValue, "x"), GetProMsg(MP_Max, NoValue, "x"));
    // With NoValue the given text stands alone, where otherwise it is put before the number.
    EXPECT_EQ(GetProMsg(Attack, NoValue, "x"), "Attack x");
    EXPECT_EQ(GetProMsg(MP_Current, 5, "+"), GetProMsg(Dodge_V, 5, "+"));
    EXPECT_EQ(GetProValue(Crit, 0.0007), "0.07%") << "at most 15 digits";
}

TEST(PlaceFightEnumTest, DerivedPercentagesAddToTheirBaseAndOnlyFourAreTeamWide) {
    struct Case {
        ProType type;
        ProType base;
        bool teamWide;
    };
    // A type that is not derived from another is its own base, as with Attack_Help_Rate and Crit.
    const Case cases[] = {{Card_Base_Attack, Attack, false},
                          {Card_Base_Hp, HP_Max, false},
                          {Attack_Help_Rate, Attack_Help_Rate, false},
                          {All_Base_Attack, Attack, true},
                          {All_Base_Hp, HP_Max, true},
                          {All_Base_Attack_Assist, Attack_Assist, true},
                          {All_Base_HP_Assist, HP_Assist, true},
                          {Card_Attack_Assist, Attack_Assist, false},
                          {Card_HP_Assist, HP_Assist, false},
                          {Crit, Crit, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetConnectKey(c.type), c.base) << ToNumber(c.type);
        EXPECT_EQ(IsAllProType(c.type), c.teamWide) << ToNumber(c.type);
    }
}

TEST_F(TablesTest, MonsterProperties) {
    const auto boar = tables->_Monster->GetItemByID(2005);
    // The boar has a factor of 4 on the HP of its level. A third argument of 2 in place of -1
    // takes the 580 of another level and not the stage's 820.
    EXPECT_EQ(BattlePublic::GetMonsterPro(2005, 3, -1)[HP_Max], 4 * 820);
    EXPECT_EQ(BattlePublic::GetMonsterPro(2005, 3, 2)[HP_Max], 4 * 580);
    // Three monsters stand in the stage, with factors 1, 1 and the boar's 4.
    EXPECT_EQ(BattlePublic::GetStageAllMonsterHP(3), (1 + 1 + 4) * 820);
    EXPECT_TRUE(BattlePublic::GetAllMonsterHP(3).ContainsKey(Guid("d5010003-0202-0000-0000-000000000000")));

    // This changes the loaded row itself, so all calls from here on see it.
    boar->mType = boar->mSys = 2;
    boar->monster_lv = 1;
    // The base of 60 is raised by both factors, to 112.5.
    EXPECT_EQ(BattlePublic::GetMonsterPro(2005, 3, 2)[Attack], 60 * 1.25 * 1.5);
    // A type without scaling leaves the boar without HP, and the stage total falls to the other
    // two monsters.
    boar->mType = 99;
    EXPECT_FALSE(BattlePublic::GetMonsterPro(2005, 3, 2).ContainsKey(HP_Max));
    EXPECT_EQ(BattlePublic::GetStageAllMonsterHP(3), 2 * 820);
    // A special monster takes its values straight from its row, so the unknown type 99, still set,
    // no longer matters.
    boar->isspecial = 1;
    boar->hp = 77;
    boar->special_power_ratio = 3;
    EXPECT_EQ(BattlePublic::GetMonsterPro(2005, 3, 2)[HP_Current], 77);
    EXPECT_EQ(BattlePublic::GetPowerRadio(2005, 3, 2), 3);

    BattlePublic::TableCheckStageMonsterSame(2, "tower");
    log.ExpectError("tower:stage 2 页签中的npcgroup id 2页签对应的阵容不可随机！");
}

// The boar in stage 3 is of level 5. Its own dark resistance gives way to the scaled one: its factor 2 times the 0.2
// of its level, whose play system and type leave it as it is. Its magic defence and dodge are taken away.
TEST_F(TablesTest, AMonsterTakesADarkHitLessItsScaledDarkResistance) {
    const auto boar = tables->_Monster->GetItemByID(2005);
    boar->res_dark = 0.9;
    boar->res_dark_pro = 2;
    boar->def_m_pro = 0;
    boar->dodge_pro = 0; // a dodge would take the whole hit
    // Row 5 is the one for the boar's level. It must be changed before GetMonsterPro works out the
    // target's properties.
    monster_attr_Table::singleton()->GetItemByID(5)->res_dark = 0.2;
    const auto target = Place(2, 1, BattlePublic::GetMonsterPro(2005, 3, -1));
    const double before = target->hp();
    Apply(Damage(100, "'m_DamageType': 'Magic_D', 'm_ResType': 'Dark_D'"), Place(1, 1), target);
    // The scaled resistance is 2 * 0.2 = 0.4, so 60 of 100 get through. With the row's own 0.9 it
    // would be 10.
    EXPECT_NEAR(before - target->hp(), 100 * (1 - 0.4), 1e-9);
}

TEST_F(TablesTest, AIConditions) {
    const auto table = AIConditionTable::singleton();
    table->ReadFromString("AICondition", "-\t-\t-\t-\t-\t-\t-\t-\nid\taiType\ttpye1\tP1\ttpye2\tP2\ttpye3\tP3\n"
                                         "1\t0\t0\t1, 3\t1\t9#0, 2 # 50, 7\t2\t-1,40\n"
                                         "2\t0\t0\t\t2\t1\t-1\t\n"
                                         "3\t0\t0\t1,2,3\t-1\t\t-1\t\n");
    // A copy, because the conditions keep state while they are asked.
    const auto conditions = table->GetItemByID(1)->Clone();
    // The lone 7 in the second condition has one part instead of two. It is logged, and the rest
    // of the row is still used.
    log.ExpectError("AICondition ID:1 format error:type 1 is param length 1 error!");
    EXPECT_FALSE(conditions[0]->GetOK({3}));
    EXPECT_TRUE(conditions[0]->GetOK({4}));
    EXPECT_FALSE(conditions[2]->GetOK({1}));
    EXPECT_TRUE(conditions[2]->GetOK({1, 39}));

    // Starts the count at round 4, from where the entry 2 # 50 lets it hold in every second round.
    conditions[1]->Init({4});
    List<int> rounds;
    for (int round = 4; round <= 10; ++round)
        if (conditions[1]->GetOK({round}))
            rounds.Add(round);
    EXPECT_THAT(rounds, ElementsAre(6, 8, 10));
    // The copy has moved on through the rounds, but the table's own condition has not.
    EXPECT_EQ(As<AIConditionParamType2>(table->GetItemByID(1)->conditionParams[1])->doRound, 0);

    // A type of -1 means no condition. The other two are faulty, so the list ends up empty instead
    // of holding broken entries.
    EXPECT_THAT(table->GetItemByID(2)->conditionParams, ElementsAre());
    log.ExpectError("AICondition ID:2 format error:p is null!");
    log.ExpectError("AICondition ID:2 format error:type 2 is param length 1 error!");

    EXPECT_THAT(table->GetItemByID(3)->conditionParams, ElementsAre());
    log.ExpectError("AICondition ID:3 format error:type 0 is param length 3 error!");
}

TEST_F(TablesTest, Fetters) {
    const auto fetter = [&](int id, const std::string& conditions) {
        Skill(id, "", "'m_Conditions': [" + conditions + "]");
    };
    fetter(50, Condition(23, {2, 3}));                              // of the same country as the front hero
    fetter(51, Condition(18, {6, 1, 1004}));                        // with hero 1004 in the lane's other back slot
    fetter(52, Condition(19, {3, 1}));                              // some ally has a status
    fetter(53, Condition(19, {3, 1, 1}) + "," + Condition(9, {1})); // none has; the second kind is not looked at
    fetter(60, Condition(26, {}) + "," + Condition(13, {1, 5}));
    // Holds 53 twice and an id that is not in the store. The results list 53 once, leave 999 out
    // and keep this order.
    const List<int> candidates{53, 52, 51, 50, 53, 999};

    // The position in the list is the slot, with {} for an empty one. Slots 1, 4 and 7 form a
    // lane: 1001 in front, 1003 and 1004 behind. The heroes in slots 0 and 1 get nothing.
    const auto team =
        BattlePublic::GetTeamFetterSkillDatas({{1005, {60}}, {1001}, {}, {}, {1003}, {}, {}, {1004}}, candidates);
    EXPECT_FALSE(team[0] || team[1] || team[3]);
    EXPECT_THAT(team[4]->skillIDs, ElementsAre(53, 51, 50));
    EXPECT_THAT(team[7]->skillIDs, ElementsAre(53));

    // Hero 1004 does not get skill 51, which asks for 1004 in the other back slot; 1005 beside him
    // does.
    const auto behind = BattlePublic::GetHeroFetterSkillDatas({1002}, {{1004}, {1005, {60}}}, candidates);
    EXPECT_THAT(behind[1004]->skillIDs, ElementsAre(53, 50));
    EXPECT_THAT(behind[1005]->skillIDs, ElementsAre(53, 52, 51, 50));
    // Asked again with empty lists, it gives the result already worked out for this front hero.
    EXPECT_EQ(BattlePublic::GetHeroFetterSkillDatas({1002}, {}, {}), behind);
}

} // namespace
} // namespace game::battle
