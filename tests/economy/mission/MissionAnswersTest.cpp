#include "standin/mission/MissionAnswers.h"
#include "economy/mission/MissionLogic.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/ui/MissionDailyActiveRewardBox.h"
#include "economy/mission/ui/MissionUI.h"
#include "economy/mission/ui/MissionUIItem.h"
#include "economy/reward/api/UIRewardItem.h"
#include "records/mission/Remote.h"
#include "shell/player/Player.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/economy/mission/PlayedBefore.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::mission {
namespace {

// The server pays a mission only when its appear conditions and then its reach conditions are finished, an empty list
// passing, and never one without any condition, which never runs and is not listed. Daily mission 102 takes the lists
// of a row: condition 13 (a battle today) is finished, 3 (a share today) is not. A mission that the page offers is
// claimed there and pays what the pop-up shows; one that it holds back is asked for directly and refused, booking
// nothing.

constexpr int Finished = 13;
constexpr int Unfinished = 3;
constexpr int Mission = 102;

struct Conditions {
    const char* name;
    const char* appear;
    const char* reach;
    /// What the client's IsMissionComplete says, and whether the page lists the mission.
    bool complete;
    bool listed;
};

class MissionAnswersTest : public GameTest, public testing::WithParamInterface<Conditions> {
protected:
    MissionAnswersTest() { PlayedBefore(*server.Get<standin::StatisticsAnswers>()); }
};

TEST_P(MissionAnswersTest, IsPaidOnlyWhenComplete) {
    const Conditions& c = GetParam();
    SetTable("Daily", SampleWith("Daily", {{Mission, {{"appear_condition", c.appear}, {"reach_condition", c.reach}}}}));
    EnterGame();
    const auto counters = server.Get<standin::StatisticsAnswers>();
    ASSERT_TRUE(counters->Finished(Finished));
    ASSERT_FALSE(counters->Finished(Unfinished));
    EXPECT_EQ(GetPlayerLogic<IMissionLogic>()->IsMissionComplete(
                  MissionPublicPlugin::GetMissionTemplate(eMissionMainType::Daily, Mission)),
              c.complete);

    StepToHome();
    Tap("MainUI/Missions");
    StepUntil([] { return IsOpen(MissionUI::UIName); });
    Step(2);
    Ref<MissionUIItem> cell;
    for (const Ref<MissionUIItem>& item : NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionUIItem>())
        if (item->template_ && item->template_->I_id() == Mission)
            cell = item;
    ASSERT_EQ(cell != nullptr, c.listed);
    const bool paid = c.complete && c.listed;
    Ledger ledger(*this);
    if (paid) {
        ASSERT_TRUE(cell->getObj->active());
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(cell->getObj).value());
        StepUntil([] { return IsOpen("RewardUI"); });
        Step(2);
        ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    } else {
        EXPECT_FALSE(cell && cell->getObj->active()) << "no claim is offered";
        EXPECT_FALSE(
            Await<bool>(Player::Me()->SendR(IMissionServer::GetMissionReward, eMissionMainType::Daily, Mission)));
        ledger.ExpectChanged();
    }
    EXPECT_EQ(server.Get<standin::MissionAnswers>()
                  ->db->missionDatas.Get(eMissionMainType::Daily)
                  ->finished.Contains(Mission),
              paid);
}

INSTANTIATE_TEST_SUITE_P(Claims, MissionAnswersTest,
                         testing::Values(Conditions{"BothListsFinished", "13", "13", true, true},
                                         Conditions{"AppearOnlyFinished", "13", "", true, true},
                                         Conditions{"ReachOnlyFinished", "", "13", true, true},
                                         Conditions{"AppearUnfinished", "3", "13", false, true},
                                         Conditions{"ReachUnfinished", "13", "3", false, true},
                                         Conditions{"NoConditionsNeverRuns", "", "", true, false}),
                         [](const testing::TestParamInfo<Conditions>& info) { return std::string(info.param.name); });

// A box of points opens once the collected missions of its kind give its points, and pays once. The player has 40
// daily points (103 and 104) and no weekly ones; box 2 asks for 40, box 3 for 100, weekly box 11 for 20. The page's
// boxes tap what they show open, and one that they show shut sends nothing and is asked for directly.
struct BoxClaim {
    const char* name;
    eMissionMainType type;
    int box;
    bool claimedBefore;
    bool granted;
};

class MissionBoxAnswersTest : public GameTest, public testing::WithParamInterface<BoxClaim> {};

TEST_P(MissionBoxAnswersTest, IsPaidOnlyWhenItsPointsAreReached) {
    const BoxClaim& c = GetParam();
    const auto answers = server.Get<standin::MissionAnswers>();
    if (c.claimedBefore)
        for (const Ref<MissionActiveCountItemData>& box : answers->db->missionActiveCountDatas.Get(c.type)->items)
            box->bgot_reward = box->bgot_reward || box->id == c.box;
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    if (c.type == eMissionMainType::Daily && c.box <= 3) {
        Tap("MainUI/Missions");
        StepUntil([] { return IsOpen(MissionUI::UIName); });
        Step(2);
        const List<Ref<MissionDailyActiveRewardBox>> boxes =
            NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionDailyActiveRewardBox>();
        ASSERT_EQ(boxes.Count(), 3);
        EXPECT_EQ(boxes[c.box - 1]->isComplete && !c.claimedBefore, c.granted) << "the page shows it open";
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(boxes[c.box - 1]->rewardRoot->node()).value());
        Settle();
        if (c.granted) {
            StepSeconds(1.5);
            ASSERT_TRUE(IsOpen("RewardUI"));
            ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
            return;
        }
        EXPECT_EQ(gate.CountOf(IMissionServer::GetMissionActiveCountReward), 0);
    }
    const auto result = Await<Ref<GetMisssRewardResult>>(
        Player::Me()->SendR(IMissionServer::GetMissionActiveCountReward, c.type, c.box));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->succeed, c.granted);
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(Boxes, MissionBoxAnswersTest,
                         testing::Values(BoxClaim{"AtItsPoints", eMissionMainType::Daily, 2, false, true},
                                         BoxClaim{"BelowThem", eMissionMainType::Daily, 3, false, false},
                                         BoxClaim{"ClaimedBefore", eMissionMainType::Daily, 1, true, false},
                                         BoxClaim{"AWeeklyBoxCountsOnlyTheWeeksPoints", eMissionMainType::Week, 11,
                                                  false, false},
                                         BoxClaim{"NoSuchBox", eMissionMainType::Daily, 9, false, false}),
                         [](const testing::TestParamInfo<BoxClaim>& info) { return std::string(info.param.name); });

// A mission runs only while the period of one of its conditions does, and a condition that does not run is not
// finished: timed mission 301 asks for three battles won at the weekend (condition 2, on the weekend's counter), and
// the player won them. On Sunday the page lists it and its claim pays; once the weekend is over the page drops it, and
// the server refuses it too, booking nothing.
struct Period {
    const char* name;
    DateTime now;
    bool runs;
};

class MissionPeriodAnswersTest : public GameTest, public testing::WithParamInterface<Period> {};

TEST_P(MissionPeriodAnswersTest, IsPaidOnlyWhileItsConditionsRun) {
    constexpr int Timed = 301;
    constexpr int AtTheWeekend = 2;
    const Period& c = GetParam();
    clock.Set(c.now);
    const auto counters = server.Get<standin::StatisticsAnswers>();
    EnterGame();
    // The periods' timers take the time once it moves; then the three battles are won.
    StepSeconds(1);
    counters->Add(AtTheWeekend, 3);
    Settle();
    EXPECT_EQ(counters->Running(AtTheWeekend), c.runs);
    EXPECT_EQ(counters->Finished(AtTheWeekend), c.runs);
    const Ref<IMissionTemplate> row = MissionPublicPlugin::GetMissionTemplate(eMissionMainType::TimeLimit, Timed);
    EXPECT_EQ(MissionPublicPlugin::IsTimeLimitRunning(row), c.runs);

    StepToHome();
    Tap("MainUI/Missions");
    StepUntil([] { return IsOpen(MissionUI::UIName); });
    Tap("MissionUI/Tab1");
    Step(2);
    Ref<MissionUIItem> cell;
    for (const Ref<MissionUIItem>& item : NodeAt("MissionUI/timedPage")->GetAllBelow<MissionUIItem>())
        if (item->template_ && item->template_->I_id() == Timed)
            cell = item;
    ASSERT_EQ(cell != nullptr, c.runs);
    Ledger ledger(*this);
    if (c.runs) {
        ASSERT_TRUE(cell->getObj->active());
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(cell->getObj).value());
        StepUntil([] { return IsOpen("RewardUI"); });
        Step(2);
        ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    } else {
        EXPECT_FALSE(
            Await<bool>(Player::Me()->SendR(IMissionServer::GetMissionReward, eMissionMainType::TimeLimit, Timed)));
        ledger.ExpectChanged();
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, MissionPeriodAnswersTest,
                         testing::Values(Period{"OnSunday", {2024, 3, 10, 12, 0, 0}, true},
                                         Period{"OnceTheWeekendIsOver", {2024, 3, 11, 12, 0, 0}, false}),
                         [](const testing::TestParamInfo<Period>& info) { return std::string(info.param.name); });

// A mission of a chain waits until the one before it is collected: achievement 1003, done, follows 1002. While 1002
// is not collected the client does not show 1003 and the server refuses it, booking nothing; once it is, both agree
// that 1003 shows and pays.
class MissionChainAnswersTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    MissionChainAnswersTest() { PlayedBefore(*server.Get<standin::StatisticsAnswers>()); }
};

TEST_P(MissionChainAnswersTest, WaitsForTheOneBefore) {
    constexpr int Next = 1003;
    constexpr int Before = 1002;
    const bool beforeCollected = GetParam();
    SetTable("Achievement", SampleWith("Achievement", {{Next, {{"reach_condition", "13"}}}}));
    if (!beforeCollected)
        server.Get<standin::MissionAnswers>()
            ->db->missionDatas.Get(eMissionMainType::AchieveMent)
            ->finished.Remove(Before);
    EnterGame();
    const auto logic = GetPlayerLogic<IMissionLogic>();
    const Ref<IMissionTemplate> row = MissionPublicPlugin::GetMissionTemplate(eMissionMainType::AchieveMent, Next);
    ASSERT_TRUE(logic->IsMissionComplete(row));
    EXPECT_EQ(logic->IsMissionAppear(logic->GetMissionData(eMissionMainType::AchieveMent), row, true), beforeCollected);
    Ledger ledger(*this);
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(IMissionServer::GetMissionReward, eMissionMainType::AchieveMent, Next)),
              beforeCollected);
    if (!beforeCollected)
        ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(Chains, MissionChainAnswersTest, testing::Bool());

// A mission is paid only under its own kind: daily 101 is done and not yet collected, weekly 201 is done too. Asked as
// a weekly mission, 201 as a daily one, or under the enumeration's end, which is no kind, each is refused and books
// nothing, and no record of the made-up kind is kept; asked as itself, 101 pays once.
class MissionKindAnswersTest : public GameTest {
protected:
    MissionKindAnswersTest() { PlayedBefore(*server.Get<standin::StatisticsAnswers>()); }
};

TEST_F(MissionKindAnswersTest, AMissionIsPaidOnlyUnderItsOwnKind) {
    EnterGame();
    const auto answers = server.Get<standin::MissionAnswers>();
    const auto claim = [this](eMissionMainType type, int id) {
        return Await<bool>(Player::Me()->SendR(IMissionServer::GetMissionReward, type, id));
    };
    {
        Ledger ledger(*this);
        EXPECT_FALSE(claim(eMissionMainType::Week, 101));
        EXPECT_FALSE(claim(eMissionMainType::Daily, 201));
        EXPECT_FALSE(claim(eMissionMainType::Max, 101));
        EXPECT_FALSE(Await<Ref<GetMisssRewardResult>>(
                         Player::Me()->SendR(IMissionServer::GetMissionActiveCountReward, eMissionMainType::Max, 1))
                         ->succeed);
        ledger.ExpectChanged();
    }
    EXPECT_FALSE(answers->db->missionDatas.ContainsKey(eMissionMainType::Max));
    EXPECT_FALSE(answers->db->missionActiveCountDatas.ContainsKey(eMissionMainType::Max));
    EXPECT_TRUE(claim(eMissionMainType::Daily, 101));
    EXPECT_FALSE(claim(eMissionMainType::Daily, 101));
}

} // namespace
} // namespace game::mission
