/*
 * Collects gift pieces by id, keeping a count and one grid widget for each, and sends the whole
 * set to the server in one call. UpGift and TakeBack keep the counts and the grids in step.
 * TakeBack reports the returned piece through an event, so the gift panel can restore its card. A
 * successful send raises the results first and then closes the window, which raises the close
 * event.
 */
#include "social/city_walk/ui/gifts/BatchGiftsUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "framework/log/MyLog.h"
#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::city_walk {
namespace {

constexpr int EmptyTrayTip = 1413;
constexpr int SendBox = 1412;

} // namespace

void BatchGiftsWindowData::Describe(Class<BatchGiftsWindowData>& c) {
    c.Base<WindowData>();
}

void BatchGiftsUI::Describe(Class<BatchGiftsUI>& c) {
    c.Base<View>();
    c.Field<&BatchGiftsUI::giftGridRoot>();
    c.Method<&BatchGiftsUI::SendGifts>();
    c.Method<&BatchGiftsUI::Close>();
}

void BatchGiftsUI::CreateImp() {
    data = Data<BatchGiftsWindowData>();
}

void BatchGiftsUI::UpGift(int giftID) {
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    // A new gift enters with count 0 and joins the common path below, which makes it 1. It is
    // stored only once its grid exists, so entries always have a grid to update.
    if (!gifts.ContainsKey(giftID)) {
        const Ref<backpack::IItem> item = bag->GeBackPackItem(giftID, 0, backpack::ItemType::Item_Gift);
        if (!item) {
            MyLog::LogError("Gift:{0}, create IITEM is null", giftID);
            return;
        }
        const Ref<backpack::IBackPackItem> grid = giftGridRoot ? bag->CreateBackPackGrid(item, giftGridRoot) : nullptr;
        if (!grid) {
            MyLog::LogError("grid is null.id:{0}", giftID);
            return;
        }
        grid->EnableBackPackClick(false);
        grid->ClickCallBack.Add<&BatchGiftsUI::TakeBack>(this);
        gifts.Add(giftID, ItemGroupData{grid, 0});
    }
    ItemGroupData& entry = gifts[giftID];
    entry.count += 1;
    entry.grid->SetData(bag->GeBackPackItem(giftID, entry.count, backpack::ItemType::Item_Gift), 0);
}

void BatchGiftsUI::TakeBack(const Ref<backpack::IItem>& item) {
    if (!item || !gifts.ContainsKey(item->I_templateID()))
        return;
    const int giftID = item->I_templateID();
    ItemGroupData& entry = gifts[giftID];
    // Two pieces become one; the last piece removes grid and entry, so no zero count is ever sent.
    if (entry.count > 1) {
        entry.count -= 1;
        const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
        entry.grid->SetData(bag->GeBackPackItem(giftID, entry.count, backpack::ItemType::Item_Gift), 0);
    } else {
        DeleteInstance(entry.grid->GetRoot());
        gifts.Remove(giftID);
    }
    // Raised after the tray has changed, because the panel's handler reads giftsDic to work out
    // the favour again.
    OnSelectGiftClick.Raise(giftID);
}

void BatchGiftsUI::SendGifts() {
    SendGiftsAsync();
}

Task<> BatchGiftsUI::SendGiftsAsync() {
    if (gifts.IsEmpty()) {
        ShowTip(EmptyTrayTip);
        co_return;
    }
    if (!co_await Confirm(SendBox))
        co_return;
    Dict<int, int> counts;
    for (const auto& [giftID, entry] : gifts)
        counts.Add(giftID, entry.count);
    const std::optional<List<Ref<SendGiftResult>>> results =
        co_await Player::Me()->SendR(ICityWalkServer::SendGiftsToHero, data ? data->HeroID : 0, counts);
    // With no answer the window stays open and the tray is kept.
    if (!results)
        co_return;
    OnSendGifts.Raise(*results);
    Close();
}

void BatchGiftsUI::Close() {
    View::Close();
    // A repeated Close still reaches the base class, but listeners hear of it only once.
    if (closed)
        return;
    closed = true;
    OnUIClose.Raise();
}

} // namespace game::city_walk
