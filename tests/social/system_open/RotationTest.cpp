#include "base/Format.h"
#include "base/Text.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "records/system_open/Remote.h"
#include "social/system_open/Tables.h"
#include "social/system_open/api/RotationRules.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>

namespace game::system_open {
namespace {

// The sample rotation turns on Mondays at five, through the systems 1, 2 and 40, then 2 and 40, then 1 and 2.
const DateTime LastTurn(2024, 3, 4, 5);

class RotationTest : public GameTest {
protected:
    void Listen() {
        StartClient();
        rotation()->onSystemTimeStart.Add(
            login, [this](int system, int, bool isReStart) { heard.Add(Format(isReStart ? "={0}" : "+{0}", system)); });
        rotation()->onSystemTimeEnd.Add(login, [this](int system) { heard.Add(Format("-{0}", system)); });
    }

    /// What has been announced since the last call: starts with "+", restarts with "=" and ends with "-".
    std::string Heard() {
        StepSeconds(2);
        return Join(" ", std::exchange(heard, {}));
    }

    static Ref<SystemOpenTimeMgr> rotation() { return SystemOpenTimeMgr::singleton(); }

    const Ref<standin::SystemOpenAnswers> answers = server.Get<standin::SystemOpenAnswers>();
    List<std::string> heard;
};

TEST_F(RotationTest, EachPeriodAdvancesOneStepAndAnnouncesItsSystemsOnce) {
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, answers->rotation);
    EXPECT_EQ(Heard(), "=1 =2 =40");

    const std::pair<int, std::string> weeks[] = {{2, "-1 -2 -40 +2 +40"}, {3, "-2 -40 +1 +2"}, {1, "-1 -2 +1 +2 +40"}};
    DateTime turn = LastTurn;
    for (const auto& [step, announced] : weeks) {
        SetClock(turn = turn.AddDays(7));
        EXPECT_EQ(Heard(), announced);
        EXPECT_EQ(rotation()->data()->dispark_id, step);
        EXPECT_EQ(rotation()->isTimeStart(1), step != 2);
        // The server's step and the player's windows go alike.
        EXPECT_EQ(answers->rotation->dispark_id, step);
        EXPECT_EQ(GetPlayerLogic<ISystemOpenPublicLogic>()->IsSystemOpenTimeStart(1), step != 2);
        EXPECT_EQ(GetPlayerLogic<ISystemOpenPublicLogic>()->IsSystemOpenTimeStart(40), step != 3);
    }
    EXPECT_EQ(rotation()->data()->GetSystemTimeInfo(40)->openCount, 3);
}

TEST(RotationRuleTest, StepsGoRoundTheTable) {
    // Steps 1 to 4, from step 3.
    const std::pair<int, int> advances[] = {{0, 3}, {1, 4}, {2, 1}, {4, 3}, {6, 1}, {9, 4}};
    for (const auto& [count, step] : advances)
        EXPECT_EQ(StepAfter(3, count, 1, 4), step) << count;
    // The first step is that of the run that held the zone's opening.
    EXPECT_EQ(StepOfRun(0, 1, 3), 1);
    EXPECT_EQ(StepOfRun(5, 1, 3), 3);
    EXPECT_EQ(StepOfRun(6, 1, 3), 1);
}

TEST(RotationRuleTest, NoIdsOfTheTableAndNoStepSentMakeTheRuleWrap) {
    constexpr int Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int step, count, minID, maxID, next;
    };
    const Case cases[] = {
        // A round one longer than the most that an int holds, the first that its sums would wrap on.
        {"JustPastTheMostAnIntHolds", 0, Most, -1, Most, Most},
        {"RoundTheWidestTable", Most, 1, Least, Most, Least},
        // The first and the last step of a table without rows, as the client's table leaves them: no step names a
        // system, and the step stays.
        {"ATableWithoutSteps", Most, 1, Most, 0, Most},
        {"BackPastTheLeastInt", Least, -1, Least, 0, Least},
    };
    for (const Case& each : cases)
        EXPECT_EQ(StepAfter(each.step, each.count, each.minID, each.maxID), each.next) << each.name;
}

TEST_F(RotationTest, TheStepsToASystemsNextStepAreCountedWithoutWrapping) {
    // The widest table: the wheel war in the first step an int holds, the board in the last.
    constexpr int Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    SetTable("dispark", Format("id|Menus\n{0}|40\n{1}|1\n", Least, Most));
    StartClient();
    const Ref<dispark_Table> steps = dispark_Table::singleton();
    EXPECT_EQ(steps->GetNexOpenWeekStemp(Most, 40), 1); // round the end
    EXPECT_EQ(steps->GetNexOpenWeekStemp(0, 1), Most);
    // A count that an int cannot hold, one past the largest and round the whole table, stops at the largest.
    EXPECT_EQ(steps->GetNexOpenWeekStemp(-1, 1), Most);
    EXPECT_EQ(steps->GetNexOpenWeekStemp(Least, 1), Most);
}

TEST_F(RotationTest, TheServerReadsTheStepsAsTheClientsTableDoes) {
    // Steps -2 and -1, and the client's last step is 0: three steps round. The board's cell has blanks about its parts.
    SetTable("dispark", "id|Menus\n-2|2#40\n-1| 1 # 2 \n");
    EnterGame();
    const auto systems = GetPlayerLogic<ISystemOpenPublicLogic>();
    DateTime turn = LastTurn;
    for (const int step : {-2, -1, 0, -2}) {
        SCOPED_TRACE(step);
        SetClock(turn = turn.AddDays(7));
        StepSeconds(1);
        EXPECT_EQ(rotation()->data()->dispark_id, step);
        EXPECT_EQ(answers->rotation->dispark_id, step);
        // What the client works out, what the server tells it and what the server lets in agree.
        const DateTime now = Clock::Current().LocalNow();
        EXPECT_EQ(rotation()->isTimeStart(1), step == -1);
        EXPECT_EQ(systems->IsSystemOpenTimeStart(1), step == -1);
        EXPECT_EQ(answers->InWindow(1, now), step == -1);
        EXPECT_EQ(systems->IsSystemOpenTimeStart(40), step == -2);
        EXPECT_EQ(answers->InWindow(40, now), step == -2);
    }
}

TEST_F(RotationTest, ALoginInAnyWeekGetsThatWeeksStepFromTheServer) {
    EnterGame();
    DateTime day = Clock::Current().LocalNow();
    for (const int step : {1, 2, 3, 1}) {
        SCOPED_TRACE(step);
        Relogin();
        EnterGame();
        StepSeconds(1);
        EXPECT_EQ(answers->rotation->dispark_id, step);
        EXPECT_EQ(rotation()->data()->dispark_id, step);
        EXPECT_EQ(GetPlayerLogic<ISystemOpenPublicLogic>()->GetOpenState(1), step != 2);
        EXPECT_EQ(GetPlayerLogic<ISystemOpenPublicLogic>()->GetOpenState(40), step != 3);
        SetClock(day = day.AddDays(7));
    }
}

// A clock that leaps over several Mondays: the server counts a step for each run that began, while the client's
// period may tell one start for the whole leap and step once. A login after the leap is sent the server's step, and
// both ends go on alike from it.
TEST_F(RotationTest, ALoginAfterALeapOverSeveralRunsTakesUpTheServersStep) {
    Listen();
    EnterGame();
    ASSERT_EQ(answers->rotation->dispark_id, 1);
    // Weeks leapt from an hour after a turn, and the server's step then, of the steps 1 to 3.
    const std::pair<int, int> leaps[] = {{2, 3}, {3, 3}, {5, 2}};
    DateTime at = LastTurn.AddHours(1);
    int behind = 0;
    for (const auto& [weeks, step] : leaps) {
        SCOPED_TRACE(weeks);
        SetClock(at = at.AddDays(7 * weeks));
        StepSeconds(2);
        EXPECT_EQ(answers->rotation->dispark_id, step);
        behind += rotation()->data()->dispark_id != step ? 1 : 0;
        Relogin();
        EnterGame();
        StepSeconds(2);
        EXPECT_EQ(rotation()->data()->dispark_id, step);
        EXPECT_EQ(rotation()->data()->openCount, answers->rotation->openCount);
        EXPECT_EQ(GetPlayerLogic<ISystemOpenPublicLogic>()->GetOpenState(1), step != 2);
        EXPECT_EQ(GetPlayerLogic<ISystemOpenPublicLogic>()->GetOpenState(40), step != 3);
    }
    // The client had fallen behind the server before a login, or the logins would have nothing to bring it to.
    EXPECT_GT(behind, 0) << "no leap left the client behind the server";
    // The next Monday turns both ends one step.
    SetClock(at.AddDays(7));
    StepSeconds(2);
    EXPECT_EQ(answers->rotation->dispark_id, 3);
    EXPECT_EQ(rotation()->data()->dispark_id, 3);
}

TEST_F(RotationTest, ASystemWithAPeriodOfItsOwnRunsOnlyInsideBoth) {
    // The tower rotates and the arena does not; both have the daily period from noon to two.
    SetTable("Menus", "id|period_id|unlock_level|unlock_stage|unlock_guide|unlock_node|special_desc|show_tpye|risker\n"
                      "2|1|1|-1|-1|-1|-1|1|-1\n"
                      "15|1|1|-1|-1|-1|-1|1|-1\n");
    clock.Set({2024, 3, 10, 9});
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, answers->rotation);
    EXPECT_EQ(Heard(), "=1 =40");
    EXPECT_EQ(rotation()->GetWeekRoundTimeData(15).StartTime.Now, DateTime(2024, 3, 10, 12));

    SetClock({2024, 3, 10, 12});
    EXPECT_EQ(Heard(), "+2 +15");
    EXPECT_EQ(rotation()->GetWeekRoundTimeData(2).endTime.Now, DateTime(2024, 3, 10, 14));
    SetClock({2024, 3, 10, 14});
    EXPECT_EQ(Heard(), "-2 -15");
}

TEST_F(RotationTest, ATableSetOnceThePlayerIsInTakesEffectAtTheNextPoll) {
    // The board's own period of noon to two, set at nine, closes its window on both ends.
    clock.Set({2024, 3, 10, 9});
    EnterGame();
    const auto systems = GetPlayerLogic<ISystemOpenPublicLogic>();
    ASSERT_TRUE(systems->GetOpenState(1));
    SetTable("Menus", "id|period_id|unlock_level|unlock_stage|unlock_guide|unlock_node|special_desc|show_tpye|risker\n"
                      "1|1|1|-1|-1|-1|-1|1|-1\n");
    StepSeconds(1);
    EXPECT_FALSE(systems->GetOpenState(1));
    EXPECT_FALSE(answers->InWindow(1, Clock::Current().LocalNow()));
    EXPECT_EQ(answers->WindowBegan(2, Clock::Current().LocalNow()), LastTurn);
}

TEST_F(RotationTest, NothingRunsBeforeTheZoneOpensAndThenTheFirstStepDoes) {
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-03-10 13:00:00\n");
    answers->rotation = New<SystemOpenTimeConfig>();
    Listen();
    EnterGame();
    EXPECT_EQ(Heard(), "");
    SetClock({2024, 3, 10, 13, 0, 1});
    EXPECT_EQ(Heard(), "+1 +2 +40");
}

TEST_F(RotationTest, BothEndsCountTheFirstStepByTheRunsSinceTheZoneOpenedAndEveryEndEndsAll) {
    // Two runs have begun since the zone opened. The arena does not rotate, and has a period from four to six daily.
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-02-19 13:00:00\n");
    SetTable("period", "id|depend_id|type|y|m|d|h|mn|s|Interval|keepTime\n"
                       "5|-1|Date|-1|-1|-1|4|0|0|-1|7200\n"
                       "134|-1|Week|-1|-1|1|5|0|0|-1|604800\n");
    SetTable("Menus", "id|period_id|unlock_level|unlock_stage|unlock_guide|unlock_node|special_desc|show_tpye|risker\n"
                      "15|5|1|-1|-1|-1|-1|1|-1\n");
    Listen();
    EnterGame();
    // The server has counted the step that it sends, and the client takes it up.
    EXPECT_EQ(answers->rotation->dispark_id, 3);
    EXPECT_EQ(Heard(), "=1 =2");
    EXPECT_EQ(rotation()->data()->dispark_id, 3);

    SetClock({2024, 3, 11, 4, 0, 1});
    EXPECT_EQ(Heard(), "+15");
    SetClock({2024, 3, 11, 5, 0, 1}); // round the end of the table
    EXPECT_EQ(Heard(), "-1 -2 -15 +1 +2 +40");
    EXPECT_FALSE(rotation()->isTimeStart(15));
}

TEST_F(RotationTest, AFailingListenerDoesNotStopTheOtherSystems) {
    StartClient();
    rotation()->onSystemTimeStart.Add(login, [](int system, int, bool) {
        if (system == 2)
            throw Error("listener");
    });
    Listen();
    EnterGame();
    EXPECT_EQ(Heard(), "=1 =40");
    log.ExpectError("SystemPeriodMgr.onSystemStart(2) error:");
}

TEST_F(RotationTest, WithoutTheRotationsTimerNothingRotatesAndTheWindowsHaveNoEnd) {
    SetTable("period", "id|depend_id|type|y|m|d|h|mn|s|Interval|keepTime\n"
                       "1|-1|Date|-1|-1|-1|12|0|0|-1|7200\n");
    // Without its period the rotation has never run, for the server or for this player: a next window would be
    // counted in steps.
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, answers->rotation);
    SetClock(LastTurn.AddDays(7));
    EXPECT_EQ(Heard(), "");

    const DateTime now = TimeMgr::singleton()->Now();
    for (const int system : {40, 1}) {
        const auto window = rotation()->GetWeekRoundTimeData(system);
        const auto own = GetPlayerLogic<ISystemOpenPublicLogic>()->GetWeekRoundTimeData(system);
        for (const WeekRoundTimeData& each : {window, own}) {
            EXPECT_LE(each.StartTime.Now, now) << system;
            EXPECT_GE((each.endTime.Now - now).totalDays(), 364) << system;
        }
    }
}

TEST_F(RotationTest, AWindowIsTheCurrentOneOrTheNext) {
    answers->rotation = nullptr;
    EnterGame();
    StepSeconds(1);
    const auto weeksOf = [](const WeekRoundTimeData& window) {
        return std::pair((window.StartTime.Now - LastTurn).totalDays() / 7,
                         (window.endTime.Now - LastTurn).totalDays() / 7);
    };
    EXPECT_EQ(rotation()->GetWeekRoundTimeData(40).StartTime, TimeInfo()); // as if it did not rotate

    const auto window = New<PlayerSystemTimeInfo>();
    window->sys_id = 40;
    window->start = true;
    gate.Push(ISystemOpenClient::SystemTimeStart, window, false);
    Settle();
    const WeekRoundTimeData own = GetPlayerLogic<ISystemOpenPublicLogic>()->GetWeekRoundTimeData(40);
    EXPECT_EQ(weeksOf(own), std::pair(0.0, 1.0));
    EXPECT_TRUE(own.IsHaveWeekRound);

    const auto state = New<SystemOpenTimeConfig>();
    state->dispark_id = 2;
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, state);
    Settle();
    EXPECT_EQ(weeksOf(rotation()->GetWeekRoundTimeData(1)), std::pair(1.0, 2.0));
    EXPECT_EQ(weeksOf(rotation()->GetWeekRoundTimeData(40)), std::pair(2.0, 3.0)); // round the end of the table
}

// A state that has never run, once the zone has opened, is counted by the client from the run that held the opening.
TEST_F(RotationTest, AStateThatHasNeverRunIsCountedFromTheZonesOpening) {
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-02-26 13:00:00\n");
    answers->rotation = nullptr;
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, New<SystemOpenTimeConfig>());
    EXPECT_EQ(Heard(), "+2 +40"); // one run on from the opening's
    EXPECT_EQ(rotation()->data()->dispark_id, 2);
    SetClock(LastTurn.AddDays(7));
    EXPECT_EQ(Heard(), "-2 -40 +1 +2");
    EXPECT_EQ(rotation()->data()->dispark_id, 3);
}

// A rotation whose period is a daily row turns one step a day, whatever the month or the year: the server counts the
// steps since the zone's opening by the days between, and then one a day, across a New Year and the end of a February
// alike, and the client takes up each step.
TEST_F(RotationTest, ADailyRotationTurnsOnceADayAcrossAYearsAndAMonthsEnd) {
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-02-27 13:00:00\n");
    SetTable("period",
             SampleWith(
                 "period",
                 {{134, {{"type", "Date"}, {"d", "-1"}, {"h", "5"}, {"mn", "0"}, {"s", "0"}, {"keepTime", "86400"}}}}));
    answers->rotation = New<SystemOpenTimeConfig>();
    // The step of a day: the first (1) on the opening's, and one on for each five o'clock since.
    const auto stepOf = [](DateTime day) {
        const int64_t days = (day.date() - DateTime(2024, 2, 27)).ticks() / TimeSpan::TicksPerDay;
        return StepOfRun(static_cast<int>(days % 3), 1, 3);
    };
    SetClock({2024, 12, 30, 6, 0});
    Listen();
    EnterGame();
    EXPECT_EQ(answers->rotation->dispark_id, stepOf({2024, 12, 30}));
    EXPECT_EQ(rotation()->data()->dispark_id, stepOf({2024, 12, 30}));
    Heard();
    const auto turnsOnceADay = [&](List<DateTime> days) {
        for (const DateTime day : days) {
            SetClock(day.AddHours(5).AddSeconds(1));
            StepSeconds(2);
            EXPECT_EQ(answers->rotation->dispark_id, stepOf(day)) << day.ToString();
            EXPECT_EQ(rotation()->data()->dispark_id, stepOf(day)) << day.ToString();
        }
    };
    turnsOnceADay({{2024, 12, 31}, {2025, 1, 1}, {2025, 1, 2}});
    // Weeks later, the steps of every day between; then on, over the end of the month.
    Relogin();
    SetClock({2025, 2, 27, 6, 0});
    Listen();
    EnterGame();
    EXPECT_EQ(answers->rotation->dispark_id, stepOf({2025, 2, 27}));
    EXPECT_EQ(rotation()->data()->dispark_id, stepOf({2025, 2, 27}));
    turnsOnceADay({{2025, 2, 28}, {2025, 3, 1}, {2025, 3, 2}});
    EXPECT_EQ(answers->rotation->openCount,
              (DateTime(2025, 3, 2) - DateTime(2024, 2, 27)).ticks() / TimeSpan::TicksPerDay);
}

// A login between two runs of a daily rotation, on the 2nd of January, is sent the step of the run that began last,
// held and not running, and both ends go on from it at each run, one step a day. Sent a state that never ran, the
// client would count the runs since the zone's opening by its own count, which falls back at the New Year.
TEST_F(RotationTest, ALoginBetweenTwoRunsIsSentTheStepOfTheLastAcrossAYearsEnd) {
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-02-27 13:00:00\n");
    SetTable("period",
             SampleWith(
                 "period",
                 {{134, {{"type", "Date"}, {"d", "-1"}, {"h", "5"}, {"mn", "0"}, {"s", "0"}, {"keepTime", "3600"}}}}));
    answers->rotation = New<SystemOpenTimeConfig>();
    const auto stepOf = [](DateTime day) {
        const int64_t days = (day.date() - DateTime(2024, 2, 27)).ticks() / TimeSpan::TicksPerDay;
        return StepOfRun(static_cast<int>(days % 3), 1, 3);
    };
    SetClock({2025, 1, 2, 12, 0});
    Listen();
    EnterGame();
    StepSeconds(2);
    EXPECT_EQ(answers->rotation->dispark_id, stepOf({2025, 1, 2}));
    EXPECT_EQ(rotation()->data()->dispark_id, stepOf({2025, 1, 2}));
    EXPECT_FALSE(answers->rotation->hasStart);
    for (const DateTime day : {DateTime(2025, 1, 3), DateTime(2025, 1, 4)}) {
        SetClock(day.AddHours(5).AddSeconds(1));
        StepSeconds(2);
        EXPECT_EQ(answers->rotation->dispark_id, stepOf(day)) << day.ToString();
        EXPECT_EQ(rotation()->data()->dispark_id, stepOf(day)) << day.ToString();
        EXPECT_EQ(rotation()->data()->openCount, answers->rotation->openCount) << day.ToString();
    }
    EXPECT_EQ(answers->rotation->openCount,
              (DateTime(2025, 1, 4) - DateTime(2024, 2, 27)).ticks() / TimeSpan::TicksPerDay);
}

// A rotation whose period runs an hour a day from five, with the clock set back from half past five to ten to five,
// out of the run, and then on to ten past: the step and the player's windows run on as the client's rotation does,
// and the systems' windows are not opened a second time. The next day's run turns the step as usual.
TEST_F(RotationTest, AClockSetBackOutOfTheRunEndsNothingAndOpensNothingAgain) {
    SetTable("period",
             SampleWith(
                 "period",
                 {{134, {{"type", "Date"}, {"d", "-1"}, {"h", "5"}, {"mn", "0"}, {"s", "0"}, {"keepTime", "3600"}}}}));
    SetClock({2024, 3, 13, 5, 30});
    Listen();
    EnterGame();
    const int step = answers->rotation->dispark_id;
    EXPECT_EQ(Heard(), "=1 =2");
    const auto windows = GetPlayerLogic<ISystemOpenPublicLogic>();
    for (const DateTime at : {DateTime(2024, 3, 13, 4, 50), DateTime(2024, 3, 13, 5, 10)}) {
        SetClock(at);
        EXPECT_EQ(Heard(), "") << at.ToString();
        EXPECT_EQ(answers->rotation->dispark_id, step) << at.ToString();
        EXPECT_TRUE(rotation()->isTimeStart(2)) << at.ToString();
        EXPECT_TRUE(windows->IsSystemOpenTimeStart(2)) << at.ToString();
        EXPECT_EQ(answers->db->opendSystems.Get(2)->openCount, 1) << at.ToString();
    }
    SetClock({2024, 3, 14, 5, 10});
    EXPECT_EQ(Heard(), "-1 -2 +1 +2 +40");
    EXPECT_EQ(answers->rotation->dispark_id, rotation()->data()->dispark_id);
    EXPECT_EQ(answers->db->opendSystems.Get(2)->openCount, 2);
}

} // namespace
} // namespace game::system_open
