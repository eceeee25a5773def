#include "standin/shop/ShopAnswers.h"

#include "economy/shop/api/ShopRules.h"
#include "framework/BaseRandom.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/player/Remote.h"
#include "records/shop/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/payment/PayAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tables/CellLists.h"

#include <utility>
#include <vector>

namespace game::standin {

using namespace shop;

namespace {

/// The quality of a hero that the hero table lacks.
constexpr int UnknownQuality = 3;
/// The goods' own slots start at type 1, as the client's goods keep them: a slot of a type below it is empty.
constexpr int FirstGoodsType = 1;

/// What the sample player has bought of the market's first shelf: three of the weekly petals, and the one star shard
/// that it sells.
struct Bought {
    int templateId;
    int count;
};
constexpr Bought SamplePurchases[] = {{102, 3}, {104, 1}};

} // namespace

ShopAnswers::ShopAnswers(GameServer& server) : Answers(server) {
    const SampleTable& rules = server.Table("shop_rule");
    for (const int shopId : rules.ids())
        NewShop(shopId, rules.Int(shopId, "type"), rules.Int(shopId, "refresh_id"));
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
    Shelve();
    selected = true;
    Send(shops);
    gate.Push(IShopClient::UpdateShopRecord, records);
}

void ShopAnswers::OnNewCharacter(DateTime) {
    samplePurchases = false;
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
    if (!stocked)
        return; // the first shelves, put up later, are new then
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

void ShopAnswers::OnTableSet(const std::string& name) {
    rows.OnTableSet(name);
    if (name != "shop_rule")
        return;
    // A shop's kind and refresh follow its rule; a shelf follows it from the next one put up.
    const SampleTable& rules = server.Table(name);
    for (const Ref<ShopData>& shop : shops)
        if (rules.HasRow(shop->shopId)) {
            shop->shopType = Shop_Enum{rules.Int(shop->shopId, "type")};
            shop->refreshId = rules.Int(shop->shopId, "refresh_id");
        }
}

void ShopAnswers::Renew(ShopData& shop) {
    if (rows.CanMake())
        PutUpShelf(shop);
    else
        due.Add(shop.shopId);
    // What other answers stock stays on sale under a new identity.
    const SampleTable& goods = server.Table("shop_item");
    for (const Ref<ShopItem>& item : shop.shopList) {
        if (shelved.Contains(item))
            continue;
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
    return OwnRefresh(item.dbItem->templateid);
}

int ShopAnswers::OwnRefresh(int templateId) {
    const SampleTable& goods = server.Table("shop_item");
    return goods.HasRow(templateId) ? goods.Int(templateId, "refresh_id") : 0;
}

Ref<ShopData> ShopAnswers::NewShop(int shopId, int type, int refreshId) {
    const Ref<ShopData> shop = shops.Add(New<ShopData>());
    shop->shopId = shopId;
    shop->shopType = Shop_Enum{type};
    shop->refreshId = refreshId;
    return shop;
}

Ref<ShopData> ShopAnswers::Record(int shopId) const {
    return shops.Find([&](const Ref<ShopData>& shop) { return shop->shopId == shopId; });
}

void ShopAnswers::Shelve() {
    // The shelves are made of the client's rows, which are there once the client in the process has loaded its tables
    // or the stand-in has loaded its own; until then a shop holds only what other answers stock.
    if (!rows.CanMake())
        return;
    for (const int shopId : std::exchange(due, {}))
        PutUpShelf(*Record(shopId));
    if (std::exchange(stocked, true))
        return;
    for (const Ref<ShopData>& shop : shops)
        PutUpShelf(*shop);
    for (const Bought& bought : SamplePurchases)
        if (const Ref<ShopItem> item = samplePurchases ? Goods(bought.templateId) : nullptr) {
            item->dbItem->buyCount += bought.count;
            item->dbItem->canBuyCount = std::max(0, item->dbItem->canBuyCount - bought.count);
        }
}

// The server's rule of a shop's goods: its rule lists its shelves, each of which holds one goods row, and it sells them
// in that order. A random shop sells `shelf_num` of them, drawn at each new shelf, each shelf once, in the order of the
// list; a `shelf_num` of 0 or less, or of all the shelves or more, sells them all. A static shop (`refresh_id` below 0)
// is never random, as the check of the rule says. A shelf that has no row, or no goods, holds nothing.
List<int> ShopAnswers::GoodsOnShelves(int shopId) {
    const SampleTable& rules = server.Table("shop_rule");
    if (!rules.HasRow(shopId))
        return {};
    List<int> listed = CommonUtils::SplitArrayInt(rules.Text(shopId, "shop_shelf_id"));
    if (listed.Count() > MostShelves)
        listed.RemoveRange(MostShelves, listed.Count() - MostShelves);
    const SampleTable& shelves = server.Table("shop_shelf");
    List<int> goods;
    for (const int shelf : listed)
        if (const int templateId = shelf > 0 && shelves.HasRow(shelf) ? shelves.Int(shelf, "shop_item_id") : 0;
            templateId > 0)
            goods.Add(templateId);
    const bool random = rules.Int(shopId, "israndom") > 0 && rules.Int(shopId, "refresh_id") >= 0;
    const int sold = rules.Int(shopId, "shelf_num");
    if (!random || sold <= 0 || sold >= goods.Count())
        return goods;
    List<int> left;
    for (int place = 0; place < goods.Count(); ++place)
        left.Add(place);
    List<int> drawn;
    while (drawn.Count() < sold) {
        const int at = BaseRandom::Next(left.Count());
        drawn.Add(left[at]);
        left.RemoveAt(at);
    }
    drawn.Sort();
    List<int> chosen;
    for (const int place : drawn)
        chosen.Add(goods[place]);
    return chosen;
}

void ShopAnswers::PutUpShelf(ShopData& shop) {
    List<Ref<ShopItem>> before;
    for (const Ref<ShopItem>& item : shop.shopList)
        if (shelved.Contains(item))
            before.Add(item);
    for (const Ref<ShopItem>& item : before) {
        shop.shopList.Remove(item);
        shelved.Remove(item);
        endsAt.Remove(item);
    }
    // Every shelf draws from a seed of its own, so that the stand-in stocks alike in every run.
    const BaseRandom::Seeded seeded(seed + shelvesPutUp++);
    const SampleTable& goods = server.Table("shop_item");
    int place = 0;
    for (const int templateId : GoodsOnShelves(shop.shopId)) {
        const Ref<ShopDBItem> made = rows.NewGoods(templateId);
        if (!made)
            continue;
        // A limit of a day, a week or a month runs by its own period: the new goods keep what was bought of the old.
        const int old =
            OwnRefresh(templateId) >= 1
                ? before.FindIndex([&](const Ref<ShopItem>& item) { return item->dbItem->templateid == templateId; })
                : -1;
        if (old >= 0) {
            made->canBuyCount = before[old]->dbItem->canBuyCount;
            made->buyCount = before[old]->dbItem->buyCount;
            before.RemoveAt(old);
        }
        const Ref<ShopItem> item = New<ShopItem>();
        item->dbItem = made;
        item->shopid = shop.shopId;
        // Timed goods on a new shelf have their whole time, counted from the next send.
        item->leftTime = std::max(0, goods.Int(templateId, "lifeTime"));
        shop.shopList.Insert(place++, item);
        shelved.Add(item);
    }
}

Ref<ShopItem> ShopAnswers::Stock(int shopId, int templateId, int canBuyCount, int buyCount, float discount,
                                 int leftTime) {
    const Ref<ShopData> shop = Record(shopId);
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

Ref<ShopData> ShopAnswers::Shop(int shopId) {
    Shelve();
    return Record(shopId);
}

Ref<ShopItem> ShopAnswers::Goods(int templateId) {
    Shelve();
    for (const Ref<ShopData>& shop : shops)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (item->dbItem->templateid == templateId)
                return item;
    return nullptr;
}

std::pair<Ref<ShopData>, Ref<ShopItem>> ShopAnswers::Find(Guid guid) {
    Shelve();
    for (const Ref<ShopData>& shop : shops)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (item->dbItem->guid == guid)
                return {shop, item};
    return {};
}

std::optional<GoodsState> ShopAnswers::StateOf(const ShopItem& item) const {
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item.dbItem->templateid;
    // What the player pays is read checked: a price of no number would read as 0, and sell the goods for nothing.
    const std::optional<int> moneyId = goods.Number(templateId, "money_id");
    const std::optional<int> price = moneyId ? goods.Number(templateId, "price") : std::nullopt;
    if (!price)
        return std::nullopt;
    GoodsState state{.moneyId = *moneyId,
                     .price = *price,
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
    for (int step = 1; ladders.HasColumn("price" + std::to_string(step)); ++step) {
        const std::optional<int> cost = ladders.Number(ladderId, "price" + std::to_string(step));
        if (!cost)
            return std::nullopt;
        if (*cost <= 0)
            continue;
        const std::optional<int> upTo = ladders.Number(ladderId, "quantity" + std::to_string(step));
        if (!upTo)
            return std::nullopt;
        steps.push_back({.upTo = *upTo, .cost = *cost});
    }
    state.ladder = PriceAt(steps, state.buyCount);
    return state;
}

Ref<ShopBuyResult> ShopAnswers::Buy(Guid guid, int count) {
    const Ref<ShopBuyResult> answer = New<ShopBuyResult>();
    const auto [shop, item] = Find(guid);
    const SampleTable& goods = server.Table("shop_item");
    const int templateId = item ? item->dbItem->templateid : 0;
    // Goods whose price cannot be read are refused with no tip, as goods of a row below nothing are, and take nothing.
    const std::optional<GoodsState> read = item ? StateOf(*item) : GoodsState{};
    if (!read)
        return answer;
    const GoodsState& state = *read;
    const PurchaseRefusal refusal =
        RefusalOf(Purchase{.onSale = item && !Ended(item), .count = count, .left = PurchasesLeft(state)});
    const auto refuse = [&](int tip) {
        gate.Push(IPublicClient::ShowTipMsg, tip, {});
        return answer;
    };
    if (refusal != PurchaseRefusal::None)
        return refuse(TipOf(refusal, item ? goods.Int(templateId, "limit_num") : 0));
    // Goods whose row gives below nothing, or nothing at all for the price, are refused with no tip, as a price below 0
    // is: the fault is the row's, and no tip would tell the player what to change; each is told in the log.
    const List<Reward> each = GoodsOf(*item);
    if (RewardAnswers::TellsBelowNothing(each))
        return answer;
    if (each.IsEmpty() && !rights.Contains(item->shopid)) {
        server.Get<RewardAnswers>()->TellGivesNothing("shop_item", templateId, FirstGoodsType);
        return answer;
    }
    if (const auto* rule = restrictions.Find(item->shopid)) {
        if (const int tip = (*rule)(*item, count); tip == RefusedUntold)
            return answer;
        else if (tip != 0)
            return refuse(tip);
    }
    // Goods that the player could not hold are refused before anything is paid.
    const std::optional<List<Reward>> rewards = Granted(*item, count);
    if (!rewards)
        return refuse(CannotHoldTip);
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

List<Reward> ShopAnswers::GoodsOf(const ShopItem& item) const {
    if (rights.Contains(item.shopid))
        return {};
    // Read as every paid road reads its cells: a row that no road can read fails the purchase before anything is
    // taken. Their rewards carry no quality.
    List<Reward> each =
        server.Get<RewardAnswers>()->CellsOf("shop_item", item.dbItem->templateid, false, FirstGoodsType);
    for (Reward& reward : each)
        reward.quality = 0;
    return each;
}

std::optional<List<Reward>> ShopAnswers::Granted(const ShopItem& item, int count) const {
    const Ref<RewardAnswers> granting = server.Get<RewardAnswers>();
    std::optional<List<Reward>> granted = RewardAnswers::Times(GoodsOf(item), count);
    if (granted && !granting->FitsPaid(*granted))
        return std::nullopt;
    return granted;
}

void ShopAnswers::Refresh(int shopId) {
    const Ref<ShopData> shop = Shop(shopId);
    if (!shop)
        return;
    // The currency that a refresh takes, read checked: a cell of no number would read as the currency 0.
    const std::optional<int> money = server.Table("shop_rule").Number(shopId, "money_id");
    if (!money)
        return;
    const auto currency = MoneyAnswers::Currency{*money};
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
