#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "economy/mission/MissionsRedMgr.h"
#include "economy/mission/Tables.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "modes/oracle/OracleLogic.h"
#include "records/holy_mark/Remote.h"
#include "records/mission/Remote.h"
#include "records/statistics/Remote.h"
#include "shell/player/Player.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/economy/mission/PlayedBefore.h"
#include "tests/shell/support/GameTest.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

#include <limits>

namespace game::mission {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MissionLogicTest : public GameTest {
protected:
    // The player's past is laid into the counters in the constructor, so it stands before a test
    // body runs. A test that adds to a counter adds to that past and does not start from zero.
    MissionLogicTest() { PlayedBefore(*server.Get<standin::StatisticsAnswers>()); }

    static Ref<MissionLogic> logic() { return MissionLogic::singleton(); }
    // The block is dereferenced unchecked, so the type asked for must have mission data. The ids
    // come in the order of claiming, with the newest last.
    static List<int> Finished(eMissionMainType type) { return logic()->GetMissionData(type)->finished; }
    // An absent list and an empty one both come out as an empty list of ids. A test that must tell
    // them apart checks the optional itself, as the one for category 9 does.
    static List<int> Ids(const std::optional<List<Ref<IMissionTemplate>>>& rows) {
        List<int> ids;
        if (rows)
            for (const Ref<IMissionTemplate>& row : *rows)
                ids.Add(row->I_id());
        return ids;
    }
    // Excute runs first, so the count read is that of the present state and not of an earlier run.
    static int Badge(PointType type) {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return points->GetRedCount(type);
    }
    /// Enough frames for the scan to visit every row of the longest list.
    void Scan() { Step(12); }
    /// An achievement of category 7, reached by the condition `reach`.
    static Ref<Achievement_ITEM> HeroAchievement(int id, int reach) {
        const Ref<Achievement_ITEM> row = New<Achievement_ITEM>();
        row->id = id;
        row->type = 7;
        row->reach_condition = {reach};
        return row;
    }

    const Ref<standin::MissionAnswers> answers = server.Get<standin::MissionAnswers>();
};

TEST_F(MissionLogicTest, TheTablesFileDailyAndWeeklyRowsApartAndLookBothUpInTheOneFile) {
    EnterGame();
    const Ref<Tables> tables = Tables::singleton();
    EXPECT_THAT(Ids(tables->allMissionTemplates.Get(eMissionMainType::Daily)), ElementsAre(101, 102, 103, 104));
    EXPECT_THAT(Ids(tables->allMissionTemplates.Get(eMissionMainType::Week)), ElementsAre(201, 202));
    // The daily rows have no categories of their own and are filed under the single key -1. The
    // same -1 stands for every category when points are summed below.
    EXPECT_THAT(tables->allMissionTypeTemplates.Get(eMissionMainType::Daily).Keys(), ElementsAre(-1));
    EXPECT_THAT(tables->allMissionTypeTemplates.Get(eMissionMainType::AchieveMent).Keys(), ElementsAre(1, 2, 3, 4, 5));

    // A lookup by id does not keep the two kinds apart: asking for weekly 201 as a daily mission
    // finds it, and the row calls itself Daily. A row's own main type therefore cannot tell a
    // weekly mission from a daily one; the caller has to remember which list it came from.
    const Ref<IMissionTemplate> weekly = MissionPublicPlugin::GetMissionTemplate(eMissionMainType::Daily, 201);
    ASSERT_TRUE(weekly);
    EXPECT_EQ(weekly->eMissionMainType(), eMissionMainType::Daily);
    EXPECT_EQ(MissionPublicPlugin::GetMissionTemplate(eMissionMainType::Week, 201), weekly);
    EXPECT_EQ(MissionPublicPlugin::GetMissionSTemplate(eMissionMainType::Week, 201)->I_name(), "Log in on seven days");

    // 1001 is the pre-quest of another row and 1003 ends its chain. The sorted list relies on this
    // to decide whether a collected mission disappears.
    EXPECT_TRUE(MissionPublicPlugin::GetMissionTemplate(eMissionMainType::AchieveMent, 1001)->IsOtherPreQuest());
    EXPECT_FALSE(MissionPublicPlugin::GetMissionTemplate(eMissionMainType::AchieveMent, 1003)->IsOtherPreQuest());
    EXPECT_EQ(tables->GetTotalActiveCount(eMissionMainType::AchieveMent, -1), 120);
    EXPECT_EQ(tables->GetTotalActiveCount(eMissionMainType::AchieveMent, 1), 30);
    EXPECT_EQ(tables->GetTotalActiveCount(eMissionMainType::TimeLimit, -1), 0);

    // A lookup of a main type that nobody registered names it and ends in the calls that asked for it.
    EXPECT_FALSE(MissionPublicPlugin::GetMissionActiveCountTemplate(eMissionMainType::TimeLimit, 1));
    EXPECT_FALSE(MissionPublicPlugin::GetMissionTemplate(eMissionMainType::Max, 1));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr(" GetMissionActiveCountTemplate No Register:TimeLimit.stack:\n  at "),
                            HasSubstr(" GetMissionTemplate No Register:Max.stack:\n  at ")));
    EXPECT_FALSE(logic()->GetActiveCountData(eMissionMainType::TimeLimit));
}

// Points of rows that pass an int together stop at its bound, earned and possible alike, as the profile's card counts
// them: a sum that wrapped would show a player of every achievement below one of none.
TEST_F(MissionLogicTest, AchievementPointsPastAnIntStopAtItsBound) {
    EnterGame();
    const Ref<Tables> tables = Tables::singleton();
    MissionData done;
    for (const Ref<IMissionTemplate>& row : *tables->allMissionTemplates.Find(eMissionMainType::AchieveMent)) {
        // Half the bound plus one is 1073741824, so two such rows make 2147483648, one more than
        // an int holds. The loaded rows themselves are changed, which is why the possible total
        // grows along with the earned one.
        As<Achievement_ITEM>(row)->active_point = std::numeric_limits<int>::max() / 2 + 1;
        done.finished.Add(row->I_id());
    }
    EXPECT_EQ(tables->GetTotalActiveCount(eMissionMainType::AchieveMent, -1), std::numeric_limits<int>::max());
    EXPECT_EQ(GetTotalCount(done, eMissionMainType::AchieveMent, true, -1), std::numeric_limits<int>::max());
    // With one row left the sum fits, and it must come back exact: the bound applies to sums that
    // pass it and does not replace large values in general.
    done.finished = {done.finished.First()};
    EXPECT_EQ(GetTotalCount(done, eMissionMainType::AchieveMent, true, -1), std::numeric_limits<int>::max() / 2 + 1);
}

TEST_F(MissionLogicTest, TheRulesReadTheBlockAndTheCounters) {
    EnterGame();
    const Ref<MissionLogic> missions = logic();
    EXPECT_TRUE(missions->IsMissionComplete(eMissionMainType::Daily, 101));
    EXPECT_FALSE(missions->IsMissionComplete(eMissionMainType::Daily, 102));
    // The share that the claimed 2001 counted is no share of today's, which 102 counts.
    EXPECT_TRUE(missions->IsMissionComplete(eMissionMainType::AchieveMent, 2001));
    // A mission counts as started only while it is neither done nor claimed. 102 is under way, 101
    // is done and waits for its claim, and 103 is claimed already.
    EXPECT_TRUE(missions->IsMissionStart(eMissionMainType::Daily, 102));
    EXPECT_FALSE(missions->IsMissionStart(eMissionMainType::Daily, 101));
    EXPECT_FALSE(missions->IsMissionStart(eMissionMainType::Daily, 103));
    EXPECT_EQ(missions->GetCountValue(eMissionMainType::Daily, 101, 1), 3);
    // An id without a row reads as a count of 0 and is not an error for the caller.
    EXPECT_EQ(missions->GetCountValue(eMissionMainType::Daily, 999, 1), 0);

    // A collected pre-quest gives way to its successor; one that is no one's pre-quest stays.
    EXPECT_THAT(Ids(missions->GetSortMissionsByType(eMissionMainType::AchieveMent, 1)), ElementsAre(1003));
    EXPECT_THAT(Ids(missions->GetSortMissionsByType(eMissionMainType::AchieveMent, 2)), ElementsAre(2001, 2002));
    // A category without rows gives no list at all, where one with rows gives a list, so callers
    // must test the optional before they walk it.
    EXPECT_FALSE(missions->GetSortMissionsByType(eMissionMainType::AchieveMent, 9));
    // The points are those of the claimed achievements, 30 of the 120 possible, hence the share of
    // 0.25. The claimed id 9999 has no row and adds nothing.
    EXPECT_EQ(missions->GetAchievementPoint(), 30);
    EXPECT_FLOAT_EQ(missions->GetAchievementComplete(), 0.25f);
}

TEST_F(MissionLogicTest, AClaimIsAppliedOnTrueAndOnlyLoggedOnFalse) {
    EnterGame();
    logic()->GetMissionReward(eMissionMainType::Daily, 101);
    Settle();
    EXPECT_THAT(gate.CallsOf(IMissionServer::GetMissionReward), ElementsAre(std::tuple(eMissionMainType::Daily, 101)));
    // The claim is appended, so 101 comes after the 103 and 104 that the player had claimed
    // before. The achievement page's recent claims depend on this order.
    EXPECT_THAT(Finished(eMissionMainType::Daily), ElementsAre(103, 104, 101));
    EXPECT_TRUE(IsOpen("RewardUI"));

    // From here on the server refuses. The finished list must stay as it was, and the log line
    // carries the counter of the mission's condition, which is 0 because nothing was shared today.
    gate.Answer(IMissionServer::GetMissionReward, false);
    logic()->GetMissionReward(eMissionMainType::Daily, 102);
    Settle();
    EXPECT_THAT(Finished(eMissionMainType::Daily), ElementsAre(103, 104, 101));
    EXPECT_TRUE(log.Saw("MissionLogic type=Daily,id=102 I_reach_condition value=0"));
}

TEST_F(MissionLogicTest, ADailyBoxRaisesItsEventWithThePopUpOfTheSetAndClaimAllTakesTheOpenOnes) {
    EnterGame();
    List<int> boxes;
    Action<> show;
    // The listener keeps the pop-up instead of calling it. That separates the two halves of a box
    // claim: the box is marked as taken once the answer is in, and the rewards are shown only when
    // the listener decides, for example after an animation.
    logic()->GotRewardsEvent.Add(login, [&](int id, Action<> popUp) {
        boxes.Add(id);
        show = popUp;
    });
    logic()->GetMissionActiveCountReward(eMissionMainType::Daily, 2);
    Settle();
    EXPECT_THAT(gate.CallsOf(IMissionServer::GetMissionActiveCountReward),
                ElementsAre(std::tuple(eMissionMainType::Daily, 2)));
    EXPECT_THAT(boxes, ElementsAre(2));
    EXPECT_TRUE(logic()->GetActiveCountItemData(eMissionMainType::Daily, 2)->bgot_reward);
    EXPECT_FALSE(IsOpen("RewardUI")) << "a box is only booked";
    ASSERT_TRUE(show);
    show();
    Settle();
    EXPECT_TRUE(IsOpen("RewardUI"));

    logic()->GetMissionActiveCountReward(eMissionMainType::Daily, 99);
    Settle();
    // Box 99 is not among the stored ones, so the request stops in the client and the count stays
    // at the 1 of box 2.
    EXPECT_EQ(gate.CountOf(IMissionServer::GetMissionActiveCountReward), 1) << "a box that is not stored";

    logic()->OneKeyGetDailyReward(eMissionMainType::Daily);
    Settle();
    // Claim-all adds 101 alone. 102 is not done yet, and 103 and 104 were claimed before and must
    // not be entered twice.
    EXPECT_THAT(Finished(eMissionMainType::Daily), ElementsAre(103, 104, 101));
}

// A box is lit by the points of the missions collected, not of those still to collect: weekly 202 is done, and only
// once it is collected do its 30 points light box 11 (20), never box 12 (60), which the week's two missions would.
TEST_F(MissionLogicTest, ABoxIsLitOnlyByThePointsOfCollectedMissions) {
    EnterGame();
    Scan();
    // Weekly 202 is done here but not collected, and so no box may count yet. The scan must have
    // run before this line, or the 0 would only mean that nothing had been counted.
    EXPECT_EQ(logic()->allCanGetRewardMissionActiveCount.Get(eMissionMainType::Week), 0);
    logic()->GetMissionReward(eMissionMainType::Week, 202);
    Settle();
    Tap("RewardUI/Close");
    Scan();
    EXPECT_EQ(logic()->allCanGetRewardMissionActiveCount.Get(eMissionMainType::Week), 1);
    logic()->GetMissionActiveCountReward(eMissionMainType::Week, 11);
    Settle();
    Scan();
    EXPECT_EQ(logic()->allCanGetRewardMissionActiveCount.Get(eMissionMainType::Week), 0);
    // Box 11 is taken, box 12 needs 60 points where 30 are earned, and 201 is not done, so no
    // reason for a badge remains.
    EXPECT_EQ(Badge(PointType::MissionWeek), 0) << "nothing of the week is left to collect";
}

TEST_F(MissionLogicTest, AnEmptyAchievementClaimAllTipsAndSendsNothing) {
    EnterGame();
    logic()->OneKeyGetAchieveReward({});
    Settle();
    EXPECT_EQ(gate.CountOf(IMissionServer::OneKeyGetAchieveReward), 0);
    EXPECT_THAT(Tips(), ElementsAre("There is nothing to claim yet."));

    // Both ids are asked for, yet only 5001 is done. It joins the finished list and lifts the
    // points from 30 to 50, while 2002 stays out.
    logic()->OneKeyGetAchieveReward({5001, 2002});
    Settle();
    EXPECT_THAT(Finished(eMissionMainType::AchieveMent), ElementsAre(1001, 1002, 2001, 3001, 9999, 5001));
    EXPECT_EQ(logic()->GetAchievementPoint(), 50);
}

TEST_F(MissionLogicTest, ACounterPushCountsTheMissionWithinAListAndLightsTheBadges) {
    EnterGame();
    Scan();
    EXPECT_EQ(logic()->allCanGetRewardMissionCount.Get(eMissionMainType::Daily), 1);
    EXPECT_EQ(logic()->allCanGetRewardMissionActiveCount.Get(eMissionMainType::Daily), 2);

    // One more on counter 3 completes the share mission 102, so the claimable missions go from 101
    // alone to two. Only four frames follow, fewer than a full Scan, because a pushed counter has
    // to show within a pass over the daily list.
    server.Get<standin::StatisticsAnswers>()->Add(3);
    Settle();
    Step(4);
    EXPECT_EQ(logic()->allCanGetRewardMissionCount.Get(eMissionMainType::Daily), 2);
    // The badge reads 1 although two missions and two boxes wait: it marks that something is there
    // and does not add it up.
    EXPECT_EQ(Badge(PointType::MissionDaily), 1);
    EXPECT_EQ(Badge(PointType::MissionZongLan), 1) << "the 30-point box waits";
    EXPECT_EQ(Badge(PointType::MissionAchieveMent), 1);
}

TEST_F(MissionLogicTest, TheDailyBadgeFollowsItsLockAndTheTimeLimitedOneIgnoresIt) {
    // The lock is set before the login, so the badge is never lit first. The count beneath it
    // still reaches 1, which shows that the lock silences the badge and leaves the counting alone.
    server.Get<standin::SystemOpenAnswers>()->Lock(22);
    clock.Set({2024, 3, 9, 12});
    EnterGame();
    StepSeconds(1);
    Scan();
    EXPECT_EQ(logic()->allCanGetRewardMissionCount.Get(eMissionMainType::Daily), 1);
    EXPECT_EQ(Badge(PointType::MissionDaily), 0);
    EXPECT_EQ(logic()->allCanGetRewardMissionCount.Get(eMissionMainType::TimeLimit), 0);
    server.Get<standin::StatisticsAnswers>()->Add(2, 3);
    Settle();
    Scan();
    EXPECT_EQ(Badge(PointType::MissionTimeLimit), 1);
}

TEST_F(MissionLogicTest, TheNewDayEmptiesTheDailyState) {
    EnterGame();
    int refreshes = 0;
    logic()->RefreshMissionEvent.Add(login, [&] { ++refreshes; });
    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    EXPECT_TRUE(Finished(eMissionMainType::Daily).IsEmpty());
    EXPECT_FALSE(logic()->IsMissionGot(eMissionMainType::Daily, 103));
    EXPECT_THAT(Finished(eMissionMainType::AchieveMent), ElementsAre(1001, 1002, 2001, 3001, 9999));
    // More than one refresh is allowed, since the turn of the day may raise the event several
    // times. What matters is that listeners hear of it at least once.
    EXPECT_GE(refreshes, 1);
}

TEST_F(MissionLogicTest, ABlockMadeHereKeepsOnlyWhatTheServerMustStoreAndGainsTheBoxes) {
    EnterGame();
    // This block is separate from the one the client logged in with. EnterGame is still needed,
    // because FixAll consults the loaded rows and the counters to decide what to drop.
    const Ref<MissionDatas> block = New<MissionDatas>();
    const Ref<MissionData> daily = New<MissionData>();
    for (const int id : {101, 555}) {
        const Ref<MissionItemData> item = New<MissionItemData>();
        item->id = id;
        daily->items.Add(item);
    }
    block->missionDatas.Set(eMissionMainType::Daily, daily);
    FixAll(*block);
    EXPECT_TRUE(daily->items.IsEmpty()) << "101's counter has a value here, 555 has no row";
    EXPECT_EQ(block->missionActiveCountDatas.Get(eMissionMainType::Daily)->items.Count(), 3);
    EXPECT_EQ(block->missionActiveCountDatas.Get(eMissionMainType::Week)->items.Count(), 2);
    EXPECT_FALSE(block->missionActiveCountDatas.ContainsKey(eMissionMainType::TimeLimit));

    block->missionActiveCountDatas.Get(eMissionMainType::Daily)->items[0]->bgot_reward = true;
    // The last argument chooses between completing and resetting. With false, boxes that exist
    // keep their claimed mark, so a repeated build loses nothing; with true the marks are cleared,
    // as a new period needs.
    BuildOrResetActiveCountData(*block, eMissionMainType::Daily, false);
    EXPECT_TRUE(block->missionActiveCountDatas.Get(eMissionMainType::Daily)->items[0]->bgot_reward);
    BuildOrResetActiveCountData(*block, eMissionMainType::Daily, true);
    EXPECT_FALSE(block->missionActiveCountDatas.Get(eMissionMainType::Daily)->items[0]->bgot_reward);

    const auto& box = *block->missionActiveCountDatas.Get(eMissionMainType::Daily)->items[1];
    // The second box opens at exactly 40 points: the threshold itself is enough, and 39 is not.
    EXPECT_TRUE(IsComplete(box, eMissionMainType::Daily, 40));
    EXPECT_FALSE(IsComplete(box, eMissionMainType::Daily, 39));
}

} // namespace
} // namespace game::mission

namespace game::mission {
namespace {

TEST_F(MissionLogicTest, AHeroAchievementKeepsItsCategorysAnswerUntilAHeroKindChanges) {
    EnterGame();
    const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton();
    const Ref<Achievement_ITEM> heroRow = HeroAchievement(7001, 22002);
    const Ref<Achievement_ITEM> counterRow = HeroAchievement(7002, 3);
    // Only a row whose answer can change through hero events goes to the fixed list and is
    // remembered. The counter row is left out, and so the list below holds one entry for the two
    // rows passed in.
    EXPECT_TRUE(MissionsRedMgr::IsAddChange(*heroRow));
    EXPECT_FALSE(MissionsRedMgr::IsAddChange(*counterRow));
    red->InitItem(heroRow);
    red->InitItem(counterRow);
    const Ref<MissionsRedMgr::MissionTypeData> category = red->achieveMentDataDic.Get(7);
    ASSERT_TRUE(category);
    EXPECT_EQ(category->fixedList.Count(), 1);

    const Ref<MissionData> data = logic()->GetMissionData(eMissionMainType::AchieveMent);
    const bool first = red->HasMissionRedByType(*logic(), 7, data);
    EXPECT_TRUE(category->hasData);
    EXPECT_EQ(category->result, first);

    const auto heroes = FindPlayerLogic<hero::IHeroLogic>();
    ASSERT_TRUE(heroes);
    red->ChangeEventType(statistics::eConditionType::HeroNum);
    EXPECT_TRUE(category->hasData) << "a kind outside the list clears nothing";

    // If the category was lit from the start, the counter could not change its answer and there
    // would be nothing to see. Otherwise the remembered part stays valid while the counter row is
    // evaluated again, and the result turns true.
    if (!first) {
        // The unflagged row is asked anew: its counter completes it without any event.
        server.Get<standin::StatisticsAnswers>()->Add(3);
        Settle();
        EXPECT_TRUE(red->HasMissionRedByType(*logic(), 7, data));
    }
    heroes->onHeroChanged.Raise(hero::eHeroChangeType::level, nullptr, nullptr);
    EXPECT_FALSE(category->hasData);
}

TEST_F(MissionLogicTest, AStarRewardOfTheBoardAndAFedHolyCoreClearTheCachedCategories) {
    // Chapter 1 of the board is cleared with two stars, so its first star reward can be claimed.
    server.Get<standin::OracleAnswers>()->db->SetStageStar(1, 2);
    EnterGame();
    const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton();
    const Ref<Achievement_ITEM> heroRow = HeroAchievement(7001, 22002);
    red->InitItem(heroRow);
    const Ref<MissionsRedMgr::MissionTypeData> category = red->achieveMentDataDic.Get(7);
    ASSERT_TRUE(category);
    const Ref<MissionData> data = logic()->GetMissionData(eMissionMainType::AchieveMent);
    // Asking for the category fills its kept answer. It is called again before each event, because
    // an answer already cleared by the previous event would make the next check pass without
    // proving anything.
    const auto cache = [&] {
        red->HasMissionRedByType(*logic(), 7, data);
        return category->hasData;
    };

    ASSERT_TRUE(cache());
    const Ref<oracle::OracleLogic> board = oracle::OracleLogic::singleton();
    ASSERT_TRUE(board);
    EXPECT_TRUE(Await(board->FetchStarReward(1, 1)));
    EXPECT_FALSE(category->hasData) << "a claimed star of the board";

    ASSERT_TRUE(cache());
    const Ref<holy_mark::HolyMarkLogic> marks = holy_mark::HolyMarkLogic::singleton();
    ASSERT_TRUE(marks);
    List<Guid> food;
    // At most two marks serve as food, and entries without a stored record are passed over because
    // they have no UUID to send.
    for (const Ref<holy_mark::LocalHolyMarkData>& mark : marks->GetHolyMarkSortDic(-1))
        if (mark->dBHolyMarkData && food.Count() < 2)
            food.Add(mark->dBHolyMarkData->UUID);
    ASSERT_FALSE(food.IsEmpty());
    marks->HolyCoreStrength(FindPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(1001)->guid(), food);
    Settle();
    EXPECT_EQ(gate.CountOf(holy_mark::IHolyMarkServer::HolyCoreStrength), 1);
    EXPECT_FALSE(category->hasData) << "a fed holy core";
}

// The server pushes the player's periods as they turn (here the row of every day from noon to two), and each turn
// has the achievements' badges asked anew: a category's kept answer goes at the start and at the end, not between.
TEST_F(MissionLogicTest, ThePeriodsThatTheServerPushesHaveTheCategoriesAskedAnew) {
    // The login happens ten seconds before the period, so its start is seen as a turn and is not
    // already part of the state that the client logs in to.
    clock.Set({2024, 3, 9, 11, 59, 50});
    EnterGame();
    const Ref<MissionsRedMgr> red = MissionsRedMgr::singleton();
    red->InitItem(HeroAchievement(7001, 22002));
    const Ref<MissionsRedMgr::MissionTypeData> category = red->achieveMentDataDic.Get(7);
    ASSERT_TRUE(category);
    const Ref<MissionData> data = logic()->GetMissionData(eMissionMainType::AchieveMent);
    const auto cache = [&] {
        red->HasMissionRedByType(*logic(), 7, data);
        return category->hasData;
    };
    List<int> started;
    List<int> ended;
    Player::Me()->onPeriodStart.Add(login, [&](int period, int) { started.Add(period); });
    Player::Me()->onPeriodEnd.Add(login, [&](int period) { ended.Add(period); });

    ASSERT_TRUE(cache());
    SetClock({2024, 3, 9, 11, 59, 59});
    Settle();
    EXPECT_TRUE(category->hasData) << "before noon";
    SetClock({2024, 3, 9, 12, 0, 0});
    Settle();
    EXPECT_FALSE(category->hasData) << "at noon";
    EXPECT_TRUE(started.Contains(1));

    // The answer was dropped at noon and has to be filled again, or the check at half past twelve
    // could not show that it survives inside the period.
    ASSERT_TRUE(cache());
    SetClock({2024, 3, 9, 12, 30, 0});
    Settle();
    EXPECT_TRUE(category->hasData) << "inside the period";
    SetClock({2024, 3, 9, 14, 0, 0});
    Settle();
    EXPECT_FALSE(category->hasData) << "at two";
    EXPECT_TRUE(ended.Contains(1));
    // Other periods may turn as well, so only those numbered 1 are counted. Moving the clock to
    // 12:30 and to 14:00 must not announce the same start again.
    EXPECT_EQ(started.FindAll([](int period) { return period == 1; }).Count(), 1) << "one start";
}

} // namespace
} // namespace game::mission
