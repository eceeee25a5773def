#include "economy/money/api/MoneyTemplates.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/Values.h"
#include "social/dispatch/api/FinishNowPrice.h"
#include "social/dispatch/api/ValueRows.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/guide/api/GuideManager.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/dispatch/DispatchTest.h"
#include "tests/tables/TrustingChecks.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <limits>

namespace game::dispatch {
namespace {

using money::MoneyEnum::TypeEnum;
using testing::Contains;
using testing::ElementsAre;
using Verdict = appointment::AppointMissionEnum::MissionVerifyError;

class DispatchLogicTest : public DispatchTest {
protected:
    void Verify(Verdict verdict) {
        gate.Push(IAppointMissionClient::VerifyCallBack, verdict);
        Settle();
    }
    Ref<DBAppointMission> Record(int cardId, int level) {
        const auto mission = New<DBAppointMission>();
        mission->guid = Guid::NewGuid();
        mission->cardId = cardId;
        mission->level = level;
        return mission;
    }
};

TEST_F(DispatchLogicTest, DurationsLimitsAndTableRules) {
    SetTable("quest", "ID|level|position|type|Icon|power|players|request|time|reward1|reward2|rarity\n"
                      "1|1|1|1|x|1.5|1|-1|3601|0|0|0\n2|1|9|1|x|1|1|-1|600|0|0|0\n");
    SetTable("questlv", "id|power_normal|normalCount|specialCount|money_type|timelvfactor|rank|exp|oldlvmax\n"
                        "1|1001|1|1|3|1.5|C|100|0\n");
    SetTable("timefactor", "id|timeposfactor|timecountfactor\n1|1|1\n");
    SetTable("en/quest_s", "ID|name|content\n1|One|first\\nsecond\n");
    SetTable("request", "ID|players|sex|power|from|tarot|hero_id|species_name|country_name|difficulty\n"
                        "1|1|-1|2|0|0|-1|-1|-1|1\n2|1|9|-1|-1|0|999|-1|-1|1\n3|1|2|-1|-1|0|-1|-1|-1|2\n");
    ClearMissions();
    EnterGame();

    EXPECT_EQ(CommonUtil::GetMissionTime(1, 1), 5401); // 5401.5, cut
    EXPECT_EQ(CommonUtil::DayClock(5401), "01:30:01");
    EXPECT_EQ(CommonUtil::DayClock(90000), "01:00:00");
    EXPECT_EQ(CommonUtil::GetMissionTime(2, 1), 900);
    log.ExpectError("timefactorTable GetTimeFactorByPos timefactor_ITEM==null pos:9");
    EXPECT_EQ(CommonUtil::GetMissionTime(3, 1), 0);
    log.ExpectError("CommonUtil GetMissionTime quest_ITEM==null, id:3");
    EXPECT_EQ(CommonUtil::GetMissionTime(1, 5), 0);
    log.ExpectError("CommonUtil GetMissionTime questlv_ITEM==null, id:5");
    EXPECT_EQ(QuestsTable::Find(1)->content, "first\nsecond");

    const Ref<DBAppointMission> one = Record(1, 1);
    Logic()->AddNewMission(one, true);
    EXPECT_EQ(Logic()->data.Get(one->guid)->battleLimit, 1501);
    EXPECT_TRUE(Logic()->data.Get(one->guid)->isNew);
    Logic()->AddNewMission(Record(2, 1), false);
    log.ExpectError("HandleData not fount qsItem id=2");
    Logic()->AddNewMission(Record(1, 4), false);
    log.ExpectError("HandleData not fount questlv id=4");
    EXPECT_EQ(Logic()->data.Count(), 1);
    EXPECT_EQ(Logic()->data.Get(one->guid)->AppointMissionLevel(), "C");
    EXPECT_EQ(AppointMissionItemData(Record(1, 4), "", "", "", "", 0).AppointMissionLevel(), "D");

    for (const auto& [passed, left] : {std::pair{0, 600}, {599, 1}, {600, 0}, {601, 0}}) {
        one->lastAppointTime = TimeMgr::singleton()->totalSecond() - passed;
        EXPECT_EQ(one->GetLeftAppointTime(600), left) << passed;
    }
    EXPECT_EQ(one->GetLeftAppointTime(0), 0);

    // Only a row's first broken rule is reported; the rows stay.
    TrustingChecks checks;
    RequestTable::singleton()->Check(checks);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("RequestTable item.from=0 is not right!!!"),
                                              testing::HasSubstr("RequestTable not fount hero_id=999")));
    EXPECT_EQ(RequestTable::singleton()->dic.Get(1).Count(), 2);
    EXPECT_EQ(RequestTable::singleton()->dic.Get(2).Count(), 1);
    EXPECT_TRUE(QuestTable::singleton()->questLvDatas.Count() == 0 &&
                QuestTable::singleton()->hightQuestLvDatas.Count() == 0);
    EXPECT_EQ(Values::Get().MaxCounts.Count(), 4);
}

TEST_F(DispatchLogicTest, AFullStateKeepsTheOfferedAndRunningMissionsAndWhoIsAway) {
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 60);
    const Ref<DBAppointMission> done = Mission(104, {1004}, 60);
    done->state = State::Finished;
    Mission(101);
    EnterGame();
    EXPECT_FALSE(Logic()->data.ContainsKey(done->guid));
    EXPECT_EQ(Logic()->data.Count(), 2);
    EXPECT_EQ(Logic()->useHeros.Count(), 2);
    EXPECT_TRUE(Logic()->allHeros.Contains(HeroOf(1004)));
    EXPECT_FALSE(Logic()->curShowGuideBubbleState); // one is running

    List<Ref<AppointMissionItemData>> over, doing;
    Logic()->GetAllAppointMissionQuest(over, doing);
    EXPECT_TRUE(over.IsEmpty());
    ASSERT_EQ(doing.Count(), 1);
    EXPECT_EQ(doing[0]->guid(), toll->guid);

    // A state that no longer holds the mission frees its heroes.
    answers->db->allAppointMission.Remove(toll->guid);
    PushState();
    Logic()->RefreshGuideBubble();
    EXPECT_TRUE(Logic()->useHeros.IsEmpty());
    EXPECT_EQ(Logic()->allHeros.Count(), Heroes().Count());
    EXPECT_TRUE(Logic()->curShowGuideBubbleState);

    // A hero raised twice is free once.
    const Ref<hero::IHero> hero = HeroOf(1001);
    Logic()->heroLogic.Lock()->AddHeroEvent.Raise(hero);
    Logic()->heroLogic.Lock()->AddHeroEvent.Raise(hero);
    EXPECT_EQ(Logic()->allHeros.Count(), Heroes().Count());
}

TEST_F(DispatchLogicTest, TheBubbleShowsWhileEveryMissionIsOffered) {
    List<bool> told;
    ClearMissions();
    Mission(101);
    Mission(102);
    EnterGame();
    EXPECT_TRUE(Logic()->curShowGuideBubbleState);
    EXPECT_THAT(TextsOf("GuideUI1"), Contains("Send heroes on missions!"));
    Logic()->showGuideBubbleAct = [&told](bool show) { told.Add(show); };

    const Ref<DBAppointMission> first = answers->db->allAppointMission.Values()[0];
    first->state = State::ON;
    first->lastAppointTime = Now();
    PushState();
    Logic()->RefreshGuideBubble();
    EXPECT_FALSE(Logic()->curShowGuideBubbleState);

    // No missions: the bubble asks for a reset while one is held.
    ClearMissions();
    PushState();
    Logic()->RefreshGuideBubble();
    server.Get<standin::MoneyAnswers>()->Add(TypeEnum::AppointMissionResetNum, -2);
    Settle();
    Logic()->RefreshGuideBubble();
    EXPECT_THAT(told, ElementsAre(false, true, false));
}

TEST_F(DispatchLogicTest, VerdictsShowTheirTips) {
    EnterGame();
    Verify(Verdict::HeroBattleNotEnoughError);
    EXPECT_THAT(Tips(), ElementsAre("The heroes chosen are not strong enough."));
    Verify(Verdict::MaxCountError);
    Verify(Verdict::Succeed);
    EXPECT_EQ(Tips().size(), 1u);
    Verify(Verdict::MissionFetchedError);
    log.ExpectError("VerifyCallBack not find error=MissionFetchedError");
    EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(DispatchLogicTest, FetchAllAndTheFinishPush) {
    ClearMissions();
    EnterGame();
    Logic()->FetchAll();
    EXPECT_THAT(Tips(), ElementsAre("No mission is ready to collect."));

    ClearMissions();
    for (const int kind : {101, 102, 103})
        Mission(kind, {}, 100000, State::ON);
    const Ref<DBAppointMission> running = Mission(105, {1001}, 10);
    PushState();
    EXPECT_EQ(Logic()->GetSucCount(), 3);
    Logic()->FetchAll();
    Settle();
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::FinishAppointMission), 3);
    EXPECT_EQ(Logic()->GetSucCount(), 0);
    EXPECT_EQ(Logic()->data.Count(), 4); // each replaced
    EXPECT_EQ(Logic()->leftCount, 2);

    // A push for a mission not held changes nothing; one without a replacement still takes the count.
    const auto stray = New<FinishMissionData>();
    stray->guid = Guid::NewGuid();
    stray->leftCount = 9;
    gate.Push(IAppointMissionClient::NotifyMissionFinished, stray);
    Settle();
    EXPECT_EQ(Logic()->leftCount, 2);
    const auto alone = New<FinishMissionData>();
    alone->guid = running->guid;
    alone->leftCount = 1;
    gate.Push(IAppointMissionClient::NotifyMissionFinished, alone);
    Settle();
    EXPECT_EQ(Logic()->data.Count(), 3);
    EXPECT_EQ(Logic()->leftCount, 1);
    EXPECT_TRUE(Logic()->allHeros.Contains(HeroOf(1001)));
}

TEST_F(DispatchLogicTest, TheLevelChangesOnlyWithMoreThanFourMissions) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    EnterGame();
    Open(AppointMissionName);
    Tap("AppointMissionUI/LevelDown");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Switch to the missions of rank B? The missions on offer are replaced.");
    Tap("MessageBox/OK");
    EXPECT_THAT(gate.CallsOf(IAppointMissionServer::ChangeLv), ElementsAre(std::tuple{false}));
    EXPECT_THAT(Tips(), Contains("The dispatch level has been switched."));
    EXPECT_EQ(Logic()->questUseLvID, 2);
    EXPECT_TRUE(IsShown("AppointMissionUI/LevelUp") && !IsShown("AppointMissionUI/LevelDown"));

    answers->db->allAppointMission.Remove(answers->db->allAppointMission.Keys()[0]);
    PushState();
    Tap("AppointMissionUI/LevelUp");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Switch to the missions of rank A+? The missions on offer are replaced.");
    Tap("MessageBox/OK");
    EXPECT_THAT(Tips(), Contains("The level can be switched only with more than four missions held."));
    ClearMissions();
    PushState();
    Tap("AppointMissionUI/LevelUp");
    Tap("MessageBox/OK");
    EXPECT_THAT(Tips(), Contains("There are no missions to switch."));
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::ChangeLv), 1);
}

TEST_F(DispatchLogicTest, ResetsAskFirstAndNeedACount) {
    EnterGame();
    Open(AppointMissionName);
    EXPECT_EQ(TextOf("AppointMissionUI/times"), "Resets: 2/2");
    ClearMissions();
    PushState();
    Logic()->leftCount = 0;
    UIMgr::singleton()->FindView<AppointMissionUI>()->RefreshAppointMission();
    EXPECT_EQ(TextOf("AppointMissionUI/noMissions"), "All missions done: reset for new ones.");
    EXPECT_TRUE(IsShown("AppointMissionUI/Reset") && !IsShown("AppointMissionUI/FetchAll"));
    EXPECT_EQ(TextOf("AppointMissionUI/story"), "Reset to be offered new missions.");

    Tap("AppointMissionUI/Reset");
    Tap("MessageBox/Cancel");
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::ResetMissions), 0);
    Tap("AppointMissionUI/Reset");
    Tap("MessageBox/OK");
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::ResetMissions), 1);
    EXPECT_EQ(Logic()->data.Count(), 5);
    EXPECT_EQ(TextOf("AppointMissionUI/times"), "Resets: 1/2");

    server.Get<standin::MoneyAnswers>()->Add(TypeEnum::AppointMissionResetNum, -1);
    ClearMissions();
    PushState();
    UIMgr::singleton()->FindView<AppointMissionUI>()->RefreshAppointMission();
    EXPECT_TRUE(IsShown("AppointMissionUI/BuyReset"));
    Tap("AppointMissionUI/Reset");
    EXPECT_THAT(Tips(), Contains("No resets are left today."));
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::ResetMissions), 1);
}

// A mission whose duration passes an int's range, from a row's large time: both ends keep it at an int's bound, so the
// client counts it as running and the stand-in, a day later, refuses to finish it.
TEST_F(DispatchLogicTest, ADurationPastAnIntRunsAtBothEnds) {
    SetTable("quest", SampleWith("quest", {{102, {{"time", "2147483647"}}}}));
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 86400);
    EnterGame();
    EXPECT_EQ(CommonUtil::GetMissionTime(toll->cardId, toll->level), std::numeric_limits<int>::max());
    const Ref<AppointMissionItemData> mission = Logic()->data.Get(toll->guid);
    ASSERT_TRUE(mission);
    EXPECT_EQ(AppointMissionLogic::LeftSeconds(*mission), std::numeric_limits<int>::max() - 86400);
    Player::Me()->SendR(IAppointMissionServer::FinishAppointMission, toll->guid);
    Settle();
    EXPECT_EQ(answers->db->allAppointMission.Get(toll->guid)->state, State::ON) << "still running";
}

TEST_F(DispatchLogicTest, MidnightRestoresTheResetsUpToTheCapTheCountShows) {
    EnterGame();
    Open(AppointMissionName);
    server.Get<standin::MoneyAnswers>()->Add(TypeEnum::AppointMissionResetNum, -2);
    Settle();
    UIMgr::singleton()->FindView<AppointMissionUI>()->RefreshAppointMission();
    EXPECT_EQ(TextOf("AppointMissionUI/times"), "Resets: 0/2");
    SetClock(ManualClock::DefaultStart().date().AddDays(1).AddMinutes(1));
    Settle();
    UIMgr::singleton()->FindView<AppointMissionUI>()->RefreshAppointMission();
    EXPECT_EQ(TextOf("AppointMissionUI/times"), "Resets: 2/2");
}

TEST_F(DispatchLogicTest, FinishingNowCostsAWholeDiamondPerBlockBegun) {
    ClearMissions();
    // 2376 seconds at level 2.
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 2376 - 300);
    EnterGame();
    for (const auto& [left, cost] : {std::pair{300, 1}, {301, 2}, {0, 0}}) {
        Logic()->data.Get(toll->guid)->db->lastAppointTime = TimeMgr::singleton()->totalSecond() - (2376 - left);
        Logic()->CompleteImmediatelyAppointMission(toll->guid);
        StepUntil([] { return IsOpen("MessageBox"); });
        Step(2);
        EXPECT_EQ(TextOf("MessageBox/mMsg"), Format("Finish this mission at once for {0} diamonds?", cost)) << left;
        Tap("MessageBox/Cancel");
        StepUntil([] { return !IsOpen("MessageBox"); });
    }
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::CompleteImmediatelyAppointMission), 0);
}

// One unit for each started block of the row's minutes, worked out in float: a quotient that rounds up to a whole
// count in float asks one block more than in exact arithmetic. A quotient that no int holds converts to the lowest
// int, before the started block is added. A row of no time or less asks the lowest int whatever the time left: below
// 0 its quotient would leave 1 for half a block and nothing for a block and a half.
TEST(FinishNowPriceTest, TheCountIsAFloatQuotientConvertedAsToIntConverts) {
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Largest = std::numeric_limits<int>::max();
    const struct {
        int seconds;
        float minutes;
        int price;
    } cases[] = {
        {1000, 5, 4},
        {600, 5, 2},
        {300, 5, 1},
        {301, 5, 2},
        {0, 5, 0}, // whole blocks and started ones
        {1000, 1.5, 12},
        {369, 1.23f, 6},
        {738, 1.23f, 11}, // a float quotient rounded up to a whole count
        {Largest, 5, 7158280},
        {Largest, 1e-9f, Lowest + 1}, // the most seconds, and a quotient past an int
        {1000, 0, Lowest},
        {0, 0, Lowest},
        {1000, -5, Lowest},
        {4500, -150, Lowest},
        {13500, -150, Lowest},
        {9000, -150, Lowest}, // a row of no time, or less: half a block, a block and a half, a whole block
    };
    for (const auto& c : cases)
        EXPECT_EQ(FinishNowPrice(c.seconds, c.minutes), c.price) << c.seconds << " s at " << c.minutes << " min";
}

TEST_F(DispatchLogicTest, GoingToTheBackgroundSchedulesANoticePerRunningMission) {
    ClearMissions();
    Mission(101, {1001}, 100);
    Mission(102, {1002}, 200);
    Mission(103, {1004}, 100000);
    Mission(104);
    EnterGame();
    Logic()->RegisterPushMessage();
    const auto left = [](int cardId) {
        return AppointMissionLogic::LeftSeconds(*Logic()->data.Values().Find(
            [cardId](const Ref<AppointMissionItemData>& mission) { return mission->id() == cardId; }));
    };
    EXPECT_TRUE(log.Saw(Format("pushTimetime:{0}", left(101))));
    EXPECT_TRUE(log.Saw(Format("pushTimetime:{0}", left(102))));
    EXPECT_FALSE(log.Saw("pushTimetime:0"));
}

} // namespace
} // namespace game::dispatch
