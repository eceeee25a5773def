#include "shell/player/Player.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>
#include <map>

namespace game::backpack {
namespace {

// Counts at the largest int. What a use or a sale of several gives is worked out in 64 bits: a use whose rewards pass
// a reward's 32 bits, or would take a stack of the bag past the largest int, is refused with the boxes kept; a sale
// pays its whole price, as its dialog shows it and the purse keeps it; and a stack that is given more stops at the
// largest int.

constexpr int Largest = std::numeric_limits<int>::max();

enum class Road { Use, Sell, Give };

/// Supply crates, whose reward row gives gold 2000, iron ore x10 and timber x5 each, and the iron ore and timber held.
struct AtTheBound {
    const char* name;
    Road road;
    int count;
    int held = 1;                                             // iron ore, or the timber sold or given
    std::map<int, std::map<std::string, std::string>> reward; // cells of the reward table
    const char* price = nullptr;                              // of timber
    Ledger::Changes changes = {};                             // empty when refused
};

class BagBoundAnswersTest : public BackPackTest, public testing::WithParamInterface<AtTheBound> {};

TEST_P(BagBoundAnswersTest, NoCountWrapsAndNothingIsTakenForWhatCannotBeGiven) {
    const AtTheBound& c = GetParam();
    if (!c.reward.empty())
        SetTable("reward", SampleWith("reward", c.reward));
    if (c.price)
        SetTable("item", SampleWith("item", {{Timber, {{"price", c.price}}}}));
    const Guid crates = Stock(Item_Use, SupplyCrate, 3);
    const Guid timber = Stock(Item_Normal, Timber, c.road == Road::Use ? 1 : c.held);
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
        answers->Give(Item_Normal, Timber, c.count);
        break;
    }
    Settle();
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

// Three crates that give 715,827,882 iron ore each: 2,147,483,646 in all.
const std::map<int, std::map<std::string, std::string>> ThirdOfTheBound{{100, {{"r2_p2", "715827882"}}}};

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
                   .changes = {{"Item_Normal 2002", +5}}}),
    [](const testing::TestParamInfo<AtTheBound>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::backpack
