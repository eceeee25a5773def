// The stand-in goes on past what fails in it. A period row that names no time is left out with one line, as the
// client's own table leaves it without a timer, and the other rows still start and end; an answer that fails at every
// poll is told once for its cause and stops none of the others; one that fails at the selection leaves the others'
// pushes, and the player comes in.

#include "base/Format.h"
#include "shell/player/Player.h"
#include "standin/server/Answers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int MorningCity = 9, Noon = 1, NoonCity = 18;

struct NoTime {
    const char* name;
    std::map<std::string, std::string> cells;
    /// How the client's table and the stand-in say it.
    const char* told;
};

class PeriodWithoutTimeTest : public GameTest, public testing::WithParamInterface<NoTime> {};

TEST_P(PeriodWithoutTimeTest, IsLeftOutWithOneLineAndTheOtherRowsTurn) {
    SetTable("period", SampleWith("period", {{MorningCity, GetParam().cells}}));
    SetClock({2024, 3, 11, 6, 59});
    EnterGame();
    // One line from the stand-in, when it read the table, and the same from the client's table as it loaded.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(GetParam().told), StartsWith(GetParam().told)));

    List<int> started;
    const Ref<Object> hook = New<Object>();
    Player::Me()->onPeriodStart.Add(hook, [&](int id, int) { started.Add(id); });
    for (const DateTime at : {DateTime(2024, 3, 11, 7, 0, 1), DateTime(2024, 3, 11, 12, 0, 1)}) {
        SetClock(at);
        Step(3);
    }
    EXPECT_EQ(started, (List<int>{Noon, NoonCity})) << "the noon's rows, and nothing of the row left out";
    // The next login reads the rows alike and says nothing more.
    Relogin();
    EnterGame();
    log.ExpectError(GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Rows, PeriodWithoutTimeTest,
                         testing::Values(NoTime{"ATimeNoDayHas",
                                                {{"h", "99"}, {"mn", "99"}, {"s", "99"}},
                                                "Period table:id:9,Date: there is no "},
                                         NoTime{"NoFieldGiven",
                                                {{"h", "-1"}, {"mn", "-1"}, {"s", "-1"}},
                                                "Period table:id:9,Argument: iFirstType:eNUM"}),
                         [](const testing::TestParamInfo<NoTime>& info) { return std::string(info.param.name); });

// A row counted from the server's opening whose start, so many days on, leaves the calendar names no time either: it
// is left out alike, and the rows after it in the table still start, the city's morning among them.
using OpeningRowPastTheCalendarTest = GameTest;

TEST_F(OpeningRowPastTheCalendarTest, IsLeftOutWithOneLineAndTheLaterRowsTurn) {
    constexpr int FirstWeek = 4;
    SetTable("period", SampleWith("period", {{FirstWeek, {{"d", "99999999"}}}}));
    SetClock({2024, 3, 11, 6, 59});
    EnterGame();
    const char* told = "Period table:id:4,Date: the date lies outside the years 1 to 9999";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(told), StartsWith(told)));
    List<int> started;
    const Ref<Object> hook = New<Object>();
    Player::Me()->onPeriodStart.Add(hook, [&](int id, int) { started.Add(id); });
    for (const DateTime at : {DateTime(2024, 3, 11, 7, 0, 1), DateTime(2024, 3, 11, 12, 0, 1)}) {
        SetClock(at);
        Step(3);
    }
    EXPECT_EQ(started, (List<int>{MorningCity, Noon, NoonCity}));
}

// A row that depends on one that names no time, or on one that the table lacks, runs without it, as the client's
// timer does: the weekend's evening then comes on a Monday too.
class PeriodDependingOnNoTimerTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(PeriodDependingOnNoTimerTest, RunsWithoutIt) {
    constexpr int WeekendEvening = 3;
    SetTable("period", SampleWith("period", {{WeekendEvening, {{"depend_id", GetParam()}}},
                                             {MorningCity, {{"h", "-1"}, {"mn", "-1"}, {"s", "-1"}}}}));
    SetClock({2024, 3, 11, 18, 59});
    EnterGame();
    EXPECT_THAT(log.TakeErrors(),
                testing::Contains(Format("Period table:id:{0},not find depend id :{1}", WeekendEvening, GetParam())));
    List<int> started;
    const Ref<Object> hook = New<Object>();
    Player::Me()->onPeriodStart.Add(hook, [&](int id, int) { started.Add(id); });
    SetClock({2024, 3, 11, 19, 0, 1});
    Step(3);
    EXPECT_EQ(started, List<int>{WeekendEvening});
}

INSTANTIATE_TEST_SUITE_P(Rows, PeriodDependingOnNoTimerTest, testing::Values("9", "777"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '9' ? "NoTime" : "NotInTheTable");
                         });

/// Fails wherever it is asked, as an answer over a bad row would; the answer added after it notes that it ran.
class FailingAnswers final : public standin::Answers {
public:
    explicit FailingAnswers(standin::GameServer& server) : Answers(server) {}
    void BeforeSelection() override { throw Error("no record to ready"); }
    void PushOnSelection() override { throw Error("no row to push"); }
};

class NotingAnswers final : public standin::Answers {
public:
    explicit NotingAnswers(standin::GameServer& server) : Answers(server) {}
    void PushOnSelection() override { ++pushed; }
    int pushed = 0;
};

using StandInFaultsTest = GameTest;

TEST_F(StandInFaultsTest, AnAnswerThatFailsAtTheSelectionLeavesTheOthersAndThePlayerComesIn) {
    server.Add<FailingAnswers>();
    const Ref<NotingAnswers> after = server.Add<NotingAnswers>();
    for (int login = 1; login <= 2; ++login) {
        if (login == 2)
            Relogin();
        EnterGame();
        ASSERT_TRUE(Player::Me()) << login;
        EXPECT_EQ(after->pushed, login);
        log.ExpectError("stand-in selection: Error: no record to ready");
        log.ExpectError("stand-in selection: Error: no row to push");
    }
}

// Handlers that run at every poll: one that fails, before another, fails at each poll for one cause, which is told
// once; the other runs at every poll, and so do the features' own, which push the noon's period at its time.
TEST_F(StandInFaultsTest, AHandlerThatFailsAtEveryPollIsToldOnceAndStopsNoOther) {
    EnterGame();
    const Ref<Object> owner = New<Object>();
    int failed = 0, ran = 0;
    gate.onPoll.Add(owner, [&] {
        ++failed;
        throw Error("the rows are bad");
    });
    gate.onPoll.Add(owner, [&] { ++ran; });
    int noonCity = 0;
    Player::Me()->onPeriodStart.Add(owner, [&](int id, int) { noonCity += id == NoonCity; });
    SetClock({2024, 3, 10, 11, 59, 58});
    StepSeconds(3);
    EXPECT_GT(failed, 60);
    EXPECT_EQ(ran, failed);
    EXPECT_EQ(noonCity, 0) << "the noon's turn of the day has passed already";
    SetClock({2024, 3, 11, 12, 0, 1});
    Step(3);
    EXPECT_EQ(noonCity, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("stand-in poll: Error: the rows are bad"));
    // Another cause is told too, once.
    gate.onPoll.Add(owner, [] { throw Error(ErrorKind::Index, "no such row"); });
    Step(10);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("stand-in poll: ")));
}

} // namespace
} // namespace game
