#include "economy/popup_gift/EjectGiftClientLogic.h"

#include "economy/popup_gift/Tables.h"
#include "economy/popup_gift/api/Windows.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "records/popup_gift/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "ui/windows/UIConfig.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

namespace game::popup_gift {
namespace {

constexpr const char* MainLineName = "MainLine";

Ref<activity::EjectGiftData> ViewOf(const Ref<EjectGiftData>& gift) {
    if (!gift)
        return nullptr;
    const auto shown = New<activity::EjectGiftData>();
    shown->giftUID = gift->giftUID;
    return shown;
}

} // namespace

void EjectGiftClientLogic::Load() {
    const Ref<UIMgr> windows = UIMgr::singleton();
    windows->AddViewTopEvent<&EjectGiftClientLogic::TryOpenEjectGift>(UIMgr::MainSceneName, this);
    windows->AddViewTopEvent<&EjectGiftClientLogic::TryOpenEjectGift>(MainLineName, this);
    const auto shops = GetPlayerLogic<shop::IShopClientLogic>();
    shops->RefreshShopItemEvent.Add<&EjectGiftClientLogic::OnShopitemBought>(this);
    shops->shopItemRemoveEvent.Add<&EjectGiftClientLogic::OnShopitemRemove>(this);
    GetPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Add<&EjectGiftClientLogic::CheckLevel>(this);
}

bool EjectGiftClientLogic::OnSale(const EjectGiftData& gift) const {
    const Ref<shop::ShopItem> offer = GetPlayerLogic<shop::IShopClientLogic>()->GetShopItemPicture(gift.giftUID);
    return offer && shop::IsValid(*offer) && offer->leftTime >= 1 && shop::CanBuyCount(*offer) >= 1;
}

Ref<EjectGiftData> EjectGiftClientLogic::GetGiftAvaliable() {
    Ref<EjectGiftData> found;
    for (const Ref<EjectGiftData>& gift : publicData->conditionFinished)
        if (gift && OnSale(*gift)) {
            found = gift;
            break;
        }
    OnEjectGiftOpenEvent.Raise(ViewOf(found));
    return found;
}

Ref<activity::EjectGiftData> EjectGiftClientLogic::MainGift() {
    return ViewOf(GetGiftAvaliable());
}

void EjectGiftClientLogic::RefreshEject() {
    OnEjectGiftOpenEvent.Raise(ViewOf(GetGiftAvaliable()));
}

void EjectGiftClientLogic::OnShopitemBought(const Ref<shop::ShopItem>&) {
    RefreshEject();
}

void EjectGiftClientLogic::OnShopitemRemove(const Ref<shop::ShopItem>&) {
    RefreshEject();
}

void EjectGiftClientLogic::CheckLevel(int, int) {
    TryOpenEjectGift();
}

void EjectGiftClientLogic::TryOpenEjectGift() {
    if (!publicData)
        return;
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
        guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing)
        return;
    RefreshEject();
    const Ref<EjectGift_table> rows = EjectGift_table::singleton();
    const auto statistics = GetPlayerLogic<statistics::IStatisticsPublicLogic>();
    if (rows)
        for (const Ref<EjectGift_item>& row : rows->items()) {
            const bool given = publicData->conditionFinished.Exists(
                [&](const Ref<EjectGiftData>& gift) { return gift && gift->ejectId == row->id; });
            if (given || !statistics->CheckFinish(row->condition))
                continue;
            // One request a check; the server decides how many gifts it makes.
            RequestGifts();
            return;
        }
    ShowEjectGift();
}

Task<> EjectGiftClientLogic::RequestGifts() {
    // A failed call makes nothing: the row is asked for again at the next check.
    if (const auto made = co_await SendR(IEjectGiftServer::TryGetEjectGift).Reply())
        for (const Ref<EjectGiftData>& gift : *made)
            if (gift)
                publicData->conditionFinished.Add(gift);
    ShowEjectGift();
}

void EjectGiftClientLogic::ShowEjectGift() {
    // A gift pops up over the home screen or the main line only. One that is made while another window covers them
    // (the notices and pictures of a login, a fight's result after a level) waits for them to come on top again, which
    // shows it then, rather than lie over that window with a second close button.
    if (!IsHubOnTop())
        return;
    for (const Ref<EjectGiftData>& gift : publicData->conditionFinished)
        if (gift && !gift->poped && OnSale(*gift))
            return Open(gift);
}

bool EjectGiftClientLogic::IsHubOnTop() {
    // The later of the two to open is the one in view. Any window that opened after it and is still there, or still
    // loading, covers it; overlays (tips, banners, bubbles) do not.
    const List<Ref<Window>>& windows = UIMgr::singleton()->windows();
    const auto isHub = [](const Window& window) {
        return window.name() == UIMgr::MainSceneName || window.name() == MainLineName;
    };
    int hub = -1;
    for (int i = 0; i < windows.Count(); ++i)
        if (!windows[i]->isClosing() && isHub(*windows[i]))
            hub = i;
    if (hub < 0)
        return false;
    for (int i = hub + 1; i < windows.Count(); ++i)
        if (const Ref<Window>& window = windows[i];
            !window->isClosing() && window->depthType() == DepthType::Normal && window->res()->bVisible)
            return false;
    return true;
}

void EjectGiftClientLogic::ShowMainEjectGift() {
    if (const Ref<EjectGiftData> gift = GetGiftAvaliable())
        Open(gift);
}

void EjectGiftClientLogic::Open(const Ref<EjectGiftData>& gift) {
    const auto data = New<EjectGiftWindowData>();
    data->ejectGifts.Add(gift);
    UIMgr::singleton()->OpenAsync(EjectGiftName, data);
}

void EjectGiftClientLogic::ConfirmPopGift(const Ref<EjectGiftData>& data) {
    if (!data)
        return;
    if (const Ref<EjectGiftData> kept = publicData->conditionFinished.Find(
            [&](const Ref<EjectGiftData>& gift) { return gift && gift->ejectId == data->ejectId; }))
        kept->poped = true;
    SendR(IEjectGiftServer::ConfirmPopGift, data);
}

} // namespace game::popup_gift
