#include "standin/money/MoneyAnswers.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "records/money/Remote.h"
#include "records/player/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <map>

namespace game::standin {

using namespace money;

namespace {

constexpr int NotEnoughTip = 1502;
constexpr int TierCount = 8;

/// Whether a row's "addDayReset" list names the refresh row: numbers between "#", spaces left out, a piece that is no
/// number read as 0, as the client reads the column.
bool NamesRefresh(const std::string& list, int refreshId) {
    if (list.empty())
        return false;
    for (const std::string& piece : Split(Replace(list, " ", ""), '#'))
        if (ParseIntOr(piece, 0) == refreshId)
            return true;
    return false;
}

} // namespace

MoneyAnswers::MoneyAnswers(GameServer& server) : Answers(server) {
    KeepTheTablesCurrencies();

    // A gain of none, which Fits passes whatever its currency, changes nothing.
    server.Get<RewardAnswers>()->OnGrant(eRewardType::Money, [this](const Reward& reward) {
        if (reward.count != 0)
            Add(Currency{reward.id}, reward.count);
    });
    server.Get<RewardAnswers>()->OnKnow(eRewardType::Money,
                                        [this](const Reward& reward) { return Keeps(Currency{reward.id}); });
    server.Get<RewardAnswers>()->OnWeigh(eRewardType::Money,
                                         [this](const List<Reward>& rewards) { return Fits(rewards); });
    gate.Answer(IMoneyServer::CheckBuyMoneyTip, true);
    gate.Answer(IMoneyServer::CheckBuyMoneyTipForCost, true);
    gate.On(IMoneyServer::BuyMoney, std::bind_front(&MoneyAnswers::BuyNextTier, this));
    // A client names these amounts: one of nothing or less is refused, since a negative price or spending would pay
    // the player.
    gate.On(IMoneyServer::BuyMoneyForCost, [this](Currency type, int addCount, Currency costType, int cost, bool tip) {
        return addCount > 0 && cost >= 0 && Buy(type, addCount, costType, cost, tip);
    });
    gate.On(IMoneyServer::CostMoney, [this](Currency type, int64_t count) { return count > 0 && Spend(type, count); });
    // A game master's request, as its interface marks it.
    gate.On(IMoneyServer::AddMoney_GM, [this](Currency type, int count) {
        const Ref<ProfileAnswers> profile = this->server.Get<ProfileAnswers>();
        if (profile && profile->saved->permission == PlayerPermissonEnum::GM)
            Add(type, count);
    });
    gate.On(IMoneyServer::SyncMoneyBuyTip, [this](Currency type, bool buyTip) {
        Record(type)->buyTip = buyTip;
        gate.Push(IMoneyClient::ChangeMoney, Record(type));
    });
}

void MoneyAnswers::OnTableSet(const std::string& name) {
    if (name == "money")
        KeepTheTablesCurrencies();
}

void MoneyAnswers::KeepTheTablesCurrencies() {
    const SampleTable& table = server.Table("money");
    List<Currency> dropped;
    for (const auto& [type, record] : purse->allMoney)
        if (!table.HasRow(ToNumber(type)))
            dropped.Add(type);
    for (const Currency type : dropped)
        purse->allMoney.Remove(type);
    for (const int id : table.ids()) {
        if (Keeps(Currency{id}))
            continue;
        const Ref<SC_Money_Item> record = purse->allMoney.Add(Currency{id}, New<SC_Money_Item>());
        record->mType = Currency{id};
        record->count = record->initValue = table.Int(id, "initValue");
        record->addLimit = table.Int(id, "addLimit");
        record->addRefreshValue = table.Int(id, "addRefreshValue");
        record->buyMoneyMaxNum = table.Int(id, "buyMoneyMaxNum");
        record->buyTip = true;
    }
}

void MoneyAnswers::PushOnSelection() {
    gate.Push(IMoneyClient::AllMoney, purse);
}

void MoneyAnswers::OnRefresh(int refreshId) {
    const SampleTable& table = server.Table("money");
    for (const auto& [type, record] : purse->allMoney) {
        const int id = ToNumber(type);
        if (!table.HasRow(id))
            continue;
        const bool refills = table.Int(id, "dayReset") == refreshId && record->count < record->initValue;
        const bool rebuys = table.Int(id, "buyReset") == refreshId && record->buyNum != 0;
        if (refills)
            record->count = record->initValue;
        if (rebuys)
            record->buyNum = 0;
        if (refills || rebuys)
            gate.Push(IMoneyClient::ChangeMoney, record);
        if (record->addRefreshValue > 0 && NamesRefresh(table.Text(id, "addDayReset"), refreshId))
            Refill(type, record->addRefreshValue, record->addLimit);
    }
}

void MoneyAnswers::Refill(Currency type, int64_t amount, int64_t limit) {
    const Ref<SC_Money_Item>& record = Record(type);
    if (amount <= 0 || record->count >= limit)
        return;
    record->count = std::min(record->count + amount, limit);
    gate.Push(IMoneyClient::ChangeMoney, record);
}

void MoneyAnswers::Add(Currency type, int64_t count) {
    gate.Push(IMoneyClient::ChangeMoneyCount, type, Record(type)->count += count);
}

bool MoneyAnswers::Spend(Currency type, int64_t count) {
    return Spend(List<Cost>{{type, count}});
}

bool MoneyAnswers::Spend(const List<Cost>& costs) {
    if (const int refused = Refused(costs); refused >= 0)
        return Refuse(costs[refused]);
    for (const Cost& cost : costs)
        if (cost.count > 0)
            Take(cost.type, cost.count);
    return true;
}

bool MoneyAnswers::Spend(const List<Cost>& costs, const List<Item>& items) {
    const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();
    if (!bag->Holds(items) || !Spend(costs))
        return false;
    bag->Take(items);
    return true;
}

bool MoneyAnswers::SpendSilently(const List<Cost>& costs, const List<Item>& items) {
    return Holds(costs, items) && Spend(costs, items);
}

bool MoneyAnswers::Holds(const List<Cost>& costs) const {
    return Refused(costs) < 0;
}

bool MoneyAnswers::Holds(const List<Cost>& costs, const List<Item>& items) const {
    return server.Get<BackPackAnswers>()->Holds(items) && Holds(costs);
}

bool MoneyAnswers::Fits(const List<Reward>& gains) const {
    std::map<Currency, int64_t> totals;
    for (const Reward& gain : gains)
        if (!Adds(totals, Currency{gain.id}, gain.count))
            return false;
    return true;
}

bool MoneyAnswers::Fits(Currency type, int64_t gain) const {
    std::map<Currency, int64_t> totals;
    return Adds(totals, type, gain);
}

bool MoneyAnswers::Adds(std::map<Currency, int64_t>& totals, Currency type, int64_t gain) const {
    // A gain in a currency that the purse keeps no amount of has no record to add to, and the amounts of one
    // currency, added in turn to what is held, stay in the 64 bits that the purse keeps.
    if (gain == 0)
        return true;
    if (!Keeps(type))
        return false;
    const auto [at, first] = totals.try_emplace(type, Record(type)->count);
    return !__builtin_add_overflow(at->second, gain, &at->second);
}

int MoneyAnswers::Refused(const List<Cost>& costs) const {
    // A price below nothing, from a row of a table or a factor of one, would pay the player. Each price is weighed with
    // the ones before it in its currency, so that a currency named twice is paid twice. A price in diamonds takes the
    // given ones first and what they lack from the paid ones, so a paid price is weighed with that lack.
    std::map<Currency, int64_t> totals;
    const auto held = [this](Currency type) { return Record(type)->count; };
    for (int i = 0; i < costs.Count(); ++i) {
        const Cost& cost = costs[i];
        if (cost.count < 0)
            return i;
        // Nothing to pay changes no total, and may name a currency that the purse keeps no amount of; something to
        // pay in such a currency, from a row, is a price that the purse lacks.
        if (cost.count == 0)
            continue;
        if (!Keeps(cost.type))
            return i;
        int64_t& total = totals[cost.type];
        if (__builtin_add_overflow(total, cost.count, &total))
            return i;
        const bool diamonds = cost.type == Currency::SystemYB || cost.type == Currency::RechargeYB;
        const auto paid = totals.find(Currency::SystemYB);
        const int64_t missing =
            paid == totals.end() ? 0 : std::max<int64_t>(paid->second - held(Currency::SystemYB), 0);
        if (diamonds ? totals[Currency::RechargeYB] + missing > held(Currency::RechargeYB) : total > held(cost.type))
            return i;
    }
    return -1;
}

bool MoneyAnswers::Refuse(const Cost& cost) {
    // A currency that the purse keeps no amount of has no name to tell.
    if (cost.count < 0 || !Keeps(cost.type))
        return false;
    if (cost.type == Currency::SystemYB)
        gate.Push(IMoneyClient::YBNotEnough);
    else
        gate.Push(IPublicClient::ShowTipMsg, NotEnoughTip,
                  {server.Table("en/money_s").Text(ToNumber(cost.type), "tpname")});
    return false;
}

void MoneyAnswers::Take(Currency type, int64_t count) {
    const int64_t missing = type == Currency::SystemYB ? std::max<int64_t>(count - Record(type)->count, 0) : 0;
    if (missing > 0)
        Add(Currency::RechargeYB, -missing);
    Add(type, missing - count);
    onSpent.Raise(type, count);
}

bool MoneyAnswers::BuyNextTier(Currency type, bool buyTip) {
    // What is bought and what it costs, read checked: a cell of no number would read as 0, a tier for nothing.
    const auto cell = [&](const char* column, int64_t tier = 0) {
        return server.Table("money").Number(ToNumber(type), Format(column, tier));
    };
    if (Record(type)->NotEnough())
        return false;
    int64_t tier = std::min<int64_t>(Record(type)->buyNum + 1, TierCount);
    std::optional<int> adds = cell("buyMoneyAddCount{0}", tier);
    while (adds && tier > 1 && *adds < 1)
        adds = cell("buyMoneyAddCount{0}", --tier);
    const std::optional<int> costType = adds ? cell("buyMoneyType") : std::nullopt;
    const std::optional<int> cost = costType ? cell("buyMoneyCount{0}", tier) : std::nullopt;
    if (!cost)
        return false;
    return Buy(type, *adds, Currency{*costType}, *cost, buyTip);
}

bool MoneyAnswers::Buy(Currency type, int addCount, Currency costType, int cost, bool buyTip) {
    if (!Spend(costType, cost))
        return false;
    const Ref<SC_Money_Item>& record = Record(type);
    record->count += addCount;
    record->buyTip = buyTip;
    ++record->buyNum;
    gate.Push(IMoneyClient::ChangeMoney, record);
    return true;
}

} // namespace game::standin
