/*
 * Keeps the rows of one friend list in step with a dictionary from player to row, and loads them
 * from the server without mixing two loads. A derived view calls BeginLoad, which empties the list
 * and gives a number, then passes that number to AddRowsAsync, which checks it after each reply.
 * Rows hang under itemsRoot, while itemUIList finds them by player and blocks duplicates.
 */
#include "social/friends/ui/FriendItemListUIBase.h"

#include "records/player/PlayerInfo.h"
#include "shell/player/Player.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "social/friends/ui/FriendItemUI.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/tweens/groups/UINodeListTween.h"

namespace game::friends {

void FriendItemListUIBase::Describe(Class<FriendItemListUIBase>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FriendItemListUIBase::itemsRoot>();
    c.Field<&FriendItemListUIBase::listTween>();
    c.Field<&FriendItemListUIBase::childsTween>();
    c.Field<&FriendItemListUIBase::menuRect>();
}

// A player without info is looked up under app id 0.
Ref<PlayerClientData> FriendItemListUIBase::RowData(const PlayerInfoState& player) {
    const auto row = New<PlayerClientData>();
    row->playerInfo = player;
    row->serverInfo = GetPlayerLogic<IFriendLogic>()->ServerOrPlaceholder(player.info ? player.netID().app_id : 0);
    return row;
}

// OnShow runs last, when the node is already active and the list's tween has started.
void FriendItemListUIBase::Show() {
    node()->SetActive(true);
    if (listTween)
        listTween->RunTween();
    OnShow();
}

void FriendItemListUIBase::Close() {
    node()->SetActive(false);
    OnClose();
}

Ref<FriendItemUI> FriendItemListUIBase::CreateItem(Guid guid, std::string_view resourceName) {
    if (!itemsRoot || itemUIList.ContainsKey(guid))
        return nullptr;
    const Ref<Node> made = AddGameInstance(resourceName, itemsRoot);
    const Ref<FriendItemUI> row = made ? made->Get<FriendItemUI>() : nullptr;
    if (row)
        itemUIList.Add(guid, row);
    return row;
}

// A player without a row is ignored. The dictionary entry goes at once, so the player can get a
// new row in the same frame, while GetItemCount still counts the old node.
void FriendItemListUIBase::RemoveItem(Guid guid) {
    if (const Ref<FriendItemUI> row = itemUIList.Get(guid)) {
        DeleteInstance(row->node());
        itemUIList.Remove(guid);
    }
}

void FriendItemListUIBase::ClearItemList() {
    if (!itemsRoot)
        return;
    // Deletion waits for the end of the frame, so the children can be walked while they are being
    // marked. This also takes nodes that itemUIList does not know.
    for (const Ref<Node>& child : itemsRoot->children())
        DeleteInstance(child);
    itemUIList.Clear();
}

int FriendItemListUIBase::GetItemCount() const {
    return itemsRoot ? itemsRoot->children().Count() : 0;
}

Ref<FriendItemUI> FriendItemListUIBase::GetChild(int index) const {
    if (!itemsRoot || index < 0 || index >= GetItemCount())
        return nullptr;
    return itemsRoot->children()[index]->Get<FriendItemUI>();
}

// The first load gets 1. If a second starts while it waits, currentLoad becomes 2 and IsLoading(1)
// turns false.
int FriendItemListUIBase::BeginLoad() {
    ClearItemList();
    return ++currentLoad;
}

bool FriendItemListUIBase::Exists() const {
    return !hasDestroy() && node();
}

// For a player already listed, CreateItem gives null and the existing row is left as it was,
// without a second Init.
Ref<FriendItemUI> FriendItemListUIBase::AddRow(const Ref<PlayerClientData>& player, int enterPage) {
    const Ref<FriendItemUI> row = CreateItem(player->playerInfo.guid(), ItemPath);
    if (row)
        row->Init(player, EEnterPageType{enterPage}, Ref<FriendItemListUIBase>(this));
    return row;
}

Task<> FriendItemListUIBase::AddRowsAsync(int load, List<ObjectNetGuid> players, int enterPage) {
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    // The requests are all made before the first wait. Replies are then taken in list order, so an
    // early reply for a later player waits its turn.
    List<Task<std::optional<PlayerInfoState>>> asked;
    for (const ObjectNetGuid& player : players)
        asked.Add(logic->GetPlayerInfo(player));
    // A player whose record did not come is left out, and the others are still shown.
    for (const Task<std::optional<PlayerInfoState>>& answer : asked) {
        const std::optional<PlayerInfoState> player = co_await answer;
        // Checked after each wait, before the view is touched: a superseded load ends here, with
        // no further rows and no tween.
        if (!IsLoading(load))
            co_return;
        if (player && player->info)
            AddRow(RowData(*player), enterPage);
    }
    PlayChildsTween();
}

void FriendItemListUIBase::PlayChildsTween() {
    if (childsTween)
        childsTween->RunTween();
}

} // namespace game::friends
