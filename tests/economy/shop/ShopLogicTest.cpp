#include "economy/shop/Tables.h"
#include "records/login/Remote.h"
#include "tests/economy/shop/ShopTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"

namespace game::shop {
namespace {

class ShopLogicTest : public ShopTest {
protected:
    /// A shop of its own that the server pushes again.
    Ref<ShopData> PushShop(int shopId, int64_t refreshTimeLeft, int refreshId = 26) {
        const Ref<ShopData> shop = answers->Shop(shopId);
        shop->refreshTimeLeft = refreshTimeLeft;
        shop->refreshId = refreshId;
        gate.Push(IShopClient::GetShopList, List<Ref<ShopData>>{shop});
        Settle();
        // Looked up again after the push, so that a test watches the object the manager now holds
        // and not one that the push has replaced.
        return mgr()->GetShopData(shopId);
    }
};

TEST_F(ShopLogicTest, FreeGoodsAreCountedWhileTheyLast) {
    answers->Stock(Market, FreeCrate, -1); // a second one, without a limit
    answers->Stock(Market, FreeCrate, 0);  // and one that is gone
    EnterGame();
    // The crate already in the market and the unlimited one make 2; the one with 0 left is not
    // counted.
    EXPECT_EQ(mgr()->GetFree(Market), 2);
    // Not a sum of goods: the market alone has two free ones, yet the answer for both shops is 1.
    EXPECT_EQ(mgr()->GetAllFreeItems({HonourShop, Market}), 1);
    EXPECT_EQ(mgr()->GetAllFreeItems({}), 0);
    const Ref<RedPointManager> points = RedPointManager::singleton();
    points->Excute();
    EXPECT_EQ(points->GetRedChildCount(RedPointEnum::PointType::ShopMarket, Market), 2);
    EXPECT_EQ(points->GetRedChildCount(RedPointEnum::PointType::Shop_Root, 1), 1) << "the root of the market";
    EXPECT_EQ(points->GetRedChildCount(RedPointEnum::PointType::ShopGift, PrivilegeShop), 0);
}

TEST_F(ShopLogicTest, AShopDueForRefreshIsAskedForOnceAfterAStall) {
    EnterGame();
    const Ref<ShopData> shop = PushShop(HonourShop, 3);
    StepSeconds(0.1);
    // About 2.9 of the 3 seconds are left here, so the jump of 5 carries the countdown past zero
    // in one go. The 3 seconds stepped afterwards leave room for a second request, which must not
    // come.
    SetClock(clock.LocalNow().AddSeconds(5));
    Settle();
    StepSeconds(3);
    EXPECT_THAT(gate.CallsOf(IShopServer::GetShopList), ElementsAre(std::tuple(HonourShop)));
    EXPECT_LE(shop->refreshTimeLeft, 0);
}

TEST_F(ShopLogicTest, AligningTheClockWithTheServersSpendsNoneOfAShopsTime) {
    EnterGame();
    // Five hours are 18000 seconds, far more than the 3600 on the countdown: a jump forward
    // counted as time passed would end it, and one backward would lengthen it.
    for (const double hours : {5.0, -5.0}) {
        const Ref<ShopData> shop = PushShop(HonourShop, 3600);
        gate.Push(IClientNetObject::SysTime, clock.LocalNow().AddHours(hours));
        Settle();
        StepSeconds(2);
        EXPECT_EQ(gate.CountOf(IShopServer::GetShopList), 0) << hours;
        // Two seconds are stepped, so about 3598 should be left; the lower bound allows one more,
        // and the upper one proves that the countdown still runs after the clock was moved.
        EXPECT_GE(shop->refreshTimeLeft, 3597) << hours;
        EXPECT_LT(shop->refreshTimeLeft, 3600) << hours;
    }
}

TEST_F(ShopLogicTest, AShopThatNeverRefreshesKeepsItsTime) {
    EnterGame();
    // A refresh id of -1 marks a shop that never refreshes: its 3 seconds stay as they are, though
    // 5 pass.
    const Ref<ShopData> shop = PushShop(HonourShop, 3, -1);
    StepSeconds(5);
    EXPECT_EQ(shop->refreshTimeLeft, 3);
    EXPECT_EQ(gate.CountOf(IShopServer::GetShopList), 0);
}

TEST_F(ShopLogicTest, TimedGoodsLeaveTheirShopWhenTheirTimeIsUp) {
    // The last argument is the time on sale in seconds, which the 1.1 seconds stepped below use
    // up.
    const Ref<ShopItem> sent = answers->Stock(HonourShop, TimedCrystal, 1, 0, 0, 1);
    EnterGame();
    std::vector<std::string> events;
    const Guid guid = GuidOf(*sent);
    // Both handlers filter by guid, since other goods may raise the same events.
    logic()->shopItemRemoveEvent.Add(login, [&](const Ref<ShopItem>& item) {
        if (GuidOf(*item) == guid)
            events.push_back("removed");
    });
    logic()->shopItemTimeChangeEvent.Add(login, [&](Guid ticked, int left) {
        if (ticked == guid)
            events.push_back(Format("time {0}", left));
    });
    StepSeconds(1.1);
    // The removal is raised before the last tick, so a listener to the time event can be told 0
    // for goods that have already left their shop.
    EXPECT_THAT(events, ElementsAre("removed", "time 0"));
    // Goods that have left the shop's list can still be found by guid; a holder has to ask
    // IsValid, as finding them does not mean they are on sale.
    const Ref<ShopItem> gone = logic()->GetShopItemPicture(GuidOf(*sent));
    ASSERT_TRUE(gone);
    EXPECT_FALSE(IsValid(*gone));
    EXPECT_FALSE(mgr()->GetShopData(HonourShop)->shopList.Contains(gone));
    logic()->BuyShopItem(gone, 1);
    log.ExpectError("IShopItemPicture with guid");
    EXPECT_THAT(Tips(), ElementsAre("You have bought as many as you may.")) << "its row has a limit";
    Settle();
    EXPECT_EQ(gate.CountOf(IShopServer::BuyShopItem), 0);
}

TEST_F(ShopLogicTest, PurchasesAreCheckedBeforeTheyAreSent) {
    EnterGame();
    logic()->BuyShopItem(Kept(FreeCrate), 0);
    logic()->BuyShopItem(Kept(SoldOutShard), 1);
    Step();
    EXPECT_THAT(Tips(), ElementsAre("Choose at least one.", "You have bought as many as you may."));
    logic()->BuyShopItem(Kept(FreeCrate), 1, false); // no buy window when none is asked for
    Settle();
    EXPECT_FALSE(IsOpen(ItemGridBuyTipName));
    // The list holds just this purchase, which shows that the two refused above were stopped in
    // the client.
    EXPECT_THAT(gate.CallsOf(IShopServer::BuyShopItem), ElementsAre(std::tuple(GuidOf(*Kept(FreeCrate)), 1)));
    EXPECT_EQ(mgr()->GetFree(Market), 0) << "the crate is gone";
}

TEST_F(ShopLogicTest, ARefusedPurchaseChangesNothing) {
    WithoutLimit(DiscountedOre);
    EnterGame();
    // A result left as constructed counts as a refusal; CardPointGoodsFollowTheirLadder sets its
    // `result` to true for a purchase that succeeds.
    gate.On(IShopServer::BuyShopItem, [](Guid, int) { return New<ShopBuyResult>(); });
    const Ref<ShopItem> ore = Kept(DiscountedOre);
    logic()->BuyShopItem(ore, 2, false);
    Settle();
    EXPECT_EQ(BuyCount(*ore), 0);
    // -1 means no limit, and must neither be counted down nor replaced by a refused purchase.
    EXPECT_EQ(CanBuyCount(*ore), -1);
}

TEST_F(ShopLogicTest, APurchaseThatTheServerRefusesSaysWhy) {
    EnterGame();
    // What the client was shown has changed on the server since, as when another device of the player bought it.
    answers->Goods(WeeklyPetals)->dbItem->canBuyCount = 0;
    // Off the server's shelf but still on the client's, so the client sends the purchase and the
    // refusal comes back as "Sold out."
    answers->Shop(Market)->shopList.Remove(answers->Goods(DiscountedOre));
    const struct {
        int goods, count;
        const char* tip;
    } cases[] = {
        {WeeklyPetals, 1, "You have bought as many as you may."},
        {DiscountedOre, 1, "Sold out."},
    };
    for (const auto& [goods, count, tip] : cases) {
        const Ref<ShopItem> item = Kept(goods);
        logic()->BuyShopItem(item, count, false);
        Settle();
        EXPECT_THAT(Tips(), ElementsAre(tip)) << goods;
        EXPECT_EQ(BuyCount(*item), goods == WeeklyPetals ? 3 : 0) << "nothing changes";
        // Without this wait the tip of the first case could still be showing when the second case
        // compares the whole list.
        WaitOutTips();
    }
}

TEST_F(ShopLogicTest, ShopsThatArriveAgainReplaceTheOldOnes) {
    EnterGame();
    const Ref<ShopData> before = mgr()->GetShopData(Market);
    PushShop(Market, 100);
    // A reference to a shop taken before such a push no longer leads to the one in use; the
    // replacement also goes to the end of the list.
    EXPECT_NE(mgr()->GetShopData(Market), before);
    EXPECT_EQ(mgr()->shops().Last()->shopId, Market);
    gate.Push(IShopClient::RemoveShop, HonourShop);
    Settle();
    EXPECT_FALSE(mgr()->GetShopData(HonourShop));
    logic()->OpenShop(Shop_Enum::Honor);
    Step();
    EXPECT_THAT(Tips(), ElementsAre("That shop is not open to you yet."));
}

TEST_F(ShopLogicTest, TheSelectionSetsRaiseAsTheWindowExpects) {
    EnterGame();
    std::vector<std::string> raised;
    mgr()->shopChangeEvent.Add(login, [&](bool) { raised.push_back("shop"); });
    mgr()->shopGroupChangeEvent.Add(login, [&](bool changed) { raised.push_back(changed ? "group" : "same group"); });
    mgr()->shopRootChangeEvent.Add(login, [&](bool) { raised.push_back("root"); });
    // The six sets below raise four events: one for the two shop ids, one for the two roots, but
    // two for the groups, since setting the group it already has still raises, with false.
    mgr()->CurrentShopID(-1);
    mgr()->CurrentShopID(2);
    mgr()->CurrentShopGroup(mgr()->CurrentShopGroup());
    mgr()->CurrentShopGroup(3);
    mgr()->CurrentShopRoot(mgr()->CurrentShopRoot());
    mgr()->CurrentShopRoot(1);
    EXPECT_THAT(raised, ElementsAre("shop", "same group", "group", "root"));
    mgr()->CurrentShopID(-1);
    mgr()->CurrentShopGroup(-1);
    mgr()->CurrentShopRoot(-1);
}

TEST_F(ShopLogicTest, CardPointGoodsFollowTheirLadder) {
    const Ref<ShopItem> sent = answers->Stock(CardPointShop, Fragment, -1);
    EnterGame();
    const Ref<ShopItem> fragment = logic()->GetShopItemPicture(GuidOf(*sent));
    struct Case {
        int bought, price, left;
    };
    // The ladder has 10 at 5, the next 10 at 8, and the rest at 12 without an end. With 10 bought
    // the second step begins, so 10 are left at 8; with 25 bought both limited steps are used up,
    // and -1 says that no limit remains.
    for (const auto [bought, price, left] : {Case{0, 5, 10}, Case{10, 8, 10}, Case{25, 12, -1}}) {
        SetBuyCount(*fragment, bought);
        EXPECT_EQ(CostPrice(*fragment), Decimal(price)) << bought;
        EXPECT_EQ(CanBuyCount(*fragment), left) << bought;
    }
    // One short of the first step's end, so that the next purchase reaches 10.
    SetBuyCount(*fragment, 9);
    gate.On(IShopServer::BuyShopItem, [&](Guid guid, int) {
        const Ref<ShopBuyResult> result = New<ShopBuyResult>();
        result->result = true;
        result->buyItem = New<ShopItem>();
        result->buyItem->dbItem = New<ShopDBItem>();
        result->buyItem->dbItem->guid = guid;
        result->buyItem->dbItem->templateid = Fragment;
        result->buyItem->dbItem->canBuyCount = -1;
        result->buyItem->dbItem->buyCount = 10;
        return result;
    });
    // Both purchases are asked for before the answers settle, and the answer above gives 10 bought
    // each time, so the step's end can be reported twice; the box must still come up once.
    logic()->BuyShopItem(fragment, 1, false);
    logic()->BuyShopItem(fragment, 1, false);
    Settle();
    ASSERT_TRUE(IsOpen("MessageBox"));
    EXPECT_EQ(MessageBoxMgr::singleton()->GetCurMessageBox()->GetResID(), 4814);
    EXPECT_EQ(TextOf("MessageBox/mMsg"),
              "You have bought Wren Fragment 10 times. From now on one Wren Fragment x1 costs 8.");
    Tap("MessageBox/OK");
    Settle();
    EXPECT_FALSE(IsOpen("MessageBox")) << "shown once";
    EXPECT_EQ(CostPrice(*fragment), Decimal(8));
}

TEST_F(ShopLogicTest, TheTablesDeriveWhatTheyList) {
    EnterGame();
    const Ref<shop_chip_table_item> ladder = shop_chip_table::Find(1);
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->ReachNextChip(10)->chipCost, 8);
    EXPECT_EQ(ladder->ReachNextChip(20)->chipCost, 12);
    EXPECT_FALSE(ladder->ReachNextChip(15)) << "only a step's end is announced";
    EXPECT_EQ(ladder->GetShopChip(0)->chipCount, 10);
    EXPECT_EQ(ladder->GetFinalShopChip()->chipCount, -1);
    const Ref<shopPlatform_table_item> product = shopPlatform_table::GetShopPlatformIdentifier(Product7, 1);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->GetIdentifierByPlatid(3), "sorvel.diamond60");
    EXPECT_FALSE(shopPlatform_table::GetShopPlatformIdentifier(302, 3)) << "a group of platform 0 is left out";
    EXPECT_EQ(shopPlatform_table::GetShopItemForPlatform(1),
              (List<std::string>{"com.game.diamond60", "com.game.diamond300"}));
    List<int> shops;
    for (const Ref<shop_table_item>& row : shopGroup_s_table::GetShopTables())
        shops.Add(row->id);
    // The shops come in the order of their groups, not by id.
    EXPECT_EQ(shops, (List<int>{1, 2, 4, 7, 5, 6, 3}));
    EXPECT_TRUE(shopItem_table::Find(Product7)->CanbeFoundInShop(Shop_Enum::Diamond));
    EXPECT_EQ(shopItem_table::GetShopTable(Shop_Enum::privilege, 2)->id, CharterGoods);
}

TEST_F(ShopLogicTest, DiscountsAndHidingFollowTheRows) {
    EnterGame();
    const Ref<ShopItem> item = New<ShopItem>(*Kept(DiscountedOre));
    // The copied item still refers to the kept goods' dbItem; without a copy of its own, the edits
    // below would change the client's goods too.
    item->dbItem = New<ShopDBItem>(*item->dbItem);
    struct Case {
        float discount;
        int paid;
    };
    // A share just past an int's range costs its bound; one below it, as every share that truncates to nothing, the
    // full price.
    for (const auto [discount, paid] : {Case{80, 80}, Case{0, 100}, Case{0.5f, 100}, Case{2147483648.0f, INT32_MAX},
                                        Case{1e30f, INT32_MAX}, Case{-2147483904.0f, 100}}) {
        // 2147483648 is the first float past INT32_MAX and -2147483904 the first below INT32_MIN,
        // floats being 256 apart there. C++ leaves a plain conversion of either to int undefined,
        // so the share has to be bounded before it is converted.
        item->dbItem->discount = discount;
        EXPECT_EQ(CostPrice(*item), Decimal(paid)) << discount;
    }
    ShopData never;
    never.refreshId = -1;
    item->dbItem->templateid = SoldOutShard; // a row that never refreshes either
    item->dbItem->canBuyCount = 0;
    // WillBeHide is read after Refresh has been given the shop: sold-out goods are hidden when
    // neither their row nor their shop refreshes, and stay in view once the shop has a refresh
    // that can bring them back.
    Refresh(*item, &never);
    EXPECT_TRUE(WillBeHide(*item));
    never.refreshId = 26;
    Refresh(*item, &never);
    EXPECT_FALSE(WillBeHide(*item));
    const Ref<CommonItemBuyData> buy = New<CommonItemBuyData>();
    buy->itemCostPrice = Decimal::Parse("12.5");
    buy->buyCount = 3;
    EXPECT_EQ(buy->ItemCost(), Decimal::Parse("37.5"));
}

} // namespace
} // namespace game::shop
