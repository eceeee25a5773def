#include "standin/summon/SummonAnswers.h"

#include "economy/summon/Tables.h"
#include "economy/summon/api/SummonRules.h"
#include "economy/summon/api/ValueRows.h"
#include "framework/BaseRandom.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/hero/Remote.h"
#include "records/summon/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"

namespace game::standin {

using namespace summon;
using Currency = MoneyAnswers::Currency;

namespace {

constexpr int NormalRow = 1, TenRow = 2, ChooseTenRow = 3;
constexpr int NormalKind = 1;       // a row's mType
constexpr int ResetSeconds = 86400; // until the positions of a Normal banner are dealt again
constexpr int TopRarity = 5;

int AfterCard(int counter, const ChipData& card) {
    return PityAfterCard(counter, card.rarity);
}

int Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

} // namespace

SummonAnswers::SummonAnswers(GameServer& server) : Answers(server), nextSeed(BattleAnswers::LaunchSeed()) {
    // None of the day's draws made yet.
    db->dayLeftNum = server.Value(rows::maxCount, rows::MaxCountOtherwise);
    AddBanner(NormalBanner, NormalRow);
    AddBanner(TenBanner, TenRow)->orangeNoGetNum = 60;
    AddBanner(ChooseTenBanner, ChooseTenRow);
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    // Two single tickets and two ten-draw tickets.
    for (const Currency ticket : {Currency::OneGetCard, Currency::TenGetCard})
        if (server.Table("money").HasRow(static_cast<int>(ticket)))
            purse->Record(ticket)->count = 2;
    gate.On(IGetCardServer::GetClipData, std::bind_front(&SummonAnswers::Draw, this));
    gate.onPoll.Add(this, [this] { ResetPositions(true); });
    gate.On(IGetCardServer::GiveUpData, std::bind_front(&SummonAnswers::GiveUp, this));
}

void SummonAnswers::OnRefresh(int refreshId) {
    if (refreshId != server.Value(rows::refreshID, rows::RefreshIDOtherwise))
        return;
    const int allowance = server.Value(rows::maxCount, rows::MaxCountOtherwise);
    if (db->dayLeftNum == allowance)
        return;
    db->dayLeftNum = allowance;
    gate.Push(IGetCardClient::UpdateCount, db->dayLeftNum);
}

void SummonAnswers::OnNewCharacter(DateTime) {
    if (const Ref<summon::GetCardDataItem> banner = db->items.Get(TenBanner))
        banner->orangeNoGetNum = 0;
}

void SummonAnswers::ResetPositions(bool push) {
    const int now = Now();
    for (const auto& [id, banner] : db->items) {
        // The positions of a Normal banner reset at its reset second: they go, and a free banner may deal again.
        if (banner->resetSecond < 1 || now < banner->resetSecond ||
            server.Table("getCard").Int(banner->tmpID, "mType") != NormalKind)
            continue;
        banner->chipHeroIDs.Clear();
        banner->resetSecond = -1;
        if (push)
            gate.Push(IGetCardClient::UpdateData, banner);
    }
}

void SummonAnswers::BeforeSelection() {
    ResetPositions(false);
    LinkActivities();
}

void SummonAnswers::LinkActivities() {
    // Each banner belongs to the draw activity of its row that the player has, if there is one.
    const Ref<ActivityAnswers> activities = server.Get<ActivityAnswers>();
    for (const auto& [id, banner] : db->items) {
        banner->activityGuid = Guid{};
        if (!activities)
            continue;
        for (const Ref<activity::BaseActivity>& running : activities->activities) {
            const Ref<GetCardTenActivity> draw = As<GetCardTenActivity>(running);
            if (draw && draw->templateID == banner->tmpID) {
                banner->activityGuid = draw->guid;
                break;
            }
        }
    }
}

void SummonAnswers::PushOnSelection() {
    if (pushOnSelection)
        gate.Push(IGetCardClient::InitData, db);
}

Ref<GetCardDataItem> SummonAnswers::AddBanner(Guid id, int tmpID) {
    const Ref<GetCardDataItem> banner = New<GetCardDataItem>();
    banner->id = id;
    banner->tmpID = tmpID;
    db->items.Set(id, banner);
    return banner;
}

void SummonAnswers::Draw(Guid id, int pos) {
    ResetPositions(true);
    const Ref<GetCardDataItem> banner = db->items.Get(id);
    if (!banner || db->dayLeftNum <= 0)
        return;
    switch (server.Table("getCard").Int(banner->tmpID, "mType")) {
    case NormalKind:
        DrawNormal(banner, pos);
        break;
    case 2:
        DrawTen(banner, pos);
        break;
    case 3:
        DrawChooseTen(banner, pos);
        break;
    default:
        break;
    }
}

Ref<getCard_ITEM> SummonAnswers::RowOf(const GetCardDataItem& banner) const {
    // Where no client runs in this process, the tables are loaded for the stand-in first.
    if (const Ref<BattleAnswers> battles = server.Get<BattleAnswers>())
        battles->ReadyRules();
    return getCard_Table::Find(banner.tmpID);
}

List<Ref<ChipData>> SummonAnswers::Roll(const GetCardDataItem& banner, int count) {
    List<Ref<ChipData>> cards;
    const Ref<getCard_ITEM> row = RowOf(banner);
    if (!row || !Dealable(row->blueChance, row->purpleChance, row->orangeChance))
        return cards;
    const int lowNum = server.Value(rows::lowNum, rows::LowNumOtherwise);
    const bool normal = row->getCardType == GetType::Normal;
    const bool counts = row->getCardType == GetType::Ten;
    int counter = banner.orangeNoGetNum;
    int top = 0;
    const BaseRandom::Seeded seeded(static_cast<uint32_t>(nextSeed++));
    for (int position = 1; position <= count; ++position) {
        Ref<ChipData> card;
        const bool holdBack = counts && count == 10 && HoldsBackTopRarity(top, row->forceTenNumSSR);
        for (int roll = 0; roll < RollsPerCard && !card; ++roll) {
            const Ref<ChipData> rolled = New<ChipData>();
            const int heroID = row->GetRandomHeroID(*rolled, normal ? position : 0, row->PityWeight(counter, lowNum), 0,
                                                    holdBack, 0, SharedRandom());
            if (heroID < 1)
                continue;
            rolled->heroID = heroID;
            rolled->position = position;
            card = rolled;
        }
        if (!card)
            return {};
        if (counts)
            counter = AfterCard(counter, *card);
        top += card->rarity == TopRarity ? 1 : 0;
        cards.Add(card);
    }
    return cards;
}

void SummonAnswers::Give(ChipData& card, List<Reward>& rewards) {
    const Reward hero{.mainType = eRewardType::Hero, .id = card.heroID, .count = 1};
    // A hero dealt twice in one draw is given once; the second comes as points once it is owned.
    if (!server.Get<HeroAnswers>()->Find(card.heroID) && !rewards.Contains(hero)) {
        rewards.Add(hero);
        return;
    }
    card.itemCount = CardPoints(card.rarity);
    rewards.Add(
        Reward{.mainType = eRewardType::Money, .id = static_cast<int>(Currency::CardPoint), .count = card.itemCount});
}

int SummonAnswers::CardPoints(int rarity) {
    // A rarity past the three rows takes the nearest; a card of no points reads as a new hero, so one at least.
    const int row = rarity <= 3   ? rows::rCardChangeFruit
                    : rarity == 4 ? rows::srCardChangeFruit
                                  : rows::ssrCardChangeFruit;
    return std::max(server.Value(row, rows::CardChangeFruitOtherwise), 1);
}

void SummonAnswers::Finish(const Ref<GetCardDataItem>& banner, List<Reward>& rewards, int draws, int counted) {
    // New heroes are owned before the result arrives.
    const Ref<RewardSet> given = server.Get<RewardAnswers>()->Book(rewards);
    banner->getCardNum += counted;
    db->dayLeftNum = std::max(0, db->dayLeftNum - draws);
    if (const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>())
        counters->Counted(StatisticsAnswers::Kind::SummonHeroTimes, draws);
    if (given)
        gate.Push(IGetCardClient::AddReward, given);
}

void SummonAnswers::DrawTen(const Ref<GetCardDataItem>& banner, int pos) {
    const SampleTable& rows = server.Table("getCard");
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    const bool ten = pos == 0;
    // 0 draws ten and -1 one; a draw needs as many of the day's draws as it makes.
    if ((!ten && pos != -1) || db->dayLeftNum < (ten ? 10 : 1))
        return;
    const Ref<GetCardTenRoundUnit> round = ten ? Round(*banner) : nullptr;
    // The price that the banner's button names for what the player holds, read checked: a cell of no number would
    // read as 0, a draw for nothing.
    const std::optional<int> own = rows.Number(banner->tmpID, "exclusiveMoneyId");
    const std::optional<int> tenPrice = own ? rows.Number(banner->tmpID, "moneyValue") : std::nullopt;
    const std::optional<int> onePrice = tenPrice ? rows.Number(banner->tmpID, "chipCost1") : std::nullopt;
    if (!onePrice)
        return;
    const TenPrices prices{.ownCurrency = *own,
                           .tenDiamonds = *tenPrice,
                           .oneDiamonds = *onePrice,
                           .scale = round ? CostScaleOf(round->cutOff) : -1};
    const auto count = [&](int currency) {
        return server.Table("money").HasRow(currency) ? purse->Record(Currency{currency})->count : int64_t{0};
    };
    const Holdings held{.tenTickets = count(TenTicketCurrency),
                        .oneTickets = count(OneTicketCurrency),
                        .own = prices.ownCurrency >= 1 ? count(prices.ownCurrency) : 0};
    const DrawCost cost = ten ? TenDrawCost(prices, held) : OneDrawCost(prices, held);
    const List<Ref<ChipData>> cards = Roll(*banner, ten ? 10 : 1);
    if (cards.IsEmpty())
        return;
    // What the draw gives is weighed whole before its price is taken: a round's reward row that the table lacks
    // refuses the draw, where an id of 0 or below names none.
    List<Reward> rewards;
    if (round && round->rewardID > 0) {
        const std::optional<List<Reward>> ofRound = server.Get<RewardAnswers>()->PaidRewardsOf(round->rewardID);
        if (!ofRound)
            return;
        rewards.AddRange(*ofRound);
    }
    for (const Ref<ChipData>& card : cards)
        Give(*card, rewards);
    // A price below 0, from the banner's row, goes to the purse too, which refuses it; a free draw takes nothing.
    if (!server.Get<RewardAnswers>()->FitsPaid(rewards) || !purse->Spend(Currency{cost.currency}, cost.amount))
        return;
    banner->chipHeroIDs.Clear();
    for (const Ref<ChipData>& card : cards) {
        card->isGet = true;
        banner->chipHeroIDs.Add(card);
        banner->orangeNoGetNum = AfterCard(banner->orangeNoGetNum, *card);
    }
    // Ten cards at once count as one draw, a round of a ten-draw activity; a single card does not.
    Finish(banner, rewards, ten ? 10 : 1, ten ? 1 : 0);
    gate.Push(IGetCardClient::UpdateData, banner);
    gate.Push(IGetCardClient::UpdateCount, db->dayLeftNum);
}

Ref<GetCardTenRoundUnit> SummonAnswers::Round(const GetCardDataItem& banner) const {
    const Ref<ActivityAnswers> activities = server.Get<ActivityAnswers>();
    if (!activities)
        return nullptr;
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<activity::BaseActivity>& running : activities->activities) {
        const Ref<GetCardTenActivity> rounds = As<GetCardTenActivity>(running);
        if (!rounds || rounds->templateID != banner.tmpID ||
            ActivityAnswers::StateAt(*rounds, now) != activity::ActivityState::Processing)
            continue;
        for (const Ref<GetCardTenRoundUnit>& unit : rounds->roundUnitList)
            if (unit && unit->roundIndex == banner.getCardNum + 1)
                return unit;
    }
    return nullptr;
}

void SummonAnswers::DrawNormal(const Ref<GetCardDataItem>& banner, int pos) {
    List<Reward> rewards;
    const SampleTable& rows = server.Table("getCard");
    if (pos == 0) {
        // A free banner deals once its last positions have reset; one with a price deals for its diamonds.
        const std::optional<int> read = rows.Number(banner->tmpID, "moneyValue");
        if (!read)
            return;
        const int price = *read;
        if (!MayDealPositions(price, banner->resetSecond))
            return;
        // Each position is dealt its hero now and gives it when it is opened.
        const List<Ref<ChipData>> cards = Roll(*banner, 5);
        if (cards.IsEmpty() || !server.Get<MoneyAnswers>()->Spend(Currency::SystemYB, price))
            return;
        banner->chipHeroIDs = cards;
        banner->resetSecond = Now() + ResetSeconds;
        gate.Push(IGetCardClient::UpdateData, banner);
        return;
    }
    Ref<ChipData> card;
    int opened = 0;
    for (const Ref<ChipData>& each : banner->chipHeroIDs) {
        opened += each->isGet ? 1 : 0;
        if (each->position == pos)
            card = each;
    }
    List<int> costs;
    for (int step = 1; rows.HasColumn("chipCost" + std::to_string(step)); ++step) {
        const std::optional<int> cost = rows.Number(banner->tmpID, "chipCost" + std::to_string(step));
        if (!cost)
            return;
        costs.Add(*cost);
    }
    // The price that the panel shows for the next position and its confirmation names.
    const std::optional<int> price = PositionPrice(costs, opened);
    if (!card || card->isGet || !price)
        return;
    // The position's hero or points are weighed before its price is taken; the card keeps its points only once given.
    ChipData given = *card;
    Give(given, rewards);
    if (!server.Get<RewardAnswers>()->FitsPaid(rewards) ||
        !server.Get<MoneyAnswers>()->Spend(Currency::SystemYB, *price))
        return;
    card->itemCount = given.itemCount;
    card->isGet = true;
    Finish(banner, rewards, 1, 1);
    gate.Push(IGetCardClient::GetClipData, banner->id, pos, card->heroID, card->itemCount);
    gate.Push(IGetCardClient::UpdateCount, db->dayLeftNum);
}

void SummonAnswers::DrawChooseTen(const Ref<GetCardDataItem>& banner, int pos) {
    List<Reward> rewards;
    const int maxPools = server.Value(rows::chooseTenMaxNum, rows::ChooseTenMaxNumOtherwise);
    const int dealt = banner->chipHeroIDPools.Count();
    // -1 deals the next pool, which arrives with no chosen cards.
    if (pos == -1) {
        if (!MayDeal(dealt, maxPools))
            return;
        const Ref<ChipDatas> pool = New<ChipDatas>();
        pool->list = Roll(*banner, 10);
        if (pool->list.IsEmpty())
            return;
        banner->chipHeroIDPools.Add(pool);
        banner->chipHeroIDs.Clear();
        gate.Push(IGetCardClient::UpdateData, banner);
        return;
    }
    // A pool index takes that pool once every pool is dealt: the first is free, each further one costs the banner's
    // price, as many as the values allow.
    const int index = pos;
    const PoolTake take{.dealt = dealt,
                        .maxPools = maxPools,
                        .taken = banner->chooseIndexs.Count(),
                        .buyNum = server.Value(rows::chooseTenBuyNum, rows::ChooseTenBuyNumOtherwise),
                        .index = index,
                        .indexTaken = banner->chooseIndexs.ContainsKey(index)};
    if (RefusalOf(take) != TakeRefusal::None || db->dayLeftNum < 10)
        return;
    const std::optional<int> poolPrice = server.Table("getCard").Number(banner->tmpID, "moneyValue");
    if (!poolPrice)
        return;
    const int price = TakePrice(take.taken, *poolPrice);
    // The pool's cards are weighed whole before its price is taken.
    List<Ref<ChipData>> cards;
    for (const Ref<ChipData>& dealt : banner->chipHeroIDPools[index]->list) {
        const Ref<ChipData> card = New<ChipData>();
        card->position = dealt->position;
        card->heroID = dealt->heroID;
        card->rarity = dealt->rarity;
        card->from = dealt->from;
        card->isGet = true;
        Give(*card, rewards);
        cards.Add(card);
    }
    if (!server.Get<RewardAnswers>()->FitsPaid(rewards) ||
        !server.Get<MoneyAnswers>()->Spend(Currency::SystemYB, price))
        return;
    banner->chooseIndexs.Set(index, true);
    banner->chipHeroIDs.Clear();
    for (const Ref<ChipData>& card : cards)
        banner->chipHeroIDs.Add(card);
    Finish(banner, rewards, 10, 10);
    gate.Push(IGetCardClient::UpdateData, banner);
    gate.Push(IGetCardClient::UpdateCount, db->dayLeftNum);
}

void SummonAnswers::GiveUp(Guid id) {
    const Ref<GetCardDataItem> banner = db->items.Get(id);
    if (!banner)
        return;
    banner->chipHeroIDs.Clear();
    banner->resetSecond = -1;
    gate.Push(IGetCardClient::GiveUpData, id);
}

} // namespace game::standin
