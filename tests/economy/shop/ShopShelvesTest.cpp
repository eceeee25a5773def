// The shops are stocked from their shelves: a shop sells the goods of the shelves that its rule lists, in their order,
// a random shop draws its shelves at each new shelf, and every goods item is new goods of its row, with a discount
// drawn from the row's discounts by their weights, which the shop window shows and the purchase pays.

#include "framework/BaseRandom.h"
#include "standin/shop/ShopRows.h"
#include "tables/CellLists.h"
#include "tests/economy/shop/ShopTest.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::shop {
namespace {

using testing::ElementsAreArray;
using testing::Pair;

// Of the sample content.
constexpr int GuildShop = 7, PackShop = 100, FundShop = 101;
constexpr int MarketRefresh = 26; // the row of the refresh table of the market and the honour shop

class ShopShelvesTest : public ShopTest {
protected:
    /// The goods rows that the client was sent of a shop, in its order.
    static std::vector<int> Sold(int shopId) {
        std::vector<int> sold;
        for (const Ref<ShopItem>& item : mgr()->GetShopData(shopId)->shopList)
            sold.push_back(TemplateOf(*item));
        return sold;
    }

    /// The goods of the shelves that the shop's rule lists, as the client's rows read them.
    static std::vector<int> OnShelves(int shopId) {
        std::vector<int> goods;
        for (const int shelf : CommonUtils::SplitArrayInt(shop_table::Find(shopId)->shop_shelf_id.str()))
            if (const Ref<shopGridRule_table_item> row = shelf > 0 ? shopGridRule_table::Find(shelf) : nullptr)
                goods.push_back(row->shop_item_id);
        return goods;
    }

    /// The stand-in's clock passes the market's time: the market and the honour shop put up new shelves.
    void NewShelf() {
        answers->OnRefresh(MarketRefresh);
        Settle();
    }

    void EnterMarket() {
        EnterGame();
        Tap("MainUI/Shop");
        Settle();
    }
};

TEST_F(ShopShelvesTest, EachShopSellsTheGoodsOfItsShelvesInTheirOrder) {
    EnterGame();
    // What each shop of the sample sold before its shelves stocked it, in the same order; the packs of the seven-day
    // discount and the growth fund's package are stocked by their own features.
    const struct {
        int shop;
        std::vector<int> goods;
    } cases[] = {
        {Market, {101, 102, 103, 104, 105, 106}},
        {HonourShop, {201, 202, 203}},
        {DiamondShop, {301, 302, 303}},
        {CardPointShop, {401}},
        {PrivilegeShop, {501, 502}},
        {GiftShop, {601}},
        {GuildShop, {701, 702}},
        {PackShop, {10001, 10002, 10003, 10004, 10005, 10006, 10007}},
        {FundShop, {10101}},
    };
    for (const auto& [shop, goods] : cases) {
        EXPECT_THAT(Sold(shop), ElementsAreArray(goods)) << shop;
        if (shop != PackShop && shop != FundShop)
            EXPECT_EQ(Sold(shop), OnShelves(shop)) << shop;
    }
    // New goods of their rows, with what the sample player has bought of them.
    EXPECT_EQ(CanBuyCount(*Kept(DiscountedOre)), 5) << "its day's limit";
    EXPECT_EQ(CanBuyCount(*Kept(WeeklyPetals)), 2);
    EXPECT_EQ(BuyCount(*Kept(WeeklyPetals)), 3);
    EXPECT_EQ(CanBuyCount(*Kept(SoldOutShard)), 0);
    EXPECT_EQ(CanBuyCount(*Kept(HonourGoods)), 3);
}

// The server's side of a goods row: the client's row, with the discounts that only the server's initialisation draws
// up, which the stand-in reads from its own tables.
TEST_F(ShopShelvesTest, TheOresDiscountIsDrawnByItsRowsWeights) {
    StartClient();
    standin::ShopRows rows(server);
    const Ref<shopItem_table_item> ore = rows.Goods(DiscountedOre);
    EXPECT_THAT(ore->dicDiscount, ElementsAre(Pair(30, 80.0f), Pair(100, 100.0f)));
    EXPECT_EQ(ore->discountWeightSum, 100);
    EXPECT_TRUE(shopItem_table::Find(DiscountedOre)->dicDiscount.empty()) << "the client's own row has none";
    // 10,000 draws at 30 in 100: a spread of 46, so 200 is over four of it.
    const BaseRandom::Seeded seeded(7);
    int atEighty = 0;
    for (int draw = 0; draw < 10000; ++draw)
        atEighty += ore->CalculateDiscount() == 80.0f ? 1 : 0;
    EXPECT_NEAR(atEighty, 3000, 200);
}

TEST_F(ShopShelvesTest, NewGoodsAreMadeByTheirRowAtTheServersTime) {
    StartClient();
    standin::ShopRows rows(server);
    const struct {
        int goods, canBuyCount;
        std::set<float> discounts;
    } cases[] = {
        {DiscountedOre, 5, {80, 100}}, // a row's limit
        {Fragment, 1, {0}},            // a row without a limit sells one
        {FreeCrate, 1, {0}},
        {WeeklyPetals, 5, {0}},
    };
    for (const auto& [goods, canBuyCount, discounts] : cases) {
        const Ref<ShopDBItem> made = rows.NewGoods(goods);
        ASSERT_TRUE(made) << goods;
        EXPECT_EQ(made->templateid, goods);
        EXPECT_EQ(made->canBuyCount, canBuyCount) << goods;
        EXPECT_EQ(made->buyCount, 0);
        EXPECT_TRUE(discounts.contains(made->discount)) << goods << " at " << made->discount;
        EXPECT_EQ(made->createTime, clock.LocalNow());
        EXPECT_NE(made->guid, Guid());
    }
    EXPECT_FALSE(rows.NewGoods(999)) << "no such row";
}

// A table set again reaches the stand-in's rows: the ore's discounts then list one of no weight and one of no row,
// both left out and logged.
TEST_F(ShopShelvesTest, ADiscountOfNoWeightOrNoRowIsLeftOutAndLogged) {
    SetTable("shop_discount", SampleWith("shop_discount", {{2, {{"discount", "50"}}}}, "3|60|0\n"));
    SetTable("shop_item", SampleWith("shop_item", {{DiscountedOre, {{"shop_discount_id", "2#3#9#1"}}}}));
    StartClient();
    standin::ShopRows rows(server);
    const Ref<shopItem_table_item> ore = rows.Goods(DiscountedOre);
    log.ExpectError("商店折扣表id-3-权重不能为0");
    log.ExpectError("商店折扣表id-9-不存在");
    EXPECT_THAT(ore->dicDiscount, ElementsAre(Pair(70, 50.0f), Pair(100, 80.0f)));
    EXPECT_TRUE(rows.Goods(FreeCrate)->dicDiscount.empty()) << "an empty cell lists none";
}

// Weights that a draw cannot be made from: one below nothing counts as none, its row left out and logged as one of 0,
// and weights past an int's range sum whole, each drawing by its share. The player's login, whose selection stocks the
// shelves, goes on, and the ore is sold at the price shown.
struct Weights {
    const char* name;
    const char* eighty;
    const char* hundred;
    std::vector<std::pair<int64_t, float>> keys;
    std::set<std::string> prices;
};

class DiscountWeightsTest : public ShopShelvesTest, public testing::WithParamInterface<Weights> {};

TEST_P(DiscountWeightsTest, DrawByTheirSharesAndTheLoginGoesOn) {
    const Weights& c = GetParam();
    SetTable("shop_discount", SampleWith("shop_discount", {{1, {{"weight", c.eighty}}}, {2, {{"weight", c.hundred}}}}));
    StartClient();
    standin::ShopRows rows(server);
    EXPECT_THAT(rows.Goods(DiscountedOre)->dicDiscount, ElementsAreArray(c.keys));
    if (c.keys.size() == 1)
        log.ExpectError("商店折扣表id-1-权重不能为0");
    EnterMarket();
    if (c.keys.size() == 1)
        log.ExpectError(
            "商店折扣表id-1-权重不能为0"); // and the stand-in's own rows, as its selection stocks the shelves
    std::set<std::string> shown;
    for (int shelf = 0; shelf < 12; ++shelf) {
        const std::string price = TextOf(Cell(DiscountedOre) + "/textCost");
        if (shown.insert(price).second)
            BuyOne(DiscountedOre);
        NewShelf();
    }
    EXPECT_EQ(shown, c.prices);
    Relogin();
    EnterGame();
    EXPECT_TRUE(Kept(DiscountedOre));
}

INSTANTIATE_TEST_SUITE_P(Rows, DiscountWeightsTest,
                         testing::Values(Weights{"BelowNothing", "-30", "70", {{70, 100.0f}}, {"100"}},
                                         Weights{"PastAnInt",
                                                 "2147483647",
                                                 "2147483647",
                                                 {{2147483647, 80.0f}, {int64_t{4294967294}, 100.0f}},
                                                 {"80", "100"}}),
                         [](const testing::TestParamInfo<Weights>& info) { return std::string(info.param.name); });

TEST_F(ShopShelvesTest, TheOreComesAtBothItsPricesAndIsSoldAtTheOneShown) {
    EnterMarket();
    std::map<std::string, int> shown;
    for (int shelf = 0; shelf < 10; ++shelf) {
        const Ref<ShopItem> ore = Kept(DiscountedOre);
        const std::string price = TextOf(Cell(DiscountedOre) + "/textCost");
        EXPECT_EQ(price, std::to_string(Discounted(100, DiscountOf(*ore))));
        EXPECT_EQ(IsShown(Cell(DiscountedOre) + "/textDiscount"), DiscountOf(*ore) == 80.0f);
        if (++shown[price] == 1) {
            BuyOne(DiscountedOre); // pays the price that the buy window shows
            EXPECT_EQ(BuyCount(*Kept(DiscountedOre)), 1);
        }
        if (shelf == 0)
            for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
                backend.size = size;
                StepSeconds(0.5);
                Screenshot(Format("ShopUI.Shelves.{0}x{1}", size.x, size.y));
            }
        NewShelf();
    }
    EXPECT_THAT(shown, ElementsAre(Pair("100", testing::Gt(0)), Pair("80", testing::Gt(0))));
}

TEST_F(ShopShelvesTest, ARelogKeepsTheShelvesAsTheyWere) {
    EnterMarket();
    NewShelf();
    BuyOne(DiscountedOre);
    std::vector<std::tuple<Guid, float, int, int>> before;
    for (const Ref<ShopItem>& item : mgr()->GetShopData(Market)->shopList)
        before.emplace_back(GuidOf(*item), DiscountOf(*item), CanBuyCount(*item), BuyCount(*item));
    Relogin();
    EnterGame();
    std::vector<std::tuple<Guid, float, int, int>> after;
    for (const Ref<ShopItem>& item : mgr()->GetShopData(Market)->shopList)
        after.emplace_back(GuidOf(*item), DiscountOf(*item), CanBuyCount(*item), BuyCount(*item));
    EXPECT_EQ(after, before);
    EXPECT_EQ(BuyCount(*Kept(DiscountedOre)), 1);
}

// The honour shop's rule made random, and then not; every new shelf draws anew.
struct Draw {
    const char* name;
    const char* israndom;
    const char* shelfNum;
    const char* refreshId = "26";
    /// How many goods each shelf holds, and how many different shelves come over twelve.
    size_t goods;
    size_t differentShelves;
};

void PrintTo(const Draw& draw, std::ostream* out) {
    *out << draw.name;
}

class ShopShelvesDrawTest : public ShopShelvesTest, public testing::WithParamInterface<Draw> {};

TEST_P(ShopShelvesDrawTest, ARandomShopDrawsItsShelvesAtEachNewShelf) {
    const Draw& c = GetParam();
    SetTable(
        "shop_rule",
        SampleWith("shop_rule",
                   {{HonourShop, {{"israndom", c.israndom}, {"shelf_num", c.shelfNum}, {"refresh_id", c.refreshId}}}}));
    EnterGame();
    std::set<std::vector<int>> shelves;
    for (int shelf = 0; shelf < 12; ++shelf) {
        const std::vector<int> sold = Sold(HonourShop);
        EXPECT_EQ(sold.size(), c.goods);
        EXPECT_TRUE(std::ranges::is_sorted(sold)) << "in the order of the shelves";
        EXPECT_TRUE(std::ranges::includes(std::vector{201, 202, 203}, sold));
        shelves.insert(sold);
        NewShelf();
    }
    EXPECT_EQ(shelves.size(), c.differentShelves);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ShopShelvesDrawTest,
    testing::Values(Draw{.name = "TwoOfThree", .israndom = "1", .shelfNum = "2", .goods = 2, .differentShelves = 3},
                    Draw{.name = "OneOfThree", .israndom = "1", .shelfNum = "1", .goods = 1, .differentShelves = 3},
                    Draw{.name = "AllThree", .israndom = "1", .shelfNum = "3", .goods = 3, .differentShelves = 1},
                    Draw{.name = "MoreThanItHas", .israndom = "1", .shelfNum = "4", .goods = 3, .differentShelves = 1},
                    Draw{.name = "NoNumber", .israndom = "1", .shelfNum = "0", .goods = 3, .differentShelves = 1},
                    Draw{.name = "NotRandom", .israndom = "0", .shelfNum = "2", .goods = 3, .differentShelves = 1},
                    // A static shop cannot draw, as the check of its rule says: it sells all its shelves.
                    Draw{.name = "AStaticShop",
                         .israndom = "1",
                         .shelfNum = "2",
                         .refreshId = "-1",
                         .goods = 3,
                         .differentShelves = 1}),
    [](const testing::TestParamInfo<Draw>& info) { return std::string(info.param.name); });

// A rule lists at most the stand-in's limit of shelves: those after it are left off.
class ShopShelvesLimitTest : public ShopShelvesTest, public testing::WithParamInterface<int> {};

TEST_P(ShopShelvesLimitTest, AShopReadsNoMoreShelvesThanTheLimit) {
    std::string shelves = "3";
    for (int more = 1; more < GetParam(); ++more)
        shelves += "#3";
    SetTable("shop_rule", SampleWith("shop_rule", {{HonourShop, {{"shop_shelf_id", shelves}}}}));
    EnterGame();
    EXPECT_EQ(Sold(HonourShop).size(), std::min<size_t>(GetParam(), standin::ShopAnswers::MostShelves));
}

INSTANTIATE_TEST_SUITE_P(Shelves, ShopShelvesLimitTest,
                         testing::Values(standin::ShopAnswers::MostShelves, standin::ShopAnswers::MostShelves + 1));

} // namespace
} // namespace game::shop
