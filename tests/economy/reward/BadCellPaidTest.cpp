// A road that is paid (a box used up, goods bought, an event's fight or sweep for a pass) reads its cells as every
// paid road does: a row with a cell that no table can book is refused whole, through the client, nothing taken and
// nothing given, also after a relogin. A count of none that names what the tables hold gives nothing, and the rest of
// the row is paid with its price. The bad cells are the server's alone here: the client never reads them.

#include "base/Text.h"
#include "framework/time/Clock.h"
#include "records/activity/BaseActivity.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/Remote.h"
#include "records/backpack/Remote.h"
#include "records/shop/Remote.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace game::reward {
namespace {

using testing::HasSubstr;

enum class Road { CrateUse, Purchase, StageFight, StageSweep };

struct PaidRoad {
    const char* name;
    Road road;
    /// The table whose row gets the bad cell, the row, and the slot that the row leaves free.
    const char* table;
    int row;
    int slot;
    /// What the road takes, beside what the row pays.
    Ledger::Changes price;
};

// Of the sample: the supply crate (10001) gives reward row 100, r4 free; the market's goods 105 sell timber x10 for
// 12 diamonds, r2 free; the first stage of the moon chapter, for a pass, previews rows 350 and 351, of which 351 (50
// diamonds, gold 5000) has r3 free.
const PaidRoad Roads[] = {
    {"ACrateUsed", Road::CrateUse, "reward", 100, 4, {{"Item_Use 10001", -1}}},
    {"GoodsBought", Road::Purchase, "shop_item", 105, 2, {{"SystemYB", -12}}},
    {"AStageFought", Road::StageFight, "reward", 351, 3, {{"ActivityStageChallengeCount1", -1}}},
    {"AStageSwept", Road::StageSweep, "reward", 351, 3, {{"ActivityStageChallengeCount1", -1}}},
};

struct Case {
    const PaidRoad* road;
    /// The bad cell, in the slot that the row leaves free; or, where null, the row's own cells that change.
    const BadRewardCell* cell;
    std::map<std::string, std::string> own;
    /// What the line of a refusal names.
    std::string where;
    bool restPaid;
    std::string name;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const PaidRoad& road : Roads)
        for (const BadRewardCell& cell : BadRewardCells)
            cases.push_back({&road,
                             &cell,
                             {},
                             Format("{0} {1} r{2}", road.table, road.row, road.slot),
                             cell.restPaid,
                             std::string(road.name) + cell.name});
    // The goods' own cell, which is all that they give: each refuses the purchase.
    const PaidRoad& goods = Roads[1];
    const std::pair<const char*, std::map<std::string, std::string>> own[] = {
        {"OfACountOfText", {{"r1_p2", "abc"}}},
        {"OfACountOfNoNumber", {{"r1_p2", "1#"}}},
        {"OfACountPastAnInt", {{"r1_p2", "2147483648"}}},
        {"OfABlankCount", {{"r1_p2", ""}}},
        {"OfACountOfNone", {{"r1_p2", "0"}}},
        {"OfATypeOfText", {{"r1", "abc"}}},
    };
    for (const auto& [name, cells] : own)
        cases.push_back({&goods, nullptr, cells, "shop_item 105 r1", false, std::string("GoodsOwnCell") + name});
    return cases;
}

class BadCellPaidTest : public GameTest, public testing::WithParamInterface<Case> {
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
    /// What the row pays as it is in the sample.
    Ledger::Changes Good() {
        const PaidRoad& road = *GetParam().road;
        Ledger::Changes good;
        const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
        const List<Reward> paid = road.road == Road::Purchase ? rewards->CellsOf("shop_item", road.row, false, 1)
                                                              : rewards->RewardsOf(road.row);
        for (const Reward& reward : paid)
            good = good + Ledger::Of(reward);
        if (road.road == Road::StageFight || road.road == Road::StageSweep)
            for (const Reward& reward : rewards->RewardsOf(350))
                good = good + Ledger::Of(reward);
        return good;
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
            return Await(me->SendR(activity_stage::IActivityStageServer::StartActivityStageBattle, moon, 0).task()) !=
                   nullptr;
        case Road::StageSweep: {
            const auto answer = Await(me->SendR(activity_stage::IActivityStageServer::FastChallenge, moon, 0).task());
            return answer && answer->isScucess;
        }
        }
        return false;
    }

    Guid moon;
};

TEST_P(BadCellPaidTest, RefusesTheRowWholeOrPaysTheRestOfANone) {
    const Case& c = GetParam();
    const PaidRoad& road = *c.road;
    const Ledger::Changes good = Good();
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
    ledger.ExpectChanged(c.restPaid ? good + road.price : Ledger::Changes{});
    // A row that no road can read fails the call with a line naming the row and the cell; the rest of the lines are
    // the client's, of a goods' row that it reads too, or of an event's fight that got no answer.
    for (const std::string& line : log.TakeErrors())
        if (line.starts_with("stand-in"))
            EXPECT_THAT(line, HasSubstr(c.where));
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Paid, BadCellPaidTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace game::reward
