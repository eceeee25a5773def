#include "base/KeptBlocks.h"
#include "economy/growth_target/GrowthTargetClientLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "records/growth_target/Remote.h"
#include "shell/player/Player.h"
#include "standin/growth_target/GrowthTargetAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

namespace game::growth_target {
namespace {

using testing::ElementsAre;

constexpr int A = 1, B = 2, C = 3, D = 4, Shares = 5;

class GrowthTargetLogicTest : public GameTest {
protected:
    static Ref<GrowthTargetClientLogic> logic() { return GrowthTargetClientLogic::singleton(); }
    static List<int> Pushed() {
        List<int> ids;
        for (const Ref<Growthtarget_ITEM>& row : logic()->GetPushTargets())
            ids.Add(row->ID);
        return ids;
    }
    static int Badge() {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return points->GetRedCount(PointType::GrowthTarget_MainUI);
    }
    void SetUp() override { server.player->baseInfo->createTime = DateTime(2024, 3, 9, 12, 0, 0); }
};

TEST_F(GrowthTargetLogicTest, TheHubsGroupFollowsLevelsDaysAndTheTick) {
    EnterGame();
    std::vector<int> completed;
    logic()->OnCompleteGrowthTargetEvent.Add(logic(), [&](int id) { completed.push_back(id); });
    EXPECT_TRUE(logic()->IsGrowthTargetComplete(A)) << "level 30 at start, without an event";
    EXPECT_THAT(Pushed(), ElementsAre(B, C));
    EXPECT_EQ(Badge(), 1) << "A's reward waits";
    EXPECT_EQ(logic()->GetTargetDateTime(C), DateTime(2024, 3, 11));

    SetClock({2024, 3, 10, 23, 59, 50});
    StepSeconds(1.5);
    EXPECT_FALSE(logic()->IsGrowthTargetComplete(C));
    SetClock({2024, 3, 11, 0, 0, 0});
    StepSeconds(1.5);
    EXPECT_THAT(completed, ElementsAre(C));
    EXPECT_THAT(Pushed(), ElementsAre(B));

    server.player->baseInfo->level = 35;
    logic()->baseInfo()->level = 35;
    FindPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Raise(35, 30);
    EXPECT_THAT(completed, ElementsAre(C, B));
    EXPECT_THAT(Pushed(), ElementsAre(D, Shares));
}

TEST_F(GrowthTargetLogicTest, FetchesAreTestedAndRecordedOnTheServersYes) {
    EnterGame();
    std::vector<int> fetched;
    logic()->OnFatchRewardGrowthTargetEvent.Add(logic(), [&](int id) { fetched.push_back(id); });
    EXPECT_FALSE(Await(logic()->RequestFatchReward(B)));
    EXPECT_TRUE(Await(logic()->RequestFatchReward(A)));
    EXPECT_THAT(gate.CallsOf(IGrowthTargetServer::RequestFatchReward), ElementsAre(std::tuple(A)));
    EXPECT_THAT(fetched, ElementsAre(A));
    EXPECT_TRUE(logic()->IsFatchReward(A));
    EXPECT_FALSE(Await(logic()->RequestFatchReward(A)));
    EXPECT_EQ(gate.CountOf(IGrowthTargetServer::RequestFatchReward), 1);
    Step();
    EXPECT_THAT(Tips(), ElementsAre("Reach this target first.", "This reward has been collected."));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(GrowthTargetLogicTest, EveryVisitOfACompleteTargetsWindowEntersItsPage) {
    EnterGame();
    constexpr int MainLineSwitch = 301; // A's
    logic()->OnSystemSwitchMenuEnter(MainLineSwitch);
    logic()->OnSystemSwitchMenuEnter(MainLineSwitch);
    Settle();
    EXPECT_THAT(gate.CallsOf(IGrowthTargetServer::RequestEnterPage), ElementsAre(std::tuple(A), std::tuple(A)));
    EXPECT_TRUE(logic()->IsEnterPage(A));
    EXPECT_FALSE(logic()->IsHaveCanEnterItem()) << "A, the one complete target, is entered";
}

TEST_F(GrowthTargetLogicTest, AFinishedStatisticsTargetCompletesOnItsFirstQueryWithItsEvent) {
    server.Get<standin::StatisticsAnswers>()->Count(3) = 1;
    EnterGame();
    EXPECT_TRUE(logic()->IsGrowthTargetComplete(Shares));
    EXPECT_FALSE(logic()->IsGrowthTargetComplete(99));
    log.ExpectError("IsGrowthTargetComplete config is null, targetID:99");
}

// Every poll of the stand-in asks whether the periods of the targets not yet seen open have opened, here on a weekday
// evening: the day's evening row is open and the chain is walked to the weekend row that holds it closed. A still game
// polls twice a frame, so asking takes no room.
TEST_F(GrowthTargetLogicTest, WatchingAPeriodNotYetOpenTakesNoRoomAPoll) {
    constexpr int WeekendEvenings = 6;
    SetClock({2024, 3, 13, 19, 30, 0}); // a Wednesday
    EnterGame();
    Step(3);
    const std::int64_t taken = kept::TakenCount();
    for (int poll = 0; poll < 20; ++poll)
        gate.Poll(0);
    EXPECT_EQ(kept::TakenCount() - taken, 0);
    EXPECT_FALSE(Await(logic()->RequestFatchReward(WeekendEvenings)));
}

// The weekend evenings' row made a daily one once the player is in: the next poll sees it open, and the server still
// pays the target when the sample's row comes back and holds it closed (the client, which reads its period afresh,
// would not ask).
TEST_F(GrowthTargetLogicTest, APeriodTableSetOnceThePlayerIsInIsWatchedFromTheNextPoll) {
    constexpr int WeekendEvenings = 6;
    SetClock({2024, 3, 13, 19, 30, 0}); // a Wednesday
    EnterGame();
    SetTable("period", SampleWith("period", {{3, {{"depend_id", "-1"}}}}));
    gate.Poll(0);
    SetTable("period", SampleWith("period", {}));
    EXPECT_TRUE(Await(Player::Me()->SendR(IGrowthTargetServer::RequestFatchReward, WeekendEvenings).task()));
}

// The weekend evenings' target made to name the daily noon's period once the player is in, on a Wednesday at half
// past twelve: the next poll sees the new period open, and the server pays the target once it has closed again.
TEST_F(GrowthTargetLogicTest, ATargetTableSetOnceThePlayerIsInIsWatchedFromTheNextPoll) {
    constexpr int WeekendEvenings = 6;
    SetClock({2024, 3, 13, 12, 30, 0}); // a Wednesday
    EnterGame();
    SetTable("Growthtarget", SampleWith("Growthtarget", {{WeekendEvenings, {{"con_para", "1"}}}}));
    gate.Poll(0);
    SetClock({2024, 3, 13, 15, 0, 0});
    EXPECT_TRUE(Await(Player::Me()->SendR(IGrowthTargetServer::RequestFatchReward, WeekendEvenings).task()));
}

} // namespace
} // namespace game::growth_target
