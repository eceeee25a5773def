#include "standin/backpack/BackPackAnswers.h"

#include "base/Format.h"
#include "base/Log.h"
#include "economy/backpack/api/BackPackRules.h"
#include "economy/backpack/api/ValueRows.h"
#include "records/backpack/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <limits>
#include <map>

namespace game::standin {

using namespace backpack;
using enum BackPackEnum::ItemType;

namespace {

/// The features that own the other kinds stock those.
constexpr BackPackAnswers::Stack StartingBag[] = {
    {Item_Use, 10001, 3},   {Item_Use, 10002, 2},     {Item_Use, 10003, 1},    {Item_Use, 10004, 2},
    {Item_Use, 10005, 12},  {Item_Normal, 2001, 148}, {Item_Normal, 2002, 64}, {Item_Normal, 2003, 21},
    {Item_Normal, 2004, 4}, {Item_Normal, 2005, 1},   {Item_Normal, 2006, 2},  {Item_Normal, 2011, 10},
    {Item_Normal, 2012, 3}, {Item_Normal, 2013, 1},   {Item_Normal, 2021, 25}, {Item_Normal, 2022, 7},
};

/// The use types of usable items.
constexpr int AddRewardUse = 1, ChooseRewardUse = 2, AddDropUse = 3;

} // namespace

BackPackAnswers::BackPackAnswers(GameServer& server) : Answers(server) {
    Stock(StartingBag);

    server.Get<RewardAnswers>()->OnGrantRecords(eRewardType::BackPack, [this](const Reward& reward) {
        // A piece that does not stack is a reward of its own, which names it; a stack is the reward as it came.
        List<Reward> booked;
        for (const Ref<ItemData>& given : Give(ItemType{reward.subType}, reward.id, reward.count)) {
            if (!given->single)
                return List<Reward>{reward};
            Reward& piece = booked.Add(reward);
            piece.count = 1;
            piece.rewardGuid = given->UUID;
        }
        return booked;
    });
    server.Get<RewardAnswers>()->OnKnow(
        eRewardType::BackPack, [this](const Reward& reward) { return Knows(ItemType{reward.subType}, reward.id); });
    server.Get<RewardAnswers>()->OnWeigh(eRewardType::BackPack,
                                         [this](const List<Reward>& rewards) { return Fits(rewards); });
    gate.On(IBackPackServer::SellItem, [this](Guid guid, int count) { Sell(bag->items.Get(guid), count); });
    gate.On(IBackPackServer::SellItemByTmpID,
            [this](int id, ItemType kind, int count) { Sell(Find(kind, id), count); });
    gate.On(IBackPackServer::UseItem, std::bind_front(&BackPackAnswers::Use, this));
    gate.On(IBackPackServer::UseChooseItem, std::bind_front(&BackPackAnswers::Choose, this));
    gate.On(IBackPackServer::CrystallcChangeItem, std::bind_front(&BackPackAnswers::ExchangeCrystals, this));
}

void BackPackAnswers::PushOnSelection() {
    gate.Push(IBackPackClient::Init, bag);
}

int BackPackAnswers::Cell(ItemType kind, int id, const char* column, int fallback) const {
    if (!tables.ContainsKey(kind))
        return fallback;
    const SampleTable& table = server.Table(tables[kind]);
    return table.HasRow(id) && table.HasColumn(column) ? table.Int(id, column) : fallback;
}

Ref<ItemData> BackPackAnswers::Stock(ItemType kind, int id, int count) {
    const Ref<ItemData> item = New<ItemData>();
    item->UUID = Guid::NewGuid();
    item->itemType = kind;
    item->templateID = id;
    item->count = count;
    item->quality =
        BackPackEnum::ItemQualityEnum{Cell(kind, id, "qlty", ToNumber(BackPackEnum::ItemQualityEnum::Purple))};
    item->single = IsSingle(kind, id);
    return bag->items.Add(item->UUID, item);
}

void BackPackAnswers::Stock(std::span<const Stack> stacks) {
    for (const auto [kind, id, count] : stacks)
        Stock(kind, id, count);
}

Ref<ItemData> BackPackAnswers::Find(ItemType kind, int id) const {
    return bag->items.Values().Find(
        [=](const Ref<ItemData>& item) { return item->itemType == kind && item->templateID == id; });
}

Ref<ItemData> BackPackAnswers::GivenTo(ItemType kind, int id) const {
    return bag->items.Values().Find(
        [=](const Ref<ItemData>& item) { return item->itemType == kind && item->templateID == id && !item->single; });
}

List<Ref<ItemData>> BackPackAnswers::Stacks(ItemType kind, int id, const Ref<ItemData>& first) const {
    List<Ref<ItemData>> stacks;
    const auto named = [=](const Ref<ItemData>& item) { return item->itemType == kind && item->templateID == id; };
    if (first && named(first))
        stacks.Add(first);
    for (const Ref<ItemData>& item : bag->items.Values())
        if (named(item) && item != first)
            stacks.Add(item);
    return stacks;
}

int64_t BackPackAnswers::Count(ItemType kind, int id) const {
    int64_t count = 0;
    for (const Ref<ItemData>& stack : Stacks(kind, id))
        count += stack->count;
    return count;
}

bool BackPackAnswers::Holds(const List<Item>& items) const {
    // A count below 0, from a row, would cancel another of the same item, or give the item, if it were added first.
    for (const Item& item : items)
        if (item.count < 0)
            return false;
    std::map<std::pair<ItemType, int>, int64_t> totals;
    for (const Item& item : items)
        if (int64_t& total = totals[{item.kind, item.id}]; __builtin_add_overflow(total, item.count, &total))
            return false;
    for (const auto& [item, total] : totals)
        if (total > 0 && Count(item.first, item.second) < total)
            return false;
    return true;
}

bool BackPackAnswers::Take(const List<Item>& items) {
    if (!Holds(items))
        return false;
    // Holds has weighed the counts of each item together with all that the bag holds of it, so none fails.
    for (const Item& item : items)
        if (item.count > 0)
            Take(item.kind, item.id, item.count);
    return true;
}

List<Ref<ItemData>> BackPackAnswers::Give(ItemType kind, int id, int count) {
    // A count below nothing, from a row of a table, would shrink the stack: a giving never takes. One of nothing
    // makes nothing, not an empty stack.
    if (count <= 0)
        return {};
    if (IsSingle(kind, id))
        count = std::min(count, MostPiecesGiven);
    if (const Made* made = makers.Find(kind))
        return made->make(id, count);
    List<Ref<ItemData>> given;
    if (IsSingle(kind, id)) {
        for (int piece = 0; piece < count; ++piece)
            gate.Push(IBackPackClient::AddItem, given.Add(Stock(kind, id, 1)));
    } else if (const Ref<ItemData> stack = GivenTo(kind, id)) {
        stack->count = Added(stack->count, count);
        gate.Push(IBackPackClient::ChangeItemCount, stack->UUID, stack->count);
        given.Add(stack);
    } else {
        gate.Push(IBackPackClient::AddItem, given.Add(Stock(kind, id, count)));
    }
    return given;
}

bool BackPackAnswers::Take(const Ref<ItemData>& stack, int count) {
    if (!Covers(stack, count))
        return false;
    stack->count -= count;
    if (stack->count > 0) {
        gate.Push(IBackPackClient::ChangeItemCount, stack->UUID, stack->count);
    } else {
        gate.Push(IBackPackClient::RemoveItem, stack->UUID);
        bag->items.Remove(stack->UUID);
    }
    return true;
}

bool BackPackAnswers::Take(ItemType kind, int id, int64_t count, const Ref<ItemData>& first) {
    if (count < 1 || Count(kind, id) < count)
        return false;
    // In turn, first stack first; Stacks is a copy, which a stack taken up leaves.
    for (const Ref<ItemData>& stack : Stacks(kind, id, first)) {
        const int taken = ClampToInt(std::min<int64_t>(count, stack->count));
        if (taken > 0)
            Take(stack, taken);
        if ((count -= taken) == 0)
            break;
    }
    return true;
}

bool BackPackAnswers::Knows(ItemType kind, int id) const {
    if (const Made* made = makers.Find(kind))
        return made->makes(id);
    return tables.ContainsKey(kind) && server.Table(tables[kind]).HasRow(id);
}

bool BackPackAnswers::Fits(const List<Reward>& rewards) const {
    std::map<std::pair<ItemType, int>, int64_t> held;
    for (const Reward& reward : rewards) {
        const ItemType kind{reward.subType};
        if (reward.mainType != eRewardType::BackPack)
            continue;
        // A giving of none gives nothing whatever it names, as Give makes it.
        if (const Made* made = makers.Find(kind); made && reward.count > 0 && !made->makes(reward.id))
            return false;
        if (IsSingle(kind, reward.id)) {
            if (reward.count > MostPiecesGiven)
                return false;
            continue;
        }
        const auto [at, first] = held.try_emplace({kind, reward.id}, 0);
        if (first)
            if (const Ref<ItemData> stack = GivenTo(kind, reward.id))
                at->second = stack->count;
        // In turn, as Give adds them.
        if ((at->second += reward.count) > std::numeric_limits<int>::max())
            return false;
    }
    return true;
}

void BackPackAnswers::Sell(const Ref<ItemData>& stack, int count) {
    // Only what sells, for something and in a currency that there is; the proceeds in 64 bits, as the sale dialog
    // shows them, weighed with the purse as a grant's gold is (a currency that it keeps an amount of, no sum past its
    // 64 bits) before anything is taken.
    const int price = stack ? Cell(*stack, "price") : 0;
    const MoneyAnswers::Currency currency{stack ? Cell(*stack, "RMB_price") : 0};
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    const int64_t proceeds = int64_t{count} * price;
    if (Sellable(price, ToNumber(currency)) && purse->Fits(currency, proceeds) && Take(stack, count))
        purse->Add(currency, proceeds);
}

bool BackPackAnswers::Use(Guid guid, int count) {
    const Ref<ItemData> box = bag->items.Get(guid);
    const int use = box && box->itemType == Item_Use ? Cell(*box, "use_type") : 0;
    // A choice is used through its own request, which names what is chosen.
    if ((use != AddRewardUse && use != AddDropUse) || !Covers(box, count))
        return false;
    // A box whose reward row the table lacks would be used up for nothing: it is refused, and kept.
    const Ref<RewardAnswers> grants = server.Get<RewardAnswers>();
    const int row = Cell(*box, "p1");
    std::optional<List<Reward>> each = grants->PaidRewardsOf(row);
    if (!each)
        return false;
    // So would one whose every cell is of none: it is refused, and kept, with a line naming the first such cell.
    if (each->IsEmpty()) {
        grants->TellGivesNothing("reward", row, 0);
        return false;
    }
    if (use == AddDropUse) // each of them in turn, by the boxes left
        each = List<Reward>{(*each)[(box->count - count) % each->Count()]};
    // A reward below nothing, or one that the tables could never book, would give nothing for the boxes: the use is
    // refused with them kept, and told of once. So is one whose rewards, in 64 bits, pass an int, or would take a
    // stack past the largest int.
    if (!grants->Payable(*each))
        return false;
    const std::optional<List<Reward>> rewards = RewardAnswers::Times(*each, count);
    if (!rewards || !grants->FitsPaid(*rewards) || !Take(box, count))
        return false;
    grants->Grant(*rewards);
    return true;
}

bool BackPackAnswers::Choose(Guid guid, const List<int>& indexes) {
    const Ref<ItemData> box = bag->items.Get(guid);
    if (!box || box->itemType != Item_Use || Cell(*box, "use_type") != ChooseRewardUse ||
        indexes.Count() != Cell(*box, "p2"))
        return false;
    // A casket whose reward row the table lacks offers nothing to choose: it is refused, and kept.
    const Ref<RewardAnswers> grants = server.Get<RewardAnswers>();
    const int row = Cell(*box, "p1");
    const std::optional<List<Reward>> offer = grants->RewardsInPlace(row);
    if (!offer)
        return false;
    // Exactly the number that the box lets the player choose, each of its offer once. The offer's places are those
    // of the client's row, a cell of none among them, which gives nothing when chosen.
    for (int i = 0; i < indexes.Count(); ++i)
        if (indexes[i] < 0 || indexes[i] >= offer->Count() || indexes.IndexOf(indexes[i]) != i)
            return false;
    List<Reward> chosen;
    for (const int index : indexes)
        if ((*offer)[index].count != 0)
            chosen.Add((*offer)[index]);
    // A choice whose every cell is of none, or that chooses none, would take the casket and give nothing: it is
    // refused, and kept, with a line naming the first cell chosen, or the casket's number to choose.
    if (chosen.IsEmpty()) {
        if (indexes.IsEmpty())
            console::Error(
                Format("table {0}, row {1}, column p2: a choice of 0 gives nothing; what reads it is refused",
                       tables[Item_Use], box->templateID));
        else
            grants->TellGivesNothing("reward", row, 0, &(*offer)[indexes.First()]);
        return false;
    }
    // Weighed as a use is, the casket kept when the choice is below nothing or would not be given whole.
    if (!grants->FitsPaid(chosen) || !Take(box, 1))
        return false;
    grants->Grant(chosen);
    return true;
}

bool BackPackAnswers::ExchangeCrystals(Guid guid, int changeCount) {
    constexpr int LowCrystal = 4, HighCrystal = 5;
    const Ref<ItemData> named = bag->items.Get(guid);
    const int kind = named && named->itemType == Item_Normal ? Cell(*named, "child_type") : 0;
    if (kind != LowCrystal && kind != HighCrystal)
        return false;
    const auto value = [&](const std::array<int, 2>& rows) {
        return server.Value(rows[kind == LowCrystal ? 0 : 1], backpack::rows::ExchangeOtherwise);
    };
    const int material = value(backpack::rows::CrystalMaterial);
    const CrystalExchange exchange =
        ExchangeOf(value(backpack::rows::CrystalsPaid), value(backpack::rows::MaterialGained));
    // The crystals of every stack of the kind, as the window counts them; the named stack is taken from first.
    const Reward gained{eRewardType::BackPack, ToNumber(Item_Normal), material, changeCount};
    if (!MayExchange(exchange, Count(Item_Normal, named->templateID), changeCount) ||
        !server.Get<RewardAnswers>()->Fits({gained}))
        return false;
    // At most what is held, which MayExchange has weighed.
    Take(Item_Normal, named->templateID, CrystalsFor(exchange, changeCount), named);
    server.Get<RewardAnswers>()->Grant({gained});
    return true;
}

} // namespace game::standin
