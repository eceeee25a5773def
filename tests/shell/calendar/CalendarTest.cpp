// The game's calendar through the whole client. From each start of the table, the day's roads run (the sign-in with
// its fill and its month's reward, the missions, the seven-day count, the guild's boss records and contributions, the
// wheel war's day, the activities, dispatch's allowance and the day's counts of the city walk and the arena's likes),
// and then a whole day of the clock passes in steps: every reset of the refresh table (with the tower's day and week)
// and every period of the period table comes once, at its time, and so does what the client is told of them: the
// arena's challenges, its likes, dispatch's resets, the exploration's provisions, the activity stages' tickets, the
// city walk's action points and the day's summons given back, the tower's new week and day, the mails of the arena's
// day and the tower's week, and the days of login counted; the stand-in's day, week and month come with the midnight.
// A leap of the clock tells what it passed in the order in which it fell.

#include "base/Set.h"
#include "base/Text.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/mission/MissionLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/sign_in/SignInClientLogic.h"
#include "economy/summon/GetCardLogic.h"
#include "framework/calendar/RefreshMgr.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/tower/BabelLogic.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/hero/HeroPercentPros.h"
#include "records/sign_in/Remote.h"
#include "shell/services/PeriodMgr.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/dispatch/AppointMissionLogic.h"
#include "social/guild/UnionClientLogic.h"
#include "social/mail/MailLogic.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "standin/dispatch/AppointMissionAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/sign_in/SignInAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "standin/tower/TowerAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using mission::eMissionMainType;
using money::Currency;
using testing::ElementsAre;

struct Start {
    const char* name;
    DateTime at;
    bool newMonth; // the next midnight begins a month
    bool newWeek;  // and a Monday
};

const Start Starts[] = {
    {"TheFirstOfAMonth", {2024, 5, 1, 10}, false, false},
    {"TheSecondOfAMonth", {2024, 7, 2, 10}, false, false}, // the first day that can be filled
    {"TheLastDayOfAMonth", {2024, 4, 30, 10}, true, false},
    {"TheTwentyEighthOfFebruaryInALeapYear", {2024, 2, 28, 10}, false, false},
    {"TheTwentyNinthOfFebruary", {2024, 2, 29, 10}, true, false},
    {"TheLastMinuteOfTheYear", {2024, 12, 31, 23, 59}, true, false},
    {"ASundayIntoAMonday", {2024, 3, 10, 10}, false, true},
    {"NoonOfAnOrdinaryDay", {2024, 3, 13, 12}, false, false},
};

enum class Days { Every, Mondays, Sundays, Firsts, Weekends };

bool On(Days days, DateTime day) {
    switch (days) {
    case Days::Mondays:
        return day.dayOfWeek() == DayOfWeek::Monday;
    case Days::Sundays:
        return day.dayOfWeek() == DayOfWeek::Sunday;
    case Days::Firsts:
        return day.day() == 1;
    case Days::Weekends:
        return day.dayOfWeek() == DayOfWeek::Saturday || day.dayOfWeek() == DayOfWeek::Sunday;
    default:
        return true;
    }
}

/// The rows of the refresh table, as the game's calendar has them.
struct Reset {
    int id;
    int hour;
    Days days;
};
const Reset Resets[] = {
    {1, 0, Days::Every},  // midnight: the sign-in's day, the guild boss, the arena, the wheel war, the city walk's mood
    {8, 0, Days::Every},  // the tower's day
    {17, 0, Days::Every}, // the arena's likes
    {25, 0, Days::Every}, // the rift's day
    {16, 0, Days::Firsts}, // the sign-in's month
    {26, 4, Days::Every},  // four in the morning
    {2, 4, Days::Mondays}, // the week's
    {3, 4, Days::Firsts},  // the month's
    {27, 5, Days::Every},  // the city's moods change
    {7, 5, Days::Mondays}, // the tower's week closes
    {6, 5, Days::Mondays}, // and the next opens
    {9, 7, Days::Every},   // the city walk's morning
    {18, 12, Days::Every}, // noon
    {10, 18, Days::Every}, // and evening
    {30, 21, Days::Every}, // the arena's day ends
};

/// The periods of the period table that open and close within a day.
struct Period {
    int id;
    int from;
    int to;
    Days days;
};
const Period Periods[] = {
    {1, 12, 14, Days::Every},    // every day from noon to two
    {3, 19, 21, Days::Weekends}, // weekend evenings
    {9, 7, 8, Days::Every},      // the city's heroes: morning
    {18, 12, 13, Days::Every},   // noon
    {10, 18, 19, Days::Every},   // evening
};

/// What the client is told at those times, on the days of the refresh rows that bring it.
struct Told {
    const char* what;
    int hour;
    Days days;
};
const Told Tolds[] = {
    {"the arena's challenges come back", 21, Days::Every},
    {"dispatch's resets come back", 0, Days::Every},
    {"the day's free fast battle comes back", 0, Days::Every},
    {"the exploration's provisions come back", 0, Days::Every},
    {"the activity stages' tickets come back", 0, Days::Every},
    {"the city walk's action points come back", 7, Days::Every},
    {"the city walk's action points come back", 12, Days::Every},
    {"the city walk's action points come back", 18, Days::Every},
    {"mail: The arena's day", 0, Days::Every},
    {"mail: The arena's popularity", 0, Days::Every},
    {"the tower's team is told", 0, Days::Every},
    {"the arena's likes come back", 0, Days::Every},
    {"the day's summons come back", 0, Days::Every},
    {"the trial field's challenges come back", 0, Days::Every},
    {"the day's battles count from 0", 0, Days::Every},
    {"the week's summons count from 0", 4, Days::Mondays},
    {"a day of login counts", 0, Days::Every},
    {"the week's days of login move", 0, Days::Every},   // one more
    {"the week's days of login move", 4, Days::Mondays}, // from the Monday
    {"the tower's week starts again", 5, Days::Mondays},
    {"the tower's team is told", 5, Days::Mondays}, // healed whole for the new week
    {"mail: The tower's floors", 5, Days::Mondays}, // level 5's reward, left waiting
    {"mail: The tower's week", 5, Days::Mondays},
    {"mail: The tower's week in the zone", 5, Days::Mondays},
    {"mail: The wheel war's week", 5, Days::Mondays}, // the band of its score and its place
};

const TimeSpan Hop = TimeSpan::FromMinutes(15);
constexpr int Hops = 24 * 4; // a day
/// Just after the grid, so that a reset on the hour is seen by the hop that follows it, never by two.
const TimeSpan Past = TimeSpan::FromSeconds(1);

class CalendarTest : public GameTest, public testing::WithParamInterface<Start> {
protected:
    CalendarTest() : GameTest(GetParam().at) {
        server.Get<standin::ActivityAnswers>()->activities = standin::ActivityAnswers::Samples(start);
        server.Get<standin::GuildAnswers>()->JoinAtStart("SilverOaks", guild::EMemberPosition::Elite);
        server.Get<standin::SignInAnswers>()->db->isFatchMonthlyReward = true;
        Ref<mission::MissionData>& week =
            server.Get<standin::MissionAnswers>()->db->missionDatas.GetOrAdd(eMissionMainType::Week);
        if (!week)
            week = New<mission::MissionData>();
        week->finished = {201};
        // The day's counts, partly spent: calls and finger energy of the city walk, likes of the arena; and dispatch's
        // allowance.
        server.Get<standin::AppointMissionAnswers>()->db->leftCount = 2;
        server.Get<standin::CityWalkAnswers>()->db->TongXunCount = 3;
        server.Get<standin::CityWalkAnswers>()->db->FigerEnergy = 1;
        server.Get<standin::ArenaAnswers>()->db->leftDianZanCount = 4;
        server.Get<standin::ArenaAnswers>()->db->DianZanDic.Set(server.Get<standin::ArenaAnswers>()->GuidAt(1), 3);
        server.Get<standin::SummonAnswers>()->db->dayLeftNum = 290;
        // Three battles won today and ten summons this week, as the server counted them.
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        counters->Count(12) = 3;
        counters->Count(16) = 10;
        // and the purse's: the arena's challenges, dispatch's resets and the free fast battle, some bought. The tower
        // asks no more today.
        const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
        purse->Record(Currency::ArenaChallengeCount)->count = 1;
        purse->Record(Currency::ArenaChallengeCount)->buyNum = 2;
        purse->Record(Currency::AppointMissionResetNum)->count = 0;
        purse->Record(Currency::AppointMissionResetNum)->buyNum = 1;
        purse->Record(Currency::MainLineFastBattleNumber)->count = 0;
        purse->Record(Currency::MainLineFastBattleNumber)->buyNum = 2;
        // Provisions and tickets a little short of their limits, and the action points three recoveries short of
        // theirs, so that the third fills only what is left.
        purse->Record(Currency::ExplorePoint)->count = 90;
        purse->Record(Currency::ActivityStageChallengeCount1)->count = 1;
        purse->Record(Currency::CityWalkActionPoint)->count = 38;
        server.Get<standin::TowerAnswers>()->tipToday = false;
    }

    static Ref<sign_in::SignInClientLogic> signIn() { return sign_in::SignInClientLogic::singleton(); }
    static List<int> Finished(eMissionMainType type) {
        return mission::MissionLogic::singleton()->GetMissionData(type)->finished;
    }
    static double DamageOfTheDay(const List<Ref<guild::UnionPersonBattleData>>& records) {
        double damage = 0;
        for (const Ref<guild::UnionPersonBattleData>& record : records)
            if (record)
                damage += record->GetSumDamage();
        return damage;
    }
    static double ClientsDamage() {
        List<Ref<guild::UnionPersonBattleData>> records;
        for (const Ref<guild::UnionMember>& member :
             guild::UnionClientLogic::singleton()->selfUnion->GetAllUnionMembers())
            records.Add(member->PersonBattleData);
        return DamageOfTheDay(records);
    }
    double StandInsDamage() const {
        List<Ref<guild::UnionPersonBattleData>> records;
        for (const Ref<guild::UnionMemberData>& member : server.Get<standin::GuildAnswers>()->OwnGuild()->members)
            records.Add(member->PersonBattleBossData);
        return DamageOfTheDay(records);
    }

    /// The hop that first sees a moment of the day after the start.
    std::string HopOf(DateTime moment) const {
        const int64_t hop = ((moment - start - Past).ticks() + Hop.ticks() - 1) / Hop.ticks();
        return (start + Past + TimeSpan(Hop.ticks() * hop)).ToString("yyyy-MM-dd HH:mm");
    }
    /// What the day from the start should bring, by the hop that sees it.
    List<std::string> Expected() const {
        List<std::string> events;
        const DateTime end = start.AddDays(1);
        const auto add = [&](DateTime moment, const std::string& what) {
            if (moment > start && moment <= end)
                events.Add(HopOf(moment) + " " + what);
        };
        for (const DateTime day : {start.date(), start.date().AddDays(1)}) {
            for (const Reset& reset : Resets)
                if (On(reset.days, day))
                    add(day.AddHours(reset.hour), Format("refresh {0}", reset.id));
            for (const Told& told : Tolds)
                if (On(told.days, day))
                    add(day.AddHours(told.hour), told.what);
            for (const Period& period : Periods)
                if (On(period.days, day)) {
                    add(day.AddHours(period.from), Format("period {0} opens", period.id));
                    add(day.AddHours(period.to), Format("period {0} closes", period.id));
                }
            // The weekend's period runs from Saturday to Monday.
            if (day.dayOfWeek() == DayOfWeek::Saturday)
                add(day, "period 2 opens");
            if (day.dayOfWeek() == DayOfWeek::Monday)
                add(day, "period 2 closes");
        }
        events.Sort();
        return events;
    }

    const DateTime start = GetParam().at;
};

TEST_P(CalendarTest, TheDaysRoadsRunAndEachResetComesOnceAtItsTime) {
    const Start& param = GetParam();
    EnterGame();
    StepToHome();

    // The day's roads
    const int signed_ = signIn()->totalDays();
    EXPECT_TRUE(Await(signIn()->RequestSignInAsync()));
    if (start.day() == 1) {
        EXPECT_FALSE(Await(signIn()->RequestFillSignInAsync(1))) << "no day before the 1st";
        StepSeconds(4); // the tip
        EXPECT_EQ(gate.CountOf(sign_in::ISignInServer::RequestFillSignIn), 0);
    } else {
        EXPECT_TRUE(Await(signIn()->RequestFillSignInAsync(start.day() - 1))) << "yesterday is open";
    }
    EXPECT_EQ(signIn()->totalDays(), signed_ + (start.day() == 1 ? 1 : 2));
    EXPECT_TRUE(signIn()->isFatchMonthlyReward());
    EXPECT_THAT(Finished(eMissionMainType::Daily), ElementsAre(103, 104));
    EXPECT_EQ(seven_day_mission::SevenDateMissionClientLogic::singleton()->GetCreatePlyDays(), 2);
    EXPECT_GT(ClientsDamage(), 0);
    const Ref<wheel_war::WheelWarPublicDatas> wheel = wheel_war::WheelWarClientLogic::singleton()->PublicData();
    EXPECT_EQ(wheel->toDayMaxScore, 200);
    const int clientsWeek = wheel->weekScore;
    const Ref<activity::ActivityClientLogic> activities = activity::ActivityClientLogic::singleton();
    const Guid harvest("00000003-0000-4000-8000-000000000001"), lanterns("00000003-0000-4000-8000-000000000004");
    ASSERT_TRUE(activities->GetActivityByGuid(harvest));
    EXPECT_TRUE(activities->GetActivityByGuid(harvest)->IsState(activity::ActivityState::Processing));

    // and the guild's contribution of the day made
    const Ref<guild::UnionData> guild = server.Get<standin::GuildAnswers>()->OwnGuild();
    const int contributions = guild->LeftContributeNumber;
    for (const Ref<guild::UnionMemberData>& member : guild->members)
        member->TodayContributeNumber = 1;
    guild->LeftContributeNumber = 0;
    const int week = server.Get<standin::WheelWarAnswers>()->db->weekScore;

    // A day of the clock
    DateTime now = start;
    List<std::string> seen;
    RefreshMgr::singleton()->onRefresh.Add(login, [&](int id, int count, int64_t) {
        seen.Add(now.ToString("yyyy-MM-dd HH:mm") + Format(" refresh {0}", id));
        EXPECT_EQ(count, 1) << id;
    });
    PeriodMgr::singleton()->onTimerStartEnvent.Add(login, [&](int id, bool restart, int) {
        if (!restart)
            seen.Add(now.ToString("yyyy-MM-dd HH:mm") + Format(" period {0} opens", id));
    });
    PeriodMgr::singleton()->onTimerEndEnvent.Add(
        login, [&](int id) { seen.Add(now.ToString("yyyy-MM-dd HH:mm") + Format(" period {0} closes", id)); });
    int days = 0, months = 0;
    signIn()->resetDayEvent.Add(login, [&] { ++days; });
    signIn()->resetMonthEvent.Add(login, [&] { ++months; });
    // What the client holds, seen after each hop: a change is a thing told.
    const Ref<money::IMoneyLogic> money = GetPlayerLogic<money::IMoneyLogic>();
    const Ref<tower::BabelLogic> tower = tower::BabelLogic::singleton();
    const auto count = [&](Currency type) { return money->GetMoneyDBData(type)->I_count(); };
    const auto buys = [&](Currency type) { return money->GetMoneyDBData(type)->I_buyNum(); };
    const Ref<statistics::IStatisticsLogic> counters = GetPlayerLogic<statistics::IStatisticsLogic>();
    // Held, so that a store told again is never one at the address of the last.
    Ref<hero::HeroPercentPros> pros = tower->herosMgr->allHeroPros;
    int told = 0;
    const std::pair<const char*, std::function<int64_t()>> probes[] = {
        {"the arena's challenges come back",
         [&] { return count(Currency::ArenaChallengeCount) * 100 + buys(Currency::ArenaChallengeCount); }},
        {"dispatch's resets come back",
         [&] { return count(Currency::AppointMissionResetNum) * 100 + buys(Currency::AppointMissionResetNum); }},
        {"the day's free fast battle comes back",
         [&] { return count(Currency::MainLineFastBattleNumber) * 100 + buys(Currency::MainLineFastBattleNumber); }},
        {"the exploration's provisions come back", [&] { return count(Currency::ExplorePoint); }},
        {"the activity stages' tickets come back", [&] { return count(Currency::ActivityStageChallengeCount1); }},
        {"the city walk's action points come back", [&] { return count(Currency::CityWalkActionPoint); }},
        {"the tower's team is told",
         [&] {
             if (tower->herosMgr->allHeroPros != pros) {
                 pros = tower->herosMgr->allHeroPros;
                 ++told;
             }
             return told;
         }},
        {"the tower's week starts again", [&] { return tower->towerData->myRankingMsg->Score; }},
        {"the arena's likes come back",
         [&] {
             const Ref<arena::ArenaLogic> arena = arena::ArenaLogic::singleton();
             return arena->leftDianZanCount * 100 + (arena->DianZanDic ? arena->DianZanDic->Count() : 0);
         }},
        {"the day's summons come back", [] { return summon::GetCardLogic::singleton()->dbData()->dayLeftNum; }},
        // Chapter 3's three challenges are used.
        {"the trial field's challenges come back",
         [] {
             const Ref<trial_field::TrialFieldChapterChallengeData> used =
                 trial_field::TrialFieldLogic::singleton()->GetChallengeNumberData(3);
             return used ? used->ChallengeNumber : 0;
         }},
        // The counters of the daily and the weekly missions, by their conditions: three battles won today, ten
        // summons this week.
        {"the day's battles count from 0", [&] { return counters->GetStatisticsData(13); }},
        {"the week's summons count from 0", [&] { return counters->GetStatisticsData(17); }},
        // and the days of login, in all and this week.
        {"a day of login counts", [&] { return counters->GetStatisticsData(7); }},
        {"the week's days of login move", [&] { return counters->GetStatisticsData(16); }},
    };
    List<int64_t> held;
    for (const auto& [what, probe] : probes)
        held.Add(probe());
    Set<Guid> mails;
    for (const Ref<mail::SendClientMail>& mail : mail::MailLogic::singleton()->mailMgr->GetAllEmails())
        mails.Add(mail->guid);
    for (int hop = 0; hop <= Hops; ++hop) {
        now = start + Past + TimeSpan(Hop.ticks() * hop);
        SetClock(now);
        Settle();
        Step();
        for (int i = 0; i < held.Count(); ++i)
            if (const int64_t value = probes[i].second(); value != held[i]) {
                held[i] = value;
                seen.Add(now.ToString("yyyy-MM-dd HH:mm") + " " + probes[i].first);
            }
        for (const Ref<mail::SendClientMail>& mail : mail::MailLogic::singleton()->mailMgr->GetAllEmails())
            if (!mails.Contains(mail->guid)) {
                mails.Add(mail->guid);
                seen.Add(now.ToString("yyyy-MM-dd HH:mm") + " mail: " + std::string(mail->data->title));
            }
    }
    List<std::string> kept;
    for (const std::string& event : seen)
        if (event.find("period 4 ") == std::string::npos && event.find("period 134 ") == std::string::npos &&
            event.find("period 1500 ") == std::string::npos)
            kept.Add(event);
    kept.Sort();
    EXPECT_EQ(kept, Expected());

    // What the midnight reset
    EXPECT_EQ(days, 1);
    EXPECT_EQ(months, param.newMonth ? 1 : 0);
    EXPECT_EQ(signIn()->isFatchMonthlyReward(), !param.newMonth);
    EXPECT_TRUE(Finished(eMissionMainType::Daily).IsEmpty());
    EXPECT_EQ(Finished(eMissionMainType::Week), param.newWeek ? List<int>() : List<int>{201});
    EXPECT_EQ(seven_day_mission::SevenDateMissionClientLogic::singleton()->GetCreatePlyDays(), 3);
    EXPECT_EQ(ClientsDamage(), 0);
    EXPECT_EQ(StandInsDamage(), 0);
    EXPECT_EQ(wheel_war::WheelWarClientLogic::singleton()->PublicData()->toDayMaxScore, 0);
    // The day's best goes to the week, which starts again with the wheel war's turn of a Monday.
    EXPECT_EQ(wheel_war::WheelWarClientLogic::singleton()->PublicData()->weekScore,
              param.newWeek ? 0 : clientsWeek + 200);
    EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->weekScore, param.newWeek ? 0 : week + 200);
    // Dispatch's allowance stays as the client holds it: the day gives back its resets, which give back the allowance.
    EXPECT_EQ(server.Get<standin::AppointMissionAnswers>()->db->leftCount, 2);
    EXPECT_EQ(dispatch::AppointMissionLogic::singleton()->leftCount, 2);
    // The day's counts come back.
    EXPECT_EQ(city_walk::CityWalkLogic::singleton()->GetPublicData()->TongXunCount, 0);
    EXPECT_EQ(city_walk::CityWalkLogic::singleton()->GetPublicData()->FigerEnergy,
              server.Get<standin::CityWalkAnswers>()->db->FigerEnergy);
    EXPECT_GT(server.Get<standin::CityWalkAnswers>()->db->FigerEnergy, 1);
    EXPECT_EQ(server.Get<standin::ArenaAnswers>()->db->leftDianZanCount, 20);
    EXPECT_EQ(arena::ArenaLogic::singleton()->leftDianZanCount, 20);
    EXPECT_FALSE(arena::ArenaLogic::singleton()->DianZanDic) << "no player has had a like today";
    EXPECT_EQ(summon::GetCardLogic::singleton()->dbData()->dayLeftNum, 300);
    EXPECT_EQ(count(Currency::ArenaChallengeCount), 5);
    EXPECT_EQ(count(Currency::AppointMissionResetNum), 2);
    EXPECT_EQ(count(Currency::MainLineFastBattleNumber), 1);
    EXPECT_EQ(buys(Currency::MainLineFastBattleNumber), 0);
    // Each refill stops at its limit: 90 and 20 make 100, 1 fills to 5, and 38 and three times 4 make 48.
    EXPECT_EQ(count(Currency::ExplorePoint), 100);
    EXPECT_EQ(count(Currency::ActivityStageChallengeCount1), 5);
    EXPECT_EQ(count(Currency::CityWalkActionPoint), 48);
    EXPECT_TRUE(server.Get<standin::TowerAnswers>()->tipToday);
    // The tower's new week: from the jump past six levels, with no score or cure yet, the team whole, the reward that
    // waited sent by mail.
    const Ref<tower::TowerData> climb = tower->towerData;
    EXPECT_EQ(climb->LevelID, 7);
    EXPECT_EQ(climb->myRankingMsg->levelCount, 6);
    EXPECT_EQ(climb->myRankingMsg->Score, param.newWeek ? 0 : 840);
    EXPECT_EQ(climb->myRankingMsg->cureCount, param.newWeek ? 0 : 1);
    EXPECT_EQ(climb->notReceiveRewardLevels, param.newWeek ? List<int>() : List<int>{5});
    EXPECT_EQ(tower->herosMgr->IsHeroDead(server.Get<standin::TowerAnswers>()->Hero('B')), !param.newWeek);
    EXPECT_EQ(guild->LeftContributeNumber, contributions);
    for (const Ref<guild::UnionMemberData>& member : guild->members)
        EXPECT_EQ(member->TodayContributeNumber, 0);
    const Ref<activity::BaseActivity> ended = activities->GetActivityByGuid(lanterns);
    EXPECT_TRUE(!ended || !ended->IsState(activity::ActivityState::Processing)) << "Lantern Night lasts a minute";
    EXPECT_TRUE(activities->GetActivityByGuid(harvest)->IsState(activity::ActivityState::Processing));

    // And the new day signs in
    const int before = param.newMonth ? 0 : signIn()->totalDays();
    EXPECT_TRUE(Await(signIn()->RequestSignInAsync()));
    EXPECT_EQ(signIn()->totalDays(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, CalendarTest, testing::ValuesIn(Starts),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

class DayOfACurrencyTest : public GameTest {
protected:
    DayOfACurrencyTest() : GameTest(DateTime(2024, 3, 13, 20, 50)) {}
};

TEST_F(DayOfACurrencyTest, ChallengesBoughtBeyondTheDaysAreKeptWhenTheDayGivesItsOwnBack) {
    const Ref<money::SC_Money_Item> record = server.Get<standin::MoneyAnswers>()->Record(Currency::ArenaChallengeCount);
    record->count = record->initValue + 3;
    record->buyNum = 3;
    EnterGame();
    SetClock(DateTime(2024, 3, 13, 21, 1));
    Settle();
    Step();
    const Ref<money::IMoneyDBData> seen =
        GetPlayerLogic<money::IMoneyLogic>()->GetMoneyDBData(Currency::ArenaChallengeCount);
    EXPECT_EQ(seen->I_count(), record->initValue + 3);
    EXPECT_EQ(seen->I_buyNum(), 0) << "the buys start again from the first tier";
}

/// Writes down what the stand-in tells its features of the clock.
class ClockWitness final : public standin::Answers {
public:
    explicit ClockWitness(standin::GameServer& server) : Answers(server) {}
    void OnNewDay(DateTime) override { told.Add("midnight"); }
    void OnRefresh(int refreshId) override { told.Add(Format("refresh {0}", refreshId)); }

    List<std::string> told;
};

struct Leap {
    const char* name;
    DateTime from;
    DateTime to;
    const char* told;
};

const Leap Leaps[] = {
    // The tower's week closes on Monday at five and the next opens then: closed before it opens.
    {"OverTheEndOfTheTowersWeek",
     {2024, 3, 10, 21, 30},
     {2024, 3, 11, 5, 30},
     "midnight, refresh 1, refresh 8, refresh 17, refresh 25, refresh 2, refresh 26, refresh 27, refresh 7, refresh 6"},
    // A whole week, from Sunday evening to the next: each row at its last time, the tower's week closed before the
    // next opens.
    {"AWholeWeek",
     {2024, 3, 10, 23, 0},
     {2024, 3, 17, 23, 0},
     "refresh 2, refresh 7, refresh 6, midnight, refresh 1, refresh 8, refresh 17, refresh 25, refresh 26, refresh 27, "
     "refresh 9, refresh 18, refresh 10, refresh 30"},
    // Into the first of a month, whose rows fall with the day's.
    {"IntoAMonth",
     {2024, 4, 30, 20, 0},
     {2024, 5, 1, 4, 30},
     "refresh 30, midnight, refresh 1, refresh 8, refresh 16, refresh 17, refresh 25, refresh 3, refresh 26"},
};

class ClockLeapTest : public GameTest, public testing::WithParamInterface<Leap> {
protected:
    ClockLeapTest() : GameTest(GetParam().from) {}
};

TEST_P(ClockLeapTest, WhatOneLeapOfTheClockPassesIsToldInTheOrderItFell) {
    const Ref<ClockWitness> witness = server.Add<ClockWitness>();
    EnterGame();
    SetClock(GetParam().to);
    Settle();
    Step();
    EXPECT_EQ(Join(", ", witness->told), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Leaps, ClockLeapTest, testing::ValuesIn(Leaps),
                         [](const testing::TestParamInfo<Leap>& info) { return std::string(info.param.name); });

// A clock set back, as a time correction sets it, passes nothing, and nothing again when it comes to the same times a
// second time: each midnight and each time of a row is told once, and what lies past the latest time that it had
// reached is told as it comes.
class ClockSetBackTest : public GameTest {
protected:
    ClockSetBackTest() : GameTest(DateTime(2024, 3, 13, 3, 57, 40)) {}
};

TEST_F(ClockSetBackTest, TellsEachTimeOnce) {
    const struct {
        DateTime at;
        const char* told;
    } moves[] = {
        {{2024, 3, 13, 4, 0, 10}, "refresh 26"},
        {{2024, 3, 13, 4, 1, 0}, ""},
        {{2024, 3, 13, 3, 59, 20}, ""},
        {{2024, 3, 13, 4, 0, 30}, ""},
        {{2024, 3, 13, 23, 59, 50}, "refresh 27, refresh 9, refresh 18, refresh 10, refresh 30"},
        {{2024, 3, 14, 0, 0, 10}, "midnight, refresh 1, refresh 8, refresh 17, refresh 25"},
        {{2024, 3, 13, 23, 59, 40}, ""},
        {{2024, 3, 14, 0, 0, 20}, ""},
        {{2024, 3, 14, 4, 0, 0}, "refresh 26"},
    };
    const Ref<ClockWitness> witness = server.Add<ClockWitness>();
    EnterGame();
    for (const auto& move : moves) {
        witness->told.Clear();
        SetClock(move.at);
        Settle();
        Step();
        EXPECT_EQ(Join(", ", witness->told), move.told) << move.at.ToString();
    }
}

// A login while the clock is set back to the day before, across the month's first midnight, counts no day again and
// pays nothing again: the days of login of the seven-day count and of the profile stand as they were, and the last
// day of the month, signed before the month began again, is not signed a second time. Five minutes later, and at a
// login on the new day, the same.
class ClockSetBackOverAMonthTest : public GameTest {
protected:
    ClockSetBackOverAMonthTest() : GameTest(DateTime(2024, 3, 31, 23, 58)) {}

    struct Days {
        int sevenDay, inARow;
        bool operator==(const Days&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Days& days) {
            return out << "seven-day " << days.sevenDay << ", in a row " << days.inARow;
        }
    };
    Days Counted() const {
        const int inARow = server.Get<standin::ProfileAnswers>()->loginDays;
        EXPECT_EQ(GetPlayerLogic<profile::IPlayerUserLogic>()->GetLoginDay(), inARow);
        return {server.Get<standin::SevenDateMissionAnswers>()->db->sevenDayLoginReward->loginList.Count(), inARow};
    }
};

TEST_F(ClockSetBackOverAMonthTest, ALoginOnADayComeRoundAgainCountsAndPaysNothing) {
    const auto signIn = [] { return sign_in::SignInClientLogic::singleton(); };
    EnterGame();
    ASSERT_TRUE(Await(signIn()->RequestSignInAsync())) << "the 31st";
    SetClock({2024, 4, 1, 0, 0, 30});
    Settle();
    Step();
    ASSERT_EQ(signIn()->totalDays(), 0) << "the new month";
    const Days counted = Counted();
    Ledger ledger(*this);

    for (const DateTime at :
         {DateTime(2024, 3, 31, 23, 59, 30), DateTime(2024, 3, 31, 23, 59, 55), DateTime(2024, 4, 1, 0, 1)}) {
        SCOPED_TRACE(at.ToString());
        SetClock(at);
        Relogin();
        EnterGame();
        EXPECT_EQ(Counted(), counted);
        if (at.day() == 31) {
            const int asked = gate.CountOf(sign_in::ISignInServer::RequestSignIn);
            EXPECT_FALSE(Await(signIn()->RequestSignInAsync())) << "the 31st again";
            EXPECT_EQ(gate.CountOf(sign_in::ISignInServer::RequestSignIn), asked + 1) << "refused by the server";
            StepSeconds(4);
        }
        ledger.ExpectChanged();
    }
    EXPECT_TRUE(Await(signIn()->RequestSignInAsync())) << "the 1st, on its day";
}

} // namespace
} // namespace game
