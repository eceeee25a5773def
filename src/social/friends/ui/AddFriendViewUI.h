#pragma once

#include "records/friends/FriendData.h"
#include "social/friends/ui/FriendItemListUIBase.h"

namespace game {
class ImgBindStringID;
class InputField;
} // namespace game

namespace game::friends {

class AddFriendViewUI;

GAME_ENUM(ShowPlayersType, Query_Players = 0, Recommand_Players = 1);

/// The pop-up of the add-friend tab that chooses the server to search.
class SelectServerViewUI final : public UIItemWidget {
public:
    static void Describe(Class<SelectServerViewUI>& c);

    void Show(const List<Ref<ServerInfo>>& serverList);
    void SetServerList(const List<Ref<ServerInfo>>& serverList);
    void Close();
    void SelectServer(const Ref<ServerInfo>& server);

private:
    Ref<Node> serverItemRoot;
    Ref<AddFriendViewUI> addFriendView;
    Ref<UINodeChildsTween> childsTween;
};

/// A server of the pop-up: its name and number, whether it is the player's, and its state.
class ServerButtonItemUI final : public UIItemWidget {
public:
    static void Describe(Class<ServerButtonItemUI>& c);

    void Init(const Ref<ServerInfo>& server, const Ref<SelectServerViewUI>& parentView);
    void SelectServer();

private:
    Ref<Label> buttonText;
    Ref<Label> serverIDText;
    Ref<Node> myServerTag;
    Ref<ImgBindStringID> stage;
    Ref<ServerInfo> server;
    Weak<SelectServerViewUI> selectServerView;
};

/// Players whom the server recommends, or those that a search by name found on a chosen server. A row leaves the
/// list once its request is answered, whatever the answer, and the last one to leave brings a new batch.
class AddFriendViewUI final : public FriendItemListUIBase {
public:
    static void Describe(Class<AddFriendViewUI>& c);

    const Ref<ServerInfo>& CurrentServer() const { return currentServer; }
    void SetCurrentServer(const Ref<ServerInfo>& server);
    void OnSelectServer(const Ref<ServerInfo>& server) { SetCurrentServer(server); }

    void OnShow() override;
    void AfterClickItemBtn(const Ref<FriendItemUI>& itemUI, EClickButtonType buttonType) override;
    void RefreshPlayerList(const List<Ref<PlayerClientData>>& players, ShowPlayersType showType);

    void GotoSelectServerView();
    Task<> Search();
    Task<> ChangeBatchPlayersAsync();
    Task<> AddAllPlayersAsync();

private:
    Ref<Label> serverName;
    Ref<InputField> nameInputField;
    Ref<Label> titleText;
    Ref<Node> noMoreText;
    Ref<SelectServerViewUI> selectServerViewUI;
    Ref<ServerInfo> currentServer;
};

} // namespace game::friends
