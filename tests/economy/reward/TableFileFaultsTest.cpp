// What the client would refuse in a table's file is told by the stand-in with one line naming the table, and the rest
// is read as the client reads it where it reads it at all: a row whose id an earlier row has is left out, the first
// kept; a row cut short reads its missing cells as empty; a file without titles is a table of no rows; a row with a
// tab inside a cell is read by no road. A row or a column that a table lacks fails the road that reads it, naming the
// table, the row and the column. A reward row's slots are every one that the titles name.

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "records/backpack/Remote.h"
#include "records/gift_code/Remote.h"
#include "records/shop/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/GameServer.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::reward {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FileFault {
    const char* name;
    /// The stand-in's reward table, from the sample's text.
    std::string (*text)(const std::string& sample);
    /// None where the stand-in reads the file as the client does, and says nothing of it.
    const char* line;
    /// What the welcome code (row 1: gold 500, iron ore x3) pays then.
    Ledger::Changes paid;
    /// The stand-in's line as it pays it, if any.
    const char* claimLine = nullptr;
};

/// The sample's text with row 1 changed by `change`, which is given its cells.
std::string WithRowOne(const std::string& sample, std::string (*change)(const std::string& row)) {
    List<std::string> lines = SplitLines(sample);
    for (std::string& line : lines)
        if (line.starts_with("1\t"))
            line = change(line);
    return Join("\n", lines) + "\n";
}

/// The sample's text without those columns, in every line.
std::string WithoutColumns(const std::string& sample, const std::vector<std::string>& columns) {
    List<std::string> lines = SplitLines(sample);
    List<int> places;
    const List<std::string> titles = Split(lines[1], '\t');
    for (int at = titles.Count() - 1; at >= 0; --at)
        if (std::find(columns.begin(), columns.end(), titles[at]) != columns.end())
            places.Add(at);
    for (std::string& line : lines) {
        List<std::string> cells = Split(line, '\t');
        for (const int at : places)
            if (at < cells.Count())
                cells.RemoveAt(at);
        line = Join("\t", cells);
    }
    return Join("\n", lines) + "\n";
}

const FileFault Faults[] = {
    // The second row 1 would pay 999,999 gold, where the client's row shows 500.
    {"ARowTwice",
     [](const std::string& sample) {
         return WithRowOne(sample,
                           [](const std::string& row) { return row + "\n" + Replace(row, "\t500\t", "\t999999\t"); });
     },
     "table reward: row 1 is there twice; the first is kept",
     {{"Gold", +500}, {"Item_Normal 2001", +3}}},
    // Cut after its first slot: the slots after it are blank, and name nothing.
    {"ARowCutShort",
     [](const std::string& sample) {
         return WithRowOne(sample, [](const std::string& row) { return Join("\t", Split(row, '\t').GetRange(0, 13)); });
     },
     "table reward: row 1 has 13 cells of 33; the missing ones read as empty",
     {{"Gold", +500}}},
    // Without the effects of the first slots, which the client's rows then keep as their field's default: every row
    // that the selection and the code read pays as it did.
    {"AColumnMissing",
     [](const std::string& sample) { return WithoutColumns(sample, {"r1_p4"}); },
     nullptr,
     {{"Gold", +500}, {"Item_Normal 2001", +3}}},
    // A tab inside the gold's count would pay gold 50 and lose the ore, every later cell shifted one title on: no cell
    // of the row is paid, with a line.
    {"ATabInsideACell",
     [](const std::string& sample) {
         return WithRowOne(sample, [](const std::string& row) { return Replace(row, "\t500\t", "\t50\t0\t"); });
     },
     "table reward: row 1 has 34 cells of 33, a tab inside a cell shifting the cells after it; none of its cells is "
     "read",
     {},
     "table reward, row 1: the row has more cells than titles; none of its cells is read; nothing of it is paid"},
    // Without the first slot's type: the slots after it are read still, and the first is told of.
    {"TheFirstSlotsTypeMissing",
     [](const std::string& sample) { return WithoutColumns(sample, {"r1"}); },
     nullptr,
     {{"Item_Normal 2001", +3}},
     "reward 1 r1: the table has no column r1 of the slot's type; the reward is left out"},
    // Without the first slot: the titles name the others, which are read.
    {"TheFirstSlotMissing",
     [](const std::string& sample) { return WithoutColumns(sample, {"r1", "r1_p1", "r1_p2", "r1_p3", "r1_p4"}); },
     nullptr,
     {{"Item_Normal 2001", +3}}},
};

class TableFileFaultsTest : public GameTest, public testing::WithParamInterface<FileFault> {};

TEST_P(TableFileFaultsTest, IsToldOnceAndTheRowPaysAsItReads) {
    const FileFault& c = GetParam();
    server.SetTable("reward", c.text(server.TableText("reward")));
    EXPECT_EQ(log.TakeErrors(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    EnterGame();
    // The login's grants read rows 1 and 2, which tell of themselves as the code's claim does.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::AnyOf(testing::StartsWith("reward "),
                                                               testing::StartsWith("table reward, row "))));
    Ledger ledger(*this);
    EXPECT_EQ(Await(Player::Me()->SendR(gift_code::ICdKeyServer::GetCdKeyReward, "WELCOME").task()),
              gift_code::ExchangeResultType::Succeed);
    Settle();
    EXPECT_EQ(log.TakeErrors(), c.claimLine ? std::vector<std::string>{c.claimLine} : std::vector<std::string>{});
    if (!c.paid.empty())
        EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), c.paid);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("{0}{1}", c.name, size.x));
    }
    ledger.ExpectChanged(c.paid);
    ledger.ExpectSameAfterRelogin();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, TableFileFaultsTest, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<FileFault>& info) { return std::string(info.param.name); });

class TableLookupTest : public GameTest {};

// A cell that a table lacks fails the road that reads it with the table, the row and the column, not a bare index.
TEST_F(TableLookupTest, AMissingColumnOrRowNamesTheTableTheRowAndTheColumn) {
    const standin::SampleTable& rewards = server.Table("reward");
    EXPECT_THAT(
        [&] { rewards.Text(1, "r9_p2"); },
        testing::ThrowsMessage<Error>(HasSubstr("table reward, row 1, column r9_p2: the table has no such column")));
    EXPECT_THAT(
        [&] { rewards.Int(999999, "r1"); },
        testing::ThrowsMessage<Error>(HasSubstr("table reward, row 999999, column r1: the table has no such row")));
    server.SetTable("reward", "");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table reward: the file has no line of titles; it is read as a table of no rows"));
    EXPECT_EQ(server.Table("reward").Count(), 0);
    EXPECT_THAT(
        [&] { server.Table("reward").Text(1, "r1"); },
        testing::ThrowsMessage<Error>(HasSubstr("table reward, row 1, column r1: the table has no such column")));
}

// A row with a tab inside a cell is paid by no road: a crate of that reward row and goods of that row are refused,
// naming the table and the row, and nothing is taken.
TEST_F(TableLookupTest, ARowWithATabInsideACellIsReadByNoPaidRoad) {
    const Guid crate =
        server.Get<standin::BackPackAnswers>()->Stock(standin::BackPackAnswers::ItemType::Item_Use, 10001, 3)->UUID;
    const Guid goods = server.Get<standin::ShopAnswers>()->Stock(1, 105, -1)->dbItem->guid;
    const auto withTab = [&](const char* table, const std::string& id, const char* cell, const char* split) {
        List<std::string> lines = SplitLines(server.TableText(table));
        for (std::string& line : lines)
            if (line.starts_with(id + "\t"))
                line = Replace(line, Format("\t{0}\t", cell), Format("\t{0}\t", split));
        server.SetTable(table, Join("\n", lines) + "\n");
    };
    withTab("reward", "100", "2000", "200\t0"); // the crate's gold
    withTab("shop_item", "105", "12", "1\t2");  // the goods' price
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("table reward: row 100 has 34 cells of 33"),
                                              HasSubstr("table shop_item: row 105 has 30 cells of 29")));
    EnterGame();
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task()));
    const Ref<shop::ShopBuyResult> bought = Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, goods, 1).task());
    EXPECT_FALSE(bought && bought->result);
    Settle();
    ledger.ExpectChanged({});
    std::vector<std::string> told;
    for (const std::string& line : log.TakeErrors())
        if (line.starts_with("stand-in"))
            told.push_back(line);
    EXPECT_THAT(told, ElementsAre(HasSubstr("table reward, row 100: the row has more cells than titles"),
                                  HasSubstr("table shop_item, row 105, column")));
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

// The slots that a reward row's titles name, whatever slot the titles lack: up to the largest number, which an int
// bounds. A title just past it, one with a leading zero and one of no number name no slot.
TEST_F(TableLookupTest, EverySlotThatTheTitlesNameIsRead) {
    server.SetTable("reward", "number\tnumber\tnumber\tnumber\tnumber\tnumber\tnumber\tnumber\tnumber\n"
                              "id\tr2\tr2_p1\tr2_p2\tr2147483647_p2\tr2147483648\tr01\trx\tr3_p12\n"
                              "1\t1\t1\t500\t7\t2\t2\t2\t4\n");
    const List<Reward> paid = server.Get<standin::RewardAnswers>()->RewardsAtTurn(1);
    ASSERT_EQ(paid.Count(), 1);
    EXPECT_EQ(paid[0].count, 500);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("reward 1 r3: the table has no column r3 of the slot's type; the reward is left out",
                            "reward 1 r2147483647: the table has no column r2147483647 of the slot's type; the reward "
                            "is left out"));
    // A road that is paid fails instead, before anything is taken.
    EXPECT_THAT(
        [&] { server.Get<standin::RewardAnswers>()->RewardsOf(1); },
        testing::ThrowsMessage<Error>(testing::StrEq("reward 1 r3: the table has no column r3 of the slot's type")));
}

// A target type there twice translates as its last row, in the stand-in as in the client.
TEST_F(TableLookupTest, ATargetTypeThereTwiceIsItsLastRow) {
    const std::string translate = server.TableText("RewardEnumTranslate");
    server.SetTable("RewardEnumTranslate", translate + "99\t1\t2\t1\ttwice\n");
    EXPECT_EQ(server.Get<standin::RewardAnswers>()->MakeReward(1, 2001, 3),
              (Reward{eRewardType::BackPack, 2, 2001, 3}));
}

// A title there twice names its last column, in the stand-in as in the client, so that both read the same cell.
TEST_F(TableLookupTest, ATitleThereTwiceNamesItsLastColumn) {
    const standin::SampleTable table =
        standin::SampleTable::FromText("twice", "number\tnumber\tnumber\nid\tvalue\tvalue\n1\t500\t999999\n");
    EXPECT_EQ(table.Text(1, "value"), "999999");
    EXPECT_EQ(table.Int(1, "value"), 999999);
}

// The checked reading of a number cell, which every paid road reads its prices, currencies and counts through: the
// int, or none with one line naming the table, the row, the column and what the cell holds, where a reading that gives
// 0 for what is no number would sell for nothing.
struct NumberCase {
    const char* cell;
    std::optional<int> read;
    /// What the line says the cell holds, where it is refused.
    const char* held;
};

const NumberCase NumberCases[] = {
    {"500", 500, nullptr},
    {" 12 ", 12, nullptr},
    {"-3", -3, nullptr},
    {"+7", 7, nullptr},
    {"2147483647", 2147483647, nullptr},
    {"-2147483648", -2147483647 - 1, nullptr},
    {"", std::nullopt, "the cell is blank"},
    {"   ", std::nullopt, "the cell is blank"},
    {"abc", std::nullopt, "abc is no number"},
    {"1e3", std::nullopt, "1e3 is no number"},
    {"0x10", std::nullopt, "0x10 is no number"},
    {"12#", std::nullopt, "12# is no number"},
    {"\"12\"", std::nullopt, "\"12\" is no number"},
    {"1.5", std::nullopt, "1.5 is no number"},
    {"1 2", std::nullopt, "1 2 is no number"},
    {"+-5", std::nullopt, "+-5 is no number"},
    {"-", std::nullopt, "- is no number"},
    {"2147483648", std::nullopt, "2147483648 is past an int"},
    {"-2147483649", std::nullopt, "-2147483649 is past an int"},
    {"99999999999999999999999", std::nullopt, "99999999999999999999999 is past an int"},
};

TEST_F(TableLookupTest, ANumberCellGivesItsIntOrIsRefusedWithWhatItHolds) {
    for (const NumberCase& c : NumberCases) {
        SCOPED_TRACE(Format("cell \"{0}\"", c.cell));
        const standin::SampleTable table = standin::SampleTable::FromText(
            "goods", Format("number\tnumber\tstring\nid\tprice\tname\n7\t{0}\tx\n", c.cell));
        EXPECT_EQ(table.Number(7, "price"), c.read);
        if (c.held)
            EXPECT_THAT(log.TakeErrors(),
                        ElementsAre(Format("table goods, row 7, column price: {0}; what reads it is refused", c.held)));
        else
            EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
    // A long cell is cut in its line.
    const standin::SampleTable table =
        standin::SampleTable::FromText("goods", "number\tnumber\nid\tprice\n7\t" + std::string(100, '9') + "#\n");
    EXPECT_EQ(table.Number(7, "price"), std::nullopt);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("(101 bytes) is no number")));
    // A row or column that the table lacks fails the road, as any lookup does.
    EXPECT_THAT(
        [&] { table.Number(7, "cost"); },
        testing::ThrowsMessage<Error>(HasSubstr("table goods, row 7, column cost: the table has no such column")));
}

// A stand-in whose hero table is an empty file starts, telling of the table, where it stopped with a bare index; what
// then reads a hero's row fails naming the table, the row and the column.
TEST_F(TableLookupTest, AnEmptyHeroTableIsToldOfAtTheStart) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(testing::TempDir()) / "empty-hero-table";
    fs::remove_all(content);
    fs::create_directories(content / "Table");
    for (const auto& entry : fs::directory_iterator(ContentDir()))
        if (entry.path().filename() != "Table")
            fs::create_symlink(entry.path(), content / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(ContentDir()) / "Table"))
        if (entry.path().filename() != "hero.txt")
            fs::create_symlink(entry.path(), content / "Table" / entry.path().filename());
    File::WriteText((content / "Table" / "hero.txt").string(), "");
    standin::GameServer empty(content.string());
    standin::AddFeatures(empty);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table hero: the file has no line of titles; it is read as a table of no rows"));
    EXPECT_THAT([&] { empty.Table("hero").Int(1001, "qlty"); },
                testing::ThrowsMessage<Error>(HasSubstr("table hero, row 1001, column qlty")));
    fs::remove_all(content);
}

} // namespace
} // namespace game::reward
