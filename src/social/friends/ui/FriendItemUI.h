#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"
#include "ui/core/UIItemWidget.h"

namespace game::friends {

class FriendItemListUIBase;
class PlayerClientData;
class ServerInfo;

GAME_ENUM(EEnterPageType, My_Friend_List_Page = 0, Add_Friend_Page = 1, Request_List_Page = 2, Black_List_Page = 3,
          Last_Team_Page = 4);
GAME_ENUM(ESendDegreeUIType, Already_Send = 0, Not_Send = 1);
GAME_ENUM(EFatchDegreeUIType, Not_Recieve = 0, Already_Fatch = 1, Not_Fatch = 2);

/// One player in any list of the friend window: portrait, name, server, and online or how long away. The list kind
/// decides the buttons, which act through FriendLogic and then tell the row's view.
class FriendItemUI final : public UIItemWidget {
public:
    static void Describe(Class<FriendItemUI>& c);

    void Init(const Ref<PlayerClientData>& player, EEnterPageType enterPage,
              const Ref<FriendItemListUIBase>& panelRoot);
    /// Shows the buttons of the list kind, as the player's relation now stands.
    void Refresh();
    void RefreshOnlineState();
    void SetServer(const std::string& server);
    /// The time since then, in its largest unit.
    static std::string formatTimeString(DateTime time);

    void RefreshSendDegreeState();
    void SetSendDegreeState(ESendDegreeUIType sendState);
    void RefreshFatchDegreeState();
    void SetFatchDegreeState(EFatchDegreeUIType fatchState);

    const Ref<PlayerClientData>& Player() const { return mRefPlayer; }

private:
    void ShowMyFriendInfo();
    void ShowAddFriendInfo() { SetActive(addFriendBtn, true); }
    void ShowReuqestListInfo() { SetActive(agreeRequestGroup, true); }
    void ShowBlackListInfo() { SetActive(removeBlackListBtn, true); }
    void ShowLastTeamInfo();
    Guid PlayerGuid() const;

    Task<> OnClickAddFriendBtnAsync();
    Task<> OnClickRemoveBlackListBtnAsync();
    Task<> OnClickRefuseRequestBtnAsync();
    Task<> OnClickAgreeRequestBtnAsync();
    Task<> OnClickSendDegreeBtnAsync();
    Task<> OnClickFatchDegreeBtnAsync();
    Task<> OnClickDeleteFriendBtnAsync();
    Task<> OnClickAddToBlackListBtnAsync();
    void OnClickChatBtn();

    Ref<Node> icon;
    Ref<Label> nameText;
    Ref<Label> serverText;
    Ref<Label> onlineState;
    Ref<Node> chatBtn;
    Ref<Node> lastTeamText;
    Ref<Node> sendDegreeGroup;
    Ref<Node> alreadySendDegree;
    Ref<Node> sendDegreeBtn;
    Ref<Node> fatchDegreeGroup;
    Ref<Node> alreadyFatchDegree;
    Ref<Node> fatchDegreeBtn;
    Ref<Node> notReceiveDegree;
    Ref<Node> removeBlackListBtn;
    Ref<Node> addFriendBtn;
    Ref<Node> deleteFriendBtn;
    Ref<Node> AddBlackListBtn;
    Ref<Node> agreeRequestGroup;

    Ref<PlayerClientData> mRefPlayer;
    Weak<FriendItemListUIBase> mPanelRoot;
    EEnterPageType mEnterPage = EEnterPageType::My_Friend_List_Page;
};

} // namespace game::friends
