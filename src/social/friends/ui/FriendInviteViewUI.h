#pragma once

#include "base/Dict.h"
#include "social/friends/api/FriendInvite.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game::friends {

class FriendInviteViewUI;
class PlayerClientData;

/// A player whom a co-operative mode offers for an invitation. The same player may be invited again from the same
/// mode only after a waiting time, which the friend logic keeps while the player is logged in.
class FriendInviteItemUI final : public UIItemWidget, public IFriendInviteItem {
public:
    static void Describe(Class<FriendInviteItemUI>& c);

    void Init(const Ref<PlayerClientData>& player, const Ref<FriendInviteViewUI>& inviteUI,
              Action<const PlayerInfoState&> clickCallback, EInviteModuleType mode);
    /// Whether the player can be invited: shown with an online text and online.
    bool RefreshOnlineState();
    void SetServer(const std::string& server);
    void SetBattle(int64_t battle) override;
    void SetHelp(const std::string& helpTxt) override;
    void OnClickInviteBtn();

private:
    void OnCreate() override;

    Ref<Node> icon;
    Ref<Label> levelText;
    Ref<Label> nameText;
    Ref<Label> serverText;
    Ref<Node> battleObj;
    Ref<Label> battleText;
    Ref<Node> helpObj;
    Ref<Label> helpCount;
    Ref<Label> onlineState;
    Ref<Node> inviteBtn;
    Ref<Node> alreadyInvite;
    Ref<Label> alreadyInviteText;

    Ref<PlayerClientData> mRefPlayer;
    Weak<FriendInviteViewUI> mInviteViewUI;
    Action<const PlayerInfoState&> mClickCB;
    EInviteModuleType moduleType = EInviteModuleType::Underground_City;
};

/// The players that a co-operative mode offers, each with an invite button; the mode sends the invitations.
class FriendInviteViewUI final : public View {
public:
    static void Describe(Class<FriendInviteViewUI>& c);

    static constexpr const char* UIName = "FriendInviteUI";

    /// Players whose server is not known are left out.
    void RefreshFriend(const List<PlayerInfoState>& list);
    void OnClickCloseBtn() { Close(); }
    Task<> OnClickRefreshBtn();

    EInviteModuleType moduleType() const { return mode; }

private:
    void CreateImp() override;

    Ref<Node> itemsRoot;
    Ref<Node> noFriendText;
    Ref<FriendInviteWindowData> inviteWindowData;
    Dict<Guid, Ref<FriendInviteItemUI>> allFriendItems;
    List<Ref<Node>> catchObjList;
    EInviteModuleType mode = EInviteModuleType::Underground_City;
};

} // namespace game::friends
