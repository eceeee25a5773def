#include "standin/shop/ShopAnswers.h"

#include "economy/shop/api/ShopRules.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/player/Remote.h"
#include "records/shop/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <vector>

namespace game::standin {

using namespace shop;

namespace {

/// The quality of a hero that the hero table lacks.
constexpr int UnknownQuality = 3;

} // namespace

ShopAnswers::ShopAnswers(GameServer& server) : Answers(server) {
    FillShelves();
    gate.On(IShopServer::AskRefreshShop, std::bind_front(&ShopAnswers::Refresh, this));
    gate.On(IShopServer::BuyShopItem, std::bind_front(&ShopAnswers::Buy, this));
    gate.On(IShopServer::GetShopList, [this](int shopId) {
        if (const Ref<ShopData> shop = Shop(shopId))
            Send({shop});
    });
    gate.On(IShopServer::SyncShopOpenTime, [this](int shopId) {
        const Ref<ShopData> shop = Shop(shopId);
        return shop ? (shop->openedAfterRefresh = true) : false;
    });
    gate.On(IShopServer::NotifyNewShopEnd, [this](int shopId) {
        if (const Ref<ShopData> shop = Shop(shopId))
            for (const Ref<ShopItem>& item : shop->shopList)
                item->dbItem->isNew = false;
    });
    gate.On(IShopServer::StartTrade, [this](const Ref<TradeUpData>& upData) {
        const Ref<TradeData> trade = New<TradeData>();
        trade->success = Find(upData->itemGuid).second != nullptr;
        trade->order = trade->success ? Guid::NewGuid() : Guid();
        return trade;
    });
    gate.On(IShopServer::EndTrade, [this](Guid guid) { return Find(guid).second != nullptr; });
    server.Get<PayAnswers>()->onPaid.Add<&ShopAnswers::Deliver>(this);
}

void ShopAnswers::PushOnSelection() {
    selected = true;
    Send(shops);
    gate.Push(IShopClient::UpdateShopRecord, records);
}

void ShopAnswers::Send(const List<Ref<ShopData>>& sent) {
    for (const Ref<ShopData>& shop : sent)
        shop->refreshTimeLeft = SecondsToRefresh(shop->refreshId);
    CountDown();
    gate.Push(IShopClient::GetShopList, sent);
}

int64_t ShopAnswers::SecondsToRefresh(int refreshId) const {
    if (refreshId <= 0)
        return 0;
    // The countdown ends at or just after the time, in whole seconds of the clock.
    const DateTime now = Clock::Current().LocalNow();
    const std::optional<DateTime> next = server.NextRefresh(refreshId, now.AddSeconds(LongestCountdown));
    return next ? TimeInfo(*next).totalSecondL - TimeInfo(now).totalSecondL : LongestCountdown;
}

void ShopAnswers::OnRefresh(int refreshId) {
    List<Ref<ShopData>> renewed;
    for (const Ref<ShopData>& shop : shops)
        if (shop->refreshId == refreshId) {
            Renew(*shop);
            renewed.Add(shop);
        }
    // Goods whose own row it is start again; those of a shelf that is not new now are told of alone.
    List<Ref<ShopItem>> restocked;
    for (const Ref<ShopData>& shop : shops)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (OwnRefresh(*item) == refreshId) {
                Restock(*item);
                if (!renewed.Contains(shop))
                    restocked.Add(item);
            }
    if (!renewed.IsEmpty())
        Send(renewed);
    for (const Ref<ShopItem>& item : restocked)
        gate.Push(IShopClient::UpdateShopItem, item);
}

void ShopAnswers::Renew(ShopData& shop) {
    const SampleTable& goods = server.Table("shop_item");
    for (const Ref<ShopItem>& item : shop.shopList) {
        item->dbItem->guid = Guid::NewGuid();
        // A limit of a day, a week or a month runs by its own period: a new shelf leaves what was bought in it.
        if (OwnRefresh(*item) < 1)
            Restock(*item);
        // Timed goods on a new shelf have their whole time again, counted from the next send.
        const int templateId = item->dbItem->templateid;
        if (const int lifeTime = goods.HasRow(templateId) ? goods.Int(templateId, "lifeTime") : 0; lifeTime > 0) {
            item->leftTime = lifeTime;
            endsAt.Remove(item);
        }
    }
    shop.openedAfterRefresh = false;
}

void ShopAnswers::Restock(ShopItem& item) {
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item.dbItem->templateid;
    item.dbItem->canBuyCount = NewGoodsPurchases(goods.HasRow(templateId) ? goods.Int(templateId, "limit_num") : 0);
    item.dbItem->buyCount = 0;
}

int ShopAnswers::OwnRefresh(const ShopItem& item) {
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item.dbItem->templateid;
    return goods.HasRow(templateId) ? goods.Int(templateId, "refresh_id") : 0;
}

Ref<ShopData> ShopAnswers::NewShop(int shopId, int type, int refreshId) {
    const Ref<ShopData> shop = shops.Add(New<ShopData>());
    shop->shopId = shopId;
    shop->shopType = Shop_Enum{type};
    shop->refreshId = refreshId;
    return shop;
}

void ShopAnswers::FillShelves() {
    const SampleTable& rules = server.Table("shop_rule");
    for (const int shopId : rules.ids())
        NewShop(shopId, rules.Int(shopId, "type"), rules.Int(shopId, "refresh_id"));
    // What the market shows: a discount, a limit partly used, a free crate, a sold-out shard, an unlimited
    // diamond price and a crystal that is on sale for an hour. Honour buys a moon factor, which Isolt's board wants
    // at its step, and a star factor, which no board on a team wants yet.
    Stock(1, 101, -1, 0, 80);
    Stock(1, 102, 2, 3);
    Stock(1, 103, 1);
    Stock(1, 104, 0, 1);
    Stock(1, 105, -1);
    Stock(1, 106, 1, 0, 0, 3600);
    Stock(2, 201, 3);
    Stock(2, 202, -1);
    Stock(2, 203, -1);
    Stock(3, 301, -1);
    Stock(3, 302, -1);
    Stock(3, 303, -1);
    Stock(4, 401, -1);
    Stock(5, 501, 1);
    Stock(5, 502, 1);
    Stock(6, 601, 1);
    // The guild shop, which shows to members only: star stones, three at most, and ore for guild medals.
    Stock(7, 701, 3);
    Stock(7, 702, -1);
}

Ref<ShopItem> ShopAnswers::Stock(int shopId, int templateId, int canBuyCount, int buyCount, float discount,
                                 int leftTime) {
    const Ref<ShopData> shop = Shop(shopId);
    const Ref<ShopItem> item = shop->shopList.Add(New<ShopItem>());
    item->dbItem = New<ShopDBItem>();
    item->dbItem->guid = Guid::NewGuid();
    item->dbItem->templateid = templateId;
    item->dbItem->canBuyCount = canBuyCount;
    item->dbItem->buyCount = buyCount;
    item->dbItem->discount = discount;
    item->leftTime = leftTime;
    item->shopid = shopId;
    if (leftTime > 0 && selected)
        endsAt.Set(item, Clock::Current().LocalNow().AddSeconds(leftTime));
    return item;
}

// The time of goods put on a shelf before the player was selected runs from the selection.
void ShopAnswers::CountDown() {
    const DateTime now = Clock::Current().LocalNow();
    for (const Ref<ShopData>& shop : shops)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (item->leftTime > 0 && !endsAt.ContainsKey(item))
                endsAt.Set(item, now.AddSeconds(item->leftTime));
    for (const auto& [item, end] : endsAt)
        item->leftTime = std::max(0, static_cast<int>((end - now).totalSeconds()));
}

bool ShopAnswers::Ended(const Ref<ShopItem>& item) const {
    const DateTime* end = endsAt.Find(item);
    return end && Clock::Current().LocalNow() >= *end;
}

Ref<ShopData> ShopAnswers::Shop(int shopId) const {
    return shops.Find([&](const Ref<ShopData>& shop) { return shop->shopId == shopId; });
}

Ref<ShopItem> ShopAnswers::Goods(int templateId) const {
    for (const Ref<ShopData>& shop : shops)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (item->dbItem->templateid == templateId)
                return item;
    return nullptr;
}

std::pair<Ref<ShopData>, Ref<ShopItem>> ShopAnswers::Find(Guid guid) const {
    for (const Ref<ShopData>& shop : shops)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (item->dbItem->guid == guid)
                return {shop, item};
    return {};
}

GoodsState ShopAnswers::StateOf(const ShopItem& item) const {
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item.dbItem->templateid;
    GoodsState state{.moneyId = goods.Int(templateId, "money_id"),
                     .price = goods.Int(templateId, "price"),
                     .discount = item.dbItem->discount,
                     .buyCount = item.dbItem->buyCount,
                     .canBuyCount = item.dbItem->canBuyCount};
    if (state.moneyId != CardPointMoney)
        return state;
    // Card points follow the ladder of the quality of the hero that the goods' first reward names.
    const SampleTable& heroes = server.Table("hero");
    const int hero = goods.Int(templateId, "r1_p1");
    const int ladderId = LadderOf(heroes.HasRow(hero) ? heroes.Int(hero, "rarity") : UnknownQuality);
    const SampleTable& ladders = server.Table("shop_chip");
    if (!ladders.HasRow(ladderId))
        return state;
    std::vector<LadderStep> steps;
    for (int step = 1; ladders.HasColumn("price" + std::to_string(step)); ++step)
        if (const int cost = ladders.Int(ladderId, "price" + std::to_string(step)); cost > 0)
            steps.push_back({.upTo = ladders.Int(ladderId, "quantity" + std::to_string(step)), .cost = cost});
    state.ladder = PriceAt(steps, state.buyCount);
    return state;
}

Ref<ShopBuyResult> ShopAnswers::Buy(Guid guid, int count) {
    const Ref<ShopBuyResult> answer = New<ShopBuyResult>();
    const auto [shop, item] = Find(guid);
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item ? item->dbItem->templateid : 0;
    const GoodsState state = item ? StateOf(*item) : GoodsState{};
    const PurchaseRefusal refusal =
        RefusalOf(Purchase{.onSale = item && !Ended(item), .count = count, .left = PurchasesLeft(state)});
    const auto refuse = [&](int tip) {
        gate.Push(IPublicClient::ShowTipMsg, tip, {});
        return answer;
    };
    if (refusal != PurchaseRefusal::None)
        return refuse(TipOf(refusal, item ? goods.Int(templateId, "limit_num") : 0));
    if (const auto* rule = restrictions.Find(item->shopid))
        if (const int tip = (*rule)(*item); tip != 0)
            return refuse(tip);
    // Goods that the player could not hold, or that give below nothing, are refused before anything is paid.
    const std::optional<List<Reward>> rewards = Granted(*item, count);
    if (!rewards)
        return refuse(LimitReachedTip);
    // A price below 0, from the goods' row, goes to the purse too, which refuses it; free goods take nothing.
    const int price = UnitPrice(state);
    if (state.moneyId == RMBMoney ||
        !server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency{state.moneyId}, int64_t{price} * count))
        return answer;
    if (item->dbItem->canBuyCount > 0)
        item->dbItem->canBuyCount -= count;
    item->dbItem->buyCount += count;
    onBought.Raise(item, count);
    server.Get<RewardAnswers>()->Grant(*rewards);
    answer->result = true;
    answer->buyItem = item;
    return answer;
}

std::optional<List<Reward>> ShopAnswers::Granted(const ShopItem& item, int count) const {
    List<Reward> each;
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item.dbItem->templateid;
    const Ref<RewardAnswers> granting = server.Get<RewardAnswers>();
    for (int slot = 1; !rights.Contains(item.shopid) && goods.HasColumn("r" + std::to_string(slot)); ++slot) {
        const std::string r = "r" + std::to_string(slot);
        if (const int type = goods.Int(templateId, r); type > 0)
            each.Add(granting->MakeReward(type, goods.Int(templateId, r + "_p1"), goods.Int(templateId, r + "_p2")));
    }
    std::optional<List<Reward>> granted = RewardAnswers::Times(each, count);
    if (const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>(); granted && bag && !bag->Fits(*granted))
        return std::nullopt;
    return granted;
}

void ShopAnswers::Refresh(int shopId) {
    const Ref<ShopData> shop = Shop(shopId);
    if (!shop)
        return;
    const SampleTable& rules = server.Table("shop_rule");
    const auto currency = MoneyAnswers::Currency{rules.Int(shopId, "money_id")};
    // The player agreed to the price of the next refresh: without one in hand, it is bought at that price.
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    if (purse->Record(currency)->count < 1 && !purse->BuyNextTier(currency, purse->Record(currency)->buyTip))
        return;
    if (!purse->Spend(currency, 1))
        return;
    Renew(*shop);
    Send({shop});
}

void ShopAnswers::Deliver(const Ref<platform::OrderParamBaseInfo>& order) {
    const auto [shop, item] = Find(order->shopId);
    if (!item)
        return;
    item->dbItem->buyCount += 1;
    const Ref<ShopRecord> record = records.Add(New<ShopRecord>());
    record->guid = order->orderId;
    record->cost = static_cast<int>(order->payMoney.ToDouble());
    record->reward = New<RewardSet>();
    record->time = Clock::Current().LocalNow();
    onBought.Raise(item, 1);
    gate.Push(IShopClient::UpdateShopItem, item);
    gate.Push(IShopClient::UpdateShopRecord, records);
}

} // namespace game::standin
