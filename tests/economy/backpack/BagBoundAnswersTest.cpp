#include "shell/player/Player.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>
#include <map>
#include <vector>

namespace game::backpack {
namespace {

// Counts at the largest int. What a use or a sale of several gives is worked out in 64 bits: a use whose rewards pass
// a reward's 32 bits, or would take a stack of the bag past the largest int, is refused with the boxes kept; a sale
// pays its whole price, as its dialog shows it and the purse keeps it; and a stack that is given more stops at the
// largest int. A giving makes at most a thousand pieces of an item that does not stack, and a use that would give
// more is refused. Only what has a price above nothing, in a currency, sells.

constexpr int Largest = std::numeric_limits<int>::max();

enum class Road { Use, Sell, Give };

/// Supply crates, whose reward row gives gold 2000, iron ore x10 and timber x5 each, and the iron ore and timber held.
struct AtTheBound {
    const char* name;
    Road road;
    int count;
    int held = 1;                                             // iron ore or runes, or the timber sold or given
    std::map<int, std::map<std::string, std::string>> reward; // cells of the reward table
    const char* price = nullptr;                              // of timber
    const char* currency = nullptr;                           // of timber's price
    bool purseLacksIt = false;                                // the money table has no row of that currency
    /// What is given, timber by default; runes are held as their own feature holds them.
    ItemType kind = Item_Normal;
    int id = Timber;
    Ledger::Changes changes = {}; // empty when refused
};

constexpr int MostPieces = standin::BackPackAnswers::MostPiecesGiven;
constexpr int HolyMark = 10203, Rune = 10303;

class BagBoundAnswersTest : public BackPackTest, public testing::WithParamInterface<AtTheBound> {};

TEST_P(BagBoundAnswersTest, NoCountWrapsAndNothingIsTakenForWhatCannotBeGiven) {
    const AtTheBound& c = GetParam();
    if (!c.reward.empty())
        SetTable("reward", SampleWith("reward", c.reward));
    std::map<std::string, std::string> timberCells;
    if (c.price)
        timberCells["price"] = c.price;
    if (c.currency)
        timberCells["RMB_price"] = c.currency;
    if (!timberCells.empty())
        SetTable("item", SampleWith("item", {{Timber, timberCells}}));
    if (c.purseLacksIt) {
        std::string money = SampleWith("money", {});
        const size_t row = money.find(std::string("\n") + c.currency + "|") + 1;
        money.erase(row, money.find('\n', row) + 1 - row);
        SetTable("money", money);
    }
    const Guid crates = Stock(Item_Use, SupplyCrate, 3);
    const Guid timber = Stock(Item_Normal, Timber, c.road == Road::Use ? 1 : c.held);
    if (c.kind == Item_Rune)
        server.Get<standin::WeaponAnswers>()->StockRune(c.id, c.held, false);
    if (c.road == Road::Use)
        Stock(Item_Normal, IronOre, c.held);
    EnterGame();
    Ledger ledger(*this);
    switch (c.road) {
    case Road::Use: {
        const Task<bool> answer = Player::Me()->SendR(IBackPackServer::UseItem, crates, c.count);
        EXPECT_EQ(Await(answer), !c.changes.empty());
        break;
    }
    case Road::Sell:
        Player::Me()->Send(IBackPackServer::SellItem, timber, c.count);
        break;
    case Road::Give:
        answers->Give(c.kind, c.id, c.count);
        break;
    }
    Settle();
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

// A giving of nothing makes nothing: no empty stack of an item that the bag holds none of, at either end.
TEST_F(BackPackTest, AGiftOfNothingMakesNoEmptyStack) {
    EnterGame();
    ASSERT_EQ(answers->Count(Item_Normal, Letter), 0);
    EXPECT_TRUE(answers->Give(Item_Normal, Letter, 0).IsEmpty());
    Settle();
    for (const auto& [guid, item] : answers->bag->items)
        EXPECT_NE(item->templateID, Letter) << "a stack of " << item->count;
    EXPECT_EQ(bag()->GetItemCount(Letter, Item_Normal), 0);
    EXPECT_TRUE(bag()->GetItems(Letter, Item_Normal).IsEmpty());
}

// Three crates that give 715,827,882 iron ore each: 2,147,483,646 in all.
const std::map<int, std::map<std::string, std::string>> ThirdOfTheBound{{100, {{"r2_p2", "715827882"}}}};

std::map<int, std::map<std::string, std::string>> RunesOfTheCrate(const char* count) {
    return {{100, {{"r2", "9"}, {"r2_p1", "10303"}, {"r2_p2", count}}}};
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BagBoundAnswersTest,
    testing::Values(
        // Uses of crates.
        AtTheBound{.name = "AUseThatFillsAStack",
                   .road = Road::Use,
                   .count = 3,
                   .reward = ThirdOfTheBound,
                   .changes = {{"Item_Use 10001", -3},
                               {"Gold", +6000},
                               {"Item_Normal 2001", +2147483646},
                               {"Item_Normal 2002", +15}}},
        AtTheBound{
            .name = "AUseThatTakesAStackOnePast", .road = Road::Use, .count = 3, .held = 2, .reward = ThirdOfTheBound},
        AtTheBound{.name = "AUseOfTheLargestInt",
                   .road = Road::Use,
                   .count = 1,
                   .reward = {{100, {{"r1_p2", "2147483647"}}}},
                   .changes = {{"Item_Use 10001", -1},
                               {"Gold", +Largest},
                               {"Item_Normal 2001", +10},
                               {"Item_Normal 2002", +5}}},
        AtTheBound{.name = "AUseWhoseRewardTimesTheCountPassesAnInt",
                   .road = Road::Use,
                   .count = 2,
                   .reward = {{100, {{"r1_p2", "1073741824"}}}}},
        AtTheBound{.name = "AUseOfAsManyPiecesAsAGivingMakes",
                   .road = Road::Use,
                   .count = 1,
                   .reward = {{100, {{"r3_p1", "2005"}, {"r3_p2", "1000"}}}},
                   .changes = {{"Item_Use 10001", -1},
                               {"Gold", +2000},
                               {"Item_Normal 2001", +10},
                               {"Item_Normal 2005", +MostPieces}}},
        AtTheBound{.name = "AUseOfOnePieceMore",
                   .road = Road::Use,
                   .count = 1,
                   .reward = {{100, {{"r3_p1", "2005"}, {"r3_p2", "1001"}}}}},
        // In place of the iron ore, runes, which their own feature gives.
        AtTheBound{
            .name = "AUseThatFillsAStackOfRunes",
            .road = Road::Use,
            .count = 1,
            .held = Largest - 5,
            .reward = RunesOfTheCrate("5"),
            .kind = Item_Rune,
            .id = Rune,
            .changes = {{"Item_Use 10001", -1}, {"Gold", +2000}, {"Item_Rune 10303", +5}, {"Item_Normal 2002", +5}}},
        AtTheBound{.name = "AUseThatTakesAStackOfRunesPast",
                   .road = Road::Use,
                   .count = 1,
                   .held = Largest - 5,
                   .reward = RunesOfTheCrate("6"),
                   .kind = Item_Rune,
                   .id = Rune},
        // Sales of timber.
        AtTheBound{.name = "ASaleOfThreeAtTwoToTheThirty",
                   .road = Road::Sell,
                   .count = 3,
                   .held = 5,
                   .price = "1073741824",
                   .changes = {{"Item_Normal 2002", -3}, {"Gold", +3221225472}}},
        AtTheBound{.name = "ASaleAtTheLargestInt",
                   .road = Road::Sell,
                   .count = 1,
                   .price = "2147483647",
                   .changes = {{"Item_Normal 2002", -1}, {"Gold", +Largest}}},
        AtTheBound{.name = "ASaleBelowNothing", .road = Road::Sell, .count = 1, .price = "-100"},
        AtTheBound{.name = "ASaleForNothing", .road = Road::Sell, .count = 1, .price = "0"},
        AtTheBound{.name = "ASaleInNoCurrency", .road = Road::Sell, .count = 1, .currency = "7"},
        AtTheBound{.name = "ASaleInACurrencyThePurseKeepsNoAmountOf",
                   .road = Road::Sell,
                   .count = 1,
                   .currency = "4",
                   .purseLacksIt = true},
        // Timber given to a stack.
        AtTheBound{.name = "AGiftThatFillsAStack",
                   .road = Road::Give,
                   .count = 10,
                   .held = Largest - 10,
                   .changes = {{"Item_Normal 2002", +10}}},
        AtTheBound{.name = "AGiftPastTheLargestIntStopsThere",
                   .road = Road::Give,
                   .count = 10,
                   .held = Largest - 5,
                   .changes = {{"Item_Normal 2002", +5}}},
        AtTheBound{.name = "AGiftOfRunesPastTheLargestIntStopsThere",
                   .road = Road::Give,
                   .count = 10,
                   .held = Largest - 5,
                   .kind = Item_Rune,
                   .id = Rune,
                   .changes = {{"Item_Rune 10303", +5}}},
        // A giving never takes.
        AtTheBound{.name = "AGiftBelowNothingTakesNothing", .road = Road::Give, .count = -10, .held = 64},
        // Pieces of their own, of an old key and of a holy mark, given one past the most that a giving makes.
        AtTheBound{.name = "AGiftOfKeysPastTheMostPiecesStopsThere",
                   .road = Road::Give,
                   .count = MostPieces + 1,
                   .id = OldKey,
                   .changes = {{"Item_Normal 2005", +MostPieces}}},
        AtTheBound{.name = "AGiftOfMarksPastTheMostPiecesStopsThere",
                   .road = Road::Give,
                   .count = MostPieces + 1,
                   .kind = Item_HolyMark,
                   .id = HolyMark,
                   .changes = {{"Item_HolyMark 10203", +MostPieces}}}),
    [](const testing::TestParamInfo<AtTheBound>& info) { return std::string(info.param.name); });

// The crystal exchange weighs the crystals of every stack of the kind, as its window counts them, and works its count
// in 64 bits: the dusk crystals pay three for two essences, or, with the row changed, three for 2^30.
struct CrystalsExchanged {
    const char* name;
    std::vector<int> stacks; // of dusk crystals, the first named in the request
    int count;
    const char* gainedEach = nullptr;
    int essencesHeld = 0;
    Ledger::Changes changes = {}; // empty when refused
};

class CrystalBoundAnswersTest : public BackPackTest, public testing::WithParamInterface<CrystalsExchanged> {};

TEST_P(CrystalBoundAnswersTest, TheCrystalsOfEveryStackPayAndNoCountWraps) {
    const CrystalsExchanged& c = GetParam();
    if (c.gainedEach)
        SetTable("value", SampleWith("value", {{1607, {{"value", c.gainedEach}}}}));
    List<Guid> stacks;
    for (const int count : c.stacks)
        stacks.Add(Stock(Item_Normal, DuskCrystal, count));
    if (c.essencesHeld > 0)
        Stock(Item_Normal, DuskEssence, c.essencesHeld);
    EnterGame();
    Ledger ledger(*this);
    const Task<bool> answer = Player::Me()->SendR(IBackPackServer::CrystallcChangeItem, stacks[0], c.count);
    EXPECT_EQ(Await(answer), !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CrystalBoundAnswersTest,
    testing::Values(CrystalsExchanged{.name = "TwoStacksPayTogether",
                                      .stacks = {4, 3},
                                      .count = 4,
                                      .changes = {{"Item_Normal 2022", -6}, {"Item_Normal 2024", +4}}},
                    CrystalsExchanged{
                        .name = "TwoStacksPayNoMoreThanTheirWholeExchanges", .stacks = {4, 3}, .count = 5},
                    CrystalsExchanged{.name = "TheLargestInt",
                                      .stacks = {7},
                                      .count = Largest,
                                      .gainedEach = "1073741824",
                                      .changes = {{"Item_Normal 2022", -5}, {"Item_Normal 2024", +Largest}}},
                    CrystalsExchanged{.name = "TheLargestIntOnePastTheStackHeld",
                                      .stacks = {7},
                                      .count = Largest,
                                      .gainedEach = "1073741824",
                                      .essencesHeld = 1}),
    [](const testing::TestParamInfo<CrystalsExchanged>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::backpack
