/*
 * Checks the calendar from the arithmetic up: when a repeating point in time begins, how many
 * cycles have passed, and which timers and refreshes a frame then reports. The first tests call
 * the time points directly. Those on CalendarTest move a clock that starts on Sunday 2024-03-10 at
 * noon, and compare the events that the registry passes on, written as one string, with the
 * expected one.
 */
#include "base/Format.h"
#include "framework/calendar/RefreshMgr.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerMgr.h"
#include "framework/time/TimeMgr.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

namespace game {
namespace {

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

TimeInfo At(std::string_view text) {
    return TimeInfo(DateTime::Parse(text));
}

std::string Text(const TimeInfo& time) {
    return time.Now.ToString("yyyy-MM-dd HH:mm");
}

// -1 stands for "each", so this point comes every year, month and day at the given hour.
t_loop_time_point Daily(int hour) {
    return {-1, -1, -1, hour, 0, 0};
}

TEST(TimePoints, DatePatternsFindTheirBegin) {
    // A day that the month lacks becomes its last: the 31st gives April 30 and February 28 or 29,
    // and February 29 gives the 28th in 2025.
    const t_loop_time_point monthEnd(-1, -1, 31, 0, 0, 0), leapDay(-1, 2, 29, 12, 0, 0);
    const struct {
        t_loop_time_point point;
        // The period's length in seconds. A previous period that still lasts is the current one:
        // at 04:00 yesterday's 05:00 counts if it keeps a day, but not if it keeps an hour.
        int keep;
        const char* now;
        // Counts cycles from the one that the date falls in, not from a period still running: at
        // 04:00 on the 10th, 2 gives the 12th although 0 gives the 9th. A point with a fixed year
        // ignores it.
        int offset;
        const char* begin;
    } cases[] = {
        {Daily(5), Hour, "2024-03-10 04:59:59", 0, "2024-03-10 05:00"},
        {Daily(5), Hour, "2024-03-10 07:00", 0, "2024-03-10 05:00"},
        {Daily(5), Day, "2024-03-10 04:00", 0, "2024-03-09 05:00"},
        {Daily(5), Day, "2024-03-10 04:00", 2, "2024-03-12 05:00"},
        {monthEnd, 1, "2024-04-02", 0, "2024-04-30 00:00"},
        {monthEnd, 1, "2023-02-02", 0, "2023-02-28 00:00"},
        {monthEnd, 1, "2024-01-31 08:00", 1, "2024-02-29 00:00"},
        {monthEnd, 3 * Day, "2024-03-02", 0, "2024-02-29 00:00"},
        {leapDay, 1, "2024-01-01", 0, "2024-02-29 12:00"},
        {leapDay, 1, "2024-01-01", 1, "2025-02-28 12:00"},
        {leapDay, 1, "2023-01-01", 1, "2024-02-28 12:00"},
        {{-1, -1, -1, -1, 30, 0}, 1, "2024-03-10 23:40", 1, "2024-03-11 00:30"},
        {{2020, 5, 1, 0, 0, 0}, 1, "2024-03-10", 3, "2020-05-01 00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.point.CalculateBeginTime(c.keep, At(c.now), c.offset)), c.begin) << c.now;

    // Once one field is fixed, the smaller ones must be too: a month without a day is refused on
    // construction.
    EXPECT_THAT([] { t_loop_time_point(-1, 3, -1, 5, 0, 0); },
                testing::ThrowsMessage<Error>(testing::StartsWith("eMonth is -1 , all left number")));
    // A point of nothing but -1 can be made, but it has no begin to calculate.
    EXPECT_ERROR(t_loop_time_point(-1, -1, -1, -1, -1, -1).CalculateBeginTime(1, TimeInfo()), Argument);
}

TEST(TimePoints, AFinishedWeekPeriodRollsForward) {
    const t_week_point monday{DayOfWeek::Monday, 10, 0, 0};
    EXPECT_EQ(Text(monday.CalculateBeginTime(At("2024-03-11 11:00"), 2 * Hour)), "2024-03-11 10:00");
    // The end is not part of the period: at 12:00 sharp the two hours from 10:00 are over, and the
    // next Monday is given. A daily point, by contrast, keeps today's begin after its period has
    // ended.
    EXPECT_EQ(Text(monday.CalculateBeginTime(At("2024-03-11 12:00"), 2 * Hour)), "2024-03-18 10:00");
    EXPECT_EQ(Text(monday.CalculateBeginTime(At("2024-03-11 09:00"), 2 * Hour)), "2024-03-11 10:00");
    // Last Monday's period lasts seven days, until 10:00 today, so at 09:00 it is still the
    // current one.
    EXPECT_EQ(Text(monday.CalculateBeginTime(At("2024-03-11 09:00"), 7 * Day)), "2024-03-04 10:00");
}

TEST(TimePoints, CycleCounts) {
    const TimeInfo t = At("2024-03-10 14:20:07");
    // 14 + 10 · 24 + 3 · 31 + 2024 · 12 = 24635: each field is weighted by a fixed factor, so this
    // is no count of hours elapsed.
    EXPECT_EQ(t_loop_time_point::CalculateCycleCountByType(t, eTimeType::eHour), 24'635);
    // The last 1 is added because 14:00 has passed by 14:20; for 15:00 it is missing.
    EXPECT_EQ(Daily(14).CalculateCycleCountUsePointTime(t), 10 + 3 * 31 + 2024 * 12 + 1);
    EXPECT_EQ(Daily(15).CalculateCycleCountUsePointTime(t), 10 + 3 * 31 + 2024 * 12);
    // A point with a fixed year happens once, so the count is 0 before it.
    EXPECT_EQ(t_loop_time_point(2025, 1, 1, 0, 0, 0).CalculateCycleCountUsePointTime(t), 0);
    EXPECT_EQ(t_loop_time_point(-1, -1, -1, -1, -1, -1).CalculateCycleCountUsePointTime(t), 1);
}

struct CalendarTest : FrameworkTest {
    CalendarTest() {
        timers->Start(start);
        const auto note = [this](std::string what) {
            return [=, this](const Ref<TimerBase>&, int id) {
                // An entry reads "start1@10": the event, the registered id, and the seconds since
                // `start`, which are negative if the clock was set back.
                trace.Add(Format("{0}{1}@{2}", what, id, TimeMgr::singleton()->totalSecondL() - start.totalSecondL));
            };
        };
        registry->OnTimerStart.Add(trace.owner, note("start"));
        registry->OnTimerInterval.Add(trace.owner, note("tick"));
        registry->OnTimerEnd.Add(trace.owner, note("stop"));
        registry->OnTimerDestroy.Add(trace.owner, note("destroy"));
    }

    // Two frames a second, so each whole second is seen by a frame of its own.
    std::string RunSeconds(int seconds) {
        for (int i = 0; i < 2 * seconds; ++i)
            Frame(0.5);
        return trace.Take();
    }
    // A single frame at that second, counted from `start` and not from the last jump; whatever
    // fell due in between must be settled in it.
    std::string JumpTo(int second) {
        FrameAt(start.AddSeconds(second).Now);
        return trace.Take();
    }

    Trace trace;
    // Read before the constructor's body hands it to the timers, so both count from the same
    // moment.
    const TimeInfo start = TimeMgr::singleton()->curTime();
    Ref<TimerMgr> timers = TimerMgr::singleton();
    Ref<ResTimerMgr> registry = ResTimerMgr::singleton();
};

TEST_F(CalendarTest, ACountdownTicksASecondLateAndRemovesItself) {
    const auto countdown = timers->CreateCalculagraph(start.AddSeconds(10), 30, 10);
    registry->Add(1, countdown);
    // Over five seconds before the clock starts, so it reports nothing at all.
    registry->Add(2, timers->CreateCalculagraph(start.AddSeconds(-10), 5, 1));
    registry->Add(3, timers->CreateCalculagraph(start.AddSeconds(15), -1, -1));
    // Ticks of ten seconds come at 21 and 31 instead of 20 and 30; a third would be due at 41,
    // after the stop at 40. Timer 3 has neither end nor ticks.
    EXPECT_EQ(RunSeconds(60), "start1@10 start3@15 tick1@21 tick1@31 stop1@40 destroy1@40");
    EXPECT_FALSE(timers->GetTimerByID(countdown->id()));
    EXPECT_TRUE(registry->IsTimerRunning(3));
    EXPECT_FALSE(registry->IsTimerRunning(4));

    EXPECT_ERROR(registry->Add(3, countdown), DuplicateKey);
    log.ExpectError("Period.ResTimerMgr has alreddy add res_id:3");
}

TEST_F(CalendarTest, TransitionsRunInTimeOrderAndCatchUpAfterASuspension) {
    registry->Add(1, timers->CreatePeriodTimer(Daily(14), Hour, -1));
    const auto early = timers->CreatePeriodTimer(Daily(12), 2 * Hour, -1);
    registry->Add(2, early);
    EXPECT_EQ(JumpTo(1), "start2@1");
    const int periods = early->totalStartTimes;
    // One frame a day later closes the period of yesterday noon and opens today's. Timer 1's
    // period, 14:00 to 15:00 yesterday, was slept through whole and is not reported.
    EXPECT_EQ(JumpTo(Day + 1), "stop2@86401 start2@86401");
    EXPECT_EQ(early->totalStartTimes, periods + 1);
    // Both changes fall on 14:00; the stop comes first although timer 1 was made first.
    EXPECT_EQ(JumpTo(Day + 2 * Hour), "stop2@93600 start1@93600");
    EXPECT_EQ(Text(early->CalculateNextPeriodTime()), "2024-03-12 12:00");
}

TEST_F(CalendarTest, TimersMadeBeforeTheClockIsAlignedFollowTheServersDay) {
    // Made on the device's clock, Sunday noon; the server's is Saturday morning.
    const auto daily = timers->CreatePeriodTimer(Daily(9), 2 * Hour, -1);
    const auto weekly = timers->CreatePeriodWeekTimer({DayOfWeek::Saturday, 10, 0, 0}, Hour, -1);
    registry->Add(1, daily);
    registry->Add(2, weekly);
    TimeMgr::singleton()->SetTime(DateTime(2024, 3, 9, 8, 0));
    // Starting again works out periods and start counts anew from the server's time.
    timers->Start(Frame(0).t);
    EXPECT_EQ(Text(daily->CalculateNextPeriodTime()), "2024-03-09 09:00");
    EXPECT_EQ(Text(weekly->CalculateNextPeriodTime()), "2024-03-09 10:00");
    EXPECT_EQ(daily->totalStartTimes, daily->CalculateTotalStartTimes(Frame(0).t));
    // 09:00 on Saturday is 27 hours before `start`, hence -97200. The weekly timer is not due
    // until 10:00.
    EXPECT_EQ(RunSeconds(Hour + 1), "start1@-97200");
}

TEST_F(CalendarTest, AWeekTimerJoinsAPeriodUnderWay) {
    const auto timer = timers->CreatePeriodWeekTimer({DayOfWeek::Monday, 10, 0, 0}, Hour, -1);
    const TimeInfo now = FrameAt(DateTime(2024, 3, 11, 10, 30)).t;
    ASSERT_TRUE(timer->IsRunning());
    // The end follows from the period's begin, not from the moment of joining, which would give
    // 11:30.
    EXPECT_EQ(Text(timer->runningState->endTime), "2024-03-11 11:00");
    EXPECT_EQ(Text(timer->CalculateBeginTime(now, 1)), "2024-03-18 10:00");
    EXPECT_EQ(timer->totalStartTimes, 324); // Mondays since 2018-01-01, itself one
}

TEST_F(CalendarTest, ADependentTimerRunsOnlyWithTheOther) {
    // Open from second 5 to second 10 of each minute.
    const auto gate = timers->CreatePeriodTimer({-1, -1, -1, -1, -1, 5}, 5, -1);
    const auto follower = timers->CreateCalculagraph(start, 100, -1);
    const auto survivor = timers->CreatePeriodTimer(Daily(12), Hour, -1);
    follower->SetDependTimer(gate);
    survivor->SetDependTimer(gate);
    registry->Add(1, survivor);
    // The dependent timer follows one second behind its gate, at 6 and 11. Its own period has been
    // open since noon.
    EXPECT_EQ(RunSeconds(15), "start1@6 stop1@11");
    // A countdown does not come back after its gate closes; the daily timer does.
    EXPECT_EQ(follower->state(), eTimerState::eDestroy);
    timers->DistroyTimer(gate);
    // Without the gate, the daily timer goes by its own period again, which lasts until 13:00.
    EXPECT_EQ(RunSeconds(3), "start1@17");
}

TEST_F(CalendarTest, AFailingListenerDelaysOtherTimersButRepeatsNothing) {
    timers->CreateCalculagraph(start, 9, -1)->onStart.Add(trace.owner, Boom);
    registry->Add(1, timers->CreateCalculagraph(start.AddSeconds(1), 9, -1));
    // The exception ends this update before timer 1 gets its turn, though it is due.
    EXPECT_EQ(JumpTo(1), "");
    log.ExpectError("call TimerMgr.Update error!");
    // The next frame still falls in second 1 and makes up for the start. The failed listener is
    // not called again, or a second error would be logged.
    EXPECT_EQ(RunSeconds(2), "start1@1");
}

TEST_F(CalendarTest, TimersShareWindows) {
    const Ref<TimerBase> daily = timers->CreatePeriodTimer(Daily(9), 2 * Hour, -1);
    const Ref<TimerBase> weekly = timers->CreatePeriodWeekTimer({DayOfWeek::Wednesday, 10, 0, 0}, 5 * Hour, -1);
    const auto window = [&](List<Ref<TimerBase>> group, int offset) {
        OncePeriodTime period;
        const bool found = TimerMgr::CalculateTimerGroup(period, group, start, offset);
        return found ? Text(period.start) + period.end.Now.ToString("-HH:mm") : "none";
    };
    // Today's 09:00 to 11:00 is over but still counts as offset 0, so 2 is the 12th.
    EXPECT_EQ(window({daily}, 2), "2024-03-12 09:00-11:00");
    // Wednesday's 10:00 to 15:00 and the daily 09:00 to 11:00 share one hour; naming a timer twice
    // changes nothing.
    EXPECT_EQ(window({daily, weekly, daily}, 0), "2024-03-13 10:00-11:00");
    EXPECT_EQ(window({daily, weekly}, 1), "2024-03-20 10:00-11:00");
    EXPECT_EQ(window({daily, timers->CreatePeriodTimer(Daily(20), Hour, -1)}, 0), "none");
    // A countdown shares no window with others, even while it runs.
    EXPECT_EQ(window({daily, timers->CreateCalculagraph(start, 60, -1)}, 0), "none");
    EXPECT_EQ(window({}, 0), "none");
}

TEST(RefreshRules, CountThePointsBetweenTwoTimes) {
    // The first point is 2018-01-01 05:00, and one follows every 24 hours. That first one is not
    // counted itself, so passing it gives 0.
    const Ref<ITimeItem> daily = New<CycleItem>(2018, 1, 1, 5, 0, 0, Day);
    const struct {
        Ref<ITimeItem> rule;
        const char* last;
        const char* now;
        int count;
    } cases[] = {
        {daily, "2024-03-10 04:59:59", "2024-03-10 05:00", 1},
        {daily, "2024-03-10 04:00", "2024-03-12 06:00", 3},
        {daily, "2024-03-10 06:00", "2024-03-10 04:00", -1},
        {daily, "2018-01-01 04:00", "2018-01-01 06:00", 0},
        {New<DayItem>(1, 0, 0, 0), "2024-03-31 23:59:59", "2024-04-01", 1},
        {New<DayItem>(1, 0, 0, 0), "2024-01-15", "2024-03-15", 2},
        {New<DayItem>(31, 5, 0, 0), "2023-02-28 04:00", "2023-02-28 05:00", 1},
        {New<DayItem>(31, 5, 0, 0), "2023-02-28 05:00", "2023-03-30 12:00", 0},
        {New<MonthItem>(5, 1, 0, 0, 0), "2024-04-30", "2024-05-01", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule->GetCycleCount(At(c.now), At(c.last)), c.count) << c.last << " to " << c.now;
    // A yearly date must exist in every year.
    EXPECT_ERROR(New<MonthItem>(2, 29, 0, 0, 0), Date);
}

TEST_F(CalendarTest, RefreshesAreReportedInOrderAndAgainAfterAFailure) {
    const auto refresh = RefreshMgr::singleton();
    refresh->Add(7, New<CycleItem>(2018, 1, 1, 0, 0, 0, Hour));
    refresh->Add(3, New<CycleItem>(2018, 1, 1, 0, 0, 0, 2 * Hour));
    EXPECT_ERROR(refresh->Add(7, New<CycleItem>(2018, 1, 1, 0, 0, 0, 1)), DuplicateKey);
    refresh->onRefresh.Add(trace.owner, [&](int id, int count, int64_t) { trace.Add(Format("{0}x{1}", id, count)); });
    // Nothing is counted until Start says from when.
    EXPECT_EQ(JumpTo(Hour), "");

    refresh->Start(start.Now);
    // Added after the tracing listener, so "7x2" is noted before this one throws, and id 3 is not
    // reached.
    const EventToken failing = refresh->onRefresh.Add(trace.owner, Boom);
    EXPECT_EQ(JumpTo(2 * Hour), "7x2");
    log.ExpectError("call RefreshMgr.Update error!");
    refresh->onRefresh.Remove(failing);
    // The failed update did not move the time counted from, so id 7 reports the points at 13:00
    // and 14:00 again, and id 3 its one at 14:00. They come in the order of adding, not of id.
    EXPECT_EQ(RunSeconds(2), "7x2 3x1");
}

} // namespace
} // namespace game
