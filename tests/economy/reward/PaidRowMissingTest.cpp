// A road that is paid and gives a row of the reward table by its id (a box used up, a casket's choice, an event's
// fight or sweep for a pass, the board merchant's trade, a day filled, an exploration, a ten-draw's round, a paid
// list's pack) refuses a row that the stand-in's table lacks, with one line naming the table and the row, and takes
// nothing: it would take its price and give nothing, or less than it shows, for it. So does a day filled whose month
// or item the sign-in's tables lack, which names no reward row at all, or whose month's template names none of the
// item's rewards or whose cell of either is no number. A road whose row is all that it gives refuses a
// row whose every cell is of none (a count of 0 or a blank one) the same way, the line naming the first such cell.
// Through the client, with the answer that the road gives for any refusal, also after a relogin. The row is the
// server's alone to lack: the client's tables keep it, so that its windows show what the road would give.

#include "base/Text.h"
#include "framework/time/Clock.h"
#include "records/activity/BaseActivity.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/backpack/Remote.h"
#include "records/explore/ExploreData.h"
#include "records/explore/Remote.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"
#include "records/oracle/Remote.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/SevenDateMissionData.h"
#include "records/shop/Remote.h"
#include "records/shop/ShopData.h"
#include "records/sign_in/Remote.h"
#include "records/summon/GetCardTenActivity.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/sign_in/SignInAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tests/economy/reward/StageRoads.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>

namespace game::reward {
namespace {

using standin::BackPackAnswers;

enum class Road {
    CrateUse,
    CasketChoice,
    StageFight,
    StageSweep,
    MerchantTrade,
    DayFilled,
    Exploration,
    TenDraw,
    Pack
};

struct PaidRoad {
    const char* name;
    Road road;
    /// The row that the road reads, which the stand-in's table lacks.
    int row;
    const char* table = "reward";
    /// Where given, the table keeps the row and these cells of it change, and the refusal is told with `line`.
    std::map<int, std::map<std::string, std::string>> cells = {};
    const char* line = nullptr;
};

/// The counts of a row's first slots, each of none.
std::map<std::string, std::string> OfNone(int slots, const char* count = "0") {
    std::map<std::string, std::string> cells;
    for (int slot = 1; slot <= slots; ++slot)
        cells[Format("r{0}_p2", slot)] = count;
    return cells;
}

void PrintTo(const PaidRoad& road, std::ostream* out) {
    *out << road.name;
}

// Of the sample: the supply crate 10001 gives reward row 100, and the casket 10004 a choice of two of row 103; the
// first stage of the moon chapter pays rows 350 and 351; the board merchant's first goods are row 1; the sixth day's
// item in March is row 340; chapter 3's exploration shows rows 3701 and 3703; the ten-draw's first round gives row 41
// beside its cards; mission 1401 of the paid list, claimed, owes row 12 to the list's pack. The sixth day's item is
// row 6 of SignInStencil, and March row 3 of SignIn.
const PaidRoad Roads[] = {
    {"ACrateUsed", Road::CrateUse, 100},
    {"ACasketsChoice", Road::CasketChoice, 103},
    {"AStageFought", Road::StageFight, 351},
    {"AStageSwept", Road::StageSweep, 351},
    {"AMerchantsTrade", Road::MerchantTrade, 1},
    {"ADayFilled", Road::DayFilled, 340},
    {"AnExploration", Road::Exploration, 3703},
    {"ATenDrawsRound", Road::TenDraw, 41},
    {"APaidListsPack", Road::Pack, 12},
    {"ADayFilledWithoutItsMonth", Road::DayFilled, 3, "SignIn"},
    {"ADayFilledWithoutItsItem", Road::DayFilled, 6, "SignInStencil"},
    {"ACrateUsedForNothing",
     Road::CrateUse,
     100,
     "reward",
     {{100, OfNone(3)}},
     "table reward, row 100, column r1_p2: count 0 names nothing; what reads it is refused"},
    {"AStageSweptForNothing",
     Road::StageSweep,
     350,
     "reward",
     {{350, OfNone(2, "")}, {351, OfNone(2)}},
     "table reward, row 350, column r1_p2: a blank count names nothing; what reads it is refused"},
    {"AMerchantsTradeForNothing",
     Road::MerchantTrade,
     1,
     "reward",
     {{1, OfNone(2)}},
     "table reward, row 1, column r1_p2: count 0 names nothing; what reads it is refused"},
    {"ADayFilledOfATemplateBelowTheItems",
     Road::DayFilled,
     3,
     "SignIn",
     {{3, {{"stencil", "-1"}}}},
     "table SignIn, row 3, column stencil: -1 names none of the 2 templates of SignInStencil; what reads it is "
     "refused"},
    {"ADayFilledOfATemplatePastTheItems",
     Road::DayFilled,
     3,
     "SignIn",
     {{3, {{"stencil", "2"}}}},
     "table SignIn, row 3, column stencil: 2 names none of the 2 templates of SignInStencil; what reads it is refused"},
    {"ADayFilledOfATemplateOfNoNumber",
     Road::DayFilled,
     3,
     "SignIn",
     {{3, {{"stencil", "abc"}}}},
     "table SignIn, row 3, column stencil: abc is no number; what reads it is refused"},
    {"ADayFilledOfAnItemPastAnInt",
     Road::DayFilled,
     6,
     "SignInStencil",
     {{6, {{"reward_2", "2147483988"}}}},
     "table SignInStencil, row 6, column reward_2: 2147483988 is past an int; what reads it is refused"},
};

constexpr int Crate = 10001, Casket = 10004, MerchantTile = 6, FilledDay = 8, PaidListTrack = 14, OwingMission = 1401,
              PackShop = 6, Chapter = 3;

class PaidRowMissingTest : public StageRoadsTest, public testing::WithParamInterface<PaidRoad> {
protected:
    // The moon trial, the ten-draw's rounds and the paid list of the sample's events; a player of level 12, made on 20
    // February, who signed the month's first five days.
    PaidRowMissingTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& act) {
            return !As<activity_stage::ActivityStageActivity>(act) && !As<summon::GetCardTenActivity>(act) &&
                   act->data.str() != std::to_string(PaidListTrack);
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
        for (const Ref<activity::BaseActivity>& act : all) {
            if (As<activity_stage::ActivityStageActivity>(act))
                moon = act->guid;
            if (act->data.str() == std::to_string(PaidListTrack)) {
                const auto progress = New<seven_day_mission::ActivityMissionItem>();
                progress->gotRewardGrowIds.Add(OwingMission);
                progress->sumPoint = 50;
                server.Get<standin::SevenDateMissionAnswers>()->db->allActivityMission.Set(act->guid, progress);
            }
        }
        server.player->baseInfo->level = 12;
        server.player->baseInfo->createTime = {2024, 2, 20, 18};
        const Ref<standin::SignInAnswers> signIn = server.Get<standin::SignInAnswers>();
        signIn->db->signInDays.Clear();
        for (int day = 1; day <= 5; ++day)
            signIn->db->signInDays.Set(day, true);
        const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();
        crate = bag->Stock(BackPackAnswers::ItemType::Item_Use, Crate, 3)->UUID;
        casket = bag->Stock(BackPackAnswers::ItemType::Item_Use, Casket, 1)->UUID;
        server.Get<standin::MoneyAnswers>()->Add(standin::MoneyAnswers::Currency::ExplorePoint2, 1);
        // A run of the board's first chapter, whose avatar stands on tile 5 beside the merchant.
        const Ref<standin::OracleAnswers> board = server.Get<standin::OracleAnswers>();
        board->db->serverFightData = board->NewRun(1);
        const Ref<oracle::FightDataTemp> run = board->db->serverFightData;
        run->curPos = oracle::GridPosData::Make(1, 5);
        for (const auto& [pos, grid] : run->allScene[1]->allGridDic)
            grid->state =
                pos == 5 ? oracle::OracleEnum::eOracleGridState::Pass : oracle::OracleEnum::eOracleGridState::Opened;
    }

    /// The stand-in's table, without that row.
    static std::string WithoutRow(const std::string& table, int row) {
        std::string rows = SampleWith(table, {});
        const size_t at = rows.find(Format("\n{0}|", row)) + 1;
        rows.erase(at, rows.find('\n', at) + 1 - at);
        return TableFile(rows);
    }

    /// Takes the road through the client; whether it was paid.
    bool Take(Road road) {
        const Ref<Player> me = Player::Me();
        switch (road) {
        case Road::CrateUse:
            return Await(me->SendR(backpack::IBackPackServer::UseItem, crate, 1).task());
        case Road::CasketChoice:
            return Await(me->SendR(backpack::IBackPackServer::UseChooseItem, casket, List<int>{0, 1}).task());
        case Road::StageFight:
            return FightTheFirstStage(moon);
        case Road::StageSweep:
            return SweepTheFirstStage(moon);
        case Road::MerchantTrade:
            return Await<Ref<oracle::TransactionResult>>(me->SendR(oracle::IOracleServer::MysticalTransaction,
                                                                   oracle::GridPosData::Make(1, MerchantTile))) !=
                   nullptr;
        case Road::DayFilled:
            return Await(me->SendR(sign_in::ISignInServer::RequestFillSignIn, FilledDay).task());
        case Road::Exploration: {
            const auto answer =
                Await(me->SendAsync(explore::IExploreServer::Explore, Chapter, explore::ExploreTypeEnum::Onece).task());
            return answer && answer->isScucess;
        }
        case Road::TenDraw: {
            const int left = server.Get<standin::SummonAnswers>()->db->dayLeftNum;
            me->SendR(summon::IGetCardServer::GetClipData, standin::SummonAnswers::TenBanner, 0);
            Settle();
            return server.Get<standin::SummonAnswers>()->db->dayLeftNum != left;
        }
        case Road::Pack: {
            const Ref<shop::ShopItem> pack = server.Get<standin::ShopAnswers>()->Shop(PackShop)->shopList[0];
            const auto answer = Await(me->SendR(shop::IShopServer::BuyShopItem, pack->dbItem->guid, 1).task());
            return answer && answer->result;
        }
        }
        return false;
    }

    Guid moon, crate, casket;
};

TEST_P(PaidRowMissingTest, RefusesWithALineAndTakesNothing) {
    const PaidRoad& c = GetParam();
    EnterGame();
    if (c.road == Road::StageSweep)
        server.Get<standin::ActivityStageAnswers>()->db->activityBindDic.Get(1)->stageIndex.Set(0, true);
    // Once the client has read the sample, and the welcome mail its row 1.
    server.SetTable(c.table, c.cells.empty() ? WithoutRow(c.table, c.row) : TableFile(SampleWith(c.table, c.cells)));
    Ledger ledger(*this);
    EXPECT_FALSE(Take(c.road));
    Settle();
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(c.line ? std::string(c.line)
                                            : Format("table {0}, row {1}: the table has no such row; what reads it "
                                                     "is refused",
                                                     c.table, c.row)));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Paid, PaidRowMissingTest, testing::ValuesIn(Roads),
                         [](const testing::TestParamInfo<PaidRoad>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::reward
