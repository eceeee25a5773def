#include "battle/rules/fighter/PlaceMonsterAI.h"
#include "tests/battle/replay/ReplayTest.h"

#include <map>

namespace game::replay {
namespace {

using battle::DoAIData;
using battle::PlaceMonsterAI;

constexpr int Normal = 1;

/// Script 50: skill 7 twice (first by priority), skill 8 never, then skill 7 without limit.
class MonsterAITest : public ReplayTest {
protected:
    MonsterAITest() {
        std::string titles = "id", row50 = "50", row1 = "1";
        const std::map<std::string, std::vector<int>> script{{"condition", {0, 0, 0, 0, 0}},
                                                             {"dotimes", {-1, 2, 0, 0, 0}},
                                                             {"skillid", {7, 7, 8, 0, 0}},
                                                             {"shout", {0, 0, 0, 0, 0}},
                                                             {"priority", {1, 3, 2, 0, 0}}};
        for (const auto& [column, values] : script)
            for (int i = 0; i < 5; ++i) {
                titles += "|" + column + std::to_string(i + 1);
                row50 += "|" + std::to_string(values[i]);
                // The sample row of the boar: skill 2 twice.
                row1 += "|" + std::to_string(i > 0                  ? 0
                                             : column == "dotimes"  ? 2
                                             : column == "skillid"  ? 2
                                             : column == "priority" ? 1
                                                                    : 0);
            }
        SetTable("MonsterAI", titles + "\n" + row1 + "\n" + row50 + "\n");
        EnterGame();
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
