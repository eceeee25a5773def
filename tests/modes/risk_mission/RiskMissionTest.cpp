#include "economy/activity/ActivityClientLogic.h"
#include "framework/time/Clock.h"
#include "modes/risk_mission/RiskMissionClientLogic.h"
#include "modes/risk_mission/Tables.h"
#include "modes/risk_mission/ui/RiskMissionItem.h"
#include "modes/risk_mission/ui/RiskMissionUI.h"
#include "records/activity/Remote.h"
#include "records/risk_mission/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/risk_mission/RiskMissionAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/RowMarks.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace game::risk_mission {
namespace {

using activity::ActivityEnum;
using activity::ActivityState;
using testing::ElementsAre;

class RiskMissionTest : public GameTest {
protected:
    // Runs before any test enters the game, so the client meets only the risk-mission activity.
    // The samples are built around the current clock, and at least one must be of this kind for
    // the first element to exist.
    RiskMissionTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll(
            [](const Ref<activity::BaseActivity>& activity) { return activity->type != ActivityEnum::RiskMission; });
        server.Get<standin::ActivityAnswers>()->activities = all;
        risks = all[0];
    }

    /// Another risk-mission activity like the first, with its own data.
    Ref<activity::BaseActivity> Another(std::string data) {
        const auto other = New<activity::BaseActivity>();
        other->Clone(*risks);
        // Claims are kept by activity guid, so a copy with the old guid would share the claims of
        // the first activity.
        other->guid = Guid::NewGuid();
        other->data = std::move(data);
        server.Get<standin::ActivityAnswers>()->activities.Add(other);
        return other;
    }
    void PushState(const Ref<activity::BaseActivity>& act, ActivityState state) {
        // The record is shared with the server's list, so both the server's copy and the pushed
        // one carry the new state.
        act->state = state;
        gate.Push(activity::IActivityClient::ActivityStateChange, act);
        Settle();
    }
    void OpenPage() {
        activity::ActivityClientLogic::singleton()->OpenActivity(ActivityEnum::RiskMission);
        StepUntil([] { return IsShown("UIActivity/RiskMissionUI"); });
        // The page can be shown before its rows are filled, so a few more frames pass.
        Step(3);
    }
    // Looked up on each call, because a relogin means opening the page again and an older
    // reference may no longer be the one on screen.
    static Ref<RiskMissionUI> Page() { return At<RiskMissionUI>("UIActivity/RiskMissionUI"); }
    static int Badge() {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return points->GetRedCount(PointType::RiskMission);
    }
    static List<int> Ids(const List<Ref<RiskMission_ITEM>>& rows) {
        // Keeps the order of the rows, so the tests can check order as well as content.
        List<int> ids;
        for (const Ref<RiskMission_ITEM>& row : rows)
            ids.Add(row->id);
        return ids;
    }
    static Ref<RiskMissionClientLogic> logic() { return RiskMissionClientLogic::singleton(); }

    Ref<activity::BaseActivity> risks;
};

TEST_F(RiskMissionTest, ThePageListsTheGroupInFileOrderAndAGrantedClaimIsMarked) {
    EnterGame();
    StepToHome();
    // Two missions are claimable, yet the badge is 1: it does not count missions. It stays at 1
    // after the first claim and falls to 0 after the second.
    EXPECT_EQ(Badge(), 1);
    OpenPage();
    const Ref<RiskMissionUI> page = Page();
    EXPECT_TRUE(page->actOverTime->active()) << "the missions run for a week";
    // Month and day without the year, such as 3/10 to 3/17.
    EXPECT_EQ(page->actTime->text(), Format("{0}/{1} to {2}/{3}", risks->startTime.month(), risks->startTime.day(),
                                            risks->endTime.month(), risks->endTime.day()));
    EXPECT_EQ(page->headRoot->childCount(), 1) << "the kind's header picture";
    // Levels 25 and 1 are reached at level 30; level 40 and a share are not.
    ASSERT_EQ(page->mItems.Count(), 4);
    List<std::string> titles, goals;
    for (const Ref<RiskMissionItem>& entry : page->mItems) {
        titles.Add(entry->title->text());
        goals.Add(entry->desc->text());
    }
    // The order is that of the table's rows and not of ids or goals: mission 2303 stands before
    // 2301, and level 25 before level 1.
    EXPECT_THAT(titles,
                ElementsAre("Veteran of the wilds", "First steps out", "Seasoned adventurer", "Tales of the road"));
    EXPECT_THAT(goals, ElementsAre("Reach level 25", "Reach level 1", "Reach level 40", "Share once today"));
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimable", "claimable", "pending", "pending"));
    EXPECT_GT(page->mItems[0]->rewardRoot->childCount(), 0);
    Screenshot("RiskMissionUI");

    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(page->mItems[0]->hasReachObj));
    Settle();
    // The request carries the activity's guid and the mission id, and goes out once for one tap.
    EXPECT_THAT(gate.CallsOf(IRiskMissionServer::GetRiskMissionReward), ElementsAre(std::tuple(risks->guid, 2303)));
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimed", "claimable", "pending", "pending"));
    EXPECT_EQ(Badge(), 1) << "one more is claimable";
    StepUntil([] { return IsOpen("RewardUI"); });

    // Makes the gate answer with a refusal, although the second mission is met, to show that the
    // client marks a claim only after a granted answer.
    gate.Answer(IRiskMissionServer::GetRiskMissionReward, false);
    logic()->TrtGetReward(risks->guid, page->mItems[1]->mcrItem);
    Settle();
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimed", "claimable", "pending", "pending"))
        << "a refusal changes nothing";
    EXPECT_THAT(logic()->publicData->riskMissionRewardGetList.Get(risks->guid), ElementsAre(2303));

    gate.Answer(IRiskMissionServer::GetRiskMissionReward, true);
    // Goes through the row's own click handler this time, where the refused claim called the logic
    // directly.
    page->mItems[1]->OnClickRewardGet();
    Settle();
    // Granted claims are appended, so the list keeps the order in which they were made.
    EXPECT_THAT(logic()->publicData->riskMissionRewardGetList.Get(risks->guid), ElementsAre(2303, 2301));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(RiskMissionTest, AClaimPaysWhatItsEntryShowsOnceAndNotBeforeItsGoalIsMet) {
    EnterGame();
    StepToHome();
    OpenPage();
    const Ref<RiskMissionUI> page = Page();
    Ledger ledger(*this);
    // Read before the claim, so the row's promise can be compared with both the reward window and
    // the change in holdings.
    const Ledger::Changes shown = Ledger::Shown(page->mItems[0]->rewardRoot);
    // An empty set would let the comparisons below pass without anything being paid.
    ASSERT_FALSE(shown.empty());
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(page->mItems[0]->hasReachObj));
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), shown);
    ledger.ExpectChanged(shown);

    // Asked again, and for level 40 at level 30: the stand-in refuses both, whatever the client sends.
    const auto claim = [&](int orderId) {
        // Sends the request past the client logic, so the refusal can only come from the server's
        // side.
        return Await(Player::Me()->SendR(IRiskMissionServer::GetRiskMissionReward, risks->guid, orderId).task());
    };
    EXPECT_FALSE(claim(2303));
    logic()->TrtGetReward(risks->guid, page->mItems[2]->mcrItem);
    Settle();
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimed", "claimable", "pending", "pending"));
    // Each ledger check starts from the one before it: the reward was already counted above, so no
    // change is expected here.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A claim whose reward row would not be booked whole (a currency that the purse keeps no amount of, a stack past the
// largest int) is refused with nothing paid: the mission stays claimable on both ends, after a relogin too. The first
// entry, mission 2303, gives row 14: gold 3000 and 30 diamonds.
struct UnbookedClaim {
    const char* name;
    // Column names and cell texts that replace those of reward row 14. Columns not named keep the
    // sample's values.
    std::map<std::string, std::string> cells;
};

class RiskMissionUnbookedTest : public RiskMissionTest, public testing::WithParamInterface<UnbookedClaim> {};

TEST_P(RiskMissionUnbookedTest, IsRefusedAndStaysClaimable) {
    // The table must be in place before the game is entered, so that the page and the claim work
    // from the same row.
    SetTable("reward", SampleWith("reward", {{14, GetParam().cells}}));
    EnterGame();
    StepToHome();
    OpenPage();
    Ledger ledger(*this);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Page()->mItems[0]->hasReachObj));
    Settle();
    // The tap did send the claim, which shows that the refusal is an answer and not the client
    // holding the request back.
    EXPECT_THAT(gate.CallsOf(IRiskMissionServer::GetRiskMissionReward), ElementsAre(std::tuple(risks->guid, 2303)));
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Tips().empty());
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimable", "claimable", "pending", "pending"));
    ledger.ExpectChanged();
    // Find gives null when the activity has no claims yet, so both a missing list and a list
    // without 2303 count as unclaimed.
    const List<int>* claimed =
        server.Get<standin::RiskMissionAnswers>()->db->riskMissionRewardGetList.Find(risks->guid);
    EXPECT_TRUE(!claimed || !claimed->Contains(2303));
    ledger.ExpectSameAfterRelogin();
    StepToHome();
    OpenPage();
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimable", "claimable", "pending", "pending"));
}

// The amount is the largest 32-bit int, so any moonpetals already held push the sum past it: with
// 21 held it would be 2147483668.
INSTANTIATE_TEST_SUITE_P(Rows, RiskMissionUnbookedTest,
                         testing::Values(UnbookedClaim{"MoonpetalsPastTheLargestInt",
                                                       {{"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}),
                         [](const testing::TestParamInfo<UnbookedClaim>& info) {
                             // The name becomes part of the test's name, where GoogleTest wants
                             // only letters, digits and underscores, and no duplicates.
                             return std::string(info.param.name);
                         });

// A claim is a grant: a cell that no table can book is left out with a line naming it, and the rest is paid and shown.
class RiskMissionPastABadCellTest : public RiskMissionTest, public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(RiskMissionPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    // Returns what the row still pays without the broken cell. The same 14 and 4 go to cell.Line
    // below, so the logged error must name this row and this place.
    const Ledger::Changes good = BreakServerRow(server, 14, cell, 4);
    EnterGame();
    StepToHome();
    OpenPage();
    Ledger ledger(*this);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Page()->mItems[0]->hasReachObj));
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    // Exactly one error is expected, so a second complaint about the same cell would fail the test
    // too.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(14, 4)));
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Cells, RiskMissionPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

TEST_F(RiskMissionTest, AfterTheEndUnmetMissionsAreMissedAndAClosedActivityCountsForNothing) {
    EnterGame();
    StepToHome();
    OpenPage();
    // Claimed without being met: pending while the activity runs, no mark after it.
    logic()->AddRiskMissionReward(risks->guid, 2304);
    // The claim was added straight to the client's data with no server answer, so the open page
    // has to be redrawn by hand.
    logic()->RefreshRiskMission();
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimable", "claimable", "pending", "pending"));

    PushState(risks, ActivityState::End);
    // The end leaves met missions claimable. Of the unmet ones, the one recorded as claimed loses
    // its mark and the other turns to missed.
    EXPECT_THAT(RowMarks(Page()->mItems), ElementsAre("claimable", "claimable", "none", "missed"));
    EXPECT_TRUE(Page()->actOverTime->active());
    EXPECT_EQ(Badge(), 1) << "an ended activity still counts";

    PushState(risks, ActivityState::Close);
    // Mission 2301 is met and unclaimed, so it is the closed state alone that makes this false and
    // clears the badge.
    EXPECT_FALSE(logic()->CanGetConsumeRebateReward(risks->guid, 2301));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(RiskMissionTest, ActivitiesOfOneGroupKeepTheirOwnClaims) {
    // Both activities name group 23 and so list the same missions; only their guids tell the
    // claims apart.
    const Ref<activity::BaseActivity> second = Another("23");
    EnterGame();
    logic()->TrtGetReward(risks->guid, RiskMission_table::Find(2301));
    Settle();
    EXPECT_TRUE(logic()->RiskMissionIsGetReward(risks->guid, 2301));
    EXPECT_FALSE(logic()->RiskMissionIsGetReward(second->guid, 2301));
    // This method tells whether the goal is met and ignores earlier claims, so whether a reward is
    // still due also needs RiskMissionIsGetReward.
    EXPECT_TRUE(logic()->CanGetConsumeRebateReward(risks->guid, 2301)) << "a claimed mission is still met";
    EXPECT_TRUE(logic()->CanGetConsumeRebateReward(second->guid, 2301));
}

TEST_F(RiskMissionTest, AnActivitysDataNamesTheGroupAndAnyMissionOfTheTableCanBeAskedFor) {
    const Ref<activity::BaseActivity> seven = Another("1");
    const Ref<activity::BaseActivity> none = Another("");
    const Ref<activity::BaseActivity> word = Another("23a");
    EnterGame();
    EXPECT_THAT(Ids(logic()->GetRiskMissionItems(seven)),
                ElementsAre(101, 102, 201, 202, 203, 301, 302, 401, 402, 501, 502, 601, 602, 701, 702));
    EXPECT_TRUE(logic()->GetRiskMissionItems(none).IsEmpty());
    // The whole text has to be a number: "23a" is not read as group 23 but gives an empty list, as
    // empty data and a null activity do.
    EXPECT_TRUE(logic()->GetRiskMissionItems(word).IsEmpty());
    EXPECT_TRUE(logic()->GetRiskMissionItems(nullptr).IsEmpty());

    // Looking up one mission needs a known activity and an id from the table, but not one of the
    // activity's own group. An unknown id gives null, and so does an unknown guid.
    const Ref<RiskMission_ITEM> other = logic()->GetRiskMissionItem(risks->guid, 101);
    ASSERT_TRUE(other) << "a mission of another group";
    EXPECT_EQ(other->type, 1);
    EXPECT_FALSE(logic()->GetRiskMissionItem(risks->guid, 9999));
    EXPECT_FALSE(logic()->GetRiskMissionItem(Guid::NewGuid(), 2301));
    EXPECT_FALSE(logic()->CanGetConsumeRebateReward(Guid::NewGuid(), 2301));

    // Made only to provoke the error below: the logic is a singleton, and constructing a second
    // one is reported in the log.
    New<RiskMissionClientLogic>();
    log.ExpectError("Game.RiskMission.RiskMissionClientLogic repeat s_singleton error!");
}

} // namespace
} // namespace game::risk_mission
