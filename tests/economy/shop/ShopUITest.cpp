/*
 * Drives the shop's windows as a player would, by taps, sliders and held buttons, and compares
 * what they show with what reached the simulated server. A typical test enters the game, opens the
 * shop from the main window, taps goods, buys through the tip and the confirm box, and then reads
 * the gate's recorded calls, the kept shop records and a ledger of the player's belongings. Rows
 * and limits are mostly changed before the game is entered, so that client and server agree on
 * them. The tests of unreadable cells change the server's tables after entry instead, so that the
 * client goes on with good rows while the server meets a bad one.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/shop/Tables.h"
#include "economy/shop/ui/UIShop.h"
#include "economy/shop/ui/buy/GridBuyTips.h"
#include "economy/shop/ui/buy/ItemGridBuyTip.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/layout/GridLayout.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/money/Remote.h"
#include "shell/payment/IPayClientLogic.h"
#include "shell/services/StatisticBehavior.h"
#include "shell/services/StatisticsMgr.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/red_points/RedPointUI.h"
#include "ui/widgets/tabs/ITabSimpleBtn.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"

#include <limits>

namespace game::shop {
namespace {

class ShopUITest : public ShopTest {
protected:
    // Goes through the main window's own button, so each test that uses it covers that way in as
    // well. The test of the keeper's talk repeats these steps without the Settle, because it has
    // to look while the text is still being typed.
    void EnterMarket() {
        EnterGame();
        Tap("MainUI/Shop");
        Settle();
    }
};

TEST_F(ShopUITest, TheHubsShopShowsTheMarketWithItsPricesLimitsAndTalk) {
    EnterMarket();
    ASSERT_TRUE(IsOpen(ShopUIName));
    EXPECT_EQ(mgr()->CurrentShopID(), Market);
    // The costs stand in shelf order, so the fifth, 12, is the timber of Goods105 that later tests
    // buy. ElementsAre also fixes their number: a missing or an additional cell fails here.
    EXPECT_THAT(TextsOf("listRoot/textCost"), ElementsAre("80", "50", "Free", "200", "12", "80"));
    EXPECT_THAT(TextsOf("listRoot/textDiscount"), ElementsAre("8"));
    EXPECT_EQ(TextOf("Goods102/buyLimitHint"), "Weekly limit 5");
    // Three of the week's five are already bought at the start. The refresh test relies on this
    // count, which has to survive a new shelf.
    EXPECT_EQ(TextOf("Goods102/buyLimitNum"), "3/5");
    // A sold-out cell carries this block text in place of its limit, which is why the limit is
    // expected to be hidden.
    EXPECT_EQ(TextOf("Goods104/textBlock"), "Sold out");
    EXPECT_FALSE(IsShown("Goods104/buyLimit"));
    EXPECT_EQ(gate.CountOf(IShopServer::SyncShopOpenTime), 1);
    EXPECT_EQ(TextOf("objRefresh/moneyRefresh"), "20") << "the next purchase of market refreshes";
    // A countdown, not a time of day: from 12:00 to 04:00 the next morning is 16 hours.
    EXPECT_EQ(TextOf("textNextRefreshTime"), "16:00:00") << "at noon, until the market's refresh at four";
    EXPECT_EQ(mgr()->GetFreeItems(Market), 1) << "the free crate lights the market's dot";
    Screenshot("ShopUI");
}

// A cell's one picture fills its item area: the area's layout takes the area's size, also when that changes.
TEST_F(ShopUITest, AGoodsPictureFillsItsItemArea) {
    EnterMarket();
    const Ref<Node> area = NodeAt("Goods102/itemRoot");
    const Ref<GridLayout> layout = area->Get<GridLayout>();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->cellSize(), area->size());
    // Resizing after the first layout tells a layout that follows its area from one that merely
    // copied the starting size. Two frames pass before the cell size is read again.
    area->SetSizeDelta({100, 100});
    Step(2);
    EXPECT_EQ(layout->cellSize(), (Vector2{100, 100}));
}

// Each group tab carries the dot of its own shops: the market's free crate lights the market's tab and no other.
TEST_F(ShopUITest, AGroupTabLightsForItsOwnShopsFreeGoodsOnly) {
    EnterMarket();
    StepSeconds(1.05);
    const Ref<UIShop> shop = UIMgr::singleton()->FindView<UIShop>();
    ASSERT_TRUE(shop);
    std::vector<std::string> lit;
    // Every tab is written down as its number and its state, such as "1:lit", so that a failure
    // prints the whole row of tabs and not just the first wrong one.
    for (const Ref<ITabSimpleBtn>& tab : shop->shopGroupTabList->GetTabBtnObjs()) {
        // A tab counts as lit when a RedPointUI is found anywhere below its dot's parent.
        const bool badge = !tab->redPointParent->GetAllBelow<RedPointUI>().IsEmpty();
        lit.push_back(Format("{0}:{1}", tab->DataSource.Get<int>(), badge ? "lit" : "-"));
    }
    EXPECT_THAT(lit, ElementsAre("1:lit", "2:-", "3:-")) << "market, gifts, top-up";
}

TEST_F(ShopUITest, GoodsThatAHeroOnATeamCanUseAreMarkedAndTheirTipNamesTheHero) {
    // Isolt (1002), on the first team, has a board whose step wants a moon factor; no team board wants a star one.
    EnterMarket();
    Tap("Honor");
    Settle();
    EXPECT_EQ(mgr()->CurrentShopID(), HonourShop);
    // The goods on both sides of the marked one are counterexamples: a hint that was shown on
    // everything, or on nothing, would fail.
    const std::pair<const char*, bool> marks[] = {{"Goods201", false}, {"Goods202", true}, {"Goods203", false}};
    for (const auto& [goods, marked] : marks)
        EXPECT_EQ(IsShown(std::string(goods) + "/recommandHint"), marked) << goods;
    Screenshot("ShopUI.Recommended");

    // Opens the goods' tip and from it the detail window, then returns the resID of each hero
    // listed there. Both windows stay open, so they have to be closed before it is called for
    // other goods.
    const auto heroesListed = [this](const char* goods) {
        Tap(goods);
        Settle();
        Tap("ItemGridBuyTip/detailObj");
        Settle();
        StepSeconds(1);
        std::vector<int> heroes;
        // Children without a hero card below them are passed over, so a window that lists nobody
        // gives an empty list.
        for (const Ref<Node>& child : At<ItemHeroNeedUI>("ItemHeroNeedUI")->itemRoot->children())
            if (const auto card = child->GetBelow<hero_widgets::IHeroHeadCard>())
                heroes.push_back(card->hero()->resID());
        return heroes;
    };
    EXPECT_THAT(heroesListed("Goods202"), ElementsAre(1002));
    EXPECT_TRUE(IsShown("ItemHeroNeedUI/objTitle"));
    EXPECT_FALSE(IsShown("ItemHeroNeedUI/objEmpty"));
    Screenshot("ItemHeroNeedUI");
    // The windows close in the reverse order of their opening, and a second passes, so that the
    // next tap on goods meets the shop and not a window lying over it.
    UIMgr::singleton()->Close(ItemHeroNeedUIName);
    UIMgr::singleton()->Close(ItemGridBuyTipName);
    StepSeconds(1);
    EXPECT_THAT(heroesListed("Goods203"), IsEmpty());
    EXPECT_FALSE(IsShown("ItemHeroNeedUI/objTitle"));
    EXPECT_TRUE(IsShown("ItemHeroNeedUI/objEmpty"));
}

TEST_F(ShopUITest, TheKeepersTalkIsTypedOutOverASecond) {
    EnterGame();
    Tap("MainUI/Shop");
    const std::string full = "Rare wares today, traveller. Look closely.";
    // No Settle comes before this look, since the text must still be incomplete. Only the lengths
    // are compared, which leaves the exact typing speed open; after 1.5 seconds in all the whole
    // text must stand.
    StepSeconds(0.5);
    const std::string half = TextOf("npcTalk");
    EXPECT_LT(half.size(), full.size());
    StepSeconds(1);
    EXPECT_EQ(TextOf("npcTalk"), full);
}

TEST_F(ShopUITest, TopUpShowsTheDiamondsWithoutGroupOrShopTabs) {
    EnterMarket();
    Tap("Tab1"); // the root "Top up"
    Settle();
    EXPECT_EQ(mgr()->CurrentShopID(), DiamondShop);
    EXPECT_TRUE(IsShown("rechargeRoot"));
    EXPECT_FALSE(CanTap("Diamond")) << "a single shop shows no tab";
    Screenshot("ShopUI.TopUp");
}

TEST_F(ShopUITest, ADiamondPurchaseAsksHowManyThenConfirmsOnce) {
    // The timber normally has a daily limit of 5, and the slider's upper end of 99 needs that
    // limit out of the way.
    WithoutLimit(DiamondTimber);
    EnterMarket();
    Tap("Goods105");
    Settle();
    ASSERT_TRUE(IsOpen(ItemGridBuyTipName));
    EXPECT_EQ(TextOf("ItemGridBuyTip/itemName"), "Timber");
    const Ref<Slider> slider = At<Slider>("ItemGridBuyTip/itemCountSlider");
    // The slider's left end means one piece, not none, and its right end 99; half way lies 49
    // above the first, at 50.
    const std::vector<std::pair<float, std::string>> cases{{0.5f, "50"}, {0, "1"}, {1, "99"}};
    for (const auto& [value, count] : cases) {
        slider->SetValue(value);
        EXPECT_EQ(TextOf("ItemGridBuyTip/itemCount"), count) << value;
    }
    // Back to a count of 1, from which two taps on add make 3. At 12 each the price shown is then
    // 3 × 12 = 36.
    slider->SetValue(0);
    Tap("ItemGridBuyTip/add");
    Tap("ItemGridBuyTip/add");
    EXPECT_EQ(TextOf("ItemGridBuyTip/itemCount"), "3");
    EXPECT_EQ(TextOf("ItemGridBuyTip/moneyCost"), "36");
    Screenshot("ItemGridBuyTip");
    const Ref<ItemGridBuyTip> tip = At<ItemGridBuyTip>("ItemGridBuyTip");
    // Buy is called on the tip itself rather than tapped, so that both calls come without a frame
    // between them. If the second went through as well, the server would be asked more than once,
    // which the list of calls below rules out.
    tip->Buy();
    tip->Buy(); // once closing has begun, nothing more is bought
    Settle();
    ASSERT_TRUE(IsOpen("MoneyCostConfirm"));
    EXPECT_EQ(TextOf("MoneyCostConfirm/m_content"), "Spend 36 Diamonds?\nTimber") << "the main good, by name";
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(ItemGridBuyTipName)) << "the tip has faded out from behind the confirm box";
    // The box is captured in a wide and in a 4:3 window. The last size stays in force, so Confirm
    // is then tapped at 1024x768.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("MoneyCostConfirm.{0}x{1}", size.x, size.y));
    }
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    // The server is told the goods by the guid of their stocked record and not by their table id,
    // so the expected value has to come from the kept record.
    const Guid timber = GuidOf(*Kept(DiamondTimber));
    // A single call with a count of 3 is expected, not three calls of one piece each.
    EXPECT_THAT(gate.CallsOf(IShopServer::BuyShopItem), ElementsAre(std::tuple(timber, 3)));
    EXPECT_EQ(BuyCount(*Kept(DiamondTimber)), 3);
}

// A held count button waits out the value table's delay, then steps about ten times a second up to the most that may
// be bought; its release is no step of its own.
TEST_F(ShopUITest, AHeldCountButtonRepeatsAfterItsDelayUpToTheMost) {
    WithoutLimit(DiamondTimber);
    EnterMarket();
    Tap("Goods105");
    Settle();
    ASSERT_TRUE(IsOpen(ItemGridBuyTipName));
    const auto count = [] { return std::stoi(TextOf("ItemGridBuyTip/itemCount")); };
    // Presses the button, runs whileDown with the pointer still down and then lets go, without
    // dragging anywhere. A button with no tap point fails the test, but the ASSERT leaves only
    // this lambda and not the test's body.
    const auto hold = [&](std::string_view button, const std::function<void()>& whileDown) {
        const std::optional<Vector2> at = autopilot::TapPoint(Format("ItemGridBuyTip/{0}", button));
        ASSERT_TRUE(at);
        DragThrough(*at, {}, whileDown);
    };
    int held = 0;
    hold("add", [&] {
        // After 1.8 seconds the delay must still be running, so at most the following second can
        // repeat. Ten steps a second from a count of 1 give 11 as the upper bound; the lower bound
        // of 8 leaves room for a delay that ends a little later.
        StepSeconds(1.8);
        EXPECT_EQ(count(), 1) << "within the delay";
        StepSeconds(1);
        held = count();
    });
    EXPECT_GE(held, 8);
    EXPECT_LE(held, 11);
    EXPECT_EQ(count(), held) << "the release after a hold adds nothing";
    // From about ten pieces, some 89 steps take about nine seconds on top of the delay. Twelve
    // seconds are therefore enough to reach 99 and to go on holding there, where the count must
    // stop.
    hold("add", [&] { StepSeconds(12); });
    EXPECT_EQ(count(), 99);
    // The way down has the same delay: 2.5 seconds held leave well under a second of repeating, so
    // 99 should lose between 3 and 6.
    hold("reduce", [&] {
        StepSeconds(2.5);
        held = count();
    });
    EXPECT_EQ(count(), held);
    EXPECT_GE(held, 93);
    EXPECT_LE(held, 96);
}

TEST_F(ShopUITest, APurchaseCostsWhatItsTipSaysAndGivesItsGoodsTimesTheCount) {
    WithoutLimit(DiamondTimber);
    EnterMarket();
    // Begun once the shop is open, so that only what follows is counted. Every ExpectChanged
    // measures from the one before it, which is why the later expectations name just the newest
    // change.
    Ledger ledger(*this);
    Tap("Goods105");
    Settle();
    Tap("ItemGridBuyTip/add");
    Tap("ItemGridBuyTip/add");
    // Count and cost are read from the tip instead of being written here, so that the ledger is
    // held against what the player was shown.
    const int count = std::stoi(TextOf("ItemGridBuyTip/itemCount"));
    const int cost = std::stoi(TextOf("ItemGridBuyTip/moneyCost"));
    At<ItemGridBuyTip>("ItemGridBuyTip")->Buy();
    Settle();
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    // The goods' cells show one of what their row gives.
    Ledger::Changes bought{{"SystemYB", -cost}};
    for (const auto& [name, change] : Ledger::Of(*shopItem_table::Find(DiamondTimber)->rewards()))
        bought[name] = change * count;
    ledger.ExpectChanged(bought);
    // The reward window, if it came up, has to be out of the way before the refresh button can be
    // tapped.
    StepSeconds(1);
    if (IsOpen("RewardUI"))
        Tap("RewardUI/Close");

    // Without a refresh in hand, a refresh costs what its window asks; with one, it takes that one.
    const auto purse = server.Get<standin::MoneyAnswers>();
    // The purse starts with one refresh in hand. Its record is set to 0 on the server and then
    // pushed, so that both ends agree before the refresh window is opened; the ledger sees this as
    // a change of -1.
    purse->Record(money::Currency::BlackMarketRefresh)->count = 0;
    gate.Push(money::IMoneyClient::ChangeMoney, purse->Record(money::Currency::BlackMarketRefresh));
    ledger.ExpectChanged({{"BlackMarketRefresh", -1}});
    // The variable tells how many refreshes are in hand when a pass begins. The first pass pays 20
    // diamonds, the Add at its end puts one refresh in hand, and the second pass takes that one
    // and no diamonds. The calls add up over both passes, hence 1 + held.
    for (const int held : {0, 1}) {
        Tap("btnRefresh");
        Settle();
        ASSERT_TRUE(IsOpen("MoneyBuyUI"));
        // The question is the same in both passes, also when a refresh in hand will be taken
        // instead of the diamonds.
        EXPECT_THAT(TextOf("MoneyBuyUI/m_content"), testing::StartsWith("Market Refreshes: buy 1 for 20 diamonds?"));
        Tap("MoneyBuyUI/Buy");
        Settle();
        EXPECT_EQ(gate.CountOf(IShopServer::AskRefreshShop), 1 + held);
        ledger.ExpectChanged(held == 0 ? Ledger::Changes{{"SystemYB", -20}}
                                       : Ledger::Changes{{"BlackMarketRefresh", -1}});
        purse->Add(money::Currency::BlackMarketRefresh, 1);
        ledger.ExpectChanged({{"BlackMarketRefresh", +1}});
        StepSeconds(1);
    }
    // After a new login the client has only what the server tells it, so anything booked on one
    // side alone would show up as a difference.
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ShopUITest, CardPointGoodsCostWhatTheirLaddersStepShowsLessTheDiscount) {
    AddLadderGoods();
    // Sable's fragments, on the ladder of quality 4 less 2, whose first step of five costs 20, at half price.
    answers->Stock(CardPointShop, SableFragment, -1, 0, 50);
    EnterGame();
    OpenShop(Shop_Enum::Factor);
    Ledger ledger(*this);
    Tap("Goods402");
    Settle();
    ASSERT_TRUE(IsOpen(ItemGridBuyTipName));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("ShopUI.CardPoints.{0}x{1}", size.x, size.y));
    }
    // Price turns the drawn icon and number into a ledger change, so that both the currency and
    // the amount come from what the tip shows. The first step's 20 at half price makes 10 card
    // points.
    const Ledger::Changes price =
        Ledger::Price(NodeAt("ItemGridBuyTip/moneyCost/icon"), At<Label>("ItemGridBuyTip/moneyCost/txtCount"));
    EXPECT_EQ(price, (Ledger::Changes{{"CardPoint", -10}}));
    At<ItemGridBuyTip>("ItemGridBuyTip")->Buy();
    Settle();
    // The tip is bought at its opening count of one, so the row's rewards are added to the price
    // just once.
    ledger.ExpectChanged(price + Ledger::Of(*shopItem_table::Find(SableFragment)->rewards()));
    // The first step holds five pieces, and 5 - 1 = 4 are left of it.
    EXPECT_EQ(CanBuyCount(*Kept(SableFragment)), 4) << "four more at this step";
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ShopUITest, TheBackdropDropsThePurchase) {
    EnterMarket();
    Tap("Goods101");
    Settle();
    // Confirm is tapped directly after the backdrop, with no frame between, to show that a tip
    // that has been dismissed no longer buys. The second that follows would also let a late call
    // through to the count below.
    Tap("ItemGridBuyTip/bgObj");
    Tap("ItemGridBuyTip/btnConfirm");
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(ItemGridBuyTipName));
    EXPECT_EQ(gate.CountOf(IShopServer::BuyShopItem), 0);
}

TEST_F(ShopUITest, ARefreshAsksForItsPriceThenTheServer) {
    EnterMarket();
    Tap("btnRefresh");
    Settle();
    ASSERT_TRUE(IsOpen("MoneyBuyUI"));
    Tap("MoneyBuyUI/Buy");
    Settle();
    EXPECT_THAT(gate.CallsOf(IShopServer::AskRefreshShop), ElementsAre(std::tuple(Market)));
    // The new shelf offers its goods again, but a weekly limit keeps what was bought in its week.
    EXPECT_THAT(TextsOf("Goods102/buyLimitNum"), ElementsAre("3/5")) << "weekly";
    // Goods104 was sold out before the refresh, so 0/1 means that its single piece can be bought
    // again.
    EXPECT_THAT(TextsOf("Goods104/buyLimitNum"), ElementsAre("0/1")) << "a limit without a period starts again";
}

TEST_F(ShopUITest, ARemovedShopLeavesTheTabs) {
    EnterMarket();
    Tap("Factor");
    Settle();
    EXPECT_EQ(mgr()->CurrentShopID(), CardPointShop);
    // The shop removed is the one on display, so the window has to lose its tab and also move to
    // another shop; the market is where it lands.
    gate.Push(IShopClient::RemoveShop, CardPointShop);
    Settle();
    EXPECT_EQ(mgr()->CurrentShopID(), Market);
    EXPECT_FALSE(CanTap("Factor"));
}

TEST_F(ShopUITest, DiamondsArePricedByTheStoreAndBoughtThroughATrade) {
    EnterGame();
    const auto pay = GetPlayerLogic<pay::IPayClientLogic>();
    std::vector<ShopItemData> clicked;
    // Collects what the shop hands on to the payment side. The test later compares it with the
    // trade sent to the server: both must name the same goods.
    pay->EClickShopItem.Add(login, [&](const ShopItemData& item) { clicked.push_back(item); });
    Tap("MainUI/Shop");
    Tap("Tab1");
    Settle();
    // Before the first purchase the bonus equals the diamonds themselves, 60 on 60, and the double
    // mark is shown. After delivery the same cell drops to a bonus of 6 and loses the mark.
    EXPECT_TRUE(IsShown("Goods301/doubleObj"));
    EXPECT_EQ(TextOf("Goods301/diamondCount"), "60");
    EXPECT_EQ(TextOf("Goods301/giveTxt"), "+60 bonus");
    EXPECT_EQ(TextOf("Goods301/textCost"), "6");
    EXPECT_FALSE(IsShown("Goods303")) << "the store did not price it";
    Screenshot("ShopUI.Diamonds");

    Tap("Goods301");
    Settle();
    const Guid goods = GuidOf(*Kept(Product7));
    ASSERT_EQ(gate.CountOf(IShopServer::StartTrade), 1);
    const auto [upData] = gate.CallsOf(IShopServer::StartTrade)[0];
    EXPECT_EQ(upData->itemGuid, goods);
    EXPECT_EQ(upData->currencyCode.str(), "PC");
    EXPECT_EQ(upData->shopPlatID, 1);
    // One tap must give one click event beside the one trade. Its shopId is the goods' guid, while
    // payTableId and thirdId name the product on the payment side.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].payTableId, 7);
    EXPECT_EQ(clicked[0].shopId, goods);
    EXPECT_EQ(clicked[0].thirdId, "com.game.diamond60");
    EXPECT_EQ(clicked[0].currencyType, "PC");
    EXPECT_EQ(clicked[0].payMoney, Decimal(6));
    const auto payShop = pay_shop::PayShopClientLogic::singleton();
    Skip(301); // the simulated store delivers after its delay
    Settle();
    // The sum counts the 60 diamonds bought and leaves out the bonus of another 60.
    EXPECT_EQ(payShop->data()->sumDiamond, 60);
    EXPECT_EQ(TextOf("Goods301/giveTxt"), "+6 bonus");
    EXPECT_FALSE(IsShown("Goods301/doubleObj"));
}

TEST_F(ShopUITest, AFailedPaymentEndsTheTrade) {
    EnterGame();
    Tap("MainUI/Shop");
    Tap("Tab1");
    Settle();
    Tap("Goods301");
    Settle();
    // Reports a failed payment straight to the shop's logic while the trade is open. The server
    // must then be told once that the trade is over, with the guid of the goods that were tapped.
    logic()->PayCallBack(false);
    Settle();
    EXPECT_THAT(gate.CallsOf(IShopServer::EndTrade), ElementsAre(std::tuple(GuidOf(*Kept(Product7)))));
}

TEST_F(ShopUITest, TheDiamondPlusOpensTheRechargeAndTracksTheVisit) {
    // Keeps the names of the events and drops their data. The using line keeps the base's other
    // TrackEvent overloads visible, which the override would otherwise hide.
    struct Tracker : StatisticBehavior {
        using StatisticBehavior::TrackEvent;
        void TrackEvent(const std::string& name, const ExtraData&) override { names.push_back(name); }
        std::vector<std::string> names;
    };
    EnterGame();
    config().channelID = 2; // a channel that tracks
    // Put in place only after the game has been entered, so the names come from the visit to the
    // store and not from the login.
    const Ref<Tracker> tracker = New<Tracker>();
    StatisticsMgr::singleton()->StatisticsSDK = tracker;
    Tap("MainUI/zuanShiItem/Buy");
    Settle();
    ASSERT_TRUE(IsOpen(ShopUIName));
    EXPECT_EQ(mgr()->CurrentShopID(), DiamondShop);
    EXPECT_TRUE(IsShown("rechargeRoot"));
    EXPECT_THAT(tracker->names, testing::Contains("store_view"));
    // StatisticsMgr is a singleton and would go on holding this test's tracker.
    StatisticsMgr::singleton()->StatisticsSDK = nullptr;
}

TEST_F(ShopUITest, AClosedStoreSellsNothingForMoney) {
    // Set before the game is entered, so that the login already meets a closed store. The goods
    // are tapped all the same, and what matters is that no trade reaches the server.
    server.Get<standin::PayAnswers>()->isOpen = false;
    EnterGame();
    Tap("MainUI/Shop");
    Tap("Tab1");
    Settle();
    Tap("Goods301");
    Settle();
    EXPECT_EQ(gate.CountOf(IShopServer::StartTrade), 0);
}

TEST_F(ShopUITest, APushedShopIsRebuiltQuietly) {
    EnterMarket();
    // Gives the talk time to be typed in full. If the push started it again, one frame later the
    // text would be shorter than the one remembered here.
    StepSeconds(2);
    const std::string talk = TextOf("npcTalk");
    // Adds one more line of goods to the stocked market; it comes last in the list of costs below,
    // at 50.
    answers->Stock(Market, WeeklyPetals, 5);
    gate.Push(IShopClient::GetShopList, List<Ref<ShopData>>{answers->Shop(Market)});
    Step();
    EXPECT_EQ(TextOf("npcTalk"), talk) << "no typewriter";
    Settle();
    EXPECT_THAT(TextsOf("listRoot/textCost"), ElementsAre("80", "50", "Free", "200", "12", "80", "50"));
}

TEST_F(ShopUITest, TheChipButtonListsTheLadder) {
    EnterGame();
    const Ref<ShopChipDesWindowData> data = New<ShopChipDesWindowData>();
    data->chipId = 1;
    Open(ShopChipDescriptionName, data);
    Settle();
    // Three steps: pieces 1 to 10 cost 5, pieces 11 to 20 cost 8, and from 21 on they cost 12. The
    // last step has no upper end, so there are three lower ends but only two upper ones.
    EXPECT_THAT(TextsOf("ShopChipDescription/chipMin"), ElementsAre("1", "11", "21"));
    EXPECT_THAT(TextsOf("ShopChipDescription/chipMax"), ElementsAre("10", "20"));
    EXPECT_THAT(TextsOf("ShopChipDescription/chipCost"), ElementsAre("5", "8", "12"));
    Screenshot("ShopChipDescription");
}

TEST_F(ShopUITest, TheGoldPlusSellsGoldInTheBuyWindow) {
    EnterGame();
    Tap("MainUI/goldItem/Buy");
    Settle();
    // Gold is sold in the same window as the shop's goods but without a choice of count, and its
    // purchase goes to the money server instead of the shop's.
    ASSERT_TRUE(IsOpen(ItemGridBuyTipName));
    EXPECT_FALSE(IsShown("ItemGridBuyTip/countSelect"));
    Screenshot("ItemGridBuyTip.Gold");
    Tap("ItemGridBuyTip/btnConfirm");
    Settle();
    EXPECT_EQ(gate.CountOf(money::IMoneyServer::BuyMoneyForCost), 1);
}

// The goods of a purchase are worked out in 64 bits against the timber held (64): three purchases that would take the
// stack past the largest int are refused with the tip, with nothing paid or given and the goods as they were, and one
// that fills it to the largest int is granted.
TEST_F(ShopUITest, GoodsThatWouldTakeAStackPastTheLargestIntAreRefusedBeforeTheyArePaid) {
    // 64 held and 2147483583 bought make exactly 2147483647, so one purchase just fits. Three come
    // to 6442450749, which cut to 32 bits would be 2147483453 and would seem to fit beside the 64;
    // only a sum in 64 bits refuses it.
    SetTable("shop_item", SampleWith("shop_item", {{DiamondTimber, {{"r1_p2", "2147483583"}}}}));
    WithoutLimit(DiamondTimber);
    EnterMarket();
    Ledger ledger(*this);
    // Buys that many from the goods' cell through to the confirm box. The tip opens at a count of
    // 1, so add is tapped count - 1 times.
    const auto buy = [this](int count) {
        Tap("Goods105");
        Settle();
        for (int more = 1; more < count; ++more)
            Tap("ItemGridBuyTip/add");
        EXPECT_EQ(TextOf("ItemGridBuyTip/itemCount"), std::to_string(count));
        At<ItemGridBuyTip>("ItemGridBuyTip")->Buy();
        Settle();
        Tap("MoneyCostConfirm/Confirm");
        Settle();
    };
    buy(3);
    // The client does send this purchase, and the refusal is the server's. The call is therefore
    // on record although nothing was paid or counted.
    EXPECT_THAT(gate.CallsOf(IShopServer::BuyShopItem), ElementsAre(std::tuple(GuidOf(*Kept(DiamondTimber)), 3)));
    EXPECT_THAT(Tips(), ElementsAre("Your bag cannot hold that."));
    Screenshot("ShopUI.GoodsPastTheLargestInt");
    ledger.ExpectChanged();
    EXPECT_EQ(BuyCount(*Kept(DiamondTimber)), 0);
    StepSeconds(3);

    buy(1);
    EXPECT_EQ(BuyCount(*Kept(DiamondTimber)), 1);
    ledger.ExpectChanged({{"SystemYB", -12}, {"Item_Normal 2002", +2147483583}});
    EXPECT_EQ(ledger.Recorded("Item_Normal 2002"), std::numeric_limits<int>::max());
    ledger.ExpectSameAfterRelogin();
}

// A row whose timber is below nothing: the goods' cell shows the row as it is, and the purchase is refused before it
// is paid, with no tip, as a price below 0 is, and with nothing given or taken at either end.
TEST_F(ShopUITest, GoodsThatGiveBelowNothingAreRefusedBeforeTheyArePaid) {
    SetTable("shop_item", SampleWith("shop_item", {{DiamondTimber, {{"r1_p2", "-5"}}}}));
    EnterMarket();
    // The cell's texts in order are the name, the pieces given, the limit, the pieces bought and
    // the price. The daily limit is left in force in this test.
    EXPECT_THAT(TextsOf("Goods105"), ElementsAre("Timber", "-5", "Daily limit 5", "0/5", "12"));
    Ledger ledger(*this);
    Tap("Goods105");
    Settle();
    At<ItemGridBuyTip>("ItemGridBuyTip")->Buy();
    Settle();
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    EXPECT_THAT(gate.CallsOf(IShopServer::BuyShopItem), ElementsAre(std::tuple(GuidOf(*Kept(DiamondTimber)), 1)));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("paid reward BackPack 2, id 2002, count -5: its count is below 0; what reads it is refused"));
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    EXPECT_EQ(BuyCount(*Kept(DiamondTimber)), 0);
    ledger.ExpectSameAfterRelogin();
}

// A refresh whose currency the stand-in meets as no number is refused with its line, and takes nothing: neither a
// refresh nor the diamonds of one.
TEST_F(ShopUITest, ARefreshOfACurrencyOfNoNumberIsRefusedAndTakesNothing) {
    EnterMarket();
    // Changed on the server alone and after entry, so the client still offers the refresh at its
    // usual price. The cell 1e3 must not be taken for 1000.
    server.SetTable("shop_rule", TableFile(SampleWith("shop_rule", {{Market, {{"money_id", "1e3"}}}})));
    // Remembered in order to show that the shelf was not filled anew: the same record must still
    // be there after the refused refresh.
    const Guid shelved = GuidOf(*Kept(DiamondTimber));
    Ledger ledger(*this);
    Tap("btnRefresh");
    Settle();
    ASSERT_TRUE(IsOpen("MoneyBuyUI"));
    Tap("MoneyBuyUI/Buy");
    Settle();
    EXPECT_THAT(gate.CallsOf(IShopServer::AskRefreshShop), ElementsAre(std::tuple(Market)));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table shop_rule, row 1, column money_id: 1e3 is no number; what reads it is refused"));
    ledger.ExpectChanged();
    EXPECT_EQ(GuidOf(*Kept(DiamondTimber)), shelved) << "the shelf stays";
    ledger.ExpectSameAfterRelogin();
}

// Goods stocked before their row changed, whose price or currency the stand-in then meets as no number, are refused
// whole with one line naming the table, the row and the column: nothing is taken, nothing given, none counted, and so
// after a relogin. The client keeps the rows that it started with and shows their price.
struct BadPriceCell {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // has to differ from case to case.
    const char* name;
    const char* column;
    const char* cell;
    /// What the line says of it.
    const char* told;
};

class ShopBadPriceTest : public ShopUITest, public testing::WithParamInterface<BadPriceCell> {};

TEST_P(ShopBadPriceTest, RefusesThePurchaseWholeAndTellsTheCell) {
    const BadPriceCell& c = GetParam();
    EnterMarket();
    // The goods must be on the shelf before the row is broken, or there would be nothing to tap.
    ASSERT_TRUE(Kept(DiamondTimber));
    server.SetTable("shop_item", TableFile(SampleWith("shop_item", {{DiamondTimber, {{c.column, c.cell}}}})));
    Ledger ledger(*this);
    Tap("Goods105");
    Settle();
    // The client still reads its own unbroken row, so the player is asked for 12 and the request
    // goes out; the server is the one that finds the cell.
    EXPECT_EQ(TextOf("ItemGridBuyTip/moneyCost"), "12");
    At<ItemGridBuyTip>("ItemGridBuyTip")->Buy();
    Settle();
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    EXPECT_THAT(gate.CallsOf(IShopServer::BuyShopItem), ElementsAre(std::tuple(GuidOf(*Kept(DiamondTimber)), 1)));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(Format("table shop_item, row 105, column {0}: {1}; what reads it is refused", c.column, c.told)));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    EXPECT_EQ(BuyCount(*Kept(DiamondTimber)), 0);
    ledger.ExpectSameAfterRelogin();
}

// Many of these cells would get past a lenient parser: one that stops at the first strange
// character reads 12 from "12#", 1 from "1e3" and 0 from "0x10" or a blank cell, and would sell
// the timber at that price. 2147483648 is one more than the largest int.
INSTANTIATE_TEST_SUITE_P(Cells, ShopBadPriceTest,
                         testing::Values(BadPriceCell{"Letters", "price", "abc", "abc is no number"},
                                         BadPriceCell{"Blank", "price", "", "the cell is blank"},
                                         BadPriceCell{"AnExponent", "price", "1e3", "1e3 is no number"},
                                         BadPriceCell{"Hexadecimal", "price", "0x10", "0x10 is no number"},
                                         BadPriceCell{"PastAnInt", "price", "2147483648", "2147483648 is past an int"},
                                         BadPriceCell{"ATrailingMark", "price", "12#", "12# is no number"},
                                         BadPriceCell{"Quoted", "price", "\"12\"", "\"12\" is no number"},
                                         BadPriceCell{"ACurrencyOfLetters", "money_id", "abc", "abc is no number"}),
                         [](const testing::TestParamInfo<BadPriceCell>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::shop
