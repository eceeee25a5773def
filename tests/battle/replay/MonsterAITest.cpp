#include "battle/rules/fighter/PlaceMonsterAI.h"
#include "tables/rows/battle/MonsterAITable.h"
#include "tests/battle/replay/ReplayTest.h"

#include <map>

namespace game::replay {
namespace {

using battle::DoAIData;
using battle::PlaceMonsterAI;

constexpr int Normal = 1;

/// Script 50: skill 7 twice (first by priority), skill 8 never, then skill 7 without limit.
/// Script 51: skill 5 three times; skill 9 once the conditions of row 9 are met one after another, after round 2 and
/// then every two rounds from the round in which the first was met; else skill 7.
class MonsterAITest : public ReplayTest {
protected:
    using Script = std::map<std::string, std::vector<int>>;

    MonsterAITest() {
        const Script script50{{"condition", {0, 0, 0, 0, 0}},
                              {"dotimes", {-1, 2, 0, 0, 0}},
                              {"skillid", {7, 7, 8, 0, 0}},
                              {"shout", {0, 0, 0, 0, 0}},
                              {"priority", {1, 3, 2, 0, 0}}};
        // The sample row of the boar: skill 2 twice.
        const Script script1{{"condition", {0, 0, 0, 0, 0}},
                             {"dotimes", {2, 0, 0, 0, 0}},
                             {"skillid", {2, 0, 0, 0, 0}},
                             {"shout", {0, 0, 0, 0, 0}},
                             {"priority", {1, 0, 0, 0, 0}}};
        const Script script51{{"condition", {0, 9, 0, 0, 0}},
                              {"dotimes", {3, -1, -1, 0, 0}},
                              {"skillid", {5, 9, 7, 0, 0}},
                              {"shout", {0, 0, 0, 0, 0}},
                              {"priority", {3, 2, 1, 0, 0}}};
        std::string titles = "id";
        for (const auto& [column, values] : script50)
            for (int i = 0; i < 5; ++i)
                titles += "|" + column + std::to_string(i + 1);
        SetTable("MonsterAI", titles + "\n" + Row(1, script1) + Row(50, script50) + Row(51, script51));
        SetTable("AICondition", "id|aiType|tpye1|P1|tpye2|P2|tpye3|P3\n"
                                "9|1|0|1,2|1|2#100|-1|\n");
        EnterGame();
    }

    static std::string Row(int id, const Script& script) {
        std::string row = std::to_string(id);
        for (const auto& [column, values] : script)
            for (const int value : values)
                row += "|" + std::to_string(value);
        return row + "\n";
    }

    static std::pair<int, int> Choice(PlaceMonsterAI& ai, int round) {
        const Ref<DoAIData> chosen = ai.DoAI({round});
        return chosen ? std::pair{chosen->skillID, chosen->aiIndex} : std::pair{0, 0};
    }
};

TEST_F(MonsterAITest, EntriesAreTakenInPriorityOrderWithinTheirUsesAndTheNormalSkillIsTheFallback) {
    PlaceMonsterAI ai(50, Normal, 1);
    EXPECT_THAT(ai.skillIDs(), ElementsAre(7, 8));
    EXPECT_EQ(Choice(ai, 1), std::pair(7, 0));
    EXPECT_EQ(Choice(ai, 2), std::pair(7, 0));
    EXPECT_EQ(Choice(ai, 3), std::pair(7, 2)); // the limited entry is spent, the unlimited one goes on
    EXPECT_EQ(Choice(ai, 4), std::pair(7, 2));

    ai.GetSkillIsUse = [](int skill) { return skill != 7; };
    EXPECT_EQ(Choice(ai, 5), std::pair(Normal, -1));
    ai.GetSkillIsUse = [](int) { return false; };
    EXPECT_FALSE(ai.DoAI({6}));

    PlaceMonsterAI none(999, Normal, 1);
    EXPECT_TRUE(none.skillIDs().IsEmpty());
    const Ref<DoAIData> fallback = none.DoAI({1});
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->skillID, Normal);
    EXPECT_EQ(fallback->aiID, -1);
}

// Entries that lose to an earlier one are still asked, so that their conditions run on.
TEST_F(MonsterAITest, ConditionsAreMetInTurnAlsoWhileAnEarlierEntryIsChosen) {
    PlaceMonsterAI ai(51, Normal, 1);
    std::vector<std::pair<int, int>> choices;
    for (int round = 1; round <= 7; ++round)
        choices.push_back(Choice(ai, round));
    // The second condition is started in round 3, while skill 5 is still chosen.
    EXPECT_THAT(choices, ElementsAre(std::pair(5, 0), std::pair(5, 0), std::pair(5, 0), std::pair(7, 2),
                                     std::pair(9, 1), std::pair(7, 2), std::pair(9, 1)));
    const Ref<DoAIData> chosen = ai.DoAI({9});
    ASSERT_TRUE(chosen && chosen->itemAIData) << "chosen through its conditions";
    EXPECT_EQ(chosen->itemAIData->baseData->skillid, 9);
}

TEST_F(MonsterAITest, AMonsterWhoseRowNamesAnAIGetsItsSkills) {
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    const auto wave = New<battle::FightMonsterData>();
    wave->monsters.Add(Fighter(1, 2, TheOldBoar)); // AI row 1: skill 2
    wave->monsters.Add(Fighter(2, 2, MossWolf));   // no AI
    record->monsters = {wave};
    battle()->InBattleScene(record);
    StepUntil([] { return field() && field()->record() && field()->doing(); });
    ASSERT_TRUE(At(10)->ai);
    EXPECT_THAT(At(10)->ai->skillIDs(), ElementsAre(2));
    EXPECT_TRUE(At(10)->RoleSkill()->GetSkill(2, battle::SkillLocate::ULT));
    EXPECT_FALSE(At(11)->ai);
}

} // namespace
} // namespace game::replay
