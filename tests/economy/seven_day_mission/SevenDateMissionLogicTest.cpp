#include "economy/activity/ActivityClientLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

namespace game::seven_day_mission {
namespace {

using activity::ActivityEnum;
using activity::ActivityState;
using testing::ElementsAre;

// Progress is kept per activity guid, not per reward group. Two event tracks may therefore share
// group 3 and still be claimed separately, as long as their guids differ.
constexpr Guid EventLogin{"00000007-0000-4000-8000-000000000019"};
constexpr Guid OtherLogin{"00000007-0000-4000-8000-000000000020"};
constexpr Guid EventMissions{"00000007-0000-4000-8000-000000000022"};

// Holds the shared starting state and the helpers. The Add helpers and CreatedAt change only the
// server's side, so the tests call them before EnterGame; PushLogin and the direct edits of
// logic()->data() come after it.
class SevenDateMissionLogicTest : public GameTest {
protected:
    // The player won three battles and summoned ten times before, as the server counted them.
    SevenDateMissionLogicTest() {
        // These counters decide which missions count as done, so they are set before any test
        // enters the game. Missions on other counters keep the sample's values, which is why some
        // claims below are refused as not reached.
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        counters->Count(1) = 3;
        counters->Count(8) = 10;
    }

    // Looked up at each call, so a test that logs in again does not go on using a reference taken
    // before.
    static Ref<SevenDateMissionClientLogic> logic() { return SevenDateMissionClientLogic::singleton(); }
    static Ref<activity::ActivityClientLogic> activities() { return activity::ActivityClientLogic::singleton(); }
    static bool HasPanel(ActivityEnum type) { return static_cast<bool>(activities()->GetActivityData(type)); }
    // Accepts the pointer that GetMissionsByDay returns, which is null for a day without missions.
    // Null gives an empty list here, so a test that must tell a missing day from an empty one
    // checks the pointer itself.
    static List<int> Ids(const List<Ref<Grow_TableItem>>* rows) {
        List<int> ids;
        if (rows)
            for (const Ref<Grow_TableItem>& row : *rows)
                ids.Add(row->m_id);
        return ids;
    }

    void CreatedAt(DateTime time) { server.player->baseInfo->createTime = time; }
    // The group chooses the reward rows of the track, for example 301 in group 3. The state is not
    // stored: Time expresses it through the three dates.
    Ref<ActivityLogin> AddLogin(Guid guid, int group, ActivityState state = ActivityState::Processing) {
        const auto act = New<ActivityLogin>();
        act->guid = guid;
        act->type = ActivityEnum::ActivityLogin;
        act->groupId = group;
        Time(*act, state);
        server.Get<standin::ActivityAnswers>()->activities.Add(act);
        return act;
    }
    // The row is the track's id in the task table, held as text in the activity's data. Closing
    // comes one day after the end: an event that ends on 12 March at 21:30 closes on 13 March at
    // 21:30.
    Ref<ActivityMission> AddMissions(Guid guid, std::string row, DateTime start, DateTime end) {
        const auto act = New<ActivityMission>();
        act->guid = guid;
        act->type = ActivityEnum::ActivityMission;
        act->data = std::move(row);
        act->startTime = start;
        act->endTime = end;
        act->closeTime = end.AddDays(1);
        server.Get<standin::ActivityAnswers>()->activities.Add(act);
        return act;
    }
    // Dates are set around a fixed noon of 10 March 2024, so the states hold only for a test clock
    // near it. Processing gives 9 to 15 March with closing on the 16th; Close gives 29 February to
    // 8 March with closing on the 9th, already past.
    static void Time(activity::BaseActivity& act, ActivityState state) {
        const DateTime now{2024, 3, 10, 12, 0, 0};
        act.startTime = now.AddDays(state == ActivityState::Close ? -10 : -1);
        act.endTime = now.AddDays(state == ActivityState::Processing ? 5 : -2);
        act.closeTime = now.AddDays(state == ActivityState::Close ? -1 : 6);
    }
    // Sends the date as the server's own push, so login days can be fed in without moving the
    // clock. Settle lets the client handle each one before the next arrives, which matters because
    // a push is judged against the days already recorded.
    void PushLogin(DateTime date) {
        gate.Push(ISevenDateMissionClient::SendSevenLoginData, date);
        Settle();
    }

    // Initialised after the GameTest base, which owns the server, and before the constructor's
    // body.
    const Ref<standin::SevenDateMissionAnswers> answers = server.Get<standin::SevenDateMissionAnswers>();
};

TEST_F(SevenDateMissionLogicTest, TheTablesMakeCalendarsListsAndOrderedTracks) {
    EnterGame();
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->isManyDayMission);
    EXPECT_EQ(calendar->maxDay, 7);
    EXPECT_THAT(Ids(calendar->GetMissionsByDay(2)), ElementsAre(201, 202, 203));
    // The calendar ends at day 7, and a day past it gives null, not an empty list.
    EXPECT_FALSE(calendar->GetMissionsByDay(8));
    EXPECT_EQ(calendar->GetTaskByDayAndTaskId(3, 1)->m_id, 302);
    EXPECT_FALSE(calendar->GetTaskByDayAndTaskId(3, 4));
    EXPECT_EQ(FindActicityTask(Value::SevenMissionId), calendar) << "one view per track";

    // Track 13 has no days: its three missions are in oneDayMission, and asking it for a day, even
    // -1, gives null.
    const Ref<ActicityTask> list = FindActicityTask(13);
    EXPECT_FALSE(list->isManyDayMission);
    EXPECT_EQ(list->oneDayMission.Count(), 3);
    EXPECT_FALSE(list->GetMissionsByDay(-1));
    ASSERT_EQ(list->growCountItems.Count(), 1);

    EXPECT_FALSE(FindActicityTask(99));
    log.ExpectError("ActicityTaskTable GetActicityTaskById ActicityTaskItem==null, id:99");

    EXPECT_EQ(Value::SevenLoginReward_Total_Days(), 7);
    EXPECT_EQ(Value::FiftenLoginReward_Total_Days(), 15);
    EXPECT_EQ(Value::Get().Mission_Total_Days, 15);
    // The index is the row's zero-based place within its own track, so 105, the fifth row of track
    // 2, gives 4. Asked under track 1 the same id gives -1, which callers must test before using
    // it as an index.
    EXPECT_EQ(LoginIndex(2, 105), 4);
    EXPECT_EQ(LoginIndex(1, 105), -1);
    EXPECT_TRUE(LoginRows(44).IsEmpty());
    EXPECT_EQ(records::GetAllCountByGroup(3), 0);
}

TEST_F(SevenDateMissionLogicTest, MilestonesComeInPointOrderAndOneDayGroupsAreListsWithoutMissions) {
    // The tables are replaced before the first lookup, since a track's view is made once and then
    // shared. The milestones are out of order on purpose: rows 11, 12 and 13 need 300, 100 and 200
    // points.
    SetTable("Grow_count", "id|type|active_count|reward\n11|1|300|12\n12|1|100|14\n13|1|200|15\n");
    SetTable("Grow",
             "id|type|Days|task1|integral1|menu_id1|countr_condition1|reward1|topreward\n"
             "101|1|1|1|10|-1|1|11|0\n102|1|2|3|10|-1|3|11|0\n103|1|5|4|10|-1|4|11|0\n121|12|3|1|10|-1|1|11|0\n");
    EnterGame();
    const Ref<ActicityTask> calendar = FindActicityTask(1);
    // The last day is the highest one in the rows, not their number: days 1, 2 and 5 give 5, and
    // the gap at day 3 gives null.
    EXPECT_EQ(calendar->maxDay, 5);
    EXPECT_FALSE(calendar->GetMissionsByDay(3));
    List<int> points;
    for (const Ref<Grow_Count_TableItem>& row : calendar->growCountItems)
        points.Add(row->m_ActiveCount);
    EXPECT_THAT(points, ElementsAre(100, 200, 300));

    // Track 12 has a single row, on day 3. One distinct day does not make a calendar, and the row
    // does not appear in oneDayMission either.
    const Ref<ActicityTask> oneDay = FindActicityTask(12);
    EXPECT_FALSE(oneDay->isManyDayMission);
    EXPECT_TRUE(oneDay->oneDayMission.IsEmpty());
}

TEST_F(SevenDateMissionLogicTest, PlayerDaysCountDatesAndTheCalendarClosesAfterItsLastDay) {
    // Only 90 seconds pass between creation and login, but midnight lies between them. The count
    // is the difference of dates plus one, so this is already day 2.
    CreatedAt({2024, 3, 9, 23, 59, 0});
    clock.Set({2024, 3, 10, 0, 0, 30});
    EnterGame();
    EXPECT_EQ(logic()->GetCreatePlyDays(), 2);
    EXPECT_TRUE(logic()->SevenDateRewardIsOpen());
    EXPECT_TRUE(HasPanel(ActivityEnum::SevenDateMission));
}

TEST_F(SevenDateMissionLogicTest, OnItsSixteenthDayTheCalendarIsNotRegistered) {
    // From 24 February to 10 March of a leap year are 15 days, and the creation day counts too:
    // 16, one more than the calendar's 15. The event missions keep their panel, as the player's
    // age does not limit them.
    CreatedAt({2024, 2, 24, 8, 0, 0});
    EnterGame();
    EXPECT_EQ(logic()->GetCreatePlyDays(), 16);
    EXPECT_FALSE(logic()->SevenDateRewardIsOpen());
    EXPECT_FALSE(HasPanel(ActivityEnum::SevenDateMission));
    EXPECT_TRUE(HasPanel(ActivityEnum::ActivityMission));
}

TEST_F(SevenDateMissionLogicTest, AClosedCalendarTellsWhyAndSendsNothing) {
    // The client enters ten seconds before the end of day 15 and is still online when day 16
    // begins, so the claim itself has to notice the closing. Mission 4 of day 2 can be claimed
    // while the calendar is open, which leaves the date as the reason for the refusal.
    CreatedAt({2024, 2, 25, 8, 0, 0});
    clock.Set({2024, 3, 10, 23, 59, 50});
    EnterGame();
    EXPECT_EQ(logic()->GetCreatePlyDays(), 15);
    SetClock({2024, 3, 11, 0, 0, 5});
    Step();
    EXPECT_FALSE(logic()->GetTaskReward(2, 4));
    EXPECT_EQ(gate.CountOf(ISevenDateMissionServer::GetTaskReward), 0);
    EXPECT_THAT(Tips(), ElementsAre("The seven-day missions have ended."));
    EXPECT_EQ(logic()->GetIntegralRewardState(11), ERewardState::Over);
}

TEST_F(SevenDateMissionLogicTest, LoginsRecordDistinctDatesAndTheFifteenDayTrackFollowsAFullWeek) {
    // Cleared on both sides: here so that the server brings no earlier days, and again after
    // EnterGame because entering records a login by itself. The counts below then come from the
    // pushes alone.
    answers->db->sevenDayLoginReward->loginList.Clear();
    AddLogin(EventLogin, 3);
    EnterGame();
    const Ref<SevenDateMissionPublicDatas> data = logic()->data();
    data->sevenDayLoginReward->loginList.Clear();
    data->allActivity.Clear();

    // The dates need not follow one another: 1, 5 and 9 March make three login days, and the
    // repeated 9 March adds none.
    PushLogin({2024, 3, 1});
    PushLogin({2024, 3, 5});
    PushLogin({2024, 3, 9});
    PushLogin({2024, 3, 9});
    EXPECT_EQ(data->sevenDayLoginReward->loginList.Count(), 3);
    EXPECT_EQ(data->sevenDayLoginReward->loginList[2]->loginDateTime, DateTime(2024, 3, 9));
    ASSERT_TRUE(data->allActivity.Get(EventLogin));
    EXPECT_EQ(data->allActivity.Get(EventLogin)->loginList.Count(), 3) << "the event track counts the same dates";

    // Four more dates fill the week at 3 + 4 = 7, while the event track stops at five. Pushing 13
    // March again must not start the fifteen-day track, because that date is already the week's
    // seventh day.
    for (int day = 10; day <= 13; ++day)
        PushLogin({2024, 3, day});
    EXPECT_EQ(data->sevenDayLoginReward->loginList.Count(), 7);
    PushLogin({2024, 3, 13});
    EXPECT_TRUE(data->fiftenDayLoginReward->loginList.IsEmpty());
    EXPECT_FALSE(HasPanel(ActivityEnum::FifteenLogin));
    EXPECT_EQ(data->allActivity.Get(EventLogin)->loginList.Count(), 5) << "full at its five days";

    // The first new date after a full week goes to the fifteen-day track and leaves the week at
    // seven. Its panel is registered only now.
    PushLogin({2024, 3, 14});
    EXPECT_EQ(data->sevenDayLoginReward->loginList.Count(), 7);
    EXPECT_EQ(data->fiftenDayLoginReward->loginList.Count(), 1);
    EXPECT_TRUE(HasPanel(ActivityEnum::FifteenLogin));
}

// A login on a clock set back a day brings no login day, which the server has not counted and would not pay; the next
// day's login brings its day to every track, the event's too, as before.
TEST_F(SevenDateMissionLogicTest, ALoginOnAClockSetBackAddsNoDayAndTheNextDayAddsItsOwn) {
    AddLogin(EventLogin, 3);
    EnterGame();
    const auto days = [] { return logic()->data()->sevenDayLoginReward->loginList.Count(); };
    // An event track has no record until a login day reaches it, so a missing one counts as zero.
    const auto eventDays = [] {
        const Ref<LoginRewardItem> track = logic()->data()->allActivity.Get(EventLogin);
        return track ? track->loginList.Count() : 0;
    };
    ASSERT_EQ(days(), 2) << "yesterday and today";
    ASSERT_EQ(eventDays(), 1);
    // 9 March is already in the week, but the event track holds only the day of the first login.
    // That its count stays at 1 shows that a date earlier than the recorded one is refused, not
    // just a duplicate.
    SetClock({2024, 3, 9, 12});
    Relogin();
    EnterGame();
    EXPECT_EQ(days(), 2);
    EXPECT_EQ(eventDays(), 1);
    EXPECT_EQ(logic()->GetLoginRewardState(1, 3, {}), ERewardState::CanNot);
    EXPECT_FALSE(logic()->GetLoginReward(1, 3, {}));
    log.ExpectError("SevenDateMissionClientLogic CanGetLoginReward index=2 id(3) > publicData.loginList.Count(2)");
    EXPECT_EQ(gate.CountOf(ISevenDateMissionServer::GetLoginReward), 0);

    // The player stays online here: the change of date alone brings the new day, with no new
    // login. Row 3 then has its third login day and turns from CanNot to Need.
    SetClock({2024, 3, 11, 12});
    Settle();
    EXPECT_EQ(days(), 3);
    EXPECT_EQ(logic()->data()->sevenDayLoginReward->loginList.Last()->loginDateTime, DateTime(2024, 3, 11));
    EXPECT_EQ(eventDays(), 2);
    EXPECT_EQ(logic()->GetLoginRewardState(1, 3, {}), ERewardState::Need);
    Relogin();
    EnterGame();
    EXPECT_EQ(days(), 3) << "a second login on the same day adds none";
}

TEST_F(SevenDateMissionLogicTest, CalendarClaimsAreTestedSentAndRecordedOnTheServersYes) {
    EnterGame();
    const Ref<SevenDateMissionClientLogic> missions = logic();
    int granted = 0;
    // Called with the mission's day when the server grants a claim, so it stays 0 until Settle has
    // let the reply in.
    missions->GetTaskRewardSuccess.Add(missions, [&](int day) { granted = day; });

    // The last argument is put at the front of the error line to name the caller. Mission 8
    // belongs to day 3, and the player is on day 2.
    EXPECT_FALSE(missions->CanGetReward(3, 8, "test"));
    log.ExpectError("test CanGetReward growTable.m_Days(3) > CreatePlyDays(2) ,id=3,taskid=8");
    EXPECT_FALSE(missions->GetTaskReward(2, 3)) << "its counter is not reached";
    EXPECT_FALSE(missions->GetTaskReward(1, 1)) << "claimed already";

    // Both calls pass the client's test because nothing is marked as claimed until a reply comes.
    // The server grants the first and refuses the second, so the points rise once, from 100 to
    // 150.
    EXPECT_TRUE(missions->GetTaskReward(2, 4));
    EXPECT_TRUE(missions->GetTaskReward(2, 4)) << "the block changes only with the reply";
    Settle();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetTaskReward), ElementsAre(std::tuple(2, 4), std::tuple(2, 4)));
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(missions->IsGetReward(2, 4));
    EXPECT_EQ(missions->data()->sumPoint, 150) << "once: the second reply was no";

    // With 150 points milestone 11 can be claimed, while 12 needs 200 and is refused before
    // anything is sent.
    EXPECT_EQ(missions->GetIntegralRewardState(11), ERewardState::Need);
    EXPECT_EQ(missions->GetIntegralRewardState(12), ERewardState::CanNot);
    EXPECT_FALSE(missions->GetIntegralReward(12));
    log.ExpectError(
        "SevenDateMissionClientLogic CanGetPointReward growItem.m_ActiveCount(200) > publicData.sumPoint(150) id=12");
    EXPECT_TRUE(missions->GetIntegralReward(11));
    Settle();
    EXPECT_EQ(missions->GetIntegralRewardState(11), ERewardState::Already);
    EXPECT_FALSE(missions->GetIntegralReward(11));
    log.ExpectError("CanGetPointReward already get id=11");

    EXPECT_FALSE(missions->AllMissionIsFineshedOfDay(2));
    EXPECT_TRUE(missions->GetTaskReward(2, 5));
    Settle();
    EXPECT_FALSE(missions->AllMissionIsFineshedOfDay(2)) << "202 waits for its counter";
    EXPECT_FALSE(missions->AllMissionIsFineshedOfDay(1)) << "102 too";
}

TEST_F(SevenDateMissionLogicTest, LoginClaimsFollowTheRecordedDays) {
    EnterGame();
    const Ref<SevenDateMissionClientLogic> missions = logic();
    EXPECT_EQ(missions->data()->sevenDayLoginReward->loginList.Count(), 2) << "yesterday and today";
    EXPECT_EQ(missions->GetLoginRewardState(1, 1, {}), ERewardState::Already);
    EXPECT_EQ(missions->GetLoginRewardState(1, 2, {}), ERewardState::Need);
    EXPECT_EQ(missions->GetLoginRewardState(1, 3, {}), ERewardState::CanNot);
    // The fifteen-day track is not running while the week is unfinished, so its rows read Over,
    // not CanNot.
    EXPECT_EQ(missions->GetLoginRewardState(2, 101, {}), ERewardState::Over);

    // Row 3 has index 2, and two recorded days fill only indexes 0 and 1. The refusal stays on the
    // client: the gate later shows the claim of row 2 alone.
    EXPECT_FALSE(missions->GetLoginReward(1, 3, {}));
    log.ExpectError("SevenDateMissionClientLogic CanGetLoginReward index=2 id(3) > publicData.loginList.Count(2)");
    EXPECT_TRUE(missions->GetLoginReward(1, 2, {}));
    Settle();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetLoginReward), ElementsAre(std::tuple(2)));
    EXPECT_EQ(missions->GetLoginRewardState(1, 2, {}), ERewardState::Already);
    // Only the date of the claim is kept, without its time; the closing of a fully claimed week is
    // measured from it.
    EXPECT_EQ(missions->data()->sevenDayLoginReward->lastFetchDateTime, DateTime(2024, 3, 10));

    // Calls the record function directly, past the client's own test. Row 4 would be index 3 in a
    // list of two, so it returns false and logs instead of writing beyond the end.
    EXPECT_FALSE(records::SetLoginData(*missions->data(), 4, DateTime(2024, 3, 10)));
    log.ExpectError("SevenDateMission SetLoginData id=4,index=3,loginList.Count=2");
}

TEST_F(SevenDateMissionLogicTest, AFullyClaimedWeekStaysOpenUntilMidnightAfterItsLastClaim) {
    EnterGame();
    const Ref<SevenDateMissionPublicDatas> data = logic()->data();
    // The finished week is written straight into the client's copy. The last login is on 7 March
    // but the last claim on the 10th, so staying open on the 10th shows that the claim's date
    // decides.
    data->sevenDayLoginReward->loginList.Clear();
    for (int day = 1; day <= 7; ++day) {
        const auto login = New<LoginItemData>();
        login->loginDateTime = DateTime(2024, 3, day);
        login->isGetReward = true;
        data->sevenDayLoginReward->loginList.Add(login);
    }
    data->sevenDayLoginReward->lastFetchDateTime = DateTime(2024, 3, 10);
    EXPECT_TRUE(logic()->SevenLoginIsOpen());
    SetClock({2024, 3, 11, 0, 0, 1});
    EXPECT_FALSE(logic()->SevenLoginIsOpen());
}

TEST_F(SevenDateMissionLogicTest, EventLoginTracksClaimByTheirOwnGroupAndEachGetsABadge) {
    AddLogin(EventLogin, 3);
    AddLogin(OtherLogin, 3, ActivityState::End);
    EnterGame();
    const Ref<SevenDateMissionClientLogic> missions = logic();
    // The number counts registrations, not tracks: two tracks, each registered by the push and by
    // the login, give 4.
    EXPECT_EQ(missions->ActivityLoginCount, 4) << "each push and the login register a track again";
    EXPECT_TRUE(HasPanel(ActivityEnum::ActivityLogin));
    EXPECT_EQ(missions->GetLoginRewardState(3, 301, EventLogin), ERewardState::Need);
    EXPECT_EQ(missions->GetLoginRewardState(3, 301, OtherLogin), ERewardState::Over);
    EXPECT_TRUE(missions->HasLoginReward(ActivityEnum::ActivityLogin, OtherLogin)) << "an ended track keeps its dot";

    // A row must belong to the group of the activity it is claimed for: row 1 is of group 1, the
    // event of group 3. A guid that matches no activity gives group -1, so no row can fit it.
    EXPECT_FALSE(missions->GetLoginReward(3, 1, EventLogin));
    log.ExpectError("GetLoginActivityReward sevenTable.m_group(1)!= groupId(3),id=1");
    EXPECT_FALSE(missions->GetLoginReward(3, 301, Guid("00000007-0000-4000-8000-000000000099")));
    log.ExpectError("GetLoginActivityReward groupId=-1,id=301");
    EXPECT_TRUE(missions->GetLoginReward(3, 301, EventLogin));
    Settle();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetLoginActivityReward),
                ElementsAre(std::tuple(EventLogin, 301)));
    EXPECT_EQ(missions->GetLoginRewardState(3, 301, EventLogin), ERewardState::Already);

    const Ref<RedPointManager> points = RedPointManager::singleton();
    // The badges are worked out after the claim, so that the counts include it. Children are
    // numbered by track: 0 is the claimed one, 1 the ended one whose reward still waits.
    points->Excute();
    EXPECT_EQ(points->GetRedChildCount(PointType::ActivityLogin, 0), 0);
    EXPECT_EQ(points->GetRedChildCount(PointType::ActivityLogin, 1), 1);
}

TEST_F(SevenDateMissionLogicTest, EventMissionsCountTheEventsDaysAndRefuseAClosedEvent) {
    // An event's days run from its own start, not from the player's creation. Started on 9 March,
    // it is on day 2 on the 10th, so mission 1221 of day 3 is refused.
    AddMissions(EventMissions, "12", {2024, 3, 9, 9, 5, 0}, {2024, 3, 12, 21, 30, 0});
    const Ref<ActivityMission> closed =
        AddMissions(Guid("00000007-0000-4000-8000-000000000023"), "12", {2024, 2, 1, 9, 0, 0}, {2024, 2, 5, 9, 0, 0});
    EnterGame();
    const Ref<SevenDateMissionClientLogic> missions = logic();
    EXPECT_EQ(missions->GetActivityMissionOpenDays(EventMissions), 2);
    EXPECT_FALSE(missions->GetActivityTaskReward(EventMissions, 1221));
    log.ExpectError("ActivityMission CanGetActivityReward growTable.m_Days(3) > CreatePlyDays(2) ,id=1221,taskid=8");
    EXPECT_FALSE(missions->GetActivityIntegralReward(EventMissions, 121));
    log.ExpectError("CanGetActivityIntegralReward growItem.m_ActiveCount(50) > sumPoint(0) id=121");

    Guid got;
    missions->GetActivityTaskRewardSuccess.Add(missions, [&](Guid act) { got = act; });
    // Event missions are claimed by their row id, without a day. The two claims bring the event's
    // own points from 0 to 80, past the 50 that milestone 121 needs; the calendar's points are
    // kept apart from them.
    EXPECT_TRUE(missions->GetActivityTaskReward(EventMissions, 1211));
    EXPECT_TRUE(missions->GetActivityTaskReward(EventMissions, 1201));
    Settle();
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetActivityTaskReward),
                ElementsAre(std::tuple(EventMissions, 1211), std::tuple(EventMissions, 1201)));
    EXPECT_EQ(got, EventMissions);
    EXPECT_EQ(records::GetActivitySumPoint(*missions->data(), EventMissions), 80);
    EXPECT_EQ(missions->GetActivityIntegralRewardState(EventMissions, 121), ERewardState::Need);
    EXPECT_TRUE(missions->GetActivityIntegralReward(EventMissions, 121));
    Settle();
    EXPECT_TRUE(records::IsGetActivityPointReward(*missions->data(), EventMissions, 121));

    EXPECT_FALSE(missions->GetActivityTaskReward(closed->guid, 1201));
    log.ExpectError("ActivityMission CanGetActivityReward failed. activityGuid=");
    // A closed event has no current day and gives -1, with an error line.
    EXPECT_EQ(missions->GetActivityMissionOpenDays(closed->guid), -1);
    log.ExpectError("GetActivityMissionOpenDays failed");
    records::AddActivityPointReward(*missions->data(), missions->activities(), EventMissions, 122);
    records::AddActivityPointReward(*missions->data(), missions->activities(),
                                    Guid("00000007-0000-4000-8000-000000000024"), 121);
    log.ExpectError("ActivityMission AddActivityPointReward failed.");

    // Badges: a child of 84 per track row, a child of 85 per day of a calendar row.
    const Ref<RedPointManager> points = RedPointManager::singleton();
    points->Excute();
    // The child's key packs the day and the track's row into one number, day + row * RedScale, so
    // that equal days of different tracks have separate badges. Day 1 shows none: 1201 is claimed
    // and 1202 is not done.
    EXPECT_EQ(points->GetRedChildCount(PointType::ActivityMissionDay, 1 + 12 * Value::RedScale), 0);
    EXPECT_EQ(points->GetRedChildCount(PointType::ActivityMissionDay, 2 + 12 * Value::RedScale), 1) << "1212 waits";
    EXPECT_EQ(points->GetRedChildCount(PointType::ActivityMissionDay, 3 + 12 * Value::RedScale), 0) << "day 3 is ahead";
    EXPECT_EQ(points->GetRedChildCount(PointType::ActivityMission, 12), 1);
}

// The server grants a mission only as the rules do, whatever a client asks: here one whose view is not the server's.
TEST_F(SevenDateMissionLogicTest, TheServerRefusesAMissionNotDoneOrOfADayAheadOrOfAClosedEventAndPaysNothing) {
    AddMissions(EventMissions, "12", {2024, 3, 9, 9, 5, 0}, {2024, 3, 12, 21, 30, 0});
    const Ref<ActivityMission> closed =
        AddMissions(Guid("00000007-0000-4000-8000-000000000023"), "12", {2024, 2, 1, 9, 0, 0}, {2024, 2, 5, 9, 0, 0});
    EnterGame();
    // Sends the request straight to the server, past the tests of the client's logic, so a refusal
    // here is the server's own. Settle must come before Result, since the answer arrives with the
    // reply.
    const auto ask = [&](const auto& method, auto... arguments) {
        const Task<bool> answer = Player::Me()->SendR(method, arguments...);
        Settle();
        return answer.Result();
    };
    // Made after EnterGame, so that only what the requests bring is compared. ExpectChanged
    // without arguments means that nothing was paid.
    Ledger ledger(*this);
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetTaskReward, 2, 3)) << "202: no share today";
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetTaskReward, 3, 8)) << "day 3 is ahead";
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetActivityTaskReward, EventMissions, 1202)) << "no share today";
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetActivityTaskReward, EventMissions, 1221)) << "the event's day 3";
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetActivityTaskReward, closed->guid, 1201)) << "closed";
    ledger.ExpectChanged();
    EXPECT_EQ(answers->db->sumPoint, 100);
    // A refused claim must not leave an empty progress entry for the event behind.
    EXPECT_FALSE(answers->db->allActivityMission.ContainsKey(closed->guid));

    // What the rules allow is paid: 1201's reward.
    EXPECT_TRUE(ask(ISevenDateMissionServer::GetActivityTaskReward, EventMissions, 1201));
    // The only change allowed is the content of reward 11, and it has to be the same after a new
    // login, when the client is given the server's state again.
    ledger.ExpectChanged(Ledger::Of(*GetPlayerLogic<reward::IRewardLogic>()->GetRewardSet({11})));
    ledger.ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::seven_day_mission
