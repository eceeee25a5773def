#include "economy/activity/ActivityClientLogic.h"
#include "economy/consume_rebate/ConumeRewardClientLogic.h"
#include "economy/consume_rebate/ui/ComsumeRewardUI.h"
#include "economy/consume_rebate/ui/ConsumeRewardItem.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "framework/time/Clock.h"
#include "records/activity/Remote.h"
#include "records/consume_rebate/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/consume_rebate/ConsumeRebateAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/RowMarks.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace game::consume_rebate {
namespace {

using activity::ActivityEnum;
using activity::ActivityState;
using testing::ElementsAre;

class ConsumeRebateTest : public GameTest {
protected:
    ConsumeRebateTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll(
            [](const Ref<activity::BaseActivity>& activity) { return activity->type != ActivityEnum::ConsumeRebate; });
        server.Get<standin::ActivityAnswers>()->activities = all;
        rebate = As<ConumeRewardActivity>(all[0]);
    }

    /// A second rebate of the same dates, with its own data. One whose data names no group has the step of 100
    /// diamonds that it is given here, which the table does not replace.
    Ref<ConumeRewardActivity> Another(std::string data) {
        const auto other = New<ConumeRewardActivity>();
        other->Clone(*rebate);
        // Totals and claims are kept per guid, so the second rebate needs its own to stay apart
        // from the first.
        other->guid = Guid::NewGuid();
        other->data = std::move(data);
        const auto step = other->rebateList.Add(New<DBConsumeRewardItem>());
        step->orderid = 1;
        step->num = 100;
        server.Get<standin::ActivityAnswers>()->activities.Add(other);
        return other;
    }
    // Asks the activity logic for the page instead of tapping through the home screen, then runs
    // three more steps once it is shown, before a test reads its rows.
    void OpenPage() {
        activity::ActivityClientLogic::singleton()->OpenActivity(ActivityEnum::ConsumeRebate);
        StepUntil([] { return IsShown("UIActivity/ComsumeRewardUI"); });
        Step(3);
    }
    /// Taps the first step's claim, which the server refuses or leaves unanswered: it is asked once, and no reward
    /// pop-up opens.
    void ClaimTheFirstStepInVain() {
        OpenPage();
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(Rows()[0]->hasReachObj));
        Settle();
        Step(3);
        // The count covers earlier claims too, so a test that uses this must not have claimed
        // before.
        EXPECT_EQ(gate.CountOf(IConumeRewardServer::GetConsumeReward), 1);
        EXPECT_FALSE(IsOpen("RewardUI"));
    }
    // Collected afresh from the open page at each call, so calling it again after a claim or a
    // relogin gives the rows as they stand then. Rows are indexed from 0 while the server counts
    // steps from 1: Rows()[0] claims step 1.
    static List<Ref<ConsumeRewardItem>> Rows() {
        return NodeAt("UIActivity/ComsumeRewardUI")->GetAllBelow<ConsumeRewardItem>();
    }
    // Runs the manager by hand before reading it. A negative group, the default, reads the total
    // of the rebate point, and another value reads the count of that group's child.
    static int Badge(int group = -1) {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return group < 0 ? points->GetRedCount(PointType::ConsumeRebate)
                         : points->GetRedChildCount(PointType::ConsumeRebate, group);
    }
    static Ref<ConumeRewardClientLogic> logic() { return ConumeRewardClientLogic::singleton(); }

    Ref<ConumeRewardActivity> rebate;
    // The initializer can use server because the GameTest base is built before the members of this
    // class.
    const Ref<standin::ConsumeRebateAnswers> answers = server.Get<standin::ConsumeRebateAnswers>();
};

TEST_F(ConsumeRebateTest, AReachedStepIsClaimedAndTheNextWaitsForMoreSpending) {
    EnterGame();
    StepToHome();
    EXPECT_GT(Badge(), 0);
    EXPECT_EQ(Badge(1), 1);
    OpenPage();
    const Ref<ComsumeRewardUI> page = At<ComsumeRewardUI>("UIActivity/ComsumeRewardUI");
    EXPECT_TRUE(page->actOverTime->active()) << "the rebate runs for a week";
    EXPECT_EQ(page->actTime->text(), Format("{0}/{1} to {2}/{3}", rebate->startTime.month(), rebate->startTime.day(),
                                            rebate->endTime.month(), rebate->endTime.day()));
    const List<Ref<ConsumeRewardItem>> rows = Rows();
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows[0]->progress->text(), "250/100");
    EXPECT_EQ(rows[1]->progress->text(), "250/300");
    EXPECT_EQ(rows[0]->title->text(), "Spend 100 diamonds");
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "pending", "pending"));
    Screenshot("ComsumeRewardUI");

    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(rows[0]->hasReachObj));
    Settle();
    EXPECT_THAT(gate.CallsOf(IConumeRewardServer::GetConsumeReward), ElementsAre(std::tuple(rebate->guid, 1)));
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimed", "pending", "pending"));
    // The badge goes out although two steps are left: the next one needs 300, and 250 have been
    // spent.
    EXPECT_EQ(Badge(1), 0);
    EXPECT_EQ(Badge(), 0);
    StepUntil([] { return IsOpen("RewardUI"); });

    // The pushed total is lower than the one before, so a client that added it up would hold 340
    // here.
    gate.Push(IConumeRewardClient::SyncActConsume, rebate->guid, 90);
    Settle();
    EXPECT_EQ(logic()->GetConsumeProcess(rebate->guid), 90) << "a total replaces the one before";
    EXPECT_EQ(rows[1]->progress->text(), "250/300") << "the rows redraw only at the next refresh";
}

// 250 diamonds were spent before: the first step pays what its row shows, once; diamonds spent in the market then
// reach the second.
TEST_F(ConsumeRebateTest, AStepPaysWhatItsRowShowsOnceAndDiamondsSpentWhileItRunsReachTheNext) {
    StartClient();
    server.Get<standin::ShopAnswers>()->Goods(105)->dbItem->canBuyCount = -1; // timber without a limit
    EnterGame();
    StepToHome();
    // Calls the server without the page, so a refusal seen here is the server's own and does not
    // depend on which buttons the client shows.
    const auto claim = [this](int step) {
        return Await(Player::Me()->SendR(IConumeRewardServer::GetConsumeReward, rebate->guid, step).task());
    };
    // The ledger measures from its previous check: without an argument nothing may have changed
    // since, and an expected payment becomes part of the new base. A payment left unchecked would
    // therefore turn up in the next check.
    Ledger ledger(*this);
    EXPECT_FALSE(claim(2)) << "250 of 300";
    ledger.ExpectChanged();

    OpenPage();
    // Read before the tap. What the row shows is then the expectation for both the pop-up and the
    // ledger, so the test needs no amounts of its own.
    const Ledger::Changes first = Ledger::Shown(Rows()[0]->rewardRoot);
    ASSERT_FALSE(first.empty());
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Rows()[0]->hasReachObj));
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), first);
    ledger.ExpectChanged(first);
    Tap("RewardUI/Close");
    EXPECT_FALSE(claim(1)) << "claimed";
    ledger.ExpectChanged();
    Tap("UIActivity/Back");
    Settle();

    // Five bundles of timber at 12 diamonds each.
    Tap("MainUI/Shop");
    Tap("ShopUI/Goods105");
    Settle();
    // The tip starts at one bundle, so four taps on add make five, and 5 x 12 = 60.
    for (int i = 0; i < 4; ++i)
        Tap("ItemGridBuyTip/add");
    const int cost = std::stoi(TextOf("ItemGridBuyTip/moneyCost"));
    EXPECT_EQ(cost, 60);
    Tap("ItemGridBuyTip/btnConfirm");
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    // The purchase counts as spending at once: 250 + 60 = 310, which is past the second threshold
    // of 300.
    EXPECT_EQ(logic()->GetConsumeProcess(rebate->guid), 250 + cost);
    StepUntil([] { return IsOpen("RewardUI"); });
    // One check covers both sides of the purchase: the goods gained, read from the pop-up, and 60
    // diamonds fewer under SystemYB.
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget") + Ledger::Changes{{"SystemYB", -cost}});
    Tap("RewardUI/Close");
    Tap("ShopUI/Back");
    Settle();

    OpenPage();
    EXPECT_EQ(Rows()[1]->progress->text(), "310/300");
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimed", "claimable", "pending"));
    const Ledger::Changes second = Ledger::Shown(Rows()[1]->rewardRoot);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Rows()[1]->hasReachObj));
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    ledger.ExpectChanged(second);
    ledger.ExpectSameAfterRelogin();
}

// The rebate of group 1 has its table's three steps, each with the set of its row's reward id, and pays what it shows.
TEST_F(ConsumeRebateTest, EveryStepOfTheGroupIsARowOfItsTableAndPaysThatRowsRewards) {
    // 600 equals the last threshold, so this also shows that a step is reached at its exact amount
    // and not first beyond it.
    answers->spent = 600;
    EnterGame();
    StepToHome();
    OpenPage();
    // What is expected of one row: the diamonds it asks for and the reward id that it pays.
    struct Step {
        int threshold;
        int rewardId;
    };
    const std::vector<Step> steps{{100, 350}, {300, 351}, {600, 352}};
    ASSERT_EQ(Rows().Count(), static_cast<int>(steps.size()));
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "claimable", "claimable"));
    Screenshot("ComsumeRewardUIThreeSteps");
    Ledger ledger(*this);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].threshold);
        const Ref<ConsumeRewardItem> row = Rows()[static_cast<int>(i)];
        EXPECT_EQ(row->progress->text(), Format("600/{0}", steps[i].threshold));
        EXPECT_EQ(row->title->text(), Format("Spend {0} diamonds", steps[i].threshold));
        const Ledger::Changes shown = Ledger::Shown(row->rewardRoot);
        // The rewards are looked up by id, apart from the page. A row that showed another step's
        // rewards would fail here even if it paid exactly what it showed.
        EXPECT_EQ(shown, Ledger::Of(*reward::RewardPublicPlugin::GetRewardsByID(steps[i].rewardId)));
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(row->hasReachObj));
        Settle();
        StepUntil([] { return IsOpen("RewardUI"); });
        EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), shown);
        ledger.ExpectChanged(shown);
        Tap("RewardUI/Close");
        Settle();
    }
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimed", "claimed", "claimed"));
    ledger.ExpectSameAfterRelogin();
    OpenPage();
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimed", "claimed", "claimed")) << "the server keeps the claims";
}

// The end splits the unclaimed steps by the total: 100 lies under the 250 spent and can still be
// claimed, while 300 and 600 can no longer be reached and turn to missed.
TEST_F(ConsumeRebateTest, AfterTheEndAReachedStepStaysClaimableAndTheOthersAreMissed) {
    EnterGame();
    StepToHome();
    OpenPage();
    // The state is changed on the shared object and then pushed, so the client hears of the end
    // while the page is open.
    rebate->state = ActivityState::End;
    gate.Push(activity::IActivityClient::ActivityStateChange, rebate);
    Settle();
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "missed", "missed"));
    EXPECT_TRUE(At<ComsumeRewardUI>("UIActivity/ComsumeRewardUI")->actOverTime->active());
    EXPECT_GT(Badge(), 0) << "an ended rebate still counts";

    // The refusal is fixed before the claim, which goes through the logic instead of a tap.
    gate.Answer(IConumeRewardServer::GetConsumeReward, false);
    logic()->TrtGetReward(rebate->guid, rebate->rebateList[0]);
    Settle();
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "missed", "missed")) << "a refused claim changes nothing";
}

// A claim whose call fails (the server's handler gave no value) changes nothing: the step stays claimable, its badge
// stays lit, and nothing is paid.
TEST_F(ConsumeRebateTest, AFailedClaimChangesNothing) {
    // The call ends with no value at all, unlike the plain false of the test above, and the client
    // must not take that for a successful claim.
    gate.AnswerWithoutValue(IConumeRewardServer::GetConsumeReward);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    ClaimTheFirstStepInVain();
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "pending", "pending"));
    EXPECT_FALSE(logic()->ConsumeRebateIsGetReward(rebate->guid, 1));
    EXPECT_EQ(Badge(1), 1);
    ledger.ExpectChanged();
    // Looks at the server's own record, since the client's marks cannot tell whether the server
    // has marked the step.
    EXPECT_FALSE(answers->db->consumeRewardGetList.ContainsKey(rebate->guid));
    ledger.ExpectSameAfterRelogin();
}

// The total is an int on the wire and in the record: a spend past it stops the total at the int's bound, on the page
// and after a relogin, and a spend after that keeps it there.
TEST_F(ConsumeRebateTest, ASpendPastTheIntStopsTheTotalAtItsBound) {
    EnterGame();
    StepToHome();
    const auto money = server.Get<standin::MoneyAnswers>();
    using Currency = standin::MoneyAnswers::Currency;
    // Adds just what is missing to bring the balance to 5,000,000,000, whatever the sample holds.
    // That covers both spends, with 2,000,000,000 left after the first.
    money->Add(Currency::SystemYB, 5'000'000'000 - money->Record(Currency::SystemYB)->count);
    // 250 + 3,000,000,000 = 3,000,000,250 is past the bound of 2,147,483,647 and is held there.
    // The further spend of 1 starts at the bound itself, where a plain int addition would
    // overflow.
    for (const int64_t spend : {int64_t{3'000'000'000}, int64_t{1}}) {
        SCOPED_TRACE(spend);
        ASSERT_TRUE(money->Spend(Currency::SystemYB, spend));
        Settle();
        EXPECT_EQ(logic()->GetConsumeProcess(rebate->guid), INT32_MAX);
    }
    Relogin();
    EnterGame();
    StepToHome();
    EXPECT_EQ(logic()->GetConsumeProcess(rebate->guid), INT32_MAX);
    OpenPage();
    EXPECT_EQ(Rows()[0]->progress->text(), "2147483647/100");
}

// A step whose rewards cannot be booked whole is refused before it is marked: nothing is paid, and the step stays
// claimable, its badge lit, after a relogin too. (A cell that no table can book is left out of the stage instead, as
// of every grant.) Of the sample, the first step gives gold 2000 and iron ore x2 (reward
// 350), and the bag holds 21 moonpetals.
struct UnbookedStep {
    // Becomes part of the test's name, so it must be unique in the suite and hold just letters,
    // digits and underscores.
    const char* name;
    // The cells of reward row 350 to replace, from column name to new text. The cells not named
    // here stay as in the sample.
    std::map<std::string, std::string> cells;
};

class ConsumeRebateUnbookedTest : public ConsumeRebateTest, public testing::WithParamInterface<UnbookedStep> {};

TEST_P(ConsumeRebateUnbookedTest, IsRefusedAndStaysClaimable) {
    // The table is replaced before the game is entered, so the page and the claim both meet the
    // altered reward.
    SetTable("reward", SampleWith("reward", {{350, GetParam().cells}}));
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    ClaimTheFirstStepInVain();
    // The refusal is silent: the player gets no tip, and the row looks as it did before the tap.
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "pending", "pending"));
    ledger.ExpectChanged();
    EXPECT_FALSE(answers->db->consumeRewardGetList.ContainsKey(rebate->guid));
    ledger.ExpectSameAfterRelogin();
    StepToHome();
    // After the relogin the badge is worked out again from the server's data, so a step marked
    // there in spite of the refusal would leave it unlit.
    EXPECT_EQ(Badge(1), 1);
    OpenPage();
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "pending", "pending"));
}

// The second reward becomes 2,147,483,647 of item 2003. With the 21 already in the bag that makes
// 2,147,483,668, which no int holds. The gold of the same step could be booked, but must not be
// paid on its own.
INSTANTIATE_TEST_SUITE_P(Steps, ConsumeRebateUnbookedTest,
                         testing::Values(UnbookedStep{"PastTheLargestInt",
                                                      {{"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}),
                         [](const testing::TestParamInfo<UnbookedStep>& info) { return std::string(info.param.name); });

// Three rebates run side by side: one of group 5, one of group 7 and one that names no group.
// Pushed totals switch the last two on and off in turn against their step of 100, which 120
// reaches and 0 does not.
TEST_F(ConsumeRebateTest, TheBadgesFollowTheGroupInTheActivitysData) {
    // Group 7 has a step of 100 diamonds of its own.
    SetTable("ConsumptionRebate", SampleWith("ConsumptionRebate", {}, "7|100|350|7\n"));
    const Ref<ConumeRewardActivity> seventh = Another("7");
    const Ref<ConumeRewardActivity> any = Another("");
    rebate->data = "5";
    EnterGame();
    StepToHome();
    for (const Guid guid : {rebate->guid, any->guid})
        gate.Push(IConumeRewardClient::SyncActConsume, guid, 0);
    Settle();
    EXPECT_EQ(Badge(1), 0);
    gate.Push(IConumeRewardClient::SyncActConsume, seventh->guid, 120);
    gate.Push(IConumeRewardClient::SyncActConsume, any->guid, 0);
    Settle();
    EXPECT_EQ(Badge(1), 0) << "group 7 lights its own badge only";
    // Without an argument a ready rebate of whatever group is enough. With one, those of that
    // group count and those that name none.
    EXPECT_TRUE(logic()->HasPayShopRebatReady());
    EXPECT_TRUE(logic()->HasPayShopRebatReady(7));
    EXPECT_FALSE(logic()->HasPayShopRebatReady(5));

    gate.Push(IConumeRewardClient::SyncActConsume, seventh->guid, 0);
    gate.Push(IConumeRewardClient::SyncActConsume, any->guid, 120);
    Settle();
    EXPECT_TRUE(logic()->HasPayShopRebatReady(5)) << "a rebate without a group counts for every group";
    EXPECT_TRUE(logic()->HasPayShopRebatReady(7));
    EXPECT_EQ(Badge(1), 1);

    // A total is stored by guid even if the client knows no activity of that guid, so one that
    // arrives before its activity is not lost.
    const Guid unknown = Guid::NewGuid();
    gate.Push(IConumeRewardClient::SyncActConsume, unknown, 40);
    Settle();
    EXPECT_EQ(logic()->GetConsumeProcess(unknown), 40);
}

TEST_F(ConsumeRebateTest, ASecondLogicIsLoggedAndTakesThePlaceOfTheFirst) {
    EnterGame();
    // Construction registers the new logic as the singleton over the one in use. The error is
    // already logged by then, so the expectation can follow it.
    const auto second = New<ConumeRewardClientLogic>();
    log.ExpectError("Game.ConumeReward.ConumeRewardClientLogic repeat s_singleton error!");
    EXPECT_EQ(logic(), second);
}

// Clone copies the references in the list, not the steps, so a step changed through one rebate is
// changed in the other as well.
TEST(ConumeRewardActivityTest, ACloneSharesTheStepsOfARebateOnly) {
    const auto source = New<ConumeRewardActivity>();
    source->rebateList.Add(New<DBConsumeRewardItem>());
    const auto copy = New<ConumeRewardActivity>();
    copy->Clone(*source);
    ASSERT_EQ(copy->rebateList.Count(), 1);
    EXPECT_EQ(copy->rebateList[0], source->rebateList[0]);
    // A source that is no rebate has no steps to give, so the ones from the earlier Clone stay. An
    // object that is reused this way keeps them.
    copy->Clone(activity::BaseActivity());
    EXPECT_EQ(copy->rebateList.Count(), 1) << "a plain activity leaves them";
}

} // namespace
} // namespace game::consume_rebate
