#include "economy/shop/Tables.h"
#include "shell/player/Player.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::shop {
namespace {

// The server's side of the goods rules, each answer written out, for a purchase sent as it is: goods are charged
// their price less the discount, card-point goods the price of their ladder's step, the ladder being the one of the
// quality of their hero less 2, or else their row's price; no more are sold than are left, card-point goods counting
// what is left on their ladder. A refused purchase says why and changes no count.

struct Purchase {
    const char* name;
    int goods;
    int count = 1;
    /// The stored state of the goods.
    int canBuyCount = -1;
    int buyCount = 0;
    float discount = 0;
    /// What it costs, or the tip of its refusal ("" for one refused without a tip).
    Ledger::Changes cost;
    const char* tip = nullptr;
    /// The row's price, in place of the table's.
    const char* price = nullptr;
};

class ShopAnswersTest : public ShopTest, public testing::WithParamInterface<Purchase> {
protected:
    ShopAnswersTest() { AddLadderGoods(); }
};

TEST_P(ShopAnswersTest, ChargesWhatTheRulesAskOrRefuses) {
    const Purchase& c = GetParam();
    if (c.price)
        SetTable("shop_item", SampleWith("shop_item", {{c.goods, {{"price", c.price}}}}));
    const Ref<ShopItem> sent =
        c.goods == 0 ? nullptr : answers->Stock(CardPointShop, c.goods, c.canBuyCount, c.buyCount, c.discount);
    EnterGame();
    Ledger ledger(*this);
    const Guid guid = sent ? GuidOf(*sent) : Guid::NewGuid();
    Player::Me()->SendR(IShopServer::BuyShopItem, guid, c.count);
    Settle();
    if (c.tip) {
        if (*c.tip)
            EXPECT_THAT(Tips(), ElementsAre(c.tip));
        else
            EXPECT_TRUE(Tips().empty());
        ledger.ExpectChanged();
        EXPECT_EQ(sent ? BuyCount(*sent) : c.buyCount, c.buyCount);
        return;
    }
    Ledger::Changes bought = c.cost;
    for (const auto& [name, change] : Ledger::Of(*shopItem_table::Find(c.goods)->rewards()))
        bought[name] += change * c.count;
    ledger.ExpectChanged(bought);
    EXPECT_EQ(BuyCount(*sent), c.buyCount + c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Goods, ShopAnswersTest,
    testing::Values(
        Purchase{.name = "AtItsDiscount", .goods = DiscountedOre, .count = 2, .discount = 80, .cost = {{"Gold", -160}}},
        Purchase{.name = "AShareThatTruncatesToNothingIsTheFullPrice",
                 .goods = DiscountedOre,
                 .discount = 0.5f,
                 .cost = {{"Gold", -100}}},
        Purchase{.name = "AtTheFirstStep", .goods = Fragment, .count = 10, .cost = {{"CardPoint", -50}}},
        Purchase{.name = "AtTheSecondStep", .goods = Fragment, .buyCount = 10, .cost = {{"CardPoint", -8}}},
        Purchase{.name = "AStepLessItsDiscount",
                 .goods = Fragment,
                 .buyCount = 10,
                 .discount = 50,
                 .cost = {{"CardPoint", -4}}},
        Purchase{.name = "OnTheLadderOfItsHerosQualityLessTwo", .goods = SableFragment, .cost = {{"CardPoint", -20}}},
        Purchase{
            .name = "PastTheLastStepAtItsPrice", .goods = SableFragment, .buyCount = 7, .cost = {{"CardPoint", -30}}},
        Purchase{.name = "WithoutALadderAtItsRowsPrice",
                 .goods = TamsinFragment,
                 .count = 2,
                 .canBuyCount = 2,
                 .cost = {{"CardPoint", -6}}},
        Purchase{.name = "MoreThanItsStepLeaves", .goods = Fragment, .count = 6, .buyCount = 5, .tip = "Sold out."},
        Purchase{.name = "WithoutALadderMoreThanAreLeft",
                 .goods = TamsinFragment,
                 .count = 3,
                 .canBuyCount = 2,
                 .tip = "Sold out."},
        Purchase{.name = "MoreThanTheCardPointsHeld",
                 .goods = SableFragment,
                 .count = 5,
                 .tip = "Not enough Summon Points."},
        Purchase{.name = "MoreThanALimitLeaves",
                 .goods = WeeklyPetals,
                 .count = 3,
                 .canBuyCount = 2,
                 .tip = "You have bought as many as you may."},
        Purchase{
            .name = "NoneLeft", .goods = SoldOutShard, .canBuyCount = 0, .tip = "You have bought as many as you may."},
        Purchase{.name = "MoreThanOnePurchaseOffers", .goods = DiscountedOre, .count = 100, .tip = "Sold out."},
        Purchase{.name = "AllThatOnePurchaseOffers", .goods = FreeCrate, .count = 99, .canBuyCount = -1},
        Purchase{.name = "NoneAskedFor", .goods = DiscountedOre, .count = 0, .tip = "Choose at least one."},
        Purchase{.name = "GoodsThatAreNotOnSale", .goods = 0, .tip = "Sold out."},
        Purchase{.name = "APriceBelowNothing", .goods = DiscountedOre, .tip = "", .price = "-100"}),
    [](const testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::shop
