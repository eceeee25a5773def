#include "tests/economy/shop/ShopTest.h"

namespace game::shop {
namespace {

class ShopUITest : public ShopTest {};

TEST_F(ShopUITest, TheHubsShopOpensTheBlackMarket) {
    EnterGame();
    Tap("MainUI/Shop");
    Settle();
    ASSERT_TRUE(IsOpen(ShopUIName));
    EXPECT_EQ(mgr()->CurrentShopID(), Market);
    Screenshot("ShopUI");
}

} // namespace
} // namespace game::shop
