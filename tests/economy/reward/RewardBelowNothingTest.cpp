#include "base/Text.h"
#include "records/backpack/Remote.h"
#include "records/gift_code/Remote.h"
#include "records/level_reward/Remote.h"
#include "records/mail/Remote.h"
#include "records/shop/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace game::reward {
namespace {

// A reward cell whose count is below 0, from a row of a table, gives nothing and takes nothing on every road that
// grants it; a road that is paid or used up for its rewards refuses such a row before anything is taken. A row that
// cannot be booked whole (a currency that the purse keeps no amount of, a stack past the largest int) is refused on
// every road before anything is taken or marked done, with the road's own answer to a refusal.

using ItemType = standin::BackPackAnswers::ItemType;

enum class Road { Purchase, Use, Choose, LevelGift, Mail, GiftCode };

struct HostileRow {
    const char* name;
    Road road;
    std::string table;
    std::map<int, std::map<std::string, std::string>> cells;
    int asked = 0;                // the goods' row, the gift's, or the reward row that a mail carries
    Ledger::Changes changes = {}; // empty when refused
    std::vector<std::string> tips = {};
    /// The stand-in's lines, of a row that a grant reads too, or of the reward that a paid road refuses.
    std::vector<std::string> lines = {};
};

class RewardBelowNothingTest : public GameTest, public testing::WithParamInterface<HostileRow> {};

TEST_P(RewardBelowNothingTest, GivesNothingForTheCellAndNeverTakes) {
    const HostileRow& c = GetParam();
    SetTable(c.table, SampleWith(c.table, c.cells));
    // Of the sample: the market's goods 105 sell timber x10 for 12 diamonds; a supply crate gives gold 2000, iron ore
    // x10 and timber x5; a casket lets the player choose two of gold 5000, moonpetal x5 and more; level gift 2 gives 50
    // diamonds and gold 5000, gift 3 100 diamonds and moonpetal x3.
    const Ref<shop::ShopItem> goods =
        c.road == Road::Purchase ? server.Get<standin::ShopAnswers>()->Stock(1, c.asked, -1) : nullptr;
    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
    const Guid crate = bag->Stock(ItemType::Item_Use, 10001, 3)->UUID;
    const Guid casket = bag->Stock(ItemType::Item_Use, 10004, 2)->UUID;
    const Ref<mail::SendClientMail> mail =
        c.road == Road::Mail ? server.Get<standin::MailAnswers>()->Send(
                                   "Spoils", "", server.Get<standin::RewardAnswers>()->RewardsOf(c.asked))
                             : nullptr;
    EnterGame();
    Ledger ledger(*this);
    bool granted = false;
    switch (c.road) {
    case Road::Purchase:
        granted = Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, goods->dbItem->guid, 1).task())->result;
        break;
    case Road::Use:
        granted = Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task());
        break;
    case Road::Choose:
        granted = Await(Player::Me()->SendR(backpack::IBackPackServer::UseChooseItem, casket, List<int>{0, 1}).task());
        break;
    case Road::LevelGift:
        granted = Await(Player::Me()->SendR(level_reward::ILevelRewardServer::RequestFatchLevelReward, c.asked).task());
        break;
    case Road::Mail: {
        // 3 is a refusal, which the mail window tips.
        const int answer = Await(Player::Me()->SendR(mail::IMailServer::GetEmailReward, mail->guid).task());
        EXPECT_EQ(answer, c.changes.empty() ? 3 : 0);
        granted = answer == 0;
        break;
    }
    case Road::GiftCode: {
        // The welcome code gives reward row 1; a refusal is the reward's error, which the code's window tips.
        const auto answer = Await(Player::Me()->SendR(gift_code::ICdKeyServer::GetCdKeyReward, "WELCOME").task());
        EXPECT_EQ(answer, c.changes.empty() ? gift_code::ExchangeResultType::RewardError
                                            : gift_code::ExchangeResultType::Succeed);
        granted = answer == gift_code::ExchangeResultType::Succeed;
        break;
    }
    }
    Settle();
    EXPECT_EQ(granted, !c.changes.empty());
    for (const auto& [count, change] : c.changes)
        EXPECT_GT(change, 0) << count;
    if (granted)
        EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), c.changes);
    ledger.ExpectChanged(c.changes);
    EXPECT_EQ(Tips(), c.tips);
    EXPECT_EQ(log.TakeErrors(), c.lines);
    ledger.ExpectSameAfterRelogin();
}

// Of the sample, currency 7 is none that the purse keeps, and the bag holds 21 moonpetals.
const std::map<std::string, std::string> GoldAsNoCurrency{{"r1_p1", "7"}};
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{{"r2_p2", "2147483647"}};

class PaidRowTest : public GameTest {};

// A crate's gold past an int, which no cell carries: the use fails, its handler's failure answered as a refusal, and
// nothing is taken or given.
TEST_F(PaidRowTest, ACountPastAnIntFailsTheUseAndTakesNothing) {
    const std::string text = Replace(SampleWith("reward", {{100, {{"r1_p2", "2147483648"}}}}), "|", "\t");
    server.SetTable("reward", SplitLines(text).First() + "\n" + text);
    const Guid crate = server.Get<standin::BackPackAnswers>()->Stock(ItemType::Item_Use, 10001, 3)->UUID;
    EnterGame();
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task()));
    Settle();
    ledger.ExpectChanged();
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("reward 100 r1: count 2147483648 is past an int")));
}

INSTANTIATE_TEST_SUITE_P(Roads, RewardBelowNothingTest,
                         testing::Values(
                             // Paid or used up: refused before the price or the box is taken.
                             HostileRow{.name = "GoodsOfTimberBelowNothing",
                                        .road = Road::Purchase,
                                        .table = "shop_item",
                                        .cells = {{105, {{"r1_p2", "-5"}}}},
                                        .asked = 105,
                                        .lines = {"paid reward BackPack 2, id 2002, count -5: its count is below 0; "
                                                  "what reads it is refused"}},
                             HostileRow{.name = "ACrateOfGoldBelowNothing",
                                        .road = Road::Use,
                                        .table = "reward",
                                        .cells = {{100, {{"r1_p2", "-1000"}}}},
                                        .lines = {"paid reward Money -1, id 1, count -1000: its count is below 0; "
                                                  "what reads it is refused"}},
                             // Beside an equal cell, which it would cut if the two were merged.
                             HostileRow{.name = "ACrateOfGoldBelowNothingBesideItsGold",
                                        .road = Road::Use,
                                        .table = "reward",
                                        .cells = {{100, {{"r4", "1"}, {"r4_p1", "1"}, {"r4_p2", "-5"}}}},
                                        .lines = {"paid reward Money -1, id 1, count -5: its count is below 0; what "
                                                  "reads it is refused"}},
                             HostileRow{.name = "ACasketsChoiceOfMoonpetalBelowNothing",
                                        .road = Road::Choose,
                                        .table = "reward",
                                        .cells = {{103, {{"r2_p2", "-5"}}}},
                                        .lines = {"paid reward BackPack 2, id 2003, count -5: its count is below 0; "
                                                  "what reads it is refused"}},
                             // Free: the other cells are given, and the one below nothing is passed over.
                             HostileRow{.name = "AGiftOfGoldBelowNothing",
                                        .road = Road::LevelGift,
                                        .table = "reward",
                                        .cells = {{351, {{"r2_p2", "-5000"}}}},
                                        .asked = 2,
                                        .changes = {{"SystemYB", +50}},
                                        .lines = {"reward 351 r2: count -5000 is below 0; the reward is left out"}},
                             HostileRow{.name = "AGiftOfAStackBelowNothing",
                                        .road = Road::LevelGift,
                                        .table = "reward",
                                        .cells = {{352, {{"r2_p2", "-3"}}}},
                                        .asked = 3,
                                        .changes = {{"SystemYB", +100}},
                                        .lines = {"reward 352 r2: count -3 is below 0; the reward is left out"}},
                             // Not booked whole: refused on every road, nothing taken and nothing given.
                             HostileRow{.name = "GoodsOfNoCurrencyOfThePurse",
                                        .road = Road::Purchase,
                                        .table = "shop_item",
                                        .cells = {{105, {{"r1", "1"}, {"r1_p1", "7"}}}},
                                        .asked = 105,
                                        .tips = {"Your bag cannot hold that."},
                                        .lines = {"paid reward Money -1, id 7, count 10: it names what the tables "
                                                  "lack; what reads it is refused"}},
                             HostileRow{.name = "ACrateOfNoCurrencyOfThePurse",
                                        .road = Road::Use,
                                        .table = "reward",
                                        .cells = {{100, GoldAsNoCurrency}},
                                        .lines = {"paid reward Money -1, id 7, count 2000: it names what the tables "
                                                  "lack; what reads it is refused"}},
                             HostileRow{.name = "ACrateOfAnItemTheTablesLack",
                                        .road = Road::Use,
                                        .table = "reward",
                                        .cells = {{100, {{"r2_p1", "999999"}}}},
                                        .lines = {"paid reward BackPack 2, id 999999, count 10: it names what the "
                                                  "tables lack; what reads it is refused"}},
                             HostileRow{.name = "ACasketsChoiceOfNoCurrencyOfThePurse",
                                        .road = Road::Choose,
                                        .table = "reward",
                                        .cells = {{103, GoldAsNoCurrency}},
                                        .lines = {"paid reward Money -1, id 7, count 5000: it names what the tables "
                                                  "lack; what reads it is refused"}},
                             HostileRow{.name = "ACasketsChoicePastTheLargestInt",
                                        .road = Road::Choose,
                                        .table = "reward",
                                        .cells = {{103, MoonpetalsToTheLargestInt}}},

                             HostileRow{.name = "AGiftPastTheLargestInt",
                                        .road = Road::LevelGift,
                                        .table = "reward",
                                        .cells = {{352, MoonpetalsToTheLargestInt}},
                                        .asked = 3},
                             HostileRow{.name = "AMailOfNoCurrencyOfThePurse",
                                        .road = Road::Mail,
                                        .table = "reward",
                                        .cells = {{351, {{"r2_p1", "7"}}}},
                                        .asked = 351},
                             HostileRow{.name = "AMailPastTheLargestInt",
                                        .road = Road::Mail,
                                        .table = "reward",
                                        .cells = {{352, MoonpetalsToTheLargestInt}},
                                        .asked = 352},
                             HostileRow{.name = "AMailOfAStackBelowNothing",
                                        .road = Road::Mail,
                                        .table = "reward",
                                        .cells = {{352, {{"r2_p2", "-3"}}}},
                                        .asked = 352,
                                        .changes = {{"SystemYB", +100}}},
                             // A level gift and a gift code are grants too: a cell that no table can book is left
                             // out with a line, and the rest is paid. Row 1 is also the welcome mail's, which reads it
                             // at the entry.
                             HostileRow{.name = "AGiftOfNoCurrencyOfThePurse",
                                        .road = Road::LevelGift,
                                        .table = "reward",
                                        .cells = {{351, {{"r2_p1", "7"}}}},
                                        .asked = 2,
                                        .changes = {{"SystemYB", +50}},
                                        .lines = {"reward 351 r2: type 1 names id 7, which the tables lack; the reward "
                                                  "is left out"}},
                             HostileRow{.name = "AGiftCodeOfNoCurrencyOfThePurse",
                                        .road = Road::GiftCode,
                                        .table = "reward",
                                        .cells = {{1, GoldAsNoCurrency}},
                                        .changes = {{"Item_Normal 2001", +3}},
                                        .lines = {"reward 1 r1: type 1 names id 7, which the tables lack; the reward "
                                                  "is left out",
                                                  "reward 1 r1: type 1 names id 7, which the tables lack; the reward "
                                                  "is left out"}},
                             HostileRow{.name = "AGiftCodePastTheLargestInt",
                                        .road = Road::GiftCode,
                                        .table = "reward",
                                        .cells = {{1, {{"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}}}),
                         [](const testing::TestParamInfo<HostileRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::reward
