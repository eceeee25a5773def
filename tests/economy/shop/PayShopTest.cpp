#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/pay_shop/api/IPayShopClientLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "records/pay_shop/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/api/GuideNode.h"
#include "standin/pay_shop/PayShopAnswers.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"

namespace game::pay_shop {
namespace {

using shop::ElementsAre;

class PayShopTest : public shop::ShopTest {
protected:
    static Ref<PayShopClientLogic> payShop() { return PayShopClientLogic::singleton(); }
};

TEST_F(PayShopTest, ANewPlayerIsInvitedToTheDiamondsAndAPayerTakesTheGift) {
    EnterGame();
    ASSERT_TRUE(IsShown("MainUI/FirstPayBtn"));
    Tap("MainUI/FirstPayBtn");
    Settle();
    ASSERT_TRUE(IsOpen(FirstPayName));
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
    EXPECT_FALSE(Await(payShop()->FetchFirstPay())) << "the gift is taken once";
    EXPECT_EQ(gate.CountOf(IPayShopServer::FetchFirstPayReward), 1);
    payShop()->ShowFirstPay();
    Settle();
    EXPECT_FALSE(IsOpen(FirstPayName));
}

// The first top-up's hero stands whole inside the window's left part, which cuts what reaches beyond it.
TEST_F(PayShopTest, TheFirstPayHeroStandsWholeInsideItsFrame) {
    EnterGame();
    Tap("MainUI/FirstPayBtn");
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
    const int diamonds = std::stoi(TextOf("Goods301/diamondCount"));
    EXPECT_EQ(TextOf("Goods301/giveTxt"), Format("+{0} bonus", diamonds)) << "the first purchase doubles";
    Tap("Goods301");
    SetClock(clock.LocalNow().AddSeconds(301)); // the simulated store delivers after its delay
    Settle();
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
}

TEST_F(PayShopTest, TheGuideStepsEndOffersTheGiftOnceAtTheHub) {
    EnterGame();
    const Ref<guide::GuideNode> step = guide::GuideManager::singleton()->GetGuide(16, 0);
    ASSERT_TRUE(step && step->endAction);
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

TEST_F(PayShopTest, ANewPayVersionMakesEveryProductFirstAgain) {
    EnterGame();
    server.Get<standin::PayShopAnswers>()->db->buyList.Add(7);
    Relogin();
    EnterGame();
    EXPECT_FALSE(payShop()->IsFirst(7));
    EXPECT_EQ(payShop()->GetExtDiamo(7), 6);
    gate.Push(IPayShopClient::SetPayVersion, 2);
    Settle();
    EXPECT_TRUE(payShop()->IsFirst(7));
    EXPECT_EQ(payShop()->GetExtDiamo(7), 60);
}

} // namespace
} // namespace game::pay_shop
