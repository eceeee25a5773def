/*
 * Shows the open friend requests and lets the player accept or clear them all at once. Showing the
 * view loads the list and subscribes to new requests, which then add their rows singly. Both bulk
 * actions wait for the friend logic's answer and only then bring the rows, buttons and count in
 * line with what the logic holds. The count and the buttons follow requestCount and not the rows,
 * so they do not have to wait for records.
 */
#include "engine/canvas/text/Label.h"
#include "shell/player/Player.h"
#include "social/friends/Values.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "social/friends/ui/FriendItemUI.h"
#include "social/friends/ui/FriendListViews.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::friends {

void RequestListViewUI::Describe(Class<RequestListViewUI>& c) {
    c.Base<FriendItemListUIBase>();
    c.Field<&RequestListViewUI::requestAmount>();
    c.Field<&RequestListViewUI::clearAllBtn>();
    c.Field<&RequestListViewUI::AgreeAllBtn>();
    c.Field<&RequestListViewUI::noRequestText>();
    c.Method<&RequestListViewUI::AgreeAllRequestsAsync>();
    c.Method<&RequestListViewUI::ClearAllRequestsAsync>();
}

void RequestListViewUI::OnShow() {
    FriendItemListUIBase::OnShow();
    SetAmount(GetPlayerLogic<IFriendLogic>()->requestCount(), Values::Get().requestAmountUpper);
    RefreshRequestListAsync();
    GetPlayerLogic<IFriendLogic>()->onAddToRequestListEvent.Add(
        this, [this](ObjectNetGuid id) { OnAddToRequestListAsync(id); });
}

void RequestListViewUI::OnClose() {
    FriendItemListUIBase::OnClose();
    // It also runs when the window is destroyed, which at a relogin's teardown is after the player has gone.
    if (const Ref<IFriendLogic> logic = FindPlayerLogic<IFriendLogic>())
        logic->onAddToRequestListEvent.RemoveAll(this);
}

void RequestListViewUI::RefreshPage() {
    FriendItemListUIBase::RefreshPage();
    RefreshButtonAndNoRequest();
    SetAmount(GetPlayerLogic<IFriendLogic>()->requestCount(), Values::Get().requestAmountUpper);
}

void RequestListViewUI::SetAmount(int amount, int maxAmount) {
    SetText(requestAmount, Format("{0}/{1}", amount, maxAmount));
}

Task<> RequestListViewUI::RefreshRequestListAsync() {
    const int load = BeginLoad();
    RefreshButtonAndNoRequest();
    co_await AddRowsAsync(load, GetPlayerLogic<IFriendLogic>()->requestList(),
                          ToNumber(EEnterPageType::Request_List_Page));
}

void RequestListViewUI::RefreshButtonAndNoRequest() {
    // One flag drives all three: at 0 requests the text shows and both buttons are off, from 1 on
    // it is the other way round.
    const bool any = GetPlayerLogic<IFriendLogic>()->requestCount() > 0;
    SetActive(noRequestText, !any);
    if (clearAllBtn)
        clearAllBtn->SetEnable(any);
    if (AgreeAllBtn)
        AgreeAllBtn->SetEnable(any);
}

Task<> RequestListViewUI::AgreeAllRequestsAsync() {
    const std::optional<Dict<Guid, EPassFriendState>> answers =
        co_await GetPlayerLogic<IFriendLogic>()->PassAllRequestAsync();
    // No answer leaves the list as it was. An empty answer goes on: it removes nothing and shows
    // no tip, but still reloads.
    if (!answers || !Exists())
        co_return;
    for (const auto& [guid, state] : *answers)
        RemoveItem(guid);
    // begin() may be read only if there is an entry, hence the test for empty first. A tip of 0
    // counts as none.
    if (!answers->IsEmpty())
        if (const int tip = TipOf(answers->begin()->second))
            ShowTip(tip);
    RefreshButtonAndNoRequest();
    SetAmount(GetPlayerLogic<IFriendLogic>()->requestCount(), Values::Get().requestAmountUpper);
    co_await RefreshRequestListAsync();
}

Task<> RequestListViewUI::ClearAllRequestsAsync() {
    // The left side is evaluated first, so Exists is asked after the wait, when the view may have
    // gone.
    if (!co_await GetPlayerLogic<IFriendLogic>()->ClearRequestListAsync() || !Exists())
        co_return;
    // Called for its effect alone: it empties the list and outdates a load still under way, whose
    // late rows would otherwise turn up in the cleared list. No load follows, so the number is not
    // kept.
    BeginLoad();
    RefreshButtonAndNoRequest();
    SetAmount(GetPlayerLogic<IFriendLogic>()->requestCount(), Values::Get().requestAmountUpper);
}

Task<> RequestListViewUI::OnAddToRequestListAsync(ObjectNetGuid plyNetID) {
    const std::optional<PlayerInfoState> player = co_await GetPlayerLogic<IFriendLogic>()->GetPlayerInfo(plyNetID);
    if (!Exists())
        co_return;
    // Rows are found and removed by guid, so a record with an empty one gets no row. The count and
    // the buttons are updated all the same.
    if (player && player->info && !player->guid().IsEmpty())
        AddRow(RowData(*player), ToNumber(EEnterPageType::Request_List_Page));
    SetAmount(GetPlayerLogic<IFriendLogic>()->requestCount(), Values::Get().requestAmountUpper);
    RefreshButtonAndNoRequest();
}

} // namespace game::friends
