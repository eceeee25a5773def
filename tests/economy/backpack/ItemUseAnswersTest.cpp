#include "shell/player/Player.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "tests/shell/support/Ledger.h"

#include <map>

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

} // namespace
} // namespace game::backpack
