#include "economy/popup_gift/EjectGiftClientLogic.h"
#include "economy/popup_gift/api/Windows.h"
#include "economy/popup_gift/ui/UIEjectGift.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/Windows.h"
#include "records/popup_gift/Remote.h"
#include "records/profile/Remote.h"
#include "records/shop/Remote.h"
#include "shell/helpers/text/TimeTexts.h"
#include "social/guide/api/GuideManager.h"
#include "standin/popup_gift/EjectGiftAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/engine/shots/Shot.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::popup_gift {
namespace {

using testing::ElementsAre;

class EjectGiftTest : public GameTest {
protected:
    EjectGiftTest() { answers->offers = true; }

    static Ref<EjectGiftClientLogic> logic() { return EjectGiftClientLogic::singleton(); }
    static Ref<UIEjectGift> Shown() { return At<UIEjectGift>(EjectGiftName); }
    // Waits for the window and then three more frames for its content. It does not tell which gift
    // is shown, so a test that cares checks ejectId.
    void WaitForGift() {
        StepUntil([] { return IsOpen(EjectGiftName); });
        Step(3);
    }

    const Ref<standin::EjectGiftAnswers> answers = server.Get<standin::EjectGiftAnswers>();
    const Ref<standin::ShopAnswers> shops = server.Get<standin::ShopAnswers>();
};

TEST_F(EjectGiftTest, AMetConditionAsksOnceAndTheGiftsPopUpOneAfterAnother) {
    EnterGame();
    StepToHome();
    // A single ask at login brings both gifts, which are then kept in the order of their rows.
    EXPECT_EQ(gate.CountOf(IEjectGiftServer::TryGetEjectGift), 1);
    WaitForGift();
    ASSERT_EQ(logic()->data()->conditionFinished.Count(), 2);
    const Ref<EjectGiftData> first = logic()->data()->conditionFinished[0];
    const Ref<UIEjectGift> view = Shown();
    EXPECT_EQ(view->mData->ejectId, 1);
    EXPECT_EQ(view->title->text(), "A welcome gift for a new hero");
    EXPECT_EQ(TextOf("EjectGift/cost"), "60");
    // The time left runs down with the clock, so the text is compared with the item's current
    // value and not with a fixed one.
    EXPECT_EQ(view->leftTime->text(), TransTimeUtils::TransTimeSecondIntToString(view->giftPicture->leftTime));
    EXPECT_TRUE(view->iconObj->active());
    EXPECT_FALSE(view->textObj->active());
    ASSERT_TRUE(view->publicityObj);
    EXPECT_THAT(TextsOf("EjectGift/publicity"), ElementsAre("Welcome, hero!", "One hour only"));
    Screenshot("EjectGift");

    Tap("EjectGift/Close");
    Step(2);
    // Two frames after closing, the window may be gone or may already show the second gift. Only
    // the first gift still standing there is a failure.
    ASSERT_FALSE(IsOpen(EjectGiftName) && Shown()->mData->ejectId == 1);
    // Closing reports the gift to the server once and marks it as shown, which keeps it from
    // popping up again.
    EXPECT_THAT(gate.CallsOf(IEjectGiftServer::ConfirmPopGift), testing::SizeIs(1));
    EXPECT_TRUE(first->poped);
    WaitForGift();
    EXPECT_EQ(Shown()->mData->ejectId, 2) << "the hub on top again shows the next";
    EXPECT_EQ(Shown()->title->text(), "The veteran's bundle");
    EXPECT_TRUE(Shown()->iconObj->active());
    EXPECT_EQ(Shown()->rewardRoot->children().Count(), 2) << "its diamonds and stones";
    EXPECT_THAT(TextsOf("EjectGift/publicity"), ElementsAre("For the long road", "Diamonds and rare stones"));
    Screenshot("EjectGift.Second");
    EXPECT_EQ(gate.CountOf(IEjectGiftServer::TryGetEjectGift), 1) << "both rows have their gifts";
}

TEST_F(EjectGiftTest, AGiftShownByDescriptionShowsTheOffersText) {
    // The table is changed before login. Type 1 swaps the icons for the description of the offer.
    SetTable("EjectGift", SampleWith("EjectGift", {{1, {{"showtype", "1"}}}}));
    EnterGame();
    StepToHome();
    WaitForGift();
    EXPECT_FALSE(Shown()->iconObj->active());
    EXPECT_TRUE(Shown()->textObj->active());
    EXPECT_EQ(Shown()->rewardText->text(), "Gold, enough for a first set of upgrades, and whetstones.");
    Screenshot("EjectGift.Description");
}

// A gift made while another window covers the hub pops up once the hub is on top again, not over that window.
TEST_F(EjectGiftTest, AGiftMadeUnderAnotherWindowWaitsForTheHub) {
    // The ask at login still goes out but brings nothing, so the gifts can be made later, under
    // the other window.
    answers->offers = false;
    EnterGame();
    EXPECT_EQ(gate.CountOf(IEjectGiftServer::TryGetEjectGift), 1);
    EXPECT_TRUE(logic()->data()->conditionFinished.IsEmpty());

    Open("Mail");
    answers->offers = true;
    gate.Push(profile::IPlayerUserClient::OnLevelChange, 31, 30); // a level asks again
    Settle();
    // These frames give the pop-up time to appear, so that its absence below means something. The
    // gifts themselves have already arrived.
    Step(5);
    EXPECT_EQ(gate.CountOf(IEjectGiftServer::TryGetEjectGift), 2);
    EXPECT_EQ(logic()->data()->conditionFinished.Count(), 2);
    EXPECT_FALSE(IsOpen(EjectGiftName));

    UIMgr::singleton()->Close("Mail");
    WaitForGift();
    EXPECT_EQ(Shown()->mData->ejectId, 1);
}

TEST_F(EjectGiftTest, BuyingInThePopUpKeepsItOpenUntilTheShopChanges) {
    EnterGame();
    StepToHome();
    WaitForGift();
    // Kept now, because the window closes with the purchase and its id is still needed to check
    // the call.
    const Ref<shop::ShopItem> offer = Shown()->giftPicture;
    Tap("EjectGift/Buy");
    Settle();
    EXPECT_FALSE(IsOpen("ItemGridBuyTip")) << "no count to choose";
    EXPECT_TRUE(IsOpen(EjectGiftName)) << "the pop-up stays while the purchase is under way";
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    EXPECT_THAT(gate.CallsOf(shop::IShopServer::BuyShopItem), ElementsAre(std::tuple(shop::GuidOf(*offer), 1)))
        << "without the shop's confirmation";
    StepUntil([] { return !IsOpen(EjectGiftName); });
    EXPECT_TRUE(logic()->data()->conditionFinished[0]->poped) << "closed by the shop's update, it counts as shown";
}

// Both jumps lead to the shop's page where the gift is sold: Shops, Offers, Gifts. The welcome gift's is its
// jump button, bought as it is in the pop-up; the veteran's bundle's is its Buy.
TEST_F(EjectGiftTest, AJumpLandsOnTheShopsGiftsWhereTheGiftIsSold) {
    constexpr int ShopsRoot = 1, OffersGroup = 2, GiftShop = 6, WelcomeGift = 602, VeteransBundle = 603;
    const auto landsOnTheGifts = [&](int goods) {
        StepUntil([] { return IsOpen(shop::ShopUIName); });
        Settle();
        EXPECT_FALSE(IsOpen(EjectGiftName));
        const Ref<shop::ShopMgr> mgr = shop::ShopMgr::singleton();
        EXPECT_EQ(mgr->CurrentShopRoot(), ShopsRoot);
        EXPECT_EQ(mgr->CurrentShopGroup(), OffersGroup);
        EXPECT_EQ(mgr->CurrentShopID(), GiftShop);
        EXPECT_TRUE(IsShown(Format("Goods{0}", goods))) << "the gift is on the page";
    };
    EnterGame();
    StepToHome();
    WaitForGift();
    ASSERT_EQ(Shown()->mData->ejectId, 1);
    Tap("EjectGift/Jump");
    landsOnTheGifts(WelcomeGift);
    Tap("ShopUI/Back");

    // Leaving the shop puts the hub on top again, and the second gift pops up without a further
    // ask.
    StepUntil([] { return IsOpen(EjectGiftName) && Shown()->mData->ejectId == 2; });
    Step(3);
    Tap("EjectGift/Buy");
    landsOnTheGifts(VeteransBundle);
    StepSeconds(2); // the keeper's line types itself out
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The page is laid out anew for each screen size, so two frames run before the picture is
        // taken.
        backend.size = size;
        Step(2);
        Screenshot(Format("EjectGift.BuyLandsOnGifts{0}x{1}", size.x, size.y));
    }
}

TEST_F(EjectGiftTest, TheGiftCostsThePriceItShowsAndPaysTheGoodsItShowsOnce) {
    EnterGame();
    StepToHome();
    WaitForGift();
    const Ref<shop::ShopItem> offer = Shown()->giftPicture;
    // Price and goods are read from the pop-up before the purchase closes it. What is shown there
    // is then the measure for both the reward window and the change in the player's holdings.
    const Ledger::Changes price = Ledger::Price(NodeAt("EjectGift/cost/icon"), At<Label>("EjectGift/cost/txtCount"));
    const Ledger::Changes goods = Ledger::Shown("EjectGift/rewardRoot");
    ASSERT_FALSE(goods.empty());
    Ledger ledger(*this);
    Tap("EjectGift/Buy");
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), goods);
    ledger.ExpectChanged(price + goods);
    // The second purchase goes straight to the server, past the client's own checks, so it is the
    // server that refuses it. The empty ExpectChanged then finds nothing taken or given since the
    // check before.
    EXPECT_FALSE(Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, shop::GuidOf(*offer), 1).task())->result)
        << "one to a player";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The gift is on sale for an hour from its making: a login half an hour later shows the half hour left, and after the
// hour the server no longer sells it.
TEST_F(EjectGiftTest, TheGiftIsSoldForItsHourAndALaterLoginShowsWhatIsLeftOfIt) {
    EnterGame();
    StepToHome();
    WaitForGift();
    const Guid offer = shop::GuidOf(*Shown()->giftPicture);
    Tap("EjectGift/Close");
    // Taken a little after the gift was made, so at 30 minutes slightly under 1800 of its 3600
    // seconds are left. The lower bound of 1700 leaves room for the frames that have run.
    const DateTime made = clock.LocalNow();
    SetClock(made.AddMinutes(30));
    Relogin();
    EnterGame();
    const Ref<shop::ShopItem> kept = GetPlayerLogic<shop::IShopClientLogic>()->GetShopItemPicture(offer);
    ASSERT_TRUE(kept);
    EXPECT_LE(kept->leftTime, 1800);
    EXPECT_GT(kept->leftTime, 1700);

    // At 61 minutes the hour is over. The request is sent directly, so that the server's own clock
    // decides.
    SetClock(made.AddMinutes(61));
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, offer, 1).task())->result);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// At level 20 only the welcome gift's condition is met: the veteran's bundle waits for level 25.
TEST_F(EjectGiftTest, TheServerMakesOnlyTheGiftsWhoseConditionThePlayerMeets) {
    // Set before login, since the server judges the conditions by its own record of the player's
    // level.
    server.player->baseInfo->level = 20;
    EnterGame();
    StepToHome();
    WaitForGift();
    ASSERT_EQ(logic()->data()->conditionFinished.Count(), 1);
    EXPECT_EQ(logic()->data()->conditionFinished[0]->ejectId, 1);
    EXPECT_FALSE(shops->Goods(603)) << "no bundle on sale";

    gate.Push(profile::IPlayerUserClient::OnLevelChange, 25, 20);
    // The push tells the client of the new level and makes it ask again; the server's record has
    // to be raised too, before Settle, or the second condition would still fail.
    server.player->baseInfo->level = 25;
    Settle();
    Step(5);
    ASSERT_EQ(logic()->data()->conditionFinished.Count(), 2);
    EXPECT_EQ(logic()->data()->conditionFinished[1]->ejectId, 2);
}

TEST_F(EjectGiftTest, ASoldOutGiftIsSkippedAndTheHubsButtonOpensTheOneLeft) {
    EnterGame();
    StepToHome();
    WaitForGift();
    Tap("EjectGift/Close");
    StepUntil([] { return IsOpen(EjectGiftName) && Shown()->mData->ejectId == 2; });
    // The second is sold out meanwhile: closing it leaves the first, shown already, as the hub's gift.
    const Ref<shop::ShopItem> second = Shown()->giftPicture;
    // With no purchase left the gift no longer counts as one to show, so closing it opens nothing
    // more.
    second->dbItem->canBuyCount = 0;
    Tap("EjectGift/Close");
    StepUntil([] { return !IsOpen(EjectGiftName); });
    Step(5);
    EXPECT_FALSE(IsOpen(EjectGiftName));
    // The hub's button falls back on a gift that can still be bought, even one that has popped up
    // before. The two are matched by their unique id.
    const Ref<activity::EjectGiftData> main = logic()->MainGift();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->giftUID, logic()->data()->conditionFinished[0]->giftUID);
    Tap("MainUI/EjectBtn");
    WaitForGift();
    EXPECT_EQ(Shown()->mData->ejectId, 1);
}

TEST_F(EjectGiftTest, NothingIsAskedWhileAGuideRuns) {
    EnterGame();
    StepToHome();
    WaitForGift();
    Tap("EjectGift/Close");
    WaitForGift();
    Tap("EjectGift/Close");
    StepUntil([] { return !IsOpen(EjectGiftName); });
    // Held gifts alone would keep the client from asking again. With the list emptied, only the
    // running guide can be what stops the ask.
    logic()->data()->conditionFinished.Clear();
    guide::GuideManager::singion()->StartGuide(1, 0);
    Step(2);
    ASSERT_EQ(guide::GuideManager::singion()->GetGuideStatus(), guide::GuideEnum::Status::Doing);
    gate.Push(profile::IPlayerUserClient::OnLevelChange, 20, 12);
    Settle();
    // The one call counted is that of the login.
    EXPECT_EQ(gate.CountOf(IEjectGiftServer::TryGetEjectGift), 1) << "a level-up during a guide asks nothing";
    EXPECT_FALSE(IsOpen(EjectGiftName));
}

} // namespace
} // namespace game::popup_gift
