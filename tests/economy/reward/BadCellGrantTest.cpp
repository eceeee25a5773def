// A grant (what nothing was paid for: a sample mail, a rift seat's hour or a monster's fall, a rebate's stage, the
// tower's jump) goes on past one bad cell of a row that it pays: a cell that no table can book is left out with one
// line naming the row and the cell, and the rest is paid, through the client, the ledger moving by exactly that. A
// reward row that the table lacks gives nothing, with a line, beside the other rows of the grant. The bad cells are
// the server's alone here: the client never reads them.

#include "base/Text.h"
#include "framework/time/Clock.h"
#include "modes/rift/api/RiftRules.h"
#include "records/activity/BaseActivity.h"
#include "records/consume_rebate/Remote.h"
#include "records/mail/Remote.h"
#include "records/rift/Remote.h"
#include "records/tower/Remote.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/rift/RiftAnswers.h"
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

using testing::Each;
using testing::ElementsAre;

enum class Road { SampleMail, RiftHour, RiftFall, RebateStage, TowerJump };

struct GrantRoad {
    const char* name;
    Road road;
    /// The reward row that gets the bad cell.
    int row;
    /// What the grant pays with the sample's cells, from those cells.
    Ledger::Changes paid;
    /// Where a table names that row, for a row that the reward table lacks: table, row, column.
    const char* namer = nullptr;
    int namerRow = 0;
    const char* namerColumn = nullptr;
    /// What the grant pays then.
    Ledger::Changes withoutTheRow = {};
};

// Of the sample: the welcome mail pays row 1 (gold 500, iron ore x3); seat 3 of the first small room earns row 3701's
// gold, shown as 20 an hour, and row 3702's diamonds, shown as 3 to 5, and a monster there drops row 3703 (gold 500, 5
// diamonds); the rebate's first stage pays row 350 (gold 2000, iron ore x2); the week's jump over levels 1 to 6 pays
// rows 3601 (120 diamonds, 60 honour coins) to 3606, 1020 diamonds and 510 honour coins in all.
const GrantRoad Roads[] = {
    {"TheWelcomeMail", Road::SampleMail, 1, {{"Gold", +500}, {"Item_Normal 2001", +3}}},
    {"ARiftHour", Road::RiftHour, 3702, {}},
    {"ARiftFall", Road::RiftFall, 3703, {{"Gold", +500}, {"SystemYB", +5}}},
    {"ARebateStage",
     Road::RebateStage,
     350,
     {{"Gold", +2000}, {"Item_Normal 2001", +2}},
     "ConsumptionRebate",
     1,
     "reward_id",
     {}},
    {"TheTowersJump",
     Road::TowerJump,
     3601,
     {{"SystemYB", +1020}, {"HonorCoin", +510}},
     "Tower",
     1,
     "tower_reward",
     {{"SystemYB", +900}, {"HonorCoin", +450}}},
};

constexpr int MissingRow = 999999;

struct Case {
    const GrantRoad* road;
    /// Null for the row that the table lacks.
    const BadRewardCell* cell;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const GrantRoad& road : Roads) {
        for (const BadRewardCell* cell : EveryBadRewardCell())
            cases.push_back({&road, cell});
        if (road.namer)
            cases.push_back({&road, nullptr});
    }
    return cases;
}

class BadCellGrantTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    void SetServerTable(const std::string& name, const std::map<int, std::map<std::string, std::string>>& cells) {
        const std::string text = Replace(SampleWith(name, cells), "|", "\t");
        server.SetTable(name, SplitLines(text).First() + "\n" + text);
    }
    void Break(const GrantRoad& road) {
        const Case& c = GetParam();
        if (!c.cell) {
            SetServerTable(road.namer, {{road.namerRow, {{road.namerColumn, std::to_string(MissingRow)}}}});
            return;
        }
        const standin::SampleTable& rows = server.Table("reward");
        SetServerTable("reward", {{road.row, c.cell->Cells(rows.Int(road.row, "r1"), rows.Int(road.row, "r1_p1"))}});
    }
    std::string Line(const GrantRoad& road) const {
        const Case& c = GetParam();
        return c.cell ? c.cell->Line(road.row)
                      : Format("reward {0}: the table has no such row; nothing of it is paid", MissingRow);
    }
    /// Only the consumption rebate runs, as the sample has it: 250 diamonds spent, its first stage reached.
    Guid OnlyTheRebate() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != activity::ActivityEnum::ConsumeRebate;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
        return all[0]->guid;
    }
    /// Takes the grant through the client.
    void Take(Road road, Guid rebate) {
        const Ref<Player> me = Player::Me();
        const Guid room = server.Get<standin::RiftAnswers>()->maps.Get(1)[1];
        switch (road) {
        case Road::SampleMail: {
            const Guid welcome = server.Get<standin::MailAnswers>()->Samples()[0]->guid;
            EXPECT_EQ(Await(me->SendR(mail::IMailServer::GetEmailReward, welcome).task()), 0);
            break;
        }
        case Road::RiftFall:
            Await(me->SendR(rift::IShiKongLieXiServer::GetDropReward, room).task());
            [[fallthrough]];
        case Road::RiftHour:
            Await(me->SendR(rift::IShiKongLieXiServer::FetchAwaitReward, room).task());
            break;
        case Road::RebateStage:
            EXPECT_TRUE(Await(me->SendR(consume_rebate::IConumeRewardServer::GetConsumeReward, rebate, 1).task()));
            break;
        case Road::TowerJump: {
            const Ref<tower::FirstEnterBabelData> reply =
                Await(me->SendR(tower::IBabelServer::IsFirstEnterBabel).task());
            EXPECT_TRUE(reply && reply->isFirstEnter);
            break;
        }
        }
        Settle();
    }
};

TEST_P(BadCellGrantTest, LeavesOutTheCellAndPaysTheRest) {
    const GrantRoad& road = *GetParam().road;
    const Guid rebate = road.road == Road::RebateStage ? OnlyTheRebate() : Guid();
    if (road.road == Road::RiftHour)
        server.Get<standin::RiftAnswers>()->HoldAtStart(1, 3, 3600 + 5);
    if (road.road == Road::RiftFall)
        server.Get<standin::RiftAnswers>()->HoldAtStart(1, 3, rift::DropSeconds + 5);
    const Ledger::Changes owed = GetParam().cell ? road.paid : road.withoutTheRow;
    Break(road);
    EnterGame();
    Ledger ledger(*this);
    Take(road.road, rebate);
    if (road.road == Road::RiftHour) {
        // The room's counts: 20 gold, and 3 to 5 diamonds, once.
        StepUntil([] { return IsOpen("RewardUI"); });
        const Ledger::Changes paid = Ledger::Shown("RewardUI/GridTarget");
        ledger.ExpectChanged(paid);
        ASSERT_EQ(paid.size(), 2u) << paid.ToString();
        EXPECT_EQ(paid.at("Gold"), 20);
        EXPECT_TRUE(paid.at("SystemYB") >= 3 && paid.at("SystemYB") <= 5) << paid.ToString();
    } else {
        ledger.ExpectChanged(owed);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(Line(road)));
    ledger.ExpectSameAfterRelogin();
    EXPECT_THAT(log.TakeErrors(), Each(Line(road)));
}

INSTANTIATE_TEST_SUITE_P(Grants, BadCellGrantTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.road->name) +
                                    (info.param.cell ? info.param.cell->name : "OfARowTheTableLacks");
                         });

} // namespace
} // namespace game::reward
