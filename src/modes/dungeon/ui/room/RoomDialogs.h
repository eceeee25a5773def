#pragma once

// The small dialogs around a room: the friends to invite, an invitation received, the count-down of the entry
// punishment, and the panel that confirms leaving the room.

#include "base/Guid.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/PlayerInfo.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::dungeon {

/// "DiXiaChengFriendsInvite": one item per friend.
class DiXiaChengFriendsInviteUI final : public View {
public:
    static void Describe(Class<DiXiaChengFriendsInviteUI>& c);

    static constexpr const char* ItemPath = "UI/DiXiaCheng/InviteFriendItemUI";

    Task<> ShowFriends();

    Ref<Node> friendsRoot;

protected:
    void OnCreate() override;
};

class DiXiaChengInviteFriendItemUI final : public UIItemWidget {
public:
    static void Describe(Class<DiXiaChengInviteFriendItemUI>& c);

    static constexpr int RoomFullTip = 313;

    void Init(const PlayerInfoState& friendState);
    /// Marks the friend invited for a while; the item sends nothing.
    void Invite();

    Ref<Node> headRoot;
    Ref<Node> InviteBtn;
    Ref<Node> AlreadyInviteSign;
    Ref<Node> offLineSign;
    Ref<Label> nameTxt;
    PlayerInfoState player;
    bool isInviting = false;

private:
    void EnterRoom(Guid room, Guid ply, int pos);
};

/// "InvitedUI": an invitation, accepted or refused once.
class InviteUI final : public View {
public:
    static void Describe(Class<InviteUI>& c);

    static constexpr int ContentText = 537;

    void Init(Guid room, ObjectNetGuid owner, const std::string& name, int stage);
    void Confirm();
    void Refuse();

    Ref<Label> Content;
    Guid roomGuid;
    ObjectNetGuid ownerGuid;
    std::string OwnerName;
    int stageID = 0;
    bool isAccept = false;
    bool isRefuse = false;
};

/// "EnterRoomPunish": the time until rooms may be entered again; it closes once that has passed.
class EnterRoomPunishUI final : public View {
public:
    static void Describe(Class<EnterRoomPunishUI>& c);

    static constexpr int CountdownText = 532;

    void ShowTimeOut();

    int leftSecond = 0;
    Ref<Label> punishLeftTimeTxt;
    float handleTime = 0;

protected:
    void CreateImp() override;
    void UpdateView(const FrameTimer& ft) override;
};

/// The panel in the room editor that asks before leaving.
class LeaveRoomConfirmUI final : public UIItemWidget {
public:
    static void Describe(Class<LeaveRoomConfirmUI>& c);

    void Confirm();
    void CloseUI();
};

/// Leaves the room being edited: what every confirmation of leaving does.
void LeaveEditedRoom();

} // namespace game::dungeon
