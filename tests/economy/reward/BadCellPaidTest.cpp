// A road that is paid (a box used up, goods bought, an event's fight or sweep for a pass) reads its cells as every
// paid road does: a row with a cell that no table can book is refused whole, with one line naming the cell, through
// the client, nothing taken and nothing given, also after a relogin. A count of none that names what the tables hold
// gives nothing, and the rest of the row is paid with its price. The bad cells are the server's alone here: the client
// never reads them.

#include "base/Text.h"
#include "framework/time/Clock.h"
#include "records/activity/BaseActivity.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/backpack/Remote.h"
#include "records/shop/Remote.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/economy/reward/StageRoads.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace game::reward {
namespace {

enum class Road { CrateUse, Purchase, StageFight, StageSweep };

struct PaidRoad {
    const char* name;
    Road road;
    /// The table whose row gets the bad cell, the row, and the slot that the row leaves free.
    const char* table;
    int row;
    int slot;
    /// The row's first reward, as the line of a refusal names a reward: main type, sub type and id.
    const char* first;
    /// What the road takes, beside what the row pays.
    Ledger::Changes price;
    /// What the row pays with its sample cells, from those cells.
    Ledger::Changes paid;
};

// Of the sample: the supply crate (10001) gives reward row 100 (gold 2000, iron ore x10, timber x5), r4 free; the
// market's goods 105 sell timber x10 for 12 diamonds, r2 free; the first stage of the moon chapter, for a pass, pays
// rows 350 (gold 2000, iron ore x2) and 351 (50 diamonds, gold 5000), of which 351 has r3 free.
const Ledger::Changes MoonStage = {{"Gold", +7000}, {"Item_Normal 2001", +2}, {"SystemYB", +50}};
// In RewardEnumTranslate, type 1 is a currency (main type Money, sub type -1), type 2 an item of kind 2 (BackPack 2),
// and 50, 52, 53 and 55 main types Hero, Privilege, Diamond and OracleItem of sub type 0.
const PaidRoad Roads[] = {
    {"ACrateUsed",
     Road::CrateUse,
     "reward",
     100,
     4,
     "Money -1, id 1",
     {{"Item_Use 10001", -1}},
     {{"Gold", +2000}, {"Item_Normal 2001", +10}, {"Item_Normal 2002", +5}}},
    {"GoodsBought",
     Road::Purchase,
     "shop_item",
     105,
     2,
     "BackPack 2, id 2002",
     {{"SystemYB", -12}},
     {{"Item_Normal 2002", +10}}},
    {"AStageFought",
     Road::StageFight,
     "reward",
     351,
     3,
     "Money -1, id 3",
     {{"ActivityStageChallengeCount1", -1}},
     MoonStage},
    {"AStageSwept",
     Road::StageSweep,
     "reward",
     351,
     3,
     "Money -1, id 3",
     {{"ActivityStageChallengeCount1", -1}},
     MoonStage},
};

/// The rest of the bad cells refuse the row in the road's weighing: the line names the reward that refuses it, as
/// its record holds it, and why. A cell below 0 is of the row's first reward.
struct Weighed {
    const char* cell;
    const char* reward;
    const char* why;
};
const Weighed WeighedCells[] = {
    {"OfNoCurrency", "Money -1, id 7, count 5", "it names what the tables lack"},
    {"OfNoHero", "Hero 0, id 9999, count 1", "it names what the tables lack"},
    {"OfNoItem", "BackPack 2, id 999999, count 5", "it names what the tables lack"},
    {"BelowNothing", nullptr, "its count is below 0"},
    {"OfNoPrivilege", "Privilege 0, id 99, count 1", "it names what the tables lack"},
    {"OfNoBoardItem", "OracleItem 0, id 99999, count 1", "it names what the tables lack"},
    {"OfATypeThatNoBookKeeps", "Diamond 0, id 3, count 12", "no book keeps its type"},
};

/// The cells that no road can read, whose refusal fails the call with a line naming the row and the cell; the others
/// that refuse the row (a count below 0, or above it naming what the tables lack or what no book keeps) are refused
/// by the road's weighing, with its refusal's answer and a line naming the reward.
bool Unreadable(const BadRewardCell& cell) {
    const std::string why = cell.why;
    return why.starts_with("no reward type") || why.ends_with("no number") || why.ends_with("past an int") ||
           (std::string(cell.count) == "0" && why.ends_with("which the tables lack"));
}

struct Case {
    const PaidRoad* road;
    /// The bad cell, in the slot that the row leaves free; or, where null, the row's own cells that change.
    const BadRewardCell* cell;
    std::map<std::string, std::string> own;
    /// The stand-in's line of the refusal, or none where the rest of the row is paid.
    std::string line;
    bool restPaid;
    std::string name;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

/// The line of the refusal of the row with that cell; none where the rest of the row is paid.
std::string LineOf(const PaidRoad& road, const BadRewardCell& cell) {
    if (Unreadable(cell))
        return Format("stand-in handler: Error: {0} {1} r{2}: {3}", road.table, road.row, road.slot, cell.why);
    for (const Weighed& weighed : WeighedCells)
        if (std::string(weighed.cell) == cell.name)
            return Format("paid reward {0}: {1}; what reads it is refused",
                          weighed.reward ? weighed.reward : Format("{0}, count {1}", road.first, cell.count),
                          weighed.why);
    return "";
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const PaidRoad& road : Roads)
        for (const BadRewardCell* cell : EveryBadRewardCell())
            cases.push_back(
                {&road, cell, {}, LineOf(road, *cell), cell->restPaid, std::string(road.name) + cell->name});
    // The goods' own cell, which is all that they give: each refuses the purchase.
    const PaidRoad& goods = Roads[1];
    // A count of none, blank or 0, or a blank type leaves the goods giving nothing, which the purchase refuses with a
    // line naming the cell, or the row where no slot names a reward.
    const auto unreadable = [](const char* why) {
        return Format("stand-in handler: Error: shop_item 105 r1: {0}", why);
    };
    const std::tuple<const char*, std::map<std::string, std::string>, std::string> own[] = {
        {"OfACountOfText", {{"r1_p2", "abc"}}, unreadable("count abc is no number")},
        {"OfACountOfNoNumber", {{"r1_p2", "1#"}}, unreadable("count 1# is no number")},
        {"OfACountPastAnInt", {{"r1_p2", "2147483648"}}, unreadable("count 2147483648 is past an int")},
        {"OfABlankCount",
         {{"r1_p2", ""}},
         "table shop_item, row 105, column r1_p2: a blank count names nothing; what reads it is refused"},
        {"OfACountOfNone",
         {{"r1_p2", "0"}},
         "table shop_item, row 105, column r1_p2: count 0 names nothing; what reads it is refused"},
        {"OfATypeOfText", {{"r1", "abc"}}, unreadable("type abc is no number")},
        {"OfABlankType", {{"r1", ""}}, "table shop_item, row 105: no slot names a reward; what reads it is refused"},
    };
    for (const auto& [name, cells, line] : own)
        cases.push_back({&goods, nullptr, cells, line, false, std::string("GoodsOwnCell") + name});
    return cases;
}

/// Whether a line is the client's, of a goods' row that it reads too; the rest are the stand-in's.
bool ClientsLine(const std::string& line) {
    return line.starts_with("表配置错误") || line.starts_with("rewardEnumTranslateTable-") ||
           line.starts_with("Reward-MakeByResource-") || line.starts_with("BackPackClientPlugin:");
}

class BadCellPaidTest : public StageRoadsTest, public testing::WithParamInterface<Case> {
protected:
    BadCellPaidTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll(
            [](const Ref<activity::BaseActivity>& act) { return !As<activity_stage::ActivityStageActivity>(act); });
        server.Get<standin::ActivityAnswers>()->activities = all;
        moon = all[0]->guid;
        server.player->baseInfo->level = 12;
    }
    /// The cells of the case, in the stand-in's table alone.
    void Break() {
        const Case& c = GetParam();
        const PaidRoad& road = *c.road;
        const standin::SampleTable& rows = server.Table(road.table);
        const std::map<std::string, std::string> cells =
            c.cell ? c.cell->Cells(rows.Int(road.row, "r1"), rows.Int(road.row, "r1_p1"), road.slot) : c.own;
        const std::string text = Replace(SampleWith(road.table, {{road.row, cells}}), "|", "\t");
        server.SetTable(road.table, SplitLines(text).First() + "\n" + text);
    }
    /// Takes the road through the client; whether it was paid.
    bool Take(Road road, Guid crate, Guid goods) {
        const Ref<Player> me = Player::Me();
        switch (road) {
        case Road::CrateUse:
            return Await(me->SendR(backpack::IBackPackServer::UseItem, crate, 1).task());
        case Road::Purchase: {
            const Ref<shop::ShopBuyResult> answer = Await(me->SendR(shop::IShopServer::BuyShopItem, goods, 1).task());
            return answer && answer->result;
        }
        case Road::StageFight:
            return FightTheFirstStage(moon);
        case Road::StageSweep:
            return SweepTheFirstStage(moon);
        }
        return false;
    }

    Guid moon;
};

TEST_P(BadCellPaidTest, RefusesTheRowWholeOrPaysTheRestOfANone) {
    const Case& c = GetParam();
    const PaidRoad& road = *c.road;
    Break();
    const Guid crate =
        server.Get<standin::BackPackAnswers>()->Stock(standin::BackPackAnswers::ItemType::Item_Use, 10001, 3)->UUID;
    const Guid goods = server.Get<standin::ShopAnswers>()->Stock(1, 105, -1)->dbItem->guid;
    server.Get<standin::ActivityStageAnswers>();
    EnterGame();
    if (road.road == Road::StageSweep)
        server.Get<standin::ActivityStageAnswers>()->db->activityBindDic.Get(1)->stageIndex.Set(0, true);
    Ledger ledger(*this);
    const bool paid = Take(road.road, crate, goods);
    Settle();
    EXPECT_EQ(paid, c.restPaid);
    ledger.ExpectChanged(c.restPaid ? road.paid + road.price : Ledger::Changes{});
    // A row that no road can read fails the call with a line naming the row and the cell, and one that the road's
    // weighing refuses is refused with a line naming the reward; the rest of the lines are the client's.
    std::vector<std::string> told;
    for (const std::string& line : log.TakeErrors())
        if (!ClientsLine(line))
            told.push_back(line);
    EXPECT_EQ(told, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Paid, BadCellPaidTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace game::reward
