#include "shell/player/Player.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <map>
#include <ostream>

namespace game::backpack {
namespace {

// The item windows ask only for what the rules allow, so these requests go to the stand-in directly. A refused one
// is answered no and changes no count; a granted one changes exactly what it paid for.

enum class Ask { Use, Choose, Exchange };

/// Three supply crates (gold 2000, iron ore x10, timber x5), two caskets that let the player choose two of gold 5000,
/// moonpetal x5, diamonds 50, a star shard and two crates, seven dusk crystals (three make two essences), and iron ore.
struct ItemRequest {
    const char* name;
    Ask ask;
    int item = SupplyCrate;
    int count = 1;                // used, or the essences asked
    List<int> chosen = {};        // of the casket's offer
    Ledger::Changes changes = {}; // empty when refused
};

class ItemUseAnswersTest : public BackPackTest, public testing::WithParamInterface<ItemRequest> {};

TEST_P(ItemUseAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const ItemRequest& c = GetParam();
    const std::map<int, Guid> stacks{{SupplyCrate, Stock(Item_Use, SupplyCrate, 3)},
                                     {ChoosersCasket, Stock(Item_Use, ChoosersCasket, 2)},
                                     {DuskCrystal, Stock(Item_Normal, DuskCrystal, 7)},
                                     {IronOre, Stock(Item_Normal, IronOre, 4)}};
    EnterGame();
    Ledger ledger(*this);
    const Guid item = stacks.at(c.item);
    const Task<bool> answer = c.ask == Ask::Use ? Player::Me()->SendR(IBackPackServer::UseItem, item, c.count)
                              : c.ask == Ask::Choose
                                  ? Player::Me()->SendR(IBackPackServer::UseChooseItem, item, c.chosen)
                                  : Player::Me()->SendR(IBackPackServer::CrystallcChangeItem, item, c.count);
    EXPECT_EQ(Await(answer), !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ItemUseAnswersTest,
    testing::Values(
        ItemRequest{.name = "UsingAChoice", .ask = Ask::Use, .item = ChoosersCasket},
        ItemRequest{.name = "UsingWhatIsNotUsable", .ask = Ask::Use, .item = IronOre},
        ItemRequest{.name = "UsingMoreThanHeld", .ask = Ask::Use, .count = 4},
        ItemRequest{
            .name = "UsingGranted",
            .ask = Ask::Use,
            .changes = {{"Item_Use 10001", -1}, {"Gold", +2000}, {"Item_Normal 2001", +10}, {"Item_Normal 2002", +5}}},
        ItemRequest{.name = "ChoosingTooFew", .ask = Ask::Choose, .item = ChoosersCasket, .chosen = {0}},
        ItemRequest{.name = "ChoosingTooMany", .ask = Ask::Choose, .item = ChoosersCasket, .chosen = {0, 1, 2}},
        ItemRequest{.name = "ChoosingOneTwice", .ask = Ask::Choose, .item = ChoosersCasket, .chosen = {1, 1}},
        ItemRequest{.name = "ChoosingOutsideTheOffer", .ask = Ask::Choose, .item = ChoosersCasket, .chosen = {0, 5}},
        ItemRequest{.name = "ChoosingFromWhatIsNoChoice", .ask = Ask::Choose, .chosen = {0, 1}},
        ItemRequest{.name = "ChoosingGranted",
                    .ask = Ask::Choose,
                    .item = ChoosersCasket,
                    .chosen = {0, 1},
                    .changes = {{"Item_Use 10004", -1}, {"Gold", +5000}, {"Item_Normal 2003", +5}}},
        ItemRequest{.name = "ExchangingWhatIsNoCrystal", .ask = Ask::Exchange, .item = IronOre, .count = 2},
        // The window steps the count by an exchange's essences from 1 as well, and shows the price rounded down.
        ItemRequest{.name = "ExchangingPartOfAnExchange",
                    .ask = Ask::Exchange,
                    .item = DuskCrystal,
                    .count = 3,
                    .changes = {{"Item_Normal 2022", -4}, {"Item_Normal 2024", +3}}},
        ItemRequest{
            .name = "ExchangingBeyondTheWholeExchangesHeld", .ask = Ask::Exchange, .item = DuskCrystal, .count = 5},
        ItemRequest{.name = "ExchangingMoreThanHeld", .ask = Ask::Exchange, .item = DuskCrystal, .count = 6},
        ItemRequest{.name = "ExchangingGranted",
                    .ask = Ask::Exchange,
                    .item = DuskCrystal,
                    .count = 4,
                    .changes = {{"Item_Normal 2022", -6}, {"Item_Normal 2024", +4}}}),
    [](const testing::TestParamInfo<ItemRequest>& info) { return std::string(info.param.name); });

// A choice that gives nothing, each cell chosen being of none in the stand-in's row alone, or no cell chosen of a
// casket that lets the player choose none, would take the casket for nothing: it is refused with one line naming the
// first cell chosen, or the casket's number to choose, and the casket is kept. The offer's places are those of the
// client's row, whose equal cells merge.
struct ChoiceOfNothing {
    const char* name;
    /// The stand-in's row, and its cells that change.
    const char* table;
    int row;
    std::map<std::string, std::string> cells;
    List<int> chosen;
    const char* line;

    friend void PrintTo(const ChoiceOfNothing& choice, std::ostream* out) { *out << choice.name; }
};

class ChoiceOfNothingTest : public BackPackTest, public testing::WithParamInterface<ChoiceOfNothing> {};

TEST_P(ChoiceOfNothingTest, IsRefusedWithALineAndKeepsTheCasket) {
    const ChoiceOfNothing& c = GetParam();
    const Guid casket = Stock(Item_Use, ChoosersCasket, 1);
    EnterGame();
    server.SetTable(c.table, TableFile(SampleWith(c.table, {{c.row, c.cells}})));
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(IBackPackServer::UseChooseItem, casket, c.chosen).task()));
    Settle();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(c.line));
    EXPECT_THAT(Tips(), IsEmpty());
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// Of the sample: the casket lets the player choose two of row 103, gold 5000, moonpetal x5, diamonds 50, a star shard
// and two crates, in slots r1 to r5.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceOfNothingTest,
    testing::Values(
        ChoiceOfNothing{"OfTwoCellsOfNone",
                        "reward",
                        103,
                        {{"r1_p2", "0"}, {"r2_p2", "0"}},
                        {0, 1},
                        "table reward, row 103, column r1_p2: count 0 names nothing; what reads it is refused"},
        ChoiceOfNothing{"OfABlankCountChosenFirst",
                        "reward",
                        103,
                        {{"r2_p2", "0"}, {"r3_p2", ""}},
                        {2, 1},
                        "table reward, row 103, column r3_p2: a blank count names nothing; what reads it is refused"},
        // Gold 7 in r2 merges into r1, so that the diamonds are the second of the offer.
        ChoiceOfNothing{"OfCellsOfNonePastAMergedOne",
                        "reward",
                        103,
                        {{"r2", "1"}, {"r2_p1", "1"}, {"r2_p2", "7"}, {"r3_p2", "0"}, {"r4_p2", "0"}},
                        {1, 2},
                        "table reward, row 103, column r3_p2: count 0 names nothing; what reads it is refused"},
        ChoiceOfNothing{"OfNoneOfACasketOfNone",
                        "item_use",
                        ChoosersCasket,
                        {{"p2", "0"}},
                        {},
                        "table item_use, row 10004, column p2: a choice of 0 gives nothing; what reads it is refused"}),
    [](const testing::TestParamInfo<ChoiceOfNothing>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::backpack
