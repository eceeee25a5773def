#include "tests/economy/shop/ShopTest.h"

namespace game::shop {
namespace {

class ShopLogicTest : public ShopTest {};

TEST_F(ShopLogicTest, FreeGoodsAreCounted) {
    EnterGame();
    EXPECT_EQ(mgr()->GetFree(Market), 1);
    Settle();
    EXPECT_EQ(mgr()->GetFree(Market), 1) << "settled";
    StepSeconds(2);
    EXPECT_EQ(mgr()->GetFree(Market), 1) << "stepped";
    Tap("MainUI/Shop");
    EXPECT_EQ(mgr()->GetFree(Market), 1) << "tapped";
    const Ref<ShopItem> crate = Kept(FreeCrate);
    EXPECT_TRUE(IsValid(*crate));
    EXPECT_EQ(CanBuyCount(*crate), 1);
    EXPECT_EQ(CostPrice(*crate), Decimal(0));
}

} // namespace
} // namespace game::shop
