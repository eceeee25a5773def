// The seven-day state that the stand-in starts with: the sample's player has a past whose claims its counters hold
// done and whose points they add up to, and a character made now has claimed nothing and first logged in on the day
// it was named.

#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/api/Windows.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/ui/SevenDateLoginUI.h"
#include "economy/seven_day_mission/ui/SevenDateMissionUI.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "framework/time/Clock.h"
#include "records/seven_day_mission/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::seven_day_mission {
namespace {

using activity::ActivityEnum;

constexpr int CalendarTrack = 1;

class SevenDateMissionStartTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    const Ref<standin::SevenDateMissionAnswers> answers = server.Get<standin::SevenDateMissionAnswers>();
};

// Every mission of every track: one claimed in the calendar is a mission of that day whose condition the counters hold
// done, the points are those of the claimed missions, a milestone claimed is within them, and no login day is dated
// before the day the player was made. Under a character made now nothing is claimed or recorded, and no mission of any
// track is done.
TEST_P(SevenDateMissionStartTest, EveryClaimIsDoneAndThePointsAddUpTheClaims) {
    const bool madeNow = GetParam();
    if (madeNow)
        server.MakeNewCharacter();
    const standin::SampleTable& grows = server.Table("Grow");
    const int calendar = server.Table("acticitytask").Int(CalendarTrack, "group");
    const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
    const Ref<SevenDateMissionPublicDatas> db = answers->db;
    int points = 0;
    int claimed = 0;
    for (const int id : grows.ids()) {
        SCOPED_TRACE(Format("Grow {0}", id));
        const int task = grows.Int(id, "task1");
        if (task == -1)
            continue;
        const List<int>* day = db->getMissionRewardDic.Find(grows.Int(id, "Days"));
        if (grows.Int(id, "type") == calendar && day && day->Contains(task)) {
            ++claimed;
            points += grows.Int(id, "integral1");
            EXPECT_TRUE(counters->Finished(task)) << "claimed, and not done";
        }
        if (madeNow)
            EXPECT_FALSE(counters->Finished(task)) << "done by a character that has done nothing";
    }
    for (const auto& [day, tasks] : db->getMissionRewardDic)
        for (const int task : tasks)
            EXPECT_TRUE(grows.AnyRow([&](int id) {
                return grows.Int(id, "type") == calendar && grows.Int(id, "Days") == day &&
                       grows.Int(id, "task1") == task;
            })) << "day "
                << day << " task " << task << " is no mission of the calendar";
    EXPECT_EQ(db->sumPoint, points);
    for (const int milestone : db->getPointRewardList)
        EXPECT_LE(server.Table("Grow_count").Int(milestone, "active_count"), db->sumPoint) << milestone;
    const DateTime made = server.player->baseInfo->createTime.date();
    for (const Ref<LoginRewardItem>& track : {db->sevenDayLoginReward, db->fiftenDayLoginReward})
        for (const Ref<LoginItemData>& login : track->loginList)
            EXPECT_GE(login->loginDateTime, made);
    for (const auto& [act, progress] : db->allActivityMission)
        for (const int id : progress->gotRewardGrowIds)
            EXPECT_TRUE(counters->Finished(grows.Int(id, "task1"))) << "event mission " << id;
    if (madeNow) {
        EXPECT_EQ(claimed, 0);
        EXPECT_EQ(db->getPointRewardList.Count(), 0);
        EXPECT_EQ(db->sevenDayLoginReward->loginList.Count(), 0);
        EXPECT_EQ(db->fiftenDayLoginReward->loginList.Count(), 0);
        EXPECT_EQ(db->allActivity.Count(), 0);
        EXPECT_EQ(db->allActivityMission.Count(), 0);
    } else {
        EXPECT_GT(claimed, 0) << "the sample's player has a past";
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, SevenDateMissionStartTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "MadeNow" : "LivedIn"; });

class NewCharacterSevenDateTest : public GameTest {
protected:
    void List(Guid guid, ActivityEnum type) {
        const auto act = New<activity::BaseActivity>();
        act->guid = guid;
        act->type = type;
        act->startTime = Clock::Current().LocalNow().AddDays(-1);
        act->endTime = act->startTime.AddDays(10);
        act->closeTime = act->endTime.AddDays(1);
        server.Get<standin::ActivityAnswers>()->activities.Add(act);
    }
    void OpenOn(ActivityEnum type) {
        activity::ActivityClientLogic::singleton()->OpenActivity(type);
        StepUntil([] { return IsOpen(activity::UIActivityName); });
        Step(3);
    }
    template <class T>
    static game::List<Ref<T>> All() {
        return NodeAt("UIActivity")->GetAllBelow<T>();
    }
};

// Through the client, on the day the character is named: the calendar has no points and every mission of day 1 waits
// to be done, later days are locked; the week of logins has its first day to claim and none recorded before it.
TEST_F(NewCharacterSevenDateTest, TheCalendarHasNoPointsAndTheFirstLoginIsTheDayOfTheNaming) {
    server.MakeNewCharacter();
    List(Guid("00000007-0000-4000-8000-000000000006"), ActivityEnum::SevenDateMission);
    List(Guid("00000007-0000-4000-8000-000000000007"), ActivityEnum::SevenDateLogin);
    EnterGame();
    const Ref<SevenDateMissionClientLogic> logic = SevenDateMissionClientLogic::singleton();
    EXPECT_EQ(logic->GetCreatePlyDays(), 1);
    OpenOn(ActivityEnum::SevenDateMission);
    const Ref<SevenDateMissionUI> page = At<SevenDateMissionUI>("UIActivity");
    EXPECT_EQ(page->curScore->text(), "0");
    game::List<Ref<SevenDateMissionItem>> lines = All<SevenDateMissionItem>();
    lines.RemoveAll([](const Ref<SevenDateMissionItem>& line) { return !line->init || !line->data; });
    ASSERT_FALSE(lines.IsEmpty());
    for (const Ref<SevenDateMissionItem>& line : lines) {
        SCOPED_TRACE(line->data->m_id);
        EXPECT_TRUE(line->gotoObj->activeInTree());
        EXPECT_FALSE(line->getRewardBtn->activeInTree());
        EXPECT_FALSE(line->gotRewardSign->activeInTree());
    }
    const game::List<Ref<SevenDateItem>> tabs = All<SevenDateItem>();
    for (int i = 0; i < tabs.Count(); ++i)
        EXPECT_EQ(tabs[i]->lockIcon->active(), i >= 1) << i;
    for (const Ref<SevenDateRewardItem>& milestone : All<SevenDateRewardItem>())
        EXPECT_TRUE(milestone->noGetRewardIcon->active());
    Screenshot("SevenDateMission.madeNow");

    Tap("UIActivity/Back");
    StepUntil([] { return !IsOpen(activity::UIActivityName); });
    OpenOn(ActivityEnum::SevenDateLogin);
    const game::List<Ref<SevenDateLoginItem>> cards = All<SevenDateLoginItem>();
    ASSERT_GT(cards.Count(), 1);
    EXPECT_TRUE(cards[0]->canGetRewardSign->active());
    for (int i = 0; i < cards.Count(); ++i)
        EXPECT_FALSE(cards[i]->gotRewardSign->active()) << i;
    for (int i = 1; i < cards.Count(); ++i)
        EXPECT_FALSE(cards[i]->canGetRewardSign->active()) << i;
    const game::List<Ref<LoginItemData>>& logins = logic->data()->sevenDayLoginReward->loginList;
    ASSERT_EQ(logins.Count(), 1);
    EXPECT_EQ(logins[0]->loginDateTime, Clock::Current().LocalNow().date());
    EXPECT_EQ(gate.CountOf(ISevenDateMissionServer::GetTaskReward), 0);
}

} // namespace
} // namespace game::seven_day_mission
