#include "economy/activity/ActivityClientLogic.h"
#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "economy/pay_shop/api/ValueRows.h"
#include "economy/pay_shop/ui/PayRebatUI.h"
#include "engine/canvas/ScreenSpace.h"
#include "framework/time/Clock.h"
#include "records/pay_shop/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/api/GuideNode.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/pay_shop/PayShopAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/RowMarks.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

#include <map>
#include <string>

namespace game::pay_shop {
namespace {

using shop::ElementsAre;

class PayShopTest : public shop::ShopTest {
protected:
    // Asked for anew at each call and not kept in a field, because a newly made logic takes the
    // singleton's place and a kept Ref would go on naming the old one.
    static Ref<PayShopClientLogic> payShop() { return PayShopClientLogic::singleton(); }

    /// Buys that diamond product in the shop, and waits for the simulated store to deliver it.
    void BuyDiamonds(const std::string& goods) {
        // Starts from the hub, so any page over it has to be closed first; the shop is closed
        // again at the end to leave the hub for the next step.
        Tap("MainUI/Shop");
        Tap("Tab1");
        Settle();
        Tap(goods);
        // The store delivers only after a delay, so the clock has to jump past it before settling.
        // The 301 is that span and not the product's number: the rebate test buys Goods302 through
        // the same line.
        Skip(301);
        Settle();
        UIMgr::singleton()->Close(shop::ShopUIName);
        Settle();
    }
};

class PayRebateTest : public PayShopTest {
protected:
    PayRebateTest() {
        // Runs before the test's own EnterGame, so the server already offers the rebate at login.
        // The samples are laid out around the present time; all but the rebates are dropped, and
        // at least one has to remain for all[0].
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != activity::ActivityEnum::PayRebate;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
        rebate = As<PayRebateActivity>(all[0]);
    }
    void OpenPage() {
        activity::ActivityClientLogic::singleton()->OpenActivity(activity::ActivityEnum::PayRebate);
        // The page does not come up within the call that opens it. Its rows are read only after it
        // is shown and three more steps have passed.
        StepUntil([] { return IsShown("UIActivity/PayRebatUI"); });
        Step(3);
    }
    // Collected afresh at each call, so a check after a claim reads the rows as they are then. The
    // page has to be open.
    static List<Ref<PayRebatItem>> Rows() { return NodeAt("UIActivity/PayRebatUI")->GetAllBelow<PayRebatItem>(); }
    // Asks the server directly, past the page's button, so that a stage whose row offers nothing
    // can be tried too. Stages count from 1 and rows from 0: Rows()[0] is stage 1.
    Task<bool> Claim(int stage) const {
        return Player::Me()->SendR(IPayShopServer::GetPayRebateReward, rebate->guid, stage);
    }

    Ref<PayRebateActivity> rebate;
};

TEST_F(PayShopTest, ANewPlayerIsInvitedToTheDiamondsAndAPayerTakesTheGift) {
    EnterGame();
    ASSERT_TRUE(IsShown("MainUI/FirstPayBtn"));
    Tap("MainUI/FirstPayBtn");
    Settle();
    ASSERT_TRUE(IsOpen(FirstPayName));
    // The sample gift's three cells: 100 diamonds, 20000 gold and two supply crates.
    EXPECT_THAT(TextsOf("UIActivityFirstRecharge/RewardRoot"), ElementsAre("100", "20000", "2"));
    EXPECT_TRUE(IsShown("UIActivityFirstRecharge/PayBtn"));
    EXPECT_FALSE(IsShown("UIActivityFirstRecharge/FetchRewardBtn"));
    Screenshot("FirstPay");
    Tap("UIActivityFirstRecharge/PayBtn");
    Settle();
    EXPECT_FALSE(IsOpen(FirstPayName));
    ASSERT_TRUE(IsOpen(shop::ShopUIName));
    EXPECT_EQ(mgr()->CurrentShopID(), shop::DiamondShop);
    UIMgr::singleton()->Close(shop::ShopUIName);

    server.Get<standin::PayShopAnswers>()->db->sumMoney = Decimal(6);
    gate.Push(IPayShopClient::SetPayMoney, Decimal(6));
    Settle();
    payShop()->ShowFirstPay();
    Settle();
    ASSERT_TRUE(IsShown("UIActivityFirstRecharge/FetchRewardBtn"));
    Tap("UIActivityFirstRecharge/FetchRewardBtn");
    Settle();
    EXPECT_EQ(gate.CountOf(IPayShopServer::FetchFirstPayReward), 1);
    EXPECT_FALSE(IsOpen(FirstPayName));
    EXPECT_FALSE(IsShown("MainUI/FirstPayBtn"));
    // The second fetch answers false while the count of requests stays at 1, so the client itself
    // declines, without asking the server again.
    EXPECT_FALSE(Await(payShop()->FetchFirstPay())) << "the gift is taken once";
    EXPECT_EQ(gate.CountOf(IPayShopServer::FetchFirstPayReward), 1);
    payShop()->ShowFirstPay();
    Settle();
    EXPECT_FALSE(IsOpen(FirstPayName));
}

// The first top-up's gift is the reward row of the value table, which the window shows and the server gives.
TEST_F(PayShopTest, TheFirstPayGiftIsTheRewardOfTheValueTablesRow) {
    // Points the gift at another reward than the sample's 906001. A window or a server that kept
    // to the usual row would give 20000 gold and fail the check for 2000.
    SetTable("value", SampleWith("value", {{pay_shop::rows::FirstPayRewardID, {{"value", "101001"}}}}));
    server.Get<standin::PayShopAnswers>()->db->sumMoney = Decimal(6);
    EnterGame();
    payShop()->ShowFirstPay();
    Settle();
    ASSERT_TRUE(IsShown("UIActivityFirstRecharge/FetchRewardBtn"));
    // Read before the tap, since the window closes once its gift is taken.
    const Ledger::Changes gift = Ledger::Shown("UIActivityFirstRecharge/RewardRoot");
    EXPECT_EQ(gift, (Ledger::Changes{{"Gold", 2000}, {"HonorCoin", 30}}));
    Ledger ledger(*this);
    Tap("UIActivityFirstRecharge/FetchRewardBtn");
    Settle();
    ledger.ExpectChanged(gift);
}

// The first top-up's hero stands whole inside the window's left part, which cuts what reaches beyond it.
TEST_F(PayShopTest, TheFirstPayHeroStandsWholeInsideItsFrame) {
    EnterGame();
    Tap("MainUI/FirstPayBtn");
    // One wide and one narrower screen, changed while the window is open; the second of stepping
    // lets the layout follow the new size before anything is measured.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        StepSeconds(1);
        const Ref<Node> root = NodeAt("UIActivityFirstRecharge/liHuiRoot");
        const Ref<Node> painting = root->FindBelow("HeroLiHuiSprite");
        ASSERT_TRUE(painting);
        // The whole of the picture, not what the frame leaves of it.
        const std::optional<Rect> drawn = ScreenRectOf(*painting);
        const Rect frame = ScreenRectOf(*root->parent());
        // Each side may overshoot the frame by one unit, so an edge that falls on a fraction does
        // not fail the test.
        EXPECT_GE(drawn->x, frame.x - 1);
        EXPECT_GE(drawn->y, frame.y - 1);
        EXPECT_LE(drawn->right(), frame.right() + 1);
        EXPECT_LE(drawn->top(), frame.top() + 1);
    }
}

TEST_F(PayShopTest, BoughtDiamondsAreTheCardsCountAndBonusAndTheFirstPayGiftIsWhatItShows) {
    EnterGame();
    Ledger ledger(*this);
    Tap("MainUI/Shop");
    Tap("Tab1");
    Settle();
    // Read from the card and not written here, so the test follows the product table. The text has
    // to begin with a number, or stoi throws.
    const int diamonds = std::stoi(TextOf("Goods301/diamondCount"));
    EXPECT_EQ(TextOf("Goods301/giveTxt"), Format("+{0} bonus", diamonds)) << "the first purchase doubles";
    Tap("Goods301");
    Skip(301); // the simulated store delivers after its delay
    Settle();
    // Both entries rise by the count paid for and the equal bonus: a card of 300 diamonds books
    // 600 in each. The ledger then measures from here, which is why the later check expects the
    // gift alone.
    ledger.ExpectChanged({{"RechargeYB", 2 * diamonds}, {"SystemYB", 2 * diamonds}});
    UIMgr::singleton()->Close(shop::ShopUIName);

    payShop()->ShowFirstPay();
    Settle();
    ASSERT_TRUE(IsShown("UIActivityFirstRecharge/FetchRewardBtn"));
    const Ledger::Changes gift = Ledger::Shown("UIActivityFirstRecharge/RewardRoot");
    ASSERT_FALSE(gift.empty());
    Tap("UIActivityFirstRecharge/FetchRewardBtn");
    Settle();
    ledger.ExpectChanged(gift);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(PayShopTest, ATappedTopUpPackIsPaidAndDeliveredWhileThePlayerWatches) {
    EnterGame();
    Ledger ledger(*this);
    Tap("MainUI/Shop");
    Tap("Tab1");
    Settle();
    ASSERT_TRUE(IsShown("Goods301/doubleObj"));
    const int diamonds = std::stoi(TextOf("Goods301/diamondCount"));
    Tap("Goods301");
    // Time runs step by step here instead of being skipped, and the shop stays open throughout, so
    // the card has to lose its double mark in place.
    StepSeconds(3);
    ledger.ExpectChanged({{"RechargeYB", 2 * diamonds}, {"SystemYB", 2 * diamonds}});
    EXPECT_FALSE(IsShown("Goods301/doubleObj")) << "the first purchase's double is spent";
    Screenshot("TopUpPaid");
    ledger.ExpectSameAfterRelogin();
}

// The ribbon's picture keeps its two ends 72 units wide (squeezed alike on a ribbon narrower than both), and their gold
// studs reach 50 units in: the first purchase's "First x2" stands on the plate between the studs at either size.
TEST_F(PayShopTest, TheFirstPurchaseRibbonsTextStandsBetweenItsStuds) {
    EnterGame();
    Tap("MainUI/Shop");
    Tap("Tab1");
    Settle();
    ASSERT_TRUE(IsShown("Goods301/doubleObj"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        SCOPED_TRACE(size.x);
        const Ref<Node> ribbon = NodeAt("Goods301/doubleObj");
        const Rect band = ScreenRectOf(*ribbon);
        const float units = ribbon->rect().width;
        // 144 is the two ends together. On a ribbon 96 units wide they are squeezed to 96/144, two
        // thirds, and the studs reach 33.3 units in; on one of 200 units the min holds the factor
        // at 1 and they reach 50. The last factor turns units into screen size: a 96-unit ribbon
        // drawn 192 wide has studs of 66.7.
        const float stud = 50 * std::min(1.0f, units / 144) * band.width / units;
        const Rect text = *DrawnRectOf(*ribbon->GetAllBelow<Label>()[0]->node());
        EXPECT_GE(text.x, band.x + stud);
        EXPECT_LE(text.right(), band.right() - stud);
    }
}

TEST_F(PayShopTest, TheGuideStepsEndOffersTheGiftOnceAtTheHub) {
    EnterGame();
    const Ref<guide::GuideNode> step = guide::GuideManager::singleton()->GetGuide(16, 0);
    ASSERT_TRUE(step && step->endAction);
    // Nothing settles between this action and the opening of the shop, so the offer has to wait
    // while the shop covers the hub and appear when it closes. The second round of opening and
    // closing shows that the offer was used up.
    step->endAction();
    Open(shop::ShopUIName);
    Settle();
    EXPECT_FALSE(IsOpen(FirstPayName));
    UIMgr::singleton()->Close(shop::ShopUIName);
    Settle();
    EXPECT_TRUE(IsOpen(FirstPayName));
    UIMgr::singleton()->Close(FirstPayName);
    Open(shop::ShopUIName);
    UIMgr::singleton()->Close(shop::ShopUIName);
    Settle();
    EXPECT_FALSE(IsOpen(FirstPayName)) << "once";
}

TEST_F(PayShopTest, ASecondLogicIsLoggedAndTakesThePlaceOfTheFirst) {
    EnterGame();
    // Making the object is enough: no call follows, yet the error is logged and the singleton is
    // already the second one.
    const auto second = New<PayShopClientLogic>();
    log.ExpectError("Game.PayShop.PayShopClientLogic repeat s_singleton error!");
    EXPECT_EQ(payShop(), second);
}

TEST_F(PayShopTest, ANewPayVersionMakesEveryProductFirstAgain) {
    EnterGame();
    // Written after login, so the client learns of the purchase only by logging in again.
    server.Get<standin::PayShopAnswers>()->db->buyList.Add(7);
    Relogin();
    EnterGame();
    EXPECT_FALSE(payShop()->IsFirst(7));
    // Product 7 gives 6 extra diamonds once it has been bought and 60 while it counts as first.
    // The pushed version brings the 60 back although the db's buyList still holds the product.
    EXPECT_EQ(payShop()->GetExtDiamo(7), 6);
    gate.Push(IPayShopClient::SetPayVersion, 2);
    Settle();
    EXPECT_TRUE(payShop()->IsFirst(7));
    EXPECT_EQ(payShop()->GetExtDiamo(7), 60);
}

TEST_F(PayRebateTest, ATopUpReachesAStageWhichPaysWhatItsRowShowsOnce) {
    EnterGame();
    StepToHome();
    OpenPage();
    ASSERT_EQ(Rows().Count(), 3);
    EXPECT_EQ(Rows()[0]->title->text(), "Top up 300 diamonds");
    EXPECT_EQ(Rows()[0]->progress->text(), "0/300");
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("pending", "pending", "pending"));
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Claim(1))) << "nothing topped up yet";
    ledger.ExpectChanged();
    UIMgr::singleton()->Close("UIActivity");
    Settle();

    // 300 diamonds and their first bonus; the stages count the 300.
    BuyDiamonds("Goods302");
    ledger.ExpectChanged({{"RechargeYB", 600}, {"SystemYB", 600}});
    OpenPage();
    // One top-up counts towards each stage at once: the same 300 fills the first row and stands as
    // 300 of 980 in the second.
    EXPECT_EQ(Rows()[0]->progress->text(), "300/300");
    EXPECT_EQ(Rows()[1]->progress->text(), "300/980");
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimable", "pending", "pending"));
    Screenshot("PayRebatUI");

    const Ledger::Changes shown = Ledger::Shown(Rows()[0]->rewardRoot);
    ASSERT_FALSE(shown.empty());
    // The rows carry like buttons, so the tap goes to the screen point of the first row's own
    // button and not to a path. The click block has to run out first, or the tap may be swallowed.
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Rows()[0]->getrewardBtn));
    Settle();
    // The first row, index 0, has to claim stage 1.
    EXPECT_THAT(gate.CallsOf(IPayShopServer::GetPayRebateReward), testing::Contains(std::tuple(rebate->guid, 1)));
    EXPECT_THAT(RowMarks(Rows()), ElementsAre("claimed", "pending", "pending"));
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), shown);
    ledger.ExpectChanged(shown);

    // Stage 1 has been claimed and stage 2 needs 980 while only 300 are topped up. Both requests
    // do reach the server, which refuses them and books nothing.
    for (const int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        EXPECT_FALSE(Await(Claim(stage))) << "claimed, or not reached";
        ledger.ExpectChanged();
    }
    ledger.ExpectSameAfterRelogin();
}

// 300 diamonds topped up during the rebate of group 1: its badge counts the first stage, in all and for group 1
// only, until the stage is claimed.
TEST_F(PayRebateTest, TheBadgeCountsAReachedStageOfItsGroupUntilItIsClaimed) {
    server.Get<standin::PayShopAnswers>()->db->sumPayDiamond.Set(rebate->guid, 300);
    EnterGame();
    StepToHome();
    // Excute comes before each reading so that the counts follow the latest state. Without a group
    // the count is the one for all rebates, with a group only that group's.
    const auto badge = [](std::optional<int> group = {}) {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return group ? points->GetRedChildCount(PointType::PayRebate, *group)
                     : points->GetRedCount(PointType::PayRebate);
    };
    EXPECT_GT(badge(), 0);
    EXPECT_EQ(badge(1), 1);
    EXPECT_EQ(payShop()->CanGetPayShopRebat(), 1);
    EXPECT_EQ(payShop()->CanGetPayShopRebat(1), 1);
    EXPECT_EQ(payShop()->CanGetPayShopRebat(2), 0) << "a rebate of group 1";

    OpenPage();
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Rows()[0]->getrewardBtn));
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(badge(), 0);
    EXPECT_EQ(badge(1), 0);
    EXPECT_EQ(payShop()->CanGetPayShopRebat(), 0);
}

// The first top-up's gift or a rebate's stage that cannot be booked whole is refused before it is marked: nothing is
// given, and the gift or the stage stays to be taken, after a relogin too. (A stage's cell that no table can book is
// left out of the stage instead, as of every grant.) Of the sample, the gift (reward 906001)
// gives 100 diamonds, gold 20000 and two supply crates, the first stage (reward 1) gold 500 and iron ore x3; the bag
// holds 21 moonpetals.
enum class Gift { FirstTopUp, RebateStage };

struct UnbookedGift {
    const char* name;
    Gift gift;
    // Row id, then column, then value: the cells to lay over the sample's reward table, in the
    // form SampleWith takes.
    std::map<int, std::map<std::string, std::string>> rewards;
};

class PayShopUnbookedTest : public PayRebateTest, public testing::WithParamInterface<UnbookedGift> {
protected:
    // Takes the gift or the first stage by way of its window, as a player would. It returns void
    // because ASSERT needs that; a failed ASSERT ends only this helper, and the test goes on to
    // its later checks.
    void Take(Gift gift) {
        if (gift == Gift::FirstTopUp) {
            payShop()->ShowFirstPay();
            Settle();
            ASSERT_TRUE(IsShown("UIActivityFirstRecharge/FetchRewardBtn"));
            Tap("UIActivityFirstRecharge/FetchRewardBtn");
        } else {
            OpenPage();
            ASSERT_THAT(RowMarks(Rows()), ElementsAre("claimable", "pending", "pending"));
            WaitOutClickBlock();
            TapAt(*autopilot::TapPoint(Rows()[0]->getrewardBtn));
        }
        Settle();
        Step(3);
    }
    /// Whether the gift or the stage is still to be taken, as the client and the stand-in hold it.
    bool Waits(Gift gift) {
        // Client and server are asked together, so a gift marked as taken on one side alone is
        // noticed. The first top-up is judged by the hub's button and needs the hub in view, while
        // the rebate opens its page and leaves it open.
        const Ref<standin::PayShopAnswers> answers = server.Get<standin::PayShopAnswers>();
        if (gift == Gift::FirstTopUp)
            return IsShown("MainUI/FirstPayBtn") && !payShop()->IsFetchFirstPayReward() &&
                   !answers->db->IsFetchFirstPayReward;
        OpenPage();
        return RowMarks(Rows())[0] == "claimable" && !answers->db->payRebateGetRewardList.ContainsKey(rebate->guid);
    }
};

TEST_P(PayShopUnbookedTest, IsRefusedAndStaysToBeTaken) {
    const UnbookedGift& c = GetParam();
    SetTable("reward", SampleWith("reward", c.rewards));
    const Ref<standin::PayShopAnswers> answers = server.Get<standin::PayShopAnswers>();
    // Both payments are seeded whichever case runs, so the gift and the first stage are each
    // within reach and only the altered reward row can stand in the way.
    answers->db->sumMoney = Decimal(6);
    answers->db->sumPayDiamond.Set(rebate->guid, 300);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    Take(c.gift);
    // Exactly one request of the two kinds went out, so the refusal is the server's answer and not
    // a client that never asked.
    EXPECT_EQ(gate.CountOf(IPayShopServer::FetchFirstPayReward) + gate.CountOf(IPayShopServer::GetPayRebateReward), 1);
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    if (c.gift == Gift::FirstTopUp)
        EXPECT_TRUE(IsShown("UIActivityFirstRecharge/FetchRewardBtn")) << "the window stays, its gift to be taken";
    ledger.ExpectChanged();
    EXPECT_TRUE(Waits(c.gift));
    ledger.ExpectSameAfterRelogin();
    StepToHome();
    EXPECT_TRUE(Waits(c.gift));
}

const std::map<std::string, std::string> NoCurrencyOfThePurse{{"r1_p1", "7"}};
// The count is a valid int by itself, but with the 21 moonpetals in the bag the sum would be
// 2147483668, past the largest int of 2147483647. The row's other cells are held back with it.
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{
    {"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}};

// Each case alters the row its own gift is paid from: 906001 for the first top-up, 1 for the
// rebate's first stage. The names become part of the test names, so they have to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Gifts, PayShopUnbookedTest,
    testing::Values(
        UnbookedGift{"TheFirstTopUpsPastTheLargestInt", Gift::FirstTopUp, {{906001, MoonpetalsToTheLargestInt}}},
        UnbookedGift{"ARebateStagePastTheLargestInt", Gift::RebateStage, {{1, MoonpetalsToTheLargestInt}}}),
    [](const testing::TestParamInfo<UnbookedGift>& info) { return std::string(info.param.name); });

// The first top-up's gift is a grant beside the diamonds paid for: a cell that no table can book is left out with a
// line naming it, and the rest is paid and shown.
class FirstTopUpPastABadCellTest : public PayRebateTest, public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(FirstTopUpPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    // Returns what the rest of the row still pays, which the reward window and the ledger both
    // have to match. The row and the 4 are repeated in the expected log line below and have to
    // change together with it.
    const Ledger::Changes good = BreakServerRow(server, 906001, cell, 4);
    server.Get<standin::PayShopAnswers>()->db->sumMoney = Decimal(6);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    payShop()->ShowFirstPay();
    Settle();
    ASSERT_TRUE(IsShown("UIActivityFirstRecharge/FetchRewardBtn"));
    Tap("UIActivityFirstRecharge/FetchRewardBtn");
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(906001, 4)));
    ledger.ExpectSameAfterRelogin();
    // Unlike a gift refused whole, one paid without its bad cell counts as taken.
    EXPECT_TRUE(server.Get<standin::PayShopAnswers>()->db->IsFetchFirstPayReward);
}

// The parameters are pointers, so the cells have to outlive the registration and still exist when
// the tests run.
INSTANTIATE_TEST_SUITE_P(Cells, FirstTopUpPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::pay_shop
