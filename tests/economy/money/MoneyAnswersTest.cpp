#include "standin/money/MoneyAnswers.h"
#include "economy/money/api/IMoneyLogic.h"
#include "records/backpack/Remote.h"
#include "records/money/Remote.h"
#include "records/player/Enums.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>

namespace game::money {
namespace {

// The client names the amounts of these requests, so they go to the stand-in directly. A refused one changes no
// count; a granted one changes exactly what it asked.

using Currency = MoneyEnum::TypeEnum;
using enum Currency;

enum class Call { GameMaster, Spend, BuyFor };

struct Request {
    const char* name;
    Call call;
    Currency type = Gold;
    int64_t count = 10; // added, spent or bought
    Currency costType = SystemYB;
    int cost = 20;
    bool gm = false;
    Ledger::Changes changes = {}; // empty when refused
};

class MoneyAnswersTest : public GameTest, public testing::WithParamInterface<Request> {};

TEST_P(MoneyAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Request& c = GetParam();
    server.Get<standin::MoneyAnswers>()->Record(Gold)->count = 99;
    server.Get<standin::MoneyAnswers>()->Record(SystemYB)->count = 120;
    server.Get<standin::ProfileAnswers>()->saved->permission =
        c.gm ? PlayerPermissonEnum::GM : PlayerPermissonEnum::Common;
    EnterGame();
    Ledger ledger(*this);
    switch (c.call) {
    case Call::GameMaster:
        Player::Me()->SendR(IMoneyServer::AddMoney_GM, c.type, static_cast<int>(c.count));
        Settle();
        break;
    case Call::Spend:
        EXPECT_EQ(Await<bool>(Player::Me()->SendR(IMoneyServer::CostMoney, c.type, c.count)), !c.changes.empty());
        break;
    case Call::BuyFor:
        EXPECT_EQ(Await<bool>(Player::Me()->SendR(IMoneyServer::BuyMoneyForCost, c.type, static_cast<int>(c.count),
                                                  c.costType, c.cost, true)),
                  !c.changes.empty());
        break;
    }
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MoneyAnswersTest,
    testing::Values(
        Request{.name = "AddedWithoutTheGameMastersRight", .call = Call::GameMaster},
        Request{.name = "AddedByTheGameMaster", .call = Call::GameMaster, .gm = true, .changes = {{"Gold", +10}}},
        Request{.name = "SpendingLessThanNothing", .call = Call::Spend, .count = -50},
        Request{.name = "SpendingNothing", .call = Call::Spend, .count = 0},
        Request{.name = "SpendingMoreThanHeld", .call = Call::Spend, .count = 100},
        Request{.name = "SpendingGranted", .call = Call::Spend, .changes = {{"Gold", -10}}},
        Request{.name = "BuyingForLessThanNothing", .call = Call::BuyFor, .cost = -50},
        Request{.name = "BuyingNothing", .call = Call::BuyFor, .count = 0},
        Request{.name = "BuyingLessThanNothing", .call = Call::BuyFor, .count = -10, .cost = 0},
        Request{.name = "BuyingBeyondThePurse", .call = Call::BuyFor, .cost = 500},
        Request{.name = "BuyingGranted", .call = Call::BuyFor, .changes = {{"Gold", +10}, {"SystemYB", -20}}}),
    [](const testing::TestParamInfo<Request>& info) { return std::string(info.param.name); });

// A spend of several prices takes all of them or none, weighing each with the ones before it in its currency, and
// diamonds of both kinds together (the ledger's "SystemYB" is their sum); the first price that lacks is told, one
// below 0 is refused silently.
struct Spend {
    const char* name;
    List<standin::MoneyAnswers::Cost> costs;
    Ledger::Changes changes = {}; // empty when refused
    std::vector<std::string> tips = {};
};

class MoneyAnswersSpendTest : public GameTest, public testing::WithParamInterface<Spend> {};

TEST_P(MoneyAnswersSpendTest, TakesEveryPriceOrNone) {
    const Spend& c = GetParam();
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    purse->Record(Gold)->count = 99;
    purse->Record(SystemYB)->count = 120;
    purse->Record(RechargeYB)->count = 30;
    EnterGame();
    Ledger ledger(*this);
    EXPECT_EQ(purse->Holds(c.costs), !c.changes.empty());
    EXPECT_EQ(purse->Spend(c.costs), !c.changes.empty());
    Settle();
    ledger.ExpectChanged(c.changes);
    EXPECT_EQ(Tips(), c.tips);
}

INSTANTIATE_TEST_SUITE_P(
    Costs, MoneyAnswersSpendTest,
    testing::Values(
        Spend{"AllPaid", {{Gold, 40}, {HonorCoin, 0}, {Gold, 59}}, {{"Gold", -99}}},
        Spend{"OneShortTakesNone", {{SystemYB, 20}, {Gold, 100}}, {}, {"Not enough Gold."}},
        Spend{"OneCurrencyTwicePastThePurse", {{Gold, 60}, {SystemYB, 20}, {Gold, 60}}, {}, {"Not enough Gold."}},
        Spend{"BothKindsOfDiamondsTogether",
              {{SystemYB, 130}, {RechargeYB, 20}},
              {{"SystemYB", -150}, {"RechargeYB", -30}}},
        Spend{"BothKindsOfDiamondsPastThePurse", {{RechargeYB, 20}, {SystemYB, 140}}},
        Spend{"ANegativePriceRefusedUntold", {{Gold, 10}, {SystemYB, -5}, {Gold, 500}}},
        // A row's price of nothing may name a currency that the purse has no amount of.
        Spend{"NothingOfACurrencyThePurseLacks", {{Gold, 10}, {Currency{0}, 0}}, {{"Gold", -10}}},
        // Something of one, from a row, is refused untold: there is nothing to pay it with, and no name to tell.
        Spend{"SomethingOfACurrencyThePurseLacks", {{Gold, 10}, {Currency{0}, 5}}}),
    [](const testing::TestParamInfo<Spend>& info) { return std::string(info.param.name); });

// A spend of items and prices takes all of them or none, weighing the items first: each count below 0 is refused as
// it is given, before the counts of one item are added, so that it cannot cancel another; then the counts of one item
// are weighed together with the bag. The sample's bag holds 3 of one ore, none of another, and the purse 5000 gold.
constexpr int Ore = 30101;
constexpr int Missing = 30102;

struct ItemSpend {
    const char* name;
    List<standin::MoneyAnswers::Cost> costs;
    List<standin::MoneyAnswers::Item> items;
    Ledger::Changes changes = {}; // empty when refused
    std::vector<std::string> tips = {};
    int oreInASecondStack = 0;
};

class MoneyAnswersItemSpendTest : public GameTest, public testing::WithParamInterface<ItemSpend> {
protected:
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();

    void StockAndEnter() {
        purse->Record(Gold)->count = 5000;
        for (const auto& [id, count] : {std::pair{Ore, 3}, std::pair{Missing, 0}})
            if (const Ref<backpack::ItemData> stack = bag->Find(backpack::BackPackEnum::ItemType::Item_Normal, id))
                stack->count = count;
            else if (count > 0)
                bag->Stock(backpack::BackPackEnum::ItemType::Item_Normal, id, count);
        if (GetParam().oreInASecondStack > 0)
            bag->Stock(backpack::BackPackEnum::ItemType::Item_Normal, Ore, GetParam().oreInASecondStack);
        EnterGame();
    }
};

TEST_P(MoneyAnswersItemSpendTest, TakesEveryItemAndPriceOrNone) {
    const ItemSpend& c = GetParam();
    StockAndEnter();
    Ledger ledger(*this);
    EXPECT_EQ(purse->Holds(c.costs, c.items), !c.changes.empty());
    EXPECT_EQ(purse->Spend(c.costs, c.items), !c.changes.empty());
    Settle();
    ledger.ExpectChanged(c.changes);
    EXPECT_EQ(Tips(), c.tips);
    ledger.ExpectSameAfterRelogin();
}

// The silent spend weighs and takes alike, and tells nothing of what lacks; the bag weighs the items alone by the
// same rule.
TEST_P(MoneyAnswersItemSpendTest, TakesTheSameSilently) {
    const ItemSpend& c = GetParam();
    StockAndEnter();
    Ledger ledger(*this);
    if (c.costs.IsEmpty())
        EXPECT_EQ(bag->Holds(c.items), !c.changes.empty());
    EXPECT_EQ(purse->SpendSilently(c.costs, c.items), !c.changes.empty());
    Settle();
    ledger.ExpectChanged(c.changes);
    EXPECT_EQ(Tips(), std::vector<std::string>{});
}

using enum backpack::BackPackEnum::ItemType;

INSTANTIATE_TEST_SUITE_P(
    Spends, MoneyAnswersItemSpendTest,
    testing::Values(
        ItemSpend{"AllTaken",
                  {{Gold, 1000}},
                  {{Item_Normal, Ore, 1}, {Item_Normal, Missing, 0}, {Item_Normal, Ore, 2}},
                  {{"Gold", -1000}, {"Item_Normal 30101", -3}}},
        ItemSpend{"ACountBelowNothing", {{Gold, 1000}}, {{Item_Normal, Ore, -1}}},
        // Added first, the two would come to nothing, and the item would not be asked for.
        ItemSpend{"OneAndBelowNothingOfAnItemNotHeld", {}, {{Item_Normal, Missing, 1}, {Item_Normal, Missing, -1}}},
        ItemSpend{"TwoCountsOfAnItemPastTheBag", {{Gold, 1000}}, {{Item_Normal, Ore, 2}, {Item_Normal, Ore, 2}}},
        ItemSpend{"ACurrencyBelowNothingAgainstAPrice", {{Gold, 1000}, {Gold, -1000}}, {{Item_Normal, Ore, 1}}},
        // The items are held; the price that lacks is told, and no item is taken.
        ItemSpend{"APriceThatLacksTakesNoItem", {{Gold, 5001}}, {{Item_Normal, Ore, 3}}, {}, {"Not enough Gold."}},
        // An item is weighed with all of its stacks, 3 and 4 here, as the client counts it, and taken from them in
        // turn.
        ItemSpend{"AnItemOverTwoStacks",
                  {},
                  {{Item_Normal, Ore, 2}, {Item_Normal, Ore, 4}},
                  {{"Item_Normal 30101", -6}},
                  {},
                  4},
        ItemSpend{"AnItemPastTwoStacks", {}, {{Item_Normal, Ore, 8}}, {}, {}, 4}),
    [](const testing::TestParamInfo<ItemSpend>& info) { return std::string(info.param.name); });

// A price of nothing takes nothing and tells nothing, as in a spend of several; one of a currency that the purse has
// no amount of is no error.
class MoneyAnswersNothingTest : public GameTest {};

TEST_F(MoneyAnswersNothingTest, APriceOfNothingTakesAndTellsNothing) {
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const Ref<Object> owner = New<Object>();
    int spent = 0;
    purse->onSpent.Add(owner, [&](Currency, int64_t) { ++spent; });
    EnterGame();
    std::vector<Currency> told;
    GetPlayerLogic<IMoneyLogic>()->ChangeMoneyAction.Add(
        owner, [&](const Ref<SC_Money_Item>& item) { told.push_back(item->mType); });
    Ledger ledger(*this);
    EXPECT_TRUE(purse->Spend(Gold, 0));
    EXPECT_TRUE(purse->Spend(Currency{0}, 0));
    Settle();
    EXPECT_EQ(told, std::vector<Currency>{});
    EXPECT_EQ(spent, 0);
    ledger.ExpectChanged();
}

// A grant weighs its gains of currencies in turn with the purse: each in a currency that the purse keeps an amount of
// (of the sample, 7 is none), none past the purse's 64 bits. A box that would give one past them is kept.
class MoneyGainsTest : public GameTest {};

TEST_F(MoneyGainsTest, AGainIsWeighedWithThePurseAndItsBound) {
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
    const auto gold = [](int count, int currency = ToNumber(Gold)) {
        return Reward{eRewardType::Money, -1, currency, count};
    };
    constexpr int64_t Top = std::numeric_limits<int64_t>::max();
    purse->Record(Gold)->count = Top - 2000;
    EXPECT_TRUE(rewards->Fits({gold(2000)}));
    EXPECT_FALSE(rewards->Fits({gold(2001)}));
    EXPECT_FALSE(rewards->Fits({gold(1000), gold(1001)}));
    EXPECT_TRUE(rewards->Fits({gold(2000), gold(0, 7)}));
    EXPECT_FALSE(rewards->Fits({gold(1, 7)}));
    // What Fits passes is booked whole: a gain of none in such a currency books nothing and stops nothing after it.
    EXPECT_EQ(rewards->Book({gold(0, 7), gold(5)})->rewards.Count(), 2);
    EXPECT_EQ(purse->Record(Gold)->count, Top - 1995);

    // A supply crate gives 2000 gold with its items: at one past the bound it is refused and kept.
    purse->Record(Gold)->count = Top - 1999;
    const Guid crate = server.Get<standin::BackPackAnswers>()->Stock(Item_Use, 10001, 1)->UUID;
    EnterGame();
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task()));
    Settle();
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A sale's proceeds are weighed with the purse as a grant's gold is: a price of the largest int times a stack of it
// is below 2^62, but the purse may hold more, and a sale that would take it past its 64 bits keeps the items.
TEST_F(MoneyGainsTest, ASaleIsWeighedWithThePurseAndItsBound) {
    constexpr int Timber = 2002;
    constexpr int64_t Top = std::numeric_limits<int64_t>::max();
    SetTable("item", SampleWith("item", {{Timber, {{"price", "1000"}}}}));
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const Guid timber = server.Get<standin::BackPackAnswers>()->Stock(Item_Normal, Timber, 3)->UUID;
    purse->Record(Gold)->count = Top - 1999;
    EnterGame();
    Ledger ledger(*this);
    Player::Me()->Send(backpack::IBackPackServer::SellItem, timber, 2);
    Settle();
    ledger.ExpectChanged();
    Player::Me()->Send(backpack::IBackPackServer::SellItem, timber, 1);
    Settle();
    ledger.ExpectChanged({{"Item_Normal 2002", -1}, {"Gold", +1000}});
}

} // namespace
} // namespace game::money
