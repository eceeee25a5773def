/*
 * Checks what hero, monster, stage, reward and unlock rows compute from their cells: indexes by
 * key, lists joined from numbered columns, random picks and progress sets. Tests that need whole
 * tables put their own cells into the sample files with Add, load the client tables and then query
 * them. The cells must be in place before LoadClientTables, which reads the replaced files. Error
 * lines that a test provokes have to be taken from the log before it ends.
 */
#include "records/common/UnlockSetData.h"
#include "tables/rows/battle/MonsterAITable.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/media/Effects.h"
#include "tables/rows/rewards/reward_ITEM.h"
#include "tables/rows/stages/UnlockSet.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tests/tables/TableTest.h"

#include <set>

namespace game {
namespace {

struct BattleRows : TableTest {
    // Calls for one file add up: Heroes adds 1999 and then 2000, and still finds 1999 after the
    // load.
    void Add(const std::string& file, const Dict<std::string, std::string>& cells) {
        files->replaced.Set("Table/" + file, SampleWith("Table/" + file, cells));
    }
};

TEST_F(BattleRows, Heroes) {
    Add("hero", {{"id", "1999"},
                 {"job", "77"},
                 {"in_arena", "0"},
                 {"hero_keepsake_id", "1001"},
                 {"norskill", "0"},
                 {"speskill", "12"},
                 {"ps1", "0"},
                 {"ps2", "31"},
                 {"comboskill", "8"},
                 {"ps1_starlv", "3"},
                 {"ps2_starlv", "5"},
                 {"country", "5"},
                 {"from", "6"},
                 {"species", "7"},
                 {"SR_SSR_gold_num", "40"},
                 {"SR_SSR_item2", "6"}});
    // Has the same job as 1999, yet the job list below holds 1999 alone, and heroCount is one less
    // than itemCount.
    Add("hero", {{"id", "2000"}, {"job", "77"}});
    List<int> preloaded;
    // Set before the load, so that skills asked about while rows are built are recorded too.
    tables->GetHaveSkill = [&](int skill) { return preloaded.Add(skill) > 0; };
    LoadClientTables();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("the hero:1999 , hero_keepsake_id,1001 is already to hero:1001"));

    const Ref<HeroTable> heroes = HeroTable::singleton();
    EXPECT_EQ(heroes->heroCount, heroes->itemCount() - 1);
    EXPECT_THAT(IdsOf(heroes->GetHerosByJob(77)), ElementsAre(1999));
    EXPECT_THAT(heroes->GetHerosByJob(77, true), ElementsAre());
    EXPECT_THAT(heroes->GetHerosByJob(78), ElementsAre());
    // This line is below error severity; as an error that nothing takes, it would fail the test at
    // its end.
    EXPECT_TRUE(log.Saw("hero_Item:HeroTable,not hava the job:78"));

    const Ref<hero_ITEM> hero = heroes->GetItemByID(1999);
    // norskill and ps1 hold 0 and are left out, and comboskill 8 does not belong to this list.
    EXPECT_THAT(hero->skillIDs, ElementsAre(12, 31));
    EXPECT_TRUE(preloaded.Contains(31));
    // Skill 31 opens at star level 5, from ps2_starlv. At level 3 it is still to come, at 5
    // nothing is, and the look-up by exact level finds it at 5 but not at 4.
    EXPECT_EQ(hero->GetWillUnlockSkillItemByStarLevel(3)->skillID, 31);
    EXPECT_FALSE(hero->GetWillUnlockSkillItemByStarLevel(5));
    EXPECT_EQ(hero->GetReadyUnlockSkillItemsByStarLevel(3).Count(), 1);
    EXPECT_FALSE(hero->GetUnlockSkillItemByStarLevel(4));
    EXPECT_EQ(hero->GetUnlockSkillItemByStarLevel(5)->skillID, 31);
    // SR_SSR_item2 is entry 1, as the columns count from 1 and the list from 0.
    EXPECT_EQ(hero->GetHeroAwakeItems(1)->list[1].item, 6);
    EXPECT_FALSE(hero->GetHeroAwakeItems(2));
    EXPECT_EQ(hero->GetHeroAwakeGoldNum(1), 40);
    EXPECT_EQ(hero->GetHeroAwakeGoldNum(2), 0);
    // Job, country, origin and species, by kinds 1 to 4; no other kind matches.
    const std::pair<int, int> matches[] = {{1, 77}, {2, 5}, {3, 6}, {4, 7}};
    for (const auto& [kind, value] : matches) {
        EXPECT_TRUE(hero->IsMatch(kind, {value})) << kind;
        EXPECT_FALSE(hero->IsMatch(kind, {value + 100})) << kind;
    }
    // The list holds the four values that match above, so the refusal can come from the kind
    // alone.
    EXPECT_FALSE(hero->IsMatch(5, {77, 5, 6, 7}));
}

TEST_F(BattleRows, FieldsDerivedFromCells) {
    Add("en/hero_s", {{"id", "1"}, {"desc", R"(a b\u3000c)"}, {"position_name", "front# mid#"}});
    Add("hero_keepsake", {{"id", "1"}, {"unlock1", "3#4"}, {"unlock2", ""}, {"unlock3", "7"}});
    Add("model", {{"id", "1"}, {"bindActions", "1# 2#x"}, {"noBindEffectActions", "12#run|idle"}});
    Add("FightEffect", {{"id", "9001"}, {"parentNode", "B_GROUD"}, {"soundID1", "-1"}, {"soundID2", "12"}});
    LoadClientTables();

    EXPECT_EQ(tables->_Heros->GetItemByID(1)->desc, "a\u00A0b\u3000c");
    EXPECT_THAT(tables->_Heros->GetItemByID(1)->position_names, ElementsAre("front", "mid", ""));
    // Entry 3 gathers the cells up to unlock3: "3#4" gives 3 and 4, the empty unlock2 gives -1,
    // and unlock3 gives 7.
    EXPECT_THAT(tables->_Hero_Keepsake->GetItemByID(1)->RelationUnlock()[3], ElementsAre(3, 4, -1, 7));
    EXPECT_THAT(tables->_Hero_Keepsake->GetItemByID(1)->CurRelationReward()[2], ElementsAre(-1));
    EXPECT_THAT(tables->_Model->GetItemByID(1)->m_bindActions, ElementsAre(1, 2, 0));
    EXPECT_TRUE(tables->_Model->GetItemByID(1)->noBindEffectAction.Contains("idle"));
    EXPECT_EQ(tables->_FightEffect->GetItemByID(1)->m_isMirror, 1);
    EXPECT_EQ(tables->_FightEffect->GetItemByID(9001)->m_isMirror, 0);
    // soundID1 is -1 and must not be drawn, which makes the random pick predictable.
    EXPECT_EQ(tables->_FightEffect->GetItemByID(9001)->GetRandomSoundID(), 12);

    const auto rewards =
        Read<Table<reward_ITEM>>({"id,iconset,iconimg,iconimgRecived,frameset,frameimg,showtype,system,"
                                  "r1,r1_p1,r1_p2,r1_p3,r1_p4,r2,r2_p1,r2_p2,r2_p3,r2_p4",
                                  "1,,,,,,0,0,-1,0,0,0,,0,8,9,0,"});
    // r1 is -1, so the first slot is dropped. r2 is 0, which is a valid value: its slot stays,
    // with the count 9 from r2_p2.
    EXPECT_THAT(rewards->GetItemByID(1)->rewardTemplates,
                ElementsAre(testing::Truly([](auto& slot) { return slot->count == 9; })));
}

TEST_F(BattleRows, MonstersAreIndexedByEachSceneAndScriptsByPriority) {
    Add("monster", {{"id", "1"}, {"scene", "3#5"}, {"species_type", "9"}, {"ability_label", "-4"}});
    // Slot 3 has the highest priority but no skill, so it must not appear. Slots 2 and 4 tie at 3
    // and keep their column order, ahead of slot 1 with priority 1, hence 2, 4, 1 below.
    Add("MonsterAI", {{"id", "9001"},
                      {"skillid1", "1"},
                      {"priority1", "1"},
                      {"skillid2", "2"},
                      {"priority2", "3"},
                      {"priority3", "9"},
                      {"skillid4", "4"},
                      {"priority4", "3"},
                      {"dotimes2", "-1"}});
    LoadClientTables();

    EXPECT_THAT(IdsOf(tables->_Monster->GetTypeMonsterItems(5, 9, -4)), ElementsAre(1));
    // The monster is filed under scene 3 and under scene 5. AnyScene gathers both without removing
    // duplicates, so id 1 comes twice.
    EXPECT_THAT(IdsOf(tables->_Monster->GetTypeMonsterItems(MonsterTable::AnyScene, 9, -4)), ElementsAre(1, 1));
    // The scene's part of the key holds the value modulo 256, so 259 finds scene 3.
    EXPECT_TRUE(tables->_Monster->CheckTypeMonsterItems(256 + 3, 9, -4)) << "the key wraps";

    const Ref<MonsterAIData> script = MonsterAITable::singleton()->GetAIData(9001);
    List<int> skills;
    for (const auto& entry : script->aiDatas)
        skills.Add(entry->baseData->skillid);
    EXPECT_THAT(skills, ElementsAre(2, 4, 1));
    // Changes the script that was handed out; the next look-up must still give the -1 of dotimes2,
    // so callers can count down on their own copy.
    script->aiDatas[0]->mayDoTime = 0;
    EXPECT_EQ(MonsterAITable::singleton()->GetAIData(9001)->aiDatas[0]->mayDoTime, -1);
}

// Places are grouped in threes. When the first three are empty, the rest move forward by three: 4
// goes from index 3 to 0, and 6 from 7 to 4. A monster among the first three prevents the move, as
// in the second case. With stage 0 the -2 of the third case counts as empty, and the fourth shows
// that a list may be shorter than nine.
TEST_F(BattleRows, WavesMoveUpOnce) {
    const std::pair<List<int>, List<int>> cases[] = {
        {{0, 0, 0, 4, 0, 0, 0, 6, 0}, {4, 0, 0, 0, 6, 0, 0, 0, 0}},
        {{0, 5, 7, 0, 0, 0, 0, 0, 9}, {0, 5, 7, 0, 0, 0, 0, 0, 9}},
        {{-2, 0, 0, 5, 0, 0, 8, 0, 0}, {5, 0, 0, 8, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 4}, {4, 0, 0, 0}},
    };
    for (const auto& [wave, shown] : cases)
        EXPECT_EQ(stage_ITEM::GetMonsterIDs(0, wave), shown);
}

TEST_F(BattleRows, RandomSlotsMixSpeciesOnlyWhereTheStageAllowsIt) {
    Add("stage", {{"ID", "9001"}, {"mix", "1"}});
    LoadClientTables();
    const auto drawAll = [](int stage) {
        std::set<std::pair<int, int>> seen;
        // The draws are random; 300 of them make it very unlikely that a possible pair is missing
        // from the set.
        for (int i = 0; i < 300; ++i) {
            const List<int> wave = stage_ITEM::GetMonsterIDs(stage, {-2, -3});
            seen.emplace(wave[0], wave[1]);
        }
        return seen;
    };
    // Stage 1 draws both slots from one species, which allows two pairs. With mix set, the slots
    // are drawn independently: 2 times 2 gives four.
    EXPECT_THAT(drawAll(1), ElementsAre(std::pair(2001, 2002), std::pair(2003, 2004)));
    EXPECT_EQ(drawAll(9001).size(), 4u);

    // No monster fits -9, so the slot keeps its number and an error is logged.
    EXPECT_THAT(stage_ITEM::GetMonsterIDs(1, {-9}), ElementsAre(-9));
    log.ExpectError("Not Find Monsters Error:(scene:1,");
}

TEST_F(BattleRows, EmptyWavesGoAndTheOthersKeepTheirStartsAndBosses) {
    // The second wave holds -1 and is dropped together with its start type 3. The -2 of the third
    // is a random slot, which counts as occupied, so that wave stays. Its boss 7 is listed twice
    // and becomes one key.
    Add("npcgroup", {{"ID", "9001"},
                     {"NpcID2_1", "-1"},
                     {"StartType2", "3"},
                     {"NpcID3_9", "-2"},
                     {"StartType3", "2"},
                     {"BossIDs_3", "7#8#7"}});
    LoadClientTables();
    const auto waves = tables->_NpcGroup->GetItemByID(9001)->npcIds;
    ASSERT_EQ(waves.Count(), 2);
    EXPECT_THAT(waves[0]->bossIDs.Keys(), ElementsAre());
    EXPECT_EQ(waves[0]->startType, 0);
    // The third wave is the second now, with its own start and bosses.
    EXPECT_THAT(waves[1]->bossIDs.Keys(), ElementsAre(7, 8));
    EXPECT_EQ(waves[1]->startType, 2);
}

TEST_F(BattleRows, UnlockSets) {
    const auto res = New<TableItemRes>();
    // The pair of 2 and 9 comes after that of 2 and 1 and does not replace it. 7 and 8 name each
    // other, so the walk back from 7 has to stop after 8 instead of going round.
    for (const auto& [stage, earlier] : {std::pair{2, 1}, {3, 2}, {4, 3}, {5, 4}, {2, 9}, {7, 8}, {8, 7}})
        res->Add(stage, earlier);
    EXPECT_THAT(res->GetFinishedStagesByStage(3), ElementsAre(2, 1));
    EXPECT_THAT(res->GetFinishedStagesByStage(7), ElementsAre(8));

    const auto data = New<UnlockSetData>();
    // Finishing 3 implies the stages before it, so 1 counts as finished and 4, whose earlier stage
    // is 3, is unlocked.
    data->FinilFinishStages = {3};
    const auto stages = New<UnlockSet>(data, res);
    EXPECT_TRUE(stages->IsStageFinish(1) && stages->CheckUnlock(4));
    EXPECT_FALSE(stages->IsStageFinish(4) || stages->CheckUnlock(5));
    // 4 joins the list beside 3. 2 is already covered by 3, and 5 is refused; both leave the list
    // alone and log an error.
    for (const int stage : {4, 2, 5})
        stages->Finish(stage);
    EXPECT_THAT(data->FinilFinishStages, ElementsAre(3, 4));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("already finish,id:2"), HasSubstr("unLockStagesDic,id:5")));

    const auto nothing = New<UnlockSet>(nullptr, nullptr);
    EXPECT_FALSE(nothing->IsStageFinish(1) || nothing->CheckUnlock(1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("UnlockSet:data is null", "UnlockSet:res is null"));
}

} // namespace
} // namespace game
