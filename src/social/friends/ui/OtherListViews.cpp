/*
 * Fills two of the friend window's lists, the blocked players and the last teammates, which follow
 * changes in different ways. The black list takes a row away when its player is unblocked or
 * becomes a friend. The last-team list keeps its rows and redraws the one whose relation changed,
 * since that does not alter who was in the team. Both load and subscribe to the friend logic's
 * events when shown, and unsubscribe when closed.
 */
#include "engine/canvas/text/Label.h"
#include "shell/player/Player.h"
#include "social/friends/Values.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "social/friends/ui/FriendItemUI.h"
#include "social/friends/ui/FriendListViews.h"

namespace game::friends {

void BlackListViewUI::Describe(Class<BlackListViewUI>& c) {
    c.Base<FriendItemListUIBase>();
    c.Field<&BlackListViewUI::blackListAmount>();
}

void BlackListViewUI::OnShow() {
    FriendItemListUIBase::OnShow();
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    SetAmount(logic->blackListCount(), Values::Get().blackListAmountUpper);
    RefreshBlackListAsync();
    logic->onRemoveFromBlackListEvent.Add<&BlackListViewUI::OnRemovePlayerFromBlackListView>(this);
    logic->onAddToFriendListEvent.Add<&BlackListViewUI::OnAddToFriendListView>(this);
}

void BlackListViewUI::OnClose() {
    FriendItemListUIBase::OnClose();
    // It also runs when the window is destroyed, which at a relogin's teardown is after the player has gone.
    if (const Ref<IFriendLogic> logic = FindPlayerLogic<IFriendLogic>()) {
        logic->onRemoveFromBlackListEvent.RemoveAll(this);
        logic->onAddToFriendListEvent.RemoveAll(this);
    }
}

void BlackListViewUI::SetAmount(int amount, int maxAmount) {
    SetText(blackListAmount, Format("{0}/{1}", amount, maxAmount));
}

Task<> BlackListViewUI::RefreshBlackListAsync() {
    const int load = BeginLoad();
    co_await AddRowsAsync(load, GetPlayerLogic<IFriendLogic>()->blackList(), ToNumber(EEnterPageType::Black_List_Page));
}

void BlackListViewUI::OnRemovePlayerFromBlackListView(ObjectNetGuid plyNetGuid) {
    RemoveItem(plyNetGuid.guid);
    SetAmount(GetPlayerLogic<IFriendLogic>()->blackListCount(), Values::Get().blackListAmountUpper);
}

// The event also serves the friend list, so it may name a player who was never blocked. Without a
// row for him there is nothing to remove, and the count is left alone.
void BlackListViewUI::OnAddToFriendListView(ObjectNetGuid plyNetID) {
    if (!GetChildByGuid(plyNetID.guid))
        return;
    RemoveItem(plyNetID.guid);
    SetAmount(GetPlayerLogic<IFriendLogic>()->blackListCount(), Values::Get().blackListAmountUpper);
}

void LastTeamViewUI::Describe(Class<LastTeamViewUI>& c) {
    c.Base<FriendItemListUIBase>();
    c.Field<&LastTeamViewUI::lastTeamAmount>();
}

void LastTeamViewUI::OnShow() {
    FriendItemListUIBase::OnShow();
    RefreshLastTeamAsync();
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    // These three events carry an ObjectNetGuid and can share one handler; onDeleteFriendEvent
    // carries a bare Guid and so is bound on its own below. An event added here needs its
    // RemoveAll in OnClose too.
    for (Event<ObjectNetGuid>* changed :
         {&logic->onAddToFriendListEvent, &logic->onAddToBlackListEvent, &logic->onRemoveFromBlackListEvent})
        changed->Add<&LastTeamViewUI::OnPlayerChangeStateNetID>(this);
    logic->onDeleteFriendEvent.Add<&LastTeamViewUI::OnPlayerChangeStateGuid>(this);
}

void LastTeamViewUI::OnClose() {
    FriendItemListUIBase::OnClose();
    // It also runs when the window is destroyed, which at a relogin's teardown is after the player has gone.
    if (const Ref<IFriendLogic> logic = FindPlayerLogic<IFriendLogic>()) {
        logic->onAddToFriendListEvent.RemoveAll(this);
        logic->onAddToBlackListEvent.RemoveAll(this);
        logic->onRemoveFromBlackListEvent.RemoveAll(this);
        logic->onDeleteFriendEvent.RemoveAll(this);
    }
}

void LastTeamViewUI::SetAmount(int amount, int maxAmount) {
    SetText(lastTeamAmount, Format("{0}/{1}", amount, maxAmount));
}

Task<> LastTeamViewUI::RefreshLastTeamAsync() {
    // The rows of the last load go at once; a list that does not come leaves the view empty.
    const int load = BeginLoad();
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    const std::optional<List<Ref<profile::LastTeamInfo>>> mates = co_await logic->GetLastTeamList();
    // Either no list came, or another load began during the wait; going on in the second case
    // would mix the rows of two loads.
    if (!mates || !IsLoading(load))
        co_return;
    // The count is of the entries; a player named twice keeps the kind of team of his last entry, and one row.
    SetAmount(mates->Count(), Values::Get().lastTeamAmountUpper);
    Dict<Guid, profile::ELastTeamType> kinds;
    List<Task<std::optional<PlayerInfoState>>> asked;
    // A record is asked for per entry, while Set overwrites. Entries A of kind 1, B of kind 2 and
    // A of kind 3 make three requests, and `kinds` ends with 3 for A and 2 for B.
    for (const Ref<profile::LastTeamInfo>& mate : *mates) {
        asked.Add(logic->GetPlayerInfo(ObjectNetGuid::make(mate->appID, mate->guid)));
        kinds.Set(mate->guid, mate->teamType);
    }
    // The rows go in one by one in the order of the entries, so a slow record holds back those
    // after it. As each pass waits again, the load has to be checked again in each pass too.
    for (const Task<std::optional<PlayerInfoState>>& answer : asked) {
        const std::optional<PlayerInfoState> player = co_await answer;
        if (!IsLoading(load))
            co_return;
        if (!player || !player->info)
            continue;
        const Ref<PlayerClientData> row = RowData(*player);
        // Set before AddRow, so that the row gets its data with the kind already in it. A guid
        // that no entry had gives Un_Known.
        row->lastTeamType = kinds.Get(player->guid(), profile::ELastTeamType::Un_Known);
        AddRow(row, ToNumber(EEnterPageType::Last_Team_Page));
    }
    PlayChildsTween();
}

void LastTeamViewUI::OnPlayerChangeStateGuid(Guid guid) {
    // The event may concern a player who was in none of the listed teams; he has no row, and
    // nothing happens.
    if (const Ref<FriendItemUI> row = GetChildByGuid(guid))
        row->Refresh();
}

} // namespace game::friends
