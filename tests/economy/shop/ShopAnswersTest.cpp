#include "economy/shop/Tables.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>
#include <map>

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
    /// What one purchase gives of the row's first reward, in place of the table's, and how many of that item the bag
    /// holds, in place of the sample's (-1).
    const char* reward = nullptr;
    int held = -1;
    /// The stand-in's line of a row's fault.
    const char* told = nullptr;
};

constexpr int Largest = std::numeric_limits<int>::max();

class ShopAnswersTest : public ShopTest, public testing::WithParamInterface<Purchase> {
protected:
    ShopAnswersTest() { AddLadderGoods(); }
};

TEST_P(ShopAnswersTest, ChargesWhatTheRulesAskOrRefuses) {
    const Purchase& c = GetParam();
    std::map<std::string, std::string> cells;
    if (c.price)
        cells["price"] = c.price;
    if (c.reward)
        cells["r1_p2"] = c.reward;
    if (!cells.empty())
        SetTable("shop_item", SampleWith("shop_item", {{c.goods, cells}}));
    if (c.held >= 0) {
        const standin::SampleTable& rows = server.Table("shop_item");
        const Reward first =
            server.Get<standin::RewardAnswers>()->MakeReward(rows.Int(c.goods, "r1"), rows.Int(c.goods, "r1_p1"), 0);
        const auto bag = server.Get<standin::BackPackAnswers>();
        const auto kind = standin::BackPackAnswers::ItemType{first.subType};
        if (const Ref<backpack::ItemData> stack = bag->Find(kind, first.id))
            bag->bag->items.Remove(stack->UUID);
        if (c.held > 0)
            bag->Stock(kind, first.id, c.held);
    }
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
        if (c.told)
            EXPECT_THAT(log.TakeErrors(), ElementsAre(c.told));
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
        Purchase{.name = "MoreThanOnePurchaseOffers", .goods = Fragment, .count = 100, .tip = "Sold out."},
        Purchase{.name = "AllThatOnePurchaseOffers", .goods = FreeCrate, .count = 99, .canBuyCount = -1},
        Purchase{.name = "NoneAskedFor", .goods = DiscountedOre, .count = 0, .tip = "Choose at least one."},
        Purchase{.name = "GoodsThatAreNotOnSale", .goods = 0, .tip = "Sold out."},
        Purchase{.name = "APriceBelowNothing", .goods = DiscountedOre, .tip = "", .price = "-100"},
        // Goods are worked out in 64 bits, and none that the player could not hold is sold: a purchase whose goods
        // pass the largest int, or would take the stack held past it, is refused before it is paid. The sample's bag
        // holds 64 of the timber that one purchase of these goods gives.
        Purchase{.name = "GoodsOfTheLargestInt",
                 .goods = DiamondTimber,
                 .cost = {{"SystemYB", -12}},
                 .reward = "2147483647",
                 .held = 0},
        Purchase{.name = "GoodsOnePastTheLargestInt",
                 .goods = DiamondTimber,
                 .count = 2,
                 .tip = "Your bag cannot hold that.",
                 .reward = "1073741824",
                 .held = 0},
        Purchase{.name = "ThreePurchasesOfTheLargestInt",
                 .goods = DiamondTimber,
                 .count = 3,
                 .tip = "Your bag cannot hold that.",
                 .reward = "2147483647"},
        Purchase{.name = "ThreePurchasesThatFillTheHeldStack",
                 .goods = DiamondTimber,
                 .count = 3,
                 .cost = {{"SystemYB", -36}},
                 .reward = "715827861"},
        Purchase{.name = "ThreePurchasesThatTakeTheHeldStackOnePast",
                 .goods = DiamondTimber,
                 .count = 3,
                 .tip = "Your bag cannot hold that.",
                 .reward = "715827861",
                 .held = 65},
        // A reward below nothing would take what it names: such goods give nothing, and are not sold. The fault is
        // the row's, as a price below 0 is, and no tip would tell the player what to change.
        Purchase{.name = "GoodsBelowNothing",
                 .goods = DiamondTimber,
                 .tip = "",
                 .reward = "-5",
                 .told = "paid reward BackPack 2, id 2002, count -5: its count is below 0; what reads it is refused"},
        Purchase{.name = "OneThatTakesTheHeldStackPastTheLargestInt",
                 .goods = DiamondTimber,
                 .tip = "Your bag cannot hold that.",
                 .reward = "10",
                 .held = Largest - 9}),
    [](const testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::shop
