#include "standin/divination/DivineAnswers.h"

#include "framework/BaseRandom.h"
#include "heroes/divination/api/DivineRules.h"
#include "heroes/divination/api/ValueRows.h"
#include "heroes/hero/api/ItemTables.h"
#include "records/divination/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"

#include <string>

namespace game::standin {
namespace {

using divination::DivineDraw;
using divination::IDivineClient;
using divination::IDivineServer;
using divination::InitData;
using divination::PieceData;
namespace rows = divination::rows;
using ItemType = backpack::BackPackEnum::ItemType;

} // namespace

DivineAnswers::DivineAnswers(GameServer& server) : Answers(server) {
    left.Set(NearlySpentHero, 1);
    gate.On(IDivineServer::DivineForHero, [this](int resID) -> Ref<PieceData> {
        const SampleTable& pieces = this->server.Table("piece");
        if (!pieces.HasRow(resID) || pieces.Int(resID, "isexchange") == 0)
            return nullptr;
        // A hero is drawn only once the main line has reached the stage of its fragment row.
        const Ref<MainLineAnswers> mainLine = this->server.Get<MainLineAnswers>();
        if (!mainLine || !mainLine->Reached(pieces.Int(resID, "zb_stage_ID")))
            return nullptr;
        const int* held = left.Find(resID);
        const int now = held ? *held : Allowance();
        if (now <= 0)
            return nullptr;
        const bool ssr = this->server.Table("hero").Int(resID, "rarity") == 5;
        // Read checked: a price or currency of no number would read as 0, a draw for nothing.
        const std::optional<int> count = pieces.Number(resID, "zb_currency_count");
        const std::optional<int> kind = count ? pieces.Number(resID, "zb_currency_tp") : std::nullopt;
        if (!kind)
            return nullptr;
        const int price = static_cast<int>(Rate(ssr, Allowance() - now + 1) * static_cast<float>(*count));
        const auto currency = static_cast<MoneyAnswers::Currency>(*kind);
        // The draw is worked out first, so that its fragments are weighed with the bag before the price is taken: a
        // count that the bag cannot take whole, or one below nothing, refuses the draw with nothing taken. Its seed
        // and the hero's draws move only with a draw that is made.
        this->server.Get<BattleAnswers>()->ReadyRules();
        const Ref<hero::piece_ITEM> row = hero::piece_Table::Find(resID);
        const int number = drawn.Get(resID, 0) + 1;
        const DivineDraw draw = [&] {
            const BaseRandom::Seeded seeded(seed);
            return divination::DrawPieces(
                row ? row->RewardDatas : List<hero::PieceRewardData>(), number,
                {.second = this->server.Value(rows::DivineCountGetReward2, rows::DivineCountGetReward2Otherwise),
                 .third = this->server.Value(rows::DivineCountGetReward3, rows::DivineCountGetReward3Otherwise)});
        }();
        const Reward fragments{eRewardType::BackPack, ToNumber(ItemType::Item_Fragment), resID, draw.count};
        if (!this->server.Get<RewardAnswers>()->FitsPaid({fragments}) ||
            !this->server.Get<MoneyAnswers>()->Spend(currency, price))
            return nullptr;
        ++seed;
        const Ref<PieceData> piece = New<PieceData>();
        piece->resID = resID;
        piece->count = draw.count;
        drawn.Set(resID, number);
        left.Set(resID, now - 1);
        this->server.Get<BackPackAnswers>()->Give(ItemType::Item_Fragment, resID, piece->count);
        if (const Ref<StatisticsAnswers> counters = this->server.Get<StatisticsAnswers>())
            counters->Counted(StatisticsAnswers::Kind::DivineTimes);
        return piece;
    });
}

void DivineAnswers::PushOnSelection() {
    PushLeft();
}

void DivineAnswers::OnRefresh(int refreshId) {
    if (refreshId != server.Value(rows::Refresh_id, rows::Refresh_idOtherwise) || left.Count() == 0)
        return;
    // A hero missing from the map has the whole allowance.
    left.Clear();
    PushLeft();
}

void DivineAnswers::OnNewCharacter(DateTime) {
    left.Clear();
}

void DivineAnswers::PushLeft() {
    const Ref<InitData> data = New<InitData>();
    data->herosLeftDivineCount = left;
    gate.Push(IDivineClient::SetAllData, data);
}

int DivineAnswers::Allowance() {
    return server.Value(rows::DivineInitTimes, rows::DivineInitTimesOtherwise);
}

float DivineAnswers::Rate(bool ssr, int number) {
    const int first = ssr ? rows::DivineMoneyCostRate_SSr : rows::DivineMoneyCostRate_Sr_R;
    return number < 1 || number > rows::CostRates ? rows::CostRateOtherwise
                                                  : server.FloatValue(first + number - 1, rows::CostRateOtherwise);
}

} // namespace game::standin
