#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/common/ObjectNetGuid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UINodeChildsTween;
class UINodeListTween;
struct PlayerInfoState;
} // namespace game

namespace game::friends {

class FriendItemUI;
class PlayerClientData;

GAME_ENUM(EClickButtonType, Click_Add_Friend_Btn = 0);

/// A tab of the friend window: the rows of one list, one FriendItemUI for each player. A view loads its rows and
/// listens to the friend logic while it is shown. A new load supersedes one still waiting for the server, which then
/// builds nothing, and a view never builds a second row for a player that it shows.
class FriendItemListUIBase : public UIItemWidget {
public:
    static void Describe(Class<FriendItemListUIBase>& c);

    static constexpr const char* ItemPath = "UI/Friend/FriendItemUI";

    void Show();
    void Close();

    /// Null when the player has a row already, or the template has no FriendItemUI.
    Ref<FriendItemUI> CreateItem(Guid guid, std::string_view resourceName);
    /// Deferred to the end of the frame, as is ClearItemList's.
    void RemoveItem(Guid guid);
    void ClearItemList();
    /// The children of the rows' node, those going at the end of the frame too.
    int GetItemCount() const;
    int childCount() const { return GetItemCount(); }
    Ref<FriendItemUI> GetChild(int index) const;
    Ref<FriendItemUI> GetChildByGuid(Guid guid) const { return itemUIList.Get(guid); }
    const Ref<Node>& PlayerMenuPopLimitRect() const { return menuRect; }

    virtual void OnShow() {}
    virtual void OnClose() {}
    /// A row's action changed counts or states.
    virtual void RefreshPage() {}
    virtual void AfterClickItemBtn(const Ref<FriendItemUI>& itemUI, EClickButtonType buttonType) {}

protected:
    /// Clears the rows and starts a load, which holds while IsLoading gives true for its number.
    int BeginLoad();
    bool IsLoading(int load) const { return load == currentLoad && Exists(); }
    /// The view has not been destroyed while a reply was awaited.
    bool Exists() const;
    /// What a row shows of `player`: the player and the server that the friend logic knows, or its stand-in.
    static Ref<PlayerClientData> RowData(const PlayerInfoState& player);
    /// A row for a player whose details have arrived, with the server that the friend logic knows or "test".
    Ref<FriendItemUI> AddRow(const Ref<PlayerClientData>& player, int enterPage);
    /// Asks for the details of all those players at once, then adds a row for each that has them, in the list's order,
    /// while the load holds; at the end it plays the rows' tween.
    Task<> AddRowsAsync(int load, List<ObjectNetGuid> players, int enterPage);
    void PlayChildsTween();

    Ref<Node> itemsRoot;
    Ref<UINodeListTween> listTween;
    Ref<UINodeChildsTween> childsTween;
    Ref<Node> menuRect;
    Dict<Guid, Ref<FriendItemUI>> itemUIList;

private:
    int currentLoad = 0;
};

} // namespace game::friends
