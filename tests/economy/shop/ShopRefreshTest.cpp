// The shops' own refreshes, through the whole client with the clock moved: the market and the honour shop put up a new
// shelf every day at four, goods with a limit of their own are sold afresh at their row's times (the weekly ones on
// Mondays at four), and the countdown that the shop window shows runs to the shop's next time, whatever refreshes the
// player pays for in between.

#include "economy/reward/Tables.h"
#include "economy/shop/Tables.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/TimeMgr.h"
#include "shell/main/GameMain.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/framework/support/ManualClock.h"
#include "tests/shell/support/Ledger.h"
#include "ui/windows/UIMgr.h"

namespace game::shop {
namespace {

/// The first `day` at or after the fixture's usual start, at that time.
DateTime Next(DayOfWeek day, int hour, int minute, int second = 0) {
    DateTime date = ManualClock::DefaultStart().date();
    while (date.dayOfWeek() != day)
        date = date.AddDays(1);
    return date + TimeSpan(hour, minute, second);
}

/// The seconds from `now` until `time`, as the server counts a countdown: whole seconds, up to the one at or just after
/// the time.
int64_t SecondsTo(DateTime time, DateTime now) {
    const int64_t ticks = (time - now).ticks();
    return (ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
}

/// The next four in the morning after `now`.
DateTime NextFour(DateTime now) {
    const DateTime four = now.date().AddHours(4);
    return four <= now ? four.AddDays(1) : four;
}

class ShopRefreshTest : public ShopTest {
protected:
    using ShopTest::ShopTest;

    void EnterMarket() {
        EnterGame();
        Tap("MainUI/Shop");
        Settle();
    }

    void BuyTheLast(int templateId) {
        BuyOne(templateId);
        EXPECT_EQ(CanBuyCount(*Kept(templateId)), 0) << templateId;
        EXPECT_EQ(TextOf(Cell(templateId) + "/textBlock"), "Sold out") << templateId;
    }

    /// Lets the clock run on to `time`, as while the device slept.
    void SleepUntil(DateTime time) {
        Skip((time - clock.LocalNow()).totalSeconds());
        StepSeconds(1);
    }

    /// The stand-in's goods of that row with one purchase left of their limit.
    void LimitOfOneLeft(int templateId) {
        StartClient(); // the stand-in's shelves are made of the client's rows
        const Ref<ShopItem> goods = answers->Goods(templateId);
        goods->dbItem->canBuyCount = 1;
        goods->dbItem->buyCount = server.Table("shop_item").Int(templateId, "limit_num") - 1;
    }

    /// The client counts a shop's countdown down from the server's whole seconds, one at each second since they came,
    /// so it reads what the server would send now, or one more until its own second has passed: never less, since the
    /// shelf would then be asked for before it turns.
    testing::AssertionResult CountsDownTo(DateTime time, int64_t left) const {
        const int64_t server = SecondsTo(time, clock.LocalNow());
        if (left == server || left == server + 1)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << left << " left where the server counts " << server;
    }
    testing::AssertionResult CountsDownToFour(int64_t left) const {
        return CountsDownTo(NextFour(clock.LocalNow()), left);
    }

    /// The countdown as the shop window shows it.
    static std::string Shown(int64_t seconds) {
        return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
};

struct Road {
    const char* name;
    int goods;
    DateTime bought;
    DateTime looked;
    bool soldOut;
    /// The shop window's kind, for goods outside the market, and whether that shop puts up a new shelf at four.
    std::optional<Shop_Enum> shop = std::nullopt;
    bool renews = true;
    /// The guild whose member the player is, for a shop that only members enter.
    const char* guild = nullptr;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

class ShopRefreshRoadTest : public ShopRefreshTest, public testing::WithParamInterface<Road> {
protected:
    ShopRefreshRoadTest() : ShopRefreshTest(GetParam().bought) {}
};

TEST_P(ShopRefreshRoadTest, GoodsBoughtOutAreSoldAgainAtTheirRowsNextTime) {
    const Road& c = GetParam();
    LimitOfOneLeft(c.goods);
    // Enough of the goods' currency for two purchases.
    const int currency = server.Table("shop_item").Int(c.goods, "money_id");
    server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency{currency})->count = 100000;
    if (c.guild)
        server.Get<standin::GuildAnswers>()->JoinAtStart(c.guild, guild::EMemberPosition::Member);
    if (c.shop) {
        EnterGame();
        OpenShop(*c.shop);
        Settle();
    } else {
        EnterMarket();
    }
    BuyTheLast(c.goods);
    const Guid bought = GuidOf(*Kept(c.goods));
    SleepUntil(c.looked);

    const int limit = shopItem_table::Find(c.goods)->I_limit();
    const bool four = NextFour(c.bought) <= c.looked;
    EXPECT_EQ(GuidOf(*Kept(c.goods)) != bought, four && c.renews) << "every day at four the shop's shelf is new";
    EXPECT_EQ(CanBuyCount(*Kept(c.goods)), c.soldOut ? 0 : limit);
    EXPECT_EQ(IsShown(Cell(c.goods) + "/objBlock"), c.soldOut);
    if (c.soldOut) {
        Tap(Cell(c.goods));
        Settle();
        EXPECT_THAT(Tips(), ElementsAre("You have bought as many as you may."));
    } else {
        EXPECT_EQ(TextOf(Cell(c.goods) + "/buyLimitNum"), Format("0/{0}", limit));
        BuyOne(c.goods); // the stand-in sells it too
        EXPECT_EQ(CanBuyCount(*Kept(c.goods)), limit - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ShopRefreshRoadTest,
    testing::Values(Road{.name = "ADailyGoodBoughtBeforeFourAfterIt",
                         .goods = FreeCrate,
                         .bought = Next(DayOfWeek::Wednesday, 3, 55),
                         .looked = Next(DayOfWeek::Wednesday, 4, 0, 5),
                         .soldOut = false},
                    Road{.name = "ADailyGoodBoughtAfterFourBeforeTheNextFour",
                         .goods = FreeCrate,
                         .bought = Next(DayOfWeek::Wednesday, 4, 30),
                         .looked = Next(DayOfWeek::Thursday, 3, 59, 50),
                         .soldOut = true},
                    Road{.name = "AWeeklyGoodBoughtOnSundayAfterMondayFour",
                         .goods = WeeklyPetals,
                         .bought = Next(DayOfWeek::Sunday, 12, 0),
                         .looked = Next(DayOfWeek::Sunday, 12, 0).date().AddDays(1).AddHours(4).AddSeconds(5),
                         .soldOut = false},
                    Road{.name = "AWeeklyGoodBoughtOnMondayAfterFourAfterTuesdayFour",
                         .goods = WeeklyPetals,
                         .bought = Next(DayOfWeek::Monday, 4, 30),
                         .looked = Next(DayOfWeek::Monday, 4, 30).date().AddDays(1).AddHours(4).AddSeconds(5),
                         .soldOut = true},
                    // Goods that a player buys again and again: the market's ore by the day, the honour shop's and the
                    // guild shop's (which never renews its shelf) by the week.
                    Road{.name = "TheOreBoughtOutBeforeFourAfterIt",
                         .goods = DiscountedOre,
                         .bought = Next(DayOfWeek::Wednesday, 3, 55),
                         .looked = Next(DayOfWeek::Wednesday, 4, 0, 5),
                         .soldOut = false},
                    Road{.name = "HonourGoodsBoughtOutOnSundayAfterMondayFour",
                         .goods = 202,
                         .bought = Next(DayOfWeek::Sunday, 12, 0),
                         .looked = Next(DayOfWeek::Sunday, 12, 0).date().AddDays(1).AddHours(4).AddSeconds(5),
                         .soldOut = false,
                         .shop = Shop_Enum{2}},
                    Road{.name = "TheGuildsOreBoughtOutOnSundayAfterMondayFour",
                         .goods = 702,
                         .bought = Next(DayOfWeek::Sunday, 12, 0),
                         .looked = Next(DayOfWeek::Sunday, 12, 0).date().AddDays(1).AddHours(4).AddSeconds(5),
                         .soldOut = false,
                         .shop = Shop_Enum{10},
                         .renews = false,
                         .guild = "EmberWatch"}),
    [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// Of the roads above, the first four is crossed with the market open; after a second it has just begun again.
class ShopRefreshAtFourTest : public ShopRefreshTest {
protected:
    ShopRefreshAtFourTest() : ShopRefreshTest(Next(DayOfWeek::Wednesday, 3, 59, 30)) {}
};

TEST_F(ShopRefreshAtFourTest, TheOpenMarketShowsItsNewShelfAndCountsDownTheNextDay) {
    EnterMarket();
    Tap("Honor"); // whose tab then holds cells of the old shelf
    Settle();
    const Guid honour = GuidOf(*Kept(HonourGoods));
    Tap("BlackMarket");
    Settle();
    BuyTheLast(FreeCrate);
    EXPECT_EQ(mgr()->GetFree(Market), 0);
    StepUntil([] { return !IsShown(Cell(FreeCrate) + "/objBlock"); });
    StepSeconds(1);
    EXPECT_EQ(mgr()->GetFree(Market), 1) << "the free crate lights the market's dot again";
    EXPECT_TRUE(CountsDownToFour(mgr()->CurrentShop()->refreshTimeLeft));
    EXPECT_EQ(TextOf("textNextRefreshTime"), Shown(mgr()->CurrentShop()->refreshTimeLeft));
    EXPECT_THAT(TextOf("textNextRefreshTime"), testing::StartsWith("23:59:"));
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "3/5") << "a week's limit keeps what was bought in it";
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("ShopUI.Refreshed.{0}x{1}", size.x, size.y));
    }
    Tap("Honor");
    Settle();
    EXPECT_NE(GuidOf(*Kept(HonourGoods)), honour) << "the honour shop's shelf is new too";
    EXPECT_EQ(TextOf(Cell(HonourGoods) + "/buyLimitNum"), "0/3");
    EXPECT_TRUE(CanTap(Cell(HonourGoods)));
}

// Four passes during a relogin, while the client in this process has taken its framework and tables down: the stand-in
// puts up the new shelf all the same, and the login after it is sent that shelf.
TEST_F(ShopRefreshAtFourTest, FourPassedDuringARelogPutsUpTheNewShelf) {
    EnterMarket();
    BuyTheLast(FreeCrate);
    const Guid shelf = GuidOf(*Kept(DiscountedOre));
    GameMain::singleton()->ReLogin(false);
    StepUntil([this] {
        if (TimeMgr::singleton() || reward::rewardEnumTranslateTable::singleton())
            return false;
        clock.Set(Next(DayOfWeek::Wednesday, 4, 0, 1)); // the stand-in's next poll, before the next start, passes four
        return true;
    });
    EnterMarket(); // once the new start has ended
    EXPECT_NE(GuidOf(*Kept(DiscountedOre)), shelf);
    EXPECT_EQ(CanBuyCount(*Kept(FreeCrate)), 1) << "the crate of the new shelf";
}

// A clock set back across four, as a time correction sets it, passes four no second time when it comes round again:
// the day's free crate is bought once before four and once after it, and no more, and a login while the clock is set
// back is counted down to the next day's four.
class ShopRefreshSetBackTest : public ShopRefreshTest {
protected:
    ShopRefreshSetBackTest() : ShopRefreshTest(Next(DayOfWeek::Wednesday, 3, 57, 40)) {}
};

TEST_F(ShopRefreshSetBackTest, FourComingRoundAgainPutsUpNoNewShelf) {
    EnterMarket();
    Ledger ledger(*this);
    BuyTheLast(FreeCrate);
    SetClock(Next(DayOfWeek::Wednesday, 4, 0, 10));
    Settle();
    ASSERT_EQ(CanBuyCount(*Kept(FreeCrate)), 1) << "the new shelf of four";
    BuyTheLast(FreeCrate);
    const Guid shelf = GuidOf(*Kept(DiscountedOre));
    const Ledger::Changes crate = Ledger::Of(*shopItem_table::Find(FreeCrate)->rewards());
    ledger.ExpectChanged(crate + crate);

    SetClock(Next(DayOfWeek::Wednesday, 4, 1));
    SetClock(Next(DayOfWeek::Wednesday, 3, 59, 20));
    Relogin();
    EnterMarket();
    EXPECT_TRUE(CountsDownTo(Next(DayOfWeek::Thursday, 4, 0), mgr()->CurrentShop()->refreshTimeLeft));
    EXPECT_EQ(TextOf("textNextRefreshTime"), "2 days") << "a day and 40 seconds, where four lay 40 seconds away";

    SleepUntil(Next(DayOfWeek::Wednesday, 4, 0, 30));
    EXPECT_EQ(GuidOf(*Kept(DiscountedOre)), shelf) << "the shelf of the first four";
    EXPECT_EQ(CanBuyCount(*Kept(FreeCrate)), 0);
    EXPECT_TRUE(IsShown(Cell(FreeCrate) + "/objBlock"));
    Tap(Cell(FreeCrate));
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("You have bought as many as you may."));
    EXPECT_EQ(gate.CountOf(IShopServer::BuyShopItem), 2);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A limit whose own row comes back at another time than its shop's is sold afresh then, without a new shelf.
class ShopRefreshOwnRowTest : public ShopRefreshTest {
protected:
    ShopRefreshOwnRowTest() : ShopRefreshTest(Next(DayOfWeek::Wednesday, 4, 58)) {
        SetTable("shop_item", SampleWith("shop_item", {{WeeklyPetals, {{"refresh_id", "27"}}}})); // daily at five
    }
};

TEST_F(ShopRefreshOwnRowTest, GoodsOfTheirOwnRowAreToldOfAlone) {
    EnterMarket();
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitHint"), "Daily limit 5");
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "3/5");
    const Ref<ShopItem> petals = Kept(WeeklyPetals);
    const Ref<ShopItem> ore = Kept(DiscountedOre);
    SleepUntil(Next(DayOfWeek::Wednesday, 5, 0, 5));
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "0/5");
    EXPECT_EQ(Kept(WeeklyPetals), petals) << "the same goods, merged";
    EXPECT_EQ(CanBuyCount(*petals), 5);
    EXPECT_EQ(Kept(DiscountedOre), ore) << "no new shelf";
    EXPECT_EQ(gate.CountOf(IShopServer::GetShopList), 0);
    BuyOne(WeeklyPetals);
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "1/5");
}

TEST_F(ShopRefreshTest, APaidRefreshLeavesTheCountdownAndTheWeeksCounts) {
    EnterMarket();
    StepSeconds(10);
    // A second of frames, so that the clock's second turns at every point of the countdown's own.
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        EXPECT_TRUE(CountsDownToFour(mgr()->CurrentShop()->refreshTimeLeft)) << "frame " << frame;
    }
    Tap("btnRefresh");
    Settle();
    Tap("MoneyBuyUI/Buy");
    Settle();
    ASSERT_EQ(gate.CountOf(IShopServer::AskRefreshShop), 1);
    EXPECT_TRUE(CountsDownToFour(mgr()->CurrentShop()->refreshTimeLeft));
    EXPECT_EQ(TextOf("textNextRefreshTime"), Shown(mgr()->CurrentShop()->refreshTimeLeft));
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "3/5");
    Relogin();
    EnterGame();
    EXPECT_TRUE(CountsDownToFour(mgr()->GetShopData(Market)->refreshTimeLeft));
    EXPECT_EQ(CanBuyCount(*Kept(WeeklyPetals)), 2);
}

TEST_F(ShopRefreshTest, OnlyAShopWithARowCountsDown) {
    EnterGame();
    for (const int shopId : {Market, HonourShop})
        EXPECT_TRUE(CountsDownToFour(mgr()->GetShopData(shopId)->refreshTimeLeft)) << shopId;
    for (const int shopId : {DiamondShop, CardPointShop, PrivilegeShop, GiftShop})
        EXPECT_EQ(mgr()->GetShopData(shopId)->refreshTimeLeft, 0) << shopId;
    OpenShop(Shop_Enum::Factor);
    EXPECT_FALSE(IsShown("textNextRefreshTime"));
}

// Both roads to a new shelf, the refresh paid for and the one at four, put up new goods of every row: bought out
// with no limit of their own, timed and gone, or of no limit at all; a week's limit keeps what was bought in it.
struct Renewal {
    const char* name;
    bool paid;
};

void PrintTo(const Renewal& renewal, std::ostream* out) {
    *out << renewal.name;
}

class ShopRenewalTest : public ShopRefreshTest, public testing::WithParamInterface<Renewal> {
protected:
    ShopRenewalTest() : ShopRefreshTest(Next(DayOfWeek::Wednesday, 3, 59)) {}
};

TEST_P(ShopRenewalTest, PutsUpNewGoodsOfEveryRow) {
    WithoutLimit(DiscountedOre);
    answers->Goods(TimedCrystal)->leftTime = 5; // on sale for five seconds from the login
    EnterMarket();
    StepSeconds(6);
    ASSERT_FALSE(Kept(TimedCrystal));
    ASSERT_EQ(CanBuyCount(*Kept(SoldOutShard)), 0);
    ASSERT_EQ(CanBuyCount(*Kept(DiscountedOre)), -1);
    const Ref<ShopItem> shard = Kept(SoldOutShard);
    if (GetParam().paid) {
        Tap("btnRefresh");
        Settle();
        Tap("MoneyBuyUI/Buy");
        Settle();
    } else {
        StepUntil([&] { return Kept(SoldOutShard) != shard; });
        Settle();
    }
    ASSERT_NE(Kept(SoldOutShard), shard) << "a new shelf";

    EXPECT_EQ(CanBuyCount(*Kept(SoldOutShard)), 1) << "a shard of no row of its own is on sale again";
    EXPECT_FALSE(IsShown(Cell(SoldOutShard) + "/objBlock"));
    EXPECT_EQ(TextOf(Cell(SoldOutShard) + "/buyLimitNum"), "0/1");
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "3/5");
    const Ref<ShopItem> crystal = Kept(TimedCrystal);
    ASSERT_TRUE(crystal) << "the timed crystal is on the new shelf";
    EXPECT_NEAR(crystal->leftTime, shopItem_table::Find(TimedCrystal)->lifeTime, 1) << "with its whole time";
    EXPECT_TRUE(IsShown(Cell(TimedCrystal) + "/objLeftTime"));
    BuyOne(TimedCrystal);
    EXPECT_EQ(CanBuyCount(*Kept(TimedCrystal)), 0);
    // The ore has a day's limit of its own: a paid refresh keeps what it had, and four starts it again.
    EXPECT_EQ(CanBuyCount(*Kept(DiscountedOre)), GetParam().paid ? -1 : 5);
}

INSTANTIATE_TEST_SUITE_P(Roads, ShopRenewalTest, testing::Values(Renewal{"Paid", true}, Renewal{"AtFour", false}),
                         [](const testing::TestParamInfo<Renewal>& info) { return std::string(info.param.name); });

// A countdown that ends asks for its shop once; while no answer comes, late or failed, the window shows no time and
// asks no more, and the shelf stays as it was until an answer brings the shop.
struct Unanswered {
    const char* name;
    bool fails;
};

void PrintTo(const Unanswered& row, std::ostream* out) {
    *out << row.name;
}

class ShopRefreshUnansweredTest : public ShopRefreshTest, public testing::WithParamInterface<Unanswered> {};

TEST_P(ShopRefreshUnansweredTest, AsksOnceAndShowsNoTime) {
    EnterMarket();
    const TaskSource<> answered;
    if (GetParam().fails)
        gate.AnswerWithoutValue(IShopServer::GetShopList);
    else
        gate.On(IShopServer::GetShopList, [&](int) { return answered.task(); });
    const Ref<ShopData> sent = answers->Shop(Market);
    sent->refreshTimeLeft = 3;
    gate.Push(IShopClient::GetShopList, List<Ref<ShopData>>{sent});
    StepSeconds(0.5);
    const Guid ore = GuidOf(*Kept(DiscountedOre));
    StepSeconds(GetParam().fails ? 60 : 5); // the answer still on its way, within the client's patience
    EXPECT_EQ(gate.CountOf(IShopServer::GetShopList), 1);
    EXPECT_FALSE(IsShown("textNextRefreshTime"));
    EXPECT_EQ(GuidOf(*Kept(DiscountedOre)), ore) << "the shelf as it was";
    if (!GetParam().fails)
        answered.SetResult();

    sent->refreshTimeLeft = 100;
    gate.Push(IShopClient::GetShopList, List<Ref<ShopData>>{sent});
    Settle();
    StepSeconds(5);
    EXPECT_TRUE(CanTap(Cell(DiscountedOre)));
    EXPECT_EQ(TextOf("textNextRefreshTime"), Shown(mgr()->CurrentShop()->refreshTimeLeft));
    EXPECT_NEAR(mgr()->CurrentShop()->refreshTimeLeft, 95, 1);
    EXPECT_EQ(gate.CountOf(IShopServer::GetShopList), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ShopRefreshUnansweredTest,
                         testing::Values(Unanswered{"Late", false}, Unanswered{"Failed", true}),
                         [](const testing::TestParamInfo<Unanswered>& info) { return std::string(info.param.name); });

// A refresh that the player cannot pay for, without one in hand and without the diamonds to buy one, is not made.
TEST_F(ShopRefreshTest, ARefreshThatCannotBePaidForChangesNothing) {
    using Currency = standin::MoneyAnswers::Currency;
    const auto purse = server.Get<standin::MoneyAnswers>();
    EnterMarket();
    purse->Add(Currency::BlackMarketRefresh, -purse->Record(Currency::BlackMarketRefresh)->count);
    purse->Add(Currency::RechargeYB, -purse->Record(Currency::RechargeYB)->count);
    purse->Add(Currency::SystemYB, 19 - purse->Record(Currency::SystemYB)->count); // one short of the price
    Settle();
    Ledger ledger(*this);
    const Guid ore = GuidOf(*Kept(DiscountedOre));
    const int64_t left = mgr()->CurrentShop()->refreshTimeLeft;
    Tap("btnRefresh");
    Settle();
    ASSERT_TRUE(IsOpen("MoneyBuyUI"));
    Tap("MoneyBuyUI/Buy");
    Settle();
    EXPECT_EQ(gate.CountOf(IShopServer::AskRefreshShop), 1);
    EXPECT_THAT(TextsOf("MessageBox"), testing::Contains("You do not have enough diamonds. Visit the shop?"));
    ledger.ExpectChanged({});
    EXPECT_EQ(GuidOf(*Kept(DiscountedOre)), ore) << "the shelf as it was";
    EXPECT_NEAR(mgr()->CurrentShop()->refreshTimeLeft, left, 2);
    EXPECT_EQ(TextOf(Cell(WeeklyPetals) + "/buyLimitNum"), "3/5");
    ledger.ExpectSameAfterRelogin();
}

// A row that comes back later than the longest countdown, or never, is sent that countdown: the client asks again then.
struct FarRow {
    const char* name;
    int64_t cycle;
    int64_t countdown;
};

void PrintTo(const FarRow& row, std::ostream* out) {
    *out << row.name;
}

class ShopRefreshFarRowTest : public ShopRefreshTest, public testing::WithParamInterface<FarRow> {
protected:
    ShopRefreshFarRowTest() {
        const DateTime now = clock.LocalNow();
        SetTable("refresh", SampleWith("refresh", {},
                                       Format("40|{0}|{1}|{2}|{3}|{4}|{5}|{6}|Far\n", now.year(), now.month(),
                                              now.day(), now.hour(), now.minute(), now.second(), GetParam().cycle)));
        SetTable("shop_rule", SampleWith("shop_rule", {{HonourShop, {{"refresh_id", "40"}}}}));
    }
};

constexpr int64_t Longest = standin::ShopAnswers::LongestCountdown;

TEST_P(ShopRefreshFarRowTest, IsCountedDownAtMostTheLongest) {
    EnterGame();
    EXPECT_EQ(mgr()->GetShopData(HonourShop)->refreshTimeLeft, GetParam().countdown);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShopRefreshFarRowTest,
                         testing::Values(FarRow{"JustWithin", Longest - 1, Longest - 1},
                                         FarRow{"AtTheLongest", Longest, Longest},
                                         FarRow{"JustPast", Longest + 1, Longest}),
                         [](const testing::TestParamInfo<FarRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::shop
