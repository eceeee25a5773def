/*
 * Takes one player's wave record from partly to fully complete, comparing the dungeon logic's
 * verdict with the statistics condition's, then empties a stage's row and drops the record to test
 * the logic alone.
 */
#include "modes/dungeon/Tables.h"
#include "records/statistics/ModeConditions.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "tests/modes/dungeon/DungeonTest.h"

namespace game::dungeon {
namespace {

class PerfectPassTest : public DungeonTest {
protected:
    void SetUp() override { EnterGame(); }
};

TEST_F(PerfectPassTest, AStageIsPassedPerfectlyOnceEachWaveIsCompleteAndAStageWithoutWavesAlways) {
    const Ref<statistics::ConditionKind> kind =
        statistics::StatisticsPublicPlugin::singleton()->FindKind(statistics::eConditionType::AlreadyPerfectPassCopy);
    ASSERT_TRUE(kind);
    EXPECT_TRUE(kind->IsLive());
    statistics::AlreadyPerfectPassCopyActionData condition;
    condition.resID = 1;
    // Captures the condition by reference, so a later change of resID makes it ask about another
    // stage.
    const auto passed = [&] { return kind->GetData(condition, *Player::Me()); };

    // Stage 1 has three waves; the stand-in completes only the first at login.
    const Ref<AchievementData> achievements = Logic()->achievementData;
    ASSERT_TRUE(achievements);
    ASSERT_TRUE(achievements->IsComplete(1, 0));
    EXPECT_FALSE(Logic()->IsPerfectPassStage(1));
    EXPECT_EQ(passed(), 0);
    // Out of order on purpose: with waves 0 and 2 done, wave 1 is still missing, so finishing the
    // last is not enough.
    achievements->Complete(1, 2);
    EXPECT_FALSE(Logic()->IsPerfectPassStage(1));
    EXPECT_EQ(passed(), 0);
    achievements->Complete(1, 1);
    EXPECT_TRUE(Logic()->IsPerfectPassStage(1));
    EXPECT_EQ(passed(), 1);
    // A wave of another stage does not count for this one.
    EXPECT_FALSE(Logic()->IsPerfectPassStage(2));
    EXPECT_FALSE(Logic()->IsPerfectPassStage(42));
    condition.resID = 42;
    EXPECT_EQ(passed(), 0);

    const Ref<offstage_ITEM> row = OffStageTable::Find(2);
    ASSERT_TRUE(row);
    const List<Wellen> waves = row->Wellens;
    row->Wellens.Clear();
    EXPECT_TRUE(Logic()->IsPerfectPassStage(2));
    // With no record at all, stage 2, now without waves, still passes, while stage 1 cannot.
    Logic()->achievementData = nullptr;
    EXPECT_TRUE(Logic()->IsPerfectPassStage(2));
    EXPECT_FALSE(Logic()->IsPerfectPassStage(1));
    // Put back before the last check, so that its false comes from stage 2's restored waves, not
    // from a null record.
    Logic()->achievementData = achievements;
    row->Wellens = waves;
    EXPECT_FALSE(Logic()->IsPerfectPassStage(2));
}

} // namespace
} // namespace game::dungeon
