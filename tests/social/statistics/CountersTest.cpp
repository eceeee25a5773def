/*
 * Checks how the client's counters and the conditions on them follow the server. Counts come with
 * the login or by a push, the player's actions are only reported, and a condition is read from the
 * count at the moment it is asked. A counter with a period reads 0 outside it, so the tests move
 * the clock between weekdays and weekends. Counts, locks and tables are set before EnterGame.
 */
#include "records/statistics/Remote.h"
#include "records/statistics/SocialConditions.h"
#include "shell/main/GameMain.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/shell/support/GameTest.h"

namespace game::statistics {
namespace {

using testing::ElementsAre;

// In the sample content a counter and the condition on it have the same id.
constexpr int Wins = 1;
constexpr int WeekendWins = 2;
constexpr int Shares = 3;    // today's
constexpr int AllShares = 9; // every share's, whose condition is 10
// The id of a condition, not of a counter, so it does not clash with AllShares.
constexpr int ArenaIsOpen = 9;

class CountersTest : public GameTest {
protected:
    static Ref<IStatisticsLogic> logic() { return GetPlayerLogic<IStatisticsLogic>(); }

    const Ref<standin::StatisticsAnswers> answers = server.Get<standin::StatisticsAnswers>();
};

TEST_F(CountersTest, APushMeetsAConditionUntilItsPeriodEnds) {
    // The condition asks for more than this: with 2 it is not met, with the pushed 3 it is.
    answers->Count(WeekendWins) = 2;
    EnterGame();
    StepSeconds(1); // the periods start with the clock's next second
    EnterGame();
    EXPECT_EQ(logic()->GetStatisticsData(WeekendWins), 2);
    EXPECT_FALSE(logic()->CheckFinish(WeekendWins));

    List<int> changed;
    logic()->EChangeStatistics.Add(login, [&](int id) { changed.Add(id); });
    gate.Push(IStatisticsClient::ChangeStatisticsData, WeekendWins, 3);
    Settle();
    EXPECT_TRUE(logic()->CheckFinish(WeekendWins));
    EXPECT_THAT(changed, ElementsAre(WeekendWins));

    // A Monday, one second past midnight: the weekend is over and the counter reads 0. On Saturday
    // the 16th the same 3 counts again without a new push.
    SetClock({2024, 3, 11, 0, 0, 1});
    EXPECT_FALSE(logic()->CheckFinish(WeekendWins));
    EXPECT_EQ(logic()->GetStatisticsData(WeekendWins), 0);
    EXPECT_FALSE(StatisticsPublicPlugin::singleton()->HasStatisticsData(WeekendWins));

    SetClock({2024, 3, 16, 0, 0, 1});
    EXPECT_TRUE(logic()->CheckFinish(WeekendWins));
    EXPECT_TRUE(StatisticsPublicPlugin::singleton()->HasStatisticsData(WeekendWins));
}

TEST_F(CountersTest, ACounterThatDidNotRunAtLoadWaitsForItsPush) {
    // A Friday: the weekend counter does not run while the login loads the counts, so its 5 is
    // missing on Saturday until a push brings 5 + 1 = 6.
    clock.Set({2024, 3, 8, 12});
    answers->Count(Wins) = 5;
    answers->Count(WeekendWins) = 5;
    EnterGame();
    SetClock({2024, 3, 9, 12});
    EXPECT_EQ(logic()->GetStatisticsData(Wins), 5);
    EXPECT_EQ(logic()->GetStatisticsData(WeekendWins), 0);

    answers->Add(WeekendWins);
    Settle();
    EXPECT_EQ(logic()->GetStatisticsData(WeekendWins), 6);
}

TEST_F(CountersTest, AShareIsReportedAndOnlyThePushCountsIt) {
    // The report is taken and nothing is done with it, which shows that the client does not raise
    // the count by itself.
    gate.On(IStatisticsServer::AddStatisticsData, [] {});
    EnterGame();
    GameMain::singleton()->sdkCallBack.ShareCallBack(ShareType::None);
    // The filter turns down what it is asked about, so no report with 7 may appear.
    logic()->SendAddStatisticsData<ShareActionData>([](const ShareActionData&) { return false; }, 7);
    Settle();
    // Each counter of shares hears of it.
    EXPECT_THAT(gate.CallsOf(IStatisticsServer::AddStatisticsData),
                ElementsAre(std::tuple(Shares, 1), std::tuple(AllShares, 1)));
    EXPECT_EQ(logic()->GetStatisticsData(Shares), 0);

    answers->Add(Shares);
    Settle();
    EXPECT_TRUE(logic()->CheckFinish(Shares));
}

TEST_F(CountersTest, ACounterIsReportedOnlyWhileItsPeriodRuns) {
    SetTable("statistics",
             "id|mainkey|con_type_1|con_exact_1|con_type_2|con_exact_2|refresh|period|con_id|statisticsType\n"
             "3|2066|-1|-1|-1|-1|-1|2|3|1\n"); // shares at the weekend
    gate.On(IStatisticsServer::AddStatisticsData, [] {});
    EnterGame();
    StepSeconds(1); // the periods start with the clock's next second
    // Returns the total so far, so an unchanged 1 on Monday means that the share was not reported.
    const auto reportsAfterAShare = [this] {
        GameMain::singleton()->sdkCallBack.ShareCallBack(ShareType::None);
        Settle();
        return gate.CountOf(IStatisticsServer::AddStatisticsData);
    };
    EXPECT_EQ(reportsAfterAShare(), 1);

    SetClock({2024, 3, 11, 0, 0, 1});
    EXPECT_EQ(reportsAfterAShare(), 1);
    SetClock({2024, 3, 16, 0, 0, 1});
    EXPECT_EQ(reportsAfterAShare(), 2);
}

TEST_F(CountersTest, NothingIsReportedOfAKindThatIsNotListed) {
    SetTable("statistics",
             "id|mainkey|con_type_1|con_exact_1|con_type_2|con_exact_2|refresh|period|con_id|statisticsType\n"
             "1|2063|-1|-1|-1|-1|-1|-1|1|1\n");
    EnterGame();
    // Shows that the one listed counter is running, so the silence below comes from the kind of
    // action and not from an empty table.
    ASSERT_TRUE(StatisticsPublicPlugin::singleton()->GetRunningStatisticsActionData(1));
    logic()->SendAddStatisticsData<JoinUnionActionData>({}, 1);
    Settle();
    EXPECT_EQ(gate.CountOf(IStatisticsServer::AddStatisticsData), 0);
}

TEST_F(CountersTest, ALiveConditionFollowsThePlayer) {
    constexpr int Arena = 15;
    // No counter is changed in this test: the condition turns true once the unlocking has reached
    // the client.
    server.Get<standin::SystemOpenAnswers>()->Lock(Arena);
    EnterGame();
    EXPECT_FALSE(logic()->CheckFinish(ArenaIsOpen));
    server.Get<standin::SystemOpenAnswers>()->Unlock(Arena);
    Settle();
    EXPECT_TRUE(logic()->CheckFinish(ArenaIsOpen));
}

} // namespace
} // namespace game::statistics
