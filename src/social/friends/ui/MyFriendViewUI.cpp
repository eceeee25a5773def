/*
 * Fills the list of the player's friends and keeps it up to date. Showing the view sets the count,
 * starts a load of the friends' records and subscribes to the friend logic's events, which then
 * add or remove single rows without a reload; closing it unsubscribes. The friend logic holds the
 * data, and the count and the two bulk buttons are worked out from it again after a change. The
 * loads and bulk requests are asynchronous, so they check after waiting that the view or the load
 * they began for is still there.
 */
#include "engine/canvas/text/Label.h"
#include "shell/player/Player.h"
#include "social/friends/Values.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "social/friends/ui/FriendItemUI.h"
#include "social/friends/ui/FriendListViews.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::friends {

void MyFriendViewUI::Describe(Class<MyFriendViewUI>& c) {
    c.Base<FriendItemListUIBase>();
    c.Field<&MyFriendViewUI::friendAmount>();
    c.Field<&MyFriendViewUI::allFatchBtn>();
    c.Field<&MyFriendViewUI::allSendBtn>();
    c.Field<&MyFriendViewUI::noFriendText>();
    c.Method<&MyFriendViewUI::SendAllFriendDegreesAsync>();
    c.Method<&MyFriendViewUI::FatchAllFriendDegreesAsync>();
}

void MyFriendViewUI::OnShow() {
    FriendItemListUIBase::OnShow();
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    SetAmount(logic->myFriendCount(), Values::Get().friendAmountUpper);
    RefreshFriendListAsync();
    // The view is the owner of these handlers, which is what lets OnClose drop them with
    // RemoveAll(this). Blocking a friend takes his row away by the same path as deleting him.
    logic->onAddToFriendListEvent.Add(this, [this](ObjectNetGuid id) { OnAddToFriendListAsync(id); });
    logic->onAddToBlackListEvent.Add(this, [this](ObjectNetGuid id) { onRemoveFriendFromList(id.guid); });
    logic->onDeleteFriendEvent.Add(this, [this](Guid guid) { onRemoveFriendFromList(guid); });
}

void MyFriendViewUI::OnClose() {
    FriendItemListUIBase::OnClose();
    // It also runs when the window is destroyed, which at a relogin's teardown is after the player has gone.
    if (const Ref<IFriendLogic> logic = FindPlayerLogic<IFriendLogic>()) {
        logic->onAddToFriendListEvent.RemoveAll(this);
        logic->onAddToBlackListEvent.RemoveAll(this);
        logic->onDeleteFriendEvent.RemoveAll(this);
    }
}

void MyFriendViewUI::RefreshPage() {
    FriendItemListUIBase::RefreshPage();
    RefreshNoFriendAndDegreeStatus();
}

void MyFriendViewUI::SetAmount(int amount, int maxAmount) {
    SetText(friendAmount, Format("{0}/{1}", amount, maxAmount));
}

Task<> MyFriendViewUI::RefreshFriendListAsync() {
    // The number stands for this load. When a later load begins, IsLoading(load) turns false and
    // this one ends without adding rows.
    const int load = BeginLoad();
    RefreshNoFriendAndDegreeStatus();
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    List<Task<std::optional<PlayerInfoState>>> asked;
    // The records are all asked for before the first is awaited, so the requests overlap instead
    // of running one after another.
    for (const Ref<FriendData>& friendData : logic->friendList())
        asked.Add(logic->GetPlayerInfo(ObjectNetGuid::make(friendData->appID, friendData->guid)));
    // A friend whose record did not come is left out, and the others are still shown.
    List<PlayerInfoState> players;
    for (const Task<std::optional<PlayerInfoState>>& answer : asked)
        if (const std::optional<PlayerInfoState> player = co_await answer; player && player->info)
            players.Add(*player);
    // One test is enough here, because the rows below are added in one go with no further wait.
    if (!IsLoading(load))
        co_return;
    // Online first, then the one who left last.
    players.Sort([](const PlayerInfoState& a, const PlayerInfoState& b) {
        // With one friend online and two who left at times 100 and 250, the order is the online
        // one, 250, 100. Friends with the same online state are ordered by lastOffLineTime, also
        // when both are online.
        if (a.isOnLine != b.isOnLine)
            return a.isOnLine;
        return a.info->lastOffLineTime > b.info->lastOffLineTime;
    });
    for (const PlayerInfoState& player : players)
        AddRow(RowData(player), ToNumber(EEnterPageType::My_Friend_List_Page));
    PlayChildsTween();
}

// Reads the friend logic and not the rows, so it can already run while the rows are still loading.
// Each button needs an amount below its limit and at least one friend for whom there is something
// to do; with no friends Exists finds none and both are off.
void MyFriendViewUI::RefreshNoFriendAndDegreeStatus() {
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    const List<Ref<FriendData>> friends = logic->friendList();
    const Values& limits = Values::Get();
    SetActive(noFriendText, friends.IsEmpty());
    if (allSendBtn)
        allSendBtn->SetEnable(logic->sendDegreeAmount() < limits.sendDegreeAmountUpper &&
                              friends.Exists([&](const Ref<FriendData>& f) { return !logic->IsSendDegree(f->guid); }));
    if (allFatchBtn)
        allFatchBtn->SetEnable(logic->fatchDegreeAmount() < limits.fatchDegreeAmountUpper &&
                               friends.Exists([&](const Ref<FriendData>& f) {
                                   // Points must have come from the friend and still be
                                   // uncollected. If one friend's points are already collected and
                                   // another has sent none, the button stays off.
                                   return logic->IsReceiveDegree(f->guid) && !logic->IsFatchDegree(f->guid);
                               }));
}

Task<> MyFriendViewUI::SendAllFriendDegreesAsync() {
    const std::optional<List<Guid>> sent = co_await GetPlayerLogic<IFriendLogic>()->SendAllFriendDegreesAsync();
    // Without an answer the rows stay as they are. The view may also have been destroyed during
    // the wait, and its members must not be touched then.
    if (!sent || !Exists())
        co_return;
    // Only the friends named in the answer are redrawn. One without a row, for instance because
    // his record did not come, is passed over.
    for (const Guid guid : *sent)
        if (const Ref<FriendItemUI> row = GetChildByGuid(guid))
            row->RefreshSendDegreeState();
    RefreshNoFriendAndDegreeStatus();
}

Task<> MyFriendViewUI::FatchAllFriendDegreesAsync() {
    const std::optional<List<Guid>> collected = co_await GetPlayerLogic<IFriendLogic>()->FatchAllFriendDegreesAsync();
    if (!collected || !Exists())
        co_return;
    for (const Guid guid : *collected)
        if (const Ref<FriendItemUI> row = GetChildByGuid(guid))
            row->RefreshFatchDegreeState();
    RefreshNoFriendAndDegreeStatus();
}

Task<> MyFriendViewUI::OnAddToFriendListAsync(ObjectNetGuid plyNetID) {
    const std::optional<PlayerInfoState> player = co_await GetPlayerLogic<IFriendLogic>()->GetPlayerInfo(plyNetID);
    if (!Exists())
        co_return;
    // Without a record no row is added, but the buttons and the count below are still brought up
    // to date.
    if (player && player->info)
        AddRow(RowData(*player), ToNumber(EEnterPageType::My_Friend_List_Page));
    RefreshNoFriendAndDegreeStatus();
    SetAmount(GetPlayerLogic<IFriendLogic>()->myFriendCount(), Values::Get().friendAmountUpper);
}

// The count is read from the logic again and not lowered by one, so an event for a player without
// a row cannot put it off.
void MyFriendViewUI::onRemoveFriendFromList(Guid guid) {
    RemoveItem(guid);
    RefreshNoFriendAndDegreeStatus();
    SetAmount(GetPlayerLogic<IFriendLogic>()->myFriendCount(), Values::Get().friendAmountUpper);
}

} // namespace game::friends
