// A claim that nothing pays for (a level gift, a gift code, a tower floor's chest, a hero's relation stage) reads its
// row as every grant does: a cell that no table can book is left out with one line naming the row and the cell, and
// the rest is paid, through the client, the ledger moving by exactly that and the pop-up showing it. A good row with
// two equal cells pays what the client's own reading of the row shows, merged, as the claim's window previews it.

#include "base/Text.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/tower/BabelLogic.h"
#include "records/gift_code/Remote.h"
#include "records/hero/Remote.h"
#include "records/level_reward/Remote.h"
#include "shell/player/Player.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::reward {
namespace {

enum class Road { LevelGift, GiftCode, FloorChest, RelationReward };

struct ClaimRoad {
    const char* name;
    Road road;
    /// The reward row that the claim pays.
    int row;
    /// What else the claim moves.
    Ledger::Changes besides = {};
};

// Of the sample: level gift 2 pays row 351 (50 diamonds, gold 5000); the welcome code row 1 (gold 500, iron ore x3);
// the chest of tower level 5, which waits at start, row 3605 (200 diamonds, 100 honour coins); the second stage of
// the relation of hero 1006, which it has reached, row 5 (gold 800, 20 diamonds).
const ClaimRoad Roads[] = {
    {"ALevelGift", Road::LevelGift, 351},
    {"AGiftCode", Road::GiftCode, 1},
    {"AFloorChest", Road::FloorChest, 3605, {{"tower chests", -1}}},
    {"ARelationReward", Road::RelationReward, 5},
};

/// The bad cells of each road; null for a good cell equal to the row's first, in the tables of both ends.
const BadRewardCell* const Cells[] = {nullptr, &BadRewardCells[1], &BadRewardCells[4]};

struct Case {
    const ClaimRoad* road;
    const BadRewardCell* cell;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const ClaimRoad& road : Roads)
        for (const BadRewardCell* cell : Cells)
            cases.push_back({&road, cell});
    return cases;
}

class BadCellClaimTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    std::map<int, std::map<std::string, std::string>> Changed() {
        const Case& c = GetParam();
        const standin::SampleTable& rows = server.Table("reward");
        static const BadRewardCell EqualCell{"AnEqualCell", -1, -1, "5", ""};
        const BadRewardCell& cell = c.cell ? *c.cell : EqualCell;
        return {{c.road->row, cell.Cells(rows.Int(c.road->row, "r1"), rows.Int(c.road->row, "r1_p1"))}};
    }
    void SetServerTable(const std::string& name, const std::map<int, std::map<std::string, std::string>>& cells) {
        const std::string text = Replace(SampleWith(name, cells), "|", "\t");
        server.SetTable(name, SplitLines(text).First() + "\n" + text);
    }
    /// Claims it through the client, which the stand-in grants.
    void Claim(Road road) {
        const Ref<Player> me = Player::Me();
        switch (road) {
        case Road::LevelGift:
            EXPECT_TRUE(Await(me->SendR(level_reward::ILevelRewardServer::RequestFatchLevelReward, 2).task()));
            break;
        case Road::GiftCode:
            EXPECT_EQ(Await(me->SendR(gift_code::ICdKeyServer::GetCdKeyReward, "WELCOME").task()),
                      gift_code::ExchangeResultType::Succeed);
            break;
        case Road::FloorChest:
            EXPECT_TRUE(Await(tower::BabelLogic::singleton()->FetchReward(5)));
            break;
        case Road::RelationReward:
            EXPECT_TRUE(Await(me->SendR(hero::IHeroServer::GetRelationReward, 1006, 2).task()));
            break;
        }
        Settle();
    }
};

TEST_P(BadCellClaimTest, PaysTheRowPastItsBadCell) {
    const Case& c = GetParam();
    Ledger::Changes good;
    for (const Reward& reward : server.Get<standin::RewardAnswers>()->RewardsOf(c.road->row))
        good = good + Ledger::Of(reward);
    if (c.cell)
        SetServerTable("reward", Changed());
    else
        SetTable("reward", SampleWith("reward", Changed()));
    EnterGame();
    // What the client's own reading of the row shows, as a claim's window previews it.
    const Ledger::Changes previewed = Ledger::Of(*GetPlayerLogic<IRewardLogic>()->GetRewardSet(List<int>{c.road->row}));
    // Rows read at the entry (the welcome mail's is row 1 too) are other grants' readings.
    log.TakeErrors();
    Ledger ledger(*this);
    Claim(c.road->road);
    const Ledger::Changes paid = c.cell ? good : previewed;
    if (!c.cell)
        EXPECT_NE(paid, good) << "the equal cell adds to its row";
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), paid);
    ledger.ExpectChanged(paid + c.road->besides);
    const std::vector<std::string> lines = log.TakeErrors();
    if (c.cell)
        EXPECT_THAT(lines, testing::ElementsAre(c.cell->Line(c.road->row)));
    else
        EXPECT_THAT(lines, testing::IsEmpty());
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Claims, BadCellClaimTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.road->name) +
                                    (info.param.cell ? info.param.cell->name : "OfAGoodRow");
                         });

} // namespace
} // namespace game::reward
