#include "base/Format.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/main_line/Remote.h"
#include "records/statistics/Remote.h"
#include "records/summon/Remote.h"
#include "records/trial_field/Remote.h"
#include "records/trial_field/TrialFieldData.h"
#include "shell/player/Player.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

namespace game::statistics {
namespace {

// The counters that the server keeps, as the client reads them by the conditions on them: what the player does moves
// every counter of its kind whose period runs, by exactly what was done, and a counter starts again at the times of
// its refresh row. The clock starts on a Sunday at noon, in the weekend and in the server's first week.

// Conditions on the counters, each of which names its counter's row.
constexpr int Wins = 1;
constexpr int WeekendWins = 2;
constexpr int DaysOfLogin = 7;
constexpr int Summons = 8;
constexpr int FirstWeekWins = 11;
constexpr int FirstWeekSummons = 12;
constexpr int WinsToday = 13;
constexpr int LoginDaysThisWeek = 16;
constexpr int SummonsThisWeek = 17;
// The profile's days of login in a row, which the server counts as the days of login.
constexpr int DaysInARow = 23011;
// The rows of the counters, where the server's own is read.
namespace row {
constexpr int WinsInAll = 1;
constexpr int WeekendWins = 2;
constexpr int SharesToday = 3;
constexpr int Summons = 8;
constexpr int FirstWeekSummons = 11;
constexpr int WinsToday = 12;
constexpr int SummonsThisWeek = 16;
} // namespace row

class ServerCountersTest : public GameTest {
protected:
    ServerCountersTest() { NothingDoneBefore(); }
    explicit ServerCountersTest(DateTime start) : GameTest(start) { NothingDoneBefore(); }

    /// A player who has won and summoned nothing before, so that each counter reads what the test did.
    void NothingDoneBefore() { answers->Count(row::WinsInAll) = answers->Count(row::Summons) = 0; }

    static int64_t Read(int condition) { return GetPlayerLogic<IStatisticsLogic>()->GetStatisticsData(condition); }
    /// Fights the main line's boss, and says whether the fight was won.
    bool FightTheMainLine() {
        const Ref<main_line::MainLineFightData> answer =
            Await<Ref<main_line::MainLineFightData>>(Player::Me()->SendR(main_line::IMainLineServer::StartFight));
        Settle();
        return answer && answer->status == main_line::MainLineFightStatus::Victory;
    }
    void Draw(int pos) {
        Player::Me()->SendR(summon::IGetCardServer::GetClipData, standin::SummonAnswers::TenBanner, pos);
        Settle();
    }

    const Ref<standin::StatisticsAnswers> answers = server.Get<standin::StatisticsAnswers>();
};

TEST_F(ServerCountersTest, EachDayOfLoginCountsOnceWhetherLoggedInOrPlayedInto) {
    // The player was made on the Saturday, a day of login of this week, as the days in a row count it.
    EnterGame();
    EXPECT_EQ(Read(DaysOfLogin), 2);
    EXPECT_EQ(Read(DaysInARow), 2);
    EXPECT_EQ(Read(LoginDaysThisWeek), 2);
    Relogin();
    EnterGame();
    EXPECT_EQ(Read(DaysOfLogin), 2) << "a second login on the same day";

    // Played into the Monday; its week starts again at four and counts the Monday, which the player is playing.
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    EXPECT_EQ(Read(DaysOfLogin), 3);
    EXPECT_EQ(Read(DaysInARow), 3);
    EXPECT_EQ(Read(LoginDaysThisWeek), 3);
    SetClock({2024, 3, 11, 4, 0, 1});
    Settle();
    EXPECT_EQ(Read(LoginDaysThisWeek), 1);
    Relogin();
    EnterGame();
    EXPECT_EQ(Read(DaysOfLogin), 3);
    EXPECT_EQ(Read(LoginDaysThisWeek), 1);

    // Two days unplayed count nothing; the day of the next login counts once.
    SetClock({2024, 3, 14, 10});
    Relogin();
    EnterGame();
    EXPECT_EQ(Read(DaysOfLogin), 4);
    EXPECT_EQ(Read(LoginDaysThisWeek), 2);
    // A clock set back to a day counted already counts it again no more.
    SetClock({2024, 3, 13, 10});
    Relogin();
    EnterGame();
    EXPECT_EQ(Read(DaysOfLogin), 4);
}

// Made on a Sunday and first in the game on the Monday after four: the Sunday is a day of login of the week before.
class LoginOnAMondayTest : public ServerCountersTest {
protected:
    LoginOnAMondayTest() : ServerCountersTest(DateTime(2024, 3, 11, 10)) {}
};

TEST_F(LoginOnAMondayTest, TheDayOfMakingCountsOnlyInTheWeekInWhichItFell) {
    EnterGame();
    EXPECT_EQ(Read(DaysOfLogin), 2);
    EXPECT_EQ(Read(DaysInARow), 2);
    EXPECT_EQ(Read(LoginDaysThisWeek), 1);
}

TEST_F(ServerCountersTest, EachFightWonCountsOnceInEveryCounterOfWinsWhosePeriodRuns) {
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    server.player->baseInfo->level = 3;
    EnterGame();
    StepSeconds(1); // the client's periods start with the clock's next second
    int won = 0;
    for (int fight = 0; fight < 2; ++fight)
        won += FightTheMainLine() ? 1 : 0;
    // Another mode's fight is decided at the same place: the trial field's fourth chapter, the one open after the
    // three won.
    const Ref<trial_field::TrialFieldFightData> trial = Await<Ref<trial_field::TrialFieldFightData>>(
        Player::Me()->SendR(trial_field::ITrialFieldServer::StartFight, 4));
    Settle();
    ASSERT_TRUE(trial && trial->fightData);
    won += trial->fightData->winCamp == battle::FightResult::Victory ? 1 : 0;
    ASSERT_GT(won, 0);
    for (const int condition : {Wins, WeekendWins, FirstWeekWins, WinsToday})
        EXPECT_EQ(Read(condition), won) << condition;

    // On the Monday the weekend is over, and today's wins have started again at midnight.
    SetClock({2024, 3, 11, 12});
    Settle();
    EXPECT_EQ(Read(WinsToday), 0);
    const int more = FightTheMainLine() ? 1 : 0;
    EXPECT_EQ(Read(Wins), won + more);
    EXPECT_EQ(Read(FirstWeekWins), won + more);
    EXPECT_EQ(Read(WinsToday), more);
    EXPECT_EQ(answers->Count(row::WeekendWins), won) << "no weekend's win";
}

TEST_F(ServerCountersTest, EachCardDrawnIsASummonAndARefusedDrawNone) {
    EnterGame();
    Draw(-1);
    EXPECT_EQ(Read(Summons), 1);
    Draw(0);
    for (const int condition : {Summons, FirstWeekSummons, SummonsThisWeek})
        EXPECT_EQ(Read(condition), 11) << condition;

    // Once the server's first week is over its counter counts no more; a draw beyond the day's allowance is refused.
    SetClock({2024, 3, 15, 12});
    Settle();
    Draw(-1);
    EXPECT_EQ(Read(Summons), 12);
    EXPECT_EQ(answers->Count(row::FirstWeekSummons), 11);
    server.Get<standin::SummonAnswers>()->db->dayLeftNum = 0;
    Draw(-1);
    EXPECT_EQ(Read(Summons), 12);
}

TEST_F(ServerCountersTest, ACounterStartsAgainOnlyAtItsRefreshRow) {
    clock.Set({2024, 3, 10, 23});
    answers->Count(row::WinsInAll) = 3;
    answers->Count(row::WinsToday) = 3;
    answers->Count(row::Summons) = 10;
    answers->Count(row::SummonsThisWeek) = 10;
    EnterGame();
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    EXPECT_EQ(Read(WinsToday), 0) << "every midnight";
    EXPECT_EQ(Read(SummonsThisWeek), 10);
    SetClock({2024, 3, 11, 3, 59});
    Settle();
    EXPECT_EQ(Read(SummonsThisWeek), 10);
    SetClock({2024, 3, 11, 4, 0, 1});
    Settle();
    EXPECT_EQ(Read(SummonsThisWeek), 0) << "Mondays at four";
    EXPECT_EQ(Read(Wins), 3);
    EXPECT_EQ(Read(Summons), 10);
    EXPECT_EQ(answers->Count(row::SummonsThisWeek), 0);
}

// The weekend's row moved to the Wednesday once the player is in, on the Sunday: the next win counts in every counter
// of wins but the weekend's, whose condition no longer runs.
TEST_F(ServerCountersTest, APeriodTableSetOnceThePlayerIsInTakesEffectAtTheNextCount) {
    EnterGame();
    ASSERT_TRUE(answers->Running(WeekendWins));
    SetTable("period", SampleWith("period", {{2, {{"d", "3"}}}}));
    answers->Counted(standin::StatisticsAnswers::Kind::AllFightWinNum);
    EXPECT_EQ(answers->Count(row::WinsInAll), 1);
    EXPECT_EQ(answers->Count(row::WeekendWins), 0);
    EXPECT_FALSE(answers->Running(WeekendWins));
}

// A counter and a condition that name, once the player is in, a period that no row named before (the city heroes'
// morning, closed at noon): the counter no longer counts a win, and neither condition runs.
TEST_F(ServerCountersTest, ARowSetOnceThePlayerIsInToANewPeriodIsHeldToIt) {
    constexpr int Morning = 9;
    constexpr int ArenaOpen = 9;
    EnterGame();
    ASSERT_TRUE(answers->Running(Wins) && answers->Running(ArenaOpen));
    SetTable("statistics", SampleWith("statistics", {{row::WinsInAll, {{"period", Format("{0}", Morning)}}}}));
    SetTable("Achievement_condition",
             SampleWith("Achievement_condition", {{ArenaOpen, {{"period_id", Format("{0}", Morning)}}}}));
    answers->Counted(standin::StatisticsAnswers::Kind::AllFightWinNum);
    EXPECT_EQ(answers->Count(row::WinsInAll), 0);
    EXPECT_EQ(answers->Count(row::WeekendWins), 1);
    EXPECT_FALSE(answers->Running(Wins));
    EXPECT_FALSE(answers->Running(ArenaOpen));
}

// The server judges a condition on a counter by its row's comparison, as the client does, so that it pays a mission
// exactly when the client shows it done: three battles won against each comparison, a code without one never met.
TEST_F(ServerCountersTest, AConditionIsJudgedByItsRowsComparisonOnBothEnds) {
    const struct {
        int id, code, target;
        bool met;
    } cases[] = {{901, 1, 3, false}, {902, 2, 3, true},  {903, 3, 4, true},  {904, 4, 4, false}, {905, 5, 2, false},
                 {906, 6, 3, false}, {907, -1, 9, true}, {908, 0, 3, false}, {909, 7, 3, false}};
    std::string rows;
    for (const auto& c : cases)
        rows += Format("{0}\t1000\t{1}\t-1\t-1\t-1\t-1\t-1\t{2}\t{3}\t-1\tthree wins\n", c.id, row::WinsInAll, c.code,
                       c.target);
    SetTable("Achievement_condition", SampleWith("Achievement_condition", {}, rows));
    answers->Count(row::WinsInAll) = 3;
    EnterGame();
    for (const auto& c : cases) {
        EXPECT_EQ(answers->Finished(c.id), c.met) << c.id;
        EXPECT_EQ(GetPlayerLogic<IStatisticsLogic>()->CheckFinish(c.id), c.met) << c.id;
    }
}

// The client's word is taken for the kinds that the value table leaves to it, one event at a time, while the counter
// runs; nothing else that it reports is counted.
struct Report {
    const char* name;
    int statisticsID;
    int64_t count;
    bool taken;
};

class ClientReportTest : public ServerCountersTest, public testing::WithParamInterface<Report> {};

TEST_P(ClientReportTest, CountsOnlyWhatTheClientCountsOneAtATime) {
    const Report& c = GetParam();
    EnterGame();
    const int64_t before = answers->Count(c.statisticsID);
    Await(Player::Me()->SendR(IStatisticsServer::AddStatisticsData, c.statisticsID, c.count).task());
    Settle();
    EXPECT_EQ(answers->Count(c.statisticsID), before + (c.taken ? c.count : 0));
}

INSTANTIATE_TEST_SUITE_P(Reports, ClientReportTest,
                         testing::Values(Report{"AShare", row::SharesToday, 1, true},
                                         Report{"TwoAtOnce", row::SharesToday, 2, false},
                                         Report{"None", row::SharesToday, 0, false},
                                         Report{"ANegativeCount", row::SharesToday, -1, false},
                                         Report{"AWinWhichTheServerCounts", row::WinsInAll, 1, false},
                                         Report{"ACounterWithoutARow", 99, 1, false}),
                         [](const testing::TestParamInfo<Report>& info) { return std::string(info.param.name); });

TEST_F(ServerCountersTest, AReportOfACounterWhosePeriodIsOverIsNotCounted) {
    SetTable("statistics",
             "id|mainkey|con_type_1|con_exact_1|con_type_2|con_exact_2|refresh|period|con_id|statisticsType\n"
             "3|2066|-1|-1|-1|-1|-1|2|3|1\n"); // shares at the weekend
    EnterGame();
    SetClock({2024, 3, 11, 12});
    Settle();
    Await(Player::Me()->SendR(IStatisticsServer::AddStatisticsData, row::SharesToday, int64_t{1}).task());
    EXPECT_EQ(answers->Count(row::SharesToday), 0);
}

} // namespace
} // namespace game::statistics
