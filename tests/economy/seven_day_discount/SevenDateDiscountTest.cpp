#include "economy/activity/ActivityClientLogic.h"
#include "economy/seven_day_discount/SevenDateDiscountClientLogic.h"
#include "economy/seven_day_discount/api/ValueRows.h"
#include "economy/seven_day_discount/ui/SevenDataDiscountUI.h"
#include "economy/seven_day_discount/ui/SevenDateDiscountIconUI.h"
#include "economy/shop/api/Goods.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/time/Clock.h"
#include "records/seven_day_discount/Remote.h"
#include "records/shop/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/seven_day_discount/SevenDateDiscountAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>

namespace game::seven_day_discount {
namespace {

using activity::ActivityEnum;
using testing::ElementsAre;

// The shop whose list holds the packs in the order of their days.
constexpr int PackShop = 100;

class SevenDateDiscountTest : public GameTest {
protected:
    // Keeps just this offer among the sample activities, so that the client's activity list holds
    // no other kind.
    SevenDateDiscountTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != ActivityEnum::SevenDateDiscount;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
    }

    /// Day 1 is the day of creation.
    void OnDay(int day) { server.player->baseInfo->createTime = Clock::Current().LocalNow().AddDays(1 - day); }
    void OpenPage() {
        activity::ActivityClientLogic::singleton()->OpenActivity(ActivityEnum::SevenDateDiscount);
        StepUntil([] { return IsShown("UIActivity/SevenDateDiscountUI"); });
        Step(3);
    }
    // Looks the page up at each call, so it needs the page to be there; tests call it after
    // OpenPage.
    static Ref<SevenDataDiscountUI> Page() { return At<SevenDataDiscountUI>("UIActivity/SevenDateDiscountUI"); }
    // One flag per icon in day order. The mark is on for a pack already bought and also for one
    // whose day has not come, so a test must fix the day to tell the two apart.
    static List<bool> Limited() {
        List<bool> limited;
        for (const Ref<SevenDateDiscountIconUI>& icon : Page()->iconUIs)
            limited.Add(icon->alreadyBuyObj->active());
        return limited;
    }
    // Judges by the first image found under the node: it is grey when it carries the effect
    // manager's shared grey material.
    static bool Grey(const Ref<Node>& node) {
        return node->GetBelow<Image>(Search::All)->material() == UIEffectMgr::singleton()->GrayMaterial();
    }
    // The manager is run before the count is read, so that the badge reflects changes made just
    // before.
    static int Badge(PointType type) {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        points->Excute();
        return points->GetRedCount(type);
    }
    // Days count from 1 and the list from 0: day 5 is shopList[4]. The day must be one that the
    // shop has a pack for.
    Ref<shop::ShopItem> Pack(int day) const { return shops->Shop(PackShop)->shopList[day - 1]; }
    void Buy(int day) {
        Pack(day)->dbItem->buyCount = 1;
        Pack(day)->dbItem->canBuyCount = 0;
    }
    void TapBuy() {
        Tap("SevenDateDiscountUI/BuyButton");
        Settle();
    }

    const Ref<standin::SevenDateDiscountAnswers> answers = server.Get<standin::SevenDateDiscountAnswers>();
    const Ref<standin::ShopAnswers> shops = server.Get<standin::ShopAnswers>();
};

// The page numbers packs from 0 where its texts number days from 1, so day 1 is NowID 0 and is
// confirmed with the server as 0.
TEST_F(SevenDateDiscountTest, OnTheFirstDayOnlyItsPackIsForSaleAndItIsBoughtOnceTheServerAgrees) {
    OnDay(1);
    EnterGame();
    StepToHome();
    EXPECT_FALSE(SevenDateDiscountClientLogic::singleton()->IsActivityOver());
    OpenPage();
    const Ref<SevenDataDiscountUI> page = Page();
    EXPECT_EQ(page->daySlider->value(), 0);
    // The days left are 16 less the day: 15 on day 1, 7 on day 9, and none on day 16, when the
    // offer is over.
    EXPECT_EQ(page->leftTimeTxt->text(), "15 days left");
    EXPECT_EQ(page->NowID, 0);
    EXPECT_EQ(page->dayIndex->text(), "Day 1");
    EXPECT_THAT(Limited(), ElementsAre(false, true, true, true, true, true, true));
    EXPECT_FALSE(Grey(page->BuyButton));
    // The highlight is moved under the chosen icon, so its parent tells which pack is selected.
    EXPECT_EQ(page->SelectEffect->parent(), page->iconUIs[0]->node());
    EXPECT_EQ(page->priceTxt->text(), "30");
    EXPECT_FALSE(page->FetchFinalRewardClick->active());
    Screenshot("SevenDateDiscountUI");

    TapBuy();
    EXPECT_THAT(gate.CallsOf(ISevenDateDiscountServer::ConfirmItemDate), ElementsAre(std::tuple(0)));
    ASSERT_TRUE(IsOpen("ItemGridBuyTip")) << "the shop's purchase takes over";
    EXPECT_EQ(TextOf("ItemGridBuyTip/itemName"), "Day 1 Pack");

    // Closes the shop's window without buying; the page beneath is tapped next.
    Tap("ItemGridBuyTip/bgObj");
    StepUntil([] { return !IsOpen("ItemGridBuyTip"); });
    Tap("SevenDateDiscountUI/day2");
    Settle();
    EXPECT_EQ(page->NowID, 1);
    EXPECT_TRUE(Grey(page->BuyButton));
    TapBuy();
    EXPECT_THAT(Tips(), ElementsAre("This pack goes on sale on its own day."));
    // Still the one call from day 1: the grey button answers with a tip and does not ask the
    // server.
    EXPECT_EQ(gate.CountOf(ISevenDateDiscountServer::ConfirmItemDate), 1);
}

TEST_F(SevenDateDiscountTest, ThePackOfTheDayCostsThePriceShownAndPaysTheGoodsShownAndTheNextWaitsForItsDay) {
    OnDay(1);
    EnterGame();
    StepToHome();
    OpenPage();
    // Price and goods are read off the page before anything is tapped, so the ledger later checks
    // the purchase against what the player was shown.
    const Ledger::Changes price =
        Ledger::Price(NodeAt("SevenDateDiscountUI/price/icon"), At<Label>("SevenDateDiscountUI/price/txtCount"));
    const Ledger::Changes goods = Ledger::Shown("SevenDateDiscountUI/rewardRoot");
    ASSERT_FALSE(goods.empty());
    Ledger ledger(*this);
    TapBuy();
    // Two confirmations stand between the page and the payment: the shop's own window, then the
    // question about spending diamonds.
    Tap("ItemGridBuyTip/btnConfirm");
    Settle();
    EXPECT_EQ(TextOf("MoneyCostConfirm/m_content"), "Spend 30 Diamonds?\nGold")
        << "the confirmation names the pack's main good";
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), goods);
    ledger.ExpectChanged(price + goods);
    Tap("RewardUI/Close");

    // Sent to the shop all the same, tomorrow's pack is refused with the tip the window gives.
    const auto buy = [this](int day) {
        // Goes past the page and its checks, so a refusal here is the server's own. The result is
        // read without a null check, so the call must be answered.
        return Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, shop::GuidOf(*Pack(day)), 1).task())->result;
    };
    EXPECT_FALSE(buy(2));
    StepSeconds(0.5);
    EXPECT_THAT(Tips(), testing::Contains("This pack goes on sale on its own day."));
    EXPECT_FALSE(buy(1)) << "bought";
    // Neither refused purchase moved anything beyond the first pack's price and goods, checked
    // above.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(SevenDateDiscountTest, ThePermissionOpensEveryDayAndARefusedOrSoldOutPackIsNotHandedToTheShop) {
    OnDay(1);
    EnterGame();
    StepToHome();
    // Given after login while it is still day 1, so the running client has to take it up; without
    // it six icons would be marked.
    answers->GivePermission();
    Settle();
    OpenPage();
    EXPECT_THAT(Limited(), ElementsAre(false, false, false, false, false, false, false));
    Tap("SevenDateDiscountUI/day7");
    EXPECT_FALSE(Grey(Page()->BuyButton));
    // A missing answer and an answer of false are tried in turn, since both must keep the shop's
    // window shut but just the second is logged as a refusal.
    gate.AnswerWithoutValue(ISevenDateDiscountServer::ConfirmItemDate);
    TapBuy();
    EXPECT_THAT(gate.CallsOf(ISevenDateDiscountServer::ConfirmItemDate), ElementsAre(std::tuple(6)));
    EXPECT_FALSE(IsOpen("ItemGridBuyTip")) << "a call without an answer buys nothing";
    EXPECT_FALSE(log.Saw("ConfirmItemDate false")) << "nor is it taken for a refusal";
    gate.Answer(ISevenDateDiscountServer::ConfirmItemDate, false);
    TapBuy();
    // The second tap sends a second call, so the unanswered first one does not block the button.
    EXPECT_EQ(gate.CountOf(ISevenDateDiscountServer::ConfirmItemDate), 2);
    EXPECT_FALSE(IsOpen("ItemGridBuyTip"));
    EXPECT_TRUE(log.Saw("TryBuyPac 6 ConfirmItemDate false"));

    // The shop's mark for no limit, -1, counts as bought out.
    SevenDateDiscountClientLogic::singleton()->ProcessItemBuy(Page()->NowItem);
    // The pack is handed over twice: above with the count it came with, below with -1.
    Page()->NowItem->dbItem->canBuyCount = -1;
    SevenDateDiscountClientLogic::singleton()->ProcessItemBuy(Page()->NowItem);
    Settle();
    // The logged text says that the item cannot be bought.
    EXPECT_TRUE(log.Saw("不可购买"));
}

TEST_F(SevenDateDiscountTest, TheFifthPackLightsTheFinalRewardWhichIsClaimedOnce) {
    // Creation lies six days back, so all seven packs have reached their day and a mark on an icon
    // can come from a purchase alone.
    OnDay(7);
    for (int day = 1; day <= 4; ++day)
        Buy(day);
    EnterGame();
    StepToHome();
    const Ref<SevenDateDiscountClientLogic> logic = SevenDateDiscountClientLogic::singleton();
    // Four packs bought, one short of the five that the sample's table asks for.
    EXPECT_FALSE(logic->CanFetchFinaleReward());
    EXPECT_EQ(Badge(PointType::SevenDateDiscount_FinalReward), 0);
    OpenPage();
    EXPECT_THAT(Limited(), ElementsAre(true, true, true, true, false, false, false));

    Buy(5);
    // Buy changed just the server's shop; this push is what lets the open page and the badges
    // learn of the fifth pack.
    gate.Push(shop::IShopClient::UpdateShopItem, Pack(5));
    Settle();
    EXPECT_EQ(logic->canFetchFinalReward, 1);
    EXPECT_EQ(Badge(PointType::SevenDateDiscount_FinalReward), 1);
    EXPECT_TRUE(IsShown("MainUI/Welfare/m_baseRed"));
    Screenshot("SevenDateDiscountUI.FinalReward");
    EXPECT_TRUE(IsShown("MainUI/SevenDateDiscountObj/m_baseRed")) << "the discount's badge counts the final reward";
    const Ref<SevenDataDiscountUI> page = Page();
    EXPECT_TRUE(page->FetchFinalRewardClick->active());
    EXPECT_EQ(page->FetchStateTxt->text(), "Ready to claim");
    EXPECT_THAT(Limited(), ElementsAre(true, true, true, true, true, false, false));

    // Read while the reward is still unclaimed, to be compared with what the claim pays.
    const Ledger::Changes reward = Ledger::Shown("SevenDateDiscountUI/finalRewards");
    ASSERT_FALSE(reward.empty());
    Ledger ledger(*this);
    Tap("SevenDateDiscountUI/claim");
    Settle();
    EXPECT_EQ(gate.CountOf(ISevenDateDiscountServer::GetFinalReward), 1);
    ledger.ExpectChanged(reward);
    EXPECT_EQ(page->FetchStateTxt->text(), "Claimed");
    EXPECT_FALSE(page->FetchFinalRewardClick->active());
    EXPECT_TRUE(page->FetchFinalRewardSign->active());
    EXPECT_EQ(Badge(PointType::SevenDateDiscount_FinalReward), 0);
    StepUntil([] { return IsOpen("RewardUI"); });
    // Called directly because the claim button is hidden by now. The count of calls staying at 1
    // shows that the client itself holds back a second claim.
    page->FetchFifnalReward();
    Settle();
    EXPECT_EQ(gate.CountOf(ISevenDateDiscountServer::GetFinalReward), 1);
    // Sent past the client's check, so this tests that the server refuses a second claim too.
    EXPECT_FALSE(Await(Player::Me()->SendR(ISevenDateDiscountServer::GetFinalReward).task())) << "claimed";
    ledger.ExpectChanged();
    EXPECT_FALSE(IsShown("MainUI/SevenDateDiscountObj/m_baseRed"));
    ledger.ExpectSameAfterRelogin();
}

// The packs that earn the final reward are as many as the value table says, for the page and the server alike.
TEST_F(SevenDateDiscountTest, TheFinalRewardComesAfterThePacksOfTheValueTable) {
    // Lowers the needed packs to 2 before login, so the two bought below are enough where the
    // sample's table would ask for five.
    SetTable("value", SampleWith("value", {{rows::FinalRewardNeedBuyPackCount, {{"value", "2"}}}}));
    OnDay(7);
    Buy(1);
    Buy(2);
    EnterGame();
    StepToHome();
    OpenPage();
    ASSERT_TRUE(Page()->FetchFinalRewardClick->active());
    const Ledger::Changes reward = Ledger::Shown("SevenDateDiscountUI/finalRewards");
    ASSERT_FALSE(reward.empty());
    Ledger ledger(*this);
    Tap("SevenDateDiscountUI/claim");
    Settle();
    ledger.ExpectChanged(reward);
    EXPECT_EQ(Page()->FetchStateTxt->text(), "Claimed");
}

TEST_F(SevenDateDiscountTest, LaterDaysFillTheBarAndTheOfferEndsAfterItsFifteenthDay) {
    OnDay(9);
    EnterGame();
    StepToHome();
    OpenPage();
    // The bar is full and the selection stays on the last pack, index 6, although day 9 is past
    // the seventh.
    EXPECT_EQ(Page()->daySlider->value(), 1);
    EXPECT_EQ(Page()->NowID, 6);
    EXPECT_EQ(Page()->leftTimeTxt->text(), "7 days left");
    // With each pack's day reached and none bought, no icon is marked.
    EXPECT_THAT(Limited(), ElementsAre(false, false, false, false, false, false, false));

    OnDay(16);
    // The day is changed on the server alone; logging in again gives the client the new creation
    // time.
    Relogin();
    EnterGame();
    StepToHome();
    EXPECT_TRUE(SevenDateDiscountClientLogic::singleton()->IsActivityOver());
    EXPECT_FALSE(activity::ActivityClientLogic::singleton()->GetActivityData(ActivityEnum::SevenDateDiscount))
        << "no tab";
    EXPECT_FALSE(IsShown("MainUI/SevenDateDiscountObj"));
}

// A final reward whose row cannot be booked whole (a currency that the purse keeps no amount of, a stack past the
// largest int) is refused before it is marked: nothing is given, the page shows nothing new, and the reward stays to be
// claimed, on both ends and after a new login. It is reward 360, 300 diamonds and star shard x3; the bag holds 21
// moonpetals.
struct Unbookable {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    // Reward row id, then column title, then the text that replaces the sample's cell.
    std::map<int, std::map<std::string, std::string>> rewardCells;
};

// GoogleTest finds this by its namespace and prints the name; otherwise a failure would show the
// struct's raw bytes.
void PrintTo(const Unbookable& c, std::ostream* out) {
    *out << c.name;
}

class SevenDateDiscountUnbookableTest : public SevenDateDiscountTest, public testing::WithParamInterface<Unbookable> {};

TEST_P(SevenDateDiscountUnbookableTest, TheFinalRewardIsRefusedAndStaysToBeClaimed) {
    // Set before login. The page still offers the reward, so the refusal has to come from the
    // server.
    SetTable("reward", SampleWith("reward", GetParam().rewardCells));
    OnDay(7);
    for (int day = 1; day <= 5; ++day)
        Buy(day);
    EnterGame();
    StepToHome();
    OpenPage();
    const Ref<SevenDataDiscountUI> page = Page();
    ASSERT_TRUE(page->FetchFinalRewardClick->active());
    Ledger ledger(*this);
    Tap("SevenDateDiscountUI/claim");
    Settle();
    // The claim did go out, so the unchanged page below follows from the server's answer and not
    // from a tap that was lost.
    EXPECT_EQ(gate.CountOf(ISevenDateDiscountServer::GetFinalReward), 1);
    // A refusal of the server shows nothing.
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_EQ(page->FetchStateTxt->text(), "Ready to claim");
    EXPECT_TRUE(page->FetchFinalRewardClick->active());
    EXPECT_FALSE(page->FetchFinalRewardSign->active());
    EXPECT_EQ(Badge(PointType::SevenDateDiscount_FinalReward), 1);
    ledger.ExpectChanged();

    // A refusal must leave no mark behind: the second request meets the same unbooked reward and
    // is refused again.
    EXPECT_FALSE(Await(Player::Me()->SendR(ISevenDateDiscountServer::GetFinalReward).task())) << "asked again";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    // Checked on the server's record first, then in the client's logic after the new login, so
    // that neither end takes the reward for claimed.
    EXPECT_FALSE(answers->db->IsAlreadyFetchFinaleward);
    EXPECT_TRUE(SevenDateDiscountClientLogic::singleton()->CanFetchFinaleReward());
}

// The second slot becomes item 2003 with a count of 2147483647; with the 21 already in the bag
// that makes 2147483668, past the largest int. The first slot stays payable, so the case shows
// that the row is refused whole.
INSTANTIATE_TEST_SUITE_P(Rows, SevenDateDiscountUnbookableTest,
                         testing::Values(Unbookable{"ASecondCellPastTheLargestInt",
                                                    {{360, {{"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}}}),
                         [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

// The final reward is a grant beside the packs bought: a cell that no table can book is left out with a line naming
// it, and the rest is paid and shown.
class SevenDateDiscountPastABadCellTest : public SevenDateDiscountTest,
                                          public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(SevenDateDiscountPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    // Breaks the row before login and returns what can still be paid of it, which the reward
    // window and the ledger must both match.
    const Ledger::Changes good = BreakServerRow(server, 360, cell);
    OnDay(7);
    for (int day = 1; day <= 5; ++day)
        Buy(day);
    EnterGame();
    StepToHome();
    OpenPage();
    Ledger ledger(*this);
    Tap("SevenDateDiscountUI/claim");
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    // Exactly one line is expected, the one that the broken cell gives for row 360.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(360)));
    ledger.ExpectSameAfterRelogin();
    // Leaving a cell out still uses the claim up, unlike a row that cannot be booked, which stays
    // to be claimed.
    EXPECT_TRUE(answers->db->IsAlreadyFetchFinaleward);
}

INSTANTIATE_TEST_SUITE_P(Cells, SevenDateDiscountPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::seven_day_discount
