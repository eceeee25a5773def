/*
 * Drives the growth fund through a running game, from its sale and purchase to the payment of its
 * steps, and checks the client's page against the server's answers. The fixture leaves one type of
 * activity on the server and holds the fund's record there. Tests set that record before EnterGame
 * where the login should start from it, or change it and push it while the game runs. They then
 * tap through the page or send requests directly, which passes by the page's own checks. A Ledger
 * compares what the player holds between checks, and a new login shows what was kept.
 */
#include "economy/activity/ActivityClientLogic.h"
#include "economy/growth_fund/GrowFundClientLogic.h"
#include "economy/growth_fund/ui/GrowFundRewardItemUI.h"
#include "economy/growth_fund/ui/GrowFundUI.h"
#include "engine/canvas/ScreenSpace.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "records/growth_fund/Remote.h"
#include "records/shop/Remote.h"
#include "shell/helpers/text/TimeTexts.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/growth_fund/GrowFundAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>

namespace game::growth_fund {
namespace {

using activity::ActivityEnum;
using testing::ElementsAre;

class GrowFundTest : public GameTest {
protected:
    // Level 12 lies between the steps' levels on purpose: it reaches step 2, which asks for 10,
    // but not step 3, so one player can meet both a granted and a refused step.
    GrowFundTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        // With the other activities gone, no other page or reminder can mix with what these tests
        // look for.
        all.RemoveAll(
            [](const Ref<activity::BaseActivity>& activity) { return activity->type != ActivityEnum::GrowFund; });
        server.Get<standin::ActivityAnswers>()->activities = all;
        server.player->baseInfo->level = 12;
    }

    /// Day 1 is the day of creation.
    void OnDay(int day) { server.player->baseInfo->createTime = Clock::Current().LocalNow().AddDays(1 - day); }
    // Edits the server's record without a purchase, so nothing is spent. Called before EnterGame
    // it is part of the login's state; once the player is in, the record has to be pushed as well.
    void Bought() {
        answers->package->dbItem->buyCount = 1;
        answers->package->dbItem->canBuyCount = 0;
    }
    void OpenPage() {
        activity::ActivityClientLogic::singleton()->OpenActivity(ActivityEnum::GrowFund);
        StepUntil([] { return IsShown("UIActivity/GrowFundUI"); });
        Step(3);
    }
    static Ref<GrowFundClientLogic> logic() { return GrowFundClientLogic::singleton(); }
    // Gives the rows from the top of the page down, so that index 0 is step 1 and step n is at n -
    // 1. The list is a snapshot: a purchase builds the ladder anew, and rows taken before it must
    // be looked up again.
    static List<Ref<GrowFundRewardItemUI>> Steps() {
        List<Ref<GrowFundRewardItemUI>> steps = NodeAt("UIActivity/GrowFundUI")->GetAllBelow<GrowFundRewardItemUI>();
        steps.Sort([](const Ref<GrowFundRewardItemUI>& a, const Ref<GrowFundRewardItemUI>& b) {
            // Positions grow upwards, so the larger y comes first.
            return a->node()->position().y > b->node()->position().y;
        });
        return steps;
    }
    // Tells a greyed button by the identity of its material, the one that the effect manager
    // shares out. Grey is only a look here: a grey fetch button still takes the tap and answers
    // with a tip.
    static bool Grey(const Ref<Node>& node) {
        return node->GetBelow<Image>(Search::All)->material() == UIEffectMgr::singleton()->GrayMaterial();
    }
    static int Badge() {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        // The manager's pass is run by hand before the read, so the count doesn't depend on when
        // the game last ran it.
        points->Excute();
        return points->GetRedCount(PointType::GrowFund_Activity);
    }
    // Taps the point where the button is on the screen, so a row that is scrolled away or covered
    // fails instead of being pressed unseen. The assertion leaves only this helper; the calling
    // test goes on.
    void TapFetch(const Ref<GrowFundRewardItemUI>& step) {
        WaitOutClickBlock();
        const auto point = autopilot::TapPoint(step->fatchRewardBtn);
        ASSERT_TRUE(point) << "the fetch button is out of reach";
        TapAt(*point);
        Settle();
    }

    // Initialised after the GameTest base and before the constructor's body. The reference is
    // fixed, but the record behind it is what the tests change to set the server's state.
    const Ref<standin::GrowFundAnswers> answers = server.Get<standin::GrowFundAnswers>();
};

TEST_F(GrowFundTest, TheSaleCountsItsDaysAndTheHubRemindsOfItsLastWeek) {
    struct Case {
        int day;
        int left;
        bool reminder;
    };
    // The days left are 15 minus the day: day 8 gives 7 and day 16 gives -1. The cases sit on the
    // edges of the reminder, which shows at 7 and at 0 but no longer at -1.
    for (const Case& c : {Case{1, 14, false}, Case{8, 7, true}, Case{15, 0, true}, Case{16, -1, false}}) {
        OnDay(c.day);
        // The creation day changes on the server's player, so each later case logs in anew before
        // it looks.
        c.day == 1 ? EnterGame() : (Relogin(), EnterGame());
        StepToHome();
        EXPECT_EQ(logic()->LeftDays(), c.left) << c.day;
        EXPECT_EQ(logic()->NeedTiShiLeftDay(), c.reminder) << c.day;
        EXPECT_EQ(IsShown("MainUI/GrowFundLeftDayObj"), c.reminder) << c.day;
    }
    // The loop ends on day 16 with nothing bought, and this check relies on that state.
    EXPECT_FALSE(activity::ActivityClientLogic::singleton()->GetActivityData(ActivityEnum::GrowFund))
        << "not bought by the end of the sale: no page";
}

TEST_F(GrowFundTest, OnTheLastDayThePageCountsDownToMidnight) {
    OnDay(15);
    EnterGame();
    StepToHome();
    const DateTime now = TimeMgr::singleton()->Now();
    // The sale ends with the day: at 18:30:00 the next midnight is 19800 seconds away. The cast
    // drops the fraction of a second.
    EXPECT_EQ(logic()->leftSecond(), static_cast<int>((now.date().AddDays(1) - now).totalSeconds()));
    OpenPage();
    const Ref<GrowFundUI> page = At<GrowFundUI>("UIActivity/GrowFundUI");
    // On the last day the part that belongs to the day count is hidden, and the same label carries
    // a running time instead of a number of days.
    EXPECT_FALSE(page->LeftDayObj->active());
    EXPECT_EQ(page->leftDays->text(), TransTimeUtils::TransTimeSecondIntToString(logic()->leftSecond()));
    const int shown = logic()->leftSecond();
    StepSeconds(3);
    // Only a fall is asked for, not exactly 3, as the steps of the game needn't add up to whole
    // seconds. The label is then compared with the new value, which shows that it is redrawn while
    // the page stays open.
    EXPECT_LT(logic()->leftSecond(), shown);
    EXPECT_EQ(page->leftDays->text(), TransTimeUtils::TransTimeSecondIntToString(logic()->leftSecond()));
}

TEST_F(GrowFundTest, StepsWaitForThePackageAndTheLevelAndAreFetchedOnce) {
    OnDay(3);
    EnterGame();
    StepToHome();
    EXPECT_EQ(Badge(), 0) << "no badge while the package is for sale";
    OpenPage();
    const Ref<GrowFundUI> page = At<GrowFundUI>("UIActivity/GrowFundUI");
    // Day 3 leaves 15 - 3 = 12 days.
    EXPECT_EQ(page->leftDays->text(), "12");
    EXPECT_EQ(page->priceTxt[0]->text(), "680");
    EXPECT_EQ(page->demondCount->text(), "980");
    EXPECT_TRUE(page->buyButton->active());
    List<Ref<GrowFundRewardItemUI>> steps = Steps();
    ASSERT_EQ(steps.Count(), 4);
    EXPECT_EQ(steps[0]->titleText->text(), "A first step");
    EXPECT_EQ(steps[1]->currentLevelText->text(), "Your level: 12 / 10");
    // Step 1 is grey for want of the package alone, as its level is reached; after the purchase
    // the same step loses its grey.
    EXPECT_TRUE(Grey(steps[0]->fatchRewardBtn));
    Screenshot("GrowFundUI");

    TapFetch(steps[0]);
    EXPECT_THAT(Tips(), ElementsAre("Buy the growth fund first."));

    Tap("GrowFundUI/buyButton");
    Settle();
    ASSERT_TRUE(IsOpen("ItemGridBuyTip"));
    EXPECT_EQ(TextOf("ItemGridBuyTip/itemName"), "Growth Fund");
    // A tap on the background leaves the dialog without buying, so the package is still for sale
    // when the record is changed below.
    Tap("ItemGridBuyTip/bgObj");
    StepUntil([] { return !IsOpen("ItemGridBuyTip"); });

    Bought();
    // The push brings the changed record to the client while the page is open, so the page has to
    // follow it without a new login.
    gate.Push(shop::IShopClient::UpdateShopItem, answers->package);
    Settle();
    Step(2);
    EXPECT_FALSE(page->buyButton->active());
    EXPECT_FALSE(page->timeLimitObj->active());
    Screenshot("GrowFundUI.Bought");
    // Steps 1 and 2 are both ready at level 12, yet the badge is 1: it tells that something waits,
    // not how many steps do. That is why it is still 1 after step 1 is fetched.
    EXPECT_EQ(Badge(), 1);
    steps = Steps();
    ASSERT_EQ(steps.Count(), 4) << "the ladder is built anew";
    EXPECT_FALSE(Grey(steps[0]->fatchRewardBtn));
    EXPECT_TRUE(Grey(steps[2]->fatchRewardBtn));

    // The next check wants exactly one tip, so any earlier one has to be gone first.
    WaitOutTips();
    TapFetch(steps[2]);
    EXPECT_THAT(Tips(), ElementsAre("Reach this step's level first."));
    TapFetch(steps[0]);
    // The single call also proves that the two refused taps, before the purchase and on step 3,
    // never reached the server.
    EXPECT_THAT(gate.CallsOf(IGrowFundServer::FetchFundLevelReward), ElementsAre(std::tuple(1)));
    EXPECT_TRUE(steps[0]->alreadyFatchTag->active());
    EXPECT_FALSE(steps[0]->fatchRewardBtn->active());
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Badge(), 1) << "step 2 waits";
}

// A step fetched too soon tips, and the ladder begins right under the package, with no empty strip between, on a 16:9
// and a 4:3 screen.
TEST_F(GrowFundTest, TheLadderBeginsRightUnderThePackage) {
    OnDay(3);
    EnterGame();
    StepToHome();
    OpenPage();
    const List<Ref<GrowFundRewardItemUI>> steps = Steps();
    TapFetch(steps[0]);
    ASSERT_THAT(Tips(), ElementsAre("Buy the growth fund first."));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        // The layout needs to run after the change of size before the rectangles are read.
        Step(2);
        SCOPED_TRACE(size.x);
        const Rect ladder = ScreenRectOf(*NodeAt("GrowFundUI/steps"));
        // The y of a rectangle is its lower edge, so the difference is the gap between the package
        // and the ladder: a package ending at 400 over a ladder starting at 390 leaves 10, within
        // the 16 allowed.
        EXPECT_LE(ScreenRectOf(*NodeAt("GrowFundUI/package")).y - ladder.top(), 16);
    }
}

TEST_F(GrowFundTest, ThePackageCostsItsPriceAndBuysTheLadderWhoseStepsPayWhatThePageShowsOnce) {
    OnDay(3);
    EnterGame();
    StepToHome();
    OpenPage();
    const Ref<GrowFundUI> page = At<GrowFundUI>("UIActivity/GrowFundUI");
    // Asks the server directly, without the client's check, so a refusal here is the server's own.
    const auto fetch = [this](int id) {
        return Await(Player::Me()->SendR(IGrowFundServer::FetchFundLevelReward, id).task());
    };
    // Each ExpectChanged counts from the check before it, not from the start. A call without
    // arguments therefore means that nothing moved since the last one.
    Ledger ledger(*this);
    EXPECT_FALSE(fetch(1)) << "not bought";
    ledger.ExpectChanged();

    Ledger::Changes ladder;
    for (const Ref<GrowFundRewardItemUI>& step : Steps())
        ladder = ladder + Ledger::Shown(step->rewardRoot);
    // The comparison covers the whole sum, so a step that paid any other currency or item would
    // fail it too.
    EXPECT_EQ(ladder, (Ledger::Changes{{"SystemYB", std::stoi(page->demondCount->text())}}))
        << "the steps pay in all what the page promises";

    ASSERT_TRUE(IsShown("GrowFundUI/price"));
    // Read before the purchase, because the price is hidden once the package is bought.
    const Ledger::Changes price =
        Ledger::Price(NodeAt("GrowFundUI/price/icon"), At<Label>("GrowFundUI/price/txtCount"));
    Tap("GrowFundUI/buyButton");
    Tap("ItemGridBuyTip/btnConfirm");
    // The purchase gives none of the diamonds now: the confirmation names them without the count that the steps pay.
    EXPECT_EQ(TextOf("MoneyCostConfirm/m_content"), "Spend 680 Diamonds?\nDiamonds");
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    StepUntil([&] { return !page->buyButton->active() && !IsOpen("MoneyCostConfirm") && !IsOpen("ItemGridBuyTip"); });
    // The extra second gives a reward window that opens late the time to appear; without it the
    // check below could pass too early.
    StepSeconds(1);
    EXPECT_FALSE(IsOpen("RewardUI")) << "the package pays through its steps only";
    ledger.ExpectChanged(price);
    EXPECT_FALSE(IsShown("GrowFundUI/price")) << "nothing is left to pay";

    const List<Ref<GrowFundRewardItemUI>> steps = Steps();
    const Ledger::Changes first = Ledger::Shown(steps[0]->rewardRoot);
    // An empty reward would let the comparisons below hold without anything being paid.
    ASSERT_FALSE(first.empty());
    TapFetch(steps[0]);
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), first);
    ledger.ExpectChanged(first);
    Tap("RewardUI/Close");
    EXPECT_FALSE(fetch(1)) << "fetched";
    EXPECT_FALSE(fetch(3)) << "its level is ahead";
    ledger.ExpectChanged();
    // The button is gone by now, so the second purchase is sent directly. The request is answered,
    // and the refusal is in the answer's result.
    EXPECT_FALSE(
        Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, answers->package->dbItem->guid, 1).task())->result)
        << "bought once";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(GrowFundTest, AfterItsSaleThePackageIsNoLongerSold) {
    OnDay(16);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    // Day 16 has no page to buy from, so only the server's own check of the sale's end can refuse
    // this.
    EXPECT_FALSE(
        Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, answers->package->dbItem->guid, 1).task())->result);
    ledger.ExpectChanged();
    EXPECT_EQ(answers->package->dbItem->buyCount, 0);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(GrowFundTest, ABoughtFundOutlastsItsSaleAndARefusedFetchChangesNothing) {
    OnDay(20);
    // The purchase is what keeps the page after the sale: on day 16 without it there is no
    // activity data to open.
    Bought();
    EnterGame();
    StepToHome();
    EXPECT_EQ(logic()->LeftDays(), -5);
    OpenPage();
    EXPECT_FALSE(IsShown("GrowFundUI/buyButton"));
    EXPECT_FALSE(IsShown("GrowFundUI/price")) << "nothing is left to pay";
    const List<Ref<GrowFundRewardItemUI>> steps = Steps();
    // Step 2 is bought and reached, so the client does send the fetch. The forced refusal then
    // shows that the client marks a step on the server's yes and not on the tap.
    gate.Answer(IGrowFundServer::FetchFundLevelReward, false);
    TapFetch(steps[1]);
    EXPECT_EQ(gate.CountOf(IGrowFundServer::FetchFundLevelReward), 1);
    EXPECT_FALSE(steps[1]->alreadyFatchTag->active());
    EXPECT_TRUE(logic()->CanFetchLevelReward(2));
}

// A step is paid only to a buyer of the package whose level has reached the step's, once. On day 3, the page's rows
// tap the step: a refused one tips why and sends nothing, and is then asked for directly; the others are asked for
// directly. A refusal books nothing.
struct Fetching {
    const char* name;
    bool bought;
    int level;
    int step;
    bool fetchedBefore;
    /// The page's tip, for a row through the page that the rules refuse.
    const char* tip;
    // One expectation for both ends: the client's check and the server's answer must each equal
    // it.
    bool granted;
    bool viaPage;
};

class GrowFundFetchTest : public GrowFundTest, public testing::WithParamInterface<Fetching> {};

TEST_P(GrowFundFetchTest, IsRefusedUnlessTheRulesAllowIt) {
    const Fetching& c = GetParam();
    OnDay(3);
    // All of the case's state is set before EnterGame, so the client learns it from the login.
    if (c.bought)
        Bought();
    if (c.fetchedBefore)
        answers->db->AlreadyFetchFundReward.Add(c.step);
    server.player->baseInfo->level = c.level;
    EnterGame();
    StepToHome();
    OpenPage();
    EXPECT_EQ(logic()->CanFetchLevelReward(c.step), c.granted) << "the client's own check agrees";
    Ledger ledger(*this);
    if (c.viaPage) {
        StepSeconds(4);
        TapFetch(Steps()[c.step - 1]);
        // A step granted through the page ends the test here, since asking again for a fetched
        // step would be refused.
        if (c.granted) {
            StepUntil([] { return IsOpen("RewardUI"); });
            ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
            EXPECT_TRUE(answers->db->AlreadyFetchFundReward.Contains(c.step));
            return;
        }
        EXPECT_THAT(Tips(), ElementsAre(c.tip));
        EXPECT_EQ(gate.CountOf(IGrowFundServer::FetchFundLevelReward), 0);
    }
    // Reached by the refused rows of the page and by the rows that skip it. The rewards are looked
    // up only for a granted step, which matters for step 5: the ladder has four rows, so it has
    // none to read.
    EXPECT_EQ(Await(Player::Me()->SendR(IGrowFundServer::FetchFundLevelReward, c.step).task()), c.granted);
    // A step granted without the page pays what its row shows.
    ledger.ExpectChanged(c.granted ? Ledger::Shown(Steps()[c.step - 1]->rewardRoot) : Ledger::Changes{});
}

// Levels 9 and 10 stand on both sides of step 2's level, which shows that reaching it exactly is
// enough. A null tip is never read, as only a refused row through the page compares it.
INSTANTIATE_TEST_SUITE_P(
    Steps, GrowFundFetchTest,
    testing::Values(Fetching{"NotBought", false, 12, 1, false, "Buy the growth fund first.", false, true},
                    Fetching{"BelowTheStepsLevel", true, 9, 2, false, "Reach this step's level first.", false, true},
                    Fetching{"AtTheStepsLevel", true, 10, 2, false, nullptr, true, true},
                    Fetching{"AboveIt", true, 12, 2, false, nullptr, true, false},
                    Fetching{"FetchedBefore", true, 12, 1, true, nullptr, false, false},
                    Fetching{"NoSuchStep", true, 12, 5, false, nullptr, false, false}),
    [](const testing::TestParamInfo<Fetching>& info) { return std::string(info.param.name); });

// A step whose reward row cannot be booked whole (a currency that the purse keeps no amount of, a stack past the
// largest int) is refused before it is marked: nothing is given, the page shows nothing new, and the step stays to be
// fetched, on both ends and after a new login. Step 1 gives reward 361, 80 diamonds; the bag holds 21 moonpetals.
struct Unbookable {
    const char* name;
    // Cells to replace in the reward table, by row id and then by column name.
    std::map<int, std::map<std::string, std::string>> rewardCells;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes.
void PrintTo(const Unbookable& c, std::ostream* out) {
    *out << c.name;
}

class GrowFundUnbookableTest : public GrowFundTest, public testing::WithParamInterface<Unbookable> {};

TEST_P(GrowFundUnbookableTest, IsRefusedAndTheStepStaysToBeFetched) {
    SetTable("reward", SampleWith("reward", GetParam().rewardCells));
    OnDay(3);
    Bought();
    EnterGame();
    StepToHome();
    OpenPage();
    // The client's check doesn't look at whether the reward can be booked, so the refusal has to
    // come from the server.
    ASSERT_TRUE(logic()->CanFetchLevelReward(1));
    Ledger ledger(*this);
    StepSeconds(4);
    TapFetch(Steps()[0]);
    EXPECT_EQ(gate.CountOf(IGrowFundServer::FetchFundLevelReward), 1);
    // A refusal of the server shows nothing.
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_FALSE(Steps()[0]->alreadyFatchTag->active());
    EXPECT_TRUE(logic()->CanFetchLevelReward(1));
    ledger.ExpectChanged();

    EXPECT_FALSE(Await(Player::Me()->SendR(IGrowFundServer::FetchFundLevelReward, 1).task())) << "asked again";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    // The server's record and the client's view after the new login are checked apart, so a mark
    // left on either end would be caught.
    EXPECT_FALSE(answers->db->AlreadyFetchFundReward.Contains(1));
    EXPECT_TRUE(logic()->CanFetchLevelReward(1));
}

// The row gains a second reward of 2147483647 moonpetals. With the 21 in the bag that makes
// 2147483668, past the largest int, so the 80 diamonds beside it are held back as well.
INSTANTIATE_TEST_SUITE_P(Rows, GrowFundUnbookableTest,
                         testing::Values(Unbookable{
                             "MoonpetalsPastTheLargestInt",
                             {{361, {{"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}}}),
                         [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

// A step of the fund bought is a grant: a cell that no table can book is left out with a line naming it, and the
// rest is paid and shown.
class GrowFundPastABadCellTest : public GrowFundTest, public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(GrowFundPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    // Breaks one cell of step 1's reward row and keeps what the rest of the row still pays, which
    // the window and the holdings must both match.
    const Ledger::Changes good = BreakServerRow(server, 361, cell);
    OnDay(3);
    Bought();
    EnterGame();
    StepToHome();
    OpenPage();
    Ledger ledger(*this);
    StepSeconds(4);
    TapFetch(Steps()[0]);
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    // Exactly one error is allowed, the line for this cell, so a cell reported twice or any other
    // error fails the test.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(361)));
    ledger.ExpectSameAfterRelogin();
    // The step counts as fetched although a part was left out, so it can't be claimed again for
    // the rest.
    EXPECT_TRUE(answers->db->AlreadyFetchFundReward.Contains(1));
}

INSTANTIATE_TEST_SUITE_P(Cells, GrowFundPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::growth_fund
