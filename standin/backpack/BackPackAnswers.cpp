#include "standin/backpack/BackPackAnswers.h"

#include "records/backpack/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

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
    item->single = Cell(kind, id, "stack") == 1;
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

List<Ref<ItemData>> BackPackAnswers::Give(ItemType kind, int id, int count) {
    if (const Maker* make = makers.Find(kind))
        return (*make)(id, count);
    List<Ref<ItemData>> given;
    if (Cell(kind, id, "stack") == 1) {
        for (int piece = 0; piece < count; ++piece)
            gate.Push(IBackPackClient::AddItem, given.Add(Stock(kind, id, 1)));
    } else if (const Ref<ItemData> stack = Find(kind, id)) {
        gate.Push(IBackPackClient::ChangeItemCount, stack->UUID, stack->count += count);
        given.Add(stack);
    } else {
        gate.Push(IBackPackClient::AddItem, given.Add(Stock(kind, id, count)));
    }
    return given;
}

bool BackPackAnswers::Take(const Ref<ItemData>& stack, int count) {
    if (!stack || count < 1 || count > stack->count)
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

void BackPackAnswers::Sell(const Ref<ItemData>& stack, int count) {
    if (Take(stack, count))
        server.Get<MoneyAnswers>()->Add(MoneyAnswers::Currency{Cell(*stack, "RMB_price")},
                                        count * Cell(*stack, "price"));
}

bool BackPackAnswers::Use(Guid guid, int count) {
    constexpr int AddDrop = 3;
    const Ref<ItemData> box = bag->items.Get(guid);
    if (!Take(box, count))
        return false;
    List<Reward> rewards = server.Get<RewardAnswers>()->RewardsOf(Cell(*box, "p1"));
    if (Cell(*box, "use_type") == AddDrop && !rewards.IsEmpty()) // each of them in turn
        rewards = {rewards[box->count % rewards.Count()]};
    for (Reward& reward : rewards)
        reward.count *= count;
    server.Get<RewardAnswers>()->Grant(rewards);
    return true;
}

bool BackPackAnswers::Choose(Guid guid, const List<int>& indexes) {
    const Ref<ItemData> box = bag->items.Get(guid);
    if (!Take(box, 1))
        return false;
    const List<Reward> offer = server.Get<RewardAnswers>()->RewardsOf(Cell(*box, "p1"));
    List<Reward> chosen;
    for (const int index : indexes)
        chosen.Add(offer[index]);
    server.Get<RewardAnswers>()->Grant(chosen);
    return true;
}

bool BackPackAnswers::ExchangeCrystals(Guid guid, int changeCount) {
    constexpr int LowCrystal = 4;
    const Ref<ItemData> crystals = bag->items.Get(guid);
    if (!crystals)
        return false;
    const auto value = [&](int lowKey, int highKey) {
        return server.Table("value").Int(Cell(*crystals, "child_type") == LowCrystal ? lowKey : highKey, "value");
    };
    const int material = value(1602, 1603);
    const int paidEach = value(1604, 1606);
    const int gainedEach = value(1605, 1607);
    if (!Take(crystals, changeCount / gainedEach * paidEach))
        return false;
    server.Get<RewardAnswers>()->Grant({Reward{eRewardType::BackPack, ToNumber(Item_Normal), material, changeCount}});
    return true;
}

} // namespace game::standin
