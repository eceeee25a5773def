/*
 * Keeps the client's shops in step with the server and opens the shop window. Load fetches the
 * neighbouring logics and registers the red points; after that, pushes change ShopMgr first and
 * raise events second, so listeners read the new state. Opening a particular shop first checks
 * that ShopMgr holds it, then hands the choice to the window in a ShopWindowData. Countdown
 * handles of timed goods are kept here until they are replaced, removed or cancelled on
 * destruction.
 */
#include "economy/shop/ShopClientLogic.h"

#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/Windows.h"
#include "framework/time/TimeMgr.h"
#include "records/shop/Remote.h"
#include "shell/payment/IPayClientLogic.h"
#include "shell/platform/PlatformMgrClient.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/windows/UIMgr.h"

namespace game::shop {

// The tip shown instead of the window when ShopMgr has no shop of the requested type.
constexpr int NoSuchShop = 609;

// Only the toggle learns of the grid here; the shopGrid list is left untouched, so the caller
// maintains it separately.
void UIShopModel::AddGrid(const Ref<Node>& grid) {
    if (atoggle)
        atoggle->AddChooseObj(grid);
}

void UIShopModel::RemoveGrid(const Ref<Node>& grid) {
    if (atoggle)
        atoggle->RemoveChooseObj(grid);
}

void ShopClientLogic::Load() {
    payLogic = GetPlayerLogic<pay::IPayClientLogic>();
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    teamLogic = GetPlayerLogic<team::ITeamLogic>();
    // The subscription is made only if the SDK and its pay model already exist when Load runs.
    if (const Ref<PlatformSDK> sdk = FindSdk(); sdk && sdk->PayModel())
        sdk->PayModel()->PayCallBack.Add<&ShopClientLogic::PayCallBack>(this);
    RegisterRedPoints();
}

void ShopClientLogic::RegisterRedPoints() {
    using enum RedPointEnum::PointType;
    // The parents light only through their children.
    for (const PointType parent : {Shop, ShopMarket, ShopGift, ShopLimit, ShopDiamond, Shop_Root})
        RedPointManager::RegisterRedData(parent, this, [] { return 0; });
    const Ref<RedPointManager> points = RedPointManager::singleton();
    if (const Ref<shopGroup_table> groups = shopGroup_table::singleton())
        for (const Ref<shopGroup_table_item>& group : groups->items()) {
            const PointType type = GetPointType(group->Type());
            const Ref<shopGroup_s_table_item> shops = shopGroup_s_table::Find(group->id);
            if (!shops)
                continue;
            for (const int shopId : shops->shopIds) {
                // The callback captures just the id and asks ShopMgr at each evaluation, so the
                // count follows later pushes. Before the manager exists it reports 0.
                if (points)
                    points->AddRedChildData(type, shopId, false, this, [shopId] {
                        const Ref<ShopMgr> mgr = ShopMgr::singleton();
                        return mgr ? mgr->GetFreeItems(shopId) : 0;
                    });
                // Recorded even when there is no red point manager, because GetShopGroupBelong
                // answers from this data.
                AddGroupBelong(group->Type(), shopId);
            }
        }
    if (const Ref<shopRoot_table> roots = shopRoot_table::singleton())
        for (const Ref<shopRoot_table_item>& root : roots->items()) {
            // A root gathers the shops of all its groups, each once, so that free goods are not
            // counted twice: groups holding 1, 2 and 2, 3 give 1, 2, 3. The callback takes its own
            // copy, as this list ends with the loop pass.
            List<int> shopIds;
            for (const int groupId : root->groupIds)
                if (const Ref<shopGroup_s_table_item> shops = shopGroup_s_table::Find(groupId))
                    for (const int shopId : shops->shopIds)
                        if (!shopIds.Contains(shopId))
                            shopIds.Add(shopId);
            if (points)
                points->AddRedChildData(Shop_Root, root->id, false, this, [shopIds] {
                    const Ref<ShopMgr> mgr = ShopMgr::singleton();
                    return mgr ? mgr->GetAllFreeItems(shopIds) : 0;
                });
        }
}

// Maps a group type to the parent its shops light. A new group type needs a case here as well as
// its parent in the list of RegisterRedPoints.
RedPointEnum::PointType ShopClientLogic::GetPointType(Shop_Group_Enum type) {
    using enum RedPointEnum::PointType;
    switch (type) {
    case Shop_Group_Enum::Other:
        return ShopMarket;
    case Shop_Group_Enum::Privilege:
        return ShopGift;
    case Shop_Group_Enum::Limit:
        return ShopLimit;
    case Shop_Group_Enum::Diamond:
        return ShopDiamond;
    default:
        return PointType{-1};
    }
}

// The task is not awaited, so login does not wait for the store's products.
void ShopClientLogic::OnLogin() {
    GetPlatformShopItems();
}

void ShopClientLogic::OnDestroy() {
    // Cancel before clearing: dropping the entries alone would lose the handles needed to stop the
    // countdowns.
    for (const auto& [item, handle] : dicItemHandler)
        handle->Cancle();
    dicItemHandler.Clear();
}

void ShopClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ShopClientLogic::GetShopList>(IShopClient::GetShopList);
    pushes.On<&ShopClientLogic::UpdateShopItem>(IShopClient::UpdateShopItem);
    pushes.On<&ShopClientLogic::RemoveShop>(IShopClient::RemoveShop);
    pushes.On<&ShopClientLogic::UpdateShopRecord>(IShopClient::UpdateShopRecord);
    pushes.On<&ShopClientLogic::RemoveShopItem>(IShopClient::RemoveShopItem);
}

void ShopClientLogic::RegisterShopPublic(Shop_Enum type, Ref<IShopPublic> shopPublic) {
    shopExtDic.Set(type, std::move(shopPublic));
}

Ref<ShopData> ShopClientLogic::GetShop(int shopID) const {
    return ShopMgr::singleton()->GetShopData(shopID);
}

void ShopClientLogic::GetShopList(const List<Ref<ShopData>>& list) {
    for (const Ref<ShopData>& shop : list) {
        // The shop is stored before the event is raised, so a listener that looks it up by id
        // finds the new data.
        ShopMgr::singleton()->AddShop(shop);
        if (RefreshShopEvent)
            RefreshShopEvent(shop->shopId, false, true);
    }
}

void ShopClientLogic::UpdateShopItem(const Ref<ShopItem>& item) {
    ShopMgr::singleton()->UpdateShopItem(item);
    // The refresh names the shop that ShopMgr holds as current, whichever shop the item belongs
    // to; listeners that need the item itself use RefreshShopItemEvent.
    if (RefreshShopEvent)
        RefreshShopEvent(ShopMgr::singleton()->CurrentShopID(), false, false);
    RefreshShopItemEvent.Raise(item);
}

void ShopClientLogic::RemoveShop(int shopId) {
    ShopMgr::singleton()->RemoveShop(shopId);
}

void ShopClientLogic::UpdateShopRecord(const List<Ref<ShopRecord>>& list) {
    // The pushed list replaces the former records as a whole; nothing is merged.
    PayRecords = list;
}

void ShopClientLogic::RemoveShopItem(const Ref<ShopItem>& item) {
    ShopMgr::singleton()->RemoveShopItem(item);
    if (RefreshShopEvent)
        RefreshShopEvent(ShopMgr::singleton()->CurrentShopID(), false, false);
    shopItemRemoveEvent.Raise(item);
}

// Listeners receive the item's guid and its leftTime as it stands, so update leftTime before
// calling this.
void ShopClientLogic::RefreshShopitemTime(const Ref<ShopItem>& item) {
    shopItemTimeChangeEvent.Raise(GuidOf(*item), item->leftTime);
}

// The guid is ignored: the whole current shop is refreshed.
void ShopClientLogic::RefreshItem(Guid) {
    if (RefreshShopEvent)
        RefreshShopEvent(ShopMgr::singleton()->CurrentShopID(), false, false);
}

Ref<ShopItem> ShopClientLogic::GetShopItemPicture(Guid guid) const {
    return ShopMgr::singleton()->GetShopItem(guid);
}

bool ShopClientLogic::TryAddShopItemHandle(const Ref<ShopItem>& shopitem, const Ref<IEventHandle>& evt) {
    // With less than 1 left the goods count as untimed. The handle is then neither stored nor
    // cancelled, so it remains the caller's to deal with, and an earlier handle stays in place.
    if (shopitem->leftTime < 1)
        return false;
    // One item has one countdown, so the former handle is stopped before its entry is overwritten.
    if (const Ref<IEventHandle> kept = dicItemHandler.Get(shopitem.get()))
        kept->Cancle();
    // The key is the object's address, not its guid. Removal must therefore pass the same ShopItem
    // object; another one with an equal guid finds nothing.
    dicItemHandler.Set(shopitem.get(), evt);
    return true;
}

void ShopClientLogic::TryRemoveShopItemHandle(const Ref<ShopItem>& shopitem) {
    // Goods without a handle are passed over, so a repeated call does nothing.
    if (const Ref<IEventHandle>* kept = dicItemHandler.Find(shopitem.get())) {
        (*kept)->Cancle();
        dicItemHandler.Remove(shopitem.get());
    }
}

void ShopClientLogic::OpenShop(Shop_Enum type) {
    if (!ShopMgr::singleton()->GetShopData(type))
        return ShowTip(NoSuchShop);
    const Ref<ShopWindowData> data = New<ShopWindowData>();
    data->shopEnum = type;
    UIMgr::singleton()->OpenAsync(ShopUIName, data);
}

// The template id travels in the window data as the goods to buy. For an unknown shop the tip
// appears, the result is null and this method does not call the opened callback.
Task<Ref<View>> ShopClientLogic::OpenShop(Shop_Enum type, int templateId, ViewOpened opened) {
    if (!ShopMgr::singleton()->GetShopData(type)) {
        ShowTip(NoSuchShop);
        co_return nullptr;
    }
    const Ref<ShopWindowData> data = New<ShopWindowData>();
    data->shopEnum = type;
    data->shopBuyItem = templateId;
    co_return co_await UIMgr::singleton()->OpenAsync(ShopUIName, data, std::move(opened));
}

// No shop is looked up here: None leaves the choice of shop to the window.
void ShopClientLogic::OpenShop() {
    const Ref<ShopWindowData> data = New<ShopWindowData>();
    data->shopEnum = Shop_Enum::None;
    UIMgr::singleton()->OpenAsync(ShopUIName, data);
}

// False has two meanings: the shop is not marked as opened, or it is unknown, which is also
// logged.
bool ShopClientLogic::ShopOpenedAfterRefresh(Shop_Enum entry) {
    // The value is taken as a shop id, as callers pass it.
    const Ref<ShopData> shop = ShopMgr::singleton()->GetShopData(ToNumber(entry));
    if (!shop) {
        LogError("{0}:ShopClientLogic-ShopOpenedAfterRefresh:shopdata with id {1} is null", ToString(),
                 ToNumber(entry));
        return false;
    }
    return shop->openedAfterRefresh;
}

// Asks the server only until the flag is set. The id is merely carried in the enum: 12 becomes
// Shop_Enum{12} and is turned back into 12 for the lookup.
void ShopClientLogic::CheckSyncOpen(int shopId) {
    if (!ShopOpenedAfterRefresh(Shop_Enum{shopId}))
        SyncShopOpen(shopId);
}

void ShopClientLogic::SyncShopOpen(int shopId) {
    SendR(IShopServer::SyncShopOpenTime, shopId).SetCallback(Bind(this, [this, shopId](bool succeeded, bool opened) {
        // A failed request or a negative answer leaves the flag alone, so the next CheckSyncOpen
        // asks again.
        if (!succeeded || !opened)
            return;
        // Looked up again rather than captured, because the shop may have been removed or replaced
        // while the request was under way.
        if (const Ref<ShopData> shop = ShopMgr::singleton()->GetShopData(shopId))
            shop->openedAfterRefresh = true;
        else
            LogError("{0}:ShopClientLogic-RefreshShop:shopdata with id {1} is null", ToString(), shopId);
    }));
}

// Clears the local new marks at once, without waiting for the server. The notice is sent even if
// the shop is not held here.
void ShopClientLogic::NotifyShopNewEnd(int shopId) {
    if (const Ref<ShopData> shop = ShopMgr::singleton()->GetShopData(shopId))
        for (const Ref<ShopItem>& item : shop->shopList)
            if (item->dbItem)
                item->dbItem->isNew = false;
    Send(IShopServer::NotifyNewShopEnd, shopId);
}

// No callback is attached, so this method neither handles the outcome nor reports a failure.
void ShopClientLogic::GetShopListFromServer(int shopid) {
    SendR(IShopServer::GetShopList, shopid);
}

} // namespace game::shop
